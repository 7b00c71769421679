-- Suite database, SQLite 3.40.
-- Runs once, at creation, on a connection whose main database is ':memory:'
-- and to which every schema except velda is attached from its own file under
-- its own name (velda_pcp, velda_pec, velda_ven, velda_mat, velda_fis,
-- velda_fin, velda_nfe), with the suite routines already registered.
-- SQLite cannot reach across files from a foreign key, view or trigger, so
-- only the relations inside one file are declared here.
-- The session objects of velda live in session.sql.

-- ---------------------------------------------------------------------------
-- VELDA_FIS (companies first: almost everything refers to them)
-- ---------------------------------------------------------------------------
CREATE TABLE velda_fis.empresa (
    codigo_empresa INTEGER PRIMARY KEY,
    razao_social   TEXT NOT NULL,
    sif            TEXT
);

CREATE TABLE velda_fis.pais (
    id_pais INTEGER PRIMARY KEY,
    nome    TEXT NOT NULL
);

-- Company grants: the only source of velda.empresas_permitidas.
CREATE TABLE velda_fis.empresa_usuario (
    codigo_empresa INTEGER NOT NULL REFERENCES empresa (codigo_empresa),
    usuario        TEXT NOT NULL,
    PRIMARY KEY (codigo_empresa, usuario)
);

CREATE INDEX velda_fis.ix_empresa_usuario_usuario ON empresa_usuario (usuario, codigo_empresa);

-- ---------------------------------------------------------------------------
-- VELDA_FIN
-- ---------------------------------------------------------------------------
-- endereco, cidade, uf: where the customer receives, as a recall's list of boxes names it.
CREATE TABLE velda_fin.cliente (
    codigo_cliente INTEGER PRIMARY KEY,
    razao_social   TEXT NOT NULL,
    nome_fantazia  TEXT,
    endereco       TEXT,
    cidade         TEXT,
    uf             TEXT
);

-- ---------------------------------------------------------------------------
-- VELDA_VEN, part 1 (what the material tables refer to)
-- ---------------------------------------------------------------------------
CREATE TABLE velda_ven.entidade (
    id_entidade     INTEGER PRIMARY KEY,
    codigo_entidade INTEGER NOT NULL,
    nome            TEXT NOT NULL,
    cidade          TEXT,
    uf              TEXT
);

CREATE TABLE velda_ven.categoria_pedido (
    codigo_categoria_pedido INTEGER PRIMARY KEY,
    descricao               TEXT NOT NULL
);

CREATE TABLE velda_ven.pedido (
    sequencial_pedido       INTEGER PRIMARY KEY,
    data_emissao            TIMESTAMP NOT NULL,
    codigo_cliente          INTEGER NOT NULL,
    data_faturamento        TIMESTAMP,
    codigo_categoria_pedido INTEGER REFERENCES categoria_pedido (codigo_categoria_pedido)
);

CREATE INDEX velda_ven.ix_pedido_cliente ON pedido (codigo_cliente);

CREATE INDEX velda_ven.ix_pedido_data_emissao ON pedido (data_emissao);

-- ---------------------------------------------------------------------------
-- VELDA_MAT
-- ---------------------------------------------------------------------------
CREATE TABLE velda_mat.almoxarifado (
    codigo_almoxarifado INTEGER PRIMARY KEY,
    codigo_empresa      INTEGER NOT NULL,
    nome                TEXT NOT NULL
);

CREATE INDEX velda_mat.ix_almoxarifado_empresa ON almoxarifado (codigo_empresa);

CREATE TABLE velda_mat.camara (
    id_camara     INTEGER PRIMARY KEY,
    descricao     TEXT NOT NULL,
    codigo_camara INTEGER NOT NULL,
    numero_camara INTEGER
);

CREATE INDEX velda_mat.ix_camara_codigo ON camara (codigo_camara);

CREATE TABLE velda_mat.endereco_almoxarifado (
    id_endereco_almoxarifado INTEGER PRIMARY KEY,
    descricao                TEXT NOT NULL,
    codigo_almoxarifado      INTEGER NOT NULL REFERENCES almoxarifado (codigo_almoxarifado),
    id_camara                INTEGER REFERENCES camara (id_camara)
);

CREATE INDEX velda_mat.ix_endereco_almox_almoxarifado ON endereco_almoxarifado (codigo_almoxarifado);

CREATE INDEX velda_mat.ix_endereco_almox_camara ON endereco_almoxarifado (id_camara);

CREATE TABLE velda_mat.material (
    codigo_material INTEGER PRIMARY KEY,
    descricao       TEXT NOT NULL
);

CREATE TABLE velda_mat.fornecedor (
    codigo_fornecedor INTEGER PRIMARY KEY,
    nome              TEXT NOT NULL,
    id_entidade       INTEGER
);

CREATE INDEX velda_mat.ix_fornecedor_entidade ON fornecedor (id_entidade);

CREATE TABLE velda_mat.categoria_nota_entrada (
    codigo_categoria_nota_entrada INTEGER PRIMARY KEY,
    descricao                     TEXT NOT NULL
);

CREATE TABLE velda_mat.nota_entrada (
    sequencial_nota_entrada       INTEGER PRIMARY KEY,
    nota_entrada                  INTEGER NOT NULL,
    serie                         TEXT,
    especie                       TEXT,
    lancada                       INTEGER NOT NULL DEFAULT 0 CHECK (lancada IN (0, 1)),
    codigo_fornecedor             INTEGER REFERENCES fornecedor (codigo_fornecedor),
    codigo_categoria_nota_entrada INTEGER REFERENCES categoria_nota_entrada (codigo_categoria_nota_entrada),
    codigo_cliente                INTEGER,
    data_devolucao                TIMESTAMP
);

CREATE INDEX velda_mat.ix_nota_entrada_numero ON nota_entrada (nota_entrada, serie);

CREATE TABLE velda_mat.nota_saida (
    sequencial_nota_saida   INTEGER PRIMARY KEY,
    numero_nota             INTEGER NOT NULL,
    serie                   TEXT,
    especie                 TEXT,
    data_cancelamento       TIMESTAMP,
    codigo_categoria_pedido INTEGER,
    codigo_cliente          INTEGER,
    sequencial_pedido       INTEGER
);

CREATE INDEX velda_mat.ix_nota_saida_pedido ON nota_saida (sequencial_pedido);

-- ---------------------------------------------------------------------------
-- VELDA_NFE
-- ---------------------------------------------------------------------------
CREATE TABLE velda_nfe.nota_fiscal (
    id_nota_fiscal        INTEGER PRIMARY KEY,
    sequencial_nota_saida INTEGER NOT NULL,
    data_criacao          TIMESTAMP NOT NULL
);

