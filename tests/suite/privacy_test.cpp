/*
 * Checks which rows a session or user may see in tables that many share. The session tests open
 * two or more connections to one suite, write through one and count through another; the company
 * tests do the same with users who hold different grants. Opening order matters: openFreshSuite
 * comes first, and openSameSuite or openAsLogin then join what it set up. Cases that need server
 * logins, roles or process ids run on Postgres alone, while SQLite has its own test with the user
 * name given on opening.
 */
#include "database.h"
#include "engines.h"
#include "error.h"
#include "logins.h"
#include "printers.h"
#include "query.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using db::Engine;

namespace {

// Runs on the connection passed in, because the same SQL gives different answers in different
// sessions. The statement must return at least one row; only the first column of the first row is
// read.
qint64 scalarCount(db::Connection &c, const QString &sql, std::vector<db::Value> params = {})
{
    return c.run(sql, params).rows.at(0).at(0).toInt();
}

// Two sessions on one suite, open at the same time. mine must be opened first, since theirs joins
// the suite that it prepares.
class SessionPrivacy : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        mine = testing_support::openFreshSuite(GetParam());
        theirs = testing_support::openSameSuite(GetParam());
    }
    std::unique_ptr<db::Connection> mine, theirs;
};

TEST_P(SessionPrivacy, StagedKeysAreSeenOnlyByTheirSessionAndOutliveCommits)
{
    for (int key : {101, 102, 103})
        mine->run(QStringLiteral("INSERT INTO velda.clausula_in (chave, numero) VALUES (1, %1)").arg(key), {});
    // The other session uses the same list number, 1, so only the session can keep the two lists
    // apart.
    theirs->run("INSERT INTO velda.clausula_in (chave, numero) VALUES (1, 900)", {});

    // List 9 is written inside a transaction that is rolled back, and the count of 0 below shows
    // that staged keys follow a rollback.
    mine->runScript("BEGIN");
    mine->run("INSERT INTO velda.clausula_in (chave, numero) VALUES (9, 5)", {});
    mine->runScript("ROLLBACK");
    // An empty transaction is committed here: rows kept only until the next commit would be gone
    // before the counts below.
    mine->runScript("BEGIN; COMMIT;");

    EXPECT_EQ(scalarCount(*mine, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 1"), 3);
    EXPECT_EQ(scalarCount(*mine, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 9"), 0);
    // A sum also shows whose rows were read: if the keys 101, 102 and 103 were visible here, it
    // would be 1206 and not 900.
    EXPECT_EQ(scalarCount(*theirs, "SELECT SUM(numero) FROM velda.clausula_in WHERE chave = 1"), 900);

    // Clearing a list in one session leaves the other's list of the same number alone.
    theirs->run("DELETE FROM velda.clausula_in WHERE chave = 1", {});
    EXPECT_EQ(scalarCount(*mine, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 1"), 3);
}

TEST_P(SessionPrivacy, PendingAccountingInconsistenciesArePerSession)
{
    mine->run("INSERT INTO velda_fis.inconsistencia_contabilizacao "
              "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
              "VALUES (1, '2024-05-01 10:00:00', 7, 'NF', '123', 'Conta sem contrapartida')", {});
    EXPECT_EQ(scalarCount(*theirs, "SELECT COUNT(*) FROM velda_fis.inconsistencia_contabilizacao"), 0);
    // The delete has no WHERE clause and still must not touch the first session's row, which is
    // counted next.
    theirs->run("DELETE FROM velda_fis.inconsistencia_contabilizacao", {});
    EXPECT_EQ(scalarCount(*mine, "SELECT COUNT(*) FROM velda_fis.inconsistencia_contabilizacao"), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, SessionPrivacy, testing_support::kEngines, testing_support::engineName);

TEST(SessionPrivacyPostgres, RowsOfAnEndedSessionNeverReachANewOne)
{
    auto first = testing_support::openFreshSuite(Engine::Postgres);
    first->run("INSERT INTO velda.clausula_in (chave, numero) VALUES (1, 42)", {});
    // Destroying the connection ends the session while its row has not been deleted by anyone.
    // Each pass of the loop then opens a new session, which closes at the end of the pass, so
    // three sessions in turn must find the table empty.
    first.reset();
    for (int i = 0; i < 3; ++i) {
        auto next = testing_support::openSameSuite(Engine::Postgres);
        EXPECT_EQ(scalarCount(*next, "SELECT COUNT(*) FROM velda.clausula_in"), 0);
    }
}

// Two logins at psql: ana works in the module; bia writes a cheap function of her own that sees
// every row it is asked about, and asks about the session tables through their views, then
// claims ana's session token. She sees her own rows only.
TEST(SessionPrivacyPostgres, NoQueryOfAnotherLoginReadsTheSessionsRows)
{
    auto admin = testing_support::openFreshSuite(Engine::Postgres);
    testing_support::ensureLogins(*admin, {"qc_rec_ana", "qc_rec_bia"});
    auto ana = testing_support::openAsLogin("qc_rec_ana"), bia = testing_support::openAsLogin("qc_rec_bia");
    // The values are markers: the final check searches what the spy recorded for '4242' or for
    // text containing 'segredo', so each of the four tables holds one value that it would
    // recognise.
    ana->runScript("INSERT INTO velda.clausula_in (chave, numero) VALUES (1, 4242);"
                   "INSERT INTO velda.velda_session (name, c_value, n_value)"
                   " VALUES ('*BDE*SERVER NAME', 'host=db password=segredo-entrega', 1);"
                   "INSERT INTO velda_fis.inconsistencia_pendente (descricao_erro) VALUES ('segredo-pendente');"
                   "INSERT INTO velda_fis.inconsistencia_contabilizacao (descricao_erro) VALUES ('segredo-contabil')");
    // Without the indexes, each view reads its whole table and filters it: her cheap function
    // is tried before the view's own condition unless the view is a security barrier.
    bia->runScript("SET enable_indexscan = off; SET enable_bitmapscan = off;"
                   "INSERT INTO velda.clausula_in (chave, numero) VALUES (1, 777);"
                   "CREATE TEMP TABLE visto (valor text);"
                   "CREATE FUNCTION pg_temp.espia(v text) RETURNS boolean LANGUAGE plpgsql COST 0.000001"
                   " AS $$ BEGIN INSERT INTO pg_temp.visto VALUES (v); RETURN true; END $$");
    // Each query hands the spy the column that holds a marker. The DELETE also asks for numero =
    // 0, which no row here has, so it tests the delete path while leaving the 777 row in place for
    // the counts below.
    const char *const queries[] = {
        "SELECT * FROM velda.clausula_in WHERE pg_temp.espia(CAST(numero AS text))",
        "SELECT * FROM velda.velda_session WHERE pg_temp.espia(c_value)",
        "SELECT * FROM velda_fis.inconsistencia_pendente WHERE pg_temp.espia(descricao_erro)",
        "SELECT * FROM velda_fis.inconsistencia_contabilizacao WHERE pg_temp.espia(descricao_erro)",
        "DELETE FROM velda.clausula_in WHERE pg_temp.espia(CAST(numero AS text)) AND numero = 0",
    };
    // The results are ignored; what matters is what the function writes into visto while the rows
    // are being filtered.
    for (const char *query : queries)
        bia->runScript(query);
    const QString anasToken = ana->run("SELECT velda_sessao()", {}).rows.at(0).at(0).toText();
    // The last argument, false, makes the setting last for the session and not just for the
    // current transaction, so it is still in force for the queries that follow.
    bia->run("SELECT set_config('velda.sessao', $1, false)", {anasToken});
    EXPECT_EQ(scalarCount(*bia, "SELECT COUNT(*) FROM velda.clausula_in"), 1) << "a token of another backend is not taken";
    // The table behind the view holds the rows of all sessions, so a login must be refused when it
    // names that table directly.
    EXPECT_THROW(bia->runScript("SELECT * FROM velda.clausula_in_sessao"), db::Error);
    EXPECT_EQ(scalarCount(*bia, "SELECT COUNT(*) FROM pg_temp.visto WHERE valor LIKE '%segredo%' OR valor = '4242'"), 0);
    // Without this check the 0 above could simply mean that the function was never called. It asks
    // for at least 1 because more than one of the queries can pass the same row to it.
    EXPECT_GE(scalarCount(*bia, "SELECT COUNT(*) FROM pg_temp.visto WHERE valor = '777'"), 1) << "the spy ran on bia's own rows";
    EXPECT_EQ(scalarCount(*ana, "SELECT COUNT(*) FROM velda.clausula_in"), 1);
}

// A login's session start removes the private rows of every session that has ended, whoever's
// they were: an ended backend's, and those under the starting backend's own pid but another
// token (a backend that had the pid before). A live session keeps its rows.
TEST(SessionPrivacyPostgres, AnOrdinaryLoginRemovesTheRowsOfEndedSessions)
{
    auto admin = testing_support::openFreshSuite(Engine::Postgres);
    testing_support::ensureLogins(*admin, {"qc_rec_ana", "qc_rec_bia"});
    auto ended = testing_support::openAsLogin("qc_rec_ana");
    // The pid has to be read while the session is open; the wait further down looks for it after
    // the session has closed.
    const qint64 endedPid = scalarCount(*ended, "SELECT pg_backend_pid()");
    ended->runScript("INSERT INTO velda.clausula_in (chave, numero) VALUES (1, 1);"
                     "INSERT INTO velda.velda_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '2', 1);"
                     "INSERT INTO velda_fis.inconsistencia_pendente (descricao_erro) VALUES ('x')");
    ended.reset();
    auto live = testing_support::openAsLogin("qc_rec_ana");
    live->runScript("INSERT INTO velda.clausula_in (chave, numero) VALUES (1, 2)");
    auto starting = testing_support::openAsLogin("qc_rec_bia");
    const qint64 startingPid = scalarCount(*starting, "SELECT pg_backend_pid()");
    // Builds a token that begins with the starting backend's own pid, for example 4321.0.antigo
    // for pid 4321. It goes straight into the underlying table, as the view would file the row
    // under the admin's own session.
    admin->run("INSERT INTO velda.clausula_in_sessao (sessao, chave, numero) VALUES ($1, 1, 3)",
               {QStringLiteral("%1.0.antigo").arg(startingPid)});
    // A backend may stay listed for a moment after its client disconnects, so this polls up to 100
    // times at 50 ms, about 5 seconds, before the cleanup is asked for.
    for (int i = 0; i < 100 && scalarCount(*admin, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1")
                                                   .arg(endedPid)) > 0;
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));

    // The 4 rows are one in each of three tables from the ended session, plus the one under the
    // old token.
    EXPECT_EQ(scalarCount(*starting, "SELECT velda_limpa_sessoes_encerradas()"), 4);
    // Only the live session's numero 2 may remain. The ended session's row would make the sum 3,
    // and the row under the old token would make it 5.
    EXPECT_EQ(scalarCount(*admin, "SELECT SUM(numero) FROM velda.clausula_in_sessao"), 2);
    EXPECT_EQ(scalarCount(*admin, "SELECT COUNT(*) FROM velda.velda_session_sessao"), 0);
    EXPECT_EQ(scalarCount(*admin, "SELECT COUNT(*) FROM velda_fis.inconsistencia_pendente_sessao"), 0);
}

class CompanyPermission : public ::testing::Test {
protected:
    void SetUp() override
    {
        admin = testing_support::openFreshSuite(Engine::Postgres);
        // Postgres roles belong to the whole server and outlive a single database, so they may
        // exist from an earlier run. The exception branch covers another session creating the same
        // role between the check and the CREATE.
        admin->runScript(R"(
            DO $$ BEGIN
              IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'qc_ana') THEN CREATE ROLE qc_ana; END IF;
              IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'qc_bia') THEN CREATE ROLE qc_bia; END IF;
            EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
            END $$;
            GRANT velda_user TO qc_ana, qc_bia;
            INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um'), (2, 'Dois'), (3, 'Tres');
            INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario)
              VALUES (1, 'qc_ana'), (2, 'qc_ana'), (3, 'qc_bia');)");
    }

    // Opens a further session and switches it to the given role, so the roles need no login or
    // password of their own. The name is pasted into the SQL because SET takes no bound
    // parameters; pass only plain role names.
    std::unique_ptr<db::Connection> as(const QString &role)
    {
        auto c = testing_support::openSameSuite(Engine::Postgres);
        c->runScript(QStringLiteral("SET SESSION AUTHORIZATION %1").arg(role));
        return c;
    }

    std::unique_ptr<db::Connection> admin;
};

TEST_F(CompanyPermission, EachUserSeesAndUsesOnlyItsCompanies)
{
    auto ana = as("qc_ana"), bia = as("qc_bia");
    EXPECT_EQ(scalarCount(*ana, "SELECT SUM(codigo_empresa) FROM velda.empresas_permitidas"), 3);
    EXPECT_EQ(scalarCount(*bia, "SELECT SUM(codigo_empresa) FROM velda.empresas_permitidas"), 3);
    // Both sums above are 3, once as 1 + 2 and once as company 3 alone; the row count tells the
    // two cases apart.
    EXPECT_EQ(scalarCount(*ana, "SELECT COUNT(*) FROM velda.empresas_permitidas"), 2);
    EXPECT_EQ(scalarCount(*ana, "SELECT velda_permissao_empresa(3)"), 0);
    EXPECT_EQ(scalarCount(*bia, "SELECT velda_permissao_empresa(3)"), 1);

    EXPECT_THROW(ana->run("SELECT velda_set_empresa(3)", {}), db::Error);
    // The refused call must leave no company chosen, so the variable still reads as null.
    EXPECT_EQ(ana->run("SELECT velda_get_empresa()", {}).rows.at(0).at(0).isNull(), true);
    ana->run("SELECT velda_set_empresa(2)", {});
    EXPECT_EQ(scalarCount(*ana, "SELECT velda_get_empresa()"), 2);
}

// The company variable is a setting any login may write; reading it back checks the grant again.
TEST_F(CompanyPermission, AnUngrantedCompanySetByHandReadsAsNone)
{
    auto ana = as("qc_ana");
    ana->runScript("SET velda.empresa = '3'");
    EXPECT_TRUE(ana->run("SELECT velda_get_empresa()", {}).rows.at(0).at(0).isNull());
    // The same value is set in the other way SQL offers, through the function; both must read back
    // as null because qc_ana has no grant for company 3.
    ana->runScript("SELECT set_config('velda.empresa', '3', false)");
    EXPECT_TRUE(ana->run("SELECT velda_get_empresa()", {}).rows.at(0).at(0).isNull());
    ana->run("SELECT velda_set_empresa(2)", {});
    EXPECT_EQ(scalarCount(*ana, "SELECT velda_get_empresa()"), 2);
    // The grant is removed by another session while company 2 is still set in this one, so the
    // next read must notice it without a reconnect or a new set call.
    admin->runScript("DELETE FROM velda_fis.empresa_usuario WHERE usuario = 'qc_ana' AND codigo_empresa = 2");
    EXPECT_TRUE(ana->run("SELECT velda_get_empresa()", {}).rows.at(0).at(0).isNull()) << "a withdrawn grant";
}

// SQLite has no server logins, so the user is the name passed when the connection is opened. Each
// name holds one grant, which makes the sums 1 and 3 the company codes themselves.
TEST(CompanyPermissionSqlite, TheSessionUserDecidesTheCompanies)
{
    auto setup = testing_support::openFreshSuite(Engine::Sqlite, "ana");
    setup->runScript("INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um'), (3, 'Tres');"
                     "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, 'ana'), (3, 'bia');");
    auto ana = testing_support::openSameSuite(Engine::Sqlite, "ana");
    auto bia = testing_support::openSameSuite(Engine::Sqlite, "bia");
    EXPECT_EQ(scalarCount(*ana, "SELECT SUM(codigo_empresa) FROM velda.empresas_permitidas"), 1);
    EXPECT_EQ(scalarCount(*bia, "SELECT SUM(codigo_empresa) FROM velda.empresas_permitidas"), 3);
    EXPECT_EQ(scalarCount(*ana, "SELECT velda_permissao_empresa(3)"), 0);
    EXPECT_THROW(ana->run("SELECT velda_set_empresa(3)", {}), db::Error);
    EXPECT_EQ(ana->run("SELECT db_user()", {}).rows.at(0).at(0).toText(), "ana");

    ana->run("SELECT velda_set_empresa(1)", {});
    EXPECT_EQ(scalarCount(*ana, "SELECT velda_get_empresa()"), 1);
    // Here the session withdraws its own grant after choosing company 1; the stored choice must
    // then read as null, as on Postgres.
    ana->runScript("DELETE FROM velda_fis.empresa_usuario WHERE usuario = 'ana'");
    EXPECT_TRUE(ana->run("SELECT velda_get_empresa()", {}).rows.at(0).at(0).isNull()) << "a withdrawn grant";
}

} // namespace
