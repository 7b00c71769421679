// The label search as it was before its statement was reworked for speed, kept here only as
// the reference the reworked statement is compared with, row by row and value by value.
#include "label_search_reference.h"

#include "query.h"
#include "routines.h"

namespace reference {

namespace {

// The status of a label; needs the aliases LE (the label) and PD (its deboning weighing).
const QStringList kStatusColumn = {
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

// What every label statement shows of a label: the label yields one row per row of the
// history view (its newest block row); blocked means the label's own flag is 1. Each statement
// adds its SIF, document and origin columns after these.
const QStringList kLabelColumns = QStringList{
    QStringLiteral("       LE.ID_LOTE_ENTRADA, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, LE.NUMERO_CAIXA,"),
    QStringLiteral("       EA.DESCRICAO DESCRICAO_ENDERECO, CA.DESCRICAO DESCRICAO_CAMARA, LE.ID_PALLET, LE.ID_TABELA_PCP,"),
    QStringLiteral("       LE.ID_ORDEM_VENDA, COALESCE(DA.SIGLA, 'MI') MERCADO_DESTINO, LE.DATA_PRODUCAO,"),
} + kStatusColumn + QStringList{
    QStringLiteral("       LE.DATA_ABATE,"),
    // A blank stored code counts as none, as it would on a server where '' is null.
    QStringLiteral("       SUBSTR(CASE WHEN NULLIF(TRIM(IT.RASTREABILIDADE), '') IS NULL"),
    QStringLiteral("                   THEN formata_cod_rastreabilidade(COALESCE(LP.CODIGO_EMPRESA, AL.CODIGO_EMPRESA),"),
    QStringLiteral("                                                    COALESCE(LP.SIF, E.SIF),"),
    QStringLiteral("                                                    COALESCE(LE.DATA_ABATE, LE.DATA_PRODUCAO))"),
    QStringLiteral("                   ELSE reformata_cod_rastreabilidade(COALESCE(E.CODIGO_EMPRESA, AL.CODIGO_EMPRESA),"),
    QStringLiteral("                                                      IT.RASTREABILIDADE)"),
    QStringLiteral("              END, 1, 20) CODIGO_RASTREABILIDADE,"),
    QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN H.DATA_OPERACAO END DATA_BLOQUEIO,"),
    QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN H.USUARIO END USUARIO_BLOQUEIO,"),
    QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN H.DESCRICAO_SETOR_INDUSTRIA END DESCRICAO_SETOR_INDUSTRIA,"),
    QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN H.DESCRICAO_MOTIVO_BLOQUEIO END DESCRICAO_MOTIVO_BLOQUEIO,"),
    QStringLiteral("       IP.ID_RECEPCAO_PRODUTO, LD.ID_BOLETIM_OCORRENCIA_DEV, LE.ID_LINHA_PRODUCAO,"),
    QStringLiteral("       CASE WHEN LE.ID_LINHA_PRODUCAO IS NULL THEN 'SEM LINHA DE PRODUÇÃO'"),
    QStringLiteral("            ELSE LE.ID_LINHA_PRODUCAO || ' - ' || LP.DESCRICAO END DS_LINHA_PRODUCAO,"),
    QStringLiteral("       COUNT(LE.NUMERO_CAIXA) OVER (PARTITION BY LE.NUMERO_CAIXA) QUANTIDADE_ETIQUETA,"),
    QStringLiteral("       LE.PESO, COALESCE(LE.BLOQUEADO, 0) SITUACAO_BLOQUEIO,"),
    QStringLiteral("       H.ID_HIST_BLOQUEIO_LOTE_ENTRADA, H.ID_BLOQUEIO_LOTE_ENTRADA,"),
};

// The joins shared by the label columns and the search conditions. PRODUTO and ALMOXARIFADO are
// inner joins, so a label without its product or warehouse does not appear; the rest are left
// joins and leave their columns null. Order matters where one join hangs on another: AL before E,
// OV before DA, ID before LD. The list must also stay above kLabelSearchSql, because objects at
// namespace scope are built in the order they are written and that statement copies these lines
// while it is built.
const QStringList kLabelJoins = {
    QStringLiteral("  FROM VELDA_PCP.LOTE_ENTRADA LE"),
    QStringLiteral("  JOIN VELDA_VEN.PRODUTO PR ON LE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"),
    QStringLiteral("  JOIN VELDA_MAT.ALMOXARIFADO AL ON LE.CODIGO_ALMOXARIFADO = AL.CODIGO_ALMOXARIFADO"),
    QStringLiteral("  LEFT JOIN VELDA_FIS.EMPRESA E ON AL.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
    QStringLiteral("  LEFT JOIN VELDA_MAT.ENDERECO_ALMOXARIFADO EA ON LE.ID_ENDERECO_ALMOXARIFADO = EA.ID_ENDERECO_ALMOXARIFADO"),
    QStringLiteral("  LEFT JOIN VELDA_MAT.CAMARA CA ON LE.ID_CAMARA = CA.ID_CAMARA"),
    QStringLiteral("  LEFT JOIN VELDA_VEN.ORDEM_VENDA OV ON LE.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA"),
    QStringLiteral("  LEFT JOIN VELDA_PEC.DESTINO_ABATE DA ON OV.ID_DESTINO_ABATE = DA.ID_DESTINO_ABATE"),
    QStringLiteral("  LEFT JOIN VELDA_PCP.ITEM_TABELA_PCP IT"),
    QStringLiteral("         ON LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO AND LE.ID_TABELA_PCP = IT.ID_TABELA_PCP"),
    QStringLiteral("  LEFT JOIN VELDA_PCP.LINHA_PRODUCAO LP ON LE.ID_LINHA_PRODUCAO = LP.ID_LINHA_PRODUCAO"),
    QStringLiteral("  LEFT JOIN VELDA_PCP.V_HIST_BLOQUEIO_LOTE_ENTRADA H ON LE.ID_LOTE_ENTRADA = H.ID_LOTE_ENTRADA"),
    QStringLiteral("  LEFT JOIN VELDA_VEN.ITEM_RECEPCAO_PRODUTO IP ON LE.ID_ITEM_RECEPCAO_PRODUTO = IP.ID_ITEM_RECEPCAO_PRODUTO"),
    QStringLiteral("  LEFT JOIN VELDA_VEN.ITEM_LOTE_DEVOLUCAO ID ON LE.ID_ITEM_LOTE_DEVOLUCAO = ID.ID_ITEM_LOTE_DEVOLUCAO"),
    QStringLiteral("  LEFT JOIN VELDA_VEN.LOTE_DEVOLUCAO LD ON ID.ID_LOTE_DEVOLUCAO = LD.ID_LOTE_DEVOLUCAO"),
    QStringLiteral("  LEFT JOIN VELDA_PEC.PESAGEM_DESOSSA PD ON LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA"),
};

// The label search. The conditions between /*TAG(I)*/ and /*TAG(F)*/ are switched by name.
const QStringList kLabelSearchSql = QStringList{
    QStringLiteral("SELECT TMP.* FROM ("),
    QStringLiteral("SELECT :SELECIONAR SELECIONADO,"),
} + kLabelColumns + QStringList{
    QStringLiteral("       COALESCE(LE.CODIGO_SIF, LP.SIF, E.SIF) SIF,"),
    QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN H.NUMERO_DOCUMENTO END NUMERO_DOCUMENTO,"),
    QStringLiteral("       H.OBSERVACAO_PARECER, LE.ID_RECEPCAO_ORIGEM, LE.ID_RASTREIO_ORIGEM,"),
    QStringLiteral("       IR.DOCUMENTO DOCUMENTO_ORIGEM, IR.LOTE LOTE_ORIGEM, IR.SIF SIF_ORIGEM"),
} + kLabelJoins + QStringList{
    QStringLiteral("  LEFT JOIN VELDA_PCP.RECEPCAO_ITEM_RASTREADO IR ON LE.ID_RASTREIO_ORIGEM = IR.ID_RECEPCAO_ITEM_RASTREADO"),
    // With returns blocking on, an active block raised through the label's own return belongs
    // to the returns tab.
    QStringLiteral(" WHERE (:ATIVA_BLOQUEIO_DEVOLUCAO = 0"),
    QStringLiteral("        OR (:ATIVA_BLOQUEIO_DEVOLUCAO = 1 AND NOT EXISTS ("),
    QStringLiteral("              SELECT 1 FROM VELDA_PCP.BLOQUEIO_LOTE_ENTRADA B"),
    QStringLiteral("                JOIN VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA HIST"),
    QStringLiteral("                  ON B.ID_BLOQUEIO_LOTE_ENTRADA = HIST.ID_BLOQUEIO_LOTE_ENTRADA"),
    QStringLiteral("               WHERE HIST.BLOQUEADO = 1"),
    QStringLiteral("                 AND HIST.ID_HIST_BLOQUEIO_LOTE_ENTRADA = H.ID_HIST_BLOQUEIO_LOTE_ENTRADA"),
    QStringLiteral("                 AND B.ID_BOLETIM_OCORRENCIA_DEV = LD.ID_BOLETIM_OCORRENCIA_DEV"),
    QStringLiteral("                 AND B.ID_BLOQUEIO_LOTE_ENTRADA = H.ID_BLOQUEIO_LOTE_ENTRADA)))"),
    QStringLiteral("   AND (COALESCE(LE.BLOQUEADO, 0) = :BLOQUEADO OR :BLOQUEADO = 2)"),
    QStringLiteral("   /*P_EMPRESA(I)*/ AND AL.CODIGO_EMPRESA = :CODIGO_EMPRESA /*P_EMPRESA(F)*/"),
    QStringLiteral("   AND velda_permissao_empresa(AL.CODIGO_EMPRESA) = 1"),
    QStringLiteral("   /*P_ALMOXARIFADO(I)*/ AND LE.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO /*P_ALMOXARIFADO(F)*/"),
    QStringLiteral("   /*P_LINHA_PRODUCAO(I)*/ AND LE.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO /*P_LINHA_PRODUCAO(F)*/"),
    QStringLiteral("   /*P_SEM_LINHA_PRODUCAO(I)*/ AND LE.ID_LINHA_PRODUCAO IS NULL /*P_SEM_LINHA_PRODUCAO(F)*/"),
    // The end of the block-date range is bound as the last second of its day.
    QStringLiteral("   /*P_DATA_BLOQUEIO(I)*/ AND H.DATA_OPERACAO BETWEEN :DATA_BLOQUEIO_INI AND :DATA_BLOQUEIO_FIM"),
    QStringLiteral("                          AND COALESCE(LE.BLOQUEADO, 0) = 1 /*P_DATA_BLOQUEIO(F)*/"),
    QStringLiteral("   /*P_DATA_PRODUCAO(I)*/ AND LE.DATA_PRODUCAO BETWEEN :DATA_PRODUCAO_INI AND :DATA_PRODUCAO_FIM /*P_DATA_PRODUCAO(F)*/"),
    QStringLiteral("   /*P_DATA_ABATE(I)*/ AND LE.DATA_ABATE BETWEEN :DATA_ABATE_INI AND :DATA_ABATE_FIM /*P_DATA_ABATE(F)*/"),
    QStringLiteral("   /*P_CAMARA(I)*/ AND LE.ID_CAMARA = :ID_CAMARA /*P_CAMARA(F)*/"),
    QStringLiteral("   /*P_ENDERECO(I)*/ AND LE.ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO_ALMOXARIFADO /*P_ENDERECO(F)*/"),
    QStringLiteral("   /*P_PALLET(I)*/ AND LE.ID_PALLET = :ID_PALLET /*P_PALLET(F)*/"),
    QStringLiteral("   /*P_ORDEM_PRODUCAO(I)*/ AND LE.ID_TABELA_PCP = :ID_TABELA_PCP /*P_ORDEM_PRODUCAO(F)*/"),
    QStringLiteral("   /*P_ORDEM_VENDA(I)*/ AND LE.ID_ORDEM_VENDA = :ID_ORDEM_VENDA /*P_ORDEM_VENDA(F)*/"),
    QStringLiteral("   /*P_DESTINO(I)*/ AND DA.ID_DESTINO_ABATE = :ID_DESTINO_ABATE /*P_DESTINO(F)*/"),
    QStringLiteral("   /*P_PRODUTO(I)*/ AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO /*P_PRODUTO(F)*/"),
    QStringLiteral("   /*P_ETIQUETA(I)*/ AND LE.NUMERO_CAIXA = :NUMERO_CAIXA /*P_ETIQUETA(F)*/"),
    QStringLiteral("   /*P_RECEPCAO(I)*/ AND IP.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO /*P_RECEPCAO(F)*/"),
    QStringLiteral("   /*P_BO(I)*/ AND LD.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV /*P_BO(F)*/"),
    QStringLiteral("   /*P_ETIQUETAS_ATIVAS(I)*/ AND LE.EXPEDIDO = 0 AND LE.CANCELADO = 0"),
    QStringLiteral("                             AND PD.ID_PESAGEM_DESOSSA IS NULL /*P_ETIQUETAS_ATIVAS(F)*/"),
    QStringLiteral("   /*P_ORDEM_RECEBIMENTO(I)*/ AND LE.ID_RECEPCAO_ORIGEM = :ID_RECEPCAO_ORIGEM /*P_ORDEM_RECEBIMENTO(F)*/"),
    QStringLiteral("   /*P_ID_RASTREIO_ORIGEM(I)*/ AND LE.ID_RASTREIO_ORIGEM = :ID_RASTREIO_ORIGEM /*P_ID_RASTREIO_ORIGEM(F)*/"),
    QStringLiteral("   /*P_DOCUMENTO_ORIGEM(I)*/ AND IR.DOCUMENTO = :DOCUMENTO_ORIGEM /*P_DOCUMENTO_ORIGEM(F)*/"),
    QStringLiteral("   /*P_LOTE_ORIGEM(I)*/ AND IR.LOTE = :LOTE_ORIGEM /*P_LOTE_ORIGEM(F)*/"),
    QStringLiteral("   /*P_SIF_ORIGEM(I)*/ AND IR.SIF = :SIF_ORIGEM /*P_SIF_ORIGEM(F)*/"),
    QStringLiteral(") TMP"),
    QStringLiteral("WHERE 1 = 1"),
    QStringLiteral("  /*P_RASTREABILIDADE(I)*/ AND TMP.CODIGO_RASTREABILIDADE = :RASTREABILIDADE /*P_RASTREABILIDADE(F)*/"),
    QStringLiteral("  /*P_SIF(I)*/ AND TMP.SIF = :SIF /*P_SIF(F)*/"),
    QStringLiteral("ORDER BY TMP.CODIGO_PRODUTO, TMP.DATA_PRODUCAO"),
};

// Turns on the one condition named by the tag and leaves the others as they are. Turning off is
// done for all tags together at the start of bindLabelSearch, so the calls that follow can only
// narrow the search.
void switchOn(db::Query &query, const QString &tag)
{
    shell::switchSqlTags(query, {tag}, true);
}

// Switches a tag on and binds its one value.
void filterBy(db::Query &query, const QString &tag, const QString &param, const db::Value &value)
{
    switchOn(query, tag);
    // The parameter name is passed without the colon it carries in the statement, here and in the
    // other setParam calls.
    query.setParam(param, value);
}

// Switches a date condition on and binds both of its ends. The statement must name them as param
// plus _INI and _FIM: DATA_ABATE gives :DATA_ABATE_INI and :DATA_ABATE_FIM. BETWEEN includes both
// ends, so endTime decides how much of the last day is covered.
void filterByRange(db::Query &query, const QString &tag, const QString &param, const quality::DateRange &range,
                   const QTime &endTime)
{
    switchOn(query, tag);
    // Both ends are built in UTC, where every day has a midnight. In local time a daylight saving
    // change can skip that hour and leave an invalid QDateTime.
    query.setParam(param + QStringLiteral("_INI"), QDateTime(range.start, QTime(0, 0), Qt::UTC));
    // For a range ending on 5 March, an endTime of 23:59:59 still takes a row stamped 08:00 that
    // day, while an endTime of 00:00 takes only rows stamped exactly at midnight.
    query.setParam(param + QStringLiteral("_FIM"), QDateTime(range.end, endTime, Qt::UTC));
}

// Every switchable condition of kLabelSearchSql, in no particular order. bindLabelSearch turns off
// just the tags listed here, so a new tagged condition in the statement needs its name added;
// otherwise it would stay in force when its filter is empty.
const QStringList kLabelSearchTags = {
    QStringLiteral("P_DATA_BLOQUEIO"),     QStringLiteral("P_DATA_PRODUCAO"),    QStringLiteral("P_DATA_ABATE"),
    QStringLiteral("P_CAMARA"),            QStringLiteral("P_ENDERECO"),         QStringLiteral("P_PALLET"),
    QStringLiteral("P_ORDEM_PRODUCAO"),    QStringLiteral("P_ORDEM_VENDA"),      QStringLiteral("P_DESTINO"),
    QStringLiteral("P_RASTREABILIDADE"),   QStringLiteral("P_SIF"),              QStringLiteral("P_ETIQUETA"),
    QStringLiteral("P_PRODUTO"),           QStringLiteral("P_RECEPCAO"),         QStringLiteral("P_BO"),
    QStringLiteral("P_EMPRESA"),           QStringLiteral("P_ALMOXARIFADO"),     QStringLiteral("P_LINHA_PRODUCAO"),
    QStringLiteral("P_SEM_LINHA_PRODUCAO"), QStringLiteral("P_ETIQUETAS_ATIVAS"), QStringLiteral("P_ORDEM_RECEBIMENTO"),
    QStringLiteral("P_ID_RASTREIO_ORIGEM"), QStringLiteral("P_DOCUMENTO_ORIGEM"), QStringLiteral("P_LOTE_ORIGEM"),
    QStringLiteral("P_SIF_ORIGEM"),
};

} // namespace

// Fits the statement set by prepareLabelSearch to one set of filters, without running it. Filters
// left empty keep their condition off, and those given are joined by AND. The result is true when
// at least one number, text or date range was applied; the switches for labels without a line and
// for active labels, the block situation and the returns setting do not count.
bool bindLabelSearch(db::Query &query, const quality::LabelFilters &f)
{
    query.close();
    // Starts from a statement with no optional condition, so the same query can be bound again.
    // Without this, a search by pallet 7 followed by one by chamber 3 would still keep the pallet
    // condition and find only labels meeting both.
    shell::switchSqlTags(query, kLabelSearchTags, false);
    bool contributed = false;
    // The three helpers below share one pattern: an empty filter returns early and leaves its tag
    // off, a given one is bound and marks the search as contributed. They capture by reference, so
    // they change the query and the flag of this call.
    const auto number = [&](qint64 value, const char *tag, const char *param) {
        // Zero and negative numbers mean that no filter was given, so these helpers cannot search
        // for an id of 0.
        if (value <= 0)
            return;
        filterBy(query, QString::fromLatin1(tag), QString::fromLatin1(param), value);
        contributed = true;
    };
    const auto text = [&](const QString &value, const char *tag, const char *param) {
        // Trimming serves only the test for emptiness. A text of blanks alone counts as no filter;
        // other text is bound exactly as it came, outer blanks included.
        if (value.trimmed().isEmpty())
            return;
        filterBy(query, QString::fromLatin1(tag), QString::fromLatin1(param), value);
        contributed = true;
    };
    const auto range = [&](const std::optional<quality::DateRange> &value, const char *tag, const char *param,
                           const QTime &endTime) {
        // A missing range leaves the condition off. A present one is used as it stands, with no
        // check that start comes before end; BETWEEN finds nothing when they are reversed.
        if (!value)
            return;
        filterByRange(query, QString::fromLatin1(tag), QString::fromLatin1(param), *value, endTime);
        contributed = true;
    };

    text(f.numeroCaixa, "P_ETIQUETA", "NUMERO_CAIXA");
    // The whole end day counts for blocks; the production and slaughter ends are plain dates.
    range(f.dataBloqueio, "P_DATA_BLOQUEIO", "DATA_BLOQUEIO", QTime(23, 59, 59));
    range(f.dataProducao, "P_DATA_PRODUCAO", "DATA_PRODUCAO", QTime(0, 0));
    range(f.dataAbate, "P_DATA_ABATE", "DATA_ABATE", QTime(0, 0));
    // The company compared is that of the label's warehouse, not that of its production line. The
    // statement's own check of the user's permission for that company sits outside the tags and
    // applies with or without this filter.
    number(f.empresa, "P_EMPRESA", "CODIGO_EMPRESA");
    number(f.almoxarifado, "P_ALMOXARIFADO", "CODIGO_ALMOXARIFADO");
    // The two line conditions exclude each other: with both on, a label would need a line id equal
    // to the value and null at once, and nothing would be found. When only labels without a line
    // are wanted, linhaProducao is therefore ignored.
    if (!f.somenteSemLinha)
        number(f.linhaProducao, "P_LINHA_PRODUCAO", "ID_LINHA_PRODUCAO");
    else
        switchOn(query, QStringLiteral("P_SEM_LINHA_PRODUCAO"));
    number(f.camara, "P_CAMARA", "ID_CAMARA");
    number(f.endereco, "P_ENDERECO", "ID_ENDERECO_ALMOXARIFADO");
    number(f.pallet, "P_PALLET", "ID_PALLET");
    number(f.ordemProducao, "P_ORDEM_PRODUCAO", "ID_TABELA_PCP");
    number(f.ordemVenda, "P_ORDEM_VENDA", "ID_ORDEM_VENDA");
    // The destination is reached through the label's sales order. Labels without one show 'MI' as
    // their market, but their destination id is null, so any value given here leaves them out.
    number(f.destino, "P_DESTINO", "ID_DESTINO_ABATE");
    // This is the product's code, CODIGO_PRODUTO, not the SEQUENCIAL_PRODUTO that the joins use.
    number(f.produto, "P_PRODUTO", "CODIGO_PRODUTO");
    // This filter and the next act on the outer query, because they compare computed columns: the
    // formatted tracing code, and the first SIF found on label, line or company.
    // QUANTIDADE_ETIQUETA is counted before they apply. If three rows of one box number pass the
    // inner conditions and only one has the wanted SIF, that row still shows 3.
    text(f.rastreabilidade, "P_RASTREABILIDADE", "RASTREABILIDADE");
    text(f.sif, "P_SIF", "SIF");
    // Reception and return report are read from left joined tables. Once either condition is on,
    // labels without such a record drop out, since null equals no value.
    number(f.recepcao, "P_RECEPCAO", "ID_RECEPCAO_PRODUTO");
    number(f.boletim, "P_BO", "ID_BOLETIM_OCORRENCIA_DEV");
    // Active means neither shipped nor cancelled, and without a deboning weighing.
    if (f.somenteAtivas)
        switchOn(query, QStringLiteral("P_ETIQUETAS_ATIVAS"));
    // The reception and tracing ids are stored on the label itself. The document, lot and SIF of
    // origin come from the joined tracing row, so those three leave out labels that have none.
    number(f.ordemRecebimento, "P_ORDEM_RECEBIMENTO", "ID_RECEPCAO_ORIGEM");
    number(f.rastreioOrigem, "P_ID_RASTREIO_ORIGEM", "ID_RASTREIO_ORIGEM");
    text(f.documentoOrigem, "P_DOCUMENTO_ORIGEM", "DOCUMENTO_ORIGEM");
    text(f.loteOrigem, "P_LOTE_ORIGEM", "LOTE_ORIGEM");
    text(f.sifOrigem, "P_SIF_ORIGEM", "SIF_ORIGEM");

    // The remaining parameters stand outside the tags and must be bound on every call. Here 0
    // selects labels that are not blocked, counting a null flag as 0, 1 selects blocked ones and 2
    // selects both. The block date condition itself requires a blocked label, so together with 0
    // it finds nothing.
    query.setParam(QStringLiteral("BLOQUEADO"), f.situacao);
    // Comes back as SELECIONADO, so every row starts out unselected.
    query.setParam(QStringLiteral("SELECIONAR"), 0);
    // With 0 the returns condition lets every label through; with 1 it leaves out those whose
    // block was raised through their own return. Any other value would fail both branches and give
    // an empty result.
    query.setParam(QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO"), f.ativaBloqueioDevolucao);
    return contributed;
}

// Loads the statement and declares the types of some result columns. Call it before
// bindLabelSearch; after that, the same query can be bound repeatedly with different filters.
void prepareLabelSearch(db::Query &query)
{
    query.close();
    // As written, the text has every tagged condition in force, including the two line conditions
    // that cannot both hold. It is usable only after bindLabelSearch has switched off those not
    // wanted.
    query.setSql(kLabelSearchSql);
    // These names must match the column names of the result. DATA_BLOQUEIO is the alias of a CASE
    // expression that gives null for labels that are not blocked.
    for (const char *date : {"DATA_PRODUCAO", "DATA_ABATE", "DATA_BLOQUEIO"})
        query.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    query.declareFieldType(QStringLiteral("PESO"), db::FieldType::Decimal);
    // SELECIONADO is filled from the :SELECIONAR parameter, so no table column lies behind it to
    // give it a type.
    query.declareFieldType(QStringLiteral("SELECIONADO"), db::FieldType::Integer);
}

} // namespace reference