CREATE INDEX velda_nfe.ix_nota_fiscal_nota_saida ON nota_fiscal (sequencial_nota_saida);

-- ---------------------------------------------------------------------------
-- VELDA_PEC, part 1 (slaughter)
-- ---------------------------------------------------------------------------
CREATE TABLE velda_pec.destino_abate (
    id_destino_abate INTEGER PRIMARY KEY,
    sigla            TEXT NOT NULL,
    descricao        TEXT NOT NULL,
    tipo_destino     TEXT NOT NULL,
    ativo            INTEGER DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE velda_pec.lote_abate (
    id_lote_abate     INTEGER PRIMARY KEY,
    data              TIMESTAMP NOT NULL,
    sequencia         INTEGER NOT NULL,
    id_destino_abate  INTEGER REFERENCES destino_abate (id_destino_abate),
    propriedade_rural TEXT,
    cidade            TEXT,
    uf                TEXT
);

CREATE INDEX velda_pec.ix_lote_abate_data ON lote_abate (data);

CREATE TABLE velda_pec.registro_abate (
    id_registro_abate   INTEGER PRIMARY KEY,
    id_lote_abate       INTEGER NOT NULL REFERENCES lote_abate (id_lote_abate),
    procedencia_final   INTEGER REFERENCES destino_abate (id_destino_abate),
    procedencia_final_b INTEGER REFERENCES destino_abate (id_destino_abate)
);

CREATE INDEX velda_pec.ix_registro_abate_lote ON registro_abate (id_lote_abate);

CREATE TABLE velda_pec.ordem_compra_gado (
    id_ordem_compra_gado INTEGER PRIMARY KEY,
    codigo_empresa       INTEGER NOT NULL,
    id_lote_abate        INTEGER NOT NULL REFERENCES lote_abate (id_lote_abate)
);

CREATE INDEX velda_pec.ix_ordem_compra_gado_lote ON ordem_compra_gado (id_lote_abate, codigo_empresa);

CREATE TABLE velda_pec.carcaca_pesagem (
    id_carcaca_pesagem INTEGER PRIMARY KEY,
    id_lote_abate      INTEGER NOT NULL REFERENCES lote_abate (id_lote_abate),
    peso               NUMERIC
);

CREATE INDEX velda_pec.ix_carcaca_pesagem_lote ON carcaca_pesagem (id_lote_abate);

CREATE TABLE velda_pec.motivo_desclassificacao (
    sigla     TEXT PRIMARY KEY,
    descricao TEXT NOT NULL
);

-- ---------------------------------------------------------------------------
-- VELDA_VEN, part 2
-- ---------------------------------------------------------------------------
CREATE TABLE velda_ven.produto (
    sequencial_produto INTEGER PRIMARY KEY,
    codigo_produto     INTEGER NOT NULL UNIQUE,
    descricao          TEXT NOT NULL,
    tipo_classificacao TEXT,
    codigo_material    INTEGER
);

CREATE INDEX velda_ven.ix_produto_descricao ON produto (descricao);

CREATE TABLE velda_ven.ordem_venda (
    id_ordem_venda   INTEGER PRIMARY KEY,
    descricao        TEXT NOT NULL,
    id_destino_abate INTEGER,
    pais_destino     INTEGER,
    codigo_empresa   INTEGER NOT NULL,
    data_criacao     TIMESTAMP NOT NULL
);

CREATE INDEX velda_ven.ix_ordem_venda_empresa ON ordem_venda (codigo_empresa, data_criacao);
CREATE INDEX velda_ven.ix_ordem_venda_destino ON ordem_venda (id_destino_abate);

CREATE TABLE velda_ven.parametros (
    codigo_empresa           INTEGER PRIMARY KEY,
    ativa_bloqueio_devolucao INTEGER CHECK (ativa_bloqueio_devolucao IN (0, 1))
);

CREATE TABLE velda_ven.recepcao_produto (
    id_recepcao_produto   INTEGER PRIMARY KEY,
    data_recepcao         TIMESTAMP NOT NULL,
    numero_nota_entrada   INTEGER,
    serie_nota_entrada    TEXT,
    id_entidade           INTEGER REFERENCES entidade (id_entidade),
    codigo_empresa        INTEGER NOT NULL,
    sequencial_nota_saida INTEGER
);

CREATE INDEX velda_ven.ix_recepcao_produto_empresa ON recepcao_produto (codigo_empresa);

CREATE INDEX velda_ven.ix_recepcao_produto_entidade ON recepcao_produto (id_entidade);

CREATE TABLE velda_ven.item_recepcao_produto (
    id_item_recepcao_produto INTEGER PRIMARY KEY,
    id_recepcao_produto      INTEGER NOT NULL REFERENCES recepcao_produto (id_recepcao_produto)
);

CREATE INDEX velda_ven.ix_item_recepcao_recepcao ON item_recepcao_produto (id_recepcao_produto);

CREATE TABLE velda_ven.boletim_ocorrencia_dev (
    id_boletim_ocorrencia_dev INTEGER PRIMARY KEY,
    codigo_cliente            INTEGER NOT NULL,
    sequencial_pedido         INTEGER REFERENCES pedido (sequencial_pedido),
    sequencial_nota_entrada   INTEGER,
    operacao                  TEXT,
    gera_recepcao_fisica      INTEGER CHECK (gera_recepcao_fisica IN (0, 1)),
    data                      TIMESTAMP NOT NULL,
    sequencial_nota_saida     INTEGER,
    id_armazem_exportacao     INTEGER,
    id_remessa_armazenagem    INTEGER
);

CREATE INDEX velda_ven.ix_boletim_cliente ON boletim_ocorrencia_dev (codigo_cliente);

CREATE INDEX velda_ven.ix_boletim_pedido ON boletim_ocorrencia_dev (sequencial_pedido);

CREATE TABLE velda_ven.boletim_ocorrencia_dev_item (
    id_boletim_ocorrencia_dev_item INTEGER PRIMARY KEY,
    id_boletim_ocorrencia_dev      INTEGER NOT NULL REFERENCES boletim_ocorrencia_dev (id_boletim_ocorrencia_dev)
);

CREATE INDEX velda_ven.ix_boletim_item_boletim ON boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev);

CREATE TABLE velda_ven.lote_devolucao (
    id_lote_devolucao         INTEGER PRIMARY KEY,
    id_boletim_ocorrencia_dev INTEGER NOT NULL REFERENCES boletim_ocorrencia_dev (id_boletim_ocorrencia_dev)
);

