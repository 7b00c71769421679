#include "label_search.h"

#include "company_grant.h"
#include "error.h"
#include "label_expressions.h"
#include "query.h"
#include "routines.h"

#include <QHashFunctions>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace quality {

namespace {

// The traceability code as the grids show it.
const QStringList kTraceabilityCode = {QStringLiteral("       ") + label::kPrintedCode};

// What every label statement shows of a label before its box count: the label yields one row
// per row of the history view (its newest block row); blocked means the label's own flag is 1.
const QStringList kLabelColumns = QStringList{
    QStringLiteral("       LE.ID_LOTE_ENTRADA, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, LE.NUMERO_CAIXA,"),
    QStringLiteral("       EA.DESCRICAO DESCRICAO_ENDERECO, CA.DESCRICAO DESCRICAO_CAMARA, LE.ID_PALLET, LE.ID_TABELA_PCP,"),
    QStringLiteral("       LE.ID_ORDEM_VENDA, COALESCE(DA.SIGLA, 'MI') MERCADO_DESTINO, LE.DATA_PRODUCAO,"),
} + label::kStatusColumn + QStringList{
    QStringLiteral("       LE.DATA_ABATE,"),
} + kTraceabilityCode + QStringList{
    QStringLiteral("       CODIGO_RASTREABILIDADE,"),
    QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN H.DATA_OPERACAO END DATA_BLOQUEIO,"),
    QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN H.USUARIO END USUARIO_BLOQUEIO,"),
    QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN SI.DESCRICAO END DESCRICAO_SETOR_INDUSTRIA,"),
    QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN MB.DESCRICAO END DESCRICAO_MOTIVO_BLOQUEIO,"),
    QStringLiteral("       IP.ID_RECEPCAO_PRODUTO, LD.ID_BOLETIM_OCORRENCIA_DEV, LE.ID_LINHA_PRODUCAO,"),
    QStringLiteral("       CASE WHEN LE.ID_LINHA_PRODUCAO IS NULL THEN 'SEM LINHA DE PRODUÇÃO'"),
    QStringLiteral("            ELSE LE.ID_LINHA_PRODUCAO || ' - ' || LP.DESCRICAO END DS_LINHA_PRODUCAO,"),
};

// ... and after it; each statement adds its SIF, document and origin columns after these.
const QStringList kLabelTailColumns = {
    QStringLiteral("       %1 PESO, COALESCE(LE.BLOQUEADO, 0) SITUACAO_BLOQUEIO,").arg(label::kWeight),
    QStringLiteral("       H.ID_HIST_BLOQUEIO_LOTE_ENTRADA, H.ID_BLOQUEIO_LOTE_ENTRADA,"),
};

// The joins of the label LE: one row each, but one per deboning weighing PD.
const QStringList kLabelJoins = {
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
    // The descriptions by join rather than by the view's own columns: PostgreSQL would look them
    // up for every history row of the plant before it joins the newest ones.
    QStringLiteral("  LEFT JOIN VELDA_PCP.SETOR_INDUSTRIA SI ON H.ID_SETOR_INDUSTRIA = SI.ID_SETOR_INDUSTRIA"),
    QStringLiteral("  LEFT JOIN VELDA_PCP.MOTIVO_BLOQUEIO MB ON H.ID_MOTIVO_BLOQUEIO = MB.ID_MOTIVO_BLOQUEIO"),
    QStringLiteral("  LEFT JOIN VELDA_VEN.ITEM_RECEPCAO_PRODUTO IP ON LE.ID_ITEM_RECEPCAO_PRODUTO = IP.ID_ITEM_RECEPCAO_PRODUTO"),
    QStringLiteral("  LEFT JOIN VELDA_VEN.ITEM_LOTE_DEVOLUCAO ID ON LE.ID_ITEM_LOTE_DEVOLUCAO = ID.ID_ITEM_LOTE_DEVOLUCAO"),
    QStringLiteral("  LEFT JOIN VELDA_VEN.LOTE_DEVOLUCAO LD ON ID.ID_LOTE_DEVOLUCAO = LD.ID_LOTE_DEVOLUCAO"),
    QStringLiteral("  LEFT JOIN VELDA_PEC.PESAGEM_DESOSSA PD ON LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA"),
};

// The search's filters, every one written on the label LE's own columns, so that its index picks
// the labels before anything is joined. The statement states them twice: for the rows and for
// the box count. The switchable conditions sit between /*TAG(I)*/ and /*TAG(F)*/.
const QStringList kLabelFilters = {
    // With returns blocking on, an active block raised through the label's own return belongs
    // to the returns tab. Only a returned label can have one: said first, it spares every other
    // label the lookup (SQLite, company + warehouse: 1.9 s → 1.7 s). As one set of such labels
    // built from the returns, PostgreSQL's large searches were 0.5 s faster, but every search
    // that met a returned label paid for the whole set (a traceability code: 0.43 s → 0.69 s).
    QStringLiteral(" WHERE (:ATIVA_BLOQUEIO_DEVOLUCAO = 0"),
    QStringLiteral("        OR (:ATIVA_BLOQUEIO_DEVOLUCAO = 1 AND (LE.ID_ITEM_LOTE_DEVOLUCAO IS NULL OR NOT EXISTS ("),
    QStringLiteral("              SELECT 1 FROM VELDA_PCP.V_HIST_BLOQUEIO_LOTE_ENTRADA HB"),
    QStringLiteral("                JOIN VELDA_PCP.BLOQUEIO_LOTE_ENTRADA B ON B.ID_BLOQUEIO_LOTE_ENTRADA = HB.ID_BLOQUEIO_LOTE_ENTRADA"),
    QStringLiteral("                JOIN VELDA_VEN.ITEM_LOTE_DEVOLUCAO IDB ON IDB.ID_ITEM_LOTE_DEVOLUCAO = LE.ID_ITEM_LOTE_DEVOLUCAO"),
    QStringLiteral("                JOIN VELDA_VEN.LOTE_DEVOLUCAO LDB ON LDB.ID_LOTE_DEVOLUCAO = IDB.ID_LOTE_DEVOLUCAO"),
    QStringLiteral("               WHERE HB.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA AND HB.BLOQUEADO = 1"),
    QStringLiteral("                 AND B.ID_BOLETIM_OCORRENCIA_DEV = LDB.ID_BOLETIM_OCORRENCIA_DEV))))"),
    // One condition per situation, so the flag's index can serve it.
    QStringLiteral("   /*P_SITUACAO_LIVRE(I)*/ AND (LE.BLOQUEADO = 0 OR LE.BLOQUEADO IS NULL) /*P_SITUACAO_LIVRE(F)*/"),
    QStringLiteral("   /*P_SITUACAO_BLOQUEADA(I)*/ AND LE.BLOQUEADO = 1 /*P_SITUACAO_BLOQUEADA(F)*/"),
    QStringLiteral("   /*P_SITUACAO_OUTRA(I)*/ AND COALESCE(LE.BLOQUEADO, 0) = :BLOQUEADO /*P_SITUACAO_OUTRA(F)*/"),
    QStringLiteral("   /*P_EMPRESA(I)*/ AND LE.CODIGO_ALMOXARIFADO IN (SELECT A.CODIGO_ALMOXARIFADO FROM VELDA_MAT.ALMOXARIFADO A"),
    QStringLiteral("                                                  WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA) /*P_EMPRESA(F)*/"),
    // Whatever company was asked for, only the user's companies' labels.
    QStringLiteral("   AND ") + shell::sql::grantedWarehouse(QStringLiteral("LE.CODIGO_ALMOXARIFADO")),
    QStringLiteral("   /*P_ALMOXARIFADO(I)*/ AND LE.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO /*P_ALMOXARIFADO(F)*/"),
    QStringLiteral("   /*P_LINHA_PRODUCAO(I)*/ AND LE.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO /*P_LINHA_PRODUCAO(F)*/"),
    QStringLiteral("   /*P_SEM_LINHA_PRODUCAO(I)*/ AND LE.ID_LINHA_PRODUCAO IS NULL /*P_SEM_LINHA_PRODUCAO(F)*/"),
    // The end of the block-date range is bound as the last second of its day.
    QStringLiteral("   /*P_DATA_BLOQUEIO(I)*/ AND LE.BLOQUEADO = 1"),
    QStringLiteral("       AND LE.ID_LOTE_ENTRADA IN (SELECT HD.ID_LOTE_ENTRADA FROM VELDA_PCP.V_HIST_BLOQUEIO_LOTE_ENTRADA HD"),
    QStringLiteral("                                   WHERE HD.DATA_OPERACAO BETWEEN :DATA_BLOQUEIO_INI AND :DATA_BLOQUEIO_FIM)"),
    QStringLiteral("   /*P_DATA_BLOQUEIO(F)*/"),
    QStringLiteral("   /*P_DATA_PRODUCAO(I)*/ AND LE.DATA_PRODUCAO BETWEEN :DATA_PRODUCAO_INI AND :DATA_PRODUCAO_FIM /*P_DATA_PRODUCAO(F)*/"),
    QStringLiteral("   /*P_DATA_ABATE(I)*/ AND LE.DATA_ABATE BETWEEN :DATA_ABATE_INI AND :DATA_ABATE_FIM /*P_DATA_ABATE(F)*/"),
    QStringLiteral("   /*P_CAMARA(I)*/ AND LE.ID_CAMARA = :ID_CAMARA /*P_CAMARA(F)*/"),
    QStringLiteral("   /*P_ENDERECO(I)*/ AND LE.ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO_ALMOXARIFADO /*P_ENDERECO(F)*/"),
    QStringLiteral("   /*P_PALLET(I)*/ AND LE.ID_PALLET = :ID_PALLET /*P_PALLET(F)*/"),
    QStringLiteral("   /*P_ORDEM_PRODUCAO(I)*/ AND LE.ID_TABELA_PCP = :ID_TABELA_PCP /*P_ORDEM_PRODUCAO(F)*/"),
    QStringLiteral("   /*P_ORDEM_VENDA(I)*/ AND LE.ID_ORDEM_VENDA = :ID_ORDEM_VENDA /*P_ORDEM_VENDA(F)*/"),
    QStringLiteral("   /*P_DESTINO(I)*/ AND LE.ID_ORDEM_VENDA IN (SELECT OVD.ID_ORDEM_VENDA FROM VELDA_VEN.ORDEM_VENDA OVD"),
    QStringLiteral("                                              JOIN VELDA_PEC.DESTINO_ABATE DAD ON OVD.ID_DESTINO_ABATE = DAD.ID_DESTINO_ABATE"),
    QStringLiteral("                                             WHERE DAD.ID_DESTINO_ABATE = :ID_DESTINO_ABATE) /*P_DESTINO(F)*/"),
    QStringLiteral("   /*P_PRODUTO(I)*/ AND LE.SEQUENCIAL_PRODUTO IN (SELECT PRP.SEQUENCIAL_PRODUTO FROM VELDA_VEN.PRODUTO PRP"),
    QStringLiteral("                                                 WHERE PRP.CODIGO_PRODUTO = :CODIGO_PRODUTO) /*P_PRODUTO(F)*/"),
    QStringLiteral("   /*P_ETIQUETA(I)*/ AND LE.NUMERO_CAIXA = :NUMERO_CAIXA /*P_ETIQUETA(F)*/"),
    QStringLiteral("   /*P_RECEPCAO(I)*/ AND LE.ID_ITEM_RECEPCAO_PRODUTO IN (SELECT IPR.ID_ITEM_RECEPCAO_PRODUTO"),
    QStringLiteral("                                                         FROM VELDA_VEN.ITEM_RECEPCAO_PRODUTO IPR"),
    QStringLiteral("                                                        WHERE IPR.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO) /*P_RECEPCAO(F)*/"),
    QStringLiteral("   /*P_BO(I)*/ AND LE.ID_ITEM_LOTE_DEVOLUCAO IN (SELECT IDO.ID_ITEM_LOTE_DEVOLUCAO FROM VELDA_VEN.ITEM_LOTE_DEVOLUCAO IDO"),
    QStringLiteral("                                                   JOIN VELDA_VEN.LOTE_DEVOLUCAO LDO ON IDO.ID_LOTE_DEVOLUCAO = LDO.ID_LOTE_DEVOLUCAO"),
    QStringLiteral("                                                  WHERE LDO.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV) /*P_BO(F)*/"),
    // Not weighed at deboning, as a condition of its own: PostgreSQL reads "no joined row" as a
    // filter on the weighing's key, which is never null, and expects a single label.
    QStringLiteral("   /*P_ETIQUETAS_ATIVAS(I)*/ AND LE.EXPEDIDO = 0 AND LE.CANCELADO = 0"),
    QStringLiteral("       AND NOT EXISTS (SELECT 1 FROM VELDA_PEC.PESAGEM_DESOSSA PDA"),
    QStringLiteral("                        WHERE PDA.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA) /*P_ETIQUETAS_ATIVAS(F)*/"),
    QStringLiteral("   /*P_ORDEM_RECEBIMENTO(I)*/ AND LE.ID_RECEPCAO_ORIGEM = :ID_RECEPCAO_ORIGEM /*P_ORDEM_RECEBIMENTO(F)*/"),
    QStringLiteral("   /*P_ID_RASTREIO_ORIGEM(I)*/ AND LE.ID_RASTREIO_ORIGEM = :ID_RASTREIO_ORIGEM /*P_ID_RASTREIO_ORIGEM(F)*/"),
    QStringLiteral("   /*P_DOCUMENTO_ORIGEM(I)*/ AND LE.ID_RASTREIO_ORIGEM IN (SELECT R.ID_RECEPCAO_ITEM_RASTREADO FROM VELDA_PCP.RECEPCAO_ITEM_RASTREADO R"),
    QStringLiteral("                                                           WHERE R.DOCUMENTO = :DOCUMENTO_ORIGEM) /*P_DOCUMENTO_ORIGEM(F)*/"),
    QStringLiteral("   /*P_LOTE_ORIGEM(I)*/ AND LE.ID_RASTREIO_ORIGEM IN (SELECT R.ID_RECEPCAO_ITEM_RASTREADO FROM VELDA_PCP.RECEPCAO_ITEM_RASTREADO R"),
    QStringLiteral("                                                      WHERE R.LOTE = :LOTE_ORIGEM) /*P_LOTE_ORIGEM(F)*/"),
    QStringLiteral("   /*P_SIF_ORIGEM(I)*/ AND LE.ID_RASTREIO_ORIGEM IN (SELECT R.ID_RECEPCAO_ITEM_RASTREADO FROM VELDA_PCP.RECEPCAO_ITEM_RASTREADO R"),
    QStringLiteral("                                                     WHERE R.SIF = :SIF_ORIGEM) /*P_SIF_ORIGEM(F)*/"),
};

// The same filters on another alias of the label, for a count of its box within them.
QStringList labelFiltersOn(const QString &alias)
{
    static const QRegularExpression label(QStringLiteral("\\bLE\\."));
    QStringList filters = kLabelFilters;
    filters.replaceInStrings(label, alias + u'.');
    return filters;
}

// The same bound as a membership of the rows.
const QStringList kTraceabilityNarrowing = QStringList{
    QStringLiteral("   /*P_RASTREIO_DIA(I)*/ AND LE.ID_LOTE_ENTRADA IN ("),
} + label::kCandidateLabels + QStringList{
    QStringLiteral("   ) /*P_RASTREIO_DIA(F)*/"),
};

// The SIF filter: the shown SIF, COALESCE(LE.CODIGO_SIF, LP.SIF, E.SIF), as conditions on the
// label's own columns: its own SIF, else its line's, else (no line, or a line without one) its
// warehouse's company's. Said inside the filtered labels, it drops the other labels before the
// twenty joins.
const QStringList kSifFilter = {
    QStringLiteral("   /*P_SIF(I)*/ AND (LE.CODIGO_SIF = :SIF"),
    QStringLiteral("        OR LE.CODIGO_SIF IS NULL"),
    QStringLiteral("           AND (LE.ID_LINHA_PRODUCAO IN (SELECT LPS.ID_LINHA_PRODUCAO FROM VELDA_PCP.LINHA_PRODUCAO LPS"),
    QStringLiteral("                                          WHERE LPS.SIF = :SIF)"),
    QStringLiteral("                OR (LE.ID_LINHA_PRODUCAO IS NULL"),
    QStringLiteral("                    OR LE.ID_LINHA_PRODUCAO NOT IN (SELECT LPS.ID_LINHA_PRODUCAO FROM VELDA_PCP.LINHA_PRODUCAO LPS"),
    QStringLiteral("                                                     WHERE LPS.SIF IS NOT NULL))"),
    QStringLiteral("                   AND LE.CODIGO_ALMOXARIFADO IN (SELECT ALS.CODIGO_ALMOXARIFADO FROM VELDA_MAT.ALMOXARIFADO ALS"),
    QStringLiteral("                                                   JOIN VELDA_FIS.EMPRESA ES ON ES.CODIGO_EMPRESA = ALS.CODIGO_EMPRESA"),
    QStringLiteral("                                                  WHERE ES.SIF = :SIF))) /*P_SIF(F)*/"),
};

// The label search. Its rows come from a set of filtered labels of their own: PostgreSQL keeps
// the written order of more than eight joins, and would join every label of the warehouse before
// a filter on an occurrence report or an origin field. The box count counts the labels (and
// deboning weighings) the filters let through with that box number, before the traceability and
// SIF filters, which only narrow what shows. The client counts the rows, which is exact for
// every box whose labels all show: every box without those two filters, and with them every
// box that no other label shares. With them, the statement counts (:CONTAR_CAIXA_POR_LINHA)
// only the boxes other labels share, each through the box-number index. Testing for another
// label costs PostgreSQL 3 µs a row, the full count 13; one grouped count of the warehouse's
// filtered labels cost a SIF's 242,000 rows 0.5 s more on both engines.
// A switched-off count is a false constant, which both engines skip. The rows are ordered by the
// client too (orderLabels): sorting 300,000 wide rows cost the engines more than everything but
// the joins.
const QStringList kLabelSearchSql = QStringList{
    QStringLiteral("SELECT :SELECIONAR SELECIONADO,"),
} + kLabelColumns + QStringList{
    QStringLiteral("       CASE WHEN :CONTAR_CAIXA_POR_LINHA = 1"),
    QStringLiteral("             AND EXISTS (SELECT 1 FROM VELDA_PCP.LOTE_ENTRADA LX"),
    QStringLiteral("                          WHERE LX.NUMERO_CAIXA = LE.NUMERO_CAIXA AND LX.ID_LOTE_ENTRADA <> LE.ID_LOTE_ENTRADA)"),
    QStringLiteral("            THEN (SELECT COUNT(LC.NUMERO_CAIXA) FROM VELDA_PCP.LOTE_ENTRADA LC"),
    QStringLiteral("         LEFT JOIN VELDA_PEC.PESAGEM_DESOSSA PD ON LC.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA"),
} + labelFiltersOn(QStringLiteral("LC")) + QStringList{
    QStringLiteral("          AND LC.NUMERO_CAIXA = LE.NUMERO_CAIXA) END QUANTIDADE_ETIQUETA,"),
} + kLabelTailColumns + QStringList{
    QStringLiteral("       COALESCE(LE.CODIGO_SIF, LP.SIF, E.SIF) SIF,"),
    QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN H.NUMERO_DOCUMENTO END NUMERO_DOCUMENTO,"),
    QStringLiteral("       H.OBSERVACAO_PARECER, LE.ID_RECEPCAO_ORIGEM, LE.ID_RASTREIO_ORIGEM,"),
    QStringLiteral("       IR.DOCUMENTO DOCUMENTO_ORIGEM, IR.LOTE LOTE_ORIGEM, IR.SIF SIF_ORIGEM"),
    QStringLiteral("  FROM (SELECT LE.* FROM VELDA_PCP.LOTE_ENTRADA LE"),
} + kLabelFilters + kTraceabilityNarrowing + kSifFilter + QStringList{
    QStringLiteral("       ) LE"),
} + kLabelJoins + QStringList{
    QStringLiteral("  LEFT JOIN VELDA_PCP.RECEPCAO_ITEM_RASTREADO IR ON LE.ID_RASTREIO_ORIGEM = IR.ID_RECEPCAO_ITEM_RASTREADO"),
    QStringLiteral(" WHERE 1 = 1"),
    QStringLiteral("   /*P_RASTREABILIDADE(I)*/ AND"),
} + kTraceabilityCode + QStringList{
    QStringLiteral("       = :RASTREABILIDADE /*P_RASTREABILIDADE(F)*/"),
};

// The labels a block document refers to through their newest history row, optionally only
// those still blocked, of the user's companies; the SIF is the line's or the company's, and the
// document always shows.
const QStringList kBlockLabelsSql = QStringList{
    QStringLiteral("SELECT TMP.* FROM ("),
    QStringLiteral("SELECT 0 SELECIONADO,"),
} + kLabelColumns + QStringList{
    QStringLiteral("       COUNT(LE.NUMERO_CAIXA) OVER (PARTITION BY LE.NUMERO_CAIXA) QUANTIDADE_ETIQUETA,"),
} + kLabelTailColumns + QStringList{
    QStringLiteral("       COALESCE(LP.SIF, E.SIF) SIF, H.NUMERO_DOCUMENTO, H.OBSERVACAO_PARECER"),
    QStringLiteral("  FROM VELDA_PCP.LOTE_ENTRADA LE"),
} + kLabelJoins + QStringList{
    QStringLiteral(" WHERE H.ID_BLOQUEIO_LOTE_ENTRADA = :ID_BLOQUEIO_LOTE_ENTRADA"),
    QStringLiteral("   AND ") + shell::sql::grantedWarehouse(QStringLiteral("LE.CODIGO_ALMOXARIFADO")),
    QStringLiteral("   /*P_BLOQUEADAS(I)*/ AND COALESCE(LE.BLOQUEADO, 0) = 1 /*P_BLOQUEADAS(F)*/"),
    QStringLiteral(") TMP"),
    QStringLiteral("ORDER BY TMP.CODIGO_PRODUTO, TMP.DATA_PRODUCAO, TMP.ID_LOTE_ENTRADA"),
};

void switchOn(db::Query &query, const QString &tag)
{
    shell::switchSqlTags(query, {tag}, true);
}

// Switches a tag on and binds its one value.
void filterBy(db::Query &query, const QString &tag, const QString &param, const db::Value &value)
{
    switchOn(query, tag);
    query.setParam(param, value);
}

void filterByRange(db::Query &query, const QString &tag, const QString &param, const DateRange &range,
                   const QTime &endTime)
{
    switchOn(query, tag);
    query.setParam(param + QStringLiteral("_INI"), QDateTime(range.start, QTime(0, 0), Qt::UTC));
    query.setParam(param + QStringLiteral("_FIM"), QDateTime(range.end, endTime, Qt::UTC));
}

} // namespace

