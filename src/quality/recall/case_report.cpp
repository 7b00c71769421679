/*
 * Turns a saved case into a printable report: heading lines first, then tables. caseReport joins
 * three sources: the case record, the rows of its boxes and an optional mass balance. The record
 * and the box weights are what was saved, while the balance and the boxes' present places are read
 * anew, so their figures can differ. The small text functions word one header line each and also
 * stand on their own.
 */
#include "case_report.h"

#include "fixed_words.h"
#include "mass_balance_content.h"
#include "formats.h"
#include "query.h"

#include <QCoreApplication>

namespace quality::recall {

namespace {

struct ReportTexts {
    Q_DECLARE_TR_FUNCTIONS(quality::recall::CaseReport)
};


// A stored name that matches no key is returned as it is, so the report still shows something for
// it.
QString keyCaptionOf(const QString &name)
{
    for (RecallKey key : kAllKeys)
        if (keyName(key) == name)
            return keyCaption(key);
    return name;
}

} // namespace

QString caseKeyText(const CaseHeader &header)
{
    // One arg call places the three values in a single pass, so a key value that contains %3 is
    // printed as typed and not replaced by the start box.
    return ReportTexts::tr("Chave: %1: %2 (caixa de partida %3)").arg(keyCaptionOf(header.key), header.keyValue, header.startBox);
}

QString caseSituationText(const CaseHeader &header)
{
    if (!header.closed())
        return ReportTexts::tr("Situação: aberto");
    QString text = ReportTexts::tr("Situação: encerrado por %1 em %2").arg(header.closedBy, toolkit::formatDateTime(header.closedAt));
    if (!header.justification.isEmpty())
        text += u' ' + ReportTexts::tr("- Justificativa: %1").arg(header.justification);
    return text;
}

// The two halves are worded independently: a case can be closed while customers are still without
// notification, and the line then says both.
QString mockTimingText(const MockTiming &timing)
{
    const QString notified = timing.secondsToNotified
                                 ? ReportTexts::tr("todos os clientes notificados em %1").arg(durationText(*timing.secondsToNotified))
                                 : ReportTexts::tr("ainda há clientes sem notificação");
    const QString closed = timing.secondsToClosed ? ReportTexts::tr("encerrado em %1").arg(durationText(*timing.secondsToClosed))
                                                  : ReportTexts::tr("ainda não encerrado");
    return ReportTexts::tr("Tempo do recolhimento simulado, desde a abertura: %1; %2.").arg(notified, closed);
}

QString noBalanceText()
{
    return ReportTexts::tr("A caixa de partida do recolhimento não tem mais etiqueta: não há balanço de massa da chave.");
}

// Expects boxes to be open already, with the columns of kCaseBoxes. Rows are read by number, so
// the query's current row plays no part. The tables come out in this order: balance, customers,
// steps, boxes in stock.
RecallReport caseReport(const CaseRecord &record, const db::Query &boxes, const std::optional<MassBalance> &balance)
{
    const CaseHeader &h = record.header;
    RecallReport report;
    report.heading = ReportTexts::tr("Recolhimento %1 - Empresa %2").arg(h.numero).arg(h.codigoEmpresa);
    report.header = {
        ReportTexts::tr("Tipo: %1").arg(kindName(h.kind)),
        caseKeyText(h),
        ReportTexts::tr("Motivo: %1").arg(h.reason),
        ReportTexts::tr("Aberto por %1 em %2").arg(h.openedBy, toolkit::formatDateTime(h.openedAt)),
        caseSituationText(h),
    };
    // Timing is printed for mock recalls alone; a real case has no such line.
    if (h.kind == CaseKind::Mock)
        report.header << mockTimingText(mockTiming(record));
    // Counts the boxes as saved, wherever they are now, so the total stays the same after some are
    // shipped or reversed.
    int allBoxes = 0;
    double allWeight = 0;
    const int weight = boxes.fieldIndex(QStringLiteral("PESO"));
    for (int row = 0; row < boxes.recordCount(); ++row) {
        ++allBoxes;
        allWeight += boxes.value(row, weight).toDouble();
    }
    report.header << ReportTexts::tr("Total no recolhimento: %1 caixa(s), %2 kg")
                         .arg(toolkit::formatThousands(allBoxes), toolkit::formatWeight(allWeight));
    if (balance) {
        MassBalancePrint printed = massBalancePrint(*balance);
        report.header << printed.lines;
        // The balance tables are moved out of the local printed, which is not used afterwards.
        for (ReportTable &table : printed.tables)
            report.tables.push_back(std::move(table));
    } else {
        report.header << noBalanceText();
    }

    ReportTable customers{ReportTexts::tr("Clientes"),
                          {{ReportTexts::tr("Cliente"), 62}, {ReportTexts::tr("Endereço do cliente"), 80}, {ReportTexts::tr("Caixas"), 18, Qt::AlignRight},
                           {ReportTexts::tr("Peso (kg)"), 28, Qt::AlignRight}, {ReportTexts::tr("Notas"), 0}},
                          {},
                          ReportTexts::tr("Nenhum cliente recebeu caixas do recolhimento.")};
    ReportTable steps{ReportTexts::tr("Acompanhamento dos clientes"),
                      {{ReportTexts::tr("Cliente"), 55}, {ReportTexts::tr("Etapa"), 42}, {ReportTexts::tr("Registrado por"), 52},
                       {ReportTexts::tr("Quando e o quê"), 0}},
                      {},
                      ReportTexts::tr("Nenhum cliente a acompanhar.")};
    for (const CaseCustomer &c : record.customers) {
        const QString name = QStringLiteral("%1 - %2").arg(c.codigoCliente).arg(c.cliente);
        // The address comes from the notification step, so it is blank until the customer has been
        // notified.
        customers.rows.push_back({name, c.notified ? c.notified->address : QString(), toolkit::formatThousands(c.boxes),
                                  toolkit::formatWeight(c.weight), c.invoices.join(QStringLiteral(", "))});
        // Steps not yet taken get a row too, with no author and the word for pending, so the table
        // also shows what is left to do. Two customers give two rows for each step.
        for (Step step : kAllSteps) {
            const std::optional<StepRecord> &s = c.step(step);
            steps.rows.push_back({name, stepName(step), s ? stepAuthorText(*s) : QString(),
                                  s ? stepText(*s) : ReportTexts::tr("pendente")});
        }
    }
    report.tables.push_back(std::move(customers));
    report.tables.push_back(std::move(steps));

    // Place, status and document are the present ones, while the weight is the saved PESO, found
    // by the same column index as the total above.
    ReportTable stock{ReportTexts::tr("Caixas em estoque"),
                      {{ReportTexts::tr("Etiqueta"), 22}, {ReportTexts::tr("Produto"), 40}, {ReportTexts::tr("Almoxarifado"), 30},
                       {ReportTexts::tr("Câmara"), 24}, {ReportTexts::tr("Endereço"), 30}, {ReportTexts::tr("Status"), 24},
                       {ReportTexts::tr("Documento"), 24}, {ReportTexts::tr("Peso (kg)"), 0, Qt::AlignRight}},
                      {},
                      ReportTexts::tr("Nenhuma caixa do recolhimento em estoque.")};
    const auto text = [&](int row, const char *field) { return boxes.value(row, boxes.fieldIndex(QLatin1String(field))).toText(); };
    const int inStock = boxes.fieldIndex(QStringLiteral("EM_ESTOQUE_ATUAL"));
    // EM_ESTOQUE_ATUAL is 1 for a label neither shipped nor cancelled. Blocked boxes are therefore
    // listed, with their document, and reversed ones are left out because they have no label. A
    // case of 50 boxes with 30 shipped and 2 reversed lists 18.
    for (int row = 0; row < boxes.recordCount(); ++row)
        if (boxes.value(row, inStock).toInt() == 1)
            stock.rows.push_back({text(row, "NUMERO_CAIXA"), text(row, "DESCRICAO_PRODUTO"), text(row, "ALMOXARIFADO_ATUAL"),
                                  text(row, "CAMARA_ATUAL"), text(row, "ENDERECO_ATUAL"),
                                  shell::fixedWordText(text(row, "STATUS_ATUAL")), text(row, "DOCUMENTO_ATUAL"),
                                  toolkit::formatWeight(boxes.value(row, weight).toDouble())});
    report.tables.push_back(std::move(stock));
    return report;
}

} // namespace quality::recall
