-- Runs on every new SQLite connection, after the suite files are attached,
-- ':memory:' is attached as velda and the suite routines are registered.
-- velda lives in that connection's memory, so these tables are private to it
-- and their rows survive every commit and rollback of other statements.

-- Key staging lists. Exactly one of numero, data, caracter per row.
CREATE TABLE velda.clausula_in (
    chave    INTEGER NOT NULL,
    numero   INTEGER,
    data     TIMESTAMP,
    caracter TEXT,
    CHECK ((numero IS NOT NULL) + (data IS NOT NULL) + (caracter IS NOT NULL) = 1)
);
-- Serves both the list delete and the "IN (SELECT numero ... WHERE chave = n)" probes.
CREATE INDEX velda.ix_clausula_in ON clausula_in (chave, numero);

-- Session parameters handed over by the host on this same connection.
CREATE TABLE velda.velda_session (
    name    TEXT NOT NULL,
    c_value TEXT,
    n_value NUMERIC
);

-- The companies granted to the connection's user, kept in step with the grants by the
-- temporary triggers below (a grant changed on another connection shows at the next connect).
CREATE TABLE velda.empresas_permitidas (
    codigo_empresa INTEGER PRIMARY KEY
);

INSERT INTO velda.empresas_permitidas (codigo_empresa)
SELECT DISTINCT codigo_empresa
  FROM velda_fis.empresa_usuario
 WHERE usuario = db_user();

CREATE TEMP TRIGGER empresa_usuario_inserida AFTER INSERT ON velda_fis.empresa_usuario
BEGIN
    DELETE FROM empresas_permitidas;
    INSERT INTO empresas_permitidas (codigo_empresa)
    SELECT DISTINCT codigo_empresa FROM velda_fis.empresa_usuario WHERE usuario = db_user();
END;
CREATE TEMP TRIGGER empresa_usuario_alterada AFTER UPDATE ON velda_fis.empresa_usuario
BEGIN
    DELETE FROM empresas_permitidas;
    INSERT INTO empresas_permitidas (codigo_empresa)
    SELECT DISTINCT codigo_empresa FROM velda_fis.empresa_usuario WHERE usuario = db_user();
END;
CREATE TEMP TRIGGER empresa_usuario_removida AFTER DELETE ON velda_fis.empresa_usuario
BEGIN
    DELETE FROM empresas_permitidas;
    INSERT INTO empresas_permitidas (codigo_empresa)
    SELECT DISTINCT codigo_empresa FROM velda_fis.empresa_usuario WHERE usuario = db_user();
END;
