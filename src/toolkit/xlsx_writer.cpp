/*
 * Turns the rows of a SheetSource into an XLSX workbook through libxlsxwriter, one or more
 * worksheets long. The workbook is built in a temporary file and then closed; each worksheet part
 * is inflated again to confirm its ending, and only then is the result committed. Formats are made
 * before the first sheet, since the cells refer to them by pointer. Failures leave as exceptions,
 * with errno consulted first so that a disk problem is reported as such.
 */
#include "spreadsheet.h"

#include "spreadsheet_common.h"

#include <QFile>
#include <QtEndian>

#include <xlsxwriter.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

namespace toolkit {

namespace {

// Both library limits are counts, 1048576 rows and 16384 columns, so the highest valid index is
// one less.
constexpr qint64 XlsxMaxRows = LXW_ROW_MAX;
constexpr int XlsxMaxColumns = LXW_COL_MAX;

// An export that fails half-way frees the workbook without writing it.
struct WorkbookFree {
    void operator()(lxw_workbook *wb) const
    {
        if (wb)
            lxw_workbook_free(wb);
    }
};

// errno tells why libxlsxwriter failed when the cause was the disk; other values may be stale.
bool isDiskError(int e)
{
    return e == ENOSPC || e == EDQUOT || e == EFBIG || e == EIO || e == EACCES || e == EROFS;
}

// libxlsxwriter (1.1) does not notice when a write to its temporary files fails, as on a full
// disk: the sheet then ends short inside an otherwise valid file. So each worksheet part of the
// finished file is inflated and must end as a worksheet does.
bool worksheetsComplete(const QByteArray &path, int sheets)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22)
        return false;
    const qint64 size = file.size();
    const uchar *zip = file.map(0, size);
    if (!zip)
        return false;
    const auto u16 = [&](qint64 at) { return qFromLittleEndian<quint16>(zip + at); };
    const auto u32 = [&](qint64 at) { return qFromLittleEndian<quint32>(zip + at); };

    const qint64 end = size - 22; // no archive comment
    if (u32(end) != 0x06054b50)
        return false;
    // The end record gives the central directory's offset at byte 16 and its total number of
    // entries at byte 10.
    qint64 entry = u32(end + 16);
    const int entries = u16(end + 10);
    int complete = 0;
    for (int i = 0; i < entries; ++i) {
        if (entry + 46 > size || u32(entry) != 0x02014b50)
            return false;
        const int nameLength = u16(entry + 28);
        const QByteArray name(reinterpret_cast<const char *>(zip + entry + 46), nameLength);
        if (name.startsWith("xl/worksheets/sheet")) {
            const qint64 local = u32(entry + 42);
            if (local + 30 > size)
                return false;
            // The name and extra lengths come from the local header, since its extra field may
            // differ in size from the directory's. The compressed size comes from the directory.
            const qint64 data = local + 30 + u16(local + 26) + u16(local + 28);
            const qint64 compressed = u32(entry + 20);
            if (u16(entry + 10) != Z_DEFLATED || data + compressed > size)
                return false;
            z_stream z{};
            // Negative window bits select raw deflate: ZIP members carry no zlib header or
            // checksum.
            if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
                return false;
            z.next_in = const_cast<uchar *>(zip + data);
            z.avail_in = uInt(compressed);
            char chunk[1 << 16];
            QByteArray tail;
            int result;
            do {
                z.next_out = reinterpret_cast<Bytef *>(chunk);
                z.avail_out = sizeof chunk;
                result = inflate(&z, Z_NO_FLUSH);
                const qsizetype produced = qsizetype(sizeof chunk - z.avail_out);
                // The closing tag can straddle two chunks, so the last 16 bytes are carried over.
                // If the final round yields 5 bytes, they are joined to the previous tail and cut
                // to 16, which still covers the 12 characters of the tag.
                tail = produced >= 16 ? QByteArray(chunk + produced - 16, 16)
                                      : (tail + QByteArray(chunk, produced)).right(16);
            } while (result == Z_OK);
            inflateEnd(&z);
            if (result != Z_STREAM_END || !tail.endsWith("</worksheet>"))
                return false;
            ++complete;
        }
        // A directory entry is 46 fixed bytes followed by its name, extra field and comment, all
        // of variable length.
        entry += 46 + nameLength + u16(entry + 30) + u16(entry + 32);
    }
    // A sheet absent from the directory also counts as a failure, even when those present end
    // properly.
    return complete == sheets;
}

