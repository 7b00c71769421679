#pragma once

#include <QStringList>

// The statements of a recall's list of boxes (lot, product, quantity, where each box is or
// which customer received it, dispatch, invoice). Values are always bound.
namespace quality::recall::sql {

// How many of the customer's address columns (endereco, cidade, uf) the suite's customer table
// has: a suite made before it carried them has none, and its lists show no address.
extern const QString kCustomerAddressColumnsPostgres;
extern const QString kCustomerAddressColumnsSqlite;

// The list of the boxes the recall's key traces now; the key's tags and values are those of
// trace(). :UNIDADE_PESO and :UNIDADE_CAIXA name the units. `customerAddress`: the customer
// table has the address columns.
QStringList exportTracedBoxes(bool customerAddress);

// The list of the boxes of the case :ID_RECOLHIMENTO of a granted company, as its snapshot holds
// them.
QStringList exportCaseBoxes(bool customerAddress);

} // namespace quality::recall::sql
