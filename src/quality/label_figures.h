#pragma once

#include "company_grant.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The shared definition of what a label weighs and of which labels are held now, so a box
// weighs and counts the same in every grid, footer, chart and report of the module.
namespace quality::sql {

// A label's weight (label LE): the weight the labels grid shows as "Peso". A box without one
// adds 0 kg to any sum and still counts as a box.
inline const QString LabelWeight = QStringLiteral("LE.PESO");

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
    QStringLiteral("       COALESCE((SELECT SUM(%1)").arg(LabelWeight),
} + HeldByDocument + QStringList{
    QStringLiteral("       , 0) PESO_ETIQUETAS"),
};

} // namespace quality::sql

namespace quality {

// The caption of a figure made of labels' weights (LabelWeight), translated in the labels
// grid's context.
inline const char *const kLabelWeightCaption = QT_TRANSLATE_NOOP("quality::LabelColumns", "Peso");

inline QString labelWeightCaption()
{
    return QCoreApplication::translate("quality::LabelColumns", kLabelWeightCaption);
}

} // namespace quality
