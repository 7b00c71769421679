/*
 * Builds the SQL behind the label inquiry and reads the barcode layout that locates the box number
 * in a scanned code. decodeBoxNumber turns the code into a box number; prepareLabelQuery and
 * prepareHistoryQuery then give their queries statements that take this number as NUMERO_CAIXA.
 * Both statements are put together from shared fragments that rely on fixed table aliases, above
 * all `l` for the label, and on their order: columns, FROM, joins, WHERE, extra conditions. The
 * history is a union of one SELECT per kind of operation, numbered and sorted outside the union.
 */
#include "inquiry_statements.h"
#include "signature_text.h"

#include "company_grant.h"
#include "query.h"
#include "routines.h"
#include "sql_text.h"

namespace inquiry {

namespace {

using sql::caption;
using sql::concat;
using sql::literal;
using sql::text;

// The label `l` is of one of the user's companies: a label of another is as good as missing.
const QString kGrantedLabel = QStringLiteral("   AND ") + shell::sql::grantedWarehouse(QStringLiteral("l.codigo_almoxarifado"));

// An empty column name matches every item of the layout.
const QStringList kBarcodeLayoutSql = {
    QStringLiteral("SELECT i.*"),
    QStringLiteral("  FROM velda_pcp.item_parametro_codigo_barras i"),
    QStringLiteral("  JOIN velda_pcp.parametro_codigo_barras p"),
    QStringLiteral("    ON p.id_parametro_codigo_barras = i.id_parametro_codigo_barras"),
    QStringLiteral(" WHERE p.campo_chave = :CAMPO_CHAVE"),
    QStringLiteral("   AND i.coluna_relacionada = COALESCE(:COLUNA_RELACIONADA, i.coluna_relacionada)"),
};

// An aggregate without GROUP BY returns exactly one row, and COALESCE makes it 0 when the company
// has no parameters. That is why printsFactoryCode can read the field without checking the row
// count.
const QStringList kPrintsFactoryCodeSql = {
    QStringLiteral("SELECT COALESCE(MAX(imprime_empresa), 0) IMPRIME_EMPRESA"),
    QStringLiteral("  FROM velda_pcp.parametro_numero_etiqueta"),
    QStringLiteral(" WHERE codigo_empresa = :CODIGO_EMPRESA"),
};

// Columns and joins both label branches share; `l` is the live or the reversed label.
const QStringList kLabelColumns = {
    QStringLiteral("SELECT SUBSTR(CAST(p.codigo_produto AS VARCHAR(20)) || ' - ' || p.descricao, 1, 200) DESCRICAO,"),
    QStringLiteral("       pl.numero_lote || ' - ' || COALESCE(pl.descricao, '') NUMERO_LOTE,"),
    QStringLiteral("       l.quantidade QUANTIDADE, l.peso_liquido + l.tara_total PESO_BRUTO, l.tara_total TARA_TOTAL,"),
    QStringLiteral("       l.peso_liquido PESO_LIQUIDO, c.descricao CAMARA, e.descricao ENDERECO,"),
    QStringLiteral("       COALESCE(l.data_abate, l.data_producao) DATA_PRODUCAO, l.data_validade DATA_VALIDADE,"),
    QStringLiteral("       l.id_pallet ID_PALLET,"),
    QStringLiteral("       CASE pa.situacao WHEN 'I' THEN 'INCOMPLETO' WHEN 'E' THEN 'ENCERRADO' WHEN 'C' THEN 'COMPLETO'"),
    QStringLiteral("       END SITUACAO_PALLET,"),
    QStringLiteral("       l.id_tabela_pcp ID_TABELA_PCP, l.codigo_sif CODIGO_SIF,"),
    QStringLiteral("       CAST(alm.codigo_almoxarifado AS VARCHAR(20)) || ' - ' || alm.nome ALMOXARIFADO,"),
    QStringLiteral("       COALESCE(l.data_emissao, i.data_emissao) DATA_ETIQUETA,"),
    QStringLiteral("       CASE WHEN l.segunda_via = 1 THEN '2ª VIA' END SEGUNDA_VIA,"),
    QStringLiteral("       l.usuario_cancelamento USUARIO_CANCELAMENTO, l.data_cancelamento DATA_CANCELAMENTO,"),
    QStringLiteral("       r.data_recepcao DATA_RECEPCAO, r.id_recepcao_produto NUMERO_RECEPCAO,"),
    QStringLiteral("       r.numero_nota_entrada NOTA_RECEPCAO, ent.nome FORNECEDOR_RECEPCAO, r.serie_nota_entrada SERIE_RECEPCAO,"),
    QStringLiteral("       l.id_lote_entrada ID_LOTE_ENTRADA, l.numero_caixa NUMERO_CAIXA,"),
};

// The order item is the label's own product in its order: joined by the order alone, an order
// of several products would repeat the label once per product.
const QStringList kLabelJoins = {
    QStringLiteral("  JOIN velda_ven.produto p ON p.sequencial_produto = l.sequencial_produto"),
    QStringLiteral("  JOIN velda_mat.material m ON m.codigo_material = p.codigo_material"),
    QStringLiteral("  JOIN velda_mat.almoxarifado alm ON alm.codigo_almoxarifado = l.codigo_almoxarifado"),
    QStringLiteral("  LEFT JOIN velda_pcp.item_tabela_pcp i"),
    QStringLiteral("    ON i.id_tabela_pcp = l.id_tabela_pcp AND i.sequencial_produto = l.sequencial_produto"),
    QStringLiteral("  LEFT JOIN velda_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote"),
    QStringLiteral("  LEFT JOIN velda_pcp.pallet pa ON pa.id_pallet = l.id_pallet"),
    QStringLiteral("  LEFT JOIN velda_mat.endereco_almoxarifado e ON e.id_endereco_almoxarifado = l.id_endereco_almoxarifado"),
    QStringLiteral("  LEFT JOIN velda_mat.camara c ON c.id_camara = l.id_camara"),
    QStringLiteral("  LEFT JOIN velda_ven.item_recepcao_produto ir ON ir.id_item_recepcao_produto = l.id_item_recepcao_produto"),
    QStringLiteral("  LEFT JOIN velda_ven.recepcao_produto r ON r.id_recepcao_produto = ir.id_recepcao_produto"),
    QStringLiteral("  LEFT JOIN velda_ven.entidade ent ON ent.id_entidade = r.id_entidade"),
};

// The destination market of a live label: its own origin, else the greatest destination its
// quarters that were not reversed give (the record's side, else the slaughter lot's).
const QStringList kLiveLabelOnly = {
    QStringLiteral("       bo.data DATA_DEVOLUCAO, bo.id_boletim_ocorrencia_dev BOLETIM_DEVOLUCAO, ne.nota_entrada NOTA_DEVOLUCAO,"),
    QStringLiteral("       rp.usuario USUARIO_REQUISICAO, rp.data_movimentacao DATA_REQUISICAO,"),
    QStringLiteral("       rp.numero_requisicao NUMERO_REQUISICAO,"),
    QStringLiteral("       NULL DATA_ESTORNO, NULL USUARIO_ESTORNO, NULL MOTIVO_ESTORNO,"),
    QStringLiteral("       COALESCE(l.procedencia,"),
    QStringLiteral("                (SELECT MAX(COALESCE(CASE WHEN q.banda = 1 THEN ra.procedencia_final"),
    QStringLiteral("                                          ELSE COALESCE(ra.procedencia_final_b, ra.procedencia_final) END,"),
    QStringLiteral("                                     la.id_destino_abate))"),
    QStringLiteral("                   FROM velda_pcp.quarteio q"),
    QStringLiteral("                   JOIN velda_pec.registro_abate ra ON ra.id_registro_abate = q.id_registro_abate"),
    QStringLiteral("                   LEFT JOIN velda_pec.lote_abate la ON la.id_lote_abate = ra.id_lote_abate"),
    QStringLiteral("                  WHERE q.id_lote_entrada = l.id_lote_entrada AND q.estornado = 0)) ID_DESTINO_ABATE"),
    QStringLiteral("  FROM velda_pcp.lote_entrada l"),
};

// These follow kLabelJoins in the live branch. The return is reached in steps, from the label's
// return item to the bulletin item, the bulletin and its entry invoice. Being left joins, they
// keep a label that was neither returned nor requisitioned and leave those columns null. The WHERE
// closes the list, so a new join has to go above it.
const QStringList kLiveLabelJoins = {
    QStringLiteral("  LEFT JOIN velda_ven.item_lote_devolucao ild ON ild.id_item_lote_devolucao = l.id_item_lote_devolucao"),
    QStringLiteral("  LEFT JOIN velda_ven.boletim_ocorrencia_dev_item boi"),
    QStringLiteral("    ON boi.id_boletim_ocorrencia_dev_item = ild.id_boletim_ocorrencia_dev_item"),
    QStringLiteral("  LEFT JOIN velda_ven.boletim_ocorrencia_dev bo ON bo.id_boletim_ocorrencia_dev = boi.id_boletim_ocorrencia_dev"),
    QStringLiteral("  LEFT JOIN velda_mat.nota_entrada ne ON ne.sequencial_nota_entrada = bo.sequencial_nota_entrada"),
    QStringLiteral("  LEFT JOIN velda_ven.requisicao_produto_item rpi"),
    QStringLiteral("    ON rpi.id_requisicao_produto_item = l.id_requisicao_produto_item"),
    QStringLiteral("  LEFT JOIN velda_ven.requisicao_produto rp ON rp.id_requisicao_produto = rpi.id_requisicao_produto"),
    QStringLiteral(" WHERE l.numero_caixa = :NUMERO_CAIXA"),
    kGrantedLabel,
};

// UNION ALL matches columns by position, so this list needs the same ten columns in the same order
// as kLiveLabelOnly, with NULL where a reversed label has no such data. A column added to one list
// must be added to the other. As ID_DESTINO_ABATE is NULL here, SIGLA stays empty for a reversed
// label.
const QStringList kReversedLabelOnly = {
    QStringLiteral("       NULL DATA_DEVOLUCAO, NULL BOLETIM_DEVOLUCAO, NULL NOTA_DEVOLUCAO,"),
    QStringLiteral("       NULL USUARIO_REQUISICAO, NULL DATA_REQUISICAO, NULL NUMERO_REQUISICAO,"),
    QStringLiteral("       l.data_estorno DATA_ESTORNO, l.usuario_estorno USUARIO_ESTORNO,"),
    QStringLiteral("       CAST(me.codigo_motivo_estorno AS VARCHAR(20)) || ' - ' || me.descricao MOTIVO_ESTORNO,"),
    QStringLiteral("       NULL ID_DESTINO_ABATE"),
    QStringLiteral("  FROM velda_pcp.lote_entrada_estorno l"),
};

// The alias `me` serves MOTIVO_ESTORNO in the column list. The left join keeps a reversed label
// whose reason has no matching row.
const QStringList kReversedLabelJoins = {
    QStringLiteral("  LEFT JOIN velda_pcp.motivo_estorno_producao me ON me.codigo_motivo_estorno = l.codigo_motivo_estorno"),
    QStringLiteral(" WHERE l.numero_caixa = :NUMERO_CAIXA"),
    kGrantedLabel,
};

// Newest emission first by the date-time itself: ordered as day-first text, an emission of the
// 2nd of a month would come before one of the 30th of the month before.
QStringList labelSql()
{
    // Each branch is columns, own columns with FROM, shared joins, own joins with WHERE. The
    // destination's SIGLA is joined once, outside the union. The first sort key puts labels
    // without an emission date last, and the id settles equal dates. With a live label emitted on
    // 2 March and a reversed one on 28 February for the same box, the live one is the first row.
    return QStringList{QStringLiteral("SELECT TMP.*, DA.sigla SIGLA FROM (")} + kLabelColumns + kLiveLabelOnly
         + kLabelJoins + kLiveLabelJoins + QStringList{QStringLiteral("UNION ALL")} + kLabelColumns
         + kReversedLabelOnly + kLabelJoins + kReversedLabelJoins
         + QStringList{QStringLiteral(") TMP"),
                       QStringLiteral("LEFT JOIN velda_pec.destino_abate DA ON DA.id_destino_abate = TMP.ID_DESTINO_ABATE"),
                       QStringLiteral("ORDER BY CASE WHEN TMP.DATA_ETIQUETA IS NULL THEN 1 ELSE 0 END,"),
                       QStringLiteral("         TMP.DATA_ETIQUETA DESC, TMP.ID_LOTE_ENTRADA DESC")};
}

// One kind of operation of the history: the expressions of its columns and where it reads them.
// Lines written ' ' are blank, lines written '' are empty.
struct OperationKind {
    // An SQL expression and not plain text: a quoted literal, or a CASE where the name depends on
    // the row.
    QString operacao;
    // May give null, as the end of a count still under way does; historySql decides where such a
    // row is placed.
    const char *dataOperacao;
    // operationSql reads indexes 0 to 5, so a shorter list breaks the bounds rule of at(), and
    // entries after the sixth would be dropped silently.
    QStringList lines; // six
    // Also breaks ties between operations of the same moment when the history is numbered.
    const char *idLoteEntrada;
    QString status;
    // The expression becomes COR, which statusColour reads: 0 gives green, 1 red, and the 2 used
    // below falls to grey.
    const char *cor;
    // Everything after the select list, one piece per line. It has to restrict the rows to
    // :NUMERO_CAIXA and to the user's companies itself, since nothing outside the union does so.
    QStringList from; // FROM, joins and WHERE
};

// The SQL quotes belong to the value, because it is pasted into the statement as an expression.
const QString kBlank = QStringLiteral("' '");
const QString kEmpty = QStringLiteral("''");

// Needs the alias `alm` in the kind's FROM. The reversal kinds get it from kWarehouseJoin, and the
// inventory kind joins it on the inventory's warehouse.
QString warehouseLine()
{
    // QT_TRANSLATE_NOOP marks the caption for translation and yields the source text unchanged, so
    // what enters caption() is the Portuguese wording whatever the user's language.
    return concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Almoxarifado: ")), text("alm.codigo_almoxarifado"), literal(" - "), text("alm.nome")});
}

// The column comes with its alias, such as h.usuario for a block or rp.usuario for a requisition,
// and that alias must be joined by the kind.
QString userLine(const char *column)
{
    return concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Usuário: ")), text(column)});
}

// Consumption passes the production order's number here, while production passes the id_tabela_pcp
// of the label.
QString orderLine(const char *order)
{
    return concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "O.P.: ")), text(order)});
}

