// search_bench: the label search for one company, one warehouse and a production-date range of
// about 10,000 rows, through the module (prepare, bind, fetch into memory) against the same
// statement run with the engine's C API, on SQLite and on PostgreSQL, for a small and a large
// generated plant.
//
//   cmake --build build --target search_bench
//   ./build/bin/search_bench [SMALL] [LARGE]     # default 100000 1000000 labels
//
// PostgreSQL is reached through QC_BENCH_PG (a libpq connection string, default "dbname=root");
// its role must be allowed to create databases.
#include "database.h"
#include "error.h"
#include "label_search.h"
#include "plant_generator.h"
#include "query.h"
#include "statement.h"
#include "suite.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
QTextStream out(stdout);
QTextStream err(stderr);

constexpr int kTargetRows = 10000;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Result {
    QString engine;
    int labels = 0;
    QString filter;
    int rows = 0, rawRows = 0;
    double module = 0, raw = 0;
};

// Best of three after one warm-up run.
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

int moduleSearch(db::Database &database, const quality::LabelFilters &filters)
{
    db::Query query(database);
    quality::prepareLabelSearch(query);
    quality::bindLabelSearch(query, filters);
    query.open();
    return query.recordCount();
}

// Keeps the compiler from dropping the column reads.
volatile quint64 sink = 0;

int rawSqlite(sqlite3 *db, const QByteArray &sql, const std::vector<db::Value> &params)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw db::Error(QString::fromUtf8(sqlite3_errmsg(db)));
    // The same binding rules as the driver: empty text travels as null.
    for (int i = 0; i < int(params.size()); ++i) {
        const db::Value &value = params[size_t(i)];
        switch (value.type()) {
        case db::FieldType::Integer:
            sqlite3_bind_int64(stmt, i + 1, value.toInt());
            break;
        case db::FieldType::Decimal:
            sqlite3_bind_double(stmt, i + 1, value.toDouble());
            break;
        case db::FieldType::Text:
        case db::FieldType::DateTime: {
            const QByteArray utf8 = value.toText().toUtf8();
            if (utf8.isEmpty())
                sqlite3_bind_null(stmt, i + 1);
            else
                sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        case db::FieldType::Unknown:
            sqlite3_bind_null(stmt, i + 1);
            break;
        }
    }
    const int columns = sqlite3_column_count(stmt);
    int rows = 0;
    quint64 sum = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                sum += quint64(sqlite3_column_int64(stmt, c));
                break;
            case SQLITE_FLOAT:
                sum += quint64(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_NULL:
                break;
            default:
                sqlite3_column_text(stmt, c);
                sum += quint64(sqlite3_column_bytes(stmt, c));
            }
        }
    }
    const bool failed = rc != SQLITE_DONE;
    sqlite3_finalize(stmt);
    if (failed)
        throw db::Error(QString::fromUtf8(sqlite3_errmsg(db)));
    sink = sink + sum;
    return rows;
}

int rawPostgres(PGconn *conn, const QByteArray &sql, const std::vector<db::Value> &params)
{
    // The same parameter types and text forms as the driver sends.
    const int count = int(params.size());
    const auto n = static_cast<size_t>(count);
    std::vector<QByteArray> texts(n);
    std::vector<const char *> values(n, nullptr);
    std::vector<Oid> types(n, 0);
    for (int i = 0; i < count; ++i) {
        const db::Value &value = params[size_t(i)];
        switch (value.type()) {
        case db::FieldType::Integer: types[size_t(i)] = 20; break;
        case db::FieldType::Decimal: types[size_t(i)] = 1700; break;
        case db::FieldType::DateTime: types[size_t(i)] = 1114; break;
        default: break;
        }
        texts[size_t(i)] = value.toText().toUtf8();
        if (!texts[size_t(i)].isEmpty())
            values[size_t(i)] = texts[size_t(i)].constData();
    }
    PGresult *res = PQexecParams(conn, sql.constData(), count, types.data(), values.data(), nullptr, nullptr, 0);
    if (PQresultStatus(res) != PGRES_TUPLES_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn));
        PQclear(res);
        throw db::Error(message);
    }
    const int rows = PQntuples(res), columns = PQnfields(res);
    quint64 sum = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (!PQgetisnull(res, r, c))
                sum += quint64(PQgetvalue(res, r, c)[0]) + quint64(PQgetlength(res, r, c));
    PQclear(res);
    sink = sink + sum;
    return rows;
}

