/*
 * Checks how db::Database gets, keeps and loses its connection. A handle can be adopted from a
 * host, which must still be able to use it afterwards, or a factory can open one on the first
 * query and run a hook after connecting. The remaining tests end a PostgreSQL connection from a
 * second one and check the wording of the error. Most of them go through count(), whose open() is
 * what makes the database connect or notice that its connection is gone.
 */
#include "borrowed_connection.h"
#include "database.h"
#include "engines.h"
#include "error.h"
#include "marked_language.h"
#include "pg_connection.h"
#include "query.h"
#include "sqlite_connection.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

using db::Engine;
using db::Query;

namespace {

// Opens the statement and reads its first cell, so the text must return at least one row with a
// number first.
qint64 count(db::Database &database, const QString &text)
{
    Query q(database);
    q.sql() << text;
    q.open();
    return q.value(0, 0).toInt();
}

TEST(DatabaseParams, LookupIgnoresCaseAndKeepsEmptyValues)
{
    db::Database database;
    EXPECT_EQ(database.name(), "Data_Base");
    database.setParams({"USER NAME=app", "LANGUAGE=2", "SCHEMA CACHE DIR=", "DEFAULT COMPANY=7"});
    EXPECT_EQ(database.paramValue("language"), "2");
    EXPECT_EQ(database.paramValue("Default Company"), "7");
    // A parameter given without a value is empty but not null, while one never given is null;
    // callers can tell the two apart.
    EXPECT_TRUE(database.paramValue("SCHEMA CACHE DIR").isEmpty());
    EXPECT_FALSE(database.paramValue("SCHEMA CACHE DIR").isNull());
    EXPECT_TRUE(database.paramValue("PASSWORD").isNull());
}

TEST(DatabaseAdopt, SqliteHostHandleSurvivesDetach)
{
    sqlite3 *host = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &host), SQLITE_OK);
    // The host prepares its own handle before lending it.
    db::prepareSqlite(host);
    sqlite3_exec(host, "CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
    {
        db::Database database;
        bool hookRan = false;
        database.setAfterConnect([&](db::Database &) { hookRan = true; });
        database.adopt(qc_db_handle{QC_ENGINE_SQLITE, host});
        EXPECT_EQ(count(database, "SELECT COUNT(*) FROM t"), 1);
        EXPECT_FALSE(database.ownsConnection());
        EXPECT_FALSE(hookRan) << "adopting a handle is not opening a connection";
    }
    // The Database has been destroyed here without a call to disconnect(), so its destructor must
    // leave the host's handle open.
    EXPECT_EQ(sqlite3_exec(host, "INSERT INTO t VALUES (2)", nullptr, nullptr, nullptr), SQLITE_OK)
        << "the host's connection must still work";
    // sqlite3_close answers SQLITE_BUSY while a prepared statement is still open, so SQLITE_OK
    // shows that each one was finalized.
    EXPECT_EQ(sqlite3_close(host), SQLITE_OK) << "the module left a statement behind";
}

TEST(DatabaseAdopt, ALentConnectionCountsTheRowsItsOwnerFetches)
{
    // The progress window reads the count from the connection it was given.
    const auto owner = testing_support::openEmpty(db::Engine::Sqlite);
    db::BorrowedConnection lent(*owner);
    // The recursion starts at 1 and adds a row while i < 7, which gives the rows 1 to 7.
    lent.run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 7) SELECT i FROM n"), {});
    EXPECT_EQ(lent.rowsFetched(), 7);
}

TEST(DatabaseAdopt, PostgresHostHandleSurvivesDetach)
{
    const QByteArray info = (testing_support::postgresConninfo()).toUtf8();
    testing_support::openPostgresScratch();
    PGconn *host = PQconnectdb(info.constData());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK) << PQerrorMessage(host);
    {
        db::Database database;
        database.adopt(qc_db_handle{QC_ENGINE_POSTGRESQL, host});
        EXPECT_EQ(count(database, "SELECT 1 + 1"), 2);
        // Detaches explicitly, where the SQLite test leaves it to the destructor; either way the
        // host's PGconn must still answer.
        database.disconnect();
    }
    PGresult *res = PQexec(host, "SELECT 40 + 2");
    EXPECT_EQ(PQresultStatus(res), PGRES_TUPLES_OK);
    EXPECT_STREQ(PQgetvalue(res, 0, 0), "42");
    PQclear(res);
    PQfinish(host);
}

