-- Suite database, PostgreSQL 15.
-- Runs once on an empty database, as its owner, either through psql with
-- ON_ERROR_STOP or as one PQexec string (one implicit transaction): no psql
-- meta-commands here. upgrade.sql runs after it: what was added to the suite
-- later lives there, so that an existing suite gets it too.

CREATE SCHEMA velda;
CREATE SCHEMA velda_pcp;
CREATE SCHEMA velda_pec;
CREATE SCHEMA velda_ven;
CREATE SCHEMA velda_mat;
CREATE SCHEMA velda_fis;
CREATE SCHEMA velda_fin;
CREATE SCHEMA velda_nfe;

-- ---------------------------------------------------------------------------
-- Who, when and which session. Unqualified in public, so every statement can
-- call them by the same name as on SQLite.
-- ---------------------------------------------------------------------------

-- Server wall clock in whole seconds. clock_timestamp, not localtimestamp:
-- the latter is frozen for the whole transaction. The wall clock is the
-- server's own zone: log_timezone is set in the server's configuration only,
-- while TimeZone follows each client (PGTZ, SET), which would put one
-- desktop's operations hours away from another's.
CREATE FUNCTION public.sysdate() RETURNS timestamp
LANGUAGE sql VOLATILE
AS $$ SELECT date_trunc('second', clock_timestamp() AT TIME ZONE current_setting('log_timezone')) $$;

-- session_user, so SET ROLE velda_user does not change who is recorded.
CREATE FUNCTION public.db_user() RETURNS varchar
LANGUAGE sql STABLE
AS $$ SELECT session_user::varchar $$;

-- Token of one backend: pid plus start time, so a reused pid is a new session.
CREATE FUNCTION public.velda_token_sessao(p_pid integer, p_inicio timestamptz) RETURNS text
LANGUAGE sql IMMUTABLE
AS $$ SELECT p_pid::text || '.' || (extract(epoch FROM p_inicio) * 1000000)::bigint::text $$;

-- The secret that signs the session tokens; only the owner reads it.
CREATE TABLE velda.segredo_sessao (
    segredo text NOT NULL
);
INSERT INTO velda.segredo_sessao (segredo)
VALUES (replace(gen_random_uuid()::text, '-', '') || replace(gen_random_uuid()::text, '-', ''));

-- Our own backend's token: pid and start time, signed with the suite's secret,
-- so nobody can make up the token of a backend that had our pid before, and
-- computed again it is the same. pg_stat_activity hides the start time from a
-- role that is not the login role (SET ROLE velda_user), hence the owner's
-- rights; null when even the owner cannot see it.
CREATE FUNCTION public.velda_token_proprio() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
SELECT t.token || '.' || md5(s.segredo || t.token)
  FROM (SELECT public.velda_token_sessao(a.pid, a.backend_start) AS token
          FROM pg_stat_activity a
         WHERE a.pid = pg_backend_pid() AND a.backend_start IS NOT NULL) t,
       velda.segredo_sessao s
$$;

-- The current session's token, cached in a custom setting. A cached value whose
-- pid is not ours (copied from another session) is replaced by our own. When
-- even the owner cannot see the start time, the first call's clock and a random
-- part stand in for it (marked 'c', so the clean-up judges such tokens by the
-- pid alone).
CREATE FUNCTION public.velda_sessao() RETURNS text
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_token text := current_setting('velda.sessao', true);
BEGIN
    IF v_token IS NULL OR split_part(v_token, '.', 1) <> pg_backend_pid()::text THEN
        v_token := coalesce(public.velda_token_proprio(),
                            pg_backend_pid()::text || '.c'
                            || (extract(epoch FROM clock_timestamp()) * 1000000)::bigint::text
                            || '.' || replace(gen_random_uuid()::text, '-', ''));
        PERFORM set_config('velda.sessao', v_token, false);
    END IF;
    RETURN v_token;
END
$$;

-- ---------------------------------------------------------------------------
-- VELDA_FIS (companies first: almost everything refers to them)
-- ---------------------------------------------------------------------------

CREATE TABLE velda_fis.empresa (
    codigo_empresa integer PRIMARY KEY,
    razao_social   varchar(100) NOT NULL,
    sif            varchar(10)
);

CREATE TABLE velda_fis.pais (
    id_pais bigint PRIMARY KEY,
    nome    varchar(60) NOT NULL
);

-- Company grants: the only source of velda.empresas_permitidas.
CREATE TABLE velda_fis.empresa_usuario (
    codigo_empresa integer NOT NULL REFERENCES velda_fis.empresa (codigo_empresa),
    usuario        varchar(60) NOT NULL,
    PRIMARY KEY (codigo_empresa, usuario)
);
CREATE INDEX ix_empresa_usuario_usuario ON velda_fis.empresa_usuario (usuario, codigo_empresa);

-- Session-private: base table keyed by session token, exposed through a view
-- that shows and deletes only the current session's rows. The views are
-- security barriers: a condition of the caller's query (a cheap function of
-- its own included) only ever sees the rows the view lets through.
CREATE TABLE velda_fis.inconsistencia_contabilizacao_sessao (
    id_inconsistencia_contabilizacao bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    sessao         text NOT NULL DEFAULT public.velda_sessao(),
    codigo_empresa integer,
    data           timestamp(0) NOT NULL DEFAULT public.sysdate(),
    chave          bigint,
    especie        varchar(30),
    documento      varchar(60),
    descricao_erro varchar(4000)
);
CREATE INDEX ix_inconsistencia_contab_sessao ON velda_fis.inconsistencia_contabilizacao_sessao (sessao);

CREATE VIEW velda_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
SELECT id_inconsistencia_contabilizacao, codigo_empresa, data, chave, especie, documento, descricao_erro
  FROM velda_fis.inconsistencia_contabilizacao_sessao
 WHERE sessao = public.velda_sessao();

-- Pending inconsistencies of the session, fed by the suite's accounting and
-- turned into inconsistencia_contabilizacao rows by grava_inconsistencia().
CREATE TABLE velda_fis.inconsistencia_pendente_sessao (
    id_inconsistencia_pendente bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    sessao         text NOT NULL DEFAULT public.velda_sessao(),
    codigo_empresa integer,
    data           timestamp(0) NOT NULL DEFAULT public.sysdate(),
    chave          bigint,
    especie        varchar(30),
    documento      varchar(60),
    descricao_erro varchar(4000)
);
CREATE INDEX ix_inconsistencia_pend_sessao ON velda_fis.inconsistencia_pendente_sessao (sessao);

CREATE VIEW velda_fis.inconsistencia_pendente WITH (security_barrier) AS
SELECT id_inconsistencia_pendente, codigo_empresa, data, chave, especie, documento, descricao_erro
  FROM velda_fis.inconsistencia_pendente_sessao
 WHERE sessao = public.velda_sessao();

-- ---------------------------------------------------------------------------
-- VELDA (session objects)
-- ---------------------------------------------------------------------------

CREATE TABLE velda.clausula_in_sessao (
    sessao   text NOT NULL DEFAULT public.velda_sessao(),
    chave    integer NOT NULL,
    numero   bigint,
    data     timestamp(0),
    caracter varchar(4000),
    CHECK ((numero IS NOT NULL) :: integer + (data IS NOT NULL) :: integer + (caracter IS NOT NULL) :: integer = 1)
);
-- Serves both the list delete and the "IN (SELECT numero ... WHERE chave = n)" probes.
CREATE INDEX ix_clausula_in_sessao ON velda.clausula_in_sessao (sessao, chave, numero);

CREATE VIEW velda.clausula_in WITH (security_barrier) AS
SELECT chave, numero, data, caracter
  FROM velda.clausula_in_sessao
 WHERE sessao = public.velda_sessao();

CREATE TABLE velda.velda_session_sessao (
    sessao  text NOT NULL DEFAULT public.velda_sessao(),
    name    varchar(200) NOT NULL,
    c_value varchar(4000),
    n_value numeric
);
CREATE INDEX ix_velda_session_sessao ON velda.velda_session_sessao (sessao, name);

CREATE VIEW velda.velda_session WITH (security_barrier) AS
SELECT name, c_value, n_value
  FROM velda.velda_session_sessao
 WHERE sessao = public.velda_sessao();

CREATE VIEW velda.empresas_permitidas AS
SELECT eu.codigo_empresa
  FROM velda_fis.empresa_usuario eu
 WHERE eu.usuario = session_user;

-- ---------------------------------------------------------------------------
-- VELDA_FIN
-- ---------------------------------------------------------------------------

CREATE TABLE velda_fin.cliente (
    codigo_cliente integer PRIMARY KEY,
    razao_social   varchar(100) NOT NULL,
    nome_fantazia  varchar(100)
);

-- ---------------------------------------------------------------------------
-- VELDA_VEN, part 1 (what the material tables refer to)
-- ---------------------------------------------------------------------------

