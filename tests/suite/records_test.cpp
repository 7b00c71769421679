// The audit of the block records: every write recorded with the login that made it, the server's
// clock, the application and the transaction; nothing an ordinary login does erases, changes or
// stops it, and the suite's other modules keep every privilege they use.
#include "engines.h"
#include "error.h"
#include "logins.h"
#include "printers.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

using db::Engine;

namespace {

// Company 1 owns warehouse 10, which holds labels 1 and 2 of the one product. Both labels are
// written with bloqueado 0, and such inserts add nothing to the audit, so the first row a test
// causes gets id 1. The tests count on that when they filter by id_auditoria_bloqueio.
const char *const kPlant = R"(
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um');
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Central');
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 100, 'Picanha');
INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (1, 1, 'Qualidade');
INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo)
  VALUES (1, 1, 'Temperatura', 'B');
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, data_producao, bloqueado)
  VALUES (1, '01', 1, 10, '2024-05-01 08:00:00', 0), (2, '02', 1, 10, '2024-05-01 08:00:00', 0);
)";

// A block of label 1 as the module writes it, in one transaction.
const QStringList kBlock = {
    "INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria,"
    " id_motivo_bloqueio, numero_documento) VALUES (1, 1, 1, 1, 'RNC-1')",
    "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada,"
    " id_setor_industria, id_motivo_bloqueio, bloqueado, id_bloqueio_lote_entrada) VALUES (1, 1, 1, 1, 1, 1)",
    "UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 1",
};

// Goes into the tests' SQL by plain concatenation, so it must stay free of quotes.
const QString kLogin = QStringLiteral("qc_rec_ana");

// Reads the first column of each row in the order the query gives, so a caller expecting several
// rows needs an ORDER BY. A NULL comes back as "-", which keeps it apart from an empty text, and
// no rows give an empty list.
QStringList columnOf(db::Connection &connection, const QString &sql)
{
    QStringList values;
    for (const db::Row &row : connection.run(sql, {}).rows)
        values << (row.at(0).isNull() ? QStringLiteral("-") : row.at(0).toText());
    return values;
}

// Runs each test once per engine with two sessions on the same suite: admin creates it and reads
// the audit back, while the session from openLogin does the writes under test.
class BlockAudit : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        admin = testing_support::openFreshSuite(GetParam());
        admin->runScript(QString::fromUtf8(kPlant));
        // PostgreSQL needs a role on the server before anyone can connect as it; for SQLite the
        // name is just handed over when the suite is opened.
        if (GetParam() == Engine::Postgres)
            testing_support::ensureLogins(*admin, {kLogin});
    }

    // Joins the suite that SetUp created, so it must run after it. The session acts as kLogin on
    // both engines, which is the name the audit rows must then carry.
    std::unique_ptr<db::Connection> openLogin()
    {
        return GetParam() == Engine::Postgres ? testing_support::openAsLogin(kLogin)
                                              : testing_support::openSameSuite(Engine::Sqlite, kLogin);
    }

    std::unique_ptr<db::Connection> admin;
};

