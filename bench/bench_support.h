#pragma once

// What the benchmarks that compare the module with the engines' C API share: timing, a new suite
// with a generated plant on each engine, the statement as the driver sends it, the same statement
// stepped through sqlite3 and libpq with the driver's binding rules, a borrowed connection and a
// scratch PostgreSQL database.
#include "connection.h"
#include "statement.h"
#include "value.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Database;
class Query;
}

namespace bench {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start);

// Best of `runs` after one warm-up run.
double bestOf(const std::function<void()> &run, int runs = 3);

// A statement with the engine's placeholders and its parameters in order: what the driver sends.
struct RawStatement {
    QByteArray sql;
    std::vector<db::Value> params;
};

// The query's final text (tags switched) with the engine's placeholders, and its parameters in
// order.
RawStatement rawStatement(const db::Query &query, db::PlaceholderStyle style);

// Runs the statement through the connection's engine C API, bound by the driver's rules, and
// reads every column of every row once; the row count.
int rawRun(db::Connection &connection, const RawStatement &statement);

// With QC_BENCH_EXPLAIN set, prints the engine's plan of the statement on stderr (SQLite's query
// plan, PostgreSQL's EXPLAIN ANALYZE).
void explainIfAsked(db::Connection &connection, const RawStatement &statement);

// Lends the caller's connection to a db::Database, which never closes it.
void adoptBorrowed(db::Database &database, db::Connection &connection);

// Runs statements without parameters or rows through the engine's C API.
void rawExec(db::Connection &connection, const char *sql);

// A block (blocked 1) or label release (0) of the ids with the engine's C API in one
// transaction: the ids staged in list 1 by one insert from one bound array and read once into a
// table of the session's own, the document (a block), one history row per id and the flags.
// The statements a block execution runs, without its locks and checks.
double rawBlock(db::Connection &connection, const std::vector<qint64> &ids, int blocked);

// Runs `measure` on a new suite of the engine: in a temporary folder (SQLite) or in a scratch
// database (PostgreSQL, named after `prefix` and the labels), removed afterwards.
using Measure = std::function<void(db::Connection &, db::PlaceholderStyle)>;
void onNewSuite(db::Engine engine, const QString &prefix, int labels, const Measure &measure);

// Grants every company of the suite to the session's user: every statement of the module keeps
// to the user's companies.
void grantEveryCompany(db::Connection &connection);

// Loads the demo plant, generates the labels, settles the plant (suite::settlePlant) and grants
// the bench's user every company, saying so on stderr.
void generatePlant(const QString &engine, db::Connection &connection, int labels);

// Measures on SQLite and on PostgreSQL, a new suite each for the small and the large plant of
// the arguments: measure(engine name, connection, labels, placeholder style) gives one result.
// Empty, after saying why, on bad arguments or a database failure.
template <class Result, class MeasureOne>
std::optional<std::vector<Result>> measurePlants(int argc, char *argv[], const char *usage, const QString &prefix,
                                                 MeasureOne measure);

// "SQLite" or "PostgreSQL".
QString engineName(db::Engine engine);

// Prints the failure on stderr.
void reportFailure(const std::exception &e);

// The plant sizes from the arguments [SMALL] [LARGE] (default 100000 1000000); false after
// printing `usage` when they are not positive numbers.
bool plantSizes(int argc, char *argv[], const char *usage, int &small, int &large);

// A PostgreSQL database of the benchmark (QC_BENCH_PG, default "dbname=root"), dropped on the
// way out, also after a failure.
struct ScratchDatabase {
    QString conninfo, name;
    ScratchDatabase(const QString &prefix, int labels);
    ~ScratchDatabase();
    void admin(const QString &statement) const;
    QString connectionString() const { return conninfo + QStringLiteral(" dbname=") + name; }
};

template <class Result, class MeasureOne>
std::optional<std::vector<Result>> measurePlants(int argc, char *argv[], const char *usage, const QString &prefix,
                                                 MeasureOne measure)
{
    int small = 0, large = 0;
    if (!plantSizes(argc, argv, usage, small, large))
        return std::nullopt;
    std::vector<Result> results;
    try {
        for (db::Engine engine : {db::Engine::Sqlite, db::Engine::Postgres})
            for (int labels : {small, large})
                onNewSuite(engine, prefix, labels, [&](db::Connection &connection, db::PlaceholderStyle style) {
                    results.push_back(measure(engineName(engine), connection, labels, style));
                });
    } catch (const std::exception &e) {
        reportFailure(e);
        return std::nullopt;
    }
    return results;
}

} // namespace bench