CREATE TABLE velda_ven.entidade (
    id_entidade     bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    codigo_entidade integer NOT NULL,
    nome            varchar(100) NOT NULL,
    cidade          varchar(60),
    uf              varchar(2)
);

CREATE TABLE velda_ven.categoria_pedido (
    codigo_categoria_pedido integer PRIMARY KEY,
    descricao               varchar(100) NOT NULL
);

CREATE TABLE velda_ven.pedido (
    sequencial_pedido       bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    data_emissao            timestamp(0) NOT NULL,
    codigo_cliente          integer NOT NULL REFERENCES velda_fin.cliente (codigo_cliente),
    data_faturamento        timestamp(0),
    codigo_categoria_pedido integer REFERENCES velda_ven.categoria_pedido (codigo_categoria_pedido)
);
CREATE INDEX ix_pedido_cliente ON velda_ven.pedido (codigo_cliente);
CREATE INDEX ix_pedido_data_emissao ON velda_ven.pedido (data_emissao);

-- ---------------------------------------------------------------------------
-- VELDA_MAT
-- ---------------------------------------------------------------------------

CREATE TABLE velda_mat.almoxarifado (
    codigo_almoxarifado integer PRIMARY KEY,
    codigo_empresa      integer NOT NULL REFERENCES velda_fis.empresa (codigo_empresa),
    nome                varchar(100) NOT NULL
);
CREATE INDEX ix_almoxarifado_empresa ON velda_mat.almoxarifado (codigo_empresa);

CREATE VIEW velda_mat.v_almoxarifado AS
SELECT codigo_almoxarifado, nome, codigo_empresa
  FROM velda_mat.almoxarifado;

CREATE TABLE velda_mat.camara (
    id_camara     bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    descricao     varchar(100) NOT NULL,
    codigo_camara integer NOT NULL,
    numero_camara integer
);
CREATE INDEX ix_camara_codigo ON velda_mat.camara (codigo_camara);

CREATE TABLE velda_mat.endereco_almoxarifado (
    id_endereco_almoxarifado bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    descricao                varchar(100) NOT NULL,
    codigo_almoxarifado      integer NOT NULL REFERENCES velda_mat.almoxarifado (codigo_almoxarifado),
    id_camara                bigint REFERENCES velda_mat.camara (id_camara)
);
CREATE INDEX ix_endereco_almox_almoxarifado ON velda_mat.endereco_almoxarifado (codigo_almoxarifado);
CREATE INDEX ix_endereco_almox_camara ON velda_mat.endereco_almoxarifado (id_camara);

CREATE TABLE velda_mat.material (
    codigo_material integer PRIMARY KEY,
    descricao       varchar(100) NOT NULL
);

CREATE TABLE velda_mat.fornecedor (
    codigo_fornecedor integer PRIMARY KEY,
    nome              varchar(100) NOT NULL,
    id_entidade       bigint REFERENCES velda_ven.entidade (id_entidade)
);
CREATE INDEX ix_fornecedor_entidade ON velda_mat.fornecedor (id_entidade);

CREATE TABLE velda_mat.categoria_nota_entrada (
    codigo_categoria_nota_entrada integer PRIMARY KEY,
    descricao                     varchar(100) NOT NULL
);

CREATE TABLE velda_mat.nota_entrada (
    sequencial_nota_entrada       bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    nota_entrada                  integer NOT NULL,
    serie                         varchar(5),
    especie                       varchar(10),
    lancada                       integer NOT NULL DEFAULT 0 CHECK (lancada IN (0, 1)),
    codigo_fornecedor             integer REFERENCES velda_mat.fornecedor (codigo_fornecedor),
    codigo_categoria_nota_entrada integer REFERENCES velda_mat.categoria_nota_entrada (codigo_categoria_nota_entrada),
    codigo_cliente                integer REFERENCES velda_fin.cliente (codigo_cliente),
    data_devolucao                timestamp(0)
);
CREATE INDEX ix_nota_entrada_numero ON velda_mat.nota_entrada (nota_entrada, serie);

CREATE TABLE velda_mat.nota_saida (
    sequencial_nota_saida   bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    numero_nota             integer NOT NULL,
    serie                   varchar(5),
    especie                 varchar(10),
    data_cancelamento       timestamp(0),
    codigo_categoria_pedido integer REFERENCES velda_ven.categoria_pedido (codigo_categoria_pedido),
    codigo_cliente          integer REFERENCES velda_fin.cliente (codigo_cliente),
    sequencial_pedido       bigint REFERENCES velda_ven.pedido (sequencial_pedido)
);
CREATE INDEX ix_nota_saida_pedido ON velda_mat.nota_saida (sequencial_pedido);

-- ---------------------------------------------------------------------------
-- VELDA_NFE
-- ---------------------------------------------------------------------------

CREATE TABLE velda_nfe.nota_fiscal (
    id_nota_fiscal        bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    sequencial_nota_saida bigint NOT NULL REFERENCES velda_mat.nota_saida (sequencial_nota_saida),
    data_criacao          timestamp(0) NOT NULL
);
CREATE INDEX ix_nota_fiscal_nota_saida ON velda_nfe.nota_fiscal (sequencial_nota_saida);

-- ---------------------------------------------------------------------------
-- VELDA_PEC, part 1 (slaughter)
-- ---------------------------------------------------------------------------

CREATE TABLE velda_pec.destino_abate (
    id_destino_abate bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    sigla            varchar(10) NOT NULL,
    descricao        varchar(100) NOT NULL,
    tipo_destino     varchar(1) NOT NULL,
    ativo            integer DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE velda_pec.lote_abate (
    id_lote_abate     bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    data              timestamp(0) NOT NULL,
    sequencia         integer NOT NULL,
    id_destino_abate  bigint REFERENCES velda_pec.destino_abate (id_destino_abate),
    propriedade_rural varchar(100),
    cidade            varchar(60),
    uf                varchar(2)
);
CREATE INDEX ix_lote_abate_data ON velda_pec.lote_abate (data);

CREATE TABLE velda_pec.registro_abate (
    id_registro_abate   bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_lote_abate       bigint NOT NULL REFERENCES velda_pec.lote_abate (id_lote_abate),
    procedencia_final   bigint REFERENCES velda_pec.destino_abate (id_destino_abate),
    procedencia_final_b bigint REFERENCES velda_pec.destino_abate (id_destino_abate)
);
CREATE INDEX ix_registro_abate_lote ON velda_pec.registro_abate (id_lote_abate);

CREATE TABLE velda_pec.ordem_compra_gado (
    id_ordem_compra_gado bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    codigo_empresa       integer NOT NULL REFERENCES velda_fis.empresa (codigo_empresa),
    id_lote_abate        bigint NOT NULL REFERENCES velda_pec.lote_abate (id_lote_abate)
);
CREATE INDEX ix_ordem_compra_gado_lote ON velda_pec.ordem_compra_gado (id_lote_abate, codigo_empresa);

CREATE TABLE velda_pec.carcaca_pesagem (
    id_carcaca_pesagem bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_lote_abate      bigint NOT NULL REFERENCES velda_pec.lote_abate (id_lote_abate),
    peso               numeric(15,3)
);
CREATE INDEX ix_carcaca_pesagem_lote ON velda_pec.carcaca_pesagem (id_lote_abate);

CREATE TABLE velda_pec.motivo_desclassificacao (
    sigla     varchar(10) PRIMARY KEY,
    descricao varchar(100) NOT NULL
);

-- ---------------------------------------------------------------------------
-- VELDA_VEN, part 2
-- ---------------------------------------------------------------------------

CREATE TABLE velda_ven.produto (
    sequencial_produto bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    codigo_produto     integer NOT NULL UNIQUE,
    descricao          varchar(100) NOT NULL,
    tipo_classificacao varchar(3),
    codigo_material    integer REFERENCES velda_mat.material (codigo_material)
);
CREATE INDEX ix_produto_descricao ON velda_ven.produto (descricao);

CREATE TABLE velda_ven.ordem_venda (
    id_ordem_venda   bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    descricao        varchar(100) NOT NULL,
    id_destino_abate bigint REFERENCES velda_pec.destino_abate (id_destino_abate),
    pais_destino     bigint REFERENCES velda_fis.pais (id_pais),
    codigo_empresa   integer NOT NULL REFERENCES velda_fis.empresa (codigo_empresa),
    data_criacao     timestamp(0) NOT NULL
);
CREATE INDEX ix_ordem_venda_empresa ON velda_ven.ordem_venda (codigo_empresa, data_criacao);
CREATE INDEX ix_ordem_venda_destino ON velda_ven.ordem_venda (id_destino_abate);

CREATE TABLE velda_ven.parametros (
    codigo_empresa           integer PRIMARY KEY REFERENCES velda_fis.empresa (codigo_empresa),
    ativa_bloqueio_devolucao integer CHECK (ativa_bloqueio_devolucao IN (0, 1))
);

CREATE TABLE velda_ven.recepcao_produto (
    id_recepcao_produto   bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    data_recepcao         timestamp(0) NOT NULL,
    numero_nota_entrada   integer,
    serie_nota_entrada    varchar(5),
    id_entidade           bigint REFERENCES velda_ven.entidade (id_entidade),
    codigo_empresa        integer NOT NULL REFERENCES velda_fis.empresa (codigo_empresa),
    sequencial_nota_saida bigint REFERENCES velda_mat.nota_saida (sequencial_nota_saida)
);
CREATE INDEX ix_recepcao_produto_empresa ON velda_ven.recepcao_produto (codigo_empresa);
CREATE INDEX ix_recepcao_produto_entidade ON velda_ven.recepcao_produto (id_entidade);

CREATE TABLE velda_ven.item_recepcao_produto (
    id_item_recepcao_produto bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_recepcao_produto      bigint NOT NULL REFERENCES velda_ven.recepcao_produto (id_recepcao_produto)
);
CREATE INDEX ix_item_recepcao_recepcao ON velda_ven.item_recepcao_produto (id_recepcao_produto);

CREATE TABLE velda_ven.boletim_ocorrencia_dev (
    id_boletim_ocorrencia_dev bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    codigo_cliente            integer NOT NULL REFERENCES velda_fin.cliente (codigo_cliente),
    sequencial_pedido         bigint REFERENCES velda_ven.pedido (sequencial_pedido),
    sequencial_nota_entrada   bigint REFERENCES velda_mat.nota_entrada (sequencial_nota_entrada),
    operacao                  varchar(1),
    gera_recepcao_fisica      integer CHECK (gera_recepcao_fisica IN (0, 1)),
    data                      timestamp(0) NOT NULL,
    sequencial_nota_saida     bigint REFERENCES velda_mat.nota_saida (sequencial_nota_saida),
    id_armazem_exportacao     bigint,
    id_remessa_armazenagem    bigint
);
CREATE INDEX ix_boletim_cliente ON velda_ven.boletim_ocorrencia_dev (codigo_cliente);
CREATE INDEX ix_boletim_pedido ON velda_ven.boletim_ocorrencia_dev (sequencial_pedido);

CREATE TABLE velda_ven.boletim_ocorrencia_dev_item (
    id_boletim_ocorrencia_dev_item bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_boletim_ocorrencia_dev      bigint NOT NULL REFERENCES velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev)
);
CREATE INDEX ix_boletim_item_boletim ON velda_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev);