// Lines 1 to 4 of the production and consumption kinds: order, line, description, family.
QStringList productionLines(const char *order)
{
    // Gives four of the six lines, and the caller appends two: consumption adds the user and the
    // movement date, production two blanks. The aliases `lp` and `f` come from kProductionJoins,
    // but `t` has to be joined by the kind itself.
    return {orderLine(order),
            concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Linha de Produção: ")), text("lp.id_linha_producao"), literal(" - "), text("lp.descricao")}),
            concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Descrição: ")), text("t.descricao")}),
            concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Família: ")), text("f.codigo_familia"), literal(" - "), text("f.descricao")})};
}

// Both conditions refer to `t`, so these lines must come after its join. As left joins they keep
// the operation when the line or the family is not filled in.
const QStringList kProductionJoins = {
    QStringLiteral("  LEFT JOIN velda_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao"),
    QStringLiteral("  LEFT JOIN velda_pcp.familia f ON f.codigo_familia = t.codigo_familia"),
};

// Serves two sources: `cne` for the category of an entry invoice and `cp` for that of an order.
QString categoryLine(const char *code, const char *description)
{
    return concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Categoria: ")), text(code), literal(" - "), text(description)});
}

// With kind NF, number 123 and series 1 the line reads "Nota Fiscal: NF - 123 - Série: 1". Entry
// invoices pass columns of `ne`, exit invoices columns of `ns`.
QString invoiceLine(const char *kind, const char *number, const char *series)
{
    return concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Nota Fiscal: ")), text(kind), literal(" - "), text(number), caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", " - Série: ")), text(series)});
}