CREATE INDEX velda_ven.ix_lote_devolucao_boletim ON lote_devolucao (id_boletim_ocorrencia_dev);

CREATE TABLE velda_ven.item_lote_devolucao (
    id_item_lote_devolucao         INTEGER PRIMARY KEY,
    id_lote_devolucao              INTEGER NOT NULL REFERENCES lote_devolucao (id_lote_devolucao),
    id_boletim_ocorrencia_dev_item INTEGER REFERENCES boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item)
);

CREATE INDEX velda_ven.ix_item_lote_dev_lote ON item_lote_devolucao (id_lote_devolucao);

CREATE TABLE velda_ven.item_pedido (
    id_item_pedido     INTEGER PRIMARY KEY,
    sequencial_pedido  INTEGER NOT NULL REFERENCES pedido (sequencial_pedido),
    sequencial_produto INTEGER REFERENCES produto (sequencial_produto)
);

CREATE INDEX velda_ven.ix_item_pedido_pedido ON item_pedido (sequencial_pedido);

CREATE TABLE velda_ven.item_pedido_lote (
    id_item_pedido_lote INTEGER PRIMARY KEY,
    id_item_pedido      INTEGER NOT NULL REFERENCES item_pedido (id_item_pedido),
    data_movimentacao   TIMESTAMP NOT NULL DEFAULT (sysdate()),
    usuario_criacao     TEXT NOT NULL DEFAULT (db_user())
);

CREATE INDEX velda_ven.ix_item_pedido_lote_item ON item_pedido_lote (id_item_pedido);

CREATE TABLE velda_ven.requisicao_produto (
    id_requisicao_produto INTEGER PRIMARY KEY,
    numero_requisicao     INTEGER NOT NULL,
    usuario               TEXT NOT NULL DEFAULT (db_user()),
    data_movimentacao     TIMESTAMP NOT NULL DEFAULT (sysdate())
);

-- id_lote_entrada has no foreign key: the label refers to its requisition
-- item (lote_entrada.id_requisicao_produto_item), and one direction is enough.
CREATE TABLE velda_ven.requisicao_produto_item (
    id_requisicao_produto_item INTEGER PRIMARY KEY,
    id_requisicao_produto      INTEGER NOT NULL REFERENCES requisicao_produto (id_requisicao_produto),
    id_lote_entrada            INTEGER
);

CREATE INDEX velda_ven.ix_requisicao_item_requisicao ON requisicao_produto_item (id_requisicao_produto);

CREATE INDEX velda_ven.ix_requisicao_item_lote ON requisicao_produto_item (id_lote_entrada);

-- ---------------------------------------------------------------------------
-- VELDA_PCP
-- ---------------------------------------------------------------------------
CREATE TABLE velda_pcp.setor_industria (
    id_setor_industria INTEGER PRIMARY KEY,
    codigo_setor       INTEGER NOT NULL UNIQUE,
    descricao          TEXT NOT NULL,
    ativo              INTEGER DEFAULT 1 CHECK (ativo IN (0, 1))
);

-- Codes are unique across both kinds: the release lookups find a reason by
-- its code alone and check the kind afterwards.
CREATE TABLE velda_pcp.motivo_bloqueio (
    id_motivo_bloqueio     INTEGER PRIMARY KEY,
    codigo_motivo_bloqueio INTEGER NOT NULL UNIQUE,
    descricao              TEXT NOT NULL,
    tipo                   TEXT NOT NULL CHECK (tipo IN ('B', 'D')),
    ativo                  INTEGER DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE velda_pcp.motivo_estorno_producao (
    codigo_motivo_estorno INTEGER PRIMARY KEY,
    descricao             TEXT NOT NULL
);

CREATE TABLE velda_pcp.familia (
    codigo_familia INTEGER PRIMARY KEY,
    descricao      TEXT NOT NULL
);

CREATE TABLE velda_pcp.linha_producao (
    id_linha_producao INTEGER PRIMARY KEY,
    descricao         TEXT NOT NULL,
    codigo_empresa    INTEGER NOT NULL,
    ativa             INTEGER DEFAULT 1 CHECK (ativa IN (0, 1)),
    sif               TEXT
);

CREATE INDEX velda_pcp.ix_linha_producao_empresa ON linha_producao (codigo_empresa);

CREATE TABLE velda_pcp.tabela_pcp (
    id_tabela_pcp     INTEGER PRIMARY KEY,
    descricao         TEXT NOT NULL,
    data_programacao  TIMESTAMP NOT NULL,
    id_linha_producao INTEGER REFERENCES linha_producao (id_linha_producao),
    codigo_empresa    INTEGER NOT NULL,
    codigo_familia    INTEGER REFERENCES familia (codigo_familia)
);

CREATE INDEX velda_pcp.ix_tabela_pcp_empresa ON tabela_pcp (codigo_empresa, data_programacao);

CREATE INDEX velda_pcp.ix_tabela_pcp_linha ON tabela_pcp (id_linha_producao);

CREATE TABLE velda_pcp.item_tabela_pcp (
    id_item_tabela_pcp INTEGER PRIMARY KEY,
    id_tabela_pcp      INTEGER NOT NULL REFERENCES tabela_pcp (id_tabela_pcp),
    sequencial_produto INTEGER NOT NULL,
    rastreabilidade    TEXT,
    data_emissao       TIMESTAMP,
    UNIQUE (id_tabela_pcp, sequencial_produto)
);

CREATE TABLE velda_pcp.ordem_producao (
    id_ordem_producao     INTEGER PRIMARY KEY,
    numero_ordem_producao INTEGER NOT NULL,
    id_tabela_pcp         INTEGER NOT NULL REFERENCES tabela_pcp (id_tabela_pcp)
);

CREATE INDEX velda_pcp.ix_ordem_producao_tabela ON ordem_producao (id_tabela_pcp);

CREATE TABLE velda_pcp.pallet (
    id_pallet     INTEGER PRIMARY KEY,
    data_abertura TIMESTAMP NOT NULL,
    situacao      TEXT NOT NULL DEFAULT 'I' CHECK (situacao IN ('I', 'E', 'C'))
);

CREATE INDEX velda_pcp.ix_pallet_data_abertura ON pallet (data_abertura);

CREATE TABLE velda_pcp.parametro_lote (
    id_parametro_lote INTEGER PRIMARY KEY,
    numero_lote       TEXT NOT NULL,
    descricao         TEXT
);

CREATE TABLE velda_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado INTEGER PRIMARY KEY,
    id_recepcao_produto        INTEGER NOT NULL,
    documento                  TEXT,
    lote                       TEXT,
    sif                        TEXT
);