CREATE TABLE velda_ven.lote_devolucao (
    id_lote_devolucao         bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_boletim_ocorrencia_dev bigint NOT NULL REFERENCES velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev)
);
CREATE INDEX ix_lote_devolucao_boletim ON velda_ven.lote_devolucao (id_boletim_ocorrencia_dev);

CREATE TABLE velda_ven.item_lote_devolucao (
    id_item_lote_devolucao         bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_lote_devolucao              bigint NOT NULL REFERENCES velda_ven.lote_devolucao (id_lote_devolucao),
    id_boletim_ocorrencia_dev_item bigint REFERENCES velda_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item)
);
CREATE INDEX ix_item_lote_dev_lote ON velda_ven.item_lote_devolucao (id_lote_devolucao);

CREATE TABLE velda_ven.item_pedido (
    id_item_pedido     bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    sequencial_pedido  bigint NOT NULL REFERENCES velda_ven.pedido (sequencial_pedido),
    sequencial_produto bigint REFERENCES velda_ven.produto (sequencial_produto)
);
CREATE INDEX ix_item_pedido_pedido ON velda_ven.item_pedido (sequencial_pedido);

CREATE TABLE velda_ven.item_pedido_lote (
    id_item_pedido_lote bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_item_pedido      bigint NOT NULL REFERENCES velda_ven.item_pedido (id_item_pedido),
    data_movimentacao   timestamp(0) NOT NULL DEFAULT public.sysdate(),
    usuario_criacao     varchar(60) NOT NULL DEFAULT public.db_user()
);
CREATE INDEX ix_item_pedido_lote_item ON velda_ven.item_pedido_lote (id_item_pedido);

CREATE TABLE velda_ven.requisicao_produto (
    id_requisicao_produto bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    numero_requisicao     integer NOT NULL,
    usuario               varchar(60) NOT NULL DEFAULT public.db_user(),
    data_movimentacao     timestamp(0) NOT NULL DEFAULT public.sysdate()
);

-- id_lote_entrada has no foreign key: the label refers to its requisition
-- item (lote_entrada.id_requisicao_produto_item), and one direction is enough.
CREATE TABLE velda_ven.requisicao_produto_item (
    id_requisicao_produto_item bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_requisicao_produto      bigint NOT NULL REFERENCES velda_ven.requisicao_produto (id_requisicao_produto),
    id_lote_entrada            bigint
);
CREATE INDEX ix_requisicao_item_requisicao ON velda_ven.requisicao_produto_item (id_requisicao_produto);
CREATE INDEX ix_requisicao_item_lote ON velda_ven.requisicao_produto_item (id_lote_entrada);

-- ---------------------------------------------------------------------------
-- VELDA_PCP
-- ---------------------------------------------------------------------------

CREATE TABLE velda_pcp.setor_industria (
    id_setor_industria bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    codigo_setor       integer NOT NULL UNIQUE,
    descricao          varchar(100) NOT NULL,
    ativo              integer DEFAULT 1 CHECK (ativo IN (0, 1))
);

-- Codes are unique across both kinds: the release lookups find a reason by
-- its code alone and check the kind afterwards.
CREATE TABLE velda_pcp.motivo_bloqueio (
    id_motivo_bloqueio     bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    codigo_motivo_bloqueio integer NOT NULL UNIQUE,
    descricao              varchar(100) NOT NULL,
    tipo                   varchar(1) NOT NULL CHECK (tipo IN ('B', 'D')),
    ativo                  integer DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE velda_pcp.motivo_estorno_producao (
    codigo_motivo_estorno integer PRIMARY KEY,
    descricao             varchar(100) NOT NULL
);

CREATE TABLE velda_pcp.familia (
    codigo_familia integer PRIMARY KEY,
    descricao      varchar(100) NOT NULL
);

CREATE TABLE velda_pcp.linha_producao (
    id_linha_producao bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    descricao         varchar(100) NOT NULL,
    codigo_empresa    integer NOT NULL REFERENCES velda_fis.empresa (codigo_empresa),
    ativa             integer DEFAULT 1 CHECK (ativa IN (0, 1)),
    sif               varchar(10)
);
CREATE INDEX ix_linha_producao_empresa ON velda_pcp.linha_producao (codigo_empresa);

CREATE TABLE velda_pcp.tabela_pcp (
    id_tabela_pcp     bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    descricao         varchar(100) NOT NULL,
    data_programacao  timestamp(0) NOT NULL,
    id_linha_producao bigint REFERENCES velda_pcp.linha_producao (id_linha_producao),
    codigo_empresa    integer NOT NULL REFERENCES velda_fis.empresa (codigo_empresa),
    codigo_familia    integer REFERENCES velda_pcp.familia (codigo_familia)
);
CREATE INDEX ix_tabela_pcp_empresa ON velda_pcp.tabela_pcp (codigo_empresa, data_programacao);
CREATE INDEX ix_tabela_pcp_linha ON velda_pcp.tabela_pcp (id_linha_producao);

CREATE TABLE velda_pcp.item_tabela_pcp (
    id_item_tabela_pcp bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_tabela_pcp      bigint NOT NULL REFERENCES velda_pcp.tabela_pcp (id_tabela_pcp),
    sequencial_produto bigint NOT NULL REFERENCES velda_ven.produto (sequencial_produto),
    rastreabilidade    varchar(30),
    data_emissao       timestamp(0),
    UNIQUE (id_tabela_pcp, sequencial_produto)
);

CREATE TABLE velda_pcp.ordem_producao (
    id_ordem_producao     bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    numero_ordem_producao integer NOT NULL,
    id_tabela_pcp         bigint NOT NULL REFERENCES velda_pcp.tabela_pcp (id_tabela_pcp)
);
CREATE INDEX ix_ordem_producao_tabela ON velda_pcp.ordem_producao (id_tabela_pcp);

CREATE TABLE velda_pcp.pallet (
    id_pallet     bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    data_abertura timestamp(0) NOT NULL,
    situacao      varchar(1) NOT NULL DEFAULT 'I' CHECK (situacao IN ('I', 'E', 'C'))
);
CREATE INDEX ix_pallet_data_abertura ON velda_pcp.pallet (data_abertura);

CREATE TABLE velda_pcp.parametro_lote (
    id_parametro_lote bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    numero_lote       varchar(30) NOT NULL,
    descricao         varchar(100)
);

CREATE TABLE velda_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_recepcao_produto        bigint NOT NULL REFERENCES velda_ven.recepcao_produto (id_recepcao_produto),
    documento                  varchar(60),
    lote                       varchar(60),
    sif                        varchar(10)
);
CREATE INDEX ix_rastreado_recepcao ON velda_pcp.recepcao_item_rastreado (id_recepcao_produto);
-- The label search's origin filters.
CREATE INDEX ix_rastreado_documento ON velda_pcp.recepcao_item_rastreado (documento);
CREATE INDEX ix_rastreado_lote ON velda_pcp.recepcao_item_rastreado (lote);
CREATE INDEX ix_rastreado_sif ON velda_pcp.recepcao_item_rastreado (sif);

