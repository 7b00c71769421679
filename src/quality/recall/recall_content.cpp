#include "recall_content.h"

#include "formats.h"
#include "query.h"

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

// One printed row per trace row that passes `keep`, with the fields' shown text.
std::vector<QStringList> rowsOf(const db::Query &trace, const QStringList &fields, const std::function<bool(int)> &keep)
{
    std::vector<int> columns;
    for (const QString &field : fields)
        columns.push_back(trace.fieldIndex(field));
    std::vector<QStringList> rows;
    for (int row = 0; row < trace.recordCount(); ++row) {
        if (!keep(row))
            continue;
        QStringList cells;
        for (size_t c = 0; c < columns.size(); ++c) {
            const db::Value &value = trace.value(row, columns[c]);
            if (value.type() == db::FieldType::DateTime)
                cells << toolkit::formatDate(value.toDateTime().date());
            else if (fields[int(c)] == u"PESO_LIQUIDO")
                cells << toolkit::formatWeight(value.toDouble());
            else
                cells << value.toText();
        }
        rows.push_back(cells);
    }
    return rows;
}

const Qt::Alignment kRight = Qt::AlignRight;

} // namespace

QString traceTimeText(double seconds)
{
    return QStringLiteral("Rastreio concluído em %1 s").arg(toolkit::formatNumber(seconds, 2));
}

RecallReport recallReport(const StartLabel &start, RecallKey key, const db::Query &trace, const RecallSummary &summary,
                          const RecallRun &run)
{
    RecallReport report;
    report.header = {
        QStringLiteral("Chave: ") + keyCaption(key),
        QStringLiteral("Valor: ") + start.keyValue(key),
        QStringLiteral("Caixa de partida: %1 (empresa %2 - %3)").arg(start.numeroCaixa).arg(start.codigoEmpresa).arg(start.empresa),
        QStringLiteral("Executado por %1 em %2").arg(run.usuario, toolkit::formatDateTime(run.quando)),
        traceTimeText(run.segundos),
        QStringLiteral("Total: %1 caixa(s), %2 kg líquidos").arg(boxes(summary.all), weight(summary.all)),
    };

    ReportTable statuses{QStringLiteral("Resumo por situação"),
                         {{QStringLiteral("Situação"), 60}, {QStringLiteral("Caixas"), 25, kRight},
                          {QStringLiteral("Peso Líquido (kg)"), 35, kRight}},
                         {},
                         QStringLiteral("Nenhuma caixa.")};
    for (const StatusTotals &s : summary.byStatus)
        statuses.rows.push_back({s.status, boxes(s.totals), weight(s.totals)});
    report.tables.push_back(std::move(statuses));

    ReportTable customers{QStringLiteral("Clientes a notificar"),
                          {{QStringLiteral("Cliente"), 70}, {QStringLiteral("Pedidos"), 30}, {QStringLiteral("Notas"), 30},
                           {QStringLiteral("Caixas"), 18, kRight}, {QStringLiteral("Peso Líquido (kg)"), 0, kRight}},
                          {},
                          QStringLiteral("Nenhuma caixa expedida.")};
    for (const CustomerTotals &c : summary.byCustomer)
        if (c.shipped.boxes > 0)
            customers.rows.push_back({c.codigoCliente.toText() + QStringLiteral(" - ") + c.cliente,
                                      c.orders.join(QStringLiteral(", ")), c.invoices.join(QStringLiteral(", ")),
                                      boxes(c.shipped), weight(c.shipped)});
    report.tables.push_back(std::move(customers));

    const int shipped = trace.fieldIndex(QStringLiteral("EXPEDIDO")), inStock = trace.fieldIndex(QStringLiteral("EM_ESTOQUE")),
              returned = trace.fieldIndex(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"));
    report.tables.push_back(
        {QStringLiteral("Caixas com clientes"),
         {{QStringLiteral("Etiqueta"), 24}, {QStringLiteral("Produto"), 42}, {QStringLiteral("Cliente"), 50},
          {QStringLiteral("Pedido"), 14, kRight}, {QStringLiteral("Nota"), 14, kRight}, {QStringLiteral("Data Nota"), 18},
          {QStringLiteral("Peso (kg)"), 0, kRight}},
         rowsOf(trace,
                {QStringLiteral("NUMERO_CAIXA"), QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("CLIENTE"),
                 QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("NUMERO_NOTA"), QStringLiteral("DATA_NOTA"),
                 QStringLiteral("PESO_LIQUIDO")},
                [&](int row) { return trace.value(row, shipped).toInt() == 1; }),
         QStringLiteral("Nenhuma caixa expedida.")});
    report.tables.push_back(
        {QStringLiteral("Caixas devolvidas"),
         {{QStringLiteral("Etiqueta"), 24}, {QStringLiteral("Produto"), 42}, {QStringLiteral("Cliente"), 50},
          {QStringLiteral("B.O."), 12, kRight}, {QStringLiteral("Situação B.O."), 30}, {QStringLiteral("Peso (kg)"), 0, kRight}},
         rowsOf(trace,
                {QStringLiteral("NUMERO_CAIXA"), QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("CLIENTE"),
                 QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), QStringLiteral("SITUACAO_BO"), QStringLiteral("PESO_LIQUIDO")},
                [&](int row) { return !trace.value(row, returned).isNull(); }),
         QStringLiteral("Nenhuma caixa devolvida.")});
    report.tables.push_back(
        {QStringLiteral("Caixas em estoque"),
         {{QStringLiteral("Etiqueta"), 24}, {QStringLiteral("Produto"), 36}, {QStringLiteral("Almoxarifado"), 30},
          {QStringLiteral("Câmara"), 22}, {QStringLiteral("Endereço"), 18}, {QStringLiteral("Bloq."), 9},
          {QStringLiteral("Documento"), 20}, {QStringLiteral("Peso (kg)"), 0, kRight}},
         rowsOf(trace,
                {QStringLiteral("NUMERO_CAIXA"), QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("ALMOXARIFADO"),
                 QStringLiteral("DESCRICAO_CAMARA"), QStringLiteral("DESCRICAO_ENDERECO"), QStringLiteral("BLOQUEADA"),
                 QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("PESO_LIQUIDO")},
                [&](int row) { return trace.value(row, inStock).toInt() == 1; }),
         QStringLiteral("Nenhuma caixa em estoque.")});
    return report;
}

} // namespace quality::recall
