/*
 * Builds the SQL that finds the box a recall starts from and then gathers the boxes that share one
 * of its keys. Statements are lists of text lines in which fixed fragments (SIF, traceability
 * date, order item join, company grant) are spliced, while the values of a search stay bind
 * parameters. startLabel serves both ways of finding the box, and trace holds the conditions of
 * every key at once, each between comment tags. One key's tag has to be switched on and its
 * parameters bound before the trace is opened. The fragments rely on fixed table aliases, so
 * renaming LE, AL, LP, E or IT in a statement breaks them.
 */
#include "recall_statements.h"

#include "company_grant.h"
#include "label_expressions.h"

namespace quality::recall::sql {

namespace {

// The traceability date: the slaughter date, else the production date (as the traceability
// code reads it). Written exactly as the index on it is, so both engines use that index.
const QString kTraceDate = QStringLiteral("COALESCE(LE.DATA_ABATE, LE.DATA_PRODUCAO)");
// The label's SIF as the label search shows it.
const QString kSif = QStringLiteral("COALESCE(LE.CODIGO_SIF, LP.SIF, E.SIF)");
// Used in two ways: startLabel turns it into the flag PERMITIDA, so a box of another company is
// still found and can be reported as not granted, while trace uses it as a filter and leaves such
// boxes out. Both statements must join the warehouse as AL.
const QString kGranted = shell::sql::grantedCompany(QStringLiteral("AL.CODIGO_EMPRESA"));
// The label's order item, whose stored code the printed traceability code prefers.
const QString kOrderItem = QStringLiteral("  LEFT JOIN VELDA_PCP.ITEM_TABELA_PCP IT"
                                          " ON LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO AND LE.ID_TABELA_PCP = IT.ID_TABELA_PCP");

// The shared body of the two start statements. The condition is pasted as text after WHERE, so it
// must be SQL written here in the code, with its value as a parameter, and may use the aliases of
// the joins. The newest label id comes first because a box number can bring several labels and the
// reader takes the first row alone.
QStringList startLabel(const QString &condition)
{
    // The warehouse is an inner join, since it gives the company on which the grant is decided; a
    // label without one yields no row. Company data, line, order item, lot, order and origin are
    // left joins: a box lacking them must still be found, and its nulls then tell which keys it
    // cannot be traced by. The lot and order ids are taken from LE itself, so they survive even
    // when the joined description is absent.
    return {
        QStringLiteral("SELECT LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, AL.CODIGO_EMPRESA, E.RAZAO_SOCIAL,"),
        QStringLiteral("       CASE WHEN %1 THEN 1 ELSE 0 END PERMITIDA,").arg(kGranted),
        QStringLiteral("       %1 SIF, %2 DATA_RASTREIO,").arg(kSif, kTraceDate),
        QStringLiteral("       %1 CODIGO_RASTREABILIDADE,").arg(label::kPrintedCode),
        QStringLiteral("       LE.ID_PARAMETRO_LOTE, PL.NUMERO_LOTE, LE.ID_TABELA_PCP, TP.DESCRICAO DESCRICAO_ORDEM,"),
        QStringLiteral("       IR.LOTE LOTE_ORIGEM, IR.DOCUMENTO DOCUMENTO_ORIGEM"),
        QStringLiteral("  FROM VELDA_PCP.LOTE_ENTRADA LE"),
        QStringLiteral("  JOIN VELDA_MAT.ALMOXARIFADO AL ON LE.CODIGO_ALMOXARIFADO = AL.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  LEFT JOIN VELDA_FIS.EMPRESA E ON AL.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN VELDA_PCP.LINHA_PRODUCAO LP ON LE.ID_LINHA_PRODUCAO = LP.ID_LINHA_PRODUCAO"),
        kOrderItem,
        QStringLiteral("  LEFT JOIN VELDA_PCP.PARAMETRO_LOTE PL ON LE.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE"),
        QStringLiteral("  LEFT JOIN VELDA_PCP.TABELA_PCP TP ON LE.ID_TABELA_PCP = TP.ID_TABELA_PCP"),
        QStringLiteral("  LEFT JOIN VELDA_PCP.RECEPCAO_ITEM_RASTREADO IR ON LE.ID_RASTREIO_ORIGEM = IR.ID_RECEPCAO_ITEM_RASTREADO"),
        QStringLiteral(" WHERE ") + condition,
        QStringLiteral(" ORDER BY LE.ID_LOTE_ENTRADA DESC"),
    };
}

} // namespace

// The position is the contract: bindTrace picks a tag by the number of the RecallKey, so
// ProductionOrder, the third key with number 2, takes P_ORDEM. A new key needs its tag at the same
// position here and a section of that name in trace().
const QStringList kKeyTags = {QStringLiteral("P_RASTREABILIDADE"), QStringLiteral("P_LOTE"),
                              QStringLiteral("P_ORDEM"), QStringLiteral("P_ORIGEM"), QStringLiteral("P_ABATE_SIF")};

// SET LOCAL holds until the end of the current transaction and has no effect outside one, so these
// must run after the transaction has begun and before the trace is executed. With hash and merge
// joins discouraged, the planner is left with nested loops, which can use the indexes on the
// joined ids.
const QStringList kNestedLoopsOnly = {QStringLiteral("SET LOCAL enable_hashjoin = off"),
                                      QStringLiteral("SET LOCAL enable_mergejoin = off")};
// Undoes kNestedLoopsOnly before the transaction ends. RESET goes back to the value the session
// started with, not to one that a plain SET gave it later. Each setting switched off above needs
// its line here.
const QStringList kPlannerDefaults = {QStringLiteral("RESET enable_hashjoin"), QStringLiteral("RESET enable_mergejoin")};

// Gives one row, whose alias USUARIO is the name sessionUser reads.
const QString kSessionUser = QStringLiteral("SELECT db_user() USUARIO");


// For a label already known by its id. The caller must bind ID_LOTE_ENTRADA.
QStringList startLabelById()
{
    return startLabel(QStringLiteral("LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA"));
}

// For a box number, which is bound as NUMERO_CAIXA. When a box was labelled as 100 and later as
// 250, both rows qualify and 250 comes first, so the recall starts from that one.
QStringList startLabelByBox()
{
    return startLabel(QStringLiteral("LE.NUMERO_CAIXA = :NUMERO_CAIXA"));
}

// Returns the trace with the sections of all keys in it. With no key switched on, only the company
// grant would limit it, to every box of the granted companies; with two on, a box would have to
// meet both. The tag P_RASTREIO_DIA has two sections that must switch together: off, the FROM
// starts at LOTE_ENTRADA LE; on, it starts at the candidates RC and joins LE to them. The aliases
// of the select list are read by name when the trace is prepared and summarized.
QStringList trace()
{
    // A half-open range: for the 10th, DATA_INI is the 10th at 00:00 and DATA_FIM the 11th at
    // 00:00, so a label of the 10th at 14:30 is in and one of the 11th at 00:00 is out. Comparing
    // the bare expression, rather than cutting its time off, keeps it in the form the index has.
    // The text goes into the P_ABATE_SIF section further down.
    const QString traceDay = QStringLiteral("AND %1 >= :DATA_INI AND %1 < :DATA_FIM AND %2 = :SIF").arg(kTraceDate, kSif);
    // The outer SELECT exists because STATUS is computed in the inner one and cannot be used
    // beside its own definition. A status outside both CASE lists, such as 'Produzida', gets a
    // null movement date and user. The texts compared must equal those of label::kStatusColumn,
    // whose lines must end in a comma to fit where they are spliced. In SITUACAO_BO the open block
    // is tested first, so a return with one released and one open block is still pending. The MAX
    // and MIN subqueries keep a box from being repeated, which would count its weight twice.
    return QStringList{
        // What happened last to the box, by its status: shipped, consumed, cancelled, requisitioned.
        QStringLiteral("SELECT T.*,"),
        QStringLiteral("       CASE WHEN T.STATUS IN ('Expedida', 'Vendida') THEN T.DATA_EXPEDICAO"),
        QStringLiteral("            WHEN T.STATUS = 'Consumida Produção' THEN T.DATA_CONSUMO"),
        QStringLiteral("            WHEN T.STATUS = 'Cancelada' THEN T.DATA_CANCELAMENTO"),
        QStringLiteral("            WHEN T.STATUS = 'Requisitada' THEN T.DATA_REQUISICAO END DATA_MOVIMENTO,"),
        QStringLiteral("       CASE WHEN T.STATUS IN ('Expedida', 'Vendida') THEN T.USUARIO_EXPEDICAO"),
        QStringLiteral("            WHEN T.STATUS = 'Consumida Produção' THEN T.USUARIO_CONSUMO"),
        QStringLiteral("            WHEN T.STATUS = 'Cancelada' THEN T.USUARIO_CANCELAMENTO"),
        QStringLiteral("            WHEN T.STATUS = 'Requisitada' THEN T.USUARIO_REQUISICAO END USUARIO_MOVIMENTO"),
        QStringLiteral("  FROM ("),
        QStringLiteral("SELECT LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,"),
    } + label::kStatusColumn + QStringList{
        QStringLiteral("       %1 PESO, AL.CODIGO_EMPRESA,").arg(label::kWeight),
        QStringLiteral("       LE.DATA_PRODUCAO, LE.DATA_ABATE, %1 SIF,").arg(kSif),
        QStringLiteral("       CASE WHEN LE.EXPEDIDO = 0 AND LE.CANCELADO = 0 THEN 1 ELSE 0 END EM_ESTOQUE,"),
        QStringLiteral("       LE.EXPEDIDO, COALESCE(LE.BLOQUEADO, 0) SITUACAO_BLOQUEIO,"),
        QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN 'Sim' ELSE 'Não' END BLOQUEADA,"),
        QStringLiteral("       AL.NOME ALMOXARIFADO, CA.DESCRICAO DESCRICAO_CAMARA, EA.DESCRICAO DESCRICAO_ENDERECO, LE.ID_PALLET,"),
        QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN H.ID_BLOQUEIO_LOTE_ENTRADA END ID_BLOQUEIO_LOTE_ENTRADA,"),
        QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN H.NUMERO_DOCUMENTO END NUMERO_DOCUMENTO,"),
        QStringLiteral("       COALESCE(PE.CODIGO_CLIENTE, BO.CODIGO_CLIENTE) CODIGO_CLIENTE,"),
        QStringLiteral("       COALESCE(CL.RAZAO_SOCIAL, CB.RAZAO_SOCIAL) CLIENTE,"),
        QStringLiteral("       PE.SEQUENCIAL_PEDIDO, NS.NUMERO_NOTA, NS.SERIE SERIE_NOTA,"),
        QStringLiteral("       CASE WHEN NS.SEQUENCIAL_NOTA_SAIDA IS NOT NULL"),
        QStringLiteral("            THEN COALESCE(NF.DATA_CRIACAO, PE.DATA_FATURAMENTO) END DATA_NOTA,"),
        QStringLiteral("       LD.ID_BOLETIM_OCORRENCIA_DEV,"),
        // A return's situation is that of its block: open until the quality staff analysed it.
        QStringLiteral("       CASE WHEN LD.ID_BOLETIM_OCORRENCIA_DEV IS NULL THEN NULL"),
        QStringLiteral("            WHEN EXISTS (SELECT 1 FROM VELDA_PCP.BLOQUEIO_LOTE_ENTRADA B"),
        QStringLiteral("                          WHERE B.ID_BOLETIM_OCORRENCIA_DEV = LD.ID_BOLETIM_OCORRENCIA_DEV"),
        QStringLiteral("                            AND B.DATA_DESBLOQUEIO IS NULL) THEN 'Pendente de análise'"),
        QStringLiteral("            WHEN EXISTS (SELECT 1 FROM VELDA_PCP.BLOQUEIO_LOTE_ENTRADA B"),
        QStringLiteral("                          WHERE B.ID_BOLETIM_OCORRENCIA_DEV = LD.ID_BOLETIM_OCORRENCIA_DEV) THEN 'Analisado'"),
        QStringLiteral("            ELSE 'Sem bloqueio' END SITUACAO_BO,"),
        QStringLiteral("       IPL.DATA_MOVIMENTACAO DATA_EXPEDICAO, IPL.USUARIO_CRIACAO USUARIO_EXPEDICAO,"),
        QStringLiteral("       PD.DATA_MOVIMENTACAO DATA_CONSUMO, PD.USUARIO USUARIO_CONSUMO,"),
        QStringLiteral("       LE.DATA_CANCELAMENTO, LE.USUARIO_CANCELAMENTO,"),
        QStringLiteral("       RP.DATA_MOVIMENTACAO DATA_REQUISICAO, RP.USUARIO USUARIO_REQUISICAO"),
        // The printed code's candidates drive the join: as a membership in the conditions, PostgreSQL
        // joined them to the whole traced plant, beyond its join reordering limit.
        QStringLiteral("  FROM /*P_RASTREIO_DIA(I)*/ ("),
    } + label::kCandidateLabels + QStringList{
        QStringLiteral("       ) RC JOIN /*P_RASTREIO_DIA(F)*/ VELDA_PCP.LOTE_ENTRADA LE"),
        QStringLiteral("       /*P_RASTREIO_DIA(I)*/ ON LE.ID_LOTE_ENTRADA = RC.ID_LOTE_ENTRADA /*P_RASTREIO_DIA(F)*/"),
        QStringLiteral("  JOIN VELDA_VEN.PRODUTO PR ON LE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN VELDA_MAT.ALMOXARIFADO AL ON LE.CODIGO_ALMOXARIFADO = AL.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  LEFT JOIN VELDA_FIS.EMPRESA E ON AL.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN VELDA_PCP.LINHA_PRODUCAO LP ON LE.ID_LINHA_PRODUCAO = LP.ID_LINHA_PRODUCAO"),
        kOrderItem,
        QStringLiteral("  LEFT JOIN VELDA_MAT.ENDERECO_ALMOXARIFADO EA ON LE.ID_ENDERECO_ALMOXARIFADO = EA.ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("  LEFT JOIN VELDA_MAT.CAMARA CA ON LE.ID_CAMARA = CA.ID_CAMARA"),
        QStringLiteral("  LEFT JOIN VELDA_PCP.V_HIST_BLOQUEIO_LOTE_ENTRADA H ON LE.ID_LOTE_ENTRADA = H.ID_LOTE_ENTRADA"),
        // One row per box: of a box weighed more than once at deboning, its newest weighing.
        QStringLiteral("  LEFT JOIN VELDA_PEC.PESAGEM_DESOSSA PD ON PD.ID_PESAGEM_DESOSSA ="),
        QStringLiteral("       (SELECT MAX(PDN.ID_PESAGEM_DESOSSA) FROM VELDA_PEC.PESAGEM_DESOSSA PDN"),
        QStringLiteral("         WHERE PDN.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA)"),
        QStringLiteral("  LEFT JOIN VELDA_VEN.ITEM_PEDIDO_LOTE IPL ON LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE"),
        QStringLiteral("  LEFT JOIN VELDA_VEN.ITEM_PEDIDO IPE ON IPL.ID_ITEM_PEDIDO = IPE.ID_ITEM_PEDIDO"),
        QStringLiteral("  LEFT JOIN VELDA_VEN.PEDIDO PE ON IPE.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  LEFT JOIN VELDA_FIN.CLIENTE CL ON PE.CODIGO_CLIENTE = CL.CODIGO_CLIENTE"),
        // The order's first invoice not cancelled, and its first electronic invoice.
        QStringLiteral("  LEFT JOIN VELDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA ="),
        QStringLiteral("       (SELECT MIN(N.SEQUENCIAL_NOTA_SAIDA) FROM VELDA_MAT.NOTA_SAIDA N"),
        QStringLiteral("         WHERE N.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO AND N.DATA_CANCELAMENTO IS NULL)"),
        QStringLiteral("  LEFT JOIN VELDA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL ="),
        QStringLiteral("       (SELECT MIN(F.ID_NOTA_FISCAL) FROM VELDA_NFE.NOTA_FISCAL F"),
        QStringLiteral("         WHERE F.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)"),
        QStringLiteral("  LEFT JOIN VELDA_VEN.ITEM_LOTE_DEVOLUCAO ID ON LE.ID_ITEM_LOTE_DEVOLUCAO = ID.ID_ITEM_LOTE_DEVOLUCAO"),
        QStringLiteral("  LEFT JOIN VELDA_VEN.LOTE_DEVOLUCAO LD ON ID.ID_LOTE_DEVOLUCAO = LD.ID_LOTE_DEVOLUCAO"),
        QStringLiteral("  LEFT JOIN VELDA_VEN.BOLETIM_OCORRENCIA_DEV BO ON LD.ID_BOLETIM_OCORRENCIA_DEV = BO.ID_BOLETIM_OCORRENCIA_DEV"),
        QStringLiteral("  LEFT JOIN VELDA_FIN.CLIENTE CB ON BO.CODIGO_CLIENTE = CB.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN VELDA_VEN.REQUISICAO_PRODUTO_ITEM RPI ON LE.ID_REQUISICAO_PRODUTO_ITEM = RPI.ID_REQUISICAO_PRODUTO_ITEM"),
        QStringLiteral("  LEFT JOIN VELDA_VEN.REQUISICAO_PRODUTO RP ON RPI.ID_REQUISICAO_PRODUTO = RP.ID_REQUISICAO_PRODUTO"),
        QStringLiteral(" WHERE ") + kGranted,
        // The printed code, bounded by the labels that can print it (joined first, above).
        QStringLiteral("   /*P_RASTREABILIDADE(I)*/ AND %1 = :RASTREABILIDADE /*P_RASTREABILIDADE(F)*/")
            .arg(label::kPrintedCode),
        QStringLiteral("   /*P_LOTE(I)*/ AND LE.ID_PARAMETRO_LOTE = :ID_PARAMETRO_LOTE /*P_LOTE(F)*/"),
        QStringLiteral("   /*P_ORDEM(I)*/ AND LE.ID_TABELA_PCP = :ID_TABELA_PCP /*P_ORDEM(F)*/"),
        // The received lot as the trace rows carry it, on whichever row it was received.
        QStringLiteral("   /*P_ORIGEM(I)*/ AND LE.ID_RASTREIO_ORIGEM IN (SELECT R.ID_RECEPCAO_ITEM_RASTREADO"),
        QStringLiteral("                                                FROM VELDA_PCP.RECEPCAO_ITEM_RASTREADO R"),
        QStringLiteral("                                               WHERE R.LOTE = :LOTE_ORIGEM"),
        QStringLiteral("                                                 AND COALESCE(R.DOCUMENTO, '') = COALESCE(:DOCUMENTO_ORIGEM, '')) /*P_ORIGEM(F)*/"),
        QStringLiteral("   /*P_ABATE_SIF(I)*/ %1 /*P_ABATE_SIF(F)*/").arg(traceDay),
        QStringLiteral(") T"),
        QStringLiteral("ORDER BY T.ID_LOTE_ENTRADA"),
    };
}

} // namespace quality::recall::sql