-- Labels: one row per produced box. The module writes only bloqueado.
-- (sequencial_produto, id_tabela_pcp) has no foreign key to item_tabela_pcp:
-- the label search reads the order item through an outer join, so a label
-- whose product is not planned in its order is legitimate.
CREATE TABLE velda_pcp.lote_entrada (
    id_lote_entrada            bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    numero_caixa               varchar(30) NOT NULL,
    sequencial_produto         bigint NOT NULL REFERENCES velda_ven.produto (sequencial_produto),
    codigo_almoxarifado        integer NOT NULL REFERENCES velda_mat.almoxarifado (codigo_almoxarifado),
    id_endereco_almoxarifado   bigint REFERENCES velda_mat.endereco_almoxarifado (id_endereco_almoxarifado),
    id_camara                  bigint REFERENCES velda_mat.camara (id_camara),
    id_pallet                  bigint REFERENCES velda_pcp.pallet (id_pallet),
    id_tabela_pcp              bigint REFERENCES velda_pcp.tabela_pcp (id_tabela_pcp),
    id_ordem_venda             bigint REFERENCES velda_ven.ordem_venda (id_ordem_venda),
    id_linha_producao          bigint REFERENCES velda_pcp.linha_producao (id_linha_producao),
    data_producao              timestamp(0) NOT NULL,
    data_abate                 timestamp(0),
    codigo_sif                 varchar(10),
    bloqueado                  integer DEFAULT 0 CHECK (bloqueado IN (0, 1)),
    expedido                   integer NOT NULL DEFAULT 0 CHECK (expedido IN (0, 1)),
    cancelado                  integer NOT NULL DEFAULT 0 CHECK (cancelado IN (0, 1)),
    liberado_saida             integer DEFAULT 0 CHECK (liberado_saida IN (0, 1)),
    id_item_pedido_lote        bigint REFERENCES velda_ven.item_pedido_lote (id_item_pedido_lote),
    id_item_recepcao_produto   bigint REFERENCES velda_ven.item_recepcao_produto (id_item_recepcao_produto),
    id_item_lote_devolucao     bigint REFERENCES velda_ven.item_lote_devolucao (id_item_lote_devolucao),
    peso                       numeric(15,3),
    id_recepcao_origem         bigint REFERENCES velda_ven.recepcao_produto (id_recepcao_produto),
    id_rastreio_origem         bigint REFERENCES velda_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado),
    segunda_via                integer DEFAULT 0 CHECK (segunda_via IN (0, 1)),
    procedencia                bigint REFERENCES velda_pec.destino_abate (id_destino_abate),
    data_impressa              timestamp(0),
    quantidade                 numeric(15,3),
    peso_liquido               numeric(15,3),
    tara_total                 numeric(15,3),
    data_validade              timestamp(0),
    data_emissao               timestamp(0),
    usuario_cancelamento       varchar(60),
    data_cancelamento          timestamp(0),
    id_parametro_lote          bigint REFERENCES velda_pcp.parametro_lote (id_parametro_lote),
    id_requisicao_produto_item bigint REFERENCES velda_ven.requisicao_produto_item (id_requisicao_produto_item),
    data_movimentacao_saida    timestamp(0)
);
-- Every label search is bounded by warehouse (the company goes through it).
CREATE INDEX ix_lote_entrada_almox_producao ON velda_pcp.lote_entrada (codigo_almoxarifado, data_producao);
CREATE INDEX ix_lote_entrada_almox_bloqueado ON velda_pcp.lote_entrada (codigo_almoxarifado, bloqueado);
CREATE INDEX ix_lote_entrada_data_producao ON velda_pcp.lote_entrada (data_producao);
CREATE INDEX ix_lote_entrada_data_abate ON velda_pcp.lote_entrada (data_abate);
CREATE INDEX ix_lote_entrada_produto ON velda_pcp.lote_entrada (sequencial_produto);
CREATE INDEX ix_lote_entrada_linha ON velda_pcp.lote_entrada (id_linha_producao);
CREATE INDEX ix_lote_entrada_pallet ON velda_pcp.lote_entrada (id_pallet);
-- Also the labels of an order item, which a stored traceability code names.
CREATE INDEX ix_lote_entrada_tabela_pcp ON velda_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);
CREATE INDEX ix_lote_entrada_ordem_venda ON velda_pcp.lote_entrada (id_ordem_venda);
CREATE INDEX ix_lote_entrada_endereco ON velda_pcp.lote_entrada (id_endereco_almoxarifado);
CREATE INDEX ix_lote_entrada_camara ON velda_pcp.lote_entrada (id_camara);
CREATE INDEX ix_lote_entrada_numero_caixa ON velda_pcp.lote_entrada (numero_caixa);
CREATE INDEX ix_lote_entrada_item_recepcao ON velda_pcp.lote_entrada (id_item_recepcao_produto);
CREATE INDEX ix_lote_entrada_item_devolucao ON velda_pcp.lote_entrada (id_item_lote_devolucao);
CREATE INDEX ix_lote_entrada_item_pedido_lote ON velda_pcp.lote_entrada (id_item_pedido_lote);
CREATE INDEX ix_lote_entrada_recepcao_origem ON velda_pcp.lote_entrada (id_recepcao_origem);
CREATE INDEX ix_lote_entrada_rastreio_origem ON velda_pcp.lote_entrada (id_rastreio_origem);
CREATE INDEX ix_lote_entrada_data_impressa ON velda_pcp.lote_entrada (data_impressa);
CREATE INDEX ix_lote_entrada_bloqueados ON velda_pcp.lote_entrada (id_lote_entrada) WHERE bloqueado = 1;
-- The dashboard's weekly rows read a label's warehouse and weight from the index alone.
CREATE INDEX ix_lote_entrada_almox_peso ON velda_pcp.lote_entrada (id_lote_entrada) INCLUDE (codigo_almoxarifado, peso);

-- A recall finds the boxes of a production lot, and of a traceability day (the expression is
-- written as the recall's statement writes it).
CREATE INDEX ix_lote_entrada_parametro_lote ON velda_pcp.lote_entrada (id_parametro_lote);

CREATE INDEX ix_lote_entrada_data_rastreio ON velda_pcp.lote_entrada ((COALESCE(data_abate, data_producao)));

-- The label search's flags are correlated with each other and with the warehouse: without
-- these statistics the planner multiplies their selectivities, expects a few thousand rows where
-- hundreds of thousands come, and picks nested loops.
CREATE STATISTICS st_lote_entrada_situacao (mcv, dependencies)
    ON codigo_almoxarifado, bloqueado, expedido, cancelado FROM velda_pcp.lote_entrada;
CREATE STATISTICS st_lote_entrada_bloqueado ON (COALESCE(bloqueado, 0)) FROM velda_pcp.lote_entrada;

-- Reversed labels keep the key they had while live.
CREATE TABLE velda_pcp.lote_entrada_estorno (
    id_lote_entrada           bigint PRIMARY KEY,
    numero_caixa              varchar(30) NOT NULL,
    sequencial_produto        bigint NOT NULL REFERENCES velda_ven.produto (sequencial_produto),
    codigo_almoxarifado       integer NOT NULL REFERENCES velda_mat.almoxarifado (codigo_almoxarifado),
    id_tabela_pcp             bigint REFERENCES velda_pcp.tabela_pcp (id_tabela_pcp),
    id_pallet                 bigint REFERENCES velda_pcp.pallet (id_pallet),
    id_endereco_almoxarifado  bigint REFERENCES velda_mat.endereco_almoxarifado (id_endereco_almoxarifado),
    id_camara                 bigint REFERENCES velda_mat.camara (id_camara),
    id_item_recepcao_produto  bigint REFERENCES velda_ven.item_recepcao_produto (id_item_recepcao_produto),
    codigo_sif                varchar(10),
    data_producao             timestamp(0) NOT NULL,
    data_abate                timestamp(0),
    segunda_via               integer DEFAULT 0 CHECK (segunda_via IN (0, 1)),
    data_estorno              timestamp(0) NOT NULL DEFAULT public.sysdate(),
    usuario_estorno           varchar(60) NOT NULL DEFAULT public.db_user(),
    codigo_motivo_estorno     integer REFERENCES velda_pcp.motivo_estorno_producao (codigo_motivo_estorno),
    id_boletim_ocorrencia_dev bigint REFERENCES velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev),
    quantidade                numeric(15,3),
    peso                      numeric(15,3),
    peso_liquido              numeric(15,3),
    tara_total                numeric(15,3),
    data_validade             timestamp(0),
    data_emissao              timestamp(0),
    usuario_cancelamento      varchar(60),
    data_cancelamento         timestamp(0),
    id_parametro_lote         bigint REFERENCES velda_pcp.parametro_lote (id_parametro_lote)
);
CREATE INDEX ix_lote_estorno_numero_caixa ON velda_pcp.lote_entrada_estorno (numero_caixa);

