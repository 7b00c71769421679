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
#include "borrowed_connection.h"
#include "database.h"
#include "error.h"
#include "label_search.h"
#include "bench_support.h"
#include "plant_generator.h"
#include "query.h"
#include "statement.h"
#include "suite.h"

#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <vector>

namespace {

using bench::Clock;
using bench::secondsSince;
QTextStream out(stdout);
// Progress goes to stderr, so the results table on stdout can be redirected by itself.
QTextStream err(stderr);

constexpr int kTargetRows = 10000;

// One line of the results table: the best seconds of both sides, and both row counts so that a
// difference can be shown.
struct Result {
    QString engine;
    int labels = 0;
    QString filter;
    int rows = 0, rawRows = 0;
    double module = 0, raw = 0;
};

// Uses a new query for each call, so preparing, binding and fetching all count towards the time
// and nothing carries over from the run before.
int moduleSearch(db::Database &database, const quality::LabelFilters &filters)
{
    db::Query query(database);
    quality::prepareLabelSearch(query);
    quality::bindLabelSearch(query, filters);
    query.open();
    return query.recordCount();
}

// The busiest warehouse of company 1, and the run of production days whose search rows come
// closest to the target (the search reads the end date as its midnight).
quality::LabelFilters chooseFilters(db::Database &database)
{
    // Equal counts are settled by the lower warehouse code, which keeps the choice repeatable.
    const db::ResultSet busiest = database.connection().run(
        QStringLiteral("SELECT le.codigo_almoxarifado, COUNT(*) FROM velda_pcp.lote_entrada le "
                       "JOIN velda_mat.almoxarifado a ON a.codigo_almoxarifado = le.codigo_almoxarifado "
                       "WHERE a.codigo_empresa = 1 GROUP BY le.codigo_almoxarifado ORDER BY 2 DESC, 1 LIMIT 1"),
        {});
    quality::LabelFilters filters;
    filters.empresa = 1;
    filters.almoxarifado = busiest.rows.at(0).at(0).toInt();

    // This first search has no date range, so it returns the warehouse's labels for all days, and
    // the range is then chosen in memory without further queries.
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
    // Sorting is what allows the binary searches in countBetween. The emptiness check must come
    // before front() and back() are used below.
    std::sort(times.begin(), times.end());
    if (times.empty())
        throw db::Error(QStringLiteral("no label in the busiest warehouse of company 1"));

    // Both ends are inclusive, but the end is the midnight that starts its day. From the 1st to
    // the 3rd counts the whole of the 1st and 2nd plus labels stamped exactly 00:00 on the 3rd; a
    // label at 08:00 on the 3rd is left out.
    const auto countBetween = [&](QDate start, QDate end) {
        const QDateTime from(start, QTime(0, 0), Qt::UTC), to(end, QTime(0, 0), Qt::UTC);
        return int(std::upper_bound(times.begin(), times.end(), to) - std::lower_bound(times.begin(), times.end(), from));
    };
    // One day is added because an end date covers only its own midnight; without it the labels of
    // the last production day could not be included.
    const QDate first = times.front().date(), last = times.back().date().addDays(1);
    int bestDiff = INT_MAX;
    // Tries each start day with growing end days. Counts of 6000, 9500 and 10400 differ from the
    // target by 4000, 500 and 400, so the third range wins. The strict comparison keeps the
    // earliest range on a tie. If the warehouse never reaches the target, the closest smaller
    // count is taken. The first pass always beats INT_MAX, so the returned filters do carry a date
    // range, which `measure` relies on.
    for (QDate start = first; start <= last; start = start.addDays(1)) {
        for (QDate end = start; end <= last; end = end.addDays(1)) {
            const int count = countBetween(start, end);
            const int diff = std::abs(count - kTargetRows);
            if (diff < bestDiff) {
                bestDiff = diff;
                filters.dataProducao = quality::DateRange{start, end};
            }
            // The count cannot fall as the end moves on, so once the target is reached later ends
            // cannot come closer.
            if (count >= kTargetRows)
                break;
        }
    }
    return filters;
}

// Fills the plant before choosing filters, since the choice depends on the generated rows. Module
// and raw runs then use the same connection, filters and data, so the ratio compares the access
// path alone.
Result measure(const QString &engine, db::Connection &connection, int labels, db::PlaceholderStyle style)
{
    bench::generatePlant(engine, connection, labels);

    db::Database database;
    database.adopt(std::make_unique<db::BorrowedConnection>(connection));

    const quality::LabelFilters filters = chooseFilters(database);

    // The final statement text after the tags are switched, with the engine's placeholders.
    db::Query bound(database);
    // This query is bound but never opened: rawStatement needs only its text and values, and
    // binding must come first because it settles both.
    quality::prepareLabelSearch(bound);
    quality::bindLabelSearch(bound, filters);
    const bench::RawStatement raw = bench::rawStatement(bound, style);

    Result result;
    result.engine = engine;
    result.labels = labels;
    result.filter = QStringLiteral("warehouse %1, %2 .. %3")
                        .arg(filters.almoxarifado)
                        .arg(filters.dataProducao->start.toString(Qt::ISODate),
                             filters.dataProducao->end.toString(Qt::ISODate));
    // The raw statement was built beforehand, so the raw time has no parsing of module SQL in it,
    // whereas the module time includes prepare and bind. The row counts kept are those of the last
    // run.
    result.module = bench::bestOf([&] { result.rows = moduleSearch(database, filters); });
    result.raw = bench::bestOf([&] { result.rawRows = bench::rawRun(connection, raw); });
    err << engine << " " << labels << ": " << result.rows << " rows, module " << result.module << " s, raw "
        << result.raw << " s\n";
    err.flush();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    // A result that tests false ends the program with exit code 1 before any table is printed.
    const auto measured = bench::measurePlants<Result>(argc, argv, "usage: search_bench [SMALL] [LARGE]", QStringLiteral("qc_search_bench"), measure);
    if (!measured)
        return 1;
    const std::vector<Result> &results = *measured;

    out << "Label search: company 1, its busiest warehouse, a production-date range of about " << kTargetRows
        << " rows\n";
    // The widths must match those of the data rows below; a negative width aligns to the left.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6  %7\n")
               .arg(QStringLiteral("engine"), -10)
               .arg(QStringLiteral("labels"), 8)
               .arg(QStringLiteral("rows"), 6)
               .arg(QStringLiteral("module s"), 9)
               .arg(QStringLiteral("raw s"), 9)
               .arg(QStringLiteral("ratio"), 6)
               .arg(QStringLiteral("filter"));
    for (const Result &r : results) {
        // The ratio is module over raw, so 0.0300 s against 0.0200 s prints 1.50. The last field
        // stays empty unless the two sides returned different row counts, in which case the times
        // do not describe equal work.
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
    // Relies on the results coming in pairs, small plant then large, for each engine: four results
    // give the pairs 0 and 1, then 2 and 3. The bound i + 1 skips an entry without a partner. A
    // module time going from 0.020 s to 0.030 s prints x1.50.
    for (size_t i = 0; i + 1 < results.size(); i += 2)
        out << QStringLiteral("%1 module x%2  raw x%3\n")
                   .arg(results[i].engine, -10)
                   .arg(results[i + 1].module / results[i].module, 0, 'f', 2)
                   .arg(results[i + 1].raw / results[i].raw, 0, 'f', 2);
    out.flush();
    return 0;
}