const QStringList kLabelSearchTags = {
    QStringLiteral("P_DATA_BLOQUEIO"),     QStringLiteral("P_DATA_PRODUCAO"),    QStringLiteral("P_DATA_ABATE"),
    QStringLiteral("P_CAMARA"),            QStringLiteral("P_ENDERECO"),         QStringLiteral("P_PALLET"),
    QStringLiteral("P_ORDEM_PRODUCAO"),    QStringLiteral("P_ORDEM_VENDA"),      QStringLiteral("P_DESTINO"),
    QStringLiteral("P_RASTREABILIDADE"),   QStringLiteral("P_SIF"),              QStringLiteral("P_ETIQUETA"),
    QStringLiteral("P_PRODUTO"),           QStringLiteral("P_RECEPCAO"),         QStringLiteral("P_BO"),
    QStringLiteral("P_EMPRESA"),           QStringLiteral("P_ALMOXARIFADO"),     QStringLiteral("P_LINHA_PRODUCAO"),
    QStringLiteral("P_SEM_LINHA_PRODUCAO"), QStringLiteral("P_ETIQUETAS_ATIVAS"), QStringLiteral("P_ORDEM_RECEBIMENTO"),
    QStringLiteral("P_ID_RASTREIO_ORIGEM"), QStringLiteral("P_DOCUMENTO_ORIGEM"), QStringLiteral("P_LOTE_ORIGEM"),
    QStringLiteral("P_SIF_ORIGEM"),         label::kCandidatesTag,     QStringLiteral("P_SITUACAO_LIVRE"),
    QStringLiteral("P_SITUACAO_BLOQUEADA"), QStringLiteral("P_SITUACAO_OUTRA"),
};