// The caption arrives as a variable, so the caller has to wrap the literal in QT_TRANSLATE_NOOP;
// the translation tools cannot pick it up here.
QString codeNameLine(const char *caption, const char *code, const char *separator, const char *name)
{
    // The parameter named caption hides the function of that name, hence the full sql::caption.
    return concat({sql::caption(caption), text(code), literal(separator), text(name)});
}

// The product and its material: every kind but blocks, declassifications and production reads the
// label's product through them.
QStringList productJoins(const char *productColumn)
{
    // Both joins are inner, so an operation whose product or material row does not exist gives no
    // card. The column is passed in because the inventory kind takes the product from `ipr` and
    // the others from `l`.
    return {QStringLiteral("  JOIN velda_ven.produto p ON p.sequencial_produto = %1").arg(QLatin1String(productColumn)),
            QStringLiteral("  JOIN velda_mat.material m ON m.codigo_material = p.codigo_material")};
}

// The live and the reversed table share the alias `l`, which lets kOfBox, kGrantedLabel and
// productJoins serve both.
const QString kLiveLabel = QStringLiteral("  FROM velda_pcp.lote_entrada l");
const QString kReversedLabel = QStringLiteral("  FROM velda_pcp.lote_entrada_estorno l");
// Opens the WHERE clause, so joins go before it and further conditions after it, starting with
// AND. It is built from kGrantedLabel when the program starts, and constants of one source file
// are initialised from top to bottom, so it has to stay below that one.
const QString kOfBox = QStringLiteral(" WHERE l.numero_caixa = :NUMERO_CAIXA\n") + kGrantedLabel;
// A left join, so a reversal is still listed when its warehouse row is not found.
const QString kWarehouseJoin =
    QStringLiteral("  LEFT JOIN velda_mat.almoxarifado alm ON alm.codigo_almoxarifado = l.codigo_almoxarifado");

