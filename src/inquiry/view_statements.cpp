/*
 * Holds the two detail statements as constant line lists and gives them to queries the caller
 * owns. Preparing a query sets its statement, standby flag and field types; the traceability one
 * is then opened through openTraceability, while the addressing one has its single parameter bound
 * and is opened by the caller. Both statements test the user's warehouse grant inside the SQL, so
 * a label outside it yields an empty list rather than an error. The constants initialise in the
 * order they are defined, so kGrantedEntryLot has to stay above kTraceabilitySql, which copies it.
 */
#include "view_statements.h"

#include "company_grant.h"
#include "query.h"

namespace inquiry {

namespace {

// The label of :ID_LOTE_ENTRADA is of one of the user's companies.
const QString kGrantedEntryLot = QStringLiteral(
    "   AND EXISTS (SELECT 1 FROM velda_pcp.lote_entrada g WHERE g.id_lote_entrada = :ID_LOTE_ENTRADA AND ")
    + shell::sql::grantedWarehouse(QStringLiteral("g.codigo_almoxarifado")) + u')';

// Part A: quarters received from third parties that the label's production orders deboned.
// Part B: slaughter lots, over three kinds of product. The boneless kind falls back to every label
// printed that day only when the label has no deboning chain of its own.
const QStringList kTraceabilitySql = {
    QStringLiteral("SELECT lq.data_abate DATA_ABATE, r.id_recepcao_produto LOTE_RECEPCAO,"),
    QStringLiteral("       CAST(e.codigo_entidade AS VARCHAR(20)) || ' - ' || e.nome"),
    QStringLiteral("       || CASE WHEN rir.sif IS NOT NULL THEN ' - SIF: ' || rir.sif ELSE '' END PROCEDENCIA,"),
    QStringLiteral("       SUM(pd.peso) PESO"),
    QStringLiteral("  FROM velda_pcp.lote_entrada l"),
    QStringLiteral("  JOIN velda_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp"),
    QStringLiteral("  JOIN velda_pcp.ordem_producao o ON o.id_tabela_pcp = t.id_tabela_pcp"),
    QStringLiteral("  JOIN velda_pec.pesagem_desossa pd ON pd.id_ordem_producao = o.id_ordem_producao"),
    QStringLiteral("  JOIN velda_pcp.lote_entrada lq ON lq.id_lote_entrada = pd.id_lote_entrada"),
    QStringLiteral("  JOIN velda_ven.item_recepcao_produto ir ON ir.id_item_recepcao_produto = lq.id_item_recepcao_produto"),
    QStringLiteral("  JOIN velda_ven.recepcao_produto r ON r.id_recepcao_produto = ir.id_recepcao_produto"),
    QStringLiteral("  JOIN velda_ven.entidade e ON e.id_entidade = r.id_entidade"),
    QStringLiteral("  LEFT JOIN velda_pcp.recepcao_item_rastreado rir ON rir.id_recepcao_item_rastreado = lq.id_rastreio_origem"),
    QStringLiteral(" WHERE l.id_lote_entrada = :ID_LOTE_ENTRADA"),
    kGrantedEntryLot,
    QStringLiteral(" GROUP BY lq.data_abate, r.id_recepcao_produto, e.codigo_entidade, e.nome, rir.sif"),
    QStringLiteral("UNION ALL"),
    QStringLiteral("SELECT K.DATA_ABATE, K.LOTE_RECEPCAO, K.PROCEDENCIA, SUM(K.PESO) PESO FROM ("),
    // Bone-in: the label's own quarters.
    QStringLiteral("SELECT la.data DATA_ABATE, la.sequencia LOTE_RECEPCAO,"),
    QStringLiteral("       propriedade_rural_lote_cidade(la.id_lote_abate) PROCEDENCIA, COALESCE(pd.peso, q.peso) PESO"),
    QStringLiteral("  FROM velda_pcp.lote_entrada l"),
    QStringLiteral("  JOIN velda_ven.produto p ON p.sequencial_produto = l.sequencial_produto"),
    QStringLiteral("  JOIN velda_pcp.quarteio q ON q.id_lote_entrada = l.id_lote_entrada AND q.id_tabela_pcp = l.id_tabela_pcp"),
    QStringLiteral("  JOIN velda_pec.registro_abate ra ON ra.id_registro_abate = q.id_registro_abate"),
    QStringLiteral("  JOIN velda_pec.lote_abate la ON la.id_lote_abate = ra.id_lote_abate"),
    QStringLiteral("  LEFT JOIN velda_pec.pesagem_desossa pd ON pd.id_lote_entrada = l.id_lote_entrada"),
    QStringLiteral(" WHERE l.id_lote_entrada = :ID_LOTE_ENTRADA AND p.tipo_classificacao = 'CCO'"),
    QStringLiteral("UNION ALL"),
    // Boneless: the quarters the orders of the day's labels deboned.
    QStringLiteral("SELECT la.data, la.sequencia, propriedade_rural_lote_cidade(la.id_lote_abate), COALESCE(pd.peso, q.peso)"),
    QStringLiteral("  FROM velda_pcp.lote_entrada l"),
    QStringLiteral("  JOIN velda_pcp.ordem_producao o ON o.id_tabela_pcp = l.id_tabela_pcp"),
    QStringLiteral("  JOIN velda_pec.pesagem_desossa pd ON pd.id_ordem_producao = o.id_ordem_producao"),
    QStringLiteral("  JOIN velda_pcp.quarteio q ON q.id_pesagem_desossa = pd.id_pesagem_desossa"),
    QStringLiteral("  JOIN velda_pec.registro_abate ra ON ra.id_registro_abate = q.id_registro_abate"),
    QStringLiteral("  JOIN velda_pec.lote_abate la ON la.id_lote_abate = ra.id_lote_abate"),
    QStringLiteral(" WHERE l.data_impressa >= :DATA_ABATE AND l.data_impressa < :DATA_ABATE_SEGUINTE"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM velda_pcp.quarteio lq WHERE lq.id_lote_entrada = l.id_lote_entrada)"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1"),
    QStringLiteral("                     FROM velda_pcp.lote_entrada s"),
    QStringLiteral("                     JOIN velda_pcp.ordem_producao so ON so.id_tabela_pcp = s.id_tabela_pcp"),
    QStringLiteral("                     JOIN velda_pec.pesagem_desossa sp ON sp.id_ordem_producao = so.id_ordem_producao"),
    QStringLiteral("                     JOIN velda_pcp.quarteio sq ON sq.id_pesagem_desossa = sp.id_pesagem_desossa"),
    QStringLiteral("                    WHERE s.id_lote_entrada = :ID_LOTE_ENTRADA"),
    QStringLiteral("                      AND NOT EXISTS (SELECT 1 FROM velda_pcp.quarteio sl"),
    QStringLiteral("                                       WHERE sl.id_lote_entrada = s.id_lote_entrada))"),
    QStringLiteral("UNION ALL"),
    // Offal: the lots slaughtered on the order's programming day for the order's company.
    QStringLiteral("SELECT O.DATA_ABATE, O.LOTE_RECEPCAO, O.PROCEDENCIA, O.PESO FROM ("),
    QStringLiteral("SELECT DISTINCT la.id_lote_abate, la.data DATA_ABATE, la.sequencia LOTE_RECEPCAO,"),
    QStringLiteral("       propriedade_rural_lote_cidade(la.id_lote_abate) PROCEDENCIA, l.peso PESO"),
    QStringLiteral("  FROM velda_pcp.lote_entrada l"),
    QStringLiteral("  JOIN velda_ven.produto p ON p.sequencial_produto = l.sequencial_produto"),
    QStringLiteral("  JOIN velda_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp"),
    QStringLiteral("  JOIN velda_pec.lote_abate la ON la.data = t.data_programacao"),
    QStringLiteral("  JOIN velda_pec.ordem_compra_gado ocg"),
    QStringLiteral("    ON ocg.id_lote_abate = la.id_lote_abate AND ocg.codigo_empresa = t.codigo_empresa"),
    QStringLiteral(" WHERE l.id_lote_entrada = :ID_LOTE_ENTRADA AND p.tipo_classificacao = 'MIU'"),
    QStringLiteral("   AND EXISTS (SELECT 1 FROM velda_pec.carcaca_pesagem cp WHERE cp.id_lote_abate = la.id_lote_abate)"),
    QStringLiteral(") O"),
    QStringLiteral(") K"),
    QStringLiteral(" WHERE 1 = 1"),
    kGrantedEntryLot,
    QStringLiteral(" GROUP BY K.DATA_ABATE, K.LOTE_RECEPCAO, K.PROCEDENCIA"),
    QStringLiteral(" ORDER BY 1, 2, 3"),
};

// A movement without a room of its own shows its address's room; one without an address of its
// own shows the label's current address.
const QStringList kAddressingSql = {
    QStringLiteral("SELECT e.data DATA_ENTRADA, e.data_saida DATA_SAIDA,"),
    QStringLiteral("       COALESCE(c.descricao, ce.descricao) DESCRICAO_CAMARA,"),
    QStringLiteral("       COALESCE(ea.descricao, el.descricao) DESCRICAO_ENDERECO, e.usuario USUARIO"),
    QStringLiteral("  FROM velda_pcp.enderecamento_caixa e"),
    QStringLiteral("  JOIN velda_pcp.lote_entrada l ON l.id_lote_entrada = e.id_lote_entrada"),
    QStringLiteral("  LEFT JOIN velda_mat.camara c ON c.id_camara = e.id_camara"),
    QStringLiteral("  LEFT JOIN velda_mat.endereco_almoxarifado ea ON ea.id_endereco_almoxarifado = e.id_endereco_almoxarifado"),
    QStringLiteral("  LEFT JOIN velda_mat.camara ce ON ce.id_camara = ea.id_camara"),
    QStringLiteral("  LEFT JOIN velda_mat.endereco_almoxarifado el ON el.id_endereco_almoxarifado = l.id_endereco_almoxarifado"),
    QStringLiteral(" WHERE e.id_lote_entrada = :ID_LOTE_ENTRADA"),
    QStringLiteral("   AND ") + shell::sql::grantedWarehouse(QStringLiteral("l.codigo_almoxarifado")),
    QStringLiteral(" ORDER BY e.data"),
};

} // namespace

