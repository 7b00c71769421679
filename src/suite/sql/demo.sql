-- Demo plant for the quality-control module: three companies, one user.
-- Portable INSERTs (PostgreSQL and SQLite alike), explicit ids, dates as
-- 'YYYY-MM-DD HH:MM:SS'. Run once after schema.sql on an empty suite
-- database; the closing velda_ajusta_sequencias() moves the PostgreSQL
-- sequences past these ids (on SQLite it does nothing).
--
-- Company 1 blocks returns on their own tab, company 2 does not, company 3 is
-- not granted to the user demo. Label statuses, block documents and history
-- are consistent: each label's bloqueado equals that of its latest history row.
--
-- The plant's past is loaded with the block records' audit paused: these rows
-- were written long ago by the plant's people, not now by whoever loads them.
-- Only the tables' owner can pause it, within the load's transaction.
SELECT velda_suspende_auditoria(1);

-- Companies and grants
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social, sif) VALUES
    (1, 'Frigorífico Vale Verde Ltda', '4267'),
    (2, 'Frigorífico Serra Azul S.A.', '3150'),
    (3, 'Charqueada Pampa Ltda', '1890');

INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES
    (1, 'demo'),
    (2, 'demo'),
    (1, 'gerente'),
    (2, 'gerente'),
    (3, 'gerente');

INSERT INTO velda_fis.pais (id_pais, nome) VALUES
    (1, 'Brasil'),
    (2, 'China'),
    (3, 'Chile'),
    (4, 'Alemanha');

-- Customers
INSERT INTO velda_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, cidade, uf) VALUES
    (101, 'Supermercados Bom Preço Ltda', 'Bom Preço', 'Av. Goiás, 1500 - Centro', 'Goiânia', 'GO'),
    (102, 'Distribuidora de Carnes Sul Ltda', 'Carnes Sul', 'Rua das Indústrias, 220 - Distrito Industrial', 'Londrina', 'PR'),
    (103, 'Churrascaria Fogo Alto Ltda', 'Fogo Alto', 'Av. Afonso Pena, 3200', 'Campo Grande', 'MS'),
    (104, 'Açougue Central ME', 'Açougue Central', NULL, NULL, NULL);

-- Entities (suppliers and customers), orders
INSERT INTO velda_ven.entidade (id_entidade, codigo_entidade, nome, cidade, uf) VALUES
    (1, 5001, 'Frigorífico Parceiro Ltda', 'Goiânia', 'GO'),
    (2, 5002, 'Pecuária Três Irmãos', 'Campo Grande', 'MS'),
    (3, 5003, 'Supermercados Bom Preço Ltda', 'Curitiba', 'PR');

INSERT INTO velda_ven.categoria_pedido (codigo_categoria_pedido, descricao) VALUES
    (1, 'Venda mercado interno'),
    (2, 'Venda exportação'),
    (3, 'Transferência entre filiais');

INSERT INTO velda_ven.pedido (sequencial_pedido, data_emissao, codigo_cliente, data_faturamento, codigo_categoria_pedido) VALUES
    (7001, '2024-03-10 09:00:00', 101, '2024-03-12 08:00:00', 1),
    (7002, '2024-03-11 10:30:00', 102, '2024-03-12 09:00:00', 1),
    (7003, '2024-03-14 14:00:00', 103, NULL, 1),
    (7004, '2024-03-15 11:00:00', 104, '2024-03-16 10:00:00', 1),
    (7005, '2024-03-16 08:00:00', 101, '2024-03-17 08:00:00', 1);

-- Warehouses, rooms (code = id) and addresses
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES
    (10, 1, 'Câmaras Frias Vale Verde'),
    (11, 1, 'Expedição Vale Verde'),
    (20, 2, 'Estoque Serra Azul'),
    (30, 3, 'Estoque Pampa');

INSERT INTO velda_mat.camara (id_camara, descricao, codigo_camara, numero_camara) VALUES
    (1, 'Câmara 01 - Resfriados', 1, 101),
    (2, 'Câmara 02 - Congelados', 2, 102),
    (3, 'Túnel de Congelamento', 3, 103),
    (4, 'Câmara Serra 01', 4, 201);

INSERT INTO velda_mat.endereco_almoxarifado (id_endereco_almoxarifado, descricao, codigo_almoxarifado, id_camara) VALUES
    (1, 'Rua A - Nível 1', 10, 1),
    (2, 'Rua A - Nível 2', 10, 1),
    (3, 'Rua B - Nível 1', 10, 2),
    (4, 'Doca de Expedição 1', 11, NULL),
    (5, 'Rua S1 - Nível 1', 20, 4),
    (6, 'Rua P1', 30, NULL);

INSERT INTO velda_mat.material (codigo_material, descricao) VALUES
    (1, 'Carne bovina resfriada'),
    (2, 'Carne bovina congelada'),
    (3, 'Miúdos bovinos');

INSERT INTO velda_mat.fornecedor (codigo_fornecedor, nome, id_entidade) VALUES
    (501, 'Frigorífico Parceiro Ltda', 1),
    (502, 'Pecuária Três Irmãos', 2);

INSERT INTO velda_mat.categoria_nota_entrada (codigo_categoria_nota_entrada, descricao) VALUES
    (1, 'Compra de matéria-prima'),
    (2, 'Devolução de venda');

-- Entry invoices (purchase and customer returns), outgoing invoices
INSERT INTO velda_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, lancada, codigo_fornecedor, codigo_categoria_nota_entrada, codigo_cliente, data_devolucao) VALUES
    (1, 15001, '1', 'NF-e', 1, 501, 1, NULL, NULL),
    (2, 880, '1', 'NF-e', 1, NULL, 2, 101, '2024-03-20 09:00:00'),
    (3, 881, '1', 'NF-e', 1, NULL, 2, 102, '2024-03-22 08:30:00'),
    (4, 882, '1', 'NF-e', 0, NULL, 2, 104, '2024-03-26 08:00:00'),
    (5, 883, '1', 'NF-e', 1, NULL, 2, 101, '2024-03-23 07:45:00');

INSERT INTO velda_mat.nota_saida (sequencial_nota_saida, numero_nota, serie, especie, data_cancelamento, codigo_categoria_pedido, codigo_cliente, sequencial_pedido) VALUES
    (1, 33001, '1', 'NF-e', NULL, 1, 101, 7001),
    (2, 33002, '1', 'NF-e', NULL, 1, 102, 7002),
    (3, 33010, '1', 'NF-e', '2024-03-05 16:00:00', 3, 101, NULL),
    (4, 33004, '1', 'NF-e', NULL, 1, 104, 7004),
    (5, 33005, '1', 'NF-e', NULL, 1, 101, 7005);

INSERT INTO velda_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, data_criacao) VALUES
    (1, 1, '2024-03-12 08:30:00'),
    (2, 4, '2024-03-16 10:15:00'),
    (3, 5, '2024-03-17 08:20:00');

-- Slaughter: destinations, lots, records, purchases, carcass weighings
INSERT INTO velda_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino, ativo) VALUES
    (1, 'MI', 'Mercado Interno', 'D', 1),
    (2, 'UE', 'União Europeia', 'D', 1),
    (3, 'CN', 'China', 'D', 1),
    (4, 'CL', 'Chile', 'D', 0),
    (5, 'AS', 'Abate Sanitário', 'A', 1);

