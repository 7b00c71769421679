#pragma once

#include <QStringList>

// The statements of a recall's list of boxes (lot, product, quantity, where each box is or
// which customer received it, dispatch, invoice). Values are always bound.
namespace quality::recall::sql {

// The list of the boxes the recall's key traces now; the key's tags and values are those of
// trace(). :UNIDADE_PESO and :UNIDADE_CAIXA name the units.
QStringList exportTracedBoxes();

// The list of the boxes of the case :ID_RECOLHIMENTO of a granted company, as its snapshot holds
// them.
QStringList exportCaseBoxes();

} // namespace quality::recall::sql