// The statement adds up weights per date, lot and origin in two halves. The branches inside the
// second half are joined by UNION ALL, as two quarters of 80 from one lot are equal rows and must
// give 160, which UNION would cut to 80. The offal branch does the reverse with DISTINCT: a lot
// with two matching ordem_compra_gado rows joins twice, yet a label weight of 12 has to count once
// for it. kGrantedEntryLot starts with AND, which is why the second half carries WHERE 1 = 1, and
// it tests the label itself, so a refused label empties both halves.
void prepareTraceabilityQuery(db::Query &traceability)
{
    traceability.setSql(kTraceabilitySql);
    traceability.setReadsFromStandby(true);
    // Names follow the first SELECT's aliases, since a UNION takes its column names from there;
    // renaming one means changing it here too.
    traceability.declareFieldType(QStringLiteral("DATA_ABATE"), db::FieldType::DateTime);
    // PESO is a SUM, a computed value with no table column behind it to give its type.
    traceability.declareFieldType(QStringLiteral("PESO"), db::FieldType::Decimal);
}

// The day matters to the boneless branch alone, which compares it with the time the labels were
// printed; the other branches go by the label's key. Prepare the query first, as only values are
// bound here.
void openTraceability(db::Query &traceability, const db::Value &idLoteEntrada, const QDate &dataAbate)
{
    // The same query can serve one label after another, so the previous result is dropped before
    // the parameters change.
    traceability.close();
    traceability.setParam(QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada);
    traceability.setParam(QStringLiteral("DATA_ABATE"), dataAbate);
    // The range is half-open, so the time of day does not matter: for 31 January it runs from that
    // midnight up to, not including, 1 February, and a label printed at 23:59:59 is in.
    traceability.setParam(QStringLiteral("DATA_ABATE_SEGUINTE"), dataAbate.addDays(1));
    traceability.open();
}

// Only the movement and the label are inner joins; rooms and addresses are left joins, so a
// movement lacking them still gets its row. The room is the movement's own, else that of the
// movement's own address: with no id_camara and an address in room A, the row says A. The label's
// current address fills in only the address text, never the room. The label is joined for its
// warehouse too, which the grant test needs.
void prepareAddressingQuery(db::Query &addressing)
{
    addressing.setSql(kAddressingSql);
    addressing.setReadsFromStandby(true);
    // Both dates are declared, so entry and exit are read as date-times and not as the text an
    // engine may hand out.
    for (const char *date : {"DATA_ENTRADA", "DATA_SAIDA"})
        addressing.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
}

} // namespace inquiry
