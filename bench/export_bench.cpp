// export_bench: times the spreadsheet export of 50,000 rows x 30 columns (integers, decimals,
// dates, texts, some nulls). XLSX through writeXlsx against the same cells written with
// libxlsxwriter directly (same constant-memory mode and formats), and the XLS writer.
//
//   cmake --build build --target export_bench
//   ./build/bin/export_bench [ROWS] [RUNS] [raw|xlsx|xls]
//
// Defaults: 50,000 rows, best of 5 runs, all three; the writers take turns within a run so
// that a busy machine slows them alike. Naming one writer runs only it (for a profiler).
#include "spreadsheet.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTextStream>

#include <xlsxwriter.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

QTextStream out(stdout);
using Clock = std::chrono::steady_clock;

// Column kinds are chosen by index in displayFormat() and makeValue(), so a change here or to the
// ranges has to be made in both.
constexpr int Columns = 30;

// Columns 0-7 integers, 8-15 decimals, 16-19 date-times, 20-29 texts.
const char *displayFormat(int c)
{
    // Even integer columns get a thousands separator, odd ones no format: column 0 has ",0",
    // column 1 an empty text.
    if (c < 8)
        return c % 2 ? "" : ",0";
    if (c < 16)
        return c % 2 ? ",0.000" : ",0.00";
    return "";
}