CREATE INDEX velda_pcp.ix_rastreado_recepcao ON recepcao_item_rastreado (id_recepcao_produto);
-- The label search's origin filters.
CREATE INDEX velda_pcp.ix_rastreado_documento ON recepcao_item_rastreado (documento);
CREATE INDEX velda_pcp.ix_rastreado_lote ON recepcao_item_rastreado (lote);
CREATE INDEX velda_pcp.ix_rastreado_sif ON recepcao_item_rastreado (sif);

-- Labels: one row per produced box. The module writes only bloqueado.
-- (sequencial_produto, id_tabela_pcp) has no foreign key to item_tabela_pcp:
-- the label search reads the order item through an outer join, so a label
-- whose product is not planned in its order is legitimate.
CREATE TABLE velda_pcp.lote_entrada (
    id_lote_entrada            INTEGER PRIMARY KEY,
    numero_caixa               TEXT NOT NULL,
    sequencial_produto         INTEGER NOT NULL,
    codigo_almoxarifado        INTEGER NOT NULL,
    id_endereco_almoxarifado   INTEGER,
    id_camara                  INTEGER,
    id_pallet                  INTEGER REFERENCES pallet (id_pallet),
    id_tabela_pcp              INTEGER REFERENCES tabela_pcp (id_tabela_pcp),
    id_ordem_venda             INTEGER,
    id_linha_producao          INTEGER REFERENCES linha_producao (id_linha_producao),
    data_producao              TIMESTAMP NOT NULL,
    data_abate                 TIMESTAMP,
    codigo_sif                 TEXT,
    bloqueado                  INTEGER DEFAULT 0 CHECK (bloqueado IN (0, 1)),
    expedido                   INTEGER NOT NULL DEFAULT 0 CHECK (expedido IN (0, 1)),
    cancelado                  INTEGER NOT NULL DEFAULT 0 CHECK (cancelado IN (0, 1)),
    liberado_saida             INTEGER DEFAULT 0 CHECK (liberado_saida IN (0, 1)),
    id_item_pedido_lote        INTEGER,
    id_item_recepcao_produto   INTEGER,
    id_item_lote_devolucao     INTEGER,
    peso                       NUMERIC,
    id_recepcao_origem         INTEGER,
    id_rastreio_origem         INTEGER REFERENCES recepcao_item_rastreado (id_recepcao_item_rastreado),
    segunda_via                INTEGER DEFAULT 0 CHECK (segunda_via IN (0, 1)),
    procedencia                INTEGER,
    data_impressa              TIMESTAMP,
    quantidade                 NUMERIC,
    peso_liquido               NUMERIC,
    tara_total                 NUMERIC,
    data_validade              TIMESTAMP,
    data_emissao               TIMESTAMP,
    usuario_cancelamento       TEXT,
    data_cancelamento          TIMESTAMP,
    id_parametro_lote          INTEGER REFERENCES parametro_lote (id_parametro_lote),
    id_requisicao_produto_item INTEGER,
    data_movimentacao_saida    TIMESTAMP
);

-- Every label search is bounded by warehouse (the company goes through it).
CREATE INDEX velda_pcp.ix_lote_entrada_almox_producao ON lote_entrada (codigo_almoxarifado, data_producao);

CREATE INDEX velda_pcp.ix_lote_entrada_almox_bloqueado ON lote_entrada (codigo_almoxarifado, bloqueado);

CREATE INDEX velda_pcp.ix_lote_entrada_data_producao ON lote_entrada (data_producao);

CREATE INDEX velda_pcp.ix_lote_entrada_data_abate ON lote_entrada (data_abate);

CREATE INDEX velda_pcp.ix_lote_entrada_produto ON lote_entrada (sequencial_produto);

CREATE INDEX velda_pcp.ix_lote_entrada_linha ON lote_entrada (id_linha_producao);

CREATE INDEX velda_pcp.ix_lote_entrada_pallet ON lote_entrada (id_pallet);

-- Also the labels of an order item, which a stored traceability code names.
CREATE INDEX velda_pcp.ix_lote_entrada_tabela_pcp ON lote_entrada (id_tabela_pcp, sequencial_produto);

CREATE INDEX velda_pcp.ix_lote_entrada_ordem_venda ON lote_entrada (id_ordem_venda);

CREATE INDEX velda_pcp.ix_lote_entrada_endereco ON lote_entrada (id_endereco_almoxarifado);

CREATE INDEX velda_pcp.ix_lote_entrada_camara ON lote_entrada (id_camara);

CREATE INDEX velda_pcp.ix_lote_entrada_numero_caixa ON lote_entrada (numero_caixa);

CREATE INDEX velda_pcp.ix_lote_entrada_item_recepcao ON lote_entrada (id_item_recepcao_produto);

CREATE INDEX velda_pcp.ix_lote_entrada_item_devolucao ON lote_entrada (id_item_lote_devolucao);

CREATE INDEX velda_pcp.ix_lote_entrada_item_pedido_lote ON lote_entrada (id_item_pedido_lote);

CREATE INDEX velda_pcp.ix_lote_entrada_recepcao_origem ON lote_entrada (id_recepcao_origem);

CREATE INDEX velda_pcp.ix_lote_entrada_rastreio_origem ON lote_entrada (id_rastreio_origem);

CREATE INDEX velda_pcp.ix_lote_entrada_data_impressa ON lote_entrada (data_impressa);

CREATE INDEX velda_pcp.ix_lote_entrada_bloqueados ON lote_entrada (id_lote_entrada) WHERE bloqueado = 1;

