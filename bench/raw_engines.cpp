#include "raw_engines.h"

#include "borrowed_connection.h"
#include "raw_stepping.h"

#include "error.h"
#include "plant_generator.h"
#include "suite.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <unistd.h>

namespace bench {

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double bestOf(const std::function<void()> &run)
{
    run();
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        run();
        best = std::min(best, secondsSince(start));
    }
    return best;
}

int rawSqlite(sqlite3 *db, const QByteArray &sql, const std::vector<db::Value> &params)
{
    return rawSqlite(static_cast<void *>(db), RawStatement{sql, params});
}

int rawPostgres(pg_conn *conn, const QByteArray &sql, const std::vector<db::Value> &params)
{
    return rawPostgres(static_cast<void *>(conn), RawStatement{sql, params});
}

int rawRun(db::Connection &connection, const QByteArray &sql, const std::vector<db::Value> &params)
{
    void *native = connection.native();
    return connection.engine() == db::Engine::Sqlite ? rawSqlite(static_cast<sqlite3 *>(native), sql, params)
                                                     : rawPostgres(static_cast<PGconn *>(native), sql, params);
}

void generate(const QString &engine, db::Connection &connection, int labels)
{
    QTextStream err(stderr);
    err << engine << ": generating " << labels << " labels\n";
    err.flush();
    suite::loadDemoData(connection);
    suite::generatePlant(connection, labels);
}

void adoptBorrowed(db::Database &database, db::Connection &connection)
{
    database.adopt(std::make_unique<db::BorrowedConnection>(connection));
}

ScratchDatabase::ScratchDatabase(QString info, const QString &stem)
    : conninfo(std::move(info)), name(QStringLiteral("%1_%2").arg(stem).arg(getpid()))
{
    admin(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
    admin(QStringLiteral("CREATE DATABASE %1").arg(name));
}

ScratchDatabase::~ScratchDatabase()
{
    try {
        admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    } catch (const db::Error &e) {
        QTextStream(stderr) << "could not drop " << name << ": " << e.message() << '\n';
    }
}

void ScratchDatabase::admin(const QString &statement) const
{
    suite::openPostgres(conninfo)->runScript(statement);
}

QString benchConninfo()
{
    return qEnvironmentVariable("QC_BENCH_PG", QStringLiteral("dbname=root"));
}

void onSqliteSuite(const Measure &measure)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        throw db::Error(QStringLiteral("cannot create a temporary folder"));
    auto connection = suite::createSqlite(folder.filePath(QStringLiteral("suite")), QStringLiteral("bench"));
    measure(QStringLiteral("SQLite"), *connection, db::PlaceholderStyle::Sqlite);
}

void onPostgresSuite(const QString &stem, const Measure &measure)
{
    const QString conninfo = benchConninfo();
    ScratchDatabase scratch(conninfo, stem);
    auto connection = suite::openPostgres(conninfo + QStringLiteral(" dbname=") + scratch.name);
    suite::createPostgres(*connection);
    measure(QStringLiteral("PostgreSQL"), *connection, db::PlaceholderStyle::Postgres);
}

} // namespace bench
