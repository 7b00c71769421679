/*
 * Gives database tests an empty database on either engine, and runs single statements with named
 * parameters on it. SQLite gets a new in-memory database per call, while PostgreSQL tests share
 * one database named after the process id. That database is made on the first open, emptied by a
 * reset and dropped at exit, so a reset also wipes what earlier connections of this process
 * created.
 */
#include "engines.h"

#include "pg_connection.h"
#include "sqlite_connection.h"

#include <cstdlib>
#include <unistd.h>

namespace testing_support {

namespace {

std::unique_ptr<db::PgConnection> openAdmin()
{
    return db::PgConnection::open(postgresConninfo());
}

// Runs from atexit, where an escaping exception would terminate the process, so failures are
// swallowed. FORCE ends sessions still connected, which would otherwise block the drop.
void dropScratch()
{
    try {
        openAdmin()->runScript(
            QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(postgresScratchName()));
    } catch (...) {
    }
}

bool g_scratchCreated = false;

} // namespace

std::string engineName(const ::testing::TestParamInfo<db::Engine> &info)
{
    return info.param == db::Engine::Sqlite ? "SQLite" : "PostgreSQL";
}

QString postgresConninfo()
{
    const QString fromEnv = qEnvironmentVariable("QC_TEST_PG");
    return fromEnv.isEmpty() ? QStringLiteral("dbname=postgres") : fromEnv;
}

QString postgresScratchName()
{
    return QStringLiteral("qc_test_%1").arg(getpid());
}

std::unique_ptr<db::Connection> openPostgresScratch()
{
    if (!g_scratchCreated) {
        auto admin = openAdmin();
        // A process that died early may have left a database under the same, since reused, process
        // id.
        admin->runScript(QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(postgresScratchName()));
        admin->runScript(QStringLiteral("CREATE DATABASE \"%1\"").arg(postgresScratchName()));
        // Set only after both scripts succeed, so a failed creation is tried again on the next
        // call.
        g_scratchCreated = true;
        std::atexit(dropScratch);
    }
    // libpq lets the last dbname win, so this one overrides the one in the base string.
    return db::PgConnection::open(postgresConninfo() + QStringLiteral(" dbname=") + postgresScratchName());
}

void resetPostgresScratch()
{
    auto conn = openPostgresScratch();
    // The backslash makes the underscore literal, sparing system schemas such as pg_catalog.
    conn->runScript(QStringLiteral(R"(
        DO $$
        DECLARE s text;
        BEGIN
          FOR s IN SELECT nspname FROM pg_namespace
                    WHERE nspname NOT LIKE 'pg\_%' AND nspname NOT IN ('information_schema', 'public')
          LOOP EXECUTE format('DROP SCHEMA %I CASCADE', s); END LOOP;
          DROP SCHEMA public CASCADE;
          CREATE SCHEMA public;
        END $$;)"));
}

std::unique_ptr<db::Connection> openEmpty(db::Engine engine)
{
    if (engine == db::Engine::Sqlite)
        return db::SqliteConnection::open(QStringLiteral(":memory:"));
    resetPostgresScratch();
    return openPostgresScratch();
}

} // namespace testing_support

#include "database.h"
#include "query.h"

namespace testing_support {

namespace {
void bindAll(db::Query &query, const QString &sql, Params params)
{
    query.sql() << sql;
    for (const auto &[name, value] : params)
        query.setParam(name, value);
}
} // namespace

qint64 exec(db::Database &database, const QString &sql, Params params)
{
    db::Query query(database);
    bindAll(query, sql, params);
    return query.execSql();
}

db::Value scalar(db::Database &database, const QString &sql, Params params)
{
    db::Query query(database);
    bindAll(query, sql, params);
    query.open();
    return query.recordCount() ? query.value(0, 0) : db::Value();
}

} // namespace testing_support