// A reversed label with the joins and the condition of one reversal kind.
QStringList reversedFrom(const QStringList &joins, const QString &condition)
{
    // The kind's joins come before kOfBox and its condition after it, as the WHERE starts in
    // between. The condition therefore has to begin with AND.
    return QStringList{kReversedLabel} + productJoins("l.sequencial_produto") + QStringList{kWarehouseJoin} + joins
         + QStringList{kOfBox, condition};
}

// A reception's entry invoice counts when it is posted and matches the reception's number, series
// and the supplier of its entity.
const QString kMatchingEntryInvoice = QStringLiteral(
    "SELECT 1 FROM velda_mat.nota_entrada ne JOIN velda_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor"
    " WHERE f.id_entidade = r.id_entidade AND ne.nota_entrada = r.numero_nota_entrada"
    " AND ne.serie = r.serie_nota_entrada AND ne.lancada = 1");

// A label's reception with the joins and the condition of one reception kind.
QStringList receptionFrom(const QStringList &joins, const QString &condition)
{
    // The reception item and the reception are inner joins: a label that was not received yields
    // no row in these kinds. The entity is a left join, so a reception without one still counts.
    // An empty condition is allowed and leaves just a blank line in the SQL.
    return QStringList{kLiveLabel} + productJoins("l.sequencial_produto")
         + QStringList{QStringLiteral("  JOIN velda_ven.item_recepcao_produto ir ON ir.id_item_recepcao_produto = l.id_item_recepcao_produto"),
                       QStringLiteral("  JOIN velda_ven.recepcao_produto r ON r.id_recepcao_produto = ir.id_recepcao_produto"),
                       QStringLiteral("  LEFT JOIN velda_ven.entidade ent ON ent.id_entidade = r.id_entidade")}
         + joins + QStringList{kOfBox, condition};
}

// Shared by shipment and invoicing, which differ in the joins they add.
QStringList shipmentFrom(const QStringList &more)
{
    // The chain runs from the label's order lot to the order item and on to the order, with inner
    // joins, so a label not tied to an order gives no row. The order's category is optional. The
    // added joins may use `pe` and `cp`, since they come after both.
    return QStringList{kLiveLabel} + productJoins("l.sequencial_produto")
         + QStringList{QStringLiteral("  JOIN velda_ven.item_pedido_lote ipl ON ipl.id_item_pedido_lote = l.id_item_pedido_lote"),
                       QStringLiteral("  JOIN velda_ven.item_pedido ip ON ip.id_item_pedido = ipl.id_item_pedido"),
                       QStringLiteral("  JOIN velda_ven.pedido pe ON pe.sequencial_pedido = ip.sequencial_pedido"),
                       QStringLiteral("  LEFT JOIN velda_ven.categoria_pedido cp ON cp.codigo_categoria_pedido = pe.codigo_categoria_pedido")}
         + more + QStringList{kOfBox};
}

// The n-th reason of a label's declassifications, in the order they were recorded.
QString reasonLine(int n)
{
    return QStringLiteral("MAX(CASE WHEN d.n = %1 THEN d.motivo END)").arg(n);
}

