#pragma once

#include "value.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Database;
class Query;
} // namespace db

namespace quality::recall {

// What ties the boxes of a recall to the box it starts from.
enum class RecallKey {
    Traceability,       // the traceability code printed on the box
    ProductionLot,      // the production lot
    ProductionOrder,    // the production order
    OriginTrace,        // the received raw material the box was made of: its lot and document
    SlaughterAndSif,    // SIF and traceability date in every granted company
};
inline constexpr RecallKey kAllKeys[] = {RecallKey::Traceability, RecallKey::ProductionLot, RecallKey::ProductionOrder,
                                         RecallKey::OriginTrace, RecallKey::SlaughterAndSif};

// The box a recall starts from and the value of every key.
struct StartLabel {
    qint64 idLoteEntrada = 0;
    QString numeroCaixa;
    qint64 codigoEmpresa = 0;
    QString empresa;
    bool permitida = false;
    QString sif;
    QDateTime dataRastreio;
    QString codigoRastreabilidade;
    db::Value idParametroLote, idTabelaPcp;
    QString numeroLote, descricaoOrdem, loteOrigem, documentoOrigem;

    // Whether the box has a value for the key (a box without a lot has no lot siblings).
    bool hasKey(RecallKey key) const;
    // The key's value as the window shows it and the report prints it.
    QString keyValue(RecallKey key) const;
};

// The key's name in a file name and in a saved case: rastreabilidade, lote, ordem, origem, abate-sif.
QString keyName(RecallKey key);

// The key's caption in the window ("Mesmo código de rastreabilidade", ...).
QString keyCaption(RecallKey key);

// The starting box, by label id or by box number; empty when there is none.
std::optional<StartLabel> findStartLabel(db::Database &database, qint64 idLoteEntrada);
std::optional<StartLabel> findStartLabelByBox(db::Database &database, const QString &numeroCaixa);

// The database user of the session.
QString sessionUser(db::Database &database);

// Gives the query the trace statement and the types of its computed columns.
void prepareTrace(db::Query &query);
// Switches the key on and binds its values; the caller opens the query.
void bindTrace(db::Query &query, const StartLabel &start, RecallKey key);

// Opens the bound trace. On PostgreSQL inside a transaction of its own with hash and merge
// joins off: a key covers a few thousand boxes whatever the plant's size, and probing the
// indexes for each of them keeps a trace on a million boxes as fast as on a hundred thousand,
// where hashing the whole history and order tables would grow with the plant. On the standby
// when there is one.
void openTrace(db::Query &query);
// Runs `act`, a statement over the trace, as openTrace runs the trace.
void withTracePlan(db::Database &database, const std::function<void()> &act);

// Boxes and net weight of one group of the summary.
struct Totals {
    int boxes = 0;
    double weight = 0;
};
struct StatusTotals {
    QString status;
    Totals totals;
};
// A customer who holds or returned boxes of the recall.
struct CustomerTotals {
    db::Value codigoCliente;
    QString cliente;
    Totals shipped;  // still with the customer: to be notified
    Totals returned; // came back
    QStringList orders;
    QStringList invoices;
};
struct RecallSummary {
    Totals all;
    std::vector<StatusTotals> byStatus;       // in the order of the statuses' life
    std::vector<CustomerTotals> byCustomer;   // by name
    Totals inStockFree;                       // what "Bloquear em Estoque" would block
    Totals inStockBlocked;
};

// The summary band of the traced rows.
RecallSummary summarize(const db::Query &trace);

// Rows of the trace still in stock and not blocked: the ids a block acts on.
std::vector<qint64> blockableLabels(const db::Query &trace);

// The companies of those rows, each once, in order: a block writes one document for each.
std::vector<qint64> blockableCompanies(const db::Query &trace);

} // namespace quality::recall