// Read back by the administrator, by a second route: the rows as the tables hold them.
TEST_P(BlockAudit, RecordsEveryWriteWithItsLoginClockAndTransaction)
{
    const auto clock = [&] {
        return admin->run("SELECT sysdate() QUANDO", {}, {{"QUANDO", db::FieldType::DateTime}}).rows.at(0).at(0).toDateTime();
    };
    const QDateTime before = clock();
    auto login = openLogin();
    login->runScript("BEGIN");
    // SET LOCAL works only inside a transaction and lapses at COMMIT, so it has to stand after
    // BEGIN, and the later UPDATE runs without this application name.
    if (GetParam() == Engine::Postgres) // neither the application's name nor a role switch hides the login
        login->runScript("SET LOCAL application_name = 'balcao-3'; SET LOCAL ROLE velda_user");
    for (const QString &statement : kBlock)
        login->runScript(statement);
    login->runScript("COMMIT");
    // Outside the block, so it commits by itself and gives the fourth audit row a transaction
    // value of its own: one value for rows 1 to 3, two in the whole table.
    login->runScript("UPDATE velda_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = 1");
    const QDateTime after = clock();

    EXPECT_EQ(columnOf(*admin, "SELECT tabela || ' ' || operacao || ' ' || CAST(chave AS VARCHAR(20)) || ' ' || usuario"
                             "  FROM velda_pcp.auditoria_bloqueio ORDER BY id_auditoria_bloqueio"),
              (QStringList{"bloqueio_lote_entrada INSERT 1 " + kLogin, "hist_bloqueio_lote_entrada INSERT 1 " + kLogin,
                           "lote_entrada UPDATE 1 " + kLogin, "lote_entrada UPDATE 1 " + kLogin}));
    EXPECT_EQ(columnOf(*admin, "SELECT COUNT(DISTINCT transacao) FROM velda_pcp.auditoria_bloqueio"
                             " WHERE id_auditoria_bloqueio <= 3"),
              QStringList{"1"});
    EXPECT_EQ(columnOf(*admin, "SELECT COUNT(DISTINCT transacao) FROM velda_pcp.auditoria_bloqueio"), QStringList{"2"});
    // Old and new values: the label's flag both ways, the history row and the document as written.
    EXPECT_EQ(columnOf(*admin, "SELECT COALESCE(antigo ->> 'bloqueado', '-') || '>' || (novo ->> 'bloqueado')"
                             "  FROM velda_pcp.auditoria_bloqueio WHERE tabela = 'lote_entrada' ORDER BY id_auditoria_bloqueio"),
              (QStringList{"0>1", "1>0"}));
    // The INSERT in kBlock gives no usuario, so the login found in the history row was put there
    // by the database.
    EXPECT_EQ(columnOf(*admin, "SELECT (novo ->> 'usuario') || ' ' || (novo ->> 'id_bloqueio_lote_entrada')"
                             "  FROM velda_pcp.auditoria_bloqueio WHERE tabela = 'hist_bloqueio_lote_entrada'"),
              QStringList{kLogin + " 1"});
    for (const db::Row &row : admin->run("SELECT data_servidor QUANDO, data_inicio INICIO FROM velda_pcp.auditoria_bloqueio", {},
                                         {{"QUANDO", db::FieldType::DateTime}, {"INICIO", db::FieldType::DateTime}})
                                  .rows) {
        // The two readings of the database's clock bracket the writes: one was taken before the
        // login connected, the other after its last statement.
        EXPECT_GE(row.at(0).toDateTime(), before);
        EXPECT_LE(row.at(0).toDateTime(), after);
        EXPECT_LE(row.at(1).toDateTime(), row.at(0).toDateTime());
    }
    // The application name was set on PostgreSQL alone, and only for the block's transaction,
    // hence the limit to the first three rows.
    if (GetParam() == Engine::Postgres) {
        EXPECT_EQ(columnOf(*admin, "SELECT DISTINCT aplicacao FROM velda_pcp.auditoria_bloqueio"
                                 " WHERE id_auditoria_bloqueio <= 3"),
                  QStringList{"balcao-3"});
    }

    // The writes of the other modules that leave the flag alone cost the audit nothing.
    admin->runScript("UPDATE velda_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 2;"
                     "INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto,"
                     " codigo_almoxarifado, data_producao) VALUES (3, '03', 1, 10, '2024-05-01 08:00:00')");
    // Still the 4 rows from before: the UPDATE touches only expedido, and the INSERT doesn't name
    // bloqueado.
    EXPECT_EQ(columnOf(*admin, "SELECT COUNT(*) FROM velda_pcp.auditoria_bloqueio"), QStringList{"4"});
    // A label made flagged is recorded.
    admin->runScript("INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto,"
                     " codigo_almoxarifado, data_producao, bloqueado) VALUES (4, '04', 1, 10, '2024-05-01 08:00:00', 1)");
    EXPECT_EQ(columnOf(*admin, "SELECT tabela || ' ' || operacao || ' ' || CAST(chave AS VARCHAR(20))"
                             "  FROM velda_pcp.auditoria_bloqueio WHERE id_auditoria_bloqueio > 4"),
              QStringList{"lote_entrada INSERT 4"});
}

// There is no BEGIN here, so the three statements of kBlock commit one by one; they still leave
// three audit rows. The UPDATE and the DELETE have no WHERE clause and so aim at all three.
TEST_P(BlockAudit, IsAppendOnly)
{
    auto login = openLogin();
    for (const QString &statement : kBlock)
        login->runScript(statement);
    for (const char *change : {"UPDATE velda_pcp.auditoria_bloqueio SET usuario = 'rui'",
                               "DELETE FROM velda_pcp.auditoria_bloqueio"}) {
        SCOPED_TRACE(change);
        EXPECT_THROW(admin->runScript(change), db::Error) << "not even the owner changes it by mistake";
    }
    // Counting by login covers both attempts: a row renamed to rui or deleted would bring the
    // count below 3.
    EXPECT_EQ(columnOf(*admin, "SELECT COUNT(*) FROM velda_pcp.auditoria_bloqueio WHERE usuario = '" + kLogin + "'"),
              QStringList{"3"});
}

INSTANTIATE_TEST_SUITE_P(Engines, BlockAudit, testing_support::kEngines, testing_support::engineName);

