#include "case_report.h"

#include "fixed_words.h"
#include "formats.h"
#include "query.h"

#include <QCoreApplication>

namespace quality::recall {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(quality::recall::CaseReport)
};

const Qt::Alignment kRight = Qt::AlignRight;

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
    return Texts::tr("Chave: %1: %2 (caixa de partida %3)").arg(keyCaptionOf(header.key), header.keyValue, header.startBox);
}

QString caseSituationText(const CaseHeader &header)
{
    if (!header.closed())
        return Texts::tr("Situação: aberto");
    QString text = Texts::tr("Situação: encerrado por %1 em %2").arg(header.closedBy, toolkit::formatDateTime(header.closedAt));
    if (!header.justification.isEmpty())
        text += u' ' + Texts::tr("- Justificativa: %1").arg(header.justification);
    return text;
}

QString mockTimingText(const MockTiming &timing)
{
    const QString notified = timing.secondsToNotified
                                 ? Texts::tr("todos os clientes notificados em %1").arg(durationText(*timing.secondsToNotified))
                                 : Texts::tr("ainda há clientes sem notificação");
    const QString closed = timing.secondsToClosed ? Texts::tr("encerrado em %1").arg(durationText(*timing.secondsToClosed))
                                                  : Texts::tr("ainda não encerrado");
    return Texts::tr("Tempo do recolhimento simulado, desde a abertura: %1; %2.").arg(notified, closed);
}

RecallReport caseReport(const CaseRecord &record, const db::Query &boxes)
{
    const CaseHeader &h = record.header;
    RecallReport report;
    report.heading = Texts::tr("Recolhimento %1 - Empresa %2").arg(h.numero).arg(h.codigoEmpresa);
    report.header = {
        Texts::tr("Tipo: %1").arg(kindName(h.kind)),
        caseKeyText(h),
        Texts::tr("Motivo: %1").arg(h.reason),
        Texts::tr("Aberto por %1 em %2").arg(h.openedBy, toolkit::formatDateTime(h.openedAt)),
        caseSituationText(h),
    };
    if (h.kind == CaseKind::Mock)
        report.header << mockTimingText(mockTiming(record));
    int allBoxes = 0;
    double allWeight = 0;
    const int weight = boxes.fieldIndex(QStringLiteral("PESO"));
    for (int row = 0; row < boxes.recordCount(); ++row) {
        ++allBoxes;
        allWeight += boxes.value(row, weight).toDouble();
    }
    report.header << Texts::tr("Total no recolhimento: %1 caixa(s), %2 kg")
                         .arg(toolkit::formatThousands(allBoxes), toolkit::formatWeight(allWeight));

    ReportTable customers{Texts::tr("Clientes"),
                          {{Texts::tr("Cliente"), 62}, {Texts::tr("Endereço do cliente"), 80}, {Texts::tr("Caixas"), 18, kRight},
                           {Texts::tr("Peso (kg)"), 28, kRight}, {Texts::tr("Notas"), 0}},
                          {},
                          Texts::tr("Nenhum cliente recebeu caixas do recolhimento.")};
    ReportTable steps{Texts::tr("Acompanhamento dos clientes"),
                      {{Texts::tr("Cliente"), 55}, {Texts::tr("Etapa"), 42}, {Texts::tr("Registrado por"), 52},
                       {Texts::tr("Quando e o quê"), 0}},
                      {},
                      Texts::tr("Nenhum cliente a acompanhar.")};
    for (const CaseCustomer &c : record.customers) {
        const QString name = QStringLiteral("%1 - %2").arg(c.codigoCliente).arg(c.cliente);
        customers.rows.push_back({name, c.notified ? c.notified->address : QString(), toolkit::formatThousands(c.boxes),
                                  toolkit::formatWeight(c.weight), c.invoices.join(QStringLiteral(", "))});
        for (Step step : kAllSteps) {
            const std::optional<StepRecord> &s = c.step(step);
            steps.rows.push_back({name, stepName(step), s ? stepAuthorText(*s) : QString(),
                                  s ? stepText(*s) : Texts::tr("pendente")});
        }
    }
    report.tables.push_back(std::move(customers));
    report.tables.push_back(std::move(steps));

    ReportTable stock{Texts::tr("Caixas em estoque"),
                      {{Texts::tr("Etiqueta"), 22}, {Texts::tr("Produto"), 40}, {Texts::tr("Almoxarifado"), 30},
                       {Texts::tr("Câmara"), 24}, {Texts::tr("Endereço"), 30}, {Texts::tr("Status"), 24},
                       {Texts::tr("Documento"), 24}, {Texts::tr("Peso (kg)"), 0, kRight}},
                      {},
                      Texts::tr("Nenhuma caixa do recolhimento em estoque.")};
    const auto text = [&](int row, const char *field) { return boxes.value(row, boxes.fieldIndex(QLatin1String(field))).toText(); };
    const int inStock = boxes.fieldIndex(QStringLiteral("EM_ESTOQUE_ATUAL"));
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
