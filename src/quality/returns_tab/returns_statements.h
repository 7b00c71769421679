#pragma once

#include "label_figures.h"
#include "list_filter_sql.h"

#include <QString>
#include <QStringList>

// The statements of the returns tab.
namespace quality::sql {

// The return blocks of a company, when the user is granted it: only blocks whose occurrence report has a sales order and a
// customer. A filter of 0 means no filter. The counts are those of ReturnBlockCounts.
inline const QStringList ReturnList = QStringList{
    QStringLiteral("SELECT TMP.*,"),
    QStringLiteral("       CASE TMP.SITUACAO WHEN 0 THEN 'Pendente de análise' ELSE 'Analisado' END SITUACAO_DESCRICAO,"),
    returnResult(QStringLiteral("TMP")),
    QStringLiteral("  FROM ("),
    QStringLiteral("SELECT 0 SELECIONADO, B.ID_BLOQUEIO_LOTE_ENTRADA, B.CODIGO_EMPRESA,"),
    QStringLiteral("       B.ID_SETOR_INDUSTRIA, SETOR.CODIGO_SETOR, SETOR.DESCRICAO DESCRICAO_SETOR,"),
    QStringLiteral("       B.ID_MOTIVO_BLOQUEIO, MOTIVO.CODIGO_MOTIVO_BLOQUEIO, MOTIVO.DESCRICAO DESCRICAO_MOTIVO,"),
    QStringLiteral("       B.ID_BOLETIM_OCORRENCIA_DEV, B.NUMERO_DOCUMENTO, B.OBSERVACAO, B.USUARIO_BLOQUEIO,"),
    QStringLiteral("       B.DATA_BLOQUEIO, B.PARECER_DESBLOQUEIO, B.USUARIO_DESBLOQUEIO, B.DATA_DESBLOQUEIO,"),
    QStringLiteral("       CASE WHEN B.DATA_DESBLOQUEIO IS NULL THEN 0 ELSE 1 END SITUACAO,"),
} + ReturnBlockCounts + QStringList{
    QStringLiteral("       ,"),
    QStringLiteral("       C.CODIGO_CLIENTE, C.RAZAO_SOCIAL RAZAO_CLIENTE, C.NOME_FANTAZIA NOME_FANTASIA_CLIENTE,"),
    QStringLiteral("       BO_DEV.SEQUENCIAL_PEDIDO, BO_DEV.SEQUENCIAL_NOTA_ENTRADA, NT.NOTA_ENTRADA, NT.SERIE, NT.ESPECIE,"),
    QStringLiteral("       BO_DEV.SEQUENCIAL_NOTA_SAIDA, BO_DEV.ID_ARMAZEM_EXPORTACAO, BO_DEV.ID_REMESSA_ARMAZENAGEM"),
    QStringLiteral("  FROM VELDA_PCP.BLOQUEIO_LOTE_ENTRADA B"),
    QStringLiteral("  JOIN VELDA_PCP.MOTIVO_BLOQUEIO MOTIVO ON B.ID_MOTIVO_BLOQUEIO = MOTIVO.ID_MOTIVO_BLOQUEIO"),
    QStringLiteral("  JOIN VELDA_PCP.SETOR_INDUSTRIA SETOR ON B.ID_SETOR_INDUSTRIA = SETOR.ID_SETOR_INDUSTRIA"),
    QStringLiteral("  JOIN VELDA_VEN.BOLETIM_OCORRENCIA_DEV BO_DEV"),
    QStringLiteral("    ON B.ID_BOLETIM_OCORRENCIA_DEV = BO_DEV.ID_BOLETIM_OCORRENCIA_DEV"),
    QStringLiteral("  JOIN VELDA_FIN.CLIENTE C ON BO_DEV.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
    QStringLiteral("  LEFT JOIN VELDA_MAT.NOTA_ENTRADA NT ON BO_DEV.SEQUENCIAL_NOTA_ENTRADA = NT.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral(" WHERE BO_DEV.SEQUENCIAL_PEDIDO IS NOT NULL"),
    QStringLiteral("   AND (COALESCE(:SEQUENCIAL_PEDIDO, 0) = 0 OR BO_DEV.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"),
    QStringLiteral("   AND (COALESCE(:ID_BOLETIM_OCORRENCIA_DEV, 0) = 0"),
    QStringLiteral("        OR B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV)"),
    QStringLiteral("   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    GrantedDocument,
} + DocumentNumberCondition + BlockPeriodCondition + QStringList{
    QStringLiteral(") TMP"),
    // 2 lists released and pending blocks alike.
    QStringLiteral(" WHERE (TMP.SITUACAO = :SITUACAO OR :SITUACAO = 2)"),
    // The id only makes the order of blocks of the same second stable.
    QStringLiteral(" ORDER BY TMP.DATA_BLOQUEIO, TMP.CODIGO_EMPRESA, TMP.ID_BLOQUEIO_LOTE_ENTRADA"),
};

// The occurrence report typed in "B.O.".
inline const QStringList ReturnReportLookup = {
    QStringLiteral("SELECT BO.SEQUENCIAL_PEDIDO, BO.OPERACAO, BO.CODIGO_CLIENTE, BO.GERA_RECEPCAO_FISICA,"),
    QStringLiteral("       'Pedido: ' || COALESCE(CAST(BO.SEQUENCIAL_PEDIDO AS VARCHAR(20)), '') || ' - '"),
    QStringLiteral("       || CASE BO.OPERACAO WHEN 'I' THEN 'Integral' ELSE 'Parcial' END DESCRICAO"),
    QStringLiteral("  FROM VELDA_VEN.BOLETIM_OCORRENCIA_DEV BO"),
    QStringLiteral(" WHERE BO.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV"),
};

// The sales order typed in "Pedido", one row per report of the order. The report typed in
// "B.O." comes first, so an order with several reports is checked against the right one.
inline const QStringList ReturnOrderLookup = {
    QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, O.ID_BOLETIM_OCORRENCIA_DEV, P.DATA_EMISSAO"),
    QStringLiteral("  FROM VELDA_VEN.PEDIDO P"),
    QStringLiteral("  JOIN VELDA_FIN.CLIENTE C ON P.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
    QStringLiteral("  LEFT JOIN VELDA_VEN.BOLETIM_OCORRENCIA_DEV O ON O.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
    QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
    QStringLiteral(" ORDER BY CASE WHEN O.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV THEN 0 ELSE 1 END,"),
    QStringLiteral("          O.ID_BOLETIM_OCORRENCIA_DEV"),
};

// Physical returns that have returned lots; %1: the order filter, 0 lets every order through.
inline const QString ReturnReportPickList = QStringLiteral(
    "select o.id_boletim_ocorrencia_dev as \"Número\", o.data as \"Data\", o.sequencial_pedido as \"Pedido\",\n"
    "       o.codigo_cliente as \"Cliente\", c.razao_social as \"Razão Social\", c.nome_fantazia as \"Fantasia\"\n"
    "  from velda_ven.boletim_ocorrencia_dev o\n"
    "  join velda_fin.cliente c on o.codigo_cliente = c.codigo_cliente\n"
    " where o.gera_recepcao_fisica = 1\n"
    "   and o.sequencial_pedido is not null and (%1 = 0 or o.sequencial_pedido = %1)\n"
    "   and exists (select 1 from velda_ven.lote_devolucao l\n"
    "                where l.id_boletim_ocorrencia_dev = o.id_boletim_ocorrencia_dev)\n"
    " order by o.data desc, o.id_boletim_ocorrencia_dev");

// Orders that have a report, once per report; %1: the report filter, 0 lets every report through.
inline const QString ReturnOrderPickList = QStringLiteral(
    "select p.sequencial_pedido as \"Pedido\", p.codigo_cliente as \"Cliente\", c.razao_social as \"Razão Social\",\n"
    "       c.nome_fantazia as \"Fantasia\"\n"
    "  from velda_ven.pedido p\n"
    "  join velda_fin.cliente c on p.codigo_cliente = c.codigo_cliente\n"
    "  left join velda_ven.boletim_ocorrencia_dev o on o.sequencial_pedido = p.sequencial_pedido\n"
    " where o.id_boletim_ocorrencia_dev is not null and (%1 = 0 or o.id_boletim_ocorrencia_dev = %1)\n"
    " order by p.data_emissao desc, p.sequencial_pedido");

} // namespace quality::sql
