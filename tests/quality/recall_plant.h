/*
 * Sets up the small, fixed database whose contents recall tests compare with values worked out by
 * hand. openRecallPlant takes a fresh suite, runs the seed script on it and only then grants
 * companies 1 and 2 to the session's user; the script leaves the grants out because that user's
 * name depends on the engine. grantCompanies can be called again during a test to narrow or
 * restore what the user may see. Tests spell out box counts, weights, customers and invoice
 * numbers, so a change to a seeded row has to be carried into their expected values.
 */
#pragma once

#include "database.h"
#include "engines.h"
#include "suite_fixture.h"

namespace quality_test {

// A small plant for recalls: box 1 starts every recall. Company 1 (SIF 100) holds the lot's
// boxes in every state. Box 8 carries a SIF of its own (999) on the same day: the printed code
// takes the line's SIF, else the company's, so it prints box 1's code, yet its shown SIF differs.
// The decoys share one part of a key only: box 9 lot, order and origin (company 3, not granted),
// box 10 the day and SIF (company 2), box 11 the company and SIF (next day), and the reversed
// box 12 every key. The grants of the session's user (companies 1 and 2) are inserted by the test.
inline const char *const kRecallPlant = R"(
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social, sif) VALUES (1, 'Um', '100'), (2, 'Dois', '200'), (3, 'Três', '100');
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome)
  VALUES (10, 1, 'Central'), (11, 1, 'Expedição'), (20, 2, 'Serra'), (30, 3, 'Pampa');
INSERT INTO velda_mat.camara (id_camara, descricao, codigo_camara, numero_camara) VALUES (1, 'Câmara 01', 1, 101);
INSERT INTO velda_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, id_camara, descricao)
  VALUES (1, 10, 1, 'A-01');
INSERT INTO velda_mat.material (codigo_material, descricao) VALUES (1, 'Carne bovina');
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material)
  VALUES (1, 100, 'Picanha', 1), (2, 200, 'Alcatra', 1);
INSERT INTO velda_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa) VALUES (1, 'Desossa', 1);
INSERT INTO velda_pcp.tabela_pcp (id_tabela_pcp, descricao, data_programacao, id_linha_producao, codigo_empresa)
  VALUES (1, 'OP manhã', '2024-05-01 00:00:00', 1, 1), (2, 'OP tarde', '2024-05-01 00:00:00', 1, 1);
INSERT INTO velda_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao) VALUES (1, 'L-A', 'Lote A'), (2, 'L-B', 'Lote B');
INSERT INTO velda_ven.recepcao_produto (id_recepcao_produto, data_recepcao, codigo_empresa) VALUES (1, '2024-04-30 08:00:00', 1);
INSERT INTO velda_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, documento, lote, sif)
  VALUES (1, 1, 'NF 1', 'LO-1', '300'), (2, 1, 'NF 1', 'LO-2', '300');
INSERT INTO velda_fin.cliente (codigo_cliente, razao_social) VALUES (101, 'Mercado Bom'), (102, 'Açougue Sul');
INSERT INTO velda_ven.pedido (sequencial_pedido, data_emissao, codigo_cliente, data_faturamento)
  VALUES (7001, '2024-05-02 08:00:00', 101, '2024-05-03 08:00:00'), (7002, '2024-05-02 09:00:00', 102, NULL);
INSERT INTO velda_ven.item_pedido (id_item_pedido, sequencial_pedido, sequencial_produto) VALUES (1, 7001, 1), (2, 7002, 1);
INSERT INTO velda_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, data_movimentacao, usuario_criacao)
  VALUES (1, 1, '2024-05-02 10:00:00', 'expedicao'), (2, 2, '2024-05-02 11:00:00', 'expedicao');
INSERT INTO velda_mat.nota_saida (sequencial_nota_saida, numero_nota, serie, codigo_cliente, sequencial_pedido, data_cancelamento)
  VALUES (1, 900, '1', 101, 7001, '2024-05-02 12:00:00'), (2, 901, '1', 101, 7001, NULL);
INSERT INTO velda_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, data_criacao) VALUES (1, 2, '2024-05-03 09:00:00');
INSERT INTO velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, sequencial_pedido, operacao, gera_recepcao_fisica, data)
  VALUES (1, 101, 7001, 'P', 1, '2024-05-05 10:00:00');
