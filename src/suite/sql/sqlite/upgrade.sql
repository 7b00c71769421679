-- What was added to the suite after its first schema. qc-suite --create runs it
-- right after schema.sql; qc-suite --upgrade runs it alone on an existing suite,
-- in one transaction, on a connection set up as for schema.sql. Every statement
-- adds an object only when it is missing and leaves an existing one as it is,
-- so a second run changes nothing. Later additions go at the end, written the
-- same way.

-- ---------------------------------------------------------------------------
-- Recall cases: a recall kept as a record. The case, its number per company,
-- the snapshot of every box the recall found when it was saved, and the block
-- documents written from the recall. In velda_pcp, beside the block documents
-- they refer to.
-- ---------------------------------------------------------------------------

-- The last case number of each company.
CREATE TABLE IF NOT EXISTS velda_pcp.recolhimento_numero (
    codigo_empresa INTEGER PRIMARY KEY,
    ultimo_numero  INTEGER NOT NULL CHECK (ultimo_numero > 0)
);

-- tipo: R real, S simulado (a mock recall). chave names the recall's key
-- (rastreabilidade, lote, ordem, origem, abate_sif) and valor_chave its value as
-- the window showed it. Closed while data_encerramento is not null.
CREATE TABLE IF NOT EXISTS velda_pcp.recolhimento (
    id_recolhimento         INTEGER PRIMARY KEY,
    codigo_empresa          INTEGER NOT NULL,
    numero                  INTEGER NOT NULL,
    tipo                    TEXT NOT NULL CHECK (tipo IN ('R', 'S')),
    motivo                  TEXT NOT NULL CHECK (trim(motivo) <> ''),
    chave                   TEXT NOT NULL,
    valor_chave             TEXT NOT NULL,
    id_lote_entrada_inicial INTEGER NOT NULL,
    numero_caixa_inicial    TEXT NOT NULL,
    usuario_abertura        TEXT NOT NULL DEFAULT (db_user()),
    data_abertura           TIMESTAMP NOT NULL DEFAULT (sysdate()),
    usuario_encerramento    TEXT,
    data_encerramento       TIMESTAMP,
    UNIQUE (codigo_empresa, numero)
);
CREATE INDEX IF NOT EXISTS velda_pcp.ix_recolhimento_abertura ON recolhimento (data_abertura);

-- Every box the recall found, as it was when the case was saved. No foreign key
-- to the label: the other modules reverse and move labels, and the snapshot
-- keeps what the box was.
CREATE TABLE IF NOT EXISTS velda_pcp.recolhimento_caixa (
    id_recolhimento           INTEGER NOT NULL REFERENCES recolhimento (id_recolhimento),
    id_lote_entrada           INTEGER NOT NULL,
    numero_caixa              TEXT NOT NULL,
    codigo_produto            INTEGER,
    descricao_produto         TEXT,
    status                    TEXT,
    peso                      NUMERIC,
    codigo_empresa            INTEGER,
    almoxarifado              TEXT,
    camara                    TEXT,
    endereco                  TEXT,
    id_pallet                 INTEGER,
    bloqueada                 INTEGER NOT NULL CHECK (bloqueada IN (0, 1)),
    id_bloqueio_lote_entrada  INTEGER,
    codigo_cliente            INTEGER,
    cliente                   TEXT,
    sequencial_pedido         INTEGER,
    numero_nota               INTEGER,
    serie_nota                TEXT,
    data_nota                 TIMESTAMP,
    id_boletim_ocorrencia_dev INTEGER,
    PRIMARY KEY (id_recolhimento, id_lote_entrada)
);
CREATE INDEX IF NOT EXISTS velda_pcp.ix_recolhimento_caixa_lote ON recolhimento_caixa (id_lote_entrada);

CREATE TABLE IF NOT EXISTS velda_pcp.recolhimento_bloqueio (
    id_recolhimento          INTEGER NOT NULL REFERENCES recolhimento (id_recolhimento),
    id_bloqueio_lote_entrada INTEGER NOT NULL REFERENCES bloqueio_lote_entrada (id_bloqueio_lote_entrada),
    PRIMARY KEY (id_recolhimento, id_bloqueio_lote_entrada)
);
CREATE INDEX IF NOT EXISTS velda_pcp.ix_recolhimento_bloqueio_doc ON recolhimento_bloqueio (id_bloqueio_lote_entrada);

-- A case is never deleted and, once closed, never changed; its boxes and
-- documents are only ever added, and not to a closed case.
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_sem_exclusao
BEFORE DELETE ON recolhimento
BEGIN
    SELECT RAISE(ABORT, 'Um recolhimento não pode ser excluído.');
END;

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_encerrado
BEFORE UPDATE ON recolhimento
WHEN OLD.data_encerramento IS NOT NULL
BEGIN
    SELECT RAISE(ABORT, 'O recolhimento está encerrado e não pode ser alterado.');
END;

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_caixa_encerrado
BEFORE INSERT ON recolhimento_caixa
WHEN EXISTS (SELECT 1 FROM recolhimento r
              WHERE r.id_recolhimento = NEW.id_recolhimento AND r.data_encerramento IS NOT NULL)
BEGIN
    SELECT RAISE(ABORT, 'O recolhimento está encerrado e não pode ser alterado.');
END;

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_caixa_sem_alteracao
BEFORE UPDATE ON recolhimento_caixa
BEGIN
    SELECT RAISE(ABORT, 'As caixas e os documentos de um recolhimento não podem ser alterados nem excluídos.');
END;

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_caixa_sem_exclusao
BEFORE DELETE ON recolhimento_caixa
BEGIN
    SELECT RAISE(ABORT, 'As caixas e os documentos de um recolhimento não podem ser alterados nem excluídos.');
END;

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_bloqueio_encerrado
BEFORE INSERT ON recolhimento_bloqueio
WHEN EXISTS (SELECT 1 FROM recolhimento r
              WHERE r.id_recolhimento = NEW.id_recolhimento AND r.data_encerramento IS NOT NULL)
BEGIN
    SELECT RAISE(ABORT, 'O recolhimento está encerrado e não pode ser alterado.');
END;

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_bloqueio_sem_alteracao
BEFORE UPDATE ON recolhimento_bloqueio
BEGIN
    SELECT RAISE(ABORT, 'As caixas e os documentos de um recolhimento não podem ser alterados nem excluídos.');
END;

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_bloqueio_sem_exclusao
BEFORE DELETE ON recolhimento_bloqueio
BEGIN
    SELECT RAISE(ABORT, 'As caixas e os documentos de um recolhimento não podem ser alterados nem excluídos.');
END;