// The busiest warehouse of company 1, and the run of production days whose search rows come
// closest to the target (the search reads the end date as its midnight).
quality::LabelFilters chooseFilters(db::Database &database)
{
    const db::ResultSet busiest = database.connection().run(
        QStringLiteral("SELECT le.codigo_almoxarifado, COUNT(*) FROM velda_pcp.lote_entrada le "
                       "JOIN velda_mat.almoxarifado a ON a.codigo_almoxarifado = le.codigo_almoxarifado "
                       "WHERE a.codigo_empresa = 1 GROUP BY le.codigo_almoxarifado ORDER BY 2 DESC, 1 LIMIT 1"),
        {});
    quality::LabelFilters filters;
    filters.empresa = 1;
    filters.almoxarifado = busiest.rows.at(0).at(0).toInt();

    db::Query query(database);
    quality::prepareLabelSearch(query);
    quality::bindLabelSearch(query, filters);
    query.open();
    const int column = query.fieldIndex(QStringLiteral("DATA_PRODUCAO"));
    std::vector<QDateTime> times;
    times.reserve(size_t(query.recordCount()));
    for (int r = 0; r < query.recordCount(); ++r)
        if (!query.value(r, column).isNull())
            times.push_back(query.value(r, column).toDateTime());
    query.close();
    std::sort(times.begin(), times.end());
    if (times.empty())
        throw db::Error(QStringLiteral("no label in the busiest warehouse of company 1"));

    const auto countBetween = [&](QDate start, QDate end) {
        const QDateTime from(start, QTime(0, 0), Qt::UTC), to(end, QTime(0, 0), Qt::UTC);
        return int(std::upper_bound(times.begin(), times.end(), to) - std::lower_bound(times.begin(), times.end(), from));
    };
    const QDate first = times.front().date(), last = times.back().date().addDays(1);
    int bestDiff = INT_MAX;
    for (QDate start = first; start <= last; start = start.addDays(1)) {
        for (QDate end = start; end <= last; end = end.addDays(1)) {
            const int count = countBetween(start, end);
            const int diff = std::abs(count - kTargetRows);
            if (diff < bestDiff) {
                bestDiff = diff;
                filters.dataProducao = quality::DateRange{start, end};
            }
            if (count >= kTargetRows)
                break;
        }
    }
    return filters;
}

Result measure(const QString &engine, db::Connection &connection, int labels, db::PlaceholderStyle style)
{
    err << engine << ": generating " << labels << " labels\n";
    err.flush();
    auto start = Clock::now();
    suite::loadDemoData(connection);
    suite::generatePlant(connection, labels);
    connection.runScript(QStringLiteral("ANALYZE"));
    err << engine << ": generated and analyzed in " << QString::number(secondsSince(start), 'f', 1) << " s\n";
    err.flush();

    db::Database database;
    // The connection stays owned by the caller; the database only borrows it here.
    struct Borrowed : db::Connection {
        db::Connection &inner;
        explicit Borrowed(db::Connection &c) : inner(c) {}
        db::Engine engine() const override { return inner.engine(); }
        void *native() const override { return inner.native(); }
        db::ResultSet run(const QString &sql, const std::vector<db::Value> &params) override
        {
            return inner.run(sql, params);
        }
        void runScript(const QString &script) override { inner.runScript(script); }
        bool inTransaction() const override { return inner.inTransaction(); }
    };
    database.adopt(std::make_unique<Borrowed>(connection));

    const quality::LabelFilters filters = chooseFilters(database);

    // The final statement text after the tags are switched, with the engine's placeholders.
    db::Query bound(database);
    quality::prepareLabelSearch(bound);
    quality::bindLabelSearch(bound, filters);
    const db::ParsedStatement parsed = db::parseStatement(bound.sql().join(u'\n'), style);
    const QByteArray sql = parsed.sql.toUtf8();
    std::vector<db::Value> params;
    for (const QString &name : parsed.parameterNames)
        params.push_back(bound.param(name));

    Result result;
    result.engine = engine;
    result.labels = labels;
    result.filter = QStringLiteral("warehouse %1, %2 .. %3")
                        .arg(filters.almoxarifado)
                        .arg(filters.dataProducao->start.toString(Qt::ISODate),
                             filters.dataProducao->end.toString(Qt::ISODate));
    void *native = connection.native();
    result.module = bestOf([&] { result.rows = moduleSearch(database, filters); });
    result.raw = bestOf([&] {
        result.rawRows = style == db::PlaceholderStyle::Sqlite
                             ? rawSqlite(static_cast<sqlite3 *>(native), sql, params)
                             : rawPostgres(static_cast<PGconn *>(native), sql, params);
    });
    err << engine << " " << labels << ": " << result.rows << " rows, module " << result.module << " s, raw "
        << result.raw << " s\n";
    err.flush();
    return result;
}