-- A recall finds the boxes of a production lot, and of a traceability day (the expression is
-- written as the recall's statement writes it).
CREATE INDEX velda_pcp.ix_lote_entrada_parametro_lote ON lote_entrada (id_parametro_lote);

CREATE INDEX velda_pcp.ix_lote_entrada_data_rastreio ON lote_entrada (COALESCE(data_abate, data_producao));

-- Reversed labels keep the key they had while live.
CREATE TABLE velda_pcp.lote_entrada_estorno (
    id_lote_entrada           INTEGER PRIMARY KEY,
    numero_caixa              TEXT NOT NULL,
    sequencial_produto        INTEGER NOT NULL,
    codigo_almoxarifado       INTEGER NOT NULL,
    id_tabela_pcp             INTEGER REFERENCES tabela_pcp (id_tabela_pcp),
    id_pallet                 INTEGER REFERENCES pallet (id_pallet),
    id_endereco_almoxarifado  INTEGER,
    id_camara                 INTEGER,
    id_item_recepcao_produto  INTEGER,
    codigo_sif                TEXT,
    data_producao             TIMESTAMP NOT NULL,
    data_abate                TIMESTAMP,
    segunda_via               INTEGER DEFAULT 0 CHECK (segunda_via IN (0, 1)),
    data_estorno              TIMESTAMP NOT NULL DEFAULT (sysdate()),
    usuario_estorno           TEXT NOT NULL DEFAULT (db_user()),
    codigo_motivo_estorno     INTEGER REFERENCES motivo_estorno_producao (codigo_motivo_estorno),
    id_boletim_ocorrencia_dev INTEGER,
    quantidade                NUMERIC,
    peso                      NUMERIC,
    peso_liquido              NUMERIC,
    tara_total                NUMERIC,
    data_validade             TIMESTAMP,
    data_emissao              TIMESTAMP,
    usuario_cancelamento      TEXT,
    data_cancelamento         TIMESTAMP,
    id_parametro_lote         INTEGER REFERENCES parametro_lote (id_parametro_lote)
);

CREATE INDEX velda_pcp.ix_lote_estorno_numero_caixa ON lote_entrada_estorno (numero_caixa);

-- Block documents: open while data_desbloqueio is null; never deleted.
CREATE TABLE velda_pcp.bloqueio_lote_entrada (
    id_bloqueio_lote_entrada  INTEGER PRIMARY KEY,
    codigo_empresa            INTEGER NOT NULL,
    id_setor_industria        INTEGER NOT NULL REFERENCES setor_industria (id_setor_industria),
    id_motivo_bloqueio        INTEGER NOT NULL REFERENCES motivo_bloqueio (id_motivo_bloqueio),
    numero_documento          TEXT,
    observacao                TEXT,
    usuario_bloqueio          TEXT NOT NULL DEFAULT (db_user()),
    data_bloqueio             TIMESTAMP NOT NULL DEFAULT (sysdate()),
    parecer_desbloqueio       TEXT,
    usuario_desbloqueio       TEXT,
    data_desbloqueio          TIMESTAMP,
    id_boletim_ocorrencia_dev INTEGER
);

CREATE INDEX velda_pcp.ix_bloqueio_empresa_data ON bloqueio_lote_entrada (codigo_empresa, data_bloqueio);

CREATE INDEX velda_pcp.ix_bloqueio_abertos ON bloqueio_lote_entrada (codigo_empresa, data_bloqueio) WHERE data_desbloqueio IS NULL;

CREATE INDEX velda_pcp.ix_bloqueio_boletim ON bloqueio_lote_entrada (id_boletim_ocorrencia_dev);

-- Block history: one row per label per operation; never changed.
CREATE TABLE velda_pcp.hist_bloqueio_lote_entrada (
    id_hist_bloqueio_lote_entrada INTEGER PRIMARY KEY,
    id_lote_entrada               INTEGER NOT NULL REFERENCES lote_entrada (id_lote_entrada),
    id_setor_industria            INTEGER NOT NULL REFERENCES setor_industria (id_setor_industria),
    id_motivo_bloqueio            INTEGER NOT NULL REFERENCES motivo_bloqueio (id_motivo_bloqueio),
    bloqueado                     INTEGER NOT NULL CHECK (bloqueado IN (0, 1)),
    data_operacao                 TIMESTAMP NOT NULL DEFAULT (sysdate()),
    usuario                       TEXT NOT NULL DEFAULT (db_user()),
    id_bloqueio_lote_entrada      INTEGER REFERENCES bloqueio_lote_entrada (id_bloqueio_lote_entrada),
    numero_documento              TEXT,
    observacao_parecer            TEXT
);

-- Serves "latest row of the label" (view and release statements).
CREATE INDEX velda_pcp.ix_hist_bloqueio_lote ON hist_bloqueio_lote_entrada (id_lote_entrada, data_operacao, id_hist_bloqueio_lote_entrada);

CREATE INDEX velda_pcp.ix_hist_bloqueio_documento ON hist_bloqueio_lote_entrada (id_bloqueio_lote_entrada, bloqueado);

-- The weekly blocks and releases of the dashboard.
CREATE INDEX velda_pcp.ix_hist_bloqueio_data ON hist_bloqueio_lote_entrada (data_operacao);

-- A label's newest block row, for the dashboard of open blocks.
CREATE INDEX velda_pcp.ix_hist_bloqueio_lote_bloqueado ON hist_bloqueio_lote_entrada (id_lote_entrada, bloqueado, data_operacao, id_hist_bloqueio_lote_entrada);

CREATE TABLE velda_pcp.enderecamento_caixa (
    id_enderecamento_caixa   INTEGER PRIMARY KEY,
    id_lote_entrada          INTEGER NOT NULL REFERENCES lote_entrada (id_lote_entrada),
    id_camara                INTEGER,
    id_endereco_almoxarifado INTEGER,
    data                     TIMESTAMP NOT NULL DEFAULT (sysdate()),
    data_saida               TIMESTAMP,
    usuario                  TEXT NOT NULL DEFAULT (db_user())
);

CREATE INDEX velda_pcp.ix_enderecamento_lote ON enderecamento_caixa (id_lote_entrada, data);

CREATE TABLE velda_pcp.inventario (
    id_inventario       INTEGER PRIMARY KEY,
    numero_inventario   INTEGER NOT NULL,
    data_fim_contagem   TIMESTAMP,
    codigo_almoxarifado INTEGER NOT NULL
);

CREATE TABLE velda_pcp.inventario_produto (
    id_inventario_produto INTEGER PRIMARY KEY,
    id_inventario         INTEGER NOT NULL REFERENCES inventario (id_inventario),
    sequencial_produto    INTEGER
);

CREATE INDEX velda_pcp.ix_inventario_produto_inv ON inventario_produto (id_inventario);

-- Keyed by box number: a cancelled box may no longer have a live label.
CREATE TABLE velda_pcp.inventario_canceladas (
    id_inventario_canceladas INTEGER PRIMARY KEY,
    id_inventario_produto    INTEGER NOT NULL REFERENCES inventario_produto (id_inventario_produto),
    numero_caixa             TEXT NOT NULL,
    id_lote_entrada          INTEGER
);

CREATE INDEX velda_pcp.ix_inventario_canc_caixa ON inventario_canceladas (numero_caixa);

CREATE TABLE velda_pcp.historico_anomalia_quartos (
    id_historico_anomalia_quartos INTEGER PRIMARY KEY,
    id_lote_entrada               INTEGER NOT NULL REFERENCES lote_entrada (id_lote_entrada),
    sigla_motivo                  TEXT NOT NULL,
    data_desclassificacao         TIMESTAMP NOT NULL
);

CREATE INDEX velda_pcp.ix_anomalia_quartos_lote ON historico_anomalia_quartos (id_lote_entrada);

CREATE TABLE velda_pcp.parametro_codigo_barras (
    id_parametro_codigo_barras INTEGER PRIMARY KEY,
    campo_chave                INTEGER NOT NULL,
    descricao                  TEXT
);

CREATE INDEX velda_pcp.ix_parametro_cod_barras_campo ON parametro_codigo_barras (campo_chave);

CREATE TABLE velda_pcp.item_parametro_codigo_barras (
    id_item_parametro_codigo_barras INTEGER PRIMARY KEY,
    id_parametro_codigo_barras      INTEGER NOT NULL REFERENCES parametro_codigo_barras (id_parametro_codigo_barras),
    coluna_relacionada              TEXT NOT NULL,
    posicao                         INTEGER NOT NULL,
    qtd_digitos                     INTEGER NOT NULL
);

CREATE INDEX velda_pcp.ix_item_param_cod_barras ON item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada);

