/*
 * Checks how a session takes over the parameters a host leaves in velda.velda_session, and what a
 * session start does to the database. The fixture adopts a fresh suite for the engine under test,
 * inserts rows, lets shell::fetchSessionParameters turn them into NAME=value lines, and reads the
 * table again to see which rows went. Other tests call shell::database1AfterConnect, which picks
 * the current company from the parameter list and clears rows of ended sessions. The default
 * parameter list is checked without a connection.
 */
#include "database.h"
#include "engines.h"
#include "error.h"
#include "query.h"
#include "routines.h"
#include "session.h"
#include "suite_fixture.h"

#include <QThread>

#include <gtest/gtest.h>

using db::Engine;
using db::Value;
using testing_support::exec;
using testing_support::scalar;

namespace {

class SessionHandOver : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override { database.adopt(testing_support::openFreshSuite(GetParam())); }

    void handOver(const QString &name, const Value &value, int order)
    {
        db::Query q(database);
        q.sql() << "INSERT INTO velda.velda_session (name, c_value, n_value) VALUES (:N, :V, :O)";
        q.setParam("N", name);
        q.setParam("V", value);
        q.setParam("O", order);
        q.execSql();
    }

    QStringList remainingNames()
    {
        db::Query q(database);
        q.sql() << "SELECT name FROM velda.velda_session ORDER BY name";
        q.open();
        QStringList names;
        for (q.first(); !q.eof(); q.next())
            names << q.field("name").toText();
        return names;
    }

    db::Database database;
};

TEST_P(SessionHandOver, RowsBecomeLinesInOrderAndAreDeleted)
{
    // Inserted against their order: LANGUAGE goes in first with n_value 2 and USER NAME second
    // with 1, so the expected text shows that n_value, not insertion, places the lines.
    handOver("*BDE*LANGUAGE", "2", 2);
    handOver("*BDE*USER NAME", "app", 1);
    EXPECT_EQ(shell::fetchSessionParameters(database), "USER NAME=app\nLANGUAGE=2");
    EXPECT_TRUE(remainingNames().isEmpty());
    EXPECT_EQ(shell::fetchSessionParameters(database), "");
}

TEST_P(SessionHandOver, EveryPrefixIsRemovedAndOnlyLeadingPrefixesAreHandOver)
{
    // The first name loses both markers and becomes XY. The second has the marker in the middle
    // and the third has it in lower case, so neither counts as hand-over and both rows must stay
    // in the table. A null value still gives a line, with nothing after the equals sign.
    handOver("*BDE*X*BDE*Y", "1", 1);
    handOver("A*BDE*B", "2", 2);
    handOver("*bde*lower", "3", 3);
    handOver("*BDE*NULO", Value(), 4);
    EXPECT_EQ(shell::fetchSessionParameters(database), "XY=1\nNULO=");
    EXPECT_EQ(remainingNames(), (QStringList{"*bde*lower", "A*BDE*B"}));
}

TEST_P(SessionHandOver, DefaultCompanyOfTheParameterListBecomesCurrent)
{
    db::Query grant(database);
    grant.sql() << "INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um'), (7, 'Sete')";
    grant.execSql();
    // Assigning to sql() replaces the earlier INSERT, and one setParam fills both uses of :U. The
    // user is granted both companies, so a 1 in the cases below is the fallback, not a missing
    // grant for 7.
    grant.sql() = QStringList{"INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U), (7, :U)"};
    grant.setParam("U", testing_support::suiteUser(GetParam()));
    grant.execSql();

    const struct {
        QStringList params;
        int company;
    } cases[] = {
        {{"DEFAULT COMPANY=7"}, 7},
        {{"LANGUAGE=1"}, 1},
        {{"DEFAULT COMPANY=sete"}, 1},
        {{"DEFAULT COMPANY="}, 1},
        {{"DEFAULT COMPANY=7.0"}, 7},
        {{"DEFAULT COMPANY=inf"}, 1},
        {{"DEFAULT COMPANY=-inf"}, 1},
        {{"DEFAULT COMPANY=nan"}, 1},
        {{"DEFAULT COMPANY=1e30"}, 1},
    };
    for (const auto &c : cases) {
        database.setParams(c.params);
        shell::database1AfterConnect(database);
        EXPECT_EQ(shell::currentCompany(database), c.company) << c.params.join(',').toStdString();
    }
}

// Every session start, with a host (DBSync reads the hand-over) or without one (the module's own
// connection), deletes the private rows that sessions left behind when they ended.
TEST_P(SessionHandOver, EachSessionStartRemovesTheRowsOfEndedSessions)
{
    const auto leaveRowsBehind = [&] {
        auto ended = testing_support::openSameSuite(GetParam());
        // The process id has to be read while the session is still open. It stays 0 on SQLite,
        // which skips the wait below.
        const qint64 pid = GetParam() == Engine::Postgres ? ended->run("SELECT pg_backend_pid()", {}).rows.at(0).at(0).toInt() : 0;
        ended->runScript("INSERT INTO velda_fis.inconsistencia_pendente (descricao_erro) VALUES ('esquecida')");
        ended.reset();
        // A PostgreSQL backend may outlive the closed connection for a moment, and its rows count
        // as left behind once it is gone. The wait gives up after 100 rounds of 50 ms, about 5
        // seconds.
        for (int i = 0; pid && i < 100 && scalar(database, "SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :P", {{"P", pid}}).toInt();
             ++i)
            QThread::msleep(50);
        return scalar(database, "SELECT COUNT(*) FROM velda_fis.inconsistencia_pendente_sessao").toInt();
    };
    ASSERT_EQ(leaveRowsBehind(), 1);
    shell::fetchSessionParameters(database);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_fis.inconsistencia_pendente_sessao").toInt(), 0);

    ASSERT_EQ(leaveRowsBehind(), 1);
    exec(database, "INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um')");
    exec(database, "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U)",
         {{"U", testing_support::suiteUser(GetParam())}});
    shell::database1AfterConnect(database);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_fis.inconsistencia_pendente_sessao").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, SessionHandOver, testing_support::kEngines, testing_support::engineName);

TEST(SessionHandOverPrivacy, AnotherSessionNeitherSeesNorDeletesTheRows)
{
    db::Database host, other;
    host.adopt(testing_support::openFreshSuite(Engine::Postgres));
    other.adopt(testing_support::openSameSuite(Engine::Postgres));
    db::Query q(host);
    q.sql() << "INSERT INTO velda.velda_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 1)";
    q.execSql();
    // The other session reads first: had it seen the row, it would have deleted it, and the host's
    // fetch on the next line would come back empty.
    EXPECT_EQ(shell::fetchSessionParameters(other), "");
    EXPECT_EQ(shell::fetchSessionParameters(host), "LANGUAGE=3");
}

TEST(SessionSetUp, DefaultParameterListCarriesTheSettingsAndTheFixedDriverValues)
{
    suite::Settings settings;
    settings.serverName = "host=db dbname=suite";
    settings.userName = "qualidade";
    const QStringList params = shell::defaultDatabaseParams(settings);
    db::Database database;
    database.setParams(params);
    EXPECT_EQ(database.paramValue("SERVER NAME"), "host=db dbname=suite");
    EXPECT_EQ(database.paramValue("USER NAME"), "qualidade");
    EXPECT_EQ(database.paramValue("DEFAULT COMPANY"), "1");
    EXPECT_EQ(database.paramValue("SQLPASSTHRU MODE"), "SHARED AUTOCOMMIT");
    EXPECT_EQ(params.size(), 21);
}

} // namespace
