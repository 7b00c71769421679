// grid_bench: the data grid on 100,000 rows of 36 columns, each step against its raw loop
// measured in the same run, and the memory the rows hold against the bytes of the values.
//
//   cmake --build build --target grid_bench
//   QT_QPA_PLATFORM=offscreen ./build/bin/grid_bench [ROWS]
//
// load: the query's fetch plus the grid's rebuild, against stepping the same statement with
// the SQLite C API into a plain vector of rows of values. select all / invert / totals: the
// grid's walks against the same walk written as a loop over that plain vector, so the ratio
// is what the grid adds over the data itself. The repaint that follows a walk is timed apart.
// sort: the grid's sort by a text and by a number column against std::stable_sort of the plain
// rows by the same values. memory: the resident growth of the grid's load against the values'
// own size (a text's UTF-16 bytes, 8 bytes for a number or a date, nothing for a null).
#include "data_grid.h"
#include "database.h"
#include "grid_selection.h"
#include "query.h"
#include "sqlite_connection.h"

#include <QApplication>
#include <QLabel>
#include <QTextStream>

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
QTextStream out(stdout);

constexpr int Columns = 36;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

void report(const char *step, double grid, double raw)
{
    out << QStringLiteral("%1 grid %2 s  raw %3 s  ratio %4\n")
               .arg(QString::fromLatin1(step), -22)
               .arg(grid, 8, 'f', 4)
               .arg(raw, 8, 'f', 4)
               .arg(raw > 0 ? grid / raw : 0.0, 6, 'f', 2);
    out.flush();
}