namespace {

void declareLabelTypes(db::Query &query)
{
    for (const char *date : {"DATA_PRODUCAO", "DATA_ABATE", "DATA_BLOQUEIO"})
        query.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    query.declareFieldType(QStringLiteral("PESO"), db::FieldType::Decimal);
    query.declareFieldType(QStringLiteral("SELECIONADO"), db::FieldType::Integer);
}

size_t columnOf(const std::vector<db::Column> &columns, QStringView name)
{
    const int index = db::columnIndex(columns, name);
    if (index < 0)
        throw db::Error(QStringLiteral("label search without column %1").arg(name));
    return size_t(index);
}

// The search's order: product code, production day, label. The keys are numbers and dates that
// are never null, so the client orders exactly as the engine did; the row breaks the one tie
// left, a label weighed twice at deboning, whose two rows are alike.
struct LabelOrderKey {
    qint64 product, day, label;
    size_t row;
    auto operator<=>(const LabelOrderKey &) const = default;
};

void orderLabels(const std::vector<db::Column> &columns, std::vector<db::Row> &rows)
{
    const size_t product = columnOf(columns, u"CODIGO_PRODUTO"), day = columnOf(columns, u"DATA_PRODUCAO"),
                 label = columnOf(columns, u"ID_LOTE_ENTRADA");
    std::vector<LabelOrderKey> keys;
    keys.reserve(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        const QDateTime produced = rows[r][day].toDateTime();
        keys.push_back({rows[r][product].toInt(),
                        produced.isValid() ? produced.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(),
                        rows[r][label].toInt(), r});
    }
    std::sort(keys.begin(), keys.end());
    std::vector<db::Row> ordered;
    ordered.reserve(rows.size());
    for (const LabelOrderKey &key : keys)
        ordered.push_back(std::move(rows[key.row]));
    rows.swap(ordered);
}

// The box count of each row the statement left without one: how many of those rows share its
// box number (a text that is never null). Such rows are every row, or the rows of labels alone
// in their box, whose rows all show. The rows are grouped by sorting their box numbers' hashes,
// comparing the texts only where two hashes meet, which is cheaper than a hash table of 300,000
// texts. Typed as the driver types a count it reads, by its first value.
void countBoxes(std::vector<db::Column> &columns, std::vector<db::Row> &rows)
{
    const size_t box = columnOf(columns, u"NUMERO_CAIXA"), count = columnOf(columns, u"QUANTIDADE_ETIQUETA");
    struct BoxKey {
        size_t hash, row;
    };
    const auto boxOf = [&](const BoxKey &key) { return rows[key.row][box].textView(); };
    std::vector<BoxKey> keys;
    keys.reserve(rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r][count].isNull())
            keys.push_back({qHash(rows[r][box].textView()), r});
    std::sort(keys.begin(), keys.end(), [&](const BoxKey &a, const BoxKey &b) {
        return a.hash != b.hash ? a.hash < b.hash : boxOf(a) < boxOf(b);
    });
    for (size_t first = 0, end; first < keys.size(); first = end) {
        end = first + 1;
        while (end < keys.size() && keys[end].hash == keys[first].hash && boxOf(keys[end]) == boxOf(keys[first]))
            ++end;
        for (size_t k = first; k < end; ++k)
            rows[keys[k].row][count] = qint64(end - first);
    }
    if (!rows.empty())
        columns[count].type = db::FieldType::Integer;
}

} // namespace

