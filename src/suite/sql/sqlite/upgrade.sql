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

-- ---------------------------------------------------------------------------
-- Following a case up: for each customer of its boxes, notified, product
-- located and under control, and what was done with it; each step written
-- once, with who wrote it and when by the server. A case closes when every
-- customer has a disposition, or with a written justification.
-- ---------------------------------------------------------------------------

-- The customers of a case: every customer its snapshot names, with the boxes
-- and kg the customer received.
CREATE VIEW IF NOT EXISTS velda_pcp.v_recolhimento_cliente AS
SELECT c.id_recolhimento, c.codigo_cliente, MAX(c.cliente) AS cliente,
       COUNT(*) AS caixas, COALESCE(SUM(c.peso), 0) AS peso
  FROM recolhimento_caixa c
 WHERE c.codigo_cliente IS NOT NULL
 GROUP BY c.id_recolhimento, c.codigo_cliente;

-- The list of cases counts each case's boxes and customers from this index alone.
CREATE INDEX IF NOT EXISTS velda_pcp.ix_recolhimento_caixa_cliente ON recolhimento_caixa (id_recolhimento, codigo_cliente);

-- etapa: N notified (meio T telefone, E e-mail, V visita, O outro; contato, the
-- person told), L located and under control, D disposition (destino D devolvido,
-- X destruído, R reprocessado, O outro; documento). data_etapa is when the step
-- happened, as the user states it; usuario and data_registro who wrote it and
-- when, by the server.
CREATE TABLE IF NOT EXISTS velda_pcp.recolhimento_etapa (
    id_recolhimento_etapa INTEGER PRIMARY KEY,
    id_recolhimento       INTEGER NOT NULL REFERENCES recolhimento (id_recolhimento),
    codigo_cliente        INTEGER NOT NULL,
    etapa                 TEXT NOT NULL CHECK (etapa IN ('N', 'L', 'D')),
    data_etapa            TIMESTAMP NOT NULL,
    meio                  TEXT CHECK (meio IN ('T', 'E', 'V', 'O')),
    contato               TEXT,
    endereco              TEXT,
    caixas                INTEGER CHECK (caixas >= 0),
    peso                  NUMERIC CHECK (peso >= 0),
    destino               TEXT CHECK (destino IN ('D', 'X', 'R', 'O')),
    documento             TEXT,
    observacao            TEXT,
    usuario               TEXT NOT NULL DEFAULT (db_user()),
    data_registro         TIMESTAMP NOT NULL DEFAULT (sysdate()),
    UNIQUE (id_recolhimento, codigo_cliente, etapa),
    CHECK (etapa <> 'N' OR (meio IS NOT NULL AND trim(contato) <> '')),
    CHECK (etapa = 'N' OR (caixas IS NOT NULL AND peso IS NOT NULL)),
    CHECK (etapa <> 'D' OR (destino IS NOT NULL AND trim(documento) <> ''))
);

-- Why a case was closed while some customer had no disposition.
CREATE TABLE IF NOT EXISTS velda_pcp.recolhimento_justificativa (
    id_recolhimento INTEGER PRIMARY KEY REFERENCES recolhimento (id_recolhimento),
    justificativa   TEXT NOT NULL CHECK (trim(justificativa) <> ''),
    usuario         TEXT NOT NULL DEFAULT (db_user()),
    data_registro   TIMESTAMP NOT NULL DEFAULT (sysdate())
);