Result benchSqlite(int labels)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        throw db::Error(QStringLiteral("cannot create a temporary folder"));
    auto connection = suite::createSqlite(folder.filePath(QStringLiteral("suite")), QStringLiteral("bench"));
    return measure(QStringLiteral("SQLite"), *connection, labels, db::PlaceholderStyle::Sqlite);
}

// The scratch database is dropped on the way out, also after a failure.
struct ScratchDatabase {
    QString conninfo, name;
    ScratchDatabase(QString info, int labels)
        : conninfo(std::move(info)), name(QStringLiteral("qc_search_bench_%1_%2").arg(getpid()).arg(labels))
    {
        admin(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        admin(QStringLiteral("CREATE DATABASE %1").arg(name));
    }
    ~ScratchDatabase()
    {
        try {
            admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        } catch (const db::Error &e) {
            err << "could not drop " << name << ": " << e.message() << '\n';
        }
    }
    void admin(const QString &statement) const { suite::openPostgres(conninfo)->runScript(statement); }
};

Result benchPostgres(int labels)
{
    const QString conninfo = qEnvironmentVariable("QC_BENCH_PG", QStringLiteral("dbname=root"));
    ScratchDatabase scratch(conninfo, labels);
    auto connection = suite::openPostgres(conninfo + QStringLiteral(" dbname=") + scratch.name);
    suite::createPostgres(*connection);
    return measure(QStringLiteral("PostgreSQL"), *connection, labels, db::PlaceholderStyle::Postgres);
}

} // namespace

int main(int argc, char *argv[])
{
    bool ok1 = true, ok2 = true;
    const int small = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt(&ok1) : 100000;
    const int large = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt(&ok2) : 1000000;
    if (!ok1 || !ok2 || small <= 0 || large <= 0) {
        err << "usage: search_bench [SMALL] [LARGE]\n";
        return 2;
    }
    std::vector<Result> results;
    try {
        results.push_back(benchSqlite(small));
        results.push_back(benchSqlite(large));
        results.push_back(benchPostgres(small));
        results.push_back(benchPostgres(large));
    } catch (const db::Error &e) {
        err << e.message() << '\n';
        return 1;
    }

    out << "Label search: company 1, its busiest warehouse, a production-date range of about " << kTargetRows
        << " rows\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6  %7\n")
               .arg(QStringLiteral("engine"), -10)
               .arg(QStringLiteral("labels"), 8)
               .arg(QStringLiteral("rows"), 6)
               .arg(QStringLiteral("module s"), 9)
               .arg(QStringLiteral("raw s"), 9)
               .arg(QStringLiteral("ratio"), 6)
               .arg(QStringLiteral("filter"));
    for (const Result &r : results) {
        out << QStringLiteral("%1 %2 %3 %4 %5 %6  %7%8\n")
                   .arg(r.engine, -10)
                   .arg(r.labels, 8)
                   .arg(r.rows, 6)
                   .arg(r.module, 9, 'f', 4)
                   .arg(r.raw, 9, 'f', 4)
                   .arg(r.module / r.raw, 6, 'f', 2)
                   .arg(r.filter)
                   .arg(r.rows == r.rawRows ? QString() : QStringLiteral(" (raw rows %1)").arg(r.rawRows));
    }
    out << "Large plant / small plant, same engine:\n";
    for (size_t i = 0; i + 1 < results.size(); i += 2)
        out << QStringLiteral("%1 module x%2  raw x%3\n")
                   .arg(results[i].engine, -10)
                   .arg(results[i + 1].module / results[i].module, 0, 'f', 2)
                   .arg(results[i + 1].raw / results[i].raw, 0, 'f', 2);
    out.flush();
    return 0;
}
