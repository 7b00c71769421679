#pragma once

#include <QDate>

namespace db {
class Query;
class Value;
} // namespace db

// The statements of the label's two detail views.
namespace inquiry {

// Gives the query the traceability statement (`Q_LoteEntradaDetalhe`): received quarters, then the
// slaughter lots of bone-in, boneless and offal products, ordered by date, lot and origin.
void prepareTraceabilityQuery(db::Query &traceability);
// Binds the label and the day its slaughter (else production) happened, and opens it.
void openTraceability(db::Query &traceability, const db::Value &idLoteEntrada, const QDate &dataAbate);

// Gives the query the addressing statement (`Q_Enderecamento`, parameter :ID_LOTE_ENTRADA): the
// label's storage movements, oldest first.
void prepareAddressingQuery(db::Query &addressing);

} // namespace inquiry