CREATE SEQUENCE velda_pcp.sq_bloqueio_lote_entrada;
CREATE SEQUENCE velda_pcp.sq_hist_bloqueio_lote_entrada;

-- Block documents: open while data_desbloqueio is null; never deleted.
CREATE TABLE velda_pcp.bloqueio_lote_entrada (
    id_bloqueio_lote_entrada  bigint PRIMARY KEY DEFAULT nextval('velda_pcp.sq_bloqueio_lote_entrada'),
    codigo_empresa            integer NOT NULL REFERENCES velda_fis.empresa (codigo_empresa),
    id_setor_industria        bigint NOT NULL REFERENCES velda_pcp.setor_industria (id_setor_industria),
    id_motivo_bloqueio        bigint NOT NULL REFERENCES velda_pcp.motivo_bloqueio (id_motivo_bloqueio),
    numero_documento          varchar(100),
    observacao                varchar(2000),
    usuario_bloqueio          varchar(60) NOT NULL DEFAULT public.db_user(),
    data_bloqueio             timestamp(0) NOT NULL DEFAULT public.sysdate(),
    parecer_desbloqueio       varchar(2000),
    usuario_desbloqueio       varchar(60),
    data_desbloqueio          timestamp(0),
    id_boletim_ocorrencia_dev bigint REFERENCES velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev)
);
ALTER SEQUENCE velda_pcp.sq_bloqueio_lote_entrada OWNED BY velda_pcp.bloqueio_lote_entrada.id_bloqueio_lote_entrada;
CREATE INDEX ix_bloqueio_empresa_data ON velda_pcp.bloqueio_lote_entrada (codigo_empresa, data_bloqueio);
CREATE INDEX ix_bloqueio_abertos ON velda_pcp.bloqueio_lote_entrada (codigo_empresa, data_bloqueio) WHERE data_desbloqueio IS NULL;
CREATE INDEX ix_bloqueio_boletim ON velda_pcp.bloqueio_lote_entrada (id_boletim_ocorrencia_dev);

-- Block history: one row per label per operation; never changed.
CREATE TABLE velda_pcp.hist_bloqueio_lote_entrada (
    id_hist_bloqueio_lote_entrada bigint PRIMARY KEY DEFAULT nextval('velda_pcp.sq_hist_bloqueio_lote_entrada'),
    id_lote_entrada               bigint NOT NULL REFERENCES velda_pcp.lote_entrada (id_lote_entrada),
    id_setor_industria            bigint NOT NULL REFERENCES velda_pcp.setor_industria (id_setor_industria),
    id_motivo_bloqueio            bigint NOT NULL REFERENCES velda_pcp.motivo_bloqueio (id_motivo_bloqueio),
    bloqueado                     integer NOT NULL CHECK (bloqueado IN (0, 1)),
    data_operacao                 timestamp(0) NOT NULL DEFAULT public.sysdate(),
    usuario                       varchar(60) NOT NULL DEFAULT public.db_user(),
    id_bloqueio_lote_entrada      bigint REFERENCES velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada),
    numero_documento              varchar(100),
    observacao_parecer            varchar(2000)
);
ALTER SEQUENCE velda_pcp.sq_hist_bloqueio_lote_entrada OWNED BY velda_pcp.hist_bloqueio_lote_entrada.id_hist_bloqueio_lote_entrada;
-- Serves "latest row of the label" (view and release statements).
CREATE INDEX ix_hist_bloqueio_lote ON velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, data_operacao, id_hist_bloqueio_lote_entrada);
CREATE INDEX ix_hist_bloqueio_documento ON velda_pcp.hist_bloqueio_lote_entrada (id_bloqueio_lote_entrada, bloqueado);
-- The weekly blocks and releases of the dashboard.
CREATE INDEX ix_hist_bloqueio_data ON velda_pcp.hist_bloqueio_lote_entrada (data_operacao);
-- A label's newest block row, for the dashboard of open blocks.
CREATE INDEX ix_hist_bloqueio_lote_bloqueado ON velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, bloqueado, data_operacao, id_hist_bloqueio_lote_entrada);

-- The label's current block state: its latest history row (greatest
-- data_operacao, ties broken by the greater id). Labels never blocked have no
-- row. This is the row whose bloqueado the label's flag mirrors, so a
-- document lists exactly the labels it still covers.
CREATE VIEW velda_pcp.v_hist_bloqueio_lote_entrada AS
SELECT h.id_hist_bloqueio_lote_entrada,
       h.id_lote_entrada,
       h.id_bloqueio_lote_entrada,
       h.bloqueado,
       h.data_operacao,
       h.usuario,
       h.id_setor_industria,
       (SELECT s.descricao FROM velda_pcp.setor_industria s
         WHERE s.id_setor_industria = h.id_setor_industria) AS descricao_setor_industria,
       h.id_motivo_bloqueio,
       (SELECT m.descricao FROM velda_pcp.motivo_bloqueio m
         WHERE m.id_motivo_bloqueio = h.id_motivo_bloqueio) AS descricao_motivo_bloqueio,
       h.numero_documento,
       h.observacao_parecer
  FROM velda_pcp.hist_bloqueio_lote_entrada h
 WHERE NOT EXISTS (SELECT 1
                     FROM velda_pcp.hist_bloqueio_lote_entrada n
                    WHERE n.id_lote_entrada = h.id_lote_entrada
                      AND (n.data_operacao > h.data_operacao
                           OR (n.data_operacao = h.data_operacao
                               AND n.id_hist_bloqueio_lote_entrada > h.id_hist_bloqueio_lote_entrada)));

CREATE FUNCTION velda_pcp.tg_hist_bloqueio_imutavel() RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
    RAISE EXCEPTION 'O histórico de bloqueio não pode ser alterado nem excluído.'
        USING ERRCODE = 'P0001';
END
$$;

CREATE FUNCTION velda_pcp.tg_bloqueio_sem_exclusao() RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
    RAISE EXCEPTION 'O documento de bloqueio não pode ser excluído.'
        USING ERRCODE = 'P0001';
END
$$;

CREATE TRIGGER tg_hist_bloqueio_imutavel
    BEFORE UPDATE OR DELETE ON velda_pcp.hist_bloqueio_lote_entrada
    FOR EACH ROW EXECUTE FUNCTION velda_pcp.tg_hist_bloqueio_imutavel();
CREATE TRIGGER tg_hist_bloqueio_sem_truncate
    BEFORE TRUNCATE ON velda_pcp.hist_bloqueio_lote_entrada
    FOR EACH STATEMENT EXECUTE FUNCTION velda_pcp.tg_hist_bloqueio_imutavel();
CREATE TRIGGER tg_bloqueio_sem_exclusao
    BEFORE DELETE ON velda_pcp.bloqueio_lote_entrada
    FOR EACH ROW EXECUTE FUNCTION velda_pcp.tg_bloqueio_sem_exclusao();
CREATE TRIGGER tg_bloqueio_sem_truncate
    BEFORE TRUNCATE ON velda_pcp.bloqueio_lote_entrada
    FOR EACH STATEMENT EXECUTE FUNCTION velda_pcp.tg_bloqueio_sem_exclusao();

CREATE TABLE velda_pcp.enderecamento_caixa (
    id_enderecamento_caixa   bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_lote_entrada          bigint NOT NULL REFERENCES velda_pcp.lote_entrada (id_lote_entrada),
    id_camara                bigint REFERENCES velda_mat.camara (id_camara),
    id_endereco_almoxarifado bigint REFERENCES velda_mat.endereco_almoxarifado (id_endereco_almoxarifado),
    data                     timestamp(0) NOT NULL DEFAULT public.sysdate(),
    data_saida               timestamp(0),
    usuario                  varchar(60) NOT NULL DEFAULT public.db_user()
);
CREATE INDEX ix_enderecamento_lote ON velda_pcp.enderecamento_caixa (id_lote_entrada, data);

CREATE TABLE velda_pcp.inventario (
    id_inventario       bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    numero_inventario   integer NOT NULL,
    data_fim_contagem   timestamp(0),
    codigo_almoxarifado integer NOT NULL REFERENCES velda_mat.almoxarifado (codigo_almoxarifado)
);

CREATE TABLE velda_pcp.inventario_produto (
    id_inventario_produto bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_inventario         bigint NOT NULL REFERENCES velda_pcp.inventario (id_inventario),
    sequencial_produto    bigint REFERENCES velda_ven.produto (sequencial_produto)
);
CREATE INDEX ix_inventario_produto_inv ON velda_pcp.inventario_produto (id_inventario);