-- A step or a justification is only ever added, to an open case. A step is for
-- a customer of the case, not dated in the future nor before the case opened,
-- after the customer was notified, and never more than the customer received.
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_etapa_regras
BEFORE INSERT ON recolhimento_etapa
BEGIN
    SELECT RAISE(ABORT, 'O recolhimento está encerrado e não pode ser alterado.')
     WHERE EXISTS (SELECT 1 FROM recolhimento r
                    WHERE r.id_recolhimento = NEW.id_recolhimento AND r.data_encerramento IS NOT NULL);
    SELECT RAISE(ABORT, 'O cliente não recebeu caixas do recolhimento.')
     WHERE NOT EXISTS (SELECT 1 FROM v_recolhimento_cliente c
                        WHERE c.id_recolhimento = NEW.id_recolhimento AND c.codigo_cliente = NEW.codigo_cliente);
    SELECT RAISE(ABORT, 'A data da etapa não pode ser futura.') WHERE NEW.data_etapa > sysdate();
    SELECT RAISE(ABORT, 'A data da etapa não pode ser anterior à abertura do recolhimento.')
     WHERE EXISTS (SELECT 1 FROM recolhimento r
                    WHERE r.id_recolhimento = NEW.id_recolhimento AND NEW.data_etapa < r.data_abertura);
    SELECT RAISE(ABORT, 'O cliente ainda não foi notificado.')
     WHERE NEW.etapa <> 'N'
       AND NOT EXISTS (SELECT 1 FROM recolhimento_etapa e
                        WHERE e.id_recolhimento = NEW.id_recolhimento AND e.codigo_cliente = NEW.codigo_cliente
                          AND e.etapa = 'N');
    SELECT RAISE(ABORT, 'A quantidade informada é maior que a recebida pelo cliente.')
     WHERE EXISTS (SELECT 1 FROM v_recolhimento_cliente c
                    WHERE c.id_recolhimento = NEW.id_recolhimento AND c.codigo_cliente = NEW.codigo_cliente
                      AND (NEW.caixas > c.caixas OR NEW.peso > c.peso));
END;

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_etapa_sem_alteracao
BEFORE UPDATE ON recolhimento_etapa
BEGIN
    SELECT RAISE(ABORT, 'O acompanhamento de um recolhimento não pode ser alterado nem excluído.');
END;

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_etapa_sem_exclusao
BEFORE DELETE ON recolhimento_etapa
BEGIN
    SELECT RAISE(ABORT, 'O acompanhamento de um recolhimento não pode ser alterado nem excluído.');
END;

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_justificativa_encerrado
BEFORE INSERT ON recolhimento_justificativa
WHEN EXISTS (SELECT 1 FROM recolhimento r
              WHERE r.id_recolhimento = NEW.id_recolhimento AND r.data_encerramento IS NOT NULL)
BEGIN
    SELECT RAISE(ABORT, 'O recolhimento está encerrado e não pode ser alterado.');
END;

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_justificativa_sem_alteracao
BEFORE UPDATE ON recolhimento_justificativa
BEGIN
    SELECT RAISE(ABORT, 'O acompanhamento de um recolhimento não pode ser alterado nem excluído.');
END;

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_justificativa_sem_exclusao
BEFORE DELETE ON recolhimento_justificativa
BEGIN
    SELECT RAISE(ABORT, 'O acompanhamento de um recolhimento não pode ser alterado nem excluído.');
END;

-- Closing: only when every customer has a disposition, or with a justification.
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_recolhimento_encerramento
BEFORE UPDATE OF data_encerramento ON recolhimento
WHEN OLD.data_encerramento IS NULL AND NEW.data_encerramento IS NOT NULL
 AND NOT EXISTS (SELECT 1 FROM recolhimento_justificativa j WHERE j.id_recolhimento = NEW.id_recolhimento)
 AND EXISTS (SELECT 1 FROM v_recolhimento_cliente c
              WHERE c.id_recolhimento = NEW.id_recolhimento
                AND NOT EXISTS (SELECT 1 FROM recolhimento_etapa e
                                 WHERE e.id_recolhimento = c.id_recolhimento
                                   AND e.codigo_cliente = c.codigo_cliente AND e.etapa = 'D'))
BEGIN
    SELECT RAISE(ABORT, 'O recolhimento só pode ser encerrado quando todos os clientes tiverem destino, ou com uma justificativa.');
END;

-- ---------------------------------------------------------------------------
-- Signed release. A company may require that a release be signed (login and
-- password) and that it be made by a user other than the one who blocked. The
-- settings are kept as a history: each change is a new row, so what was in
-- force when a release was written can be told later. Signatures, their links
-- to the release rows they sign and the failed attempts are append-only.
-- ---------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS velda_pcp.assinatura_configuracao (
    id_assinatura_configuracao INTEGER PRIMARY KEY,
    codigo_empresa      INTEGER NOT NULL,
    exige_assinatura    INTEGER NOT NULL CHECK (exige_assinatura IN (0, 1)),
    exige_outro_usuario INTEGER NOT NULL CHECK (exige_outro_usuario IN (0, 1)),
    usuario             TEXT NOT NULL DEFAULT (db_user()),
    data_alteracao      TIMESTAMP NOT NULL DEFAULT (sysdate())
);
CREATE INDEX IF NOT EXISTS velda_pcp.ix_assinatura_configuracao_empresa
    ON assinatura_configuracao (codigo_empresa, id_assinatura_configuracao);