INSERT INTO velda_pec.lote_abate (id_lote_abate, data, sequencia, id_destino_abate, propriedade_rural, cidade, uf) VALUES
    (1, '2024-03-01 00:00:00', 1, 1, 'Fazenda Boa Vista', 'Rio Verde', 'GO'),
    (2, '2024-03-01 00:00:00', 2, 3, 'Fazenda Santa Luzia', 'Jataí', 'GO'),
    (3, '2024-03-04 00:00:00', 1, 2, 'Estância Água Limpa', 'Campo Grande', 'MS'),
    (4, '2024-03-05 00:00:00', 1, NULL, 'Sítio Bom Jesus', 'Uberaba', 'MG');

INSERT INTO velda_pec.registro_abate (id_registro_abate, id_lote_abate, procedencia_final, procedencia_final_b) VALUES
    (1, 1, 1, NULL),
    (2, 2, 3, 2),
    (3, 3, 2, 2),
    (4, 4, NULL, NULL);

INSERT INTO velda_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_lote_abate) VALUES
    (1, 1, 1),
    (2, 1, 2),
    (3, 1, 3),
    (4, 2, 4);

INSERT INTO velda_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso) VALUES
    (1, 1, 250.5),
    (2, 2, 261.0),
    (3, 3, 240.2),
    (4, 4, 255.0);

INSERT INTO velda_pec.motivo_desclassificacao (sigla, descricao) VALUES
    ('HEM', 'Hematoma'),
    ('CON', 'Contaminação'),
    ('ABS', 'Abscesso');

-- Products, sales orders, parameters
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao, codigo_material) VALUES
    (1, 1001, 'Picanha bovina resfriada', 'CCO', 1),
    (2, 1002, 'Contrafilé bovino resfriado', NULL, 1),
    (3, 1003, 'Alcatra bovina congelada', 'CCO', 2),
    (4, 2001, 'Fígado bovino congelado', 'MIU', 3),
    (5, 2002, 'Língua bovina congelada', 'MIU', 3),
    (6, 1004, 'Traseiro bovino com osso', 'CCO', 1),
    (7, 3001, 'Carne moída congelada', NULL, 2);

INSERT INTO velda_ven.ordem_venda (id_ordem_venda, descricao, id_destino_abate, pais_destino, codigo_empresa, data_criacao) VALUES
    (1, 'OV 2024/031 - Exportação China', 3, 2, 1, '2024-03-02 10:00:00'),
    (2, 'OV 2024/032 - União Europeia', 2, 4, 1, '2024-03-03 11:00:00'),
    (3, 'OV 2024/033 - Mercado Interno', 1, 1, 1, '2024-03-04 09:00:00'),
    (4, 'OV 2024/007 - Chile', 4, 3, 2, '2024-03-05 15:00:00'),
    (5, 'OV 2024/034 - Sem destino definido', NULL, 1, 1, '2024-03-06 08:00:00');

INSERT INTO velda_ven.parametros (codigo_empresa, ativa_bloqueio_devolucao) VALUES
    (1, 1),
    (2, 0);

-- Receptions: with invoice, without invoice, of a cancelled NF-e
INSERT INTO velda_ven.recepcao_produto (id_recepcao_produto, data_recepcao, numero_nota_entrada, serie_nota_entrada, id_entidade, codigo_empresa, sequencial_nota_saida) VALUES
    (1, '2024-03-03 08:00:00', 15001, '1', 1, 1, NULL),
    (2, '2024-03-06 09:00:00', 15020, '1', 2, 1, NULL),
    (3, '2024-03-07 10:00:00', 33010, '1', 3, 1, 3),
    (4, '2024-03-08 13:00:00', 16000, '2', 1, 2, NULL);

INSERT INTO velda_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) VALUES
    (1, 1),
    (2, 1),
    (3, 2),
    (4, 3),
    (5, 4),
    (6, 1),
    (7, 2);

-- Occurrence reports of returns (3 is not a physical return)
INSERT INTO velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, sequencial_pedido, sequencial_nota_entrada, operacao, gera_recepcao_fisica, data, sequencial_nota_saida, id_armazem_exportacao, id_remessa_armazenagem) VALUES
    (1, 101, 7001, 2, 'P', 1, '2024-03-20 10:00:00', 1, NULL, NULL),
    (2, 102, 7002, 3, 'I', 1, '2024-03-22 11:00:00', 2, NULL, NULL),
    (3, 103, 7003, NULL, 'P', 0, '2024-03-23 15:00:00', NULL, NULL, NULL),
    (4, 104, 7004, 4, 'I', 1, '2024-03-25 16:00:00', 4, NULL, NULL),
    (5, 101, 7005, 5, 'I', 1, '2024-03-23 07:30:00', 5, NULL, NULL);

INSERT INTO velda_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev) VALUES
    (1, 1),
    (2, 1),
    (3, 2),
    (4, 4),
    (5, 5),
    (6, 3);

INSERT INTO velda_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) VALUES
    (1, 1),
    (2, 2),
    (3, 4),
    (4, 5);

INSERT INTO velda_ven.item_lote_devolucao (id_item_lote_devolucao, id_lote_devolucao, id_boletim_ocorrencia_dev_item) VALUES
    (1, 1, 1),
    (2, 1, 2),
    (3, 1, 1),
    (4, 2, 3),
    (5, 2, 3),
    (6, 3, 4),
    (7, 4, 5),
    (8, 4, 5);

INSERT INTO velda_ven.item_pedido (id_item_pedido, sequencial_pedido, sequencial_produto) VALUES
    (1, 7001, 1),
    (2, 7002, 2),
    (3, 7003, 3),
    (4, 7004, 1),
    (5, 7005, 3);

INSERT INTO velda_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, data_movimentacao, usuario_criacao) VALUES
    (1, 1, '2024-03-11 14:00:00', 'expedicao'),
    (2, 1, '2024-03-11 14:05:00', 'expedicao'),
    (3, 3, '2024-03-15 07:30:00', 'joao.silva'),
    (4, 3, '2024-03-15 07:32:00', 'joao.silva'),
    (5, 4, '2024-03-16 09:00:00', 'expedicao'),
    (6, 2, '2024-03-12 07:00:00', 'expedicao'),
    (7, 2, '2024-03-12 07:02:00', 'expedicao'),
    (8, 5, '2024-03-17 07:00:00', 'expedicao'),
    (9, 5, '2024-03-17 07:01:00', 'expedicao');

-- Requisition
INSERT INTO velda_ven.requisicao_produto (id_requisicao_produto, numero_requisicao, usuario, data_movimentacao) VALUES
    (1, 4501, 'maria.souza', '2024-03-18 15:00:00');

INSERT INTO velda_ven.requisicao_produto_item (id_requisicao_produto_item, id_requisicao_produto, id_lote_entrada) VALUES
    (1, 1, 23);

-- Sectors and reasons, active and inactive
INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao, ativo) VALUES
    (1, 10, 'Controle de Qualidade', 1),
    (2, 20, 'Produção', 1),
    (3, 30, 'Expedição', 1),
    (4, 40, 'SIF - Inspeção Federal', 1),
    (5, 90, 'Manutenção (desativado)', 0);

INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo, ativo) VALUES
    (1, 1, 'Temperatura fora do padrão', 'B', 1),
    (2, 2, 'Suspeita de contaminação', 'B', 1),
    (3, 3, 'Embalagem danificada', 'B', 1),
    (4, 4, 'Devolução de cliente', 'B', 1),
    (5, 5, 'Rotulagem incorreta (desativado)', 'B', 0),
    (11, 11, 'Análise laboratorial aprovada', 'D', 1),
    (12, 12, 'Reembalado e conferido', 'D', 1),
    (13, 13, 'Liberado pelo SIF', 'D', 1),
    (14, 14, 'Descarte autorizado (desativado)', 'D', 0);