-- Keyed by box number: a cancelled box may no longer have a live label.
CREATE TABLE velda_pcp.inventario_canceladas (
    id_inventario_canceladas bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_inventario_produto    bigint NOT NULL REFERENCES velda_pcp.inventario_produto (id_inventario_produto),
    numero_caixa             varchar(30) NOT NULL,
    id_lote_entrada          bigint
);
CREATE INDEX ix_inventario_canc_caixa ON velda_pcp.inventario_canceladas (numero_caixa);

CREATE TABLE velda_pcp.historico_anomalia_quartos (
    id_historico_anomalia_quartos bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_lote_entrada               bigint NOT NULL REFERENCES velda_pcp.lote_entrada (id_lote_entrada),
    sigla_motivo                  varchar(10) NOT NULL REFERENCES velda_pec.motivo_desclassificacao (sigla),
    data_desclassificacao         timestamp(0) NOT NULL
);
CREATE INDEX ix_anomalia_quartos_lote ON velda_pcp.historico_anomalia_quartos (id_lote_entrada);

CREATE TABLE velda_pcp.parametro_codigo_barras (
    id_parametro_codigo_barras bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    campo_chave                integer NOT NULL,
    descricao                  varchar(100)
);
CREATE INDEX ix_parametro_cod_barras_campo ON velda_pcp.parametro_codigo_barras (campo_chave);

CREATE TABLE velda_pcp.item_parametro_codigo_barras (
    id_item_parametro_codigo_barras bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_parametro_codigo_barras      bigint NOT NULL REFERENCES velda_pcp.parametro_codigo_barras (id_parametro_codigo_barras),
    coluna_relacionada              varchar(30) NOT NULL,
    posicao                         integer NOT NULL,
    qtd_digitos                     integer NOT NULL
);
CREATE INDEX ix_item_param_cod_barras ON velda_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada);

CREATE TABLE velda_pcp.parametro_numero_etiqueta (
    codigo_empresa  integer PRIMARY KEY REFERENCES velda_fis.empresa (codigo_empresa),
    imprime_empresa integer DEFAULT 0 CHECK (imprime_empresa IN (0, 1))
);

-- ---------------------------------------------------------------------------
-- VELDA_PEC, part 2 (deboning; refers to labels) and the quarters
-- ---------------------------------------------------------------------------

CREATE TABLE velda_pec.pesagem_desossa (
    id_pesagem_desossa bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_lote_entrada    bigint NOT NULL REFERENCES velda_pcp.lote_entrada (id_lote_entrada),
    peso               numeric(15,3),
    id_ordem_producao  bigint REFERENCES velda_pcp.ordem_producao (id_ordem_producao),
    usuario            varchar(60) NOT NULL DEFAULT public.db_user(),
    data_movimentacao  timestamp(0) NOT NULL DEFAULT public.sysdate()
);
CREATE INDEX ix_pesagem_desossa_lote ON velda_pec.pesagem_desossa (id_lote_entrada);
CREATE INDEX ix_pesagem_desossa_ordem ON velda_pec.pesagem_desossa (id_ordem_producao);

CREATE TABLE velda_pcp.quarteio (
    id_quarteio        bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_lote_entrada    bigint NOT NULL REFERENCES velda_pcp.lote_entrada (id_lote_entrada),
    banda              integer NOT NULL,
    id_tabela_pcp      bigint REFERENCES velda_pcp.tabela_pcp (id_tabela_pcp),
    id_registro_abate  bigint REFERENCES velda_pec.registro_abate (id_registro_abate),
    peso               numeric(15,3),
    estornado          integer NOT NULL DEFAULT 0 CHECK (estornado IN (0, 1)),
    id_pesagem_desossa bigint REFERENCES velda_pec.pesagem_desossa (id_pesagem_desossa)
);
CREATE INDEX ix_quarteio_lote ON velda_pcp.quarteio (id_lote_entrada);
CREATE INDEX ix_quarteio_pesagem ON velda_pcp.quarteio (id_pesagem_desossa);
CREATE INDEX ix_quarteio_registro ON velda_pcp.quarteio (id_registro_abate);

-- ---------------------------------------------------------------------------
-- Routines the module calls
-- ---------------------------------------------------------------------------

-- Company permission of the session's user (1 granted, 0 not).
CREATE FUNCTION public.velda_permissao_empresa(p_codigo numeric) RETURNS integer
LANGUAGE sql STABLE
AS $$
SELECT CASE WHEN EXISTS (SELECT 1 FROM velda.empresas_permitidas p
                          WHERE p.codigo_empresa = p_codigo) THEN 1 ELSE 0 END
$$;

-- Makes the company current for the session. Null clears it.
CREATE FUNCTION public.velda_set_empresa(p_codigo numeric) RETURNS bigint
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_codigo bigint := round(p_codigo);
BEGIN
    IF v_codigo IS NULL THEN
        PERFORM set_config('velda.empresa', '', false);
        RETURN NULL;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM velda_fis.empresa e WHERE e.codigo_empresa = v_codigo) THEN
        RAISE EXCEPTION 'A empresa % não está cadastrada.', v_codigo USING ERRCODE = 'P0001';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM velda.empresas_permitidas p WHERE p.codigo_empresa = v_codigo) THEN
        RAISE EXCEPTION 'O usuário % não tem permissão para acessar a empresa %.', session_user, v_codigo
            USING ERRCODE = 'P0001';
    END IF;
    PERFORM set_config('velda.empresa', v_codigo::text, false);
    RETURN v_codigo;
END
$$;

-- Any login can SET velda.empresa itself, so the grant is checked again here:
-- a company the session's user is not granted reads as none.
CREATE FUNCTION public.velda_get_empresa() RETURNS bigint
LANGUAGE sql STABLE
AS $$
SELECT p.codigo_empresa::bigint
  FROM velda.empresas_permitidas p
 WHERE p.codigo_empresa::text = current_setting('velda.empresa', true)
$$;

-- Dates typed by the workstation arrive as dd/mm/yyyy.
CREATE FUNCTION public.velda_set_nls_parameters() RETURNS integer
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    PERFORM set_config('DateStyle', 'ISO, DMY', false);
    -- Compiling a large label search costs more than it saves (0.3 to 1.2 s a statement).
    PERFORM set_config('jit', 'off', false);
    -- A label search that hashes its filtered labels (by market, by origin) spilled them to
    -- disk at the default 4 MB: 1.4 s against 0.5 s for 47,000 labels.
    PERFORM set_config('work_mem', '16MB', false);
    -- The plant's labels are read from memory, not from a spinning disk: at the default 4 a
    -- search of a few thousand labels hashed the whole block history instead of looking up
    -- its labels' rows (a production day: 0.14 s against 0.03 s).
    PERFORM set_config('random_page_cost', '1.1', false);
    RETURN 0;
END
$$;

-- Traceability code in display form: EEE-SSSS-DDMMAA (company, SIF, day of
-- slaughter or production). Short parts are zero-padded, long ones kept.
-- Plain SQL, so the planner inlines it into the label statements instead of
-- calling a routine per row.
CREATE FUNCTION public.formata_cod_rastreabilidade(p_empresa numeric, p_sif text, p_data timestamp) RETURNS text
LANGUAGE sql STABLE
AS $$
SELECT CASE WHEN p_empresa IS NULL OR p_data IS NULL THEN NULL
            ELSE CASE WHEN length(round(p_empresa)::bigint::text) < 3 THEN lpad(round(p_empresa)::bigint::text, 3, '0')
                      ELSE round(p_empresa)::bigint::text END
                 || '-'
                 || CASE WHEN length(coalesce(btrim(p_sif, ' '), '')) < 4 THEN lpad(coalesce(btrim(p_sif, ' '), ''), 4, '0')
                         ELSE coalesce(btrim(p_sif, ' '), '') END
                 || '-' || to_char(p_data, 'DDMMYY') END
$$;

-- Stored codes are digits only: 13 digits (company, SIF, date) or 10 (SIF,
-- date; the company comes from the argument). Anything else is shown as
-- stored, without surrounding blanks; a blank code gives null. Plain SQL too.
CREATE FUNCTION public.reformata_cod_rastreabilidade(p_empresa numeric, p_codigo text) RETURNS text
LANGUAGE sql IMMUTABLE
AS $$
SELECT CASE WHEN coalesce(btrim(p_codigo, ' '), '') = '' THEN NULL
            WHEN btrim(p_codigo, ' ') ~ '^[0-9]{13}$'
            THEN substr(btrim(p_codigo, ' '), 1, 3) || '-' || substr(btrim(p_codigo, ' '), 4, 4) || '-'
                 || substr(btrim(p_codigo, ' '), 8, 6)
            WHEN btrim(p_codigo, ' ') ~ '^[0-9]{10}$' AND p_empresa IS NOT NULL
            THEN CASE WHEN length(round(p_empresa)::bigint::text) < 3 THEN lpad(round(p_empresa)::bigint::text, 3, '0')
                      ELSE round(p_empresa)::bigint::text END
                 || '-' || substr(btrim(p_codigo, ' '), 1, 4) || '-' || substr(btrim(p_codigo, ' '), 5, 6)
            ELSE btrim(p_codigo, ' ') END