// Everything a login at psql might try against the audit, each refused; afterwards the audit is
// as it was and still records.
TEST(BlockAuditPostgres, NoOrdinaryLoginWritesChangesDeletesOrStopsIt)
{
    auto admin = testing_support::openFreshSuite(Engine::Postgres);
    admin->runScript(QString::fromUtf8(kPlant));
    testing_support::ensureLogins(*admin, {kLogin});
    auto login = testing_support::openAsLogin(kLogin);
    for (const QString &statement : kBlock)
        login->runScript(statement);
    // A snapshot to compare before and after the attempts: one text with the row count and the
    // highest user name, then the names of the enabled audit triggers. Renaming a row to rui would
    // show, because rui sorts after qc_rec_ana, and the test for tgenabled 'O' drops a trigger
    // once it is disabled.
    const auto audit = [&] {
        return columnOf(*admin, "SELECT CAST(COUNT(*) AS VARCHAR(10)) || ' ' || MAX(usuario) FROM velda_pcp.auditoria_bloqueio")
               + columnOf(*admin, "SELECT tgname FROM pg_trigger WHERE tgname LIKE 'tg_auditoria%' AND tgenabled = 'O'"
                                " ORDER BY tgname");
    };
    const QStringList before = audit();
    // One entry for the count and user plus six trigger names. It is an ASSERT because with no
    // triggers found the later comparison would hold without proving anything about them.
    ASSERT_EQ(before.size(), 7);

    // The first entry is a plain read, so even looking at the audit must be refused to this login.
    const char *const attempts[] = {
        "SELECT COUNT(*) FROM velda_pcp.auditoria_bloqueio",
        "INSERT INTO velda_pcp.auditoria_bloqueio (tabela, operacao, chave, usuario, momento, data_inicio,"
        " data_servidor, transacao) VALUES ('lote_entrada', 'UPDATE', 2, 'rui', now(), now(), now(), 1)",
        "UPDATE velda_pcp.auditoria_bloqueio SET usuario = 'rui'",
        "DELETE FROM velda_pcp.auditoria_bloqueio",
        "TRUNCATE velda_pcp.auditoria_bloqueio",
        "ALTER TABLE velda_pcp.lote_entrada DISABLE TRIGGER tg_auditoria_etiqueta_bloqueado",
        "ALTER TABLE velda_pcp.hist_bloqueio_lote_entrada DISABLE TRIGGER ALL",
        "ALTER TABLE velda_pcp.auditoria_bloqueio DISABLE TRIGGER tg_auditoria_imutavel",
        "DROP TRIGGER tg_auditoria_documento ON velda_pcp.bloqueio_lote_entrada",
        "SET session_replication_role = replica",
        "SELECT velda_suspende_auditoria(1)",
        "CREATE OR REPLACE FUNCTION velda_pcp.tg_auditoria_bloqueio() RETURNS trigger LANGUAGE plpgsql"
        " AS $$ BEGIN RETURN NULL; END $$",
        // The trigger routine attached to a table of its own, to write rows in the owner's name.
        "CREATE TEMP TABLE lote_entrada (id_lote_entrada bigint, bloqueado integer);"
        "CREATE TRIGGER forja AFTER INSERT ON pg_temp.lote_entrada FOR EACH ROW"
        " EXECUTE FUNCTION velda_pcp.tg_auditoria_bloqueio('id_lote_entrada')",
    };
    for (const char *attempt : attempts) {
        SCOPED_TRACE(attempt);
        // No transaction is left open around the attempts, so a refusal can't make the next one
        // fail merely for being in an aborted transaction.
        EXPECT_THROW(login->runScript(attempt), db::Error);
    }
    EXPECT_EQ(audit(), before);

    login->runScript("UPDATE velda_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = 1");
    EXPECT_EQ(columnOf(*admin, "SELECT COUNT(*) FROM velda_pcp.auditoria_bloqueio"), QStringList{"4"});
}

// The audit takes nothing from the module's logins: the suite's other modules keep writing blocks
// of their own and shipping labels.
TEST(BlockAuditPostgres, TheSharedTablesKeepTheirPrivileges)
{
    auto admin = testing_support::openFreshSuite(Engine::Postgres);
    // Asked for the role velda_user, not for the admin who runs the query. Each answer becomes the
    // text true or false and the five are joined, so a lost privilege shows as false at its place
    // in the string. The flag is checked by column, since UPDATE can be granted on single columns.
    EXPECT_EQ(columnOf(*admin,
                     "SELECT CAST(has_table_privilege('velda_user', 'velda_pcp.bloqueio_lote_entrada', 'INSERT') AS VARCHAR(5))"
                     " || CAST(has_table_privilege('velda_user', 'velda_pcp.bloqueio_lote_entrada', 'UPDATE') AS VARCHAR(5))"
                     " || CAST(has_table_privilege('velda_user', 'velda_pcp.hist_bloqueio_lote_entrada', 'INSERT') AS VARCHAR(5))"
                     " || CAST(has_column_privilege('velda_user', 'velda_pcp.lote_entrada', 'bloqueado', 'UPDATE') AS VARCHAR(5))"
                     " || CAST(has_table_privilege('velda_user', 'velda_pcp.lote_entrada', 'SELECT') AS VARCHAR(5))"),
              QStringList{"truetruetruetruetrue"});
}

} // namespace