INSERT INTO velda_pcp.motivo_estorno_producao (codigo_motivo_estorno, descricao) VALUES
    (1, 'Erro de pesagem'),
    (2, 'Etiqueta impressa em duplicidade');

INSERT INTO velda_pcp.familia (codigo_familia, descricao) VALUES
    (1, 'Cortes nobres'),
    (2, 'Cortes dianteiros'),
    (3, 'Miúdos');

-- Production lines and orders
INSERT INTO velda_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, ativa, sif) VALUES
    (1, 'Desossa 1', 1, 1, NULL),
    (2, 'Desossa 2', 1, 1, '4268'),
    (3, 'Miúdos', 1, 1, NULL),
    (4, 'Desossa antiga (desativada)', 1, 0, NULL),
    (5, 'Desossa Serra', 2, 1, NULL),
    (6, 'Linha Pampa', 3, 1, NULL);

INSERT INTO velda_pcp.tabela_pcp (id_tabela_pcp, descricao, data_programacao, id_linha_producao, codigo_empresa, codigo_familia) VALUES
    (1, 'OP Desossa 01/03/2024', '2024-03-01 00:00:00', 1, 1, 1),
    (2, 'OP Desossa 04/03/2024', '2024-03-04 00:00:00', 2, 1, 1),
    (3, 'OP Miúdos 01/03/2024', '2024-03-01 00:00:00', 3, 1, 3),
    (4, 'OP Serra 05/03/2024', '2024-03-05 00:00:00', 5, 2, 2),
    (5, 'OP Pampa 06/03/2024', '2024-03-06 00:00:00', 6, 3, 2),
    (6, 'OP Linha antiga 20/02/2024', '2024-02-20 00:00:00', 4, 1, 2);

INSERT INTO velda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, rastreabilidade, data_emissao) VALUES
    (1, 1, 1, '0014267010324', '2024-03-01 06:00:00'),
    (2, 1, 2, NULL, '2024-03-01 06:00:00'),
    (3, 2, 3, '4268040324', '2024-03-04 06:00:00'),
    (4, 3, 4, '   ', '2024-03-01 06:30:00'),
    (5, 4, 1, 'LOTE-SERRA-05', '2024-03-05 06:00:00'),
    (6, 1, 6, NULL, '2024-03-01 06:00:00'),
    (7, 6, 2, NULL, '2024-02-20 06:00:00');

INSERT INTO velda_pcp.ordem_producao (id_ordem_producao, numero_ordem_producao, id_tabela_pcp) VALUES
    (1, 501, 1),
    (2, 502, 2),
    (3, 503, 3),
    (4, 504, 4),
    (5, 505, 6);

-- Pallets (closed, complete, incomplete) and lot parameters
INSERT INTO velda_pcp.pallet (id_pallet, data_abertura, situacao) VALUES
    (1, '2024-03-01 07:00:00', 'E'),
    (2, '2024-03-04 07:00:00', 'C'),
    (3, '2024-03-05 07:00:00', 'I'),
    (4, '2024-03-05 08:00:00', 'I');

INSERT INTO velda_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao) VALUES
    (1, 'L2403-01', 'Lote março semana 1'),
    (2, 'L2403-02', 'Lote março semana 2');

-- Traced origin items of receptions
INSERT INTO velda_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, documento, lote, sif) VALUES
    (1, 1, 'NF 15001', 'L-240301', '2015'),
    (2, 1, 'NF 15001', 'L-240302', '2015'),
    (3, 2, 'GTA 778899', 'L-0306', '1760'),
    (4, 4, 'NF 16000', 'L-0308', '2015');

