#pragma once

#include "connection.h"

#include <QStringList>

#include <vector>

namespace db {
class Database;
}

// What the label search shows that the client words from columns its rows already hold: the
// descriptions of the small code tables (product, address, cold room, market, sector, reason,
// line), what the label's sales order, order item, reception, return and origin hold (each one
// row by its key), the SIF and the printed traceability code. Worded by the server, these cost a million-
// label plant's largest search a third of its time; here, a few hundredths of a second. The
// statement leaves a null in each such column and selects after the shown columns the keys and
// values they are worded from (kWordingColumns); wordLabelRows fills the columns, types them as
// the engine would have, and drops those keys. Each code table is read once per search, only for
// the keys the rows hold.
namespace quality::label {

// The select-list lines of those keys and values, the statement's last columns; they need the
// aliases LE (label) and H (its newest history row). Inline, for the statements that static
// initialisers of other files build.
inline const QStringList kWordingColumns = {
    QStringLiteral("       LE.SEQUENCIAL_PRODUTO W_PRODUTO, LE.ID_ENDERECO_ALMOXARIFADO W_ENDERECO, LE.ID_CAMARA W_CAMARA,"),
    QStringLiteral("       LE.CODIGO_ALMOXARIFADO W_ALMOXARIFADO, LE.CODIGO_SIF W_SIF,"),
    QStringLiteral("       LE.ID_ITEM_RECEPCAO_PRODUTO W_ITEM_RECEPCAO, LE.ID_ITEM_LOTE_DEVOLUCAO W_ITEM_DEVOLUCAO,"),
    QStringLiteral("       H.ID_SETOR_INDUSTRIA W_SETOR, H.ID_MOTIVO_BLOQUEIO W_MOTIVO"),
};

// Reads the code tables as part of the search's `activity` (the progress window's words).
void wordLabelRows(db::Database &database, const QString &activity, std::vector<db::Column> &columns,
                   std::vector<db::Row> &rows);

// The index of a column the label search's rows must have; throws when there is none.
size_t columnOf(const std::vector<db::Column> &columns, QStringView name);

} // namespace quality::label