$$;

-- "Farm - Town/UF" of a slaughter lot; missing parts are left out.
-- The SQLite routine runs this same expression.
CREATE FUNCTION public.propriedade_rural_lote_cidade(p_id_lote_abate numeric) RETURNS text
LANGUAGE sql STABLE
AS $$
SELECT CASE WHEN x.fazenda IS NULL THEN x.cidade
            ELSE x.fazenda || coalesce(' - ' || x.cidade, '') END
  FROM (SELECT nullif(trim(la.propriedade_rural), '') AS fazenda,
               CASE WHEN nullif(trim(la.cidade), '') IS NULL THEN nullif(trim(la.uf), '')
                    ELSE trim(la.cidade) || coalesce('/' || nullif(trim(la.uf), ''), '') END AS cidade
          FROM velda_pec.lote_abate la
         WHERE la.id_lote_abate = round(p_id_lote_abate)::bigint) x
$$;

-- A date and a number as the module's grids show them, so a search by text finds
-- what the user sees: dd/mm/yyyy (with the time when it is not midnight) and the
-- decimal comma with up to 15 significant digits, no thousands separator.
CREATE FUNCTION public.velda_texto_data(p_data timestamp) RETURNS text
LANGUAGE sql IMMUTABLE
AS $$
SELECT CASE WHEN p_data = date_trunc('day', p_data) THEN to_char(p_data, 'DD/MM/YYYY')
            ELSE to_char(p_data, 'DD/MM/YYYY HH24:MI:SS') END
$$;

CREATE FUNCTION public.velda_texto_numero(p_numero numeric) RETURNS text
LANGUAGE sql IMMUTABLE
AS $$ SELECT replace(trim_scale(p_numero)::text, '.', ',') $$;

-- A double converts to numeric with 15 significant digits, as the grids show it.
CREATE FUNCTION public.velda_texto_numero(p_numero double precision) RETURNS text
LANGUAGE sql IMMUTABLE
AS $$ SELECT public.velda_texto_numero(p_numero::numeric) $$;

-- Words a raw engine error for the user. Recognises the messages of both
-- engines (ASCII case folded); anything else comes back unchanged.
CREATE FUNCTION public.mensagem_erro(p_texto text) RETURNS text
LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
    v text := translate(p_texto, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz');
BEGIN
    IF p_texto IS NULL OR p_texto = '' THEN
        RETURN p_texto;
    END IF;
    IF position('server closed the connection unexpectedly' IN v) > 0
       OR position('no connection to the server' IN v) > 0
       OR position('terminating connection' IN v) > 0
       OR position('connection to server was lost' IN v) > 0
       OR position('could not receive data from server' IN v) > 0
       OR position('could not send data to server' IN v) > 0
       OR position('unable to open database file' IN v) > 0
       OR position('disk i/o error' IN v) > 0 THEN
        RETURN 'A conexão com o banco de dados foi perdida. Feche a tela e entre novamente no sistema.';
    END IF;
    IF position('duplicate key value violates unique constraint' IN v) > 0
       OR position('unique constraint failed' IN v) > 0 THEN
        RETURN 'Já existe um registro com estes dados. A operação não foi gravada.';
    END IF;
    IF position('violates foreign key constraint' IN v) > 0
       OR position('foreign key constraint failed' IN v) > 0 THEN
        RETURN 'O registro está ligado a outros dados do sistema (inexistentes ou dependentes). A operação não foi gravada.';
    END IF;
    IF position('violates not-null constraint' IN v) > 0
       OR position('null value in column' IN v) > 0
       OR position('not null constraint failed' IN v) > 0 THEN
        RETURN 'Um campo obrigatório não foi informado. A operação não foi gravada.';
    END IF;
    IF position('permission denied' IN v) > 0
       OR position('attempt to write a readonly database' IN v) > 0
       OR position('not authorized' IN v) > 0 THEN
        RETURN 'Você não tem permissão para realizar esta operação.';
    END IF;
    RETURN p_texto;
END
$$;

-- Records the session's pending accounting inconsistencies; returns how many.
-- Pending rows stay until zera_inconsistencia().
CREATE FUNCTION public.grava_inconsistencia() RETURNS integer
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_linhas integer;
BEGIN
    INSERT INTO velda_fis.inconsistencia_contabilizacao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT coalesce(p.codigo_empresa, public.velda_get_empresa()), p.data, p.chave,
           p.especie, p.documento, p.descricao_erro
      FROM velda_fis.inconsistencia_pendente p
     ORDER BY p.id_inconsistencia_pendente;
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    RETURN v_linhas;
END
$$;

-- Discards the session's pending inconsistencies; returns how many.
CREATE FUNCTION public.zera_inconsistencia() RETURNS integer
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_linhas integer;
BEGIN
    DELETE FROM velda_fis.inconsistencia_pendente;
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    RETURN v_linhas;
END
$$;

-- Deletes the session-private rows of sessions that no longer exist: of a
-- backend that is gone, of one whose pid came back under another start time,
-- and those of our own pid under another token (an ended backend had it).
-- Runs as the owner to see every backend's start time; a backend whose start
-- time is hidden anyway keeps its rows while its pid lives.
CREATE FUNCTION public.velda_limpa_sessoes_encerradas() RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_total  integer := 0;
    v_linhas integer;
    v_tabela text;
BEGIN
    FOREACH v_tabela IN ARRAY ARRAY['velda.clausula_in_sessao', 'velda.velda_session_sessao',
                                    'velda_fis.inconsistencia_contabilizacao_sessao',
                                    'velda_fis.inconsistencia_pendente_sessao']
    LOOP
        EXECUTE format(
            'DELETE FROM %s s
              WHERE s.sessao <> $1
                AND (split_part(s.sessao, ''.'', 1) = $2
                     OR NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                                     WHERE a.pid::text = split_part(s.sessao, ''.'', 1)
                                       AND (a.backend_start IS NULL
                                            OR split_part(s.sessao, ''.'', 2) LIKE ''c%%''
                                            OR public.velda_token_sessao(a.pid, a.backend_start)
                                               = split_part(s.sessao, ''.'', 1) || ''.'' || split_part(s.sessao, ''.'', 2))))',
            v_tabela)
            USING public.velda_sessao(), pg_backend_pid()::text;
        GET DIAGNOSTICS v_linhas = ROW_COUNT;
        v_total := v_total + v_linhas;
    END LOOP;
    RETURN v_total;
END
$$;

-- After loading rows with explicit ids: moves every sequence of the suite
-- past the greatest id it feeds. Returns how many sequences were set.
CREATE FUNCTION public.velda_ajusta_sequencias() RETURNS integer
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    r        record;
    v_maximo bigint;
    v_total  integer := 0;
BEGIN
    FOR r IN
        SELECT n.nspname AS esquema, c.relname AS tabela, a.attname AS coluna, s.oid::regclass AS sequencia
          FROM pg_depend d
          JOIN pg_class s ON s.oid = d.objid AND s.relkind = 'S'
          JOIN pg_class c ON c.oid = d.refobjid
          JOIN pg_namespace n ON n.oid = c.relnamespace
          JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = d.refobjsubid
         WHERE d.classid = 'pg_class'::regclass
           AND d.refclassid = 'pg_class'::regclass
           AND d.deptype IN ('a', 'i')
           AND n.nspname LIKE 'velda%'
    LOOP
        EXECUTE format('SELECT max(%I) FROM %I.%I', r.coluna, r.esquema, r.tabela) INTO v_maximo;
        PERFORM setval(r.sequencia, coalesce(v_maximo, 0) + 1, false);
        v_total := v_total + 1;
    END LOOP;
    RETURN v_total;
END
$$;

-- ---------------------------------------------------------------------------
-- Group role of the module's users
-- ---------------------------------------------------------------------------

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'velda_user') THEN
        BEGIN
            CREATE ROLE velda_user NOLOGIN;
        EXCEPTION
            -- Another database being created at the same moment made it.
            WHEN duplicate_object OR unique_violation THEN NULL;
        END;
    END IF;
END
$$;

-- public holds the routines; a database whose public schema was recreated grants nothing on it.
GRANT USAGE ON SCHEMA public, velda, velda_pcp, velda_pec, velda_ven, velda_mat, velda_fis, velda_fin, velda_nfe
    TO velda_user;
GRANT SELECT ON ALL TABLES IN SCHEMA velda, velda_pcp, velda_pec, velda_ven, velda_mat, velda_fis, velda_fin, velda_nfe
    TO velda_user;
-- Session-private rows are reached only through their views; the tokens' secret not at all.
REVOKE ALL ON velda.segredo_sessao FROM velda_user;
REVOKE ALL ON velda.clausula_in_sessao, velda.velda_session_sessao,
              velda_fis.inconsistencia_contabilizacao_sessao, velda_fis.inconsistencia_pendente_sessao
    FROM velda_user;
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA velda, velda_pcp, velda_pec, velda_ven, velda_mat, velda_fis, velda_fin, velda_nfe
    TO velda_user;