// The table of operation kinds, rebuilt on each call. Its order has no effect on the screen,
// because the history is sorted by date outside the union. A new kind has to give six lines, join
// each alias its expressions use, and filter by box and company. Operation names and statuses come
// back as text and pass through shell::fixedWordText in historyCards, so a word changed here
// changes what that function receives.
std::vector<OperationKind> operationKinds()
{
    // The three reception kinds exclude one another. Take a reception with invoice 500, series 1:
    // if its supplier has a posted entry invoice 500/1, the first kind applies. If that invoice is
    // missing or not posted, the second applies when the reception has no exit invoice, with the
    // invoice and category captions left bare, and the "NFe Cancelada" kind when it has one.
    // Production likewise leaves out labels that came from a reception or a return. In the
    // invoicing kind the exit invoice is an inner join, so an order not yet invoiced shows its
    // shipment alone.
    return {
        {literal("Estorno Produção"), "l.data_estorno",
         {userLine("l.usuario_estorno"),
          concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Motivo: ")), text("me.codigo_motivo_estorno"), literal(" - "), text("me.descricao")}),
          warehouseLine(), kBlank, concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "OP: ")), text("l.id_tabela_pcp"), literal(" - "), text("t.descricao")}),
          kBlank},
         "l.id_lote_entrada", literal("Estornada"), "1",
         reversedFrom({QStringLiteral("  LEFT JOIN velda_pcp.motivo_estorno_producao me"
                                      " ON me.codigo_motivo_estorno = l.codigo_motivo_estorno"),
                       QStringLiteral("  LEFT JOIN velda_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp")},
                      QStringLiteral("   AND l.id_item_recepcao_produto IS NULL AND l.id_boletim_ocorrencia_dev IS NULL"))},
        {literal("Excluída - Devolução Física"), "l.data_estorno",
         {userLine("l.usuario_estorno"), warehouseLine(), concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "B.O.: ")), text("bo.id_boletim_ocorrencia_dev")}),
          codeNameLine(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Cliente: "), "cl.codigo_cliente", "-", "cl.razao_social"), kBlank, kBlank},
         "l.id_lote_entrada", literal("Excluída"), "1",
         reversedFrom({QStringLiteral("  LEFT JOIN velda_ven.boletim_ocorrencia_dev bo"
                                      " ON bo.id_boletim_ocorrencia_dev = l.id_boletim_ocorrencia_dev"),
                       QStringLiteral("  LEFT JOIN velda_fin.cliente cl ON cl.codigo_cliente = bo.codigo_cliente")},
                      QStringLiteral("   AND l.id_boletim_ocorrencia_dev IS NOT NULL"))},
        {literal("Excluída - Recepção de Produtos"), "l.data_estorno",
         {userLine("l.usuario_estorno"), warehouseLine(), concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Recepção Nro.: ")), text("r.id_recepcao_produto")}),
          codeNameLine(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Fornecedor: "), "fo.codigo_fornecedor", "-", "fo.nome"), kBlank, kBlank},
         "l.id_lote_entrada", literal("Excluída"), "1",
         reversedFrom({QStringLiteral("  LEFT JOIN velda_ven.item_recepcao_produto ir"
                                      " ON ir.id_item_recepcao_produto = l.id_item_recepcao_produto"),
                       QStringLiteral("  LEFT JOIN velda_ven.recepcao_produto r ON r.id_recepcao_produto = ir.id_recepcao_produto"),
                       QStringLiteral("  LEFT JOIN velda_mat.fornecedor fo ON fo.id_entidade = r.id_entidade")},
                      QStringLiteral("   AND l.id_item_recepcao_produto IS NOT NULL"))},
        {QStringLiteral("CASE WHEN h.bloqueado = 1 THEN 'Produção Bloqueada' ELSE 'Produção Desbloqueada' END"),
         "h.data_operacao",
         {kEmpty, kEmpty, userLine("h.usuario"),
          QStringLiteral("COALESCE(%1, '')").arg(shell::sql::signatureOfHistoryRow(QStringLiteral("h.id_hist_bloqueio_lote_entrada"))),
          codeNameLine(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Setor Responsável: "), "s.codigo_setor", " - ", "s.descricao"),
          concat({QStringLiteral("CASE WHEN h.bloqueado = 1 THEN %1 ELSE %2 END")
                      .arg(caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Motivo Bloqueio: ")),
                           caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Motivo Desbloqueio: "))),
                  text("mb.codigo_motivo_bloqueio"), literal(" - "), text("mb.descricao")})},
         "l.id_lote_entrada", QStringLiteral("CASE WHEN h.bloqueado = 1 THEN 'Bloqueada' ELSE 'Desbloqueada' END"),
         "CASE WHEN h.bloqueado = 1 THEN 1 ELSE 0 END",
         {QStringLiteral("  FROM velda_pcp.hist_bloqueio_lote_entrada h"),
          QStringLiteral("  JOIN velda_pcp.lote_entrada l ON l.id_lote_entrada = h.id_lote_entrada"),
          QStringLiteral("  LEFT JOIN velda_pcp.setor_industria s ON s.id_setor_industria = h.id_setor_industria"),
          QStringLiteral("  LEFT JOIN velda_pcp.motivo_bloqueio mb ON mb.id_motivo_bloqueio = h.id_motivo_bloqueio"), kOfBox}},
        {literal("Recepção"), "COALESCE(l.data_emissao, l.data_producao)",
         {invoiceLine("ne.especie", "ne.nota_entrada", "ne.serie"),
          categoryLine("cne.codigo_categoria_nota_entrada", "cne.descricao"),
          codeNameLine(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Fornecedor: "), "ent.codigo_entidade", " - ", "ent.nome"),
          concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Recepção Nro: ")), text("r.id_recepcao_produto")}), kBlank, kBlank},
         "l.id_lote_entrada", literal("Recepcionada"), "0",
         receptionFrom({QStringLiteral("  JOIN velda_mat.fornecedor fo ON fo.id_entidade = r.id_entidade"),
                        QStringLiteral("  JOIN velda_mat.nota_entrada ne ON ne.codigo_fornecedor = fo.codigo_fornecedor"
                                       " AND ne.nota_entrada = r.numero_nota_entrada AND ne.serie = r.serie_nota_entrada"
                                       " AND ne.lancada = 1"),
                        QStringLiteral("  LEFT JOIN velda_mat.categoria_nota_entrada cne"
                                       " ON cne.codigo_categoria_nota_entrada = ne.codigo_categoria_nota_entrada")},
                       QString())},
        {literal("Recepção"), "COALESCE(l.data_emissao, l.data_producao)",
         {caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Nota Fiscal: ")), caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Categoria: ")), codeNameLine(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Fornecedor: "), "ent.codigo_entidade", " - ", "ent.nome"),
          concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Recepção Nro: ")), text("r.id_recepcao_produto")}), kBlank, kBlank},
         "l.id_lote_entrada", literal("Recepcionada"), "0",
         receptionFrom({}, QStringLiteral("   AND r.sequencial_nota_saida IS NULL AND NOT EXISTS (%1)").arg(kMatchingEntryInvoice))},
        {literal("Recepção - NFe Cancelada"), "COALESCE(l.data_emissao, l.data_producao)",
         {concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Nota Fiscal: ")), text("ns.numero_nota"), caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", " Série: ")), text("ns.serie")}),
          categoryLine("cp.codigo_categoria_pedido", "cp.descricao"),
          codeNameLine(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Cliente: "), "ent.codigo_entidade", " - ", "ent.nome"),
          concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Recepção Nro: ")), text("r.id_recepcao_produto")}),
          concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Data Cancelamento: ")), sql::dayFirst("ns.data_cancelamento", false)}), kBlank},
         "l.id_lote_entrada", literal("Recepcionada"), "0",
         receptionFrom({QStringLiteral("  JOIN velda_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida"),
                        QStringLiteral("  LEFT JOIN velda_ven.categoria_pedido cp"
                                       " ON cp.codigo_categoria_pedido = ns.codigo_categoria_pedido")},
                       QStringLiteral("   AND NOT EXISTS (%1)").arg(kMatchingEntryInvoice))},
        {literal("Expedição"), "ipl.data_movimentacao",
         {concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Pedido Nro: ")), text("pe.sequencial_pedido")}), categoryLine("cp.codigo_categoria_pedido", "cp.descricao"),
          codeNameLine(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Cliente: "), "cl.codigo_cliente", " - ", "cl.razao_social"), kBlank, userLine("ipl.usuario_criacao"), kBlank},
         "l.id_lote_entrada", literal("Expedida"), "0",
         shipmentFrom({QStringLiteral("  LEFT JOIN velda_fin.cliente cl ON cl.codigo_cliente = pe.codigo_cliente")})},
        {literal("Faturamento"), "COALESCE(nf.data_criacao, pe.data_faturamento)",
         {invoiceLine("ns.especie", "ns.numero_nota", "ns.serie"), categoryLine("cp.codigo_categoria_pedido", "cp.descricao"),
          concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Cliente: ")), text("pe.codigo_cliente"), literal(" - "), text("cl.razao_social")}),
          concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Pedido Nro: ")), text("pe.sequencial_pedido")}), kBlank, kBlank},
         "l.id_lote_entrada", literal("Vendida"), "2",
         shipmentFrom({QStringLiteral("  JOIN velda_mat.nota_saida ns ON ns.sequencial_pedido = pe.sequencial_pedido"),
                       QStringLiteral("  LEFT JOIN velda_nfe.nota_fiscal nf ON nf.sequencial_nota_saida = ns.sequencial_nota_saida"),
                       QStringLiteral("  LEFT JOIN velda_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente")})},
        {literal("Devolução"), "COALESCE(l.data_emissao, l.data_producao)",
         {invoiceLine("ne.especie", "ne.nota_entrada", "ne.serie"),
          categoryLine("cne.codigo_categoria_nota_entrada", "cne.descricao"),
          codeNameLine(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Cliente: "), "cl.codigo_cliente", " - ", "cl.razao_social"),
          concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "B.O.: ")), text("bo.id_boletim_ocorrencia_dev")}), kBlank, kBlank},
         "l.id_lote_entrada", literal("Devolvida"), "0",
         QStringList{kLiveLabel} + productJoins("l.sequencial_produto")
             + QStringList{QStringLiteral("  JOIN velda_ven.item_lote_devolucao ild ON ild.id_item_lote_devolucao = l.id_item_lote_devolucao"),
                           QStringLiteral("  JOIN velda_ven.boletim_ocorrencia_dev_item boi"
                                          " ON boi.id_boletim_ocorrencia_dev_item = ild.id_boletim_ocorrencia_dev_item"),
                           QStringLiteral("  JOIN velda_ven.boletim_ocorrencia_dev bo"
                                          " ON bo.id_boletim_ocorrencia_dev = boi.id_boletim_ocorrencia_dev"),
                           QStringLiteral("  LEFT JOIN velda_mat.nota_entrada ne ON ne.sequencial_nota_entrada = bo.sequencial_nota_entrada"),
                           QStringLiteral("  LEFT JOIN velda_mat.categoria_nota_entrada cne"
                                          " ON cne.codigo_categoria_nota_entrada = ne.codigo_categoria_nota_entrada"),
                           QStringLiteral("  LEFT JOIN velda_fin.cliente cl ON cl.codigo_cliente = ne.codigo_cliente"), kOfBox}},
        {literal("Requisição"), "rp.data_movimentacao",
         {concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Nro Requisição: ")), text("rp.numero_requisicao")}), userLine("rp.usuario"), kBlank, kBlank, kBlank,
          kBlank},
         "l.id_lote_entrada", literal("Requisitada"), "2",
         QStringList{kLiveLabel} + productJoins("l.sequencial_produto")
             + QStringList{QStringLiteral("  JOIN velda_ven.requisicao_produto_item rpi"
                                          " ON rpi.id_requisicao_produto_item = l.id_requisicao_produto_item"),
                           QStringLiteral("  JOIN velda_ven.requisicao_produto rp ON rp.id_requisicao_produto = rpi.id_requisicao_produto"),
                           kOfBox}},
        {literal("Cancelada em Inventário"), "inv.data_fim_contagem",
         {concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Nro Inventário: ")), text("inv.numero_inventario")}), warehouseLine(), kBlank, kBlank, kBlank, kBlank},
         "ic.id_lote_entrada", literal("Cancelada"), "1",
         QStringList{QStringLiteral("  FROM velda_pcp.inventario_canceladas ic"),
                     QStringLiteral("  JOIN velda_pcp.inventario_produto ipr ON ipr.id_inventario_produto = ic.id_inventario_produto"),
                     QStringLiteral("  JOIN velda_pcp.inventario inv ON inv.id_inventario = ipr.id_inventario")}
             + productJoins("ipr.sequencial_produto")
             + QStringList{QStringLiteral("  LEFT JOIN velda_mat.almoxarifado alm ON alm.codigo_almoxarifado = inv.codigo_almoxarifado"),
                           QStringLiteral(" WHERE ic.numero_caixa = :NUMERO_CAIXA"),
                           QStringLiteral("   AND ") + shell::sql::grantedWarehouse(QStringLiteral("inv.codigo_almoxarifado"))}},
        {literal("Consumo em O.P."), "pd.data_movimentacao",
         productionLines("op.numero_ordem_producao")
             + QStringList{userLine("pd.usuario"),
                           concat({caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Data Movimentação: ")), sql::dayFirst("l.data_movimentacao_saida", true)})},
         "l.id_lote_entrada", literal("Consumida Produção"), "2",
         QStringList{kLiveLabel} + productJoins("l.sequencial_produto")
             + QStringList{QStringLiteral("  JOIN velda_pec.pesagem_desossa pd ON pd.id_lote_entrada = l.id_lote_entrada"),
                           QStringLiteral("  LEFT JOIN velda_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao"),
                           QStringLiteral("  LEFT JOIN velda_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp")}
             + kProductionJoins + QStringList{kOfBox}},
        {literal("Desclassificação Quartos"), "MAX(d.data_desclassificacao)",
         {reasonLine(1), reasonLine(2), reasonLine(3), reasonLine(4), reasonLine(5), reasonLine(6)},
         "d.id_lote_entrada", literal("Quarto Desclassificado"), "2",
         {QStringLiteral("  FROM (SELECT h.id_lote_entrada, h.data_desclassificacao, %1 || md.descricao motivo,")
              .arg(caption(QT_TRANSLATE_NOOP("inquiry::HistoryCards", "Motivo - "))),
          QStringLiteral("               ROW_NUMBER() OVER (PARTITION BY h.id_lote_entrada"),
          QStringLiteral("                                  ORDER BY h.data_desclassificacao, h.id_historico_anomalia_quartos) n"),
          QStringLiteral("          FROM velda_pcp.historico_anomalia_quartos h"),
          QStringLiteral("          JOIN velda_pcp.lote_entrada l ON l.id_lote_entrada = h.id_lote_entrada"),
          QStringLiteral("          JOIN velda_pec.motivo_desclassificacao md ON md.sigla = h.sigla_motivo"),
          QStringLiteral("         WHERE l.numero_caixa = :NUMERO_CAIXA"),
          kGrantedLabel + QStringLiteral(") d"),
          QStringLiteral(" GROUP BY d.id_lote_entrada")}},
        {literal("Produção"), "COALESCE(l.data_emissao, l.data_producao)",
         productionLines("l.id_tabela_pcp") + QStringList{kBlank, kBlank}, "l.id_lote_entrada", literal("Produzida"), "0",
         QStringList{kLiveLabel, QStringLiteral("  LEFT JOIN velda_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp")}
             + kProductionJoins
             + QStringList{kOfBox, QStringLiteral("   AND l.id_item_recepcao_produto IS NULL AND l.id_item_lote_devolucao IS NULL")}},
    };
}

// Writes one kind as a SELECT of eleven columns. The names, the number and the order are the same
// for each kind, as the union and historyCards require.
QStringList operationSql(const OperationKind &kind)
{
    // Both expressions are filled in by one arg call, so text inside the first cannot be mistaken
    // for the second placeholder.
    QStringList sql{QStringLiteral("SELECT %1 OPERACAO, %2 DATA_OPERACAO,").arg(kind.operacao, QLatin1String(kind.dataOperacao))};
    // For the first line, kBlank becomes "' ' LINHA_1,". The expression is put in before the
    // number, so it must not contain a marker such as %1 of its own: the second arg would fill
    // that one instead.
    for (int n = 0; n < 6; ++n)
        sql << QStringLiteral("       %1 LINHA_%2,").arg(kind.lines.at(n)).arg(n + 1);
    // COR ends the select list, so no comma follows it; the kind's FROM comes next.
    sql << QStringLiteral("       %1 ID_LOTE_ENTRADA, %2 STATUS, %3 COR")
               .arg(QLatin1String(kind.idLoteEntrada), kind.status, QLatin1String(kind.cor));
    return sql + kind.from;
}

// Equal rows collapse; the numbering runs from the oldest operation and the newest comes first.
// An undated operation numbers last on both engines, as an empty date sorts after every date: it
// is one still under way (an inventory whose counting has not ended), so it sets the status.
QStringList historySql()
{
    // DISTINCT works in the inner query, before the numbering. In the same SELECT the row numbers
    // would make equal rows differ, and nothing would collapse. With a production on 10 January, a
    // shipment on the 12th and an inventory still being counted, the numbers are 1, 2 and 3, and
    // the screen lists 3, 2, 1. The id and the operation's name after the date decide between
    // operations of the same moment.
    QStringList sql{QStringLiteral("SELECT H.*,"),
                    QStringLiteral("       ROW_NUMBER() OVER (ORDER BY CASE WHEN H.DATA_OPERACAO IS NULL THEN 1 ELSE 0 END,"),
                    QStringLiteral("                                   H.DATA_OPERACAO, H.ID_LOTE_ENTRADA, H.OPERACAO) SEQUENCIA_OPERACAO"),
                    QStringLiteral("  FROM (SELECT DISTINCT U.* FROM (")};
    // UNION ALL goes between two kinds, so the first is written without it. The plain union may
    // repeat rows, which the DISTINCT around it removes.
    bool first = true;
    for (const OperationKind &kind : operationKinds()) {
        if (!first)
            sql << QStringLiteral("UNION ALL");
        first = false;
        sql += operationSql(kind);
    }
    // Closes the two brackets opened above and names them: U is the raw union, H the rows without
    // duplicates.
    sql << QStringLiteral(") U) H") << QStringLiteral("ORDER BY SEQUENCIA_OPERACAO DESC");
    return sql;
}

} // namespace

// Call this once before openBarcodeLayout, which sets parameters and reopens but gives the query
// no statement.
void prepareBarcodeLayoutQuery(db::Query &layout)
{
    layout.setSql(kBarcodeLayoutSql);
}

// Looks up where one column lies in codes of the given length; the length is the key of the
// layout, so a 20-character code is searched under CAMPO_CHAVE 20. If several rows match, the one
// the query stands on after the open is used.
BarcodeField openBarcodeLayout(db::Query &layout, const QString &column, int length)
{
    // The query may still be open from the lookup of another column, so it is closed before the
    // parameters change.
    layout.close();
    layout.setParam(QStringLiteral("CAMPO_CHAVE"), length);
    layout.setParam(QStringLiteral("COLUNA_RELACIONADA"), column);
    layout.open();
    // No layout for this length, or none for this column, gives a default BarcodeField instead of
    // an error.
    if (layout.recordCount() == 0)
        return {};
    // The two numbers are copied out, so the result stays good when the same query is reopened for
    // the next column.
    return {int(layout.field(QStringLiteral("POSICAO")).toInt()), int(layout.field(QStringLiteral("QTD_DIGITOS")).toInt())};
}

// Uses a query of its own, which leaves the caller's layout query as it was.
bool printsFactoryCode(db::Database &database, int company)
{
    db::Query query(database);
    query.setSql(kPrintsFactoryCodeSql);
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), company);
    query.open();
    // One row with 1 among the company's parameters is enough, as the statement takes the maximum.
    return query.field(QStringLiteral("IMPRIME_EMPRESA")).toInt() == 1;
}

// Combines three lookups: the place of the box number, the width of the factory code, and whether
// the current company prints that code. The layout query must already have its statement, and it
// is left open on the factory code's lookup. The result is whatever cutBoxNumber makes of the
// code, including an empty optional.
std::optional<QString> decodeBoxNumber(db::Database &database, db::Query &layout, const QString &code)
{
    const int length = int(code.size());
    const BarcodeField box = openBarcodeLayout(layout, QStringLiteral("NUMERO_CAIXA"), length);
    const BarcodeField factory = openBarcodeLayout(layout, QStringLiteral("CODIGO_FABRICA"), length);
    // The factory code's width counts when the company prints it and is 0 otherwise: a width of 4
    // gives 4 with IMPRIME_EMPRESA 1, and 0 with IMPRIME_EMPRESA 0.
    const int extra = printsFactoryCode(database, shell::currentCompany(database)) ? factory.qtdDigitos : 0;
    return cutBoxNumber(code, box, extra);
}

// Sets the statement and the field types but neither binds NUMERO_CAIXA nor opens the query; the
// caller does both. The result can have more than one row, because live and reversed labels with
// the same box number are both returned, newest emission first.
void prepareLabelQuery(db::Query &label)
{
    label.setSql(labelSql());
    label.setReadsFromStandby(true);
    // Some of these columns are bare NULLs in one branch of the union: DATA_DEVOLUCAO and
    // DATA_REQUISICAO for a reversed label, DATA_ESTORNO for a live one. Declaring the type fixes
    // it for both. The names have to match the aliases in the select lists, so a date column added
    // there belongs here too.
    for (const char *date : {"DATA_PRODUCAO", "DATA_VALIDADE", "DATA_ETIQUETA", "DATA_CANCELAMENTO", "DATA_RECEPCAO",
                             "DATA_DEVOLUCAO", "DATA_REQUISICAO", "DATA_ESTORNO"})
        label.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    // PESO_BRUTO is not stored but computed as net weight plus tare: 25.300 and 0.450 give 25.750.
    // If either is null, the sum is null as well.
    for (const char *weight : {"QUANTIDADE", "PESO_BRUTO", "TARA_TOTAL", "PESO_LIQUIDO"})
        label.declareFieldType(QString::fromLatin1(weight), db::FieldType::Decimal);
}

// Like the label query, this one is left closed and needs NUMERO_CAIXA before it is opened.
// historyCards finds the columns by name, so the aliases written by operationSql and historySql
// have to stay as they are.
void prepareHistoryQuery(db::Query &history)
{
    history.setSql(historySql());
    history.setReadsFromStandby(true);
    // Each kind takes this date from a different expression; the declaration gives the column one
    // type, which historyCards reads with toDateTime.
    history.declareFieldType(QStringLiteral("DATA_OPERACAO"), db::FieldType::DateTime);
}

} // namespace inquiry
