#pragma once

#include "company_grant.h"
#include "label_expressions.h"

#include <QString>
#include <QStringList>

// The shared definition of which labels are held now and of what a block document holds, so a
// box counts the same in every grid, footer, chart and report of the module, and a document shows
// only the labels of the user's companies.
namespace quality::sql {

// The labels held now (LE) and the block row that holds each (H): the label is flagged and H
// is its newest block row, which is also its newest history row while the flag mirrors it. A
// statement puts its own joins between the two parts.
inline const QStringList HeldLabelJoin = {
    QStringLiteral("  FROM VELDA_PCP.LOTE_ENTRADA LE"),
    QStringLiteral("  JOIN VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA H"),
    QStringLiteral("    ON H.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA AND H.BLOQUEADO = 1"),
};
inline const QStringList HeldLabelCondition = {
    QStringLiteral(" WHERE LE.BLOQUEADO = 1"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA N"),
    QStringLiteral("                    WHERE N.ID_LOTE_ENTRADA = H.ID_LOTE_ENTRADA AND N.BLOQUEADO = 1"),
    // One row comparison, so the whole test is an index range and the label's own row is
    // never read.
    QStringLiteral("                      AND (N.DATA_OPERACAO, N.ID_HIST_BLOQUEIO_LOTE_ENTRADA)"),
    QStringLiteral("                          > (H.DATA_OPERACAO, H.ID_HIST_BLOQUEIO_LOTE_ENTRADA))"),
};

// The document is of one of the user's companies; the figures of its labels count only
// labels of those companies.
inline const QString GrantedDocument = QStringLiteral("   AND ") + shell::sql::grantedCompany(QStringLiteral("B.CODIGO_EMPRESA"));
inline QString grantedLabelOf(const QString &label)
{
    return QStringLiteral(" AND ") + shell::sql::grantedWarehouse(label + QStringLiteral(".CODIGO_ALMOXARIFADO"));
}

// The labels of the user's companies that document B holds now, as LE and H; a statement adds
// its own figure before it, e.g. "(SELECT COUNT(*)" + HeldByDocument.
inline const QStringList HeldByDocument = HeldLabelJoin + HeldLabelCondition + QStringList{
    QStringLiteral("   AND ") + shell::sql::grantedWarehouse(QStringLiteral("LE.CODIGO_ALMOXARIFADO")),
    QStringLiteral("   AND H.ID_BLOQUEIO_LOTE_ENTRADA = B.ID_BLOQUEIO_LOTE_ENTRADA)"),
};

// The count and weight of the labels document B holds now, as QTDE_ETIQUETAS and
// PESO_ETIQUETAS; a document that holds nothing shows 0 and 0 kg.
inline const QStringList HeldByDocumentFigures = QStringList{
    QStringLiteral("       (SELECT COUNT(*)"),
} + HeldByDocument + QStringList{
    QStringLiteral("       QTDE_ETIQUETAS,"),
    QStringLiteral("       COALESCE((SELECT SUM(%1)").arg(label::kWeight),
} + HeldByDocument + QStringList{
    QStringLiteral("       , 0) PESO_ETIQUETAS"),
};

// A return block's (B) labels of the user's companies: all it ever blocked and those released
// since (one blocked again under another document is neither).
inline const QStringList ReturnReleaseCounts = QStringList{
    QStringLiteral("       (SELECT COUNT(DISTINCT HIST.ID_LOTE_ENTRADA) FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA HIST"),
    QStringLiteral("          JOIN VELDA_PCP.LOTE_ENTRADA LG ON LG.ID_LOTE_ENTRADA = HIST.ID_LOTE_ENTRADA"),
    QStringLiteral("         WHERE HIST.ID_BLOQUEIO_LOTE_ENTRADA = B.ID_BLOQUEIO_LOTE_ENTRADA") + grantedLabelOf(QStringLiteral("LG")),
    QStringLiteral("       ) QTDE_ETIQUETAS_BLOQUEIO,"),
    // Released: a release row follows the label's block row under B, whoever wrote it.
    QStringLiteral("       (SELECT COUNT(DISTINCT HIST.ID_LOTE_ENTRADA) FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA HIST"),
    QStringLiteral("          JOIN VELDA_PCP.LOTE_ENTRADA LG ON LG.ID_LOTE_ENTRADA = HIST.ID_LOTE_ENTRADA"),
    QStringLiteral("         WHERE HIST.ID_BLOQUEIO_LOTE_ENTRADA = B.ID_BLOQUEIO_LOTE_ENTRADA AND HIST.BLOQUEADO = 1") + grantedLabelOf(QStringLiteral("LG")),
    QStringLiteral("           AND EXISTS (SELECT 1 FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA R"),
    QStringLiteral("                        WHERE R.ID_LOTE_ENTRADA = HIST.ID_LOTE_ENTRADA AND R.BLOQUEADO = 0"),
    QStringLiteral("                          AND (R.DATA_OPERACAO, R.ID_HIST_BLOQUEIO_LOTE_ENTRADA)"),
    QStringLiteral("                              > (HIST.DATA_OPERACAO, HIST.ID_HIST_BLOQUEIO_LOTE_ENTRADA)))"),
    QStringLiteral("       QTDE_ETIQUETAS_DESBLOQUEADA"),
};

// The release counts with the count and weight of the labels B holds now.
inline const QStringList ReturnBlockCounts = ReturnReleaseCounts + QStringList{QStringLiteral("       ,")} + HeldByDocumentFigures;

// The release result of a block from the ReturnReleaseCounts of `alias`.
inline QString returnResult(const QString &alias)
{
    return QStringLiteral("       CASE WHEN %1.QTDE_ETIQUETAS_DESBLOQUEADA = 0 THEN 'Não liberado'"
                          " WHEN %1.QTDE_ETIQUETAS_DESBLOQUEADA <> %1.QTDE_ETIQUETAS_BLOQUEIO THEN 'Liberado parcial'"
                          " ELSE 'Liberado Integral' END RESULTADO")
        .arg(alias);
}

} // namespace quality::sql