CREATE TABLE velda_pcp.parametro_numero_etiqueta (
    codigo_empresa  INTEGER PRIMARY KEY,
    imprime_empresa INTEGER DEFAULT 0 CHECK (imprime_empresa IN (0, 1))
);

-- ---------------------------------------------------------------------------
-- VELDA_PEC, part 2 (deboning; refers to labels) and the quarters
-- ---------------------------------------------------------------------------
CREATE TABLE velda_pec.pesagem_desossa (
    id_pesagem_desossa INTEGER PRIMARY KEY,
    id_lote_entrada    INTEGER NOT NULL,
    peso               NUMERIC,
    id_ordem_producao  INTEGER,
    usuario            TEXT NOT NULL DEFAULT (db_user()),
    data_movimentacao  TIMESTAMP NOT NULL DEFAULT (sysdate())
);

CREATE INDEX velda_pec.ix_pesagem_desossa_lote ON pesagem_desossa (id_lote_entrada);

CREATE INDEX velda_pec.ix_pesagem_desossa_ordem ON pesagem_desossa (id_ordem_producao);

CREATE TABLE velda_pcp.quarteio (
    id_quarteio        INTEGER PRIMARY KEY,
    id_lote_entrada    INTEGER NOT NULL REFERENCES lote_entrada (id_lote_entrada),
    banda              INTEGER NOT NULL,
    id_tabela_pcp      INTEGER REFERENCES tabela_pcp (id_tabela_pcp),
    id_registro_abate  INTEGER,
    peso               NUMERIC,
    estornado          INTEGER NOT NULL DEFAULT 0 CHECK (estornado IN (0, 1)),
    id_pesagem_desossa INTEGER
);

CREATE INDEX velda_pcp.ix_quarteio_lote ON quarteio (id_lote_entrada);

CREATE INDEX velda_pcp.ix_quarteio_pesagem ON quarteio (id_pesagem_desossa);

CREATE INDEX velda_pcp.ix_quarteio_registro ON quarteio (id_registro_abate);

-- ---------------------------------------------------------------------------
-- Views and guards
-- ---------------------------------------------------------------------------

CREATE VIEW velda_mat.v_almoxarifado AS
SELECT codigo_almoxarifado, nome, codigo_empresa
  FROM almoxarifado;

-- The label's current block state: its latest history row (greatest
-- data_operacao, ties broken by the greater id). Labels never blocked have no
-- row. This is the row whose bloqueado the label's flag mirrors, so a
-- document lists exactly the labels it still covers.
-- Descriptions come from scalar subqueries, which keeps the view a one-table
-- query that SQLite can flatten into the label search's outer join.
CREATE VIEW velda_pcp.v_hist_bloqueio_lote_entrada AS
SELECT h.id_hist_bloqueio_lote_entrada,
       h.id_lote_entrada,
       h.id_bloqueio_lote_entrada,
       h.bloqueado,
       h.data_operacao,
       h.usuario,
       h.id_setor_industria,
       (SELECT s.descricao FROM setor_industria s
         WHERE s.id_setor_industria = h.id_setor_industria) AS descricao_setor_industria,
       h.id_motivo_bloqueio,
       (SELECT m.descricao FROM motivo_bloqueio m
         WHERE m.id_motivo_bloqueio = h.id_motivo_bloqueio) AS descricao_motivo_bloqueio,
       h.numero_documento,
       h.observacao_parecer
  FROM hist_bloqueio_lote_entrada h
 WHERE NOT EXISTS (SELECT 1
                     FROM hist_bloqueio_lote_entrada n
                    WHERE n.id_lote_entrada = h.id_lote_entrada
                      AND (n.data_operacao > h.data_operacao
                           OR (n.data_operacao = h.data_operacao
                               AND n.id_hist_bloqueio_lote_entrada > h.id_hist_bloqueio_lote_entrada)));

CREATE TRIGGER velda_pcp.tg_hist_bloqueio_sem_alteracao
BEFORE UPDATE ON hist_bloqueio_lote_entrada
BEGIN
    SELECT RAISE(ABORT, 'O histórico de bloqueio não pode ser alterado nem excluído.');
END;

CREATE TRIGGER velda_pcp.tg_hist_bloqueio_sem_exclusao
BEFORE DELETE ON hist_bloqueio_lote_entrada
BEGIN
    SELECT RAISE(ABORT, 'O histórico de bloqueio não pode ser alterado nem excluído.');
END;

CREATE TRIGGER velda_pcp.tg_bloqueio_sem_exclusao
BEFORE DELETE ON bloqueio_lote_entrada
BEGIN
    SELECT RAISE(ABORT, 'O documento de bloqueio não pode ser excluído.');
END;

-- ---------------------------------------------------------------------------
-- Audit of the block records: the same table as on PostgreSQL, filled by these
-- triggers with the connection's user. Loading a plant's past (demo, generated
-- plant) pauses them for its connection (velda_auditando()).
-- ---------------------------------------------------------------------------

CREATE TABLE velda_pcp.auditoria_bloqueio (
    id_auditoria_bloqueio INTEGER PRIMARY KEY,
    tabela        TEXT NOT NULL,
    operacao      TEXT NOT NULL,
    chave         INTEGER NOT NULL,
    usuario       TEXT NOT NULL,
    momento       TEXT NOT NULL,
    data_inicio   TIMESTAMP NOT NULL,
    data_servidor TIMESTAMP NOT NULL,
    aplicacao     TEXT,
    transacao     INTEGER NOT NULL,
    antigo        TEXT,
    novo          TEXT
);

