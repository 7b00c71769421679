#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Query;
}

// The shared definition of the traceability code printed on a box: every grid, search and recall
// that shows or matches the code uses these and nothing else. Inline, so that statements built
// by static initialisers in other files find them initialised.
namespace inquiry::traceability {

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

} // namespace inquiry::traceability