INSERT INTO velda_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) VALUES (1, 1);
INSERT INTO velda_ven.item_lote_devolucao (id_item_lote_devolucao, id_lote_devolucao) VALUES (1, 1);
INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (1, 1, 'Qualidade');
INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo) VALUES (1, 1, 'Recolhimento', 'B');
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado,
       id_endereco_almoxarifado, id_camara, id_linha_producao, data_producao, data_abate, codigo_sif, id_parametro_lote,
       id_tabela_pcp, id_rastreio_origem, bloqueado, expedido, cancelado, liberado_saida, id_item_pedido_lote,
       id_item_lote_devolucao, peso, peso_liquido, usuario_cancelamento, data_cancelamento) VALUES
  (1, '0001', 1, 10, 1, 1, 1, '2024-05-01 10:00:00', '2024-05-01 00:00:00', NULL, 1, 1, 1, 0, 0, 0, 0, NULL, NULL, 20, 19.5, NULL, NULL),
  (2, '0002', 1, 11, NULL, NULL, 1, '2024-05-01 10:05:00', '2024-05-01 09:30:00', NULL, 1, 1, 1, 1, 0, 0, 0, NULL, NULL, 20, 19.0, NULL, NULL),
  (3, '0003', 2, 10, NULL, NULL, 1, '2024-05-01 10:10:00', '2024-05-01 00:00:00', NULL, 1, 2, NULL, 0, 1, 0, 0, 1, NULL, 15, 14.5, NULL, NULL),
  (4, '0004', 1, 10, NULL, NULL, 1, '2024-05-01 10:15:00', '2024-05-01 00:00:00', NULL, 1, NULL, NULL, 0, 1, 0, 1, 2, NULL, 21, 20.0, NULL, NULL),
  (5, '0005', 1, 10, 1, 1, 1, '2024-05-01 10:20:00', '2024-05-01 00:00:00', NULL, 1, NULL, 1, 0, 0, 0, 0, NULL, 1, 22, 21.0, NULL, NULL),
  (6, '0006', 1, 10, NULL, NULL, 1, '2024-05-01 10:25:00', '2024-05-01 00:00:00', NULL, 1, NULL, NULL, 0, 0, 1, 0, NULL, NULL, 18, 17.0, 'inventario', '2024-05-06 14:00:00'),
  (7, '0007', 2, 10, NULL, NULL, NULL, '2024-05-01 16:00:00', NULL, NULL, NULL, 1, NULL, 0, 0, 0, 0, NULL, NULL, 16, 15.0, NULL, NULL),
  (8, '0008', 1, 10, NULL, NULL, 1, '2024-05-01 11:00:00', '2024-05-01 00:00:00', '999', 2, 2, 2, 0, 0, 0, 0, NULL, NULL, 20, 19.0, NULL, NULL),
  (9, '0009', 1, 30, NULL, NULL, NULL, '2024-05-01 11:00:00', '2024-05-01 00:00:00', NULL, 1, 1, 1, 0, 0, 0, 0, NULL, NULL, 20, 19.0, NULL, NULL),
  (10, '0010', 1, 20, NULL, NULL, NULL, '2024-05-01 12:00:00', '2024-05-01 00:00:00', '100', 1, NULL, NULL, 0, 0, 0, 0, NULL, NULL, 20, 19.0, NULL, NULL),
  (11, '0011', 1, 10, NULL, NULL, 1, '2024-05-02 08:00:00', '2024-05-02 00:00:00', NULL, 2, 2, 2, 0, 0, 0, 0, NULL, NULL, 20, 19.0, NULL, NULL);
INSERT INTO velda_pcp.lote_entrada_estorno (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, id_tabela_pcp,
       data_producao, data_abate, id_parametro_lote, data_estorno, usuario_estorno)
  VALUES (9001, '0012', 1, 10, 1, '2024-05-01 10:30:00', '2024-05-01 00:00:00', 1, '2024-05-01 10:40:00', 'producao');
INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, id_motivo_bloqueio,
       numero_documento, observacao, usuario_bloqueio, data_bloqueio)
  VALUES (1, 1, 1, 1, 'NC-7', 'Temperatura', 'qualidade', '2024-05-02 09:00:00');
INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada, id_setor_industria,
       id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada, numero_documento)
  VALUES (1, 2, 1, 1, 1, '2024-05-02 09:00:00', 'qualidade', 1, 'NC-7');
-- A scanned code of 10 characters carries the box number in characters 3 to 6.
INSERT INTO velda_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) VALUES (1, 10, 'Caixa');
INSERT INTO velda_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,
       coluna_relacionada, posicao, qtd_digitos) VALUES (1, 1, 'NUMERO_CAIXA', 3, 4);
SELECT velda_ajusta_sequencias();
)";

// Grants the companies to the session's user, and only them.
inline void grantCompanies(db::Database &database, db::Engine engine, std::initializer_list<int> companies)
{
    // The delete has no condition, so the grants of every user go, not just those of the session's
    // user. A test that also grants another login has to insert that row after this call. Clearing
    // first makes the list the complete new state: {1, 2} followed by {2} leaves company 2 alone,
    // and an empty list leaves no grant at all.
    testing_support::exec(database, "DELETE FROM velda_fis.empresa_usuario");
    // One row is inserted for each entry, so a company named twice would be inserted twice. The
    // user comes from suiteUser because the engines may log in under different names, and the
    // engine passed here must be the one the database was opened with, or the grants go to a user
    // who is not the session's.
    for (int company : companies)
        testing_support::exec(database, "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (:E, :U)",
                              {{"E", company}, {"U", testing_support::suiteUser(engine)}});
}

// A fresh suite with the recall plant, companies 1 and 2 granted.
inline void openRecallPlant(db::Database &database, db::Engine engine)
{
    // This has to come first, since the script and the grants both run on the adopted connection.
    // The script inserts fixed ids, such as box 1 and order 7001, and so counts on tables that do
    // not hold them yet.
    database.adopt(testing_support::openFreshSuite(engine));
    // The text is decoded as UTF-8 because names such as "Câmara 01" and "Expedição" are compared
    // later, accents included. Rows come after those they refer to, so keep that order when adding
    // some. Lot 1 is held by boxes 1 to 6, 9 and 10. Box 7 has neither lot, line nor slaughter
    // date, and boxes 8 and 11 are of lot 2. Boxes 3 and 4 are both marked expedido, but only box
    // 3's order has a billing date.
    database.connection().runScript(QString::fromUtf8(kRecallPlant));
    // The grants decide how much of a lot a recall returns. Of the eight boxes of lot 1, box 9
    // lies in warehouse 30 of company 3 and drops out, which leaves seven. A user with company 1
    // alone also loses box 10, in warehouse 20 of company 2, and gets six.
    grantCompanies(database, engine, {1, 2});
}

} // namespace quality_test
