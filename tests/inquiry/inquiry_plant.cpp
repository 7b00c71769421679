/*
 * Fills an empty suite with one small, hand-linked set of rows and prepares the session for the
 * inquiry tests. The rows sit in a constant array of SQL statements, which the loader runs one by
 * one in array order; it then grants the companies to the given user and selects the session's
 * company. The rows are tied together by literal ids rather than generated ones, so a test can
 * name a label, an address or a product by number and update it directly. The array and the tests'
 * expected values therefore have to change together.
 */
#include "inquiry_plant.h"

#include "database.h"
#include "engines.h"

namespace inquiry_test {

namespace {

// Ids are written by hand and repeated wherever a row is referred to. Label 1 shows the chain: its
// product 4 has code 1004, its address 2 is 'Rua B', and its net weight 118.5 plus tare 1.25 gives
// the gross 119.75 the screen test expects. Companies, products, addresses and partners stand
// before the labels that name them. Label 1 and requisition item 1 name each other, so one of the
// two has to come first; here it is the item. A new row needs an id not yet used in its table.
const char *const kPlant[] = {
    "INSERT INTO velda_fis.empresa (codigo_empresa, razao_social, sif) VALUES (1, 'Vale Verde', '4267'), (2, 'Serra', '3150')",
    "INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Central')",
    "INSERT INTO velda_mat.camara (id_camara, descricao, codigo_camara) VALUES (1, 'Câmara 01', 1), (2, 'Câmara 02', 2)",
    "INSERT INTO velda_mat.endereco_almoxarifado (id_endereco_almoxarifado, descricao, codigo_almoxarifado, id_camara) "
    "VALUES (1, 'Rua A', 10, 2), (2, 'Rua B', 10, 1)",
    "INSERT INTO velda_mat.material (codigo_material, descricao) VALUES (1, 'Carne')",
    "INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao, codigo_material) "
    "VALUES (1, 1001, 'Picanha', 'CCO', 1), (2, 1002, 'Contrafilé', NULL, 1), (3, 2001, 'Fígado', 'MIU', 1), "
    "(4, 1004, 'Traseiro com osso', 'CCO', 1)",
    "INSERT INTO velda_pcp.familia (codigo_familia, descricao) VALUES (1, 'Cortes nobres')",
    "INSERT INTO velda_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa) VALUES (5, 'Desossa 1', 1)",
    "INSERT INTO velda_pcp.tabela_pcp (id_tabela_pcp, descricao, data_programacao, id_linha_producao, codigo_empresa, "
    "codigo_familia) VALUES (7, 'OP 7', '2024-03-01 00:00:00', 5, 1, 1), (8, 'OP 8', '2024-03-06 00:00:00', 5, 1, 1)",
    "INSERT INTO velda_pcp.item_tabela_pcp (id_tabela_pcp, sequencial_produto, data_emissao) VALUES "
    "(7, 4, '2024-03-01 06:00:00'), (7, 2, '2024-03-01 05:00:00')",
    "INSERT INTO velda_pcp.ordem_producao (id_ordem_producao, numero_ordem_producao, id_tabela_pcp) VALUES (70, 701, 7), "
    "(80, 801, 8)",
    "INSERT INTO velda_pcp.pallet (id_pallet, data_abertura, situacao) VALUES (1, '2024-03-01 07:00:00', 'E')",
    "INSERT INTO velda_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao) VALUES (1, 'L2403', 'Lote março')",
    "INSERT INTO velda_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino) VALUES "
    "(1, 'MI', 'Mercado Interno', 'D'), (2, 'UE', 'União Europeia', 'D'), (3, 'CN', 'China', 'D')",
    "INSERT INTO velda_pec.lote_abate (id_lote_abate, data, sequencia, id_destino_abate, propriedade_rural, cidade, uf) "
    "VALUES (1, '2024-03-01 00:00:00', 1, 1, 'Fazenda Boa Vista', 'Rio Verde', 'GO'), "
    "(2, '2024-03-01 00:00:00', 2, 3, 'Fazenda Santa Luzia', 'Jataí', 'GO')",
    "INSERT INTO velda_pec.registro_abate (id_registro_abate, id_lote_abate, procedencia_final, procedencia_final_b) "
    "VALUES (1, 1, 2, 3), (2, 2, NULL, NULL)",
    "INSERT INTO velda_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_lote_abate) VALUES (1, 1, 1), "
    "(2, 1, 1), (3, 2, 2)",
    "INSERT INTO velda_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso) VALUES (1, 1, 250), (2, 2, 260)",
    "INSERT INTO velda_pec.motivo_desclassificacao (sigla, descricao) VALUES ('A', 'Hematoma'), ('B', 'Abscesso'), "
    "('C', 'Contusão'), ('D', 'Fratura'), ('E', 'Contaminação'), ('F', 'Gordura'), ('G', 'Sétimo motivo')",
    "INSERT INTO velda_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (1, 5001, 'Frigorífico Parceiro')",
    "INSERT INTO velda_mat.fornecedor (codigo_fornecedor, nome, id_entidade) VALUES (501, 'Parceiro Fornecedor', 1)",
    "INSERT INTO velda_mat.categoria_nota_entrada (codigo_categoria_nota_entrada, descricao) VALUES (1, 'Compra'), "
    "(2, 'Devolução')",
    "INSERT INTO velda_fin.cliente (codigo_cliente, razao_social) VALUES (101, 'Bom Preço')",
    "INSERT INTO velda_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, lancada, codigo_fornecedor, "
    "codigo_categoria_nota_entrada, codigo_cliente) VALUES (1, 15001, '1', 'NF-e', 1, 501, 1, NULL), "
    "(2, 880, '1', 'NF-e', 1, NULL, 2, 101)",
    "INSERT INTO velda_ven.categoria_pedido (codigo_categoria_pedido, descricao) VALUES (1, 'Venda MI')",
    "INSERT INTO velda_ven.pedido (sequencial_pedido, data_emissao, codigo_cliente, data_faturamento, "
    "codigo_categoria_pedido) VALUES (7001, '2024-03-10 09:00:00', 101, '2024-03-12 08:00:00', 1)",
    "INSERT INTO velda_mat.nota_saida (sequencial_nota_saida, numero_nota, serie, especie, data_cancelamento, "
    "codigo_categoria_pedido, codigo_cliente, sequencial_pedido) VALUES (1, 33001, '1', 'NF-e', NULL, 1, 101, 7001), "
    "(3, 33010, '1', 'NF-e', '2024-03-05 16:00:00', 1, 101, NULL)",
    "INSERT INTO velda_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, data_criacao) VALUES (1, 1, '2024-03-12 08:30:00')",
    "INSERT INTO velda_ven.recepcao_produto (id_recepcao_produto, data_recepcao, numero_nota_entrada, serie_nota_entrada, "
    "id_entidade, codigo_empresa, sequencial_nota_saida) VALUES (1, '2024-03-03 08:00:00', 15001, '1', 1, 1, NULL), "
    "(2, '2024-03-06 08:00:00', 99, '1', 1, 1, NULL), (3, '2024-03-07 08:00:00', 33010, '1', 1, 1, 3)",
    "INSERT INTO velda_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) VALUES (1, 1), (2, 2), "
    "(3, 3), (4, 1)",
    "INSERT INTO velda_ven.item_pedido (id_item_pedido, sequencial_pedido, sequencial_produto) VALUES (1, 7001, 4)",
    "INSERT INTO velda_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, data_movimentacao, usuario_criacao) "
    "VALUES (1, 1, '2024-03-11 14:00:00', 'expedicao')",
    "INSERT INTO velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, sequencial_nota_entrada, "
    "data) VALUES (1, 101, 2, '2024-03-20 10:00:00')",
    "INSERT INTO velda_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev) "
    "VALUES (1, 1)",
    "INSERT INTO velda_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) VALUES (1, 1)",
    "INSERT INTO velda_ven.item_lote_devolucao (id_item_lote_devolucao, id_lote_devolucao, id_boletim_ocorrencia_dev_item) "
    "VALUES (1, 1, 1)",
    "INSERT INTO velda_ven.requisicao_produto (id_requisicao_produto, numero_requisicao, usuario, data_movimentacao) "
    "VALUES (1, 4501, 'maria', '2024-03-18 15:00:00')",
    "INSERT INTO velda_ven.requisicao_produto_item (id_requisicao_produto_item, id_requisicao_produto, id_lote_entrada) "
    "VALUES (1, 1, 1)",
    "INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (1, 10, 'Qualidade')",
    "INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo) VALUES "
    "(1, 1, 'Temperatura', 'B'), (11, 11, 'Aprovado', 'D')",
    "INSERT INTO velda_pcp.motivo_estorno_producao (codigo_motivo_estorno, descricao) VALUES (2, 'Duplicada')",
    "INSERT INTO velda_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, documento, lote, sif) "
    "VALUES (1, 1, 'NF 15001', 'L-1', '2015')",
    "INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, "
    "id_endereco_almoxarifado, id_camara, id_pallet, id_tabela_pcp, data_producao, data_abate, codigo_sif, bloqueado, "
    "expedido, cancelado, liberado_saida, id_item_pedido_lote, id_item_recepcao_produto, id_item_lote_devolucao, peso, "
    "id_rastreio_origem, procedencia, data_impressa, quantidade, peso_liquido, tara_total, data_validade, data_emissao, "
    "id_parametro_lote, id_requisicao_produto_item, data_movimentacao_saida) VALUES "
    "(1, 'HIST000001', 4, 10, 2, 1, 1, 7, '2024-03-01 10:00:00', NULL, '4267', 0, 1, 0, 1, 1, NULL, NULL, 118.5, NULL, "
    "NULL, '2024-03-01 00:00:00', 1, 118.5, 1.25, '2024-04-30 00:00:00', '2024-03-01 10:00:00', 1, 1, '2024-03-04 07:45:00'), "
    "(2, 'RECE000002', 1, 10, NULL, NULL, NULL, NULL, '2024-03-03 08:30:00', NULL, NULL, 0, 0, 0, 0, NULL, 1, NULL, 19, "
    "NULL, NULL, NULL, 6, 19, 0.85, NULL, '2024-03-03 08:30:00', NULL, NULL, NULL), "
    "(3, 'RECE000003', 1, 10, NULL, NULL, NULL, NULL, '2024-03-06 08:30:00', NULL, NULL, 0, 0, 0, 0, NULL, 2, NULL, 19, "
    "NULL, NULL, NULL, 6, 19, 0.85, NULL, '2024-03-06 08:30:00', NULL, NULL, NULL), "
    "(4, 'RECE000004', 1, 10, NULL, NULL, NULL, NULL, '2024-03-07 08:30:00', NULL, NULL, 0, 0, 0, 0, NULL, 3, NULL, 19, "
    "NULL, NULL, NULL, 6, 19, 0.85, NULL, '2024-03-07 08:30:00', NULL, NULL, NULL), "
    "(5, 'DEVO000005', 1, 10, NULL, NULL, NULL, NULL, '2024-03-01 10:30:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, 1, 19, "
    "NULL, NULL, NULL, 6, 19, 0.85, NULL, '2024-03-20 10:00:00', NULL, NULL, NULL), "
    "(6, 'CANC000006', 2, 10, NULL, NULL, NULL, 7, '2024-03-01 10:50:00', NULL, NULL, 0, 0, 1, 0, NULL, NULL, NULL, 20, "
    "NULL, NULL, '2024-03-01 00:00:00', 8, 20, 0.9, NULL, '2024-03-01 10:50:00', NULL, NULL, NULL), "
    "(7, 'BLOQ000007', 2, 10, 1, 2, NULL, 7, '2024-03-01 11:00:00', NULL, NULL, 1, 0, 0, 0, NULL, NULL, NULL, 20, "
    "NULL, NULL, '2024-03-01 00:00:00', 8, 20, 0.9, NULL, '2024-03-01 11:00:00', NULL, NULL, NULL), "
    "(8, 'PROD000008', 2, 10, NULL, NULL, NULL, NULL, '2024-03-07 09:00:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 20, "
    "NULL, NULL, '2024-03-07 00:00:00', 8, 20, 0.9, NULL, '2024-03-07 09:00:00', NULL, NULL, NULL), "
    "(9, 'DUPL000009', 1, 10, NULL, NULL, NULL, NULL, '2024-03-02 08:00:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 18, "
    "NULL, NULL, NULL, 6, 18, 0.85, NULL, '2024-03-02 08:00:00', NULL, NULL, NULL), "
    "(10, 'DUPL000010', 1, 10, NULL, NULL, NULL, NULL, '2024-01-31 08:00:00', '2024-02-28 00:00:00', '2015', 0, 0, 1, 0, "
    "NULL, 4, NULL, 96, 1, NULL, NULL, 1, 96, 0, NULL, '2024-01-31 08:00:00', NULL, NULL, NULL), "
    "(11, 'OSSO000011', 4, 10, NULL, NULL, NULL, 7, '2024-03-01 11:30:00', '2024-03-01 00:00:00', NULL, 0, 0, 0, 0, NULL, "
    "NULL, NULL, 120.5, NULL, NULL, '2024-03-01 00:00:00', 1, 120.5, 0, NULL, '2024-03-01 11:30:00', NULL, NULL, NULL), "
    "(12, 'SOSS000012', 2, 10, NULL, NULL, NULL, NULL, '2024-03-06 09:00:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 21, "
    "NULL, NULL, '2024-03-06 00:00:00', 8, 21, 0.9, NULL, '2024-03-06 09:00:00', NULL, NULL, NULL), "
    "(13, 'QUAR000013', 4, 10, NULL, NULL, NULL, NULL, '2024-03-05 09:00:00', '2024-03-01 00:00:00', NULL, 0, 0, 1, 0, "
    "NULL, NULL, NULL, 105, NULL, NULL, NULL, 1, 105, 0, NULL, '2024-03-05 09:00:00', NULL, NULL, NULL), "
    "(14, 'SOSS000014', 2, 10, NULL, NULL, NULL, 8, '2024-03-06 09:10:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 21, "
    "NULL, 2, '2024-03-06 00:00:00', 8, 21, 0.9, NULL, '2024-03-06 09:10:00', NULL, NULL, NULL), "
    "(15, 'MIUD000015', 3, 10, NULL, NULL, NULL, 7, '2024-03-01 16:00:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 15, "
    "NULL, NULL, '2024-03-01 00:00:00', 12, 15, 0.6, NULL, '2024-03-01 16:00:00', NULL, NULL, NULL)",
    "INSERT INTO velda_pcp.lote_entrada_estorno (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, "
    "id_tabela_pcp, id_item_recepcao_produto, data_producao, data_estorno, usuario_estorno, codigo_motivo_estorno, "
    "id_boletim_ocorrencia_dev, quantidade, peso_liquido, tara_total, data_emissao) VALUES "
    "(9001, 'ESTO000001', 2, 10, 7, NULL, '2024-03-05 09:55:00', '2024-03-05 09:58:00', 'producao', 2, NULL, 8, 21, 0.9, "
    "'2024-03-05 09:55:00'), "
    "(9002, 'ESTO000002', 1, 10, 7, NULL, '2024-03-01 10:40:00', '2024-03-20 11:00:00', 'expedicao', NULL, 1, 6, 18, 0.85, "
    "'2024-03-01 10:40:00'), "
    "(9003, 'ESTO000003', 1, 10, NULL, 1, '2024-03-03 08:45:00', '2024-03-03 17:00:00', 'recepcao', NULL, NULL, 6, 19, "
    "0.85, '2024-03-03 08:45:00'), "
    "(9004, 'DUPL000009', 2, 10, NULL, NULL, '2024-02-29 17:00:00', '2024-02-29 17:30:00', 'producao', 2, NULL, 8, 21, 0.9, "
    "'2024-02-29 17:00:00'), "
    "(9005, 'DUPL000010', 2, 10, NULL, NULL, '2024-02-01 07:00:00', '2024-02-01 07:30:00', 'producao', 2, NULL, 8, 21, 0.9, "
    "'2024-02-01 07:00:00')",
    "INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, "
    "id_motivo_bloqueio, numero_documento, usuario_bloqueio, data_bloqueio) VALUES "
    "(1, 1, 1, 1, 'NC-1', 'qualidade', '2024-03-02 09:00:00')",
    "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada, id_setor_industria, "
    "id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada) VALUES "
    "(1, 1, 1, 1, 1, '2024-03-02 09:00:00', 'qualidade', 1), (2, 1, 1, 11, 0, '2024-03-03 09:00:00', 'qualidade', NULL), "
    "(3, 7, 1, 1, 1, '2024-03-08 09:00:00', 'qualidade', 1)",
    "INSERT INTO velda_pcp.enderecamento_caixa (id_enderecamento_caixa, id_lote_entrada, id_camara, "
    "id_endereco_almoxarifado, data, data_saida, usuario) VALUES "
    "(1, 1, 1, NULL, '2024-03-01 10:30:00', '2024-03-01 20:00:00', 'camara.fria'), "
    "(2, 1, NULL, 1, '2024-03-01 20:05:00', '2024-03-02 08:00:00', 'camara.fria'), "
    "(3, 1, NULL, NULL, '2024-03-02 08:05:00', NULL, 'empilhador')",
    "INSERT INTO velda_pcp.inventario (id_inventario, numero_inventario, data_fim_contagem, codigo_almoxarifado) VALUES "
    "(1, 12, '2024-03-15 18:00:00', 10)",
    "INSERT INTO velda_pcp.inventario_produto (id_inventario_produto, id_inventario, sequencial_produto) VALUES (1, 1, 2)",
    "INSERT INTO velda_pcp.inventario_canceladas (id_inventario_canceladas, id_inventario_produto, numero_caixa, "
    "id_lote_entrada) VALUES (1, 1, 'CANC000006', 6)",
    "INSERT INTO velda_pcp.historico_anomalia_quartos (id_historico_anomalia_quartos, id_lote_entrada, sigla_motivo, "
    "data_desclassificacao) VALUES (1, 1, 'A', '2024-03-02 00:00:00'), (2, 1, 'B', '2024-03-02 00:00:00'), "
    "(3, 1, 'C', '2024-03-02 00:00:00'), (4, 1, 'D', '2024-03-02 00:00:00'), (5, 1, 'E', '2024-03-02 00:00:00'), "
    "(6, 1, 'F', '2024-03-02 00:00:00'), (7, 1, 'G', '2024-03-02 00:00:00')",
    // Deboning: label 1 consumed in order 70; label 10 (a received quarter) deboned in order 70; label 13's
    // quarter deboned in order 80.
    "INSERT INTO velda_pec.pesagem_desossa (id_pesagem_desossa, id_lote_entrada, peso, id_ordem_producao, usuario, "
    "data_movimentacao) VALUES (1, 1, 110.2, 70, 'desossa', '2024-03-04 07:30:00'), "
    "(2, 10, 95.4, 70, 'desossa', '2024-03-04 07:40:00'), (3, 13, 100, 80, 'desossa', '2024-03-06 07:00:00')",
    "INSERT INTO velda_pcp.quarteio (id_quarteio, id_lote_entrada, banda, id_tabela_pcp, id_registro_abate, peso, "
    "estornado, id_pesagem_desossa) VALUES (1, 11, 1, 7, 1, 60.5, 0, NULL), (2, 11, 2, 7, 2, 59.5, 0, NULL), "
    "(3, 11, 1, 7, 1, 10, 0, NULL), (4, 13, 1, 8, 1, 105, 0, 3)",
    "INSERT INTO velda_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (1, 10), (2, 44), (3, 38)",
    "INSERT INTO velda_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras, "
    "coluna_relacionada, posicao, qtd_digitos) VALUES (1, 1, 'NUMERO_CAIXA', 1, 10), (2, 2, 'NUMERO_CAIXA', 27, 10), "
    "(3, 2, 'CODIGO_FABRICA', 37, 3), (4, 3, 'NUMERO_CAIXA', 27, 10), (5, 3, 'CODIGO_FABRICA', 37, 3)",
    "INSERT INTO velda_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa) VALUES (1, 0), (2, 1)",
};

} // namespace

// Expects a suite without these rows: the ids are fixed, so a second call on the same database
// would insert the same numbers again. The fixture calls it once for a freshly opened suite, after
// the connection has been adopted and before the screen is made. `user` should be the name the
// session works under, since the grants below are stored for that name. No transaction is opened
// here, so the function does not itself undo earlier statements when a later one fails.
void loadPlant(db::Database &database, const QString &user)
{
    // Runs in array order, one statement per call, so a statement can rely on the rows of those
    // before it: the three quarters of label 11 and the one of label 13 come after both labels,
    // and the last of them also after weighing 3. The literals hold accented text such as 'Câmara
    // 01' as UTF-8, hence the explicit conversion; reading them as Latin-1 would store two wrong
    // characters for each accented letter, and comparisons with the expected texts would fail.
    for (const char *statement : kPlant)
        testing_support::exec(database, QString::fromUtf8(statement));
    // This insert stays outside the array because the user differs between engines, while the
    // array holds constants. One entry for U serves both places where :U stands, giving the rows
    // (1, user) and (2, user). Binding the name instead of joining it into the text means that a
    // quote in it needs no escaping. Both rows are needed because one set of tests works in
    // company 1 and others switch to company 2.
    testing_support::exec(database,
                          QStringLiteral("INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U), (2, :U)"),
                          {{QStringLiteral("U"), user}});
    // Leaves the session in company 1, which the tests take as their starting point. A test that
    // needs the other company runs the same function with 2 before it opens a label, as the bad
    // barcode test does. The choice stays in force until the next such call, so what follows in
    // that test also runs as company 2, even after it makes a new form.
    testing_support::exec(database, QStringLiteral("SELECT velda_set_empresa(1)"));
}

} // namespace inquiry_test
