#pragma once

#include "barcode.h"

#include <QString>

#include <optional>

namespace db {
class Database;
class Query;
} // namespace db

// The label inquiry's statements: barcode layout, the label (live and reversed), and its history.
namespace inquiry {

// Gives the query the barcode layout statement (`Q_ParametoCodigoBarras`).
void prepareBarcodeLayoutQuery(db::Query &layout);
// Opens the layout items of the column ("NUMERO_CAIXA", "CODIGO_FABRICA") for a code length and
// returns the first one; zeros when there is none.
BarcodeField openBarcodeLayout(db::Query &layout, const QString &column, int length);

// True when the company prints its factory code as part of the box number (imprime_empresa = 1).
bool printsFactoryCode(db::Database &database, int company);

// The box number in a scanned or typed code: cut by the plant's layout for the code's length,
// the current company's factory code added when it prints one. Empty when the code cannot be cut.
std::optional<QString> decodeBoxNumber(db::Database &database, db::Query &layout, const QString &code);

// Gives the query the label statement (`Q_LoteEntrada`, parameter :NUMERO_CAIXA): the live and the
// reversed labels of the box number, the newest emission first. The inquiry's statements read on
// the standby when there is one.
void prepareLabelQuery(db::Query &label);

// Gives the query the history statement (`Q_Operacoes`, parameter :NUMERO_CAIXA): one row per
// operation on the box, numbered from the oldest, newest first.
void prepareHistoryQuery(db::Query &history);

} // namespace inquiry