// Excel reads "_xHHHH_" in a text as the character HHHH, which libxlsxwriter uses for control
// characters; a text that holds such a sequence itself gets its "_" escaped as "_x005F_".
QByteArray escapeLiteralEscapes(QStringView text)
{
    const auto isHex = [](QChar c) { return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'); };
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The seven characters must match in full. "_x0041_" becomes "_x005F_x0041_": the reader
        // turns "_x005F_" back into "_" and leaves "x0041_" as plain text. The original "_" is
        // still appended below, where it closes the inserted escape.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_'
            && std::all_of(text.begin() + i + 2, text.begin() + i + 6, isHex))
            out += QStringLiteral("_x005F");
        out += text[i];
    }
    return out.toUtf8();
}

// Serves for one export: run() gives up both the temporary file's handle and the workbook, so it
// cannot be repeated on the same object.
class XlsxExport {
public:
    XlsxExport(const QString &path, const SheetSource &source) : source_(source), out_(path) {}

    void run()
    {
        // libxlsxwriter writes the temporary file by its name.
        out_.release();
        // Cleared so that a value left by earlier, unrelated work is not taken for the cause of a
        // failure here.
        errno = 0;
        // Constant memory: each row goes to disk as written, strings inline.
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        workbook_.reset(workbook_new_opt(out_.tempPath().constData(), &options));
        if (!workbook_)
            out_.fail(ENOMEM);
        makeFormats();
        const QList<double> widths = sheet::columnWidths(source_);
        // One row of each sheet is kept for the captions, which leaves 1048575 for records.
        for (const sheet::SheetRows &rows : sheet::splitRows(source_.rowCount(), XlsxMaxRows - 1))
            writeSheet(rows, widths);
        // workbook_close frees the workbook even when it fails, so ownership is released first;
        // otherwise the deleter would free it a second time.
        const lxw_error result = workbook_close(workbook_.release());
        if (result != LXW_NO_ERROR)
            failed(result);
        if (!worksheetsComplete(out_.tempPath(), sheetCount_)) {
            const int saved = errno;
            if (isDiskError(saved))
                out_.fail(saved);
            sheet::throwWriteError(
                out_.path(), sheet::SheetTexts::tr("a gravação ficou incompleta; verifique o espaço livre em disco"));
        }
        out_.commit();
    }

private:
    void makeFormats()
    {
        header_ = workbook_add_format(workbook_.get());
        format_set_bold(header_);
        date_ = numberFormat(sheet::DateFormat);
        dateTime_ = numberFormat(sheet::DateTimeFormat);
        for (int c = 0; c < source_.columnCount(); ++c) {
            const QString format = sheet::excelNumberFormat(source_.column(c).displayFormat);
            // Indexed by column, so an entry is added even without a format; nullptr gives the
            // cell the default one. The workbook owns the formats, and they are valid only until
            // it is closed.
            columnFormats_.append(format.isEmpty() ? nullptr : numberFormat(format.toUtf8()));
        }
    }

    lxw_format *numberFormat(const char *code)
    {
        lxw_format *format = workbook_add_format(workbook_.get());
        format_set_num_format(format, code);
        return format;
    }