-- Labels. 1-6 produced, 7-10 received, 11-12 shipped, 13-14 sold, 15-19 and 33-34 returned,
-- 20-21 consumed by deboning, 22 cancelled, 23 requisitioned, 24-32 blocked or released
-- through documents, 35-40 produced (40 a bone-in quarter label), 41-44 company 2, 45-46 company 3.
-- Blocked now: 15, 17, 18, 24-27, 30-32, 42, 43.
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, id_endereco_almoxarifado, id_camara, id_pallet, id_tabela_pcp, id_ordem_venda, id_linha_producao, data_producao, data_abate, codigo_sif, bloqueado, expedido, cancelado, liberado_saida, id_item_pedido_lote, id_item_recepcao_produto, id_item_lote_devolucao, peso, id_recepcao_origem, id_rastreio_origem, segunda_via, procedencia, data_impressa, quantidade, peso_liquido, tara_total, data_validade, data_emissao, usuario_cancelamento, data_cancelamento, id_parametro_lote, id_requisicao_produto_item, data_movimentacao_saida) VALUES
    (1, '0000100001', 1, 10, 1, 1, 1, 1, 1, 1, '2024-03-01 10:15:00', '2024-03-01 00:00:00', NULL, 0, 0, 0, 0, NULL, NULL, NULL, 18.42, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 6, 18.42, 0.85, '2024-04-30 00:00:00', '2024-03-01 10:15:00', NULL, NULL, 1, NULL, NULL),
    (2, '0000100002', 2, 10, 1, 1, 1, 1, NULL, 1, '2024-03-04 09:40:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 21.3, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 8, 21.3, 0.9, '2024-05-03 00:00:00', NULL, NULL, NULL, 1, NULL, NULL),
    (3, '0000100003', 6, 10, NULL, 2, 1, 1, 3, 1, '2024-03-01 11:00:00', '2024-03-01 00:00:00', NULL, 0, 0, 0, 0, NULL, NULL, NULL, 118.5, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 1, 118.5, 0.0, NULL, '2024-03-01 11:00:00', NULL, NULL, NULL, NULL, NULL),
    (4, '0000100004', 3, 10, 3, 2, 2, 2, 2, 2, '2024-03-04 14:20:00', '2024-03-04 00:00:00', '4270', 0, 0, 0, 0, NULL, NULL, NULL, 24.8, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 10, 24.8, 1.0, '2025-03-04 00:00:00', '2024-03-04 14:20:00', NULL, NULL, 1, NULL, NULL),
    (5, '0000100005', 4, 10, 3, 2, NULL, 3, NULL, 3, '2024-03-01 16:00:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 15.0, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 12, 15.0, 0.6, '2025-03-01 00:00:00', '2024-03-01 16:00:00', NULL, NULL, NULL, NULL, NULL),
    (6, '0000100006', 7, 10, NULL, NULL, NULL, NULL, 5, NULL, '2024-03-05 08:30:00', NULL, NULL, NULL, 0, 0, NULL, NULL, NULL, NULL, 12.0, NULL, NULL, 0, NULL, '2024-03-05 00:00:00', 12, 12.0, 0.4, NULL, '2024-03-05 08:30:00', NULL, NULL, NULL, NULL, NULL),
    (7, '0000100007', 1, 10, 2, 1, NULL, NULL, NULL, NULL, '2024-03-03 08:30:00', '2024-02-28 00:00:00', '2015', 0, 0, 0, 0, NULL, 1, NULL, 19.1, 1, 1, 0, NULL, NULL, 6, 19.1, 0.85, NULL, '2024-03-03 08:30:00', NULL, NULL, NULL, NULL, NULL),
    (8, '0000100008', 2, 10, 2, 1, NULL, NULL, NULL, NULL, '2024-03-03 08:35:00', '2024-02-28 00:00:00', '2015', 0, 0, 0, 0, NULL, 2, NULL, 20.05, 1, 2, 0, NULL, NULL, 7, 20.05, 0.85, NULL, '2024-03-03 08:35:00', NULL, NULL, NULL, NULL, NULL),
    (9, '0000100009', 3, 10, NULL, 2, NULL, NULL, NULL, NULL, '2024-03-06 09:20:00', NULL, '1760', 0, 0, 0, 0, NULL, 3, NULL, 25.0, 2, 3, 0, NULL, NULL, 10, 25.0, 1.0, NULL, '2024-03-06 09:20:00', NULL, NULL, NULL, NULL, NULL),
    (10, '0000100010', 1, 10, NULL, 1, NULL, NULL, NULL, NULL, '2024-03-07 10:30:00', NULL, NULL, 0, 0, 0, 0, NULL, 4, NULL, 17.9, 3, NULL, 0, NULL, NULL, 6, 17.9, 0.85, NULL, '2024-03-07 10:30:00', NULL, NULL, NULL, NULL, NULL),
    (11, '0000100011', 3, 11, 4, NULL, 2, 2, 2, 2, '2024-03-04 15:00:00', NULL, NULL, 0, 1, 0, 0, 3, NULL, NULL, 24.5, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 10, NULL, NULL, NULL, '2024-03-04 15:00:00', NULL, NULL, NULL, NULL, NULL),
    (12, '0000100012', 3, 11, 4, NULL, 2, 2, 2, 2, '2024-03-04 15:02:00', NULL, NULL, 0, 1, 0, 0, 4, NULL, NULL, 24.65, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 10, NULL, NULL, NULL, '2024-03-04 15:02:00', NULL, NULL, NULL, NULL, NULL),
    (13, '0000100013', 1, 11, NULL, NULL, 1, 1, 3, 1, '2024-03-01 10:20:00', NULL, NULL, 0, 1, 0, 1, 1, NULL, NULL, 18.3, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 6, NULL, NULL, NULL, '2024-03-01 10:20:00', NULL, NULL, NULL, NULL, NULL),
    (14, '0000100014', 1, 11, NULL, NULL, 1, 1, 3, 1, '2024-03-01 10:22:00', NULL, NULL, 0, 1, 0, 1, 2, NULL, NULL, 18.61, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 6, NULL, NULL, NULL, '2024-03-01 10:22:00', NULL, NULL, NULL, NULL, NULL),
    (15, '0000100015', 1, 10, NULL, 1, 1, 1, 3, 1, '2024-03-01 10:45:00', '2024-03-01 00:00:00', NULL, 1, 0, 0, 0, NULL, NULL, 1, 19.5, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 6, NULL, NULL, NULL, '2024-03-01 10:45:00', NULL, NULL, NULL, NULL, NULL),
    (16, '0000100016', 1, 10, NULL, 1, 1, 1, 3, 1, '2024-03-01 10:46:00', '2024-03-01 00:00:00', NULL, 0, 0, 0, 0, NULL, NULL, 2, 19.6, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 6, NULL, NULL, NULL, '2024-03-01 10:46:00', NULL, NULL, NULL, NULL, NULL),
    (17, '0000100017', 1, 10, NULL, 1, 1, 1, 3, 1, '2024-03-01 10:47:00', '2024-03-01 00:00:00', NULL, 1, 0, 0, 0, NULL, NULL, 3, 19.7, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 6, NULL, NULL, NULL, '2024-03-01 10:47:00', NULL, NULL, NULL, NULL, NULL),
    (18, '0000100018', 2, 10, NULL, 1, NULL, 1, 3, 1, '2024-03-04 10:18:00', NULL, NULL, 1, 0, 0, 0, NULL, NULL, 4, 22.8, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 8, NULL, NULL, NULL, '2024-03-04 10:18:00', NULL, NULL, NULL, NULL, NULL),
    (19, '0000100019', 2, 10, NULL, 1, NULL, 1, 3, 1, '2024-03-04 10:19:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, 5, 22.9, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 8, NULL, NULL, NULL, '2024-03-04 10:19:00', NULL, NULL, NULL, NULL, NULL),
    (20, '0000100020', 6, 10, NULL, NULL, NULL, 1, NULL, 1, '2024-03-01 12:00:00', '2024-03-01 00:00:00', NULL, 0, 0, 1, 0, NULL, NULL, NULL, 112.0, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 1, NULL, NULL, NULL, '2024-03-01 12:00:00', NULL, NULL, NULL, NULL, '2024-03-04 07:45:00'),
    (21, '0000100021', 6, 10, NULL, NULL, NULL, NULL, NULL, NULL, '2024-03-03 08:40:00', '2024-02-28 00:00:00', '2015', 0, 0, 1, 0, NULL, 6, NULL, 96.0, 1, 1, 0, NULL, NULL, 1, NULL, NULL, NULL, '2024-03-03 08:40:00', NULL, NULL, NULL, NULL, '2024-03-04 07:30:00'),
    (22, '0000100022', 2, 10, NULL, NULL, NULL, 1, NULL, 1, '2024-03-01 10:50:00', NULL, NULL, 0, 0, 1, 0, NULL, NULL, NULL, 20.9, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 8, NULL, NULL, NULL, '2024-03-01 10:50:00', 'supervisor', '2024-03-15 18:10:00', NULL, NULL, NULL),
    (23, '0000100023', 3, 10, NULL, NULL, NULL, NULL, NULL, NULL, '2024-03-06 09:25:00', NULL, '1760', 0, 1, 0, 0, NULL, 7, NULL, 25.1, 2, NULL, 0, NULL, NULL, 10, NULL, NULL, NULL, '2024-03-06 09:25:00', NULL, NULL, NULL, 1, NULL),
    (24, '0000100024', 1, 10, 2, 1, 2, 1, NULL, 1, '2024-03-04 11:24:00', '2024-03-04 00:00:00', NULL, 1, 0, 0, 0, NULL, NULL, NULL, 18.5, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 6, 18.5, 0.85, NULL, '2024-03-04 11:24:00', NULL, NULL, 2, NULL, NULL),
    (25, '0000100025', 1, 10, 2, 1, 2, 1, 1, 1, '2024-03-04 11:25:00', '2024-03-04 00:00:00', NULL, 1, 0, 0, 0, NULL, NULL, NULL, 18.85, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 6, 18.85, 0.85, NULL, '2024-03-04 11:25:00', NULL, NULL, 2, NULL, NULL),
    (26, '0000100026', 1, 10, 2, 1, 3, 1, NULL, 1, '2024-03-04 11:26:00', '2024-03-04 00:00:00', NULL, 1, 0, 0, 0, NULL, NULL, NULL, 19.2, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 6, 19.2, 0.85, NULL, '2024-03-04 11:26:00', NULL, NULL, 2, NULL, NULL),
    (27, '0000100027', 1, 10, 2, 1, 3, 1, 1, 1, '2024-03-04 11:27:00', '2024-03-04 00:00:00', NULL, 1, 0, 0, 0, NULL, NULL, NULL, 19.55, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 6, 19.55, 0.85, NULL, '2024-03-04 11:27:00', NULL, NULL, 2, NULL, NULL),
    (28, '0000100028', 3, 10, 3, 2, 3, 2, NULL, 2, '2024-03-04 11:28:00', '2024-03-04 00:00:00', NULL, 0, 0, 0, 0, NULL, NULL, NULL, 19.9, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 6, 19.9, 0.85, NULL, '2024-03-04 11:28:00', NULL, NULL, 2, NULL, NULL),
    (29, '0000100029', 3, 10, 3, 2, 3, 2, 1, 2, '2024-03-04 11:29:00', '2024-03-04 00:00:00', NULL, 0, 0, 0, 0, NULL, NULL, NULL, 20.25, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 6, 20.25, 0.85, NULL, '2024-03-04 11:29:00', NULL, NULL, 2, NULL, NULL),
    (30, '0000100030', 3, 10, 3, 2, 3, 2, NULL, 2, '2024-03-04 11:30:00', '2024-03-04 00:00:00', NULL, 1, 0, 0, 0, NULL, NULL, NULL, 20.6, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 6, 20.6, 0.85, NULL, '2024-03-04 11:30:00', NULL, NULL, 2, NULL, NULL),
    (31, '0000100031', 3, 10, 3, 2, 3, 2, 1, 2, '2024-03-04 11:31:00', '2024-03-04 00:00:00', NULL, 1, 0, 0, 0, NULL, NULL, NULL, 20.95, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 6, 20.95, 0.85, NULL, '2024-03-04 11:31:00', NULL, NULL, 2, NULL, NULL),
    (32, '0000100032', 3, 10, 3, 2, 3, 2, NULL, 2, '2024-03-04 11:32:00', '2024-03-04 00:00:00', NULL, 1, 0, 0, 0, NULL, NULL, NULL, 21.3, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 6, 21.3, 0.85, NULL, '2024-03-04 11:32:00', NULL, NULL, 2, NULL, NULL),
    (33, '0000100033', 3, 10, NULL, 2, NULL, 2, 3, 2, '2024-03-04 12:33:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, 7, 24.0, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 10, NULL, NULL, NULL, '2024-03-04 12:33:00', NULL, NULL, NULL, NULL, NULL),
    (34, '0000100034', 3, 10, NULL, 2, NULL, 2, 3, 2, '2024-03-04 12:34:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, 8, 24.25, NULL, NULL, 0, NULL, '2024-03-04 00:00:00', 10, NULL, NULL, NULL, '2024-03-04 12:34:00', NULL, NULL, NULL, NULL, NULL),
    (35, '0000100035', 2, 11, 4, NULL, NULL, 1, NULL, 1, '2024-03-05 09:00:00', NULL, NULL, 0, 0, 0, NULL, NULL, NULL, NULL, 21.8, NULL, NULL, 0, NULL, '2024-03-05 00:00:00', 8, NULL, NULL, NULL, '2024-03-05 09:00:00', NULL, NULL, NULL, NULL, NULL),
    (36, '0000100036', 1, 10, NULL, 1, NULL, 1, NULL, 1, '2024-03-05 09:10:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 18.75, NULL, NULL, 1, 2, '2024-03-05 00:00:00', 6, NULL, NULL, NULL, '2024-03-05 09:12:00', NULL, NULL, NULL, NULL, NULL),
    (37, '0000100037', 2, 10, NULL, 2, NULL, 6, NULL, 4, '2024-02-20 10:00:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 20.1, NULL, NULL, 0, NULL, '2024-02-20 00:00:00', 8, NULL, NULL, NULL, '2024-02-20 10:00:00', NULL, NULL, NULL, NULL, NULL),
    (38, '0000100038', 2, 10, NULL, 2, NULL, 6, NULL, 4, '2024-02-20 10:05:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 20.35, NULL, NULL, 0, NULL, '2024-02-20 00:00:00', 8, NULL, NULL, NULL, '2024-02-20 10:05:00', NULL, NULL, NULL, NULL, NULL),
    (39, '0000100039', 2, 10, NULL, 1, NULL, 1, NULL, 1, '2024-03-05 10:00:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 21.0, NULL, NULL, 0, NULL, '2024-03-05 00:00:00', 8, NULL, NULL, NULL, '2024-03-05 10:01:00', NULL, NULL, NULL, NULL, NULL),
    (40, '0000100040', 6, 10, NULL, 2, NULL, 1, NULL, 1, '2024-03-01 11:30:00', '2024-03-01 00:00:00', NULL, 0, 0, 0, 0, NULL, NULL, NULL, 120.5, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 1, NULL, NULL, NULL, '2024-03-01 11:30:00', NULL, NULL, NULL, NULL, NULL),
    (41, '0000200041020', 1, 20, 5, 4, 4, 4, 4, 5, '2024-03-05 10:00:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 18.2, NULL, NULL, 0, NULL, '2024-03-05 00:00:00', 6, NULL, NULL, NULL, '2024-03-05 10:00:00', NULL, NULL, NULL, NULL, NULL),
    (42, '0000200042020', 1, 20, 5, 4, 4, 4, NULL, 5, '2024-03-05 10:05:00', NULL, NULL, 1, 0, 0, 0, NULL, NULL, NULL, 18.45, NULL, NULL, 0, NULL, '2024-03-05 00:00:00', 6, NULL, NULL, NULL, '2024-03-05 10:05:00', NULL, NULL, NULL, NULL, NULL),
    (43, '0000200043020', 1, 20, NULL, 4, NULL, 4, NULL, 5, '2024-03-05 10:10:00', NULL, NULL, 1, 0, 0, 0, NULL, NULL, 6, 18.3, NULL, NULL, 0, NULL, '2024-03-05 00:00:00', 6, NULL, NULL, NULL, '2024-03-05 10:10:00', NULL, NULL, NULL, NULL, NULL),
    (44, '0000200044020', 1, 20, NULL, NULL, NULL, 4, NULL, 5, '2024-03-05 10:15:00', NULL, NULL, 0, 1, 0, 1, 5, NULL, NULL, 18.9, NULL, NULL, 0, NULL, '2024-03-05 00:00:00', 6, NULL, NULL, NULL, '2024-03-05 10:15:00', NULL, NULL, NULL, NULL, NULL),
    (45, '0000300045', 2, 30, 6, NULL, NULL, 5, NULL, 6, '2024-03-06 09:00:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 20.0, NULL, NULL, 0, NULL, NULL, 8, NULL, NULL, NULL, '2024-03-06 09:00:00', NULL, NULL, NULL, NULL, NULL),
    (46, '0000300046', 2, 30, 6, NULL, NULL, 5, NULL, 6, '2024-03-06 09:05:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 20.2, NULL, NULL, 0, NULL, NULL, 8, NULL, NULL, NULL, '2024-03-06 09:05:00', NULL, NULL, NULL, NULL, NULL);

-- Reversed labels: production reversal (box 39 printed again), return, reception
INSERT INTO velda_pcp.lote_entrada_estorno (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, id_tabela_pcp, id_pallet, id_endereco_almoxarifado, id_camara, id_item_recepcao_produto, codigo_sif, data_producao, data_abate, segunda_via, data_estorno, usuario_estorno, codigo_motivo_estorno, id_boletim_ocorrencia_dev, quantidade, peso, peso_liquido, tara_total, data_validade, data_emissao, usuario_cancelamento, data_cancelamento, id_parametro_lote) VALUES
    (9001, '0000100039', 2, 10, 1, NULL, NULL, 1, NULL, NULL, '2024-03-05 09:55:00', NULL, 0, '2024-03-05 09:58:00', 'producao', 2, NULL, 8, 21.0, 21.0, 0.9, NULL, '2024-03-05 09:55:00', NULL, NULL, NULL),
    (9002, '0000100050', 1, 10, 1, NULL, NULL, NULL, NULL, NULL, '2024-03-01 10:40:00', '2024-03-01 00:00:00', 0, '2024-03-20 11:00:00', 'expedicao', NULL, 1, 6, 18.1, 18.1, 0.85, NULL, '2024-03-01 10:40:00', NULL, NULL, 1),
    (9003, '0000100051', 1, 10, NULL, NULL, NULL, NULL, 1, '2015', '2024-03-03 08:45:00', '2024-02-28 00:00:00', 0, '2024-03-03 17:00:00', 'recepcao', 1, NULL, 6, 19.3, 19.3, 0.85, NULL, '2024-03-03 08:45:00', NULL, NULL, NULL);

-- Block documents: 1, 2 (no number), 4 open; 3 released; 5 (partly), 6 (open) and 7 (whole)
-- return blocks of company 1; 8 and 9 (a return) of company 2. A released document carries
-- the release sector and reason.
INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, id_motivo_bloqueio, numero_documento, observacao, usuario_bloqueio, data_bloqueio, parecer_desbloqueio, usuario_desbloqueio, data_desbloqueio, id_boletim_ocorrencia_dev) VALUES
    (1, 1, 1, 1, 'NC-2024-015', 'Temperatura de 9 °C registrada na câmara 01.', 'qualidade', '2024-03-18 09:15:00', NULL, NULL, NULL, NULL),
    (2, 1, 2, 3, NULL, 'Caixas amassadas no palete 3.', 'producao', '2024-03-19 10:00:00', NULL, NULL, NULL, NULL),
    (3, 1, 1, 11, 'LAB-0032', 'Amostras enviadas ao laboratório.', 'qualidade', '2024-03-16 08:00:00', 'Laudo laboratorial 1234 aprovado.', 'qualidade', '2024-03-21 11:00:00', NULL),
    (4, 1, 4, 2, 'NC-2024-020', 'Reinspeção solicitada pelo SIF.', 'sif', '2024-03-22 14:00:00', NULL, NULL, NULL, NULL),
    (5, 1, 1, 11, 'BO-1', 'Devolução física do cliente Bom Preço.', 'expedicao', '2024-03-20 12:00:00', 'Produto íntegro, liberado para venda.', 'qualidade', '2024-03-21 15:00:00', 1),
    (6, 1, 3, 4, 'BO-2', 'Devolução integral do pedido 7002.', 'expedicao', '2024-03-22 09:00:00', NULL, NULL, NULL, 2),
    (7, 1, 1, 12, 'BO-5', 'Devolução integral do pedido 7005.', 'expedicao', '2024-03-23 08:00:00', 'Conferido e liberado integralmente.', 'qualidade', '2024-03-24 10:00:00', 5),
    (8, 2, 1, 1, 'NC-SA-001', 'Temperatura acima do limite no recebimento da câmara.', 'qualidade.sa', '2024-03-19 13:00:00', NULL, NULL, NULL, NULL),
    (9, 2, 3, 4, 'BO-4', 'Devolução do cliente Açougue Central.', 'expedicao.sa', '2024-03-26 09:30:00', NULL, NULL, NULL, 4);

-- Block history in time order
INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada, id_setor_industria, id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada, numero_documento, observacao_parecer) VALUES
    (1, 29, 1, 2, 1, '2024-03-16 08:00:00', 'qualidade', 3, 'LAB-0032', 'Amostras enviadas ao laboratório.'),
    (2, 30, 1, 2, 1, '2024-03-16 08:00:00', 'qualidade', 3, 'LAB-0032', 'Amostras enviadas ao laboratório.'),
    (3, 24, 1, 1, 1, '2024-03-18 09:15:00', 'qualidade', 1, 'NC-2024-015', 'Temperatura de 9 °C registrada na câmara 01.'),
    (4, 25, 1, 1, 1, '2024-03-18 09:15:00', 'qualidade', 1, 'NC-2024-015', 'Temperatura de 9 °C registrada na câmara 01.'),
    (5, 26, 1, 1, 1, '2024-03-18 09:15:00', 'qualidade', 1, 'NC-2024-015', 'Temperatura de 9 °C registrada na câmara 01.'),
    (6, 27, 2, 3, 1, '2024-03-19 10:00:00', 'producao', 2, NULL, 'Caixas amassadas no palete 3.'),
    (7, 28, 2, 3, 1, '2024-03-19 10:00:00', 'producao', 2, NULL, 'Caixas amassadas no palete 3.'),
    (8, 42, 1, 1, 1, '2024-03-19 13:00:00', 'qualidade.sa', 8, 'NC-SA-001', 'Temperatura acima do limite no recebimento da câmara.'),
    (9, 15, 3, 4, 1, '2024-03-20 12:00:00', 'expedicao', 5, 'BO-1', 'Devolução física do cliente Bom Preço.'),
    (10, 16, 3, 4, 1, '2024-03-20 12:00:00', 'expedicao', 5, 'BO-1', 'Devolução física do cliente Bom Preço.'),
    (11, 17, 3, 4, 1, '2024-03-20 12:00:00', 'expedicao', 5, 'BO-1', 'Devolução física do cliente Bom Preço.'),
    (12, 28, 2, 12, 0, '2024-03-20 16:00:00', 'producao', NULL, NULL, 'Caixa reembalada e conferida pela produção.'),
    (13, 29, 1, 11, 0, '2024-03-21 11:00:00', 'qualidade', 3, 'LAB-0032', 'Laudo laboratorial 1234 aprovado.'),
    (14, 30, 1, 11, 0, '2024-03-21 11:00:00', 'qualidade', 3, 'LAB-0032', 'Laudo laboratorial 1234 aprovado.'),
    (15, 16, 1, 11, 0, '2024-03-21 15:00:00', 'qualidade', 5, 'BO-1', 'Produto íntegro, liberado para venda.'),
    (16, 18, 3, 4, 1, '2024-03-22 09:00:00', 'expedicao', 6, 'BO-2', 'Devolução integral do pedido 7002.'),
    (17, 30, 4, 2, 1, '2024-03-22 14:00:00', 'sif', 4, 'NC-2024-020', 'Reinspeção solicitada pelo SIF.'),
    (18, 31, 4, 2, 1, '2024-03-22 14:00:00', 'sif', 4, 'NC-2024-020', 'Reinspeção solicitada pelo SIF.'),
    (19, 32, 4, 2, 1, '2024-03-22 14:00:00', 'sif', 4, 'NC-2024-020', 'Reinspeção solicitada pelo SIF.'),
    (20, 33, 3, 4, 1, '2024-03-23 08:00:00', 'expedicao', 7, 'BO-5', 'Devolução integral do pedido 7005.'),
    (21, 34, 3, 4, 1, '2024-03-23 08:00:00', 'expedicao', 7, 'BO-5', 'Devolução integral do pedido 7005.'),
    (22, 33, 1, 12, 0, '2024-03-24 10:00:00', 'qualidade', 7, 'BO-5', 'Conferido e liberado integralmente.'),
    (23, 34, 1, 12, 0, '2024-03-24 10:00:00', 'qualidade', 7, 'BO-5', 'Conferido e liberado integralmente.'),
    (24, 43, 3, 4, 1, '2024-03-26 09:30:00', 'expedicao.sa', 9, 'BO-4', 'Devolução do cliente Açougue Central.');

-- Addressing movements
INSERT INTO velda_pcp.enderecamento_caixa (id_enderecamento_caixa, id_lote_entrada, id_camara, id_endereco_almoxarifado, data, data_saida, usuario) VALUES
    (1, 1, 3, NULL, '2024-03-01 10:30:00', '2024-03-01 20:00:00', 'camara.fria'),
    (2, 1, NULL, 1, '2024-03-01 20:05:00', NULL, 'camara.fria'),
    (3, 24, 1, 2, '2024-03-04 12:00:00', '2024-03-10 10:00:00', 'camara.fria'),
    (4, 24, NULL, NULL, '2024-03-10 10:05:00', NULL, 'camara.fria'),
    (5, 4, 2, 3, '2024-03-04 15:00:00', NULL, 'camara.fria');

-- Inventory that cancelled label 22
INSERT INTO velda_pcp.inventario (id_inventario, numero_inventario, data_fim_contagem, codigo_almoxarifado) VALUES
    (1, 12, '2024-03-15 18:00:00', 10);

INSERT INTO velda_pcp.inventario_produto (id_inventario_produto, id_inventario, sequencial_produto) VALUES
    (1, 1, 2);

INSERT INTO velda_pcp.inventario_canceladas (id_inventario_canceladas, id_inventario_produto, numero_caixa, id_lote_entrada) VALUES
    (1, 1, '0000100022', 22);

-- Barcode layouts and label-number parameters
INSERT INTO velda_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) VALUES
    (1, 10, 'Etiqueta interna de 10 dígitos'),
    (2, 44, 'Código GS1-128 de 44 dígitos');

INSERT INTO velda_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos) VALUES
    (1, 1, 'NUMERO_CAIXA', 1, 10),
    (2, 2, 'NUMERO_CAIXA', 27, 10),
    (3, 2, 'CODIGO_FABRICA', 37, 3);

INSERT INTO velda_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa) VALUES
    (1, 0),
    (2, 1);

-- Deboning weighings and quarters (traceability)
INSERT INTO velda_pec.pesagem_desossa (id_pesagem_desossa, id_lote_entrada, peso, id_ordem_producao, usuario, data_movimentacao) VALUES
    (1, 21, 95.4, 1, 'desossa', '2024-03-04 07:30:00'),
    (2, 20, 110.2, 1, 'desossa', '2024-03-04 07:45:00');

INSERT INTO velda_pcp.quarteio (id_quarteio, id_lote_entrada, banda, id_tabela_pcp, id_registro_abate, peso, estornado, id_pesagem_desossa) VALUES
    (1, 3, 1, 1, 1, 60.5, 0, NULL),
    (2, 3, 2, 1, 3, 58.0, 0, NULL),
    (3, 40, 1, 1, 2, 61.0, 0, NULL),
    (4, 40, 2, 1, 2, 59.5, 1, NULL),
    (5, 20, 1, 1, 1, 112.0, 0, 2);

-- Quarter declassifications
INSERT INTO velda_pcp.historico_anomalia_quartos (id_historico_anomalia_quartos, id_lote_entrada, sigla_motivo, data_desclassificacao) VALUES
    (1, 40, 'HEM', '2024-03-02 00:00:00'),
    (2, 40, 'ABS', '2024-03-02 00:00:00'),
    (3, 3, 'CON', '2024-03-03 00:00:00');

-- Label inquiry: seven declassification reasons on label 40 (the inquiry shows six), a boneless
-- label traced through the quarters deboned on its print day (47), and box 0000100048 both live
-- and reversed across a month boundary (the live one is the newest).
INSERT INTO velda_pec.motivo_desclassificacao (sigla, descricao) VALUES
    ('FRA', 'Fratura'),
    ('CTU', 'Contusão'),
    ('GOR', 'Excesso de gordura'),
    ('OSS', 'Fragmento ósseo'),
    ('PEL', 'Pelos');

INSERT INTO velda_pcp.historico_anomalia_quartos (id_historico_anomalia_quartos, id_lote_entrada, sigla_motivo, data_desclassificacao) VALUES
    (4, 40, 'FRA', '2024-03-02 00:00:00'),
    (5, 40, 'CTU', '2024-03-02 00:00:00'),
    (6, 40, 'GOR', '2024-03-02 00:00:00'),
    (7, 40, 'OSS', '2024-03-02 00:00:00'),
    (8, 40, 'PEL', '2024-03-02 00:00:00');

INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, id_endereco_almoxarifado, id_camara, id_pallet, id_tabela_pcp, id_ordem_venda, id_linha_producao, data_producao, data_abate, codigo_sif, bloqueado, expedido, cancelado, liberado_saida, id_item_pedido_lote, id_item_recepcao_produto, id_item_lote_devolucao, peso, id_recepcao_origem, id_rastreio_origem, segunda_via, procedencia, data_impressa, quantidade, peso_liquido, tara_total, data_validade, data_emissao, usuario_cancelamento, data_cancelamento, id_parametro_lote, id_requisicao_produto_item, data_movimentacao_saida) VALUES
    (47, '0000100047', 7, 10, NULL, 2, NULL, NULL, NULL, NULL, '2024-03-01 13:00:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 12.0, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 12, 12.0, 0.4, '2025-03-01 00:00:00', '2024-03-01 13:00:00', NULL, NULL, 1, NULL, NULL),
    (48, '0000100048', 2, 10, 2, 1, NULL, 1, NULL, 1, '2024-03-01 06:10:00', NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, 21.4, NULL, NULL, 0, NULL, '2024-03-01 00:00:00', 8, 21.4, 0.9, '2024-04-30 00:00:00', '2024-03-01 06:10:00', NULL, NULL, 1, NULL, NULL);

INSERT INTO velda_pcp.lote_entrada_estorno (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, id_tabela_pcp, id_pallet, id_endereco_almoxarifado, id_camara, id_item_recepcao_produto, codigo_sif, data_producao, data_abate, segunda_via, data_estorno, usuario_estorno, codigo_motivo_estorno, id_boletim_ocorrencia_dev, quantidade, peso, peso_liquido, tara_total, data_validade, data_emissao, usuario_cancelamento, data_cancelamento, id_parametro_lote) VALUES
    (9004, '0000100048', 2, 10, 6, NULL, NULL, 2, NULL, NULL, '2024-02-29 18:00:00', NULL, 0, '2024-02-29 18:20:00', 'producao', 1, NULL, 8, 21.2, 21.2, 0.9, NULL, '2024-02-29 18:00:00', NULL, NULL, NULL);

-- A lot to walk a recall through: lot L2403-09 of company 1, slaughtered on 08/03/2024 and
-- deboned on the 9th on line 1. Four boxes are in stock (two rooms and the shipping dock), two
-- went to Supermercados Bom Preço (order 7006, invoiced), two to Churrascaria Fogo Alto (order
-- 7007, not yet invoiced), and one came back from Distribuidora de Carnes Sul (occurrence 6).
INSERT INTO velda_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao) VALUES
    (3, 'L2403-09', 'Lote abate 08/03 - desossa 09/03');

INSERT INTO velda_ven.pedido (sequencial_pedido, data_emissao, codigo_cliente, data_faturamento, codigo_categoria_pedido) VALUES
    (7006, '2024-03-10 08:00:00', 101, '2024-03-11 08:00:00', 1),
    (7007, '2024-03-10 09:00:00', 103, NULL, 1),
    (7008, '2024-03-10 10:00:00', 102, '2024-03-11 09:00:00', 1);

INSERT INTO velda_ven.item_pedido (id_item_pedido, sequencial_pedido, sequencial_produto) VALUES
    (6, 7006, 1),
    (7, 7007, 1),
    (8, 7008, 1);

INSERT INTO velda_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, data_movimentacao, usuario_criacao) VALUES
    (10, 6, '2024-03-10 15:00:00', 'expedicao'),
    (11, 6, '2024-03-10 15:02:00', 'expedicao'),
    (12, 7, '2024-03-10 16:00:00', 'joao.silva'),
    (13, 7, '2024-03-10 16:02:00', 'joao.silva');

INSERT INTO velda_mat.nota_saida (sequencial_nota_saida, numero_nota, serie, especie, data_cancelamento, codigo_categoria_pedido, codigo_cliente, sequencial_pedido) VALUES
    (6, 33006, '1', 'NF-e', NULL, 1, 101, 7006),
    (7, 33008, '1', 'NF-e', NULL, 1, 102, 7008);

INSERT INTO velda_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, data_criacao) VALUES
    (4, 6, '2024-03-11 08:30:00'),
    (5, 7, '2024-03-11 09:30:00');

INSERT INTO velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, sequencial_pedido, sequencial_nota_entrada, operacao, gera_recepcao_fisica, data, sequencial_nota_saida, id_armazem_exportacao, id_remessa_armazenagem) VALUES
    (6, 102, 7008, NULL, 'P', 1, '2024-03-14 10:00:00', 7, NULL, NULL);

INSERT INTO velda_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev) VALUES
    (7, 6);

INSERT INTO velda_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) VALUES
    (5, 6);

INSERT INTO velda_ven.item_lote_devolucao (id_item_lote_devolucao, id_lote_devolucao, id_boletim_ocorrencia_dev_item) VALUES
    (9, 5, 7);

INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, id_endereco_almoxarifado, id_camara, id_pallet, id_tabela_pcp, id_ordem_venda, id_linha_producao, data_producao, data_abate, codigo_sif, bloqueado, expedido, cancelado, liberado_saida, id_item_pedido_lote, id_item_recepcao_produto, id_item_lote_devolucao, peso, id_recepcao_origem, id_rastreio_origem, segunda_via, procedencia, data_impressa, quantidade, peso_liquido, tara_total, data_validade, data_emissao, usuario_cancelamento, data_cancelamento, id_parametro_lote, id_requisicao_produto_item, data_movimentacao_saida) VALUES
    (49, '0000100049', 1, 10, 1, 1, 3, 1, NULL, 1, '2024-03-09 07:10:00', '2024-03-08 00:00:00', NULL, 0, 0, 0, 0, NULL, NULL, NULL, 18.7, NULL, NULL, 0, NULL, '2024-03-09 00:00:00', 6, 18.7, 0.85, '2024-05-08 00:00:00', '2024-03-09 07:10:00', NULL, NULL, 3, NULL, NULL),
    (50, '0000100050', 1, 10, 1, 1, 3, 1, NULL, 1, '2024-03-09 07:12:00', '2024-03-08 00:00:00', NULL, 0, 0, 0, 0, NULL, NULL, NULL, 19.05, NULL, NULL, 0, NULL, '2024-03-09 00:00:00', 6, 19.05, 0.85, '2024-05-08 00:00:00', '2024-03-09 07:12:00', NULL, NULL, 3, NULL, NULL),
    (51, '0000100051', 1, 10, 3, 2, NULL, 1, NULL, 1, '2024-03-09 07:14:00', '2024-03-08 00:00:00', NULL, 0, 0, 0, 0, NULL, NULL, NULL, 18.2, NULL, NULL, 0, NULL, '2024-03-09 00:00:00', 6, 18.2, 0.85, '2024-05-08 00:00:00', '2024-03-09 07:14:00', NULL, NULL, 3, NULL, NULL),
    (52, '0000100052', 1, 11, 4, NULL, NULL, 1, NULL, 1, '2024-03-09 07:16:00', '2024-03-08 00:00:00', NULL, 0, 0, 0, 0, NULL, NULL, NULL, 18.9, NULL, NULL, 0, NULL, '2024-03-09 00:00:00', 6, 18.9, 0.85, '2024-05-08 00:00:00', '2024-03-09 07:16:00', NULL, NULL, 3, NULL, NULL),
    (53, '0000100053', 1, 10, NULL, NULL, NULL, 1, NULL, 1, '2024-03-09 07:18:00', '2024-03-08 00:00:00', NULL, 0, 1, 0, 1, 10, NULL, NULL, 19.3, NULL, NULL, 0, NULL, '2024-03-09 00:00:00', 6, 19.3, 0.85, '2024-05-08 00:00:00', '2024-03-09 07:18:00', NULL, NULL, 3, NULL, '2024-03-10 15:00:00'),
    (54, '0000100054', 1, 10, NULL, NULL, NULL, 1, NULL, 1, '2024-03-09 07:20:00', '2024-03-08 00:00:00', NULL, 0, 1, 0, 0, 11, NULL, NULL, 18.45, NULL, NULL, 0, NULL, '2024-03-09 00:00:00', 6, 18.45, 0.85, '2024-05-08 00:00:00', '2024-03-09 07:20:00', NULL, NULL, 3, NULL, '2024-03-10 15:02:00'),
    (55, '0000100055', 1, 10, NULL, NULL, NULL, 1, NULL, 1, '2024-03-09 07:22:00', '2024-03-08 00:00:00', NULL, 0, 1, 0, 0, 12, NULL, NULL, 18.8, NULL, NULL, 0, NULL, '2024-03-09 00:00:00', 6, 18.8, 0.85, '2024-05-08 00:00:00', '2024-03-09 07:22:00', NULL, NULL, 3, NULL, '2024-03-10 16:00:00'),
    (56, '0000100056', 1, 10, NULL, NULL, NULL, 1, NULL, 1, '2024-03-09 07:24:00', '2024-03-08 00:00:00', NULL, 0, 1, 0, 0, 13, NULL, NULL, 19.1, NULL, NULL, 0, NULL, '2024-03-09 00:00:00', 6, 19.1, 0.85, '2024-05-08 00:00:00', '2024-03-09 07:24:00', NULL, NULL, 3, NULL, '2024-03-10 16:02:00'),
    (57, '0000100057', 1, 10, 2, 1, NULL, 1, NULL, 1, '2024-03-09 07:26:00', '2024-03-08 00:00:00', NULL, 0, 0, 0, 0, NULL, NULL, 9, 18.6, NULL, NULL, 0, NULL, '2024-03-09 00:00:00', 6, 18.6, 0.85, '2024-05-08 00:00:00', '2024-03-09 07:26:00', NULL, NULL, 3, NULL, NULL);

-- PostgreSQL: move the sequences past the ids above. SQLite: nothing to do.
SELECT velda_ajusta_sequencias();
SELECT velda_suspende_auditoria(0);


-- Pending accounting inconsistencies. They are private to the session that
-- stages them (like every velda_fis.inconsistencia_* row), so these rows
-- serve the connection that runs this script; a host that wants the
-- accounting list on its own session stages them the same way.

INSERT INTO velda_fis.inconsistencia_pendente (codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES
    (1, '2024-03-21 11:00:00', 33001, 'NF-e', '33001/1', 'Conta contábil de estoque não parametrizada para o produto 1001 (Picanha bovina resfriada).'),
    (1, '2024-03-21 11:00:00', 33001, 'NF-e', '33001/1', 'Centro de custo inexistente para o setor 10 - Controle de Qualidade.'),
    (1, '2024-03-21 11:00:01', 880, 'NF-e Devolução', '880/1', 'Histórico padrão 415 não cadastrado no plano de contas da empresa 1. O lançamento de estorno da devolução do cliente Supermercados Bom Preço Ltda não pôde ser gerado porque a conta de contrapartida está bloqueada para o período contábil de março de 2024; revise o cadastro da conta e reprocesse a contabilização do documento.');
