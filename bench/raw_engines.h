#pragma once

// What the benchmarks that compare the module with the engines' C API share: timing, the same
// statement run through sqlite3 and libpq with the driver's binding rules, a database that
// borrows a connection, and a scratch PostgreSQL database.
#include "connection.h"
#include "database.h"
#include "statement.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <vector>

struct sqlite3;
struct pg_conn;

namespace bench {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start);
// Best of three after one warm-up run.
double bestOf(const std::function<void()> &run);

// Runs the statement (engine placeholders) and reads every column of every row; the row count.
int rawSqlite(sqlite3 *db, const QByteArray &sql, const std::vector<db::Value> &params);
int rawPostgres(pg_conn *conn, const QByteArray &sql, const std::vector<db::Value> &params);

// The one of the two above that the connection's engine takes.
int rawRun(db::Connection &connection, const QByteArray &sql, const std::vector<db::Value> &params);

// The demo plant and `labels` generated labels in the suite, said on stderr.
void generate(const QString &engine, db::Connection &connection, int labels);

// Lends the caller's connection to a db::Database, which never closes it.
void adoptBorrowed(db::Database &database, db::Connection &connection);

// A PostgreSQL database of this process, dropped on the way out, also after a failure.
struct ScratchDatabase {
    QString conninfo, name;
    ScratchDatabase(QString info, const QString &stem);
    ~ScratchDatabase();
    void admin(const QString &statement) const;
};

// QC_BENCH_PG, else "dbname=root".
QString benchConninfo();

// Runs `measure` on a new, empty suite: SQLite in a temporary folder (as user "bench"), or
// PostgreSQL in a scratch database named after `stem` on the QC_BENCH_PG server.
using Measure = std::function<void(const QString &engine, db::Connection &connection, db::PlaceholderStyle style)>;
void onSqliteSuite(const Measure &measure);
void onPostgresSuite(const QString &stem, const Measure &measure);

// The same for a bench's measure of `labels`, handing back what it returns.
template <typename Result>
using MeasureLabels = Result (*)(const QString &engine, db::Connection &connection, int labels,
                                 db::PlaceholderStyle style);
template <typename Result>
Result measureOnSqlite(MeasureLabels<Result> measure, int labels)
{
    Result result;
    onSqliteSuite([&](const QString &e, db::Connection &c, db::PlaceholderStyle s) { result = measure(e, c, labels, s); });
    return result;
}
template <typename Result>
Result measureOnPostgres(const QString &stem, MeasureLabels<Result> measure, int labels)
{
    Result result;
    onPostgresSuite(stem, [&](const QString &e, db::Connection &c, db::PlaceholderStyle s) {
        result = measure(e, c, labels, s);
    });
    return result;
}

} // namespace bench
