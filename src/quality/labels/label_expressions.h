#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace db {
class Query;
}

// The one definition of each expression of a label that several windows show: its status, the
// traceability code printed on the box and its weight. Every grid, footer, search, recall,
// dashboard and report uses these and nothing else. Inline, so that statements built by static
// initialisers in other files find them initialised.
namespace quality::label {

// The status ("Produzida", "Expedida", ...), as the column STATUS; needs the aliases LE (the
// label) and PD (its deboning weighing).
inline const QStringList kStatusColumn = {
    QStringLiteral("       CASE"),
    QStringLiteral("         WHEN COALESCE(LE.BLOQUEADO, 0) = 0 AND LE.EXPEDIDO = 0 AND LE.CANCELADO = 0"),
    QStringLiteral("              AND LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL AND LE.ID_ITEM_LOTE_DEVOLUCAO IS NULL THEN 'Produzida'"),
    QStringLiteral("         WHEN COALESCE(LE.BLOQUEADO, 0) = 0 AND LE.EXPEDIDO = 0 AND LE.CANCELADO = 0"),
    QStringLiteral("              AND LE.ID_ITEM_RECEPCAO_PRODUTO IS NOT NULL THEN 'Recepcionada'"),
    QStringLiteral("         WHEN COALESCE(LE.BLOQUEADO, 0) = 0 AND LE.EXPEDIDO = 1 AND LE.ID_ITEM_PEDIDO_LOTE IS NOT NULL"),
    QStringLiteral("              AND COALESCE(LE.LIBERADO_SAIDA, 0) = 0 THEN 'Expedida'"),
    QStringLiteral("         WHEN COALESCE(LE.BLOQUEADO, 0) = 0 AND LE.EXPEDIDO = 1 AND LE.ID_ITEM_PEDIDO_LOTE IS NOT NULL"),
    QStringLiteral("              AND COALESCE(LE.LIBERADO_SAIDA, 0) = 1 THEN 'Vendida'"),
    QStringLiteral("         WHEN COALESCE(LE.BLOQUEADO, 0) = 0 AND LE.EXPEDIDO = 0 AND LE.CANCELADO = 0"),
    QStringLiteral("              AND LE.ID_ITEM_LOTE_DEVOLUCAO IS NOT NULL THEN 'Devolvida'"),
    QStringLiteral("         WHEN COALESCE(LE.BLOQUEADO, 0) = 0 AND LE.CANCELADO = 1"),
    QStringLiteral("              AND PD.ID_PESAGEM_DESOSSA IS NOT NULL THEN 'Consumida Produção'"),
    QStringLiteral("         WHEN COALESCE(LE.BLOQUEADO, 0) = 0 AND LE.CANCELADO = 1 THEN 'Cancelada'"),
    QStringLiteral("         WHEN COALESCE(LE.BLOQUEADO, 0) = 0 AND LE.ID_ITEM_RECEPCAO_PRODUTO IS NOT NULL THEN 'Requisitada'"),
    QStringLiteral("         WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN 'Bloqueada'"),
    QStringLiteral("       END STATUS,"),
};

// The weight (label LE): the weight the labels grid shows as "Peso". A box without one adds
// 0 kg to any sum and still counts as a box.
inline const QString kWeight = QStringLiteral("LE.PESO");

// The caption of a figure made of labels' weights, translated in the labels grid's context.
inline const char *const kWeightCaption = QT_TRANSLATE_NOOP("quality::LabelColumns", "Peso");

inline QString weightCaption()
{
    return QCoreApplication::translate("quality::LabelColumns", kWeightCaption);
}

// The printed code's length: a longer code is cut, and loses its day.
inline constexpr int kCodeLength = 20;

// The printed code: the order item's stored code (reformatted) when there is one, else the code
// computed from the line's company and SIF (else the warehouse's company's) and the traceability
// day. Needs the aliases LE (label), AL (its warehouse), E (the warehouse's company), LP (its line)
// and IT (its order item: ITEM_TABELA_PCP on the label's order and product). A blank stored code
// counts as none, as it would on a server where '' is null. Cut at kCodeLength characters.
inline const QString kPrintedCode = QStringLiteral(
    "SUBSTR(CASE WHEN NULLIF(TRIM(IT.RASTREABILIDADE), '') IS NULL"
    " THEN formata_cod_rastreabilidade(COALESCE(LP.CODIGO_EMPRESA, AL.CODIGO_EMPRESA), COALESCE(LP.SIF, E.SIF),"
    " COALESCE(LE.DATA_ABATE, LE.DATA_PRODUCAO))"
    " ELSE reformata_cod_rastreabilidade(COALESCE(E.CODIGO_EMPRESA, AL.CODIGO_EMPRESA), IT.RASTREABILIDADE)"
    " END, 1, 20)");

// The labels that can print a given code, as two index ranges: those whose traceability day is
// the code's day (DDMMYY, in each of three centuries, or outside them), and those of the order
// items whose stored code reads as the code. Selects LT.ID_LOTE_ENTRADA; kPrintedCode still has to
// be compared, these only bound it. A label of both is named once, so the list can drive a join.
// Two selects, so that each is an index range: as one condition, the days ORed with a membership
// of the order item, neither engine could use an index for it, and both read every label.
inline const QStringList kCandidateLabels = {
    QStringLiteral("SELECT LT.ID_LOTE_ENTRADA FROM VELDA_PCP.LOTE_ENTRADA LT"),
    QStringLiteral(" WHERE COALESCE(LT.DATA_ABATE, LT.DATA_PRODUCAO) >= :RASTREIO_DIA_1"),
    QStringLiteral("       AND COALESCE(LT.DATA_ABATE, LT.DATA_PRODUCAO) < :RASTREIO_FIM_1"),
    QStringLiteral("    OR COALESCE(LT.DATA_ABATE, LT.DATA_PRODUCAO) >= :RASTREIO_DIA_2"),
    QStringLiteral("       AND COALESCE(LT.DATA_ABATE, LT.DATA_PRODUCAO) < :RASTREIO_FIM_2"),
    QStringLiteral("    OR COALESCE(LT.DATA_ABATE, LT.DATA_PRODUCAO) >= :RASTREIO_DIA_3"),
    QStringLiteral("       AND COALESCE(LT.DATA_ABATE, LT.DATA_PRODUCAO) < :RASTREIO_FIM_3"),
    QStringLiteral("    OR COALESCE(LT.DATA_ABATE, LT.DATA_PRODUCAO) < :RASTREIO_ANTES"),
    QStringLiteral("    OR COALESCE(LT.DATA_ABATE, LT.DATA_PRODUCAO) >= :RASTREIO_DEPOIS"),
    QStringLiteral("UNION"),
    QStringLiteral("SELECT LT.ID_LOTE_ENTRADA FROM VELDA_PCP.ITEM_TABELA_PCP ITR"),
    QStringLiteral("  JOIN VELDA_PCP.LOTE_ENTRADA LT"),
    QStringLiteral("    ON LT.ID_TABELA_PCP = ITR.ID_TABELA_PCP AND LT.SEQUENCIAL_PRODUTO = ITR.SEQUENCIAL_PRODUTO"),
    QStringLiteral(" WHERE NULLIF(TRIM(ITR.RASTREABILIDADE), '') IS NOT NULL"),
    QStringLiteral("   AND SUBSTR(reformata_cod_rastreabilidade(:RASTREIO_EMPRESA, ITR.RASTREABILIDADE), 1, 20) = :RASTREABILIDADE"),
};

// The tag around the statement text that bounds the code by kCandidateLabels.
inline const QString kCandidatesTag = QStringLiteral("P_RASTREIO_DIA");

// Switches kCandidatesTag on and binds kCandidateLabels for the code, when the code can bound
// them: a code cut at the printed length has lost its day. A code that names no day bounds the
// days to none, leaving the stored codes.
void narrowToCandidates(db::Query &query, const QString &code);

} // namespace quality::label