// 36 columns: selection flag, key (repeated in pairs now and then), quantity, weight, then
// integers, decimals, dates and texts.
QString statement(int rows)
{
    QStringList columns = {QStringLiteral("0 SELECIONADO"), QStringLiteral("i - (i % 7 = 0) ID_LOTE_ENTRADA"),
                           QStringLiteral("1 QUANTIDADE_ETIQUETA"), QStringLiteral("(i % 997) / 10.0 PESO")};
    for (int c = 4; c < Columns; ++c) {
        if (c < 12)
            columns << QStringLiteral("i * %1 % 100003 N%1").arg(c);
        else if (c < 20)
            columns << QStringLiteral("(i * %1 % 100003) / 7.0 D%1").arg(c);
        else if (c < 24)
            columns << QStringLiteral("datetime('2024-01-01', '+' || (i % 365) || ' days') DT%1").arg(c);
        else
            columns << QStringLiteral("'Texto ' || (i * %1 % 9973) || ' ção' T%1").arg(c);
    }
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "SELECT %2 FROM n")
        .arg(rows)
        .arg(columns.join(QStringLiteral(", ")));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;

    db::Database database;
    database.adopt(db::SqliteConnection::open(QStringLiteral(":memory:")));
    const QString sql = statement(rows);

    // The grid loads first, into a fresh heap, so the resident growth is its own.
    const long before = residentBytes();
    db::Query query(database);
    query.sql() << sql;
    for (int c = 20; c < 24; ++c)
        query.declareFieldType(QStringLiteral("DT%1").arg(c), db::FieldType::DateTime);
    toolkit::DataGrid grid;
    std::vector<toolkit::GridColumn> columns;
    for (int c = 0; c < Columns; ++c) {
        toolkit::GridColumn column;
        column.name = column.field = column.caption = QStringLiteral("C%1").arg(c);
        columns.push_back(column);
    }
    columns[0] = {.name = "SEL", .field = "SELECIONADO", .width = 20, .kind = toolkit::ColumnKind::Check};
    columns[1].field = QStringLiteral("ID_LOTE_ENTRADA");
    columns[2].field = QStringLiteral("QUANTIDADE_ETIQUETA");
    columns[3] = {.name = "PESO", .field = "PESO", .caption = "Peso", .displayFormat = ",0.000",
                  .footer = toolkit::Summary::Sum, .footerFormat = ",0.000"};
    for (int c = 4; c < Columns; ++c) {
        const QString prefix = c < 12 ? QStringLiteral("N") : c < 20 ? QStringLiteral("D") : c < 24 ? QStringLiteral("DT") : QStringLiteral("T");
        columns[c].field = prefix + QString::number(c);
    }
    grid.setColumns(columns);
    auto start = Clock::now();
    query.open();
    grid.setQuery(&query);
    const double gridLoad = secondsSince(start);
    const long gridBytes = residentBytes() - before;

    // Raw load: the same statement stepped into a plain vector of values.
    start = Clock::now();
    std::vector<std::vector<db::Value>> raw;
    {
        sqlite3 *native = static_cast<sqlite3 *>(database.connection().native());
        sqlite3_stmt *stmt = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_prepare_v2(native, utf8.constData(), -1, &stmt, nullptr);
        raw.reserve(size_t(rows));
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<db::Value> &row = raw.emplace_back();
            row.reserve(Columns);
            for (int c = 0; c < Columns; ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER: row.emplace_back(qint64(sqlite3_column_int64(stmt, c))); break;
                case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(stmt, c)); break;
                case SQLITE_NULL: row.emplace_back(); break;
                default:
                    row.emplace_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                                       sqlite3_column_bytes(stmt, c)));
                }
            }
        }
        sqlite3_finalize(stmt);
    }
    const double rawLoad = secondsSince(start);
    qint64 valueBytes = 0;
    for (int r = 0; r < query.recordCount(); ++r)
        for (int c = 0; c < Columns; ++c) {
            const db::Value &v = query.value(r, c);
            valueBytes += v.type() == db::FieldType::Text ? v.textView().size() * 2 : (v.isNull() ? 0 : 8);
        }

    grid.resize(1200, 800);
    grid.show();
    app.processEvents();

    QLabel quantity, weight;
    const toolkit::SelectionGrid selection{&grid, "SELECIONADO", "ID_LOTE_ENTRADA", "QUANTIDADE_ETIQUETA", "PESO",
                                           &quantity, &weight};
    auto rawTotals = [&] {
        qint64 q = 0, last = 0;
        double w = 0;
        for (const auto &row : raw) {
            if (row[1].toInt() == last || row[0].toInt() != 1)
                continue;
            q += row[2].toInt();
            w += row[3].toDouble();
            last = row[1].toInt();
        }
        return q + qint64(w);
    };
    auto timeRepaint = [&] {
        const auto paintStart = Clock::now();
        grid.repaint();
        app.processEvents();
        return secondsSince(paintStart);
    };

    out << QStringLiteral("%1 rows x %2 columns\n").arg(query.recordCount()).arg(Columns);
    report("load", gridLoad, rawLoad);

    start = Clock::now();
    toolkit::setSelection(selection, 1);
    const double gridSelect = secondsSince(start);
    const double repaint = timeRepaint();
    start = Clock::now();
    for (auto &row : raw)
        row[0] = qint64(1);
    volatile qint64 sink = rawTotals();
    report("select all + totals", gridSelect, secondsSince(start));

    start = Clock::now();
    toolkit::invertSelection(selection);
    const double gridInvert = secondsSince(start);
    start = Clock::now();
    for (auto &row : raw)
        row[0] = qint64(row[0].toInt() ? 0 : 1);
    sink = rawTotals();
    report("invert + totals", gridInvert, secondsSince(start));

    start = Clock::now();
    toolkit::recalcSelectionTotals(selection);
    const double gridTotals = secondsSince(start);
    start = Clock::now();
    sink = rawTotals();
    report("recompute totals", gridTotals, secondsSince(start));
    (void)sink;
    out << QStringLiteral("repaint after a walk: %1 s (visible rows only, whatever the row count)\n")
               .arg(repaint, 0, 'f', 4);

    // Sorting: a text column, then a number column, each against the plain rows sorted by the
    // same values (texts ignoring case, as the grid compares them).
    const int textColumn = 30, numberColumn = 14;
    for (const int column : {textColumn, numberColumn}) {
        start = Clock::now();
        grid.model().sortBy(column, Qt::AscendingOrder);
        const double gridSort = secondsSince(start);
        std::vector<int> order(raw.size());
        for (size_t r = 0; r < order.size(); ++r)
            order[r] = int(r);
        start = Clock::now();
        if (column == textColumn)
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return raw[a][column].textView().compare(raw[b][column].textView(), Qt::CaseInsensitive) < 0;
            });
        else
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return raw[a][column].toDouble() < raw[b][column].toDouble(); });
        report(column == textColumn ? "sort by a text" : "sort by a number", gridSort, secondsSince(start));
    }

    const double memoryRatio = double(gridBytes) / double(valueBytes);
    out << QStringLiteral("memory: values %1 MB, grid %2 MB, ratio %3, goal <= 2x, met %4\n")
               .arg(valueBytes / 1048576.0, 0, 'f', 1)
               .arg(gridBytes / 1048576.0, 0, 'f', 1)
               .arg(memoryRatio, 0, 'f', 2)
               .arg(memoryRatio <= 2.0 ? QStringLiteral("yes") : QStringLiteral("no"));
    return 0;
}