    void writeSheet(const sheet::SheetRows &rows, const QList<double> &widths)
    {
        const QByteArray name = sheet::sheetName(sheetCount_++).toUtf8();
        lxw_worksheet *ws = workbook_add_worksheet(workbook_.get(), name.constData());
        if (!ws) { // its temporary file could not be made
            if (isDiskError(errno))
                out_.fail(errno);
            sheet::throwWriteError(out_.path(), sheet::SheetTexts::tr("não foi possível criar um arquivo temporário"));
        }
        const int columns = source_.columnCount();
        for (int c = 0; c < columns; ++c) {
            check(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr));
            const QByteArray caption = sheet::cellText(source_.column(c).caption).toUtf8();
            if (!caption.isEmpty())
                check(worksheet_write_string(ws, 0, lxw_col_t(c), caption.constData(), header_));
        }
        // Rows must go in ascending order: in constant memory mode, starting a row writes out the
        // previous one, which can then no longer be changed. Record r of this part lands on row r
        // + 1, below the captions.
        for (qint64 r = 0; r < rows.count; ++r) {
            const lxw_row_t row = lxw_row_t(r + 1);
            for (int c = 0; c < columns; ++c)
                writeCell(ws, row, lxw_col_t(c), source_.value(rows.first + r, c), columnFormats_[c]);
        }
    }

    void writeCell(lxw_worksheet *ws, lxw_row_t row, lxw_col_t col, const db::Value &value,
                   lxw_format *format)
    {
        switch (value.type()) {
        case db::FieldType::Integer:
            // Cells hold doubles, so integers beyond 2^53 in magnitude may be rounded.
            check(worksheet_write_number(ws, row, col, double(value.toInt()), format));
            break;
        case db::FieldType::Decimal: {
            const double v = value.toDouble();
            if (std::isfinite(v)) // Excel has no NaN or infinity
                check(worksheet_write_number(ws, row, col, v, format));
            break;
        }
        case db::FieldType::DateTime: {
            const QDateTime dt = value.toDateTime();
            // The date format is chosen per value, by whether it has a time, and the column's own
            // format is not used. A date without an Excel serial is written as text.
            if (const auto serial = sheet::excelSerial(dt))
                check(worksheet_write_number(ws, row, col, *serial, sheet::hasTime(dt) ? dateTime_ : date_));
            else
                writeText(ws, row, col, sheet::dateText(dt));
            break;
        }
        case db::FieldType::Text:
            writeText(ws, row, col, value.toText());
            break;
        case db::FieldType::Unknown:
            break;
        }
    }

    void writeText(lxw_worksheet *ws, lxw_row_t row, lxw_col_t col, const QString &text)
    {
        if (text.isEmpty())
            return;
        // The search for "_x" spares ordinary texts the character by character scan.
        const QByteArray utf8 = text.contains(u"_x") ? escapeLiteralEscapes(sheet::cellText(text))
                                                     : sheet::cellText(text).toUtf8();
        check(worksheet_write_string(ws, row, col, utf8.constData(), nullptr));
    }

    void check(lxw_error error)
    {
        if (error != LXW_NO_ERROR)
            failed(error);
    }

    [[noreturn]] void failed(lxw_error error)
    {
        // Copied at once, because the calls that follow may change errno.
        const int saved = errno;
        if (isDiskError(saved))
            out_.fail(saved);
        switch (error) {
        case LXW_ERROR_CREATING_XLSX_FILE:
        case LXW_ERROR_CREATING_TMPFILE:
            sheet::throwWriteError(out_.path(), sheet::SheetTexts::tr("não foi possível criar o arquivo"));
        default:
            sheet::throwWriteError(out_.path(), sheet::SheetTexts::tr("falha do gravador XLSX (%1)")
                                                    .arg(QString::fromUtf8(lxw_strerror(error))));
        }
    }

    const SheetSource &source_;
    sheet::PendingFile out_;
    // Declared after out_ and so destroyed before it: an abandoned workbook is freed while the
    // pending file still exists.
    std::unique_ptr<lxw_workbook, WorkbookFree> workbook_;
    lxw_format *header_ = nullptr;
    lxw_format *date_ = nullptr;
    lxw_format *dateTime_ = nullptr;
    QList<lxw_format *> columnFormats_;
    // Numbers the next sheet from 0 and, after the last one, is the total that worksheetsComplete
    // expects.
    int sheetCount_ = 0;
};

} // namespace

// Too many columns are refused before any file is created. Rows need no such limit, as they
// continue on further sheets.
void writeXlsx(const QString &path, const SheetSource &source)
{
    if (source.columnCount() > XlsxMaxColumns)
        sheet::throwWriteError(path,
                               sheet::SheetTexts::tr("o formato XLSX comporta no máximo %1 colunas").arg(XlsxMaxColumns));
    XlsxExport(path, source).run();
}

} // namespace toolkit