CREATE INDEX velda_pcp.ix_auditoria_bloqueio_chave ON auditoria_bloqueio (tabela, chave);

CREATE INDEX velda_pcp.ix_auditoria_bloqueio_transacao ON auditoria_bloqueio (transacao);

CREATE TRIGGER velda_pcp.tg_auditoria_sem_alteracao
BEFORE UPDATE ON auditoria_bloqueio
BEGIN
    SELECT RAISE(ABORT, 'A auditoria dos bloqueios não pode ser alterada nem excluída.');
END;

CREATE TRIGGER velda_pcp.tg_auditoria_sem_exclusao
BEFORE DELETE ON auditoria_bloqueio
BEGIN
    SELECT RAISE(ABORT, 'A auditoria dos bloqueios não pode ser alterada nem excluída.');
END;

CREATE TRIGGER velda_pcp.tg_auditoria_historico
AFTER INSERT ON hist_bloqueio_lote_entrada
WHEN velda_auditando()
BEGIN
    INSERT INTO auditoria_bloqueio
           (tabela, operacao, chave, usuario, momento, data_inicio, data_servidor, aplicacao, transacao, antigo, novo)
    VALUES ('hist_bloqueio_lote_entrada', 'INSERT', NEW.id_hist_bloqueio_lote_entrada, db_user(), strftime('%Y-%m-%dT%H:%M:%fZ', 'now'),
            velda_inicio_transacao(), sysdate(), velda_aplicacao(), velda_transacao(),
            NULL,
            json_object('id_hist_bloqueio_lote_entrada', NEW.id_hist_bloqueio_lote_entrada,
                        'id_lote_entrada', NEW.id_lote_entrada,
                        'id_setor_industria', NEW.id_setor_industria,
                        'id_motivo_bloqueio', NEW.id_motivo_bloqueio,
                        'bloqueado', NEW.bloqueado,
                        'data_operacao', NEW.data_operacao,
                        'usuario', NEW.usuario,
                        'id_bloqueio_lote_entrada', NEW.id_bloqueio_lote_entrada,
                        'numero_documento', NEW.numero_documento,
                        'observacao_parecer', NEW.observacao_parecer));
END;

CREATE TRIGGER velda_pcp.tg_auditoria_documento_insercao
AFTER INSERT ON bloqueio_lote_entrada
WHEN velda_auditando()
BEGIN
    INSERT INTO auditoria_bloqueio
           (tabela, operacao, chave, usuario, momento, data_inicio, data_servidor, aplicacao, transacao, antigo, novo)
    VALUES ('bloqueio_lote_entrada', 'INSERT', NEW.id_bloqueio_lote_entrada, db_user(), strftime('%Y-%m-%dT%H:%M:%fZ', 'now'),
            velda_inicio_transacao(), sysdate(), velda_aplicacao(), velda_transacao(),
            NULL,
            json_object('id_bloqueio_lote_entrada', NEW.id_bloqueio_lote_entrada,
                        'codigo_empresa', NEW.codigo_empresa,
                        'id_setor_industria', NEW.id_setor_industria,
                        'id_motivo_bloqueio', NEW.id_motivo_bloqueio,
                        'numero_documento', NEW.numero_documento,
                        'observacao', NEW.observacao,
                        'usuario_bloqueio', NEW.usuario_bloqueio,
                        'data_bloqueio', NEW.data_bloqueio,
                        'parecer_desbloqueio', NEW.parecer_desbloqueio,
                        'usuario_desbloqueio', NEW.usuario_desbloqueio,
                        'data_desbloqueio', NEW.data_desbloqueio,
                        'id_boletim_ocorrencia_dev', NEW.id_boletim_ocorrencia_dev));
END;

CREATE TRIGGER velda_pcp.tg_auditoria_documento_alteracao
AFTER UPDATE ON bloqueio_lote_entrada
WHEN velda_auditando()
BEGIN
    INSERT INTO auditoria_bloqueio
           (tabela, operacao, chave, usuario, momento, data_inicio, data_servidor, aplicacao, transacao, antigo, novo)
    VALUES ('bloqueio_lote_entrada', 'UPDATE', NEW.id_bloqueio_lote_entrada, db_user(), strftime('%Y-%m-%dT%H:%M:%fZ', 'now'),
            velda_inicio_transacao(), sysdate(), velda_aplicacao(), velda_transacao(),
            json_object('id_bloqueio_lote_entrada', OLD.id_bloqueio_lote_entrada,
                        'codigo_empresa', OLD.codigo_empresa,
                        'id_setor_industria', OLD.id_setor_industria,
                        'id_motivo_bloqueio', OLD.id_motivo_bloqueio,
                        'numero_documento', OLD.numero_documento,
                        'observacao', OLD.observacao,
                        'usuario_bloqueio', OLD.usuario_bloqueio,
                        'data_bloqueio', OLD.data_bloqueio,
                        'parecer_desbloqueio', OLD.parecer_desbloqueio,
                        'usuario_desbloqueio', OLD.usuario_desbloqueio,
                        'data_desbloqueio', OLD.data_desbloqueio,
                        'id_boletim_ocorrencia_dev', OLD.id_boletim_ocorrencia_dev),
            json_object('id_bloqueio_lote_entrada', NEW.id_bloqueio_lote_entrada,
                        'codigo_empresa', NEW.codigo_empresa,
                        'id_setor_industria', NEW.id_setor_industria,
                        'id_motivo_bloqueio', NEW.id_motivo_bloqueio,
                        'numero_documento', NEW.numero_documento,
                        'observacao', NEW.observacao,
                        'usuario_bloqueio', NEW.usuario_bloqueio,
                        'data_bloqueio', NEW.data_bloqueio,
                        'parecer_desbloqueio', NEW.parecer_desbloqueio,
                        'usuario_desbloqueio', NEW.usuario_desbloqueio,
                        'data_desbloqueio', NEW.data_desbloqueio,
                        'id_boletim_ocorrencia_dev', NEW.id_boletim_ocorrencia_dev));
END;

CREATE TRIGGER velda_pcp.tg_auditoria_etiqueta_insercao
AFTER INSERT ON lote_entrada
WHEN NEW.bloqueado = 1 AND velda_auditando()
BEGIN
    INSERT INTO auditoria_bloqueio
           (tabela, operacao, chave, usuario, momento, data_inicio, data_servidor, aplicacao, transacao, antigo, novo)
    VALUES ('lote_entrada', 'INSERT', NEW.id_lote_entrada, db_user(), strftime('%Y-%m-%dT%H:%M:%fZ', 'now'),
            velda_inicio_transacao(), sysdate(), velda_aplicacao(), velda_transacao(),
            NULL,
            json_object('id_lote_entrada', NEW.id_lote_entrada,
                        'numero_caixa', NEW.numero_caixa,
                        'codigo_almoxarifado', NEW.codigo_almoxarifado,
                        'bloqueado', NEW.bloqueado));