TEST(DatabaseAdopt, BrokenHandlesAreRefusedWithAMessage)
{
    db::Database database;
    EXPECT_THROW(database.adopt(qc_db_handle{QC_ENGINE_SQLITE, nullptr}), db::Error);
    EXPECT_THROW(database.adopt(qc_db_handle{QC_ENGINE_POSTGRESQL, nullptr}), db::Error);
    // 99 is no known engine, so it is refused whatever the handle.
    EXPECT_THROW(database.adopt(qc_db_handle{99, nullptr}), db::Error);
    // PQconnectdb returns an object even when it fails, so a null check is not enough and the
    // status has to be looked at. A refused handle still belongs to the caller, who frees it
    // below.
    PGconn *dead = PQconnectdb("host=/nonexistent-socket-dir dbname=x connect_timeout=1");
    EXPECT_THROW(database.adopt(qc_db_handle{QC_ENGINE_POSTGRESQL, dead}), db::Error);
    PQfinish(dead);
    EXPECT_FALSE(database.connected());
}

TEST(DatabaseOwn, FactoryConnectsOnFirstUseAndRunsTheHookOnce)
{
    db::Database database;
    int opened = 0, hooks = 0;
    database.setConnectionFactory([&](const db::Database &) {
        ++opened;
        return db::SqliteConnection::open(QStringLiteral(":memory:"));
    });
    // The hook queries the same database while the first query is still waiting for it; that inner
    // query must not start the hook again.
    database.setAfterConnect([&](db::Database &d) {
        ++hooks;
        Query q(d);
        q.sql() << "CREATE TABLE sessao (empresa INTEGER)";
        q.execSql();
    });
    // The table exists only because the hook made it, so the hook must finish before the query
    // runs. A second :memory: connection would start without the table.
    EXPECT_EQ(count(database, "SELECT COUNT(*) FROM sessao"), 0);
    EXPECT_EQ(count(database, "SELECT COUNT(*) FROM sessao"), 0);
    EXPECT_TRUE(database.ownsConnection());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(hooks, 1);
}

TEST(DatabaseOwn, FailingHookAbortsTheQueryButKeepsTheConnection)
{
    db::Database database;
    database.setConnectionFactory(
        [](const db::Database &) { return db::SqliteConnection::open(QStringLiteral(":memory:")); });
    database.setAfterConnect([](db::Database &d) {
        Query q(d);
        // Names a function that does not exist, so the hook fails on the first use.
        q.sql() << "SELECT velda_procedimento_ausente()";
        q.execSql();
    });
    EXPECT_THROW(count(database, "SELECT 1"), db::Error);
    EXPECT_TRUE(database.connected());
    // Succeeds although the hook would fail again: it is not repeated on a connection already
    // open.
    EXPECT_EQ(count(database, "SELECT 1"), 1);
}

// Has the server end the database's connection from another one.
void terminateFromOutside(db::Database &database)
{
    // The process id has to come from the connection that is to die; the order to end it has to
    // come from another.
    const qint64 pid = count(database, "SELECT pg_backend_pid()");
    auto other = testing_support::openPostgresScratch();
    other->run(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid), {});
}

TEST(DatabaseLost, PostgresConnectionKilledByTheServerIsAnErrorNotACrash)
{
    db::Database database;
    database.adopt(testing_support::openPostgresScratch());
    terminateFromOutside(database);
    // Worded here every time, as the server said it first: the server that words errors is
    // gone, and the later calls only learn there is no connection. The engine's text stays for
    // the technical information.
    QStringList worded;
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            count(database, "SELECT 1");
            FAIL() << "a dead connection answered";
        } catch (const db::ConnectionLost &e) {
            worded << e.message();
            EXPECT_NE(e.technical(), e.message());
        }
    }
    const QString ended = QString::fromUtf8("A conexão com o banco de dados foi encerrada pelo servidor (desligamento "
                                            "ou intervenção do administrador). Feche a tela e entre novamente no "
                                            "sistema.");
    EXPECT_EQ(worded, (QStringList{ended, ended, ended}));
}

// The client-side wordings are looked up when raised, in the language active then.
TEST(DatabaseLost, TheClientSideWordingsFollowTheActiveLanguage)
{
    // QCoreApplication keeps a reference to argc and uses argv, so both must outlive it. It is
    // needed here because translators are installed on the application.
    int argc = 1;
    char name[] = "db_tests";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    db::Database database;
    database.adopt(testing_support::openPostgresScratch());
    // Installed after connecting and before any error is raised, so a wording fixed earlier would
    // appear without its mark.
    const testing_support::MarkedLanguage catalogue({}, testing_support::MarkedLanguage::Mark::ContextAndText);

    EXPECT_TRUE(db::Cancelled().message().startsWith(QString::fromUtf8("[db::Error]A operação foi cancelada")));
    terminateFromOutside(database);
    try {
        count(database, "SELECT 1");
        FAIL() << "a dead connection answered";
    } catch (const db::ConnectionLost &e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("[db::PgConnection]A conexão com o banco de dados foi")))
            << e.message().toStdString();
        EXPECT_FALSE(e.technical().startsWith("[")) << "the engine's own text stays as it came";
    }
}

} // namespace
