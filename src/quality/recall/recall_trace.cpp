/*
 * Takes a recall from its starting box to the figures and ids drawn from the boxes traced. A
 * StartLabel is read first and tells which keys the box has; prepareTrace then loads the trace
 * statement, bindTrace picks one key and binds its values, and openTrace runs it. That order
 * matters, because bindTrace only switches sections of a text already loaded. summarize and the
 * blockable functions work on the rows of the open query and send nothing to the database, so they
 * show the state at the time it was opened.
 */
#include "recall_trace.h"

#include "recall_statements.h"

#include "database.h"
#include "formats.h"
#include "query.h"
#include "routines.h"
#include "label_expressions.h"
#include "transaction.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

namespace quality::recall {

namespace {

// The statuses in the order of a box's life; the summary lists them so.
const QStringList kStatusOrder = {
    QStringLiteral("Produzida"),   QStringLiteral("Recepcionada"), QStringLiteral("Devolvida"),
    QStringLiteral("Bloqueada"),   QStringLiteral("Expedida"),     QStringLiteral("Vendida"),
    QStringLiteral("Requisitada"), QStringLiteral("Consumida Produção"), QStringLiteral("Cancelada"),
};

// The texts of the keys and of the summary.
struct TraceTexts {
    // Gives tr() to the free functions here, which have no QObject. The name is the translation
    // context, so changing it detaches the texts from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(quality::recall::RecallTrace)
};

// Drops the time of day; an invalid date becomes an empty text.
QString day(const QDateTime &date)
{
    return date.isValid() ? toolkit::formatDate(date.date()) : QString();
}

// Opens a query whose statement and parameters are already set, and reads its first row alone,
// which the statement's order makes the newest label.
std::optional<StartLabel> readStart(db::Query &query)
{
    // Declared before opening because both columns are computed expressions, a COALESCE and a
    // CASE, with no table column of their own to give the type.
    query.declareFieldType(QStringLiteral("DATA_RASTREIO"), db::FieldType::DateTime);
    query.declareFieldType(QStringLiteral("PERMITIDA"), db::FieldType::Integer);
    query.open();
    // No row means no such label. A box of a company that is not granted does give a row, with
    // permitida false, so callers can tell the two cases apart.
    if (query.recordCount() == 0)
        return std::nullopt;
    const auto text = [&query](const char *field) { return query.field(QString::fromLatin1(field)).toText(); };
    StartLabel start;
    start.idLoteEntrada = query.field(QStringLiteral("ID_LOTE_ENTRADA")).toInt();
    start.numeroCaixa = text("NUMERO_CAIXA");
    start.codigoEmpresa = query.field(QStringLiteral("CODIGO_EMPRESA")).toInt();
    start.empresa = text("RAZAO_SOCIAL");
    start.permitida = query.field(QStringLiteral("PERMITIDA")).toInt() == 1;
    start.sif = text("SIF");
    start.dataRastreio = query.field(QStringLiteral("DATA_RASTREIO")).toDateTime();
    start.codigoRastreabilidade = text("CODIGO_RASTREABILIDADE");
    // The ids stay database values, not integers, so that a missing lot or order remains null for
    // hasKey.
    start.idParametroLote = query.field(QStringLiteral("ID_PARAMETRO_LOTE"));
    start.idTabelaPcp = query.field(QStringLiteral("ID_TABELA_PCP"));
    start.numeroLote = text("NUMERO_LOTE");
    start.descricaoOrdem = text("DESCRICAO_ORDEM");
    start.loteOrigem = text("LOTE_ORIGEM");
    start.documentoOrigem = text("DOCUMENTO_ORIGEM");
    return start;
}

void add(Totals &totals, double weight)
{
    ++totals.boxes;
    totals.weight += weight;
}

// Keeps the order of first appearance. Empty items are dropped, so a box without an invoice adds
// no blank entry.
void addOnce(QStringList &list, const QString &item)
{
    if (!item.isEmpty() && !list.contains(item))
        list << item;
}

} // namespace

// Ask this before bindTrace, which binds whatever the label holds without checking it. SIF and
// date are needed together, while an origin lot counts even without a document.
bool StartLabel::hasKey(RecallKey key) const
{
    switch (key) {
    case RecallKey::Traceability:
        return !codigoRastreabilidade.isEmpty();
    case RecallKey::SlaughterAndSif:
        return !sif.isEmpty() && dataRastreio.isValid();
    case RecallKey::ProductionLot:
        return !idParametroLote.isNull();
    case RecallKey::ProductionOrder:
        return !idTabelaPcp.isNull();
    case RecallKey::OriginTrace:
        return !loteOrigem.isEmpty();
    }
    return false;
}

// Starts with hasKey, so the branches below can rely on their main value being there.
QString StartLabel::keyValue(RecallKey key) const
{
    if (!hasKey(key))
        return TraceTexts::tr("(a caixa não tem)");
    // Leaves blank parts out so that no separator is left hanging: a lot numbered L20 with id 7
    // shows as "L20 - id 7", and one without a number as "id 7".
    const auto joined = [](const QStringList &parts) {
        QStringList shown;
        for (const QString &part : parts)
            if (!part.trimmed().isEmpty())
                shown << part;
        return shown.join(QStringLiteral(" - "));
    };
    switch (key) {
    case RecallKey::Traceability:
        return codigoRastreabilidade;
    case RecallKey::ProductionLot:
        return joined({numeroLote, TraceTexts::tr("id %1").arg(idParametroLote.toText())});
    case RecallKey::ProductionOrder:
        return joined({idTabelaPcp.toText(), descricaoOrdem});
    case RecallKey::OriginTrace:
        return joined({TraceTexts::tr("Lote %1").arg(loteOrigem), documentoOrigem});
    case RecallKey::SlaughterAndSif:
        return TraceTexts::tr("SIF %1, %2").arg(sif, day(dataRastreio));
    }
    return {};
}

QString keyName(RecallKey key)
{
    // In the order of RecallKey, whose number is the index. There is no range check, so a new key
    // needs its name at the same position.
    static const QString names[] = {QStringLiteral("rastreabilidade"), QStringLiteral("lote"), QStringLiteral("ordem"),
                                    QStringLiteral("origem"), QStringLiteral("abate-sif")};
    return names[int(key)];
}

QString keyCaption(RecallKey key)
{
    switch (key) {
    case RecallKey::Traceability:
        return TraceTexts::tr("Mesmo código de rastreabilidade impresso na caixa");
    case RecallKey::ProductionLot:
        return TraceTexts::tr("Mesmo lote de produção");
    case RecallKey::ProductionOrder:
        return TraceTexts::tr("Mesma ordem de produção");
    case RecallKey::OriginTrace:
        return TraceTexts::tr("Mesmo lote de origem (lote e documento da matéria-prima recebida)");
    case RecallKey::SlaughterAndSif:
        return TraceTexts::tr("Mesma data de abate e SIF em todas as empresas permitidas");
    }
    return {};
}

// Does not filter by company; the caller has to look at permitida.
std::optional<StartLabel> findStartLabel(db::Database &database, qint64 idLoteEntrada)
{
    db::Query query(database);
    query.setSql(sql::startLabelById());
    query.setParam(QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada);
    return readStart(query);
}

std::optional<StartLabel> findStartLabelByBox(db::Database &database, const QString &numeroCaixa)
{
    // A blank number is answered without asking the database. Otherwise the number is searched
    // without its outer spaces, as they may come with typed or scanned text.
    if (numeroCaixa.trimmed().isEmpty())
        return std::nullopt;
    db::Query query(database);
    query.setSql(sql::startLabelByBox());
    query.setParam(QStringLiteral("NUMERO_CAIXA"), numeroCaixa.trimmed());
    return readStart(query);
}

QString sessionUser(db::Database &database)
{
    db::Query query(database);
    query.setSql({sql::kSessionUser});
    query.open();
    return query.field(QStringLiteral("USUARIO")).toText();
}

// Needed once per query; changing the key afterwards takes only bindTrace. The loaded text still
// carries every key section, so it is not ready to open before bindTrace has run.
void prepareTrace(db::Query &query)
{
    query.close();
    query.setSql(sql::trace());
    // The names must match the aliases in sql::trace(). Several are results of CASE or COALESCE,
    // for which the type is stated here and not left to the engine.
    for (const char *date : {"DATA_PRODUCAO", "DATA_ABATE", "DATA_NOTA", "DATA_EXPEDICAO", "DATA_CONSUMO",
                             "DATA_CANCELAMENTO", "DATA_REQUISICAO", "DATA_MOVIMENTO"})
        query.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    query.declareFieldType(QStringLiteral("PESO"), db::FieldType::Decimal);
    for (const char *number : {"EM_ESTOQUE", "SITUACAO_BLOQUEIO", "CODIGO_CLIENTE", "ID_BLOQUEIO_LOTE_ENTRADA"})
        query.declareFieldType(QString::fromLatin1(number), db::FieldType::Integer);
    for (const char *text : {"STATUS", "SIF", "BLOQUEADA", "NUMERO_DOCUMENTO", "CLIENTE", "SITUACAO_BO",
                             "USUARIO_MOVIMENTO"})
        query.declareFieldType(QString::fromLatin1(text), db::FieldType::Text);
}

// Can be called again on the same query for another key. It expects the statement of prepareTrace
// and a label that has the key.
void bindTrace(db::Query &query, const StartLabel &start, RecallKey key)
{
    query.close();
    // Everything goes off first, the candidates too. Otherwise a query used for the lot and then
    // for the order would keep both conditions and find just the boxes that share both.
    shell::switchSqlTags(query, sql::kKeyTags + QStringList{label::kCandidatesTag}, false);
    shell::switchSqlTags(query, {sql::kKeyTags.at(int(key))}, true);
    switch (key) {
    case RecallKey::Traceability:
        query.setParam(QStringLiteral("RASTREABILIDADE"), start.codigoRastreabilidade);
        // Only this key compares a computed code, so only here is the search narrowed to candidate
        // labels first; the other keys leave that section off.
        label::narrowToCandidates(query, start.codigoRastreabilidade);
        break;
    case RecallKey::SlaughterAndSif: {
        // The whole traceability day, whatever time a label carries.
        const QDate date = start.dataRastreio.date();
        // Built in UTC so that midnight exists on every date; in a local zone a daylight-saving
        // change can skip it. addDays carries over the month's end, so the 31st is bounded by the
        // 1st.
        query.setParam(QStringLiteral("DATA_INI"), QDateTime(date, QTime(0, 0), Qt::UTC));
        query.setParam(QStringLiteral("DATA_FIM"), QDateTime(date.addDays(1), QTime(0, 0), Qt::UTC));
        query.setParam(QStringLiteral("SIF"), start.sif);
        break;
    }
    case RecallKey::ProductionLot:
        query.setParam(QStringLiteral("ID_PARAMETRO_LOTE"), start.idParametroLote);
        break;
    case RecallKey::ProductionOrder:
        query.setParam(QStringLiteral("ID_TABELA_PCP"), start.idTabelaPcp);
        break;
    case RecallKey::OriginTrace:
        query.setParam(QStringLiteral("LOTE_ORIGEM"), start.loteOrigem);
        query.setParam(QStringLiteral("DOCUMENTO_ORIGEM"), start.documentoOrigem);
        break;
    }
}

// Other engines run act as it is. On PostgreSQL the order is fixed: begin, settings, act,
// defaults, commit. When act throws, the last two are skipped and the exception reaches the
// caller.
void withTracePlan(db::Database &database, const std::function<void()> &act)
{
    if (database.connection().engine() != db::Engine::Postgres) {
        act();
        return;
    }
    db::Transaction transaction(database);
    const auto run = [&database](const QStringList &statements) {
        for (const QString &statement : statements) {
            db::Query setting(database);
            setting.setSql({statement});
            setting.execSql();
        }
    };
    run(sql::kNestedLoopsOnly);
    act();
    // Within a transaction of the host the settings would outlive this one: back to the defaults.
    run(sql::kPlannerDefaults);
    transaction.commit();
}

// The plan runs inside read(), not around it, so the settings, the transaction and the trace all
// work within what read() sets up.
void openTrace(db::Query &query)
{
    db::Database &database = query.database();
    database.read([&] { withTracePlan(database, [&query] { query.open(); }); });
}

// Goes through the rows once. Each box counts in the grand total and in one status, but in the
// stock totals only while in stock, and under a customer only when it has a customer code. A query
// that is not open gives an empty summary.
RecallSummary summarize(const db::Query &trace)
{
    RecallSummary summary;
    if (!trace.isActive())
        return summary;
    const int status = trace.fieldIndex(QStringLiteral("STATUS")), weight = trace.fieldIndex(QStringLiteral("PESO")),
              inStock = trace.fieldIndex(QStringLiteral("EM_ESTOQUE")),
              blocked = trace.fieldIndex(QStringLiteral("SITUACAO_BLOQUEIO")),
              shipped = trace.fieldIndex(QStringLiteral("EXPEDIDO")),
              customerCode = trace.fieldIndex(QStringLiteral("CODIGO_CLIENTE")),
              customer = trace.fieldIndex(QStringLiteral("CLIENTE")),
              order = trace.fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO")),
              invoice = trace.fieldIndex(QStringLiteral("NUMERO_NOTA")),
              returned = trace.fieldIndex(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"));
    std::map<QString, Totals> statuses;
    // Keyed by name and then code: the list comes out sorted by name, and two customers of the
    // same name stay apart.
    std::map<std::pair<QString, qint64>, CustomerTotals> customers;
    for (int row = 0; row < trace.recordCount(); ++row) {
        const double w = trace.value(row, weight).toDouble();
        add(summary.all, w);
        QString s = trace.value(row, status).toText();
        // A box without a status gets a group of its own, so the status groups still add up to the
        // grand total.
        add(statuses[s.isEmpty() ? TraceTexts::tr("(sem status)") : s], w);
        if (trace.value(row, inStock).toInt() == 1)
            add(trace.value(row, blocked).toInt() == 1 ? summary.inStockBlocked : summary.inStockFree, w);
        const db::Value code = trace.value(row, customerCode);
        if (code.isNull())
            continue;
        const QString name = trace.value(row, customer).toText();
        // The entry is created at the first box with this customer, even if that box then counts
        // as neither shipped nor returned; such a customer is listed with zero totals.
        CustomerTotals &c = customers[{name, code.toInt()}];
        c.codigoCliente = code;
        c.cliente = name;
        // Shipped is tested first: a box that came back and was shipped again counts once, as
        // shipped. Orders and invoices are collected for shipped boxes alone.
        if (trace.value(row, shipped).toInt() == 1) {
            add(c.shipped, w);
            addOnce(c.orders, trace.value(row, order).toText());
            addOnce(c.invoices, trace.value(row, invoice).toText());
        } else if (!trace.value(row, returned).isNull()) {
            add(c.returned, w);
        }
    }
    // Known statuses leave the map in life order and the rest follow sorted by text. With
    // Cancelada, Expedida and an unlisted X, the result is Expedida, Cancelada, X. The totals are
    // copied before erase makes the iterator invalid.
    for (const QString &s : kStatusOrder)
        if (auto it = statuses.find(s); it != statuses.end()) {
            summary.byStatus.push_back({s, it->second});
            statuses.erase(it);
        }
    for (const auto &[s, totals] : statuses)
        summary.byStatus.push_back({s, totals});
    for (auto &[key, totals] : customers)
        summary.byCustomer.push_back(std::move(totals));
    return summary;
}

namespace {

// A column of the rows still in stock and not blocked.
std::vector<qint64> ofBlockable(const db::Query &trace, const QString &field)
{
    std::vector<qint64> values;
    if (!trace.isActive())
        return values;
    const int value = trace.fieldIndex(field), inStock = trace.fieldIndex(QStringLiteral("EM_ESTOQUE")),
              blocked = trace.fieldIndex(QStringLiteral("SITUACAO_BLOQUEIO"));
    for (int row = 0; row < trace.recordCount(); ++row)
        if (trace.value(row, inStock).toInt() == 1 && trace.value(row, blocked).toInt() == 0)
            values.push_back(trace.value(row, value).toInt());
    return values;
}

} // namespace

// In the order of the trace, by ascending label id.
std::vector<qint64> blockableLabels(const db::Query &trace)
{
    return ofBlockable(trace, QStringLiteral("ID_LOTE_ENTRADA"));
}

std::vector<qint64> blockableCompanies(const db::Query &trace)
{
    std::vector<qint64> companies = ofBlockable(trace, QStringLiteral("CODIGO_EMPRESA"));
    // Sorting must come first, because unique removes only neighbouring repeats: 3, 1, 3 becomes
    // 1, 3, 3 and then 1, 3.
    std::sort(companies.begin(), companies.end());
    companies.erase(std::unique(companies.begin(), companies.end()), companies.end());
    return companies;
}

} // namespace quality::recall
