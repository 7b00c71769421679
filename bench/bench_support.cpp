/*
 * Times runs and sets up the database they work on. onNewSuite builds an empty suite on one engine
 * and passes its connection to a callback, which can fill it through generatePlant; the suite
 * lives only as long as that call. rawStatement turns a query into the text and ordered values for
 * the engine's C API, so both ways can be timed on the same statement. Progress, plans and
 * failures go to stderr, leaving stdout to the benchmarks' figures.
 */
#include "bench_support.h"

#include "borrowed_connection.h"
#include "database.h"
#include "error.h"
#include "plant_generator.h"
#include "query.h"
#include "suite.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <unistd.h>

namespace bench {

double secondsSince(Clock::time_point start)
{
    // The clock is steady, so a change of the system time cannot distort the difference.
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double bestOf(const std::function<void()> &run, int runs)
{
    // Untimed, so the cost of a cold start stays out of the result; with runs = 3 the function is
    // called four times.
    run();
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        run();
        best = std::min(best, secondsSince(start));
    }
    return best;
}

RawStatement rawStatement(const db::Query &query, db::PlaceholderStyle style)
{
    const db::ParsedStatement parsed = db::parseStatement(query.sql().join(u'\n'), style);
    RawStatement statement{parsed.sql.toUtf8(), {}};
    // Takes the values the query holds now, so its parameters must be set before this call.
    for (const QString &name : parsed.parameterNames)
        statement.params.push_back(query.param(name));
    return statement;
}

void explainIfAsked(db::Connection &connection, const RawStatement &statement)
{
    if (!qEnvironmentVariableIsSet("QC_BENCH_EXPLAIN"))
        return;
    // EXPLAIN ANALYZE really executes the statement, so a writing statement would change the data;
    // EXPLAIN QUERY PLAN does not run it.
    const QString explain = connection.engine() == db::Engine::Sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ")
                                                                        : QStringLiteral("EXPLAIN ANALYZE ");
    const db::ResultSet plan = connection.run(explain + QString::fromUtf8(statement.sql), statement.params);
    QTextStream err(stderr);
    // The plan's text is the last column on both engines: SQLite puts ids before it, PostgreSQL
    // returns a single column.
    for (const db::Row &row : plan.rows)
        err << "    " << row.back().toText() << '\n';
}

void adoptBorrowed(db::Database &database, db::Connection &connection)
{
    // The database owns only the wrapper, so the caller's connection must outlive the database.
    database.adopt(std::make_unique<db::BorrowedConnection>(connection));
}

void onNewSuite(db::Engine engine, const QString &prefix, int labels, const Measure &measure)
{
    if (engine == db::Engine::Sqlite) {
        // Declared before the connection, so the connection is closed before the folder is
        // deleted.
        QTemporaryDir folder;
        if (!folder.isValid())
            throw db::Error(QStringLiteral("cannot create a temporary folder"));
        auto connection = suite::createSqlite(folder.filePath(QStringLiteral("suite")), QStringLiteral("bench"));
        measure(*connection, db::PlaceholderStyle::Sqlite);
        return;
    }
    // The same order matters here: the connection goes first, then the database is dropped, also
    // when measure throws.
    ScratchDatabase scratch(prefix, labels);
    auto connection = suite::openPostgres(scratch.connectionString());
    suite::createPostgres(*connection);
    measure(*connection, db::PlaceholderStyle::Postgres);
}

void grantEveryCompany(db::Connection &connection)
{
    // NOT EXISTS leaves companies already granted alone, so a second call adds no duplicate rows.
    connection.runScript(QStringLiteral("INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) "
                                        "SELECT codigo_empresa, db_user() FROM velda_fis.empresa e WHERE NOT EXISTS "
                                        "(SELECT 1 FROM velda_fis.empresa_usuario u WHERE u.codigo_empresa = e.codigo_empresa "
                                        "AND u.usuario = db_user())"));
}

void generatePlant(const QString &engine, db::Connection &connection, int labels)
{
    QTextStream err(stderr);
    err << engine << ": generating " << labels << " labels\n";
    err.flush();
    const auto start = Clock::now();
    suite::loadDemoData(connection);
    suite::generatePlant(connection, labels);
    suite::settlePlant(connection);
    // Grants cover the companies present at this moment, so this follows the loading steps.
    grantEveryCompany(connection);
    err << engine << ": generated and settled in " << QString::number(secondsSince(start), 'f', 1) << " s\n";
}

QString engineName(db::Engine engine)
{
    return engine == db::Engine::Sqlite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

void reportFailure(const std::exception &e)
{
    const auto *error = dynamic_cast<const db::Error *>(&e);
    QTextStream(stderr) << (error ? error->message() : QString::fromLocal8Bit(e.what())) << '\n';
}

bool plantSizes(int argc, char *argv[], const char *usage, int &small, int &large)
{
    bool ok1 = true, ok2 = true;
    // A missing argument keeps ok true and takes the default; "abc" gives 0 with ok false and ends
    // in the usage text.
    small = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt(&ok1) : 100000;
    large = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt(&ok2) : 1000000;
    if (ok1 && ok2 && small > 0 && large > 0)
        return true;
    QTextStream(stderr) << usage << '\n';
    return false;
}

ScratchDatabase::ScratchDatabase(const QString &prefix, int labels)
    : conninfo(qEnvironmentVariable("QC_BENCH_PG", QStringLiteral("dbname=root"))),
      name(QStringLiteral("%1_%2_%3").arg(prefix).arg(getpid()).arg(labels))
{
    // The process id in the name keeps concurrent runs apart, but ids are reused, so a database
    // left under the same name is removed first.
    admin(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
    admin(QStringLiteral("CREATE DATABASE %1").arg(name));
}

ScratchDatabase::~ScratchDatabase()
{
    // An exception leaving a destructor would end the program, so a failed drop is only reported.
    try {
        // FORCE ends sessions still connected, which would otherwise make the drop fail.
        admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    } catch (const db::Error &e) {
        QTextStream(stderr) << "could not drop " << name << ": " << e.message() << '\n';
    }
}

void ScratchDatabase::admin(const QString &statement) const
{
    // Opens a connection for this one statement, on conninfo and not on the scratch database,
    // since PostgreSQL refuses to drop the database a session is connected to.
    suite::openPostgres(conninfo)->runScript(statement);
}

} // namespace bench