-- The settings in force: each company's newest row.
CREATE VIEW IF NOT EXISTS velda_pcp.v_assinatura_configuracao AS
SELECT c.codigo_empresa, c.exige_assinatura, c.exige_outro_usuario, c.usuario, c.data_alteracao
  FROM assinatura_configuracao c
 WHERE NOT EXISTS (SELECT 1 FROM assinatura_configuracao n
                    WHERE n.codigo_empresa = c.codigo_empresa
                      AND n.id_assinatura_configuracao > c.id_assinatura_configuracao);

-- A user's printed name and signing password, set by the administrator. SQLite
-- has no logins: the password is kept here, only as a salted slow hash
-- (yescrypt, from libxcrypt).
CREATE TABLE IF NOT EXISTS velda_pcp.assinante (
    usuario TEXT PRIMARY KEY,
    nome    TEXT NOT NULL CHECK (trim(nome) <> ''),
    senha   TEXT
);

CREATE TABLE IF NOT EXISTS velda_pcp.assinatura_liberacao (
    id_assinatura_liberacao INTEGER PRIMARY KEY,
    usuario         TEXT NOT NULL DEFAULT (db_user()),
    nome            TEXT NOT NULL,
    data_assinatura TIMESTAMP NOT NULL DEFAULT (sysdate()),
    significado     TEXT NOT NULL,
    operacao        TEXT NOT NULL
);

-- The release history rows a signature signs: each row at most once.
CREATE TABLE IF NOT EXISTS velda_pcp.assinatura_liberacao_item (
    id_hist_bloqueio_lote_entrada INTEGER PRIMARY KEY
        REFERENCES hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada),
    id_assinatura_liberacao  INTEGER NOT NULL REFERENCES assinatura_liberacao (id_assinatura_liberacao),
    id_bloqueio_lote_entrada INTEGER
);
CREATE INDEX IF NOT EXISTS velda_pcp.ix_assinatura_item_assinatura ON assinatura_liberacao_item (id_assinatura_liberacao);
CREATE INDEX IF NOT EXISTS velda_pcp.ix_assinatura_item_documento ON assinatura_liberacao_item (id_bloqueio_lote_entrada);

-- A signature given up after three wrong passwords: who, when, which operation.
CREATE TABLE IF NOT EXISTS velda_pcp.assinatura_falha (
    id_assinatura_falha INTEGER PRIMARY KEY,
    usuario    TEXT NOT NULL DEFAULT (db_user()),
    data_falha TIMESTAMP NOT NULL DEFAULT (sysdate()),
    operacao   TEXT NOT NULL
);

CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_assinatura_configuracao_imutavel
BEFORE UPDATE ON assinatura_configuracao
BEGIN
    SELECT RAISE(ABORT, 'As assinaturas eletrônicas e seus registros não podem ser alterados nem excluídos.');
END;
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_assinatura_configuracao_sem_exclusao
BEFORE DELETE ON assinatura_configuracao
BEGIN
    SELECT RAISE(ABORT, 'As assinaturas eletrônicas e seus registros não podem ser alterados nem excluídos.');
END;
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_assinatura_liberacao_imutavel
BEFORE UPDATE ON assinatura_liberacao
BEGIN
    SELECT RAISE(ABORT, 'As assinaturas eletrônicas e seus registros não podem ser alterados nem excluídos.');
END;
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_assinatura_liberacao_sem_exclusao
BEFORE DELETE ON assinatura_liberacao
BEGIN
    SELECT RAISE(ABORT, 'As assinaturas eletrônicas e seus registros não podem ser alterados nem excluídos.');
END;
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_assinatura_liberacao_item_imutavel
BEFORE UPDATE ON assinatura_liberacao_item
BEGIN
    SELECT RAISE(ABORT, 'As assinaturas eletrônicas e seus registros não podem ser alterados nem excluídos.');
END;
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_assinatura_liberacao_item_sem_exclusao
BEFORE DELETE ON assinatura_liberacao_item
BEGIN
    SELECT RAISE(ABORT, 'As assinaturas eletrônicas e seus registros não podem ser alterados nem excluídos.');