// A cell depends only on its row and column, so every run and every writer gets the same data.
db::Value makeValue(qint64 row, int c)
{
    // Nulls run diagonally, so each row has one or two of them: row 0 in columns 0 and 23, row 1
    // only in column 22.
    if ((row + c) % 23 == 0)
        return {};
    if (c < 8)
        return row * (c + 1) * 37 % 1'000'003;
    // Dividing by 7 leaves long fractions, so the writers handle full-precision numbers and the
    // rounding is left to the cell format: row 1, column 8 is 11 / 7 = 1.5714...
    if (c < 16)
        return (row * (c + 3) % 100'000) / 7.0;
    if (c < 20) {
        // UTC has no daylight-saving changes, so addDays() stays on midnight, which rawCells()
        // takes as the sign of a date without time.
        const QDateTime base(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        // Odd columns are pure dates that repeat after 700 rows; even ones carry a time: row 10,
        // column 16 is 986 seconds after the base, 00:16:26.
        return c % 2 ? base.addDays(row % 700) : base.addSecs(row * 97 + c);
    }
    static const QStringList status = {QStringLiteral("Produzida"), QStringLiteral("Bloqueada"),
                                       QStringLiteral("Expedida"), QStringLiteral("Liberação pendente")};
    // Columns 20 to 23 draw on four repeated texts, while the columns after them hold row and
    // column numbers in the text, so none of those repeats.
    if (c < 24)
        return status[(row + c) % status.size()];
    return QStringLiteral("Lote %1 — caixa %2, câmara fria nº %3").arg(row).arg(row * c % 9973).arg(c);
}

// All cells are made in the constructor, before any timing, so the writers are charged for reading
// values and not for producing them.
class MemoryTable : public toolkit::SheetSource {
public:
    explicit MemoryTable(qint64 rows) : rows_(rows)
    {
        cells_.reserve(size_t(rows * Columns));
        // Rows must be the outer loop, because value() finds a cell at row * Columns + c: row 2,
        // column 3 is element 63.
        for (qint64 r = 0; r < rows; ++r)
            for (int c = 0; c < Columns; ++c)
                cells_.push_back(makeValue(r, c));
    }
    int columnCount() const override { return Columns; }
    toolkit::SheetColumn column(int c) const override
    {
        return {QStringLiteral("Coluna %1").arg(c + 1), QString::fromLatin1(displayFormat(c))};
    }
    qint64 rowCount() const override { return rows_; }
    // No range check: the row must be below rowCount() and the column below columnCount().
    db::Value value(qint64 row, int c) const override { return cells_[size_t(row * Columns + c)]; }

private:
    qint64 rows_;
    std::vector<db::Value> cells_;
};

// The same cells as a program using libxlsxwriter alone would hold them.
struct RawCell {
    // Tells which of the members below holds the value; the others keep their defaults.
    enum Kind { Empty, Number, Date, Text } kind = Empty;
    double number = 0;
    lxw_datetime date{};
    bool withTime = false;
    std::string text;
};

// Converts the values ahead of the timing, so writeRaw() measures the library's work alone.
std::vector<RawCell> rawCells(const MemoryTable &table)
{
    std::vector<RawCell> cells;
    cells.reserve(size_t(table.rowCount() * Columns));
    for (qint64 r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < Columns; ++c) {
            const db::Value v = table.value(r, c);
            RawCell cell;
            switch (v.type()) {
            case db::FieldType::Integer:
            case db::FieldType::Decimal:
                cell.kind = RawCell::Number;
                cell.number = v.toDouble();
                break;
            case db::FieldType::DateTime: {
                const QDateTime dt = v.toDateTime();
                cell.kind = RawCell::Date;
                cell.date = {dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(),
                             dt.time().minute(), double(dt.time().second())};
                // Decided here once, so the writing loop only has to pick one of two formats.
                cell.withTime = dt.time() != QTime(0, 0);
                break;
            }
            case db::FieldType::Text:
                cell.kind = RawCell::Text;
                cell.text = v.toText().toStdString();
                break;
            case db::FieldType::Unknown:
                break;
            }
            // Empty cells are stored as well; leaving them out would shift every later cell in the
            // row * Columns + c lookup.
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

void writeRaw(const std::string &path, const std::vector<RawCell> &cells, qint64 rows)
{
    lxw_workbook_options options{};
    // In this mode the library keeps only the current row in memory, so cells have to be written
    // row after row, as the loops below do.
    options.constant_memory = LXW_TRUE;
    lxw_workbook *wb = workbook_new_opt(path.c_str(), &options);
    lxw_format *bold = workbook_add_format(wb);
    format_set_bold(bold);
    lxw_format *date = workbook_add_format(wb);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format *dateTime = workbook_add_format(wb);
    format_set_num_format(dateTime, "dd/mm/yyyy hh:mm:ss");
    std::vector<lxw_format *> formats;
    for (int c = 0; c < Columns; ++c) {
        const std::string f = displayFormat(c);
        lxw_format *format = nullptr;
        if (!f.empty()) {
            format = workbook_add_format(wb);
            // Turns the short form into a spreadsheet format by replacing its leading comma:
            // ",0.00" becomes "#,##0.00". Columns without a format keep a null pointer, the
            // library's default format.
            format_set_num_format(format, ("#,##" + f.substr(1)).c_str());
        }
        formats.push_back(format);
    }
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Plan1");
    for (int c = 0; c < Columns; ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), ("Coluna " + std::to_string(c + 1)).c_str(), bold);
    for (qint64 r = 0; r < rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            const RawCell &cell = cells[size_t(r * Columns + c)];
            // Row 0 holds the headings, so data starts one row lower.
            const auto row = lxw_row_t(r + 1);
            switch (cell.kind) {
            case RawCell::Number:
                worksheet_write_number(ws, row, lxw_col_t(c), cell.number, formats[size_t(c)]);
                break;
            case RawCell::Date:
                // The cast is there because the library's function takes a non-const pointer.
                worksheet_write_datetime(ws, row, lxw_col_t(c), const_cast<lxw_datetime *>(&cell.date),
                                         cell.withTime ? dateTime : date);
                break;
            case RawCell::Text:
                worksheet_write_string(ws, row, lxw_col_t(c), cell.text.c_str(), nullptr);
                break;
            case RawCell::Empty:
                break;
            }
        }
    }
    // Closing assembles the file and frees the workbook with its formats, so this result tells
    // whether the file was written.
    if (workbook_close(wb) != LXW_NO_ERROR) {
        out << "libxlsxwriter failed\n";
        std::exit(1);
    }
}

double seconds(const std::function<void()> &work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv)
{
    const qint64 rows = argc > 1 ? std::atoll(argv[1]) : 50'000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::string only = argc > 3 ? argv[3] : "";
    QTemporaryDir dir;
    const MemoryTable table(rows);
    const std::vector<RawCell> raw = rawCells(table);
    out << rows << " rows x " << Columns << " columns, best of " << runs << " runs\n";

    // Start values larger than any real time, so the first run replaces them.
    double direct = 1e30, xlsx = 1e30, xls = 1e30;
    const std::string rawPath = dir.filePath(QStringLiteral("raw.xlsx")).toStdString();
    const QString xlsxPath = dir.filePath(QStringLiteral("export.xlsx"));
    const QString xlsPath = dir.filePath(QStringLiteral("export.xls"));
    for (int i = 0; i < runs; ++i) {
        if (only.empty() || only == "raw")
            direct = std::min(direct, seconds([&] { writeRaw(rawPath, raw, rows); }));
        if (only.empty() || only == "xlsx")
            xlsx = std::min(xlsx, seconds([&] { toolkit::writeXlsx(xlsxPath, table); }));
        if (only.empty() || only == "xls")
            xls = std::min(xls, seconds([&] { toolkit::writeXls(xlsPath, table); }));
    }

    if (only.empty() || only == "raw")
        out << QStringLiteral("libxlsxwriter directly: %1 s\n").arg(direct, 0, 'f', 3);
    if (only.empty() || only == "xlsx")
        out << QStringLiteral("writeXlsx:              %1 s\n").arg(xlsx, 0, 'f', 3);
    // Printed only when all writers ran, since otherwise one of the two times would still be its
    // start value.
    if (only.empty())
        out << QStringLiteral("ratio writeXlsx / direct: %1\n").arg(xlsx / direct, 0, 'f', 2);
    if (only.empty() || only == "xls")
        out << QStringLiteral("writeXls:               %1 s\n").arg(xls, 0, 'f', 3);
    return 0;
}