GRANT INSERT, UPDATE, DELETE ON velda.clausula_in, velda.velda_session TO velda_user;
GRANT INSERT, UPDATE ON velda_pcp.bloqueio_lote_entrada TO velda_user;
GRANT INSERT ON velda_pcp.hist_bloqueio_lote_entrada TO velda_user;
GRANT UPDATE (bloqueado) ON velda_pcp.lote_entrada TO velda_user;
GRANT INSERT, DELETE ON velda_fis.inconsistencia_contabilizacao, velda_fis.inconsistencia_pendente TO velda_user;

GRANT EXECUTE ON FUNCTION
    public.sysdate(), public.db_user(), public.velda_sessao(), public.velda_token_proprio(), public.velda_token_sessao(integer, timestamptz),
    public.velda_permissao_empresa(numeric), public.velda_set_empresa(numeric), public.velda_get_empresa(),
    public.velda_set_nls_parameters(), public.formata_cod_rastreabilidade(numeric, text, timestamp),
    public.reformata_cod_rastreabilidade(numeric, text), public.propriedade_rural_lote_cidade(numeric),
    public.mensagem_erro(text), public.grava_inconsistencia(), public.zera_inconsistencia(),
    public.velda_limpa_sessoes_encerradas(), public.velda_texto_data(timestamp), public.velda_texto_numero(numeric),
    public.velda_texto_numero(double precision)
    TO velda_user;

-- ---------------------------------------------------------------------------
-- Audit of the block records
-- ---------------------------------------------------------------------------

-- Every write to the block records, whoever makes it (this module, another of
-- the suite, a login at psql): block history inserts, changes of a label's
-- block flag (and labels inserted already flagged), inserts and updates of
-- block documents. Append-only, filled only by the trigger below, which runs
-- with the owner's rights: created after the grants above, so no ordinary
-- login holds any privilege on it. qc-suite --verify reads it as the owner.
CREATE TABLE velda_pcp.auditoria_bloqueio (
    id_auditoria_bloqueio bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    tabela        text NOT NULL,
    operacao      text NOT NULL,
    chave         bigint NOT NULL,
    -- session_user: SET ROLE does not change it.
    usuario       text NOT NULL,
    momento       timestamptz NOT NULL,
    -- The server's wall clock as sysdate() reads it, at the writing transaction's
    -- start and at the write: a date the transaction wrote with sysdate() lies between.
    data_inicio   timestamp(0) NOT NULL,
    data_servidor timestamp(0) NOT NULL,
    aplicacao     text,
    transacao     bigint NOT NULL,
    antigo        jsonb,
    novo          jsonb
);
CREATE INDEX ix_auditoria_bloqueio_chave ON velda_pcp.auditoria_bloqueio (tabela, chave);
CREATE INDEX ix_auditoria_bloqueio_transacao ON velda_pcp.auditoria_bloqueio (transacao);

-- The audit's one writer. Argument 0 names the row's key column; further
-- arguments name the only other columns kept (a label keeps its block flag, not
-- its whole row). Owned by the suite's owner, SECURITY DEFINER with a pinned
-- search_path; no login but the owner may attach it to a table.
CREATE FUNCTION velda_pcp.tg_auditoria_bloqueio() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_antigo jsonb;
    v_novo   jsonb := to_jsonb(NEW);
    v_linha_antiga jsonb;
    v_linha_nova   jsonb;
    v_coluna text;
BEGIN
    IF TG_TABLE_SCHEMA <> 'velda_pcp' THEN -- attached elsewhere, it would write rows in the owner's name
        RAISE EXCEPTION 'A auditoria dos bloqueios só registra as tabelas de velda_pcp.' USING ERRCODE = 'P0001';
    END IF;
    IF TG_OP = 'UPDATE' THEN
        v_antigo := to_jsonb(OLD);
    END IF;
    -- A loop of plain expressions: a query per row would cost a label flip more than its update.
    IF TG_NARGS > 1 THEN
        v_linha_antiga := v_antigo;
        v_linha_nova := v_novo;
        v_novo := '{}';
        v_antigo := CASE WHEN v_linha_antiga IS NOT NULL THEN '{}'::jsonb END;
        FOREACH v_coluna IN ARRAY TG_ARGV LOOP
            v_novo := v_novo || jsonb_build_object(v_coluna, v_linha_nova -> v_coluna);
            v_antigo := v_antigo || jsonb_build_object(v_coluna, v_linha_antiga -> v_coluna);
        END LOOP;
    END IF;
    INSERT INTO velda_pcp.auditoria_bloqueio
           (tabela, operacao, chave, usuario, momento, data_inicio, data_servidor, aplicacao, transacao, antigo, novo)
    VALUES (TG_TABLE_NAME, TG_OP, (v_novo ->> TG_ARGV[0])::bigint, session_user, clock_timestamp(),
            date_trunc('second', transaction_timestamp() AT TIME ZONE current_setting('log_timezone')),
            public.sysdate(), current_setting('application_name', true), txid_current(), v_antigo, v_novo);
    RETURN NULL;
END
$$;

-- Pauses (1) or resumes (0) the audit within the caller's transaction, which
-- undoes a pause if it rolls back: loading a plant's past (the demo, a
-- generated plant) writes old records in other people's names, not operations.
-- Only the tables' owner can (ALTER TABLE); for anyone else it fails.
CREATE FUNCTION public.velda_suspende_auditoria(p_suspende integer) RETURNS integer
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_acao text := CASE WHEN p_suspende = 1 THEN 'DISABLE' ELSE 'ENABLE' END;
BEGIN
    EXECUTE format('ALTER TABLE velda_pcp.hist_bloqueio_lote_entrada %s TRIGGER tg_auditoria_historico', v_acao);
    EXECUTE format('ALTER TABLE velda_pcp.bloqueio_lote_entrada %s TRIGGER tg_auditoria_documento', v_acao);
    EXECUTE format('ALTER TABLE velda_pcp.lote_entrada %1$s TRIGGER tg_auditoria_etiqueta_insercao,
                                                       %1$s TRIGGER tg_auditoria_etiqueta_bloqueado', v_acao);
    RETURN p_suspende;
END
$$;

CREATE FUNCTION velda_pcp.tg_auditoria_imutavel() RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
    RAISE EXCEPTION 'A auditoria dos bloqueios não pode ser alterada nem excluída.'
        USING ERRCODE = 'P0001';
END
$$;

REVOKE ALL ON FUNCTION velda_pcp.tg_auditoria_bloqueio(), velda_pcp.tg_auditoria_imutavel(),
                        public.velda_suspende_auditoria(integer) FROM PUBLIC;

CREATE TRIGGER tg_auditoria_imutavel
    BEFORE UPDATE OR DELETE ON velda_pcp.auditoria_bloqueio
    FOR EACH ROW EXECUTE FUNCTION velda_pcp.tg_auditoria_imutavel();
CREATE TRIGGER tg_auditoria_sem_truncate
    BEFORE TRUNCATE ON velda_pcp.auditoria_bloqueio
    FOR EACH STATEMENT EXECUTE FUNCTION velda_pcp.tg_auditoria_imutavel();

-- AFTER triggers: they see the row as written, defaults included. Only the
-- owner can disable them (ALTER TABLE), and only a superuser can set
-- session_replication_role to skip them.
CREATE TRIGGER tg_auditoria_historico
    AFTER INSERT ON velda_pcp.hist_bloqueio_lote_entrada
    FOR EACH ROW EXECUTE FUNCTION velda_pcp.tg_auditoria_bloqueio('id_hist_bloqueio_lote_entrada');
CREATE TRIGGER tg_auditoria_documento
    AFTER INSERT OR UPDATE ON velda_pcp.bloqueio_lote_entrada
    FOR EACH ROW EXECUTE FUNCTION velda_pcp.tg_auditoria_bloqueio('id_bloqueio_lote_entrada');
-- The other modules insert and move labels all day: only a flag that changes
-- (or a label inserted flagged) calls the routine.
CREATE TRIGGER tg_auditoria_etiqueta_insercao
    AFTER INSERT ON velda_pcp.lote_entrada
    FOR EACH ROW WHEN (NEW.bloqueado = 1)
    EXECUTE FUNCTION velda_pcp.tg_auditoria_bloqueio('id_lote_entrada', 'numero_caixa', 'codigo_almoxarifado', 'bloqueado');
CREATE TRIGGER tg_auditoria_etiqueta_bloqueado
    AFTER UPDATE OF bloqueado ON velda_pcp.lote_entrada
    FOR EACH ROW WHEN (COALESCE(OLD.bloqueado, 0) <> COALESCE(NEW.bloqueado, 0))
    EXECUTE FUNCTION velda_pcp.tg_auditoria_bloqueio('id_lote_entrada', 'numero_caixa', 'codigo_almoxarifado', 'bloqueado');
