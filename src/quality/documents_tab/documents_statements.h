#pragma once

#include "label_figures.h"
#include "list_filter_sql.h"

#include <QStringList>

// The statements of the blocked-documents tab.
namespace quality::sql {

// The open block documents of a company, when the user is granted it; a document that holds
// nothing any more shows 0 labels and 0 kg. A filter code of 0 means no filter; with returns
// blocking on, documents of a return belong to the returns tab.
inline const QStringList DocumentList = QStringList{
    QStringLiteral("SELECT TMP.* FROM ("),
    QStringLiteral("SELECT 0 SELECIONADO, B.ID_BLOQUEIO_LOTE_ENTRADA, B.CODIGO_EMPRESA,"),
    QStringLiteral("       B.ID_SETOR_INDUSTRIA, SETOR.CODIGO_SETOR, SETOR.DESCRICAO DESCRICAO_SETOR,"),
    QStringLiteral("       B.ID_MOTIVO_BLOQUEIO, MOTIVO.CODIGO_MOTIVO_BLOQUEIO, MOTIVO.DESCRICAO DESCRICAO_MOTIVO,"),
    QStringLiteral("       B.ID_BOLETIM_OCORRENCIA_DEV, B.NUMERO_DOCUMENTO, B.OBSERVACAO, B.USUARIO_BLOQUEIO,"),
    QStringLiteral("       B.DATA_BLOQUEIO, B.PARECER_DESBLOQUEIO, B.USUARIO_DESBLOQUEIO, B.DATA_DESBLOQUEIO,"),
    // The labels it holds now: one released on its own, or blocked again elsewhere, is gone.
} + HeldByDocumentFigures + QStringList{
    QStringLiteral("  FROM VELDA_PCP.BLOQUEIO_LOTE_ENTRADA B"),
    QStringLiteral("  JOIN VELDA_PCP.MOTIVO_BLOQUEIO MOTIVO ON B.ID_MOTIVO_BLOQUEIO = MOTIVO.ID_MOTIVO_BLOQUEIO"),
    QStringLiteral("  JOIN VELDA_PCP.SETOR_INDUSTRIA SETOR ON B.ID_SETOR_INDUSTRIA = SETOR.ID_SETOR_INDUSTRIA"),
    QStringLiteral(" WHERE (COALESCE(:CODIGO_MOTIVO_BLOQUEIO, 0) = 0"),
    QStringLiteral("        OR MOTIVO.CODIGO_MOTIVO_BLOQUEIO = :CODIGO_MOTIVO_BLOQUEIO)"),
    QStringLiteral("   AND (COALESCE(:CODIGO_SETOR, 0) = 0 OR SETOR.CODIGO_SETOR = :CODIGO_SETOR)"),
    QStringLiteral("   AND EXISTS (SELECT 1 FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA H"),
    QStringLiteral("                WHERE H.ID_BLOQUEIO_LOTE_ENTRADA = B.ID_BLOQUEIO_LOTE_ENTRADA)"),
    QStringLiteral("   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    GrantedDocument,
    QStringLiteral("   AND (:ATIVA_BLOQUEIO_DEVOLUCAO <> 1 OR B.ID_BOLETIM_OCORRENCIA_DEV IS NULL)"),
} + DocumentNumberCondition + BlockPeriodCondition + QStringList{
    QStringLiteral("   AND B.DATA_DESBLOQUEIO IS NULL"),
    QStringLiteral(") TMP"),
    QStringLiteral("WHERE 1 = 1"),
    // The id only makes the order of documents of the same second stable.
    QStringLiteral("ORDER BY TMP.DATA_BLOQUEIO, TMP.CODIGO_EMPRESA, TMP.ID_BLOQUEIO_LOTE_ENTRADA"),
};

} // namespace quality::sql