void prepareLabelSearch(db::Query &query)
{
    query.close();
    query.setSql(kLabelSearchSql);
    query.setReadsFromStandby(true);
    declareLabelTypes(query);
}

void prepareBlockLabels(db::Query &query, bool blockedOnly)
{
    query.close();
    query.setSql(kBlockLabelsSql);
    query.setRowsStep({});
    shell::switchSqlTags(query, {QStringLiteral("P_BLOQUEADAS")}, blockedOnly);
    declareLabelTypes(query);
}

namespace {

// One condition per situation: 0 free, 1 blocked, 2 every label; any other value as the flag.
void filterBySituation(db::Query &query, int situation)
{
    if (situation == 0)
        switchOn(query, QStringLiteral("P_SITUACAO_LIVRE"));
    else if (situation == 1)
        switchOn(query, QStringLiteral("P_SITUACAO_BLOQUEADA"));
    else if (situation != 2)
        filterBy(query, QStringLiteral("P_SITUACAO_OUTRA"), QStringLiteral("BLOQUEADO"), situation);
}

} // namespace

bool bindLabelSearch(db::Query &query, const LabelFilters &f)
{
    query.close();
    shell::switchSqlTags(query, kLabelSearchTags, false);
    bool contributed = false;
    const auto number = [&](qint64 value, const char *tag, const char *param) {
        if (value <= 0)
            return;
        filterBy(query, QString::fromLatin1(tag), QString::fromLatin1(param), value);
        contributed = true;
    };
    const auto text = [&](const QString &value, const char *tag, const char *param) {
        if (value.trimmed().isEmpty())
            return;
        filterBy(query, QString::fromLatin1(tag), QString::fromLatin1(param), value);
        contributed = true;
    };
    const auto range = [&](const std::optional<DateRange> &value, const char *tag, const char *param,
                           const QTime &endTime) {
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
    number(f.empresa, "P_EMPRESA", "CODIGO_EMPRESA");
    number(f.almoxarifado, "P_ALMOXARIFADO", "CODIGO_ALMOXARIFADO");
    if (!f.somenteSemLinha)
        number(f.linhaProducao, "P_LINHA_PRODUCAO", "ID_LINHA_PRODUCAO");
    else
        switchOn(query, QStringLiteral("P_SEM_LINHA_PRODUCAO"));
    number(f.camara, "P_CAMARA", "ID_CAMARA");
    number(f.endereco, "P_ENDERECO", "ID_ENDERECO_ALMOXARIFADO");
    number(f.pallet, "P_PALLET", "ID_PALLET");
    number(f.ordemProducao, "P_ORDEM_PRODUCAO", "ID_TABELA_PCP");
    number(f.ordemVenda, "P_ORDEM_VENDA", "ID_ORDEM_VENDA");
    number(f.destino, "P_DESTINO", "ID_DESTINO_ABATE");
    number(f.produto, "P_PRODUTO", "CODIGO_PRODUTO");
    // The traceability code and the SIF narrow the rows after the boxes are counted.
    const bool byCode = !f.rastreabilidade.trimmed().isEmpty(), bySif = !f.sif.trimmed().isEmpty();
    text(f.rastreabilidade, "P_RASTREABILIDADE", "RASTREABILIDADE");
    if (byCode)
        label::narrowToCandidates(query, f.rastreabilidade);
    text(f.sif, "P_SIF", "SIF");
    number(f.recepcao, "P_RECEPCAO", "ID_RECEPCAO_PRODUTO");
    number(f.boletim, "P_BO", "ID_BOLETIM_OCORRENCIA_DEV");
    if (f.somenteAtivas)
        switchOn(query, QStringLiteral("P_ETIQUETAS_ATIVAS"));
    number(f.ordemRecebimento, "P_ORDEM_RECEBIMENTO", "ID_RECEPCAO_ORIGEM");
    number(f.rastreioOrigem, "P_ID_RASTREIO_ORIGEM", "ID_RASTREIO_ORIGEM");
    text(f.documentoOrigem, "P_DOCUMENTO_ORIGEM", "DOCUMENTO_ORIGEM");
    text(f.loteOrigem, "P_LOTE_ORIGEM", "LOTE_ORIGEM");
    text(f.sifOrigem, "P_SIF_ORIGEM", "SIF_ORIGEM");

    filterBySituation(query, f.situacao);
    query.setParam(QStringLiteral("CONTAR_CAIXA_POR_LINHA"), byCode || bySif ? 1 : 0);
    query.setRowsStep([](std::vector<db::Column> &columns, std::vector<db::Row> &rows) {
        countBoxes(columns, rows);
        orderLabels(columns, rows);
    });
    query.setParam(QStringLiteral("SELECIONAR"), 0);
    query.setParam(QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO"), f.ativaBloqueioDevolucao);
    return contributed;
}

} // namespace quality
