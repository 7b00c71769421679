#pragma once

#include "company_grant.h"
#include "label_figures.h"

#include <QStringList>

// The statements of the dashboard of open blocks. A label counts where its warehouse's company
// is granted to the user (and is the chosen company, when :CODIGO_EMPRESA is not 0); its hold
// is its newest block row. Every date limit is computed by the caller from one "now", so both
// engines cut days and weeks alike.
namespace quality::sql {

// The company filter of a label, by its warehouse AL.
inline const QStringList DashboardLabelCompany = {
    QStringLiteral("   AND ") + shell::sql::grantedCompany(QStringLiteral("AL.CODIGO_EMPRESA")),
    QStringLiteral("   AND (:CODIGO_EMPRESA = 0 OR AL.CODIGO_EMPRESA = :CODIGO_EMPRESA)"),
};

// Labels blocked now (LE) with their newest block row (H), of the granted companies. A label
// blocked, released and blocked again is held since its second block.
inline const QStringList DashboardBlockedLabels = HeldLabelJoin + QStringList{
    QStringLiteral("  JOIN VELDA_MAT.ALMOXARIFADO AL ON AL.CODIGO_ALMOXARIFADO = LE.CODIGO_ALMOXARIFADO"),
} + HeldLabelCondition + DashboardLabelCompany;

// The blocked labels counted once per reason, sector, warehouse and age bucket; the figures
// add these groups up. Bucket 0 is under 1 day, 1 is 1-3, 2 is 3-7, 3 is 7-30, 4 is over 30.
inline const QStringList DashboardBlockedGroups = QStringList{
    QStringLiteral("SELECT G.ID_MOTIVO_BLOQUEIO, MOTIVO.CODIGO_MOTIVO_BLOQUEIO, MOTIVO.DESCRICAO DESCRICAO_MOTIVO,"),
    QStringLiteral("       G.ID_SETOR_INDUSTRIA, SETOR.CODIGO_SETOR, SETOR.DESCRICAO DESCRICAO_SETOR,"),
    QStringLiteral("       G.CODIGO_ALMOXARIFADO, ALMOX.NOME NOME_ALMOXARIFADO, G.FAIXA, G.CAIXAS, G.PESO"),
    QStringLiteral("  FROM (SELECT X.ID_MOTIVO_BLOQUEIO, X.ID_SETOR_INDUSTRIA, X.CODIGO_ALMOXARIFADO, X.FAIXA,"),
    QStringLiteral("               COUNT(*) CAIXAS, SUM(X.PESO) PESO"),
    QStringLiteral("          FROM (SELECT H.ID_MOTIVO_BLOQUEIO, H.ID_SETOR_INDUSTRIA, LE.CODIGO_ALMOXARIFADO,"),
    QStringLiteral("                       CASE WHEN H.DATA_OPERACAO > :LIMITE_1 THEN 0 WHEN H.DATA_OPERACAO > :LIMITE_3 THEN 1"),
    QStringLiteral("                            WHEN H.DATA_OPERACAO > :LIMITE_7 THEN 2 WHEN H.DATA_OPERACAO > :LIMITE_30 THEN 3"),
    QStringLiteral("                            ELSE 4 END FAIXA,"),
    QStringLiteral("                       %1 PESO").arg(label::kWeight),
} + DashboardBlockedLabels + QStringList{
    QStringLiteral("               ) X"),
    QStringLiteral("         GROUP BY X.ID_MOTIVO_BLOQUEIO, X.ID_SETOR_INDUSTRIA, X.CODIGO_ALMOXARIFADO, X.FAIXA) G"),
    QStringLiteral("  JOIN VELDA_PCP.MOTIVO_BLOQUEIO MOTIVO ON MOTIVO.ID_MOTIVO_BLOQUEIO = G.ID_MOTIVO_BLOQUEIO"),
    QStringLiteral("  JOIN VELDA_PCP.SETOR_INDUSTRIA SETOR ON SETOR.ID_SETOR_INDUSTRIA = G.ID_SETOR_INDUSTRIA"),
    QStringLiteral("  JOIN VELDA_MAT.ALMOXARIFADO ALMOX ON ALMOX.CODIGO_ALMOXARIFADO = G.CODIGO_ALMOXARIFADO"),
};

// A document's columns (B) with its sector and reason; the statements add the boxes.
inline const QStringList DashboardDocumentColumns = {
    QStringLiteral("SELECT B.ID_BLOQUEIO_LOTE_ENTRADA, B.CODIGO_EMPRESA, B.NUMERO_DOCUMENTO, B.DATA_BLOQUEIO,"),
    QStringLiteral("       B.USUARIO_BLOQUEIO, SETOR.CODIGO_SETOR, SETOR.DESCRICAO DESCRICAO_SETOR,"),
    QStringLiteral("       MOTIVO.CODIGO_MOTIVO_BLOQUEIO, MOTIVO.DESCRICAO DESCRICAO_MOTIVO,"),
};
inline const QStringList DashboardDocumentJoins = {
    QStringLiteral("  JOIN VELDA_PCP.MOTIVO_BLOQUEIO MOTIVO ON MOTIVO.ID_MOTIVO_BLOQUEIO = B.ID_MOTIVO_BLOQUEIO"),
    QStringLiteral("  JOIN VELDA_PCP.SETOR_INDUSTRIA SETOR ON SETOR.ID_SETOR_INDUSTRIA = B.ID_SETOR_INDUSTRIA"),
};

// The held labels grouped by the document (G) that holds them, with the oldest of their holds
// (DESDE); a statement adds its conditions on H and LE, then DashboardDocumentGroupEnd.
inline const QStringList DashboardDocumentGroups = QStringList{
    QStringLiteral("       G.CAIXAS, G.PESO, G.DESDE"),
    QStringLiteral("  FROM (SELECT H.ID_BLOQUEIO_LOTE_ENTRADA, COUNT(*) CAIXAS, SUM(%1) PESO,").arg(label::kWeight),
    QStringLiteral("               MIN(H.DATA_OPERACAO) DESDE"),
} + DashboardBlockedLabels;
inline const QStringList DashboardDocumentGroupEnd = QStringList{
    QStringLiteral("         GROUP BY H.ID_BLOQUEIO_LOTE_ENTRADA) G"),
    QStringLiteral("  JOIN VELDA_PCP.BLOQUEIO_LOTE_ENTRADA B ON B.ID_BLOQUEIO_LOTE_ENTRADA = G.ID_BLOQUEIO_LOTE_ENTRADA"),
} + DashboardDocumentJoins + QStringList{
    QStringLiteral(" WHERE ") + shell::sql::grantedCompany(QStringLiteral("B.CODIGO_EMPRESA")),
    QStringLiteral(" ORDER BY G.DESDE, B.ID_BLOQUEIO_LOTE_ENTRADA"),
};

// The five documents holding labels longest, whether or not the document was closed (a closed
// return block may still hold some); one that holds nothing any more is not among them.
inline const QStringList DashboardOldestDocuments =
    DashboardDocumentColumns + DashboardDocumentGroups + DashboardDocumentGroupEnd + QStringList{
    QStringLiteral(" LIMIT 5"),
};

// The documents that hold the blocked labels of one bar: a reason, a sector, a warehouse (each
// 0 for any) and a hold that began after :APOS and not after :ATE.
inline const QStringList DashboardDocumentsOfBar = DashboardDocumentColumns + DashboardDocumentGroups + QStringList{
    QStringLiteral("           AND (:ID_MOTIVO_BLOQUEIO = 0 OR H.ID_MOTIVO_BLOQUEIO = :ID_MOTIVO_BLOQUEIO)"),
    QStringLiteral("           AND (:ID_SETOR_INDUSTRIA = 0 OR H.ID_SETOR_INDUSTRIA = :ID_SETOR_INDUSTRIA)"),
    QStringLiteral("           AND (:CODIGO_ALMOXARIFADO = 0 OR LE.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO)"),
    QStringLiteral("           AND H.DATA_OPERACAO > :APOS AND H.DATA_OPERACAO <= :ATE"),
} + DashboardDocumentGroupEnd;

// Block rows (BLOQUEADO 1) and release rows (0) of the last twelve weeks, one row of history
// being one label blocked or released. :SEMANA_0 is the Monday that opens the first week,
// :SEMANA_12 the Monday after the current one.
inline const QStringList DashboardWeeklyMovement = QStringList{
    QStringLiteral("SELECT W.SEMANA, W.BLOQUEADO, COUNT(*) ETIQUETAS, SUM(W.PESO) PESO"),
    QStringLiteral("  FROM (SELECT CASE WHEN H.DATA_OPERACAO >= :SEMANA_11 THEN 11 WHEN H.DATA_OPERACAO >= :SEMANA_10 THEN 10"),
    QStringLiteral("                    WHEN H.DATA_OPERACAO >= :SEMANA_9 THEN 9 WHEN H.DATA_OPERACAO >= :SEMANA_8 THEN 8"),
    QStringLiteral("                    WHEN H.DATA_OPERACAO >= :SEMANA_7 THEN 7 WHEN H.DATA_OPERACAO >= :SEMANA_6 THEN 6"),
    QStringLiteral("                    WHEN H.DATA_OPERACAO >= :SEMANA_5 THEN 5 WHEN H.DATA_OPERACAO >= :SEMANA_4 THEN 4"),
    QStringLiteral("                    WHEN H.DATA_OPERACAO >= :SEMANA_3 THEN 3 WHEN H.DATA_OPERACAO >= :SEMANA_2 THEN 2"),
    QStringLiteral("                    WHEN H.DATA_OPERACAO >= :SEMANA_1 THEN 1 ELSE 0 END SEMANA,"),
    QStringLiteral("               H.BLOQUEADO, %1 PESO").arg(label::kWeight),
    QStringLiteral("          FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA H"),
    QStringLiteral("          JOIN VELDA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = H.ID_LOTE_ENTRADA"),
    QStringLiteral("          JOIN VELDA_MAT.ALMOXARIFADO AL ON AL.CODIGO_ALMOXARIFADO = LE.CODIGO_ALMOXARIFADO"),
    QStringLiteral("         WHERE H.DATA_OPERACAO >= :SEMANA_0 AND H.DATA_OPERACAO < :SEMANA_12"),
} + DashboardLabelCompany + QStringList{
    QStringLiteral("       ) W"),
    QStringLiteral(" GROUP BY W.SEMANA, W.BLOQUEADO"),
};

} // namespace quality::sql