END;

CREATE TRIGGER velda_pcp.tg_auditoria_etiqueta_bloqueado
AFTER UPDATE OF bloqueado ON lote_entrada
WHEN COALESCE(OLD.bloqueado, 0) <> COALESCE(NEW.bloqueado, 0) AND velda_auditando()
BEGIN
    INSERT INTO auditoria_bloqueio
           (tabela, operacao, chave, usuario, momento, data_inicio, data_servidor, aplicacao, transacao, antigo, novo)
    VALUES ('lote_entrada', 'UPDATE', NEW.id_lote_entrada, db_user(), strftime('%Y-%m-%dT%H:%M:%fZ', 'now'),
            velda_inicio_transacao(), sysdate(), velda_aplicacao(), velda_transacao(),
            json_object('id_lote_entrada', OLD.id_lote_entrada,
                        'numero_caixa', OLD.numero_caixa,
                        'codigo_almoxarifado', OLD.codigo_almoxarifado,
                        'bloqueado', OLD.bloqueado),
            json_object('id_lote_entrada', NEW.id_lote_entrada,
                        'numero_caixa', NEW.numero_caixa,
                        'codigo_almoxarifado', NEW.codigo_almoxarifado,
                        'bloqueado', NEW.bloqueado));
END;

-- ---------------------------------------------------------------------------
-- Session-private accounting inconsistencies. velda_fis is a file shared by
-- every connection, so each row carries the token of the connection that
-- wrote it (velda_sessao(), unique per connection) and the module's names
-- are views that show only the current connection's rows. Writes go through
-- INSTEAD OF triggers, so "DELETE FROM velda_fis.inconsistencia_contabilizacao"
-- removes this connection's rows only.
-- ---------------------------------------------------------------------------

CREATE TABLE velda_fis.inconsistencia_contabilizacao_sessao (
    id_inconsistencia_contabilizacao INTEGER PRIMARY KEY,
    sessao         TEXT NOT NULL DEFAULT (velda_sessao()),
    codigo_empresa INTEGER,
    data           TIMESTAMP NOT NULL DEFAULT (sysdate()),
    chave          INTEGER,
    especie        TEXT,
    documento      TEXT,
    descricao_erro TEXT
);
CREATE INDEX velda_fis.ix_inconsistencia_contab_sessao ON inconsistencia_contabilizacao_sessao (sessao);

CREATE VIEW velda_fis.inconsistencia_contabilizacao AS
SELECT id_inconsistencia_contabilizacao, codigo_empresa, data, chave, especie, documento, descricao_erro
  FROM inconsistencia_contabilizacao_sessao
 WHERE sessao = velda_sessao();

CREATE TRIGGER velda_fis.tg_inconsistencia_contab_insert
INSTEAD OF INSERT ON inconsistencia_contabilizacao
BEGIN
    INSERT INTO inconsistencia_contabilizacao_sessao
           (id_inconsistencia_contabilizacao, codigo_empresa, data, chave, especie, documento, descricao_erro)
    VALUES (new.id_inconsistencia_contabilizacao, new.codigo_empresa, coalesce(new.data, sysdate()),
            new.chave, new.especie, new.documento, new.descricao_erro);
END;

CREATE TRIGGER velda_fis.tg_inconsistencia_contab_update
INSTEAD OF UPDATE ON inconsistencia_contabilizacao
BEGIN
    UPDATE inconsistencia_contabilizacao_sessao
       SET codigo_empresa = new.codigo_empresa, data = new.data, chave = new.chave,
           especie = new.especie, documento = new.documento, descricao_erro = new.descricao_erro
     WHERE id_inconsistencia_contabilizacao = old.id_inconsistencia_contabilizacao;
END;

CREATE TRIGGER velda_fis.tg_inconsistencia_contab_delete
INSTEAD OF DELETE ON inconsistencia_contabilizacao
BEGIN
    DELETE FROM inconsistencia_contabilizacao_sessao
     WHERE id_inconsistencia_contabilizacao = old.id_inconsistencia_contabilizacao;
END;

-- Pending inconsistencies of the connection, fed by the suite's accounting
-- and turned into inconsistencia_contabilizacao rows by grava_inconsistencia().
CREATE TABLE velda_fis.inconsistencia_pendente_sessao (
    id_inconsistencia_pendente INTEGER PRIMARY KEY,
    sessao         TEXT NOT NULL DEFAULT (velda_sessao()),
    codigo_empresa INTEGER,
    data           TIMESTAMP NOT NULL DEFAULT (sysdate()),
    chave          INTEGER,
    especie        TEXT,
    documento      TEXT,
    descricao_erro TEXT
);
CREATE INDEX velda_fis.ix_inconsistencia_pend_sessao ON inconsistencia_pendente_sessao (sessao);

CREATE VIEW velda_fis.inconsistencia_pendente AS
SELECT id_inconsistencia_pendente, codigo_empresa, data, chave, especie, documento, descricao_erro
  FROM inconsistencia_pendente_sessao
 WHERE sessao = velda_sessao();

CREATE TRIGGER velda_fis.tg_inconsistencia_pend_insert
INSTEAD OF INSERT ON inconsistencia_pendente
BEGIN
    INSERT INTO inconsistencia_pendente_sessao
           (id_inconsistencia_pendente, codigo_empresa, data, chave, especie, documento, descricao_erro)
    VALUES (new.id_inconsistencia_pendente, new.codigo_empresa, coalesce(new.data, sysdate()),
            new.chave, new.especie, new.documento, new.descricao_erro);
END;

CREATE TRIGGER velda_fis.tg_inconsistencia_pend_update
INSTEAD OF UPDATE ON inconsistencia_pendente
BEGIN
    UPDATE inconsistencia_pendente_sessao
       SET codigo_empresa = new.codigo_empresa, data = new.data, chave = new.chave,
           especie = new.especie, documento = new.documento, descricao_erro = new.descricao_erro
     WHERE id_inconsistencia_pendente = old.id_inconsistencia_pendente;
END;

CREATE TRIGGER velda_fis.tg_inconsistencia_pend_delete
INSTEAD OF DELETE ON inconsistencia_pendente
BEGIN
    DELETE FROM inconsistencia_pendente_sessao
     WHERE id_inconsistencia_pendente = old.id_inconsistencia_pendente;
END;