END;
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_assinatura_falha_imutavel
BEFORE UPDATE ON assinatura_falha
BEGIN
    SELECT RAISE(ABORT, 'As assinaturas eletrônicas e seus registros não podem ser alterados nem excluídos.');
END;
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_assinatura_falha_sem_exclusao
BEFORE DELETE ON assinatura_falha
BEGIN
    SELECT RAISE(ABORT, 'As assinaturas eletrônicas e seus registros não podem ser alterados nem excluídos.');
END;

-- A signature signs only its own user's release rows: it cannot be moved to
-- someone else's release, nor to a block row.
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_assinatura_item_proprio
BEFORE INSERT ON assinatura_liberacao_item
WHEN NOT EXISTS (SELECT 1 FROM assinatura_liberacao s, hist_bloqueio_lote_entrada h
                  WHERE s.id_assinatura_liberacao = NEW.id_assinatura_liberacao
                    AND h.id_hist_bloqueio_lote_entrada = NEW.id_hist_bloqueio_lote_entrada
                    AND s.usuario = db_user() AND h.usuario = db_user() AND h.bloqueado = 0
                    AND h.id_bloqueio_lote_entrada IS NEW.id_bloqueio_lote_entrada)
BEGIN
    SELECT RAISE(ABORT, 'Uma assinatura só assina os desbloqueios do próprio usuário.');
END;

-- The audit of the block records covers the signatures.
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_assinatura_auditada
AFTER INSERT ON assinatura_liberacao
WHEN velda_auditando()
BEGIN
    INSERT INTO auditoria_bloqueio
           (tabela, operacao, chave, usuario, momento, data_inicio, data_servidor, aplicacao, transacao, antigo, novo)
    VALUES ('assinatura_liberacao', 'INSERT', NEW.id_assinatura_liberacao, db_user(),
            strftime('%Y-%m-%dT%H:%M:%fZ', 'now'), velda_inicio_transacao(), sysdate(), velda_aplicacao(),
            velda_transacao(), NULL,
            json_object('id_assinatura_liberacao', NEW.id_assinatura_liberacao, 'usuario', NEW.usuario,
                        'nome', NEW.nome, 'data_assinatura', NEW.data_assinatura,
                        'significado', NEW.significado, 'operacao', NEW.operacao));
END;
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_assinatura_item_auditada
AFTER INSERT ON assinatura_liberacao_item
WHEN velda_auditando()
BEGIN
    INSERT INTO auditoria_bloqueio
           (tabela, operacao, chave, usuario, momento, data_inicio, data_servidor, aplicacao, transacao, antigo, novo)
    VALUES ('assinatura_liberacao_item', 'INSERT', NEW.id_hist_bloqueio_lote_entrada, db_user(),
            strftime('%Y-%m-%dT%H:%M:%fZ', 'now'), velda_inicio_transacao(), sysdate(), velda_aplicacao(),
            velda_transacao(), NULL,
            json_object('id_hist_bloqueio_lote_entrada', NEW.id_hist_bloqueio_lote_entrada,
                        'id_assinatura_liberacao', NEW.id_assinatura_liberacao,
                        'id_bloqueio_lote_entrada', NEW.id_bloqueio_lote_entrada));
END;
CREATE TRIGGER IF NOT EXISTS velda_pcp.tg_assinatura_configuracao_auditada
AFTER INSERT ON assinatura_configuracao
WHEN velda_auditando()
BEGIN
    INSERT INTO auditoria_bloqueio
           (tabela, operacao, chave, usuario, momento, data_inicio, data_servidor, aplicacao, transacao, antigo, novo)
    VALUES ('assinatura_configuracao', 'INSERT', NEW.id_assinatura_configuracao, db_user(),
            strftime('%Y-%m-%dT%H:%M:%fZ', 'now'), velda_inicio_transacao(), sysdate(), velda_aplicacao(),
            velda_transacao(), NULL,
            json_object('codigo_empresa', NEW.codigo_empresa, 'exige_assinatura', NEW.exige_assinatura,
                        'exige_outro_usuario', NEW.exige_outro_usuario, 'usuario', NEW.usuario,
                        'data_alteracao', NEW.data_alteracao));
END;
