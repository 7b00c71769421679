/*
 * Builds the printable report of a traced recall from the trace rows and their summary.
 * recallReport() writes the header lines, then two tables from the summary totals (by status and
 * by customer) and three from the trace itself: boxes with customers, returned boxes and boxes in
 * stock. Those three go through rowsOf(), which filters the rows and formats each cell. Each table
 * carries a text for when it has no rows.
 */
#include "recall_content.h"

#include "fixed_words.h"
#include "formats.h"
#include "query.h"

#include <QCoreApplication>

#include <functional>

namespace quality::recall {

namespace {

QString boxes(const Totals &totals)
{
    return toolkit::formatThousands(totals.boxes);
}

QString weight(const Totals &totals)
{
    return toolkit::formatWeight(totals.weight);
}

// Fields whose values are the module's fixed words, printed in the session's language.
const QStringList kFixedWordFields = {QStringLiteral("STATUS"), QStringLiteral("BLOQUEADA"),
                                      QStringLiteral("SITUACAO_BO")};

// One printed row per trace row that passes `keep`, with the fields' shown text.
std::vector<QStringList> rowsOf(const db::Query &trace, const QStringList &fields, const std::function<bool(int)> &keep)
{
    // Column positions are looked up by name once, before the rows are read. This list runs
    // parallel to `fields`, so index c means the same field in both.
    std::vector<int> columns;
    for (const QString &field : fields)
        columns.push_back(trace.fieldIndex(field));
    std::vector<QStringList> rows;
    for (int row = 0; row < trace.recordCount(); ++row) {
        // The filter gets the row number and not the row, so it can test columns that are not
        // printed.
        if (!keep(row))
            continue;
        QStringList cells;
        for (size_t c = 0; c < columns.size(); ++c) {
            const db::Value &value = trace.value(row, columns[c]);
            // The first match decides the format. A date and time value is recognised by its type
            // and loses its time; weights and fixed words are recognised by field name, so a new
            // weight column under another name would print as plain text.
            if (value.type() == db::FieldType::DateTime)
                cells << toolkit::formatDate(value.toDateTime().date());
            else if (fields[int(c)] == u"PESO")
                cells << toolkit::formatWeight(value.toDouble());
            else if (kFixedWordFields.contains(fields[int(c)]))
                cells << shell::fixedWordText(value.toText());
            else
                cells << value.toText();
        }
        rows.push_back(cells);
    }
    return rows;
}

const Qt::Alignment kRight = Qt::AlignRight;

// The report's texts.
struct ContentTexts {
    // Translations of the report's texts are looked up under the RecallReport context, also for
    // traceTimeText().
    Q_DECLARE_TR_FUNCTIONS(quality::recall::RecallReport)
};

} // namespace

QString traceTimeText(double seconds)
{
    // Two decimals are enough for a trace time: 0.417 seconds reads as 0,42 s in the Portuguese
    // format.
    return ContentTexts::tr("Rastreio concluído em %1 s").arg(toolkit::formatNumber(seconds, 2));
}

RecallReport recallReport(const StartLabel &start, RecallKey key, const db::Query &trace, const RecallSummary &summary,
                          const RecallRun &run)
{
    RecallReport report;
    // These lines print in this order. The key's value is read from the start label, and the total
    // covers all traced boxes, whatever their status.
    report.header = {
        ContentTexts::tr("Chave: %1").arg(keyCaption(key)),
        ContentTexts::tr("Valor: %1").arg(start.keyValue(key)),
        ContentTexts::tr("Caixa de partida: %1 (empresa %2 - %3)")
            .arg(start.numeroCaixa)
            .arg(start.codigoEmpresa)
            .arg(start.empresa),
        ContentTexts::tr("Executado por %1 em %2").arg(run.usuario, toolkit::formatDateTime(run.quando)),
        traceTimeText(run.segundos),
        ContentTexts::tr("Total: %1 caixa(s), %2 kg").arg(boxes(summary.all), weight(summary.all)),
    };

    // The empty braces are the rows, filled below; the last text stands in for them when the
    // summary has no status.
    ReportTable statuses{ContentTexts::tr("Resumo por situação"),
                         {{ContentTexts::tr("Situação"), 60}, {ContentTexts::tr("Caixas"), 25, kRight},
                          {ContentTexts::tr("Peso (kg)"), 35, kRight}},
                         {},
                         ContentTexts::tr("Nenhuma caixa.")};
    // The status is translated only here, on its way to paper; the summary keeps the stored word.
    for (const StatusTotals &s : summary.byStatus)
        statuses.rows.push_back({shell::fixedWordText(s.status), boxes(s.totals), weight(s.totals)});
    report.tables.push_back(std::move(statuses));

    ReportTable customers{ContentTexts::tr("Clientes a notificar"),
                          {{ContentTexts::tr("Cliente"), 70}, {ContentTexts::tr("Pedidos"), 30}, {ContentTexts::tr("Notas"), 30},
                           {ContentTexts::tr("Caixas"), 18, kRight}, {ContentTexts::tr("Peso (kg)"), 0, kRight}},
                          {},
                          ContentTexts::tr("Nenhuma caixa expedida.")};
    // Only customers with shipped boxes need notice, so one whose shipped count is 0 gets no row
    // even though the summary lists it. Orders and invoices are joined into one cell each, so a
    // customer stays on a single row.
    for (const CustomerTotals &c : summary.byCustomer)
        if (c.shipped.boxes > 0)
            customers.rows.push_back({c.codigoCliente.toText() + QStringLiteral(" - ") + c.cliente,
                                      c.orders.join(QStringLiteral(", ")), c.invoices.join(QStringLiteral(", ")),
                                      boxes(c.shipped), weight(c.shipped)});
    report.tables.push_back(std::move(customers));

    // Looked up once for the three filters below. The lambdas capture these by reference, which
    // holds because rowsOf() calls them before it returns and doesn't keep them.
    const int shipped = trace.fieldIndex(QStringLiteral("EXPEDIDO")), inStock = trace.fieldIndex(QStringLiteral("EM_ESTOQUE")),
              returned = trace.fieldIndex(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"));
    // Field names and column headings are matched by position alone: the seven fields must stay in
    // the order of the seven headings, and a field added to one list needs its partner in the
    // other.
    report.tables.push_back(
        {ContentTexts::tr("Caixas com clientes"),
         {{ContentTexts::tr("Etiqueta"), 24}, {ContentTexts::tr("Produto"), 42}, {ContentTexts::tr("Cliente"), 50},
          {ContentTexts::tr("Pedido"), 14, kRight}, {ContentTexts::tr("Nota"), 14, kRight}, {ContentTexts::tr("Data Nota"), 18},
          {ContentTexts::tr("Peso (kg)"), 0, kRight}},
         rowsOf(trace,
                {QStringLiteral("NUMERO_CAIXA"), QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("CLIENTE"),
                 QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("NUMERO_NOTA"), QStringLiteral("DATA_NOTA"),
                 QStringLiteral("PESO")},
                [&](int row) { return trace.value(row, shipped).toInt() == 1; }),
         ContentTexts::tr("Nenhuma caixa expedida.")});
    // A box counts as returned when it has an occurrence number at all; the value isn't compared
    // with anything and is printed in its own column. The three filters are independent, so a row
    // that meets two of them appears in both tables.
    report.tables.push_back(
        {ContentTexts::tr("Caixas devolvidas"),
         {{ContentTexts::tr("Etiqueta"), 24}, {ContentTexts::tr("Produto"), 42}, {ContentTexts::tr("Cliente"), 50},
          {ContentTexts::tr("B.O."), 12, kRight}, {ContentTexts::tr("Situação B.O."), 30}, {ContentTexts::tr("Peso (kg)"), 0, kRight}},
         rowsOf(trace,
                {QStringLiteral("NUMERO_CAIXA"), QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("CLIENTE"),
                 QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), QStringLiteral("SITUACAO_BO"), QStringLiteral("PESO")},
                [&](int row) { return !trace.value(row, returned).isNull(); }),
         ContentTexts::tr("Nenhuma caixa devolvida.")});
    // Keeps the rows whose EM_ESTOQUE is 1. Whether a box is blocked doesn't filter it: blocked
    // and free boxes are listed together, told apart by the block column, which rowsOf() prints as
    // a translated fixed word, and by the document number beside it.
    report.tables.push_back(
        {ContentTexts::tr("Caixas em estoque"),
         // The address wide enough for two levels of one street to read apart, and the pallet.
         {{ContentTexts::tr("Etiqueta"), 22}, {ContentTexts::tr("Produto"), 28}, {ContentTexts::tr("Almoxarifado"), 22},
          {ContentTexts::tr("Câmara"), 18}, {ContentTexts::tr("Endereço"), 34}, {ContentTexts::tr("Pallet"), 11, kRight},
          {ContentTexts::tr("Bloq."), 8}, {ContentTexts::tr("Documento"), 17}, {ContentTexts::tr("Peso (kg)"), 0, kRight}},
         rowsOf(trace,
                {QStringLiteral("NUMERO_CAIXA"), QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("ALMOXARIFADO"),
                 QStringLiteral("DESCRICAO_CAMARA"), QStringLiteral("DESCRICAO_ENDERECO"), QStringLiteral("ID_PALLET"),
                 QStringLiteral("BLOQUEADA"), QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("PESO")},
                [&](int row) { return trace.value(row, inStock).toInt() == 1; }),
         ContentTexts::tr("Nenhuma caixa em estoque.")});
    return report;
}

} // namespace quality::recall
