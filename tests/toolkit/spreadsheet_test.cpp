/*
 * Checks the XLS and XLSX writers by reading their files back and comparing them with the source
 * they were written from. Table makes cells on demand, and expectedOf turns each source value into
 * what a reader should find. checkXls reads through FreeXL, while checkXlsx unpacks the archive
 * with the unzip command, which must be installed, and parses the XML. Long XLS texts take a third
 * way: workbookStream pulls the stream out of the compound file and xlsSharedStrings decodes its
 * records. The tests at the end write into a temporary folder of their own, and several also check
 * that nothing else was left in it.
 */
#include "spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>

#include <freexl.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <optional>

#include <sys/resource.h>

using toolkit::SheetColumn;
using toolkit::SheetSource;

namespace {

// Rows made by a function, so a large table costs no memory.
class Table : public SheetSource {
public:
    // The cell function runs for the writer and again for the checks, so it must give the same
    // value each time for the same row and column.
    Table(QList<SheetColumn> columns, qint64 rows, std::function<db::Value(qint64, int)> cell)
        : columns_(std::move(columns)), rows_(rows), cell_(std::move(cell))
    {
    }
    int columnCount() const override { return int(columns_.size()); }
    SheetColumn column(int c) const override { return columns_[c]; }
    qint64 rowCount() const override { return rows_; }
    db::Value value(qint64 row, int c) const override { return cell_(row, c); }

private:
    QList<SheetColumn> columns_;
    qint64 rows_;
    std::function<db::Value(qint64, int)> cell_;
};

// UTC has no daylight saving, so no time of day is skipped or moved when days or seconds are
// added.
QDateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi, s), Qt::UTC);
}

// Each text is hard on some part of a writer: markup and "]]>" need XML escaping, spaces at the
// ends need preserving, and a carriage return or control character needs a special form. The
// literal _x0041_ must come back as typed and not as the letter A.
const QStringList specialTexts = {
    QStringLiteral("aspas \"duplas\" e 'simples'"),
    QStringLiteral("linha 1\nlinha 2"),
    QStringLiteral("ação, pão, açúcar, CORAÇÃO"),
    QStringLiteral("€ 日本語 😀"),
    QStringLiteral("  espaços nas pontas  "),
    QStringLiteral("<tag> & &amp; ]]>"),
    QStringLiteral("crlf\r\nfim\ttab"),
    QStringLiteral("literal _x0041_ e \x01 controle"),
};

// Every kind of cell, with long texts that cross an XLS record boundary (Latin-1 and UTF-16).
const QList<SheetColumn> typedColumns = {
    {QStringLiteral("Código"), QStringLiteral(",0")},
    {QStringLiteral("Peso (kg)"), QStringLiteral(",0.000")},
    {QStringLiteral("Valor \"R$\""), QStringLiteral(",0.00")},
    {QStringLiteral("Data"), QString()},
    {QStringLiteral("Descrição"), QString()},
    {QStringLiteral("Número"), QString()},
};

// A pure function of row and column. The divisors differ between columns, so empty cells and
// special values fall on different rows.
db::Value typedCell(qint64 row, int c)
{
    switch (c) {
    case 0:
        if (row % 13 == 5)
            return {};
        // Row 7 gives 3000000007, beyond a signed 32-bit integer, while row 0 gives -1000, so both
        // large and negative integers are written.
        return row % 1000 == 7 ? qint64(3'000'000'000) + row : row * 7 - 1000;
    case 1:
        // Multiples of 1.125 are exact in binary and the added 0.001 is not, so the value survives
        // only if the full double is stored; row 8 gives 9.001.
        return row * 1.125 + 0.001;
    case 2:
        return row % 11 == 3 ? db::Value() : db::Value(-row * 0.25);
    case 3:
        // The first rows hold dates on both sides of 1 March 1900, where Excel's day count shifts
        // by one, and one date from before 1900.
        switch (row) {
        case 0: return at(1900, 1, 15);
        case 1: return at(1900, 3, 1, 6);
        case 2: return at(1899, 12, 31, 10); // before Excel's calendar: kept as text
        }
        // Every third row is a date at midnight and the others carry a time: row 3 is 04/01/2024,
        // row 4 is 01/01/2024 08:34:19.
        return row % 3 == 0 ? at(2024, 1, 1).addDays(row % 400)
                            : at(2024, 1, 1, 8, 30, 15).addSecs(row * 61);
    case 4:
        if (row % 17 == 4)
            return {};
        if (row % 19 == 6)
            return QString(); // empty text is an empty cell
        // 10,000 characters at one byte each are more than the 8224 bytes a record can hold, so
        // the text must be continued in another record.
        if (row % 5000 == 1)
            return QString(10'000, u'é') + QString::number(row);
        // 6002 UTF-16 units, or 12,004 bytes at two bytes each. The surrogate pair in the middle
        // makes a wrongly placed split visible.
        if (row % 5000 == 2)
            return QString(3'000, u'語') + QStringLiteral("😀") + QString(3'000, u'a');
        // The row number keeps the texts distinct, so the shared strings grow with the rows and a
        // text in the wrong row is noticed.
        return specialTexts[row % specialTexts.size()] + QString::number(row);
    case 5:
        // The column mixes types: odd rows are decimals and even rows integers, such as 0.75 in
        // row 3 and 4 in row 4.
        return row % 2 ? db::Value(row / 4.0) : db::Value(row);
    }
    return {};
}

// What a reader should find in a cell.
struct Expected {
    // Number uses number, Date and DateTime use date, and Text uses text; the other fields keep
    // their defaults and are not compared.
    enum Kind { Empty, Number, Date, DateTime, Text } kind = Empty;
    double number = 0;
    QDateTime date;
    QString text;
};

// States the writers' rules for both formats, so a deliberate change to how a value is stored has
// to be made here too.
Expected expectedOf(const db::Value &v)
{
    switch (v.type()) {
    case db::FieldType::Integer:
    case db::FieldType::Decimal:
        // Integers are compared as doubles. The test values are far below 2 to the power of 53, so
        // the conversion loses nothing.
        return {Expected::Number, v.toDouble(), {}, {}};
    case db::FieldType::DateTime: {
        const QDateTime dt = v.toDateTime();
        // A time of exactly midnight counts as no time, and the cell is then expected to have the
        // date-only format.
        const bool withTime = dt.time() != QTime(0, 0);
        // Row 2 of typedCell, for example, is expected as the text "31/12/1899 10:00:00".
        if (dt.date().year() < 1900)
            return {Expected::Text, 0, {}, dt.toString(withTime ? u"dd/MM/yyyy HH:mm:ss" : u"dd/MM/yyyy")};
        return {withTime ? Expected::DateTime : Expected::Date, 0, dt, {}};
    }
    case db::FieldType::Text:
        if (v.toText().isEmpty())
            return {};
        return {Expected::Text, 0, {}, v.toText()};
    case db::FieldType::Unknown:
        break;
    }
    return {};
}

// ---- XLS read back with FreeXL ----

struct XlsCell {
    // A FreeXL cell code, or -1 from XlsFile::cell when the cell could not be read. No kind in
    // compareXls accepts -1.
    int type = FREEXL_CELL_NULL;
    double number = 0;
    QString text;
};

// Holds one FreeXL handle for its lifetime and closes it in the destructor, so it must not be
// copied. Check opened before using it, and call select before cell.
class XlsFile {
public:
    explicit XlsFile(const QString &path)
    {
        opened = freexl_open(QFile::encodeName(path).constData(), &handle_) == FREEXL_OK;
    }
    ~XlsFile() { freexl_close(handle_); }

    unsigned sheetCount() const
    {
        unsigned n = 0;
        freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &n);
        return n;
    }
    QString sheetName(unsigned i) const
    {
        const char *name = nullptr;
        freexl_get_worksheet_name(handle_, quint16(i), &name);
        return QString::fromUtf8(name);
    }
    // Rows and columns of sheet i.
    std::pair<unsigned, unsigned> select(unsigned i)
    {
        // FreeXL reads cells from the active sheet, so later calls to cell refer to sheet i until
        // the next select.
        freexl_select_active_worksheet(handle_, quint16(i));
        unsigned rows = 0;
        unsigned short columns = 0;
        freexl_worksheet_dimensions(handle_, &rows, &columns);
        return {rows, columns};
    }
    XlsCell cell(unsigned row, unsigned col) const
    {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle_, row, quint16(col), &v) != FREEXL_OK)
            return {-1, 0, {}};
        switch (v.type) {
        case FREEXL_CELL_INT: return {v.type, double(v.value.int_value), {}};
        case FREEXL_CELL_DOUBLE: return {v.type, v.value.double_value, {}};
        case FREEXL_CELL_NULL: return {v.type, 0, {}};
        // FreeXL hands out dates as text too, in the form 2024-01-04, so they share this branch
        // with real texts and are told apart by type.
        default: return {v.type, 0, QString::fromUtf8(v.value.text_value)};
        }
    }

    bool opened = false;

private:
    const void *handle_ = nullptr;
};

// Empty when the cell is as expected, else what differs.
QString compareXls(const XlsCell &got, const Expected &want)
{
    switch (want.kind) {
    case Expected::Empty:
        if (got.type == FREEXL_CELL_NULL)
            return {};
        break;
    case Expected::Number:
        // The comparison has no tolerance: the stored number must be equal to the source value.
        // Either cell type is accepted, since the format has more than one way to store a number.
        if ((got.type == FREEXL_CELL_INT || got.type == FREEXL_CELL_DOUBLE) && got.number == want.number)
            return {};
        return QStringLiteral("number %1, got type %2 %3").arg(want.number).arg(got.type).arg(got.number, 0, 'g', 17);
    case Expected::Date:
        if (got.type == FREEXL_CELL_DATE && got.text == want.date.toString(u"yyyy-MM-dd"))
            return {};
        break;
    case Expected::DateTime:
        if (got.type == FREEXL_CELL_DATETIME && got.text == want.date.toString(u"yyyy-MM-dd HH:mm:ss"))
            return {};
        break;
    case Expected::Text:
        if ((got.type == FREEXL_CELL_TEXT || got.type == FREEXL_CELL_SST_TEXT) && got.text == want.text)
            return {};
        return QStringLiteral("text of %1 chars \"%2\", got type %3, %4 chars \"%5\"")
            .arg(want.text.size()).arg(want.text.left(40)).arg(got.type).arg(got.text.size()).arg(got.text.left(40));
    }
    // Empty and the two date kinds leave the switch by break on a mismatch and share this message.
    return QStringLiteral("kind %1 (%2), got type %3 \"%4\" %5")
        .arg(int(want.kind)).arg(want.date.toString(Qt::ISODate)).arg(got.type).arg(got.text).arg(got.number);
}

// Reads every sheet back and compares each cell with the source; returns the sheet names.
QStringList checkXls(const QString &path, const SheetSource &source)
{
    // An XLS sheet has 65,536 rows and the header takes one of them.
    constexpr qint64 PerSheet = 65535;
    XlsFile file(path);
    EXPECT_TRUE(file.opened);
    if (!file.opened)
        return {};
    QStringList names;
    // The limit ends the row loops after about ten failures, so a broken writer does not print one
    // for every cell.
    int mismatches = 0;
    for (unsigned s = 0; s < file.sheetCount(); ++s) {
        names << file.sheetName(s);
        const auto [rows, columns] = file.select(s);
        // The last sheet holds the remainder: 70,000 rows give 65,535 on the first sheet and 4,465
        // on the second.
        const qint64 dataRows = std::min(PerSheet, source.rowCount() - s * PerSheet);
        EXPECT_EQ(rows, unsigned(dataRows + 1)) << "sheet " << s;
        EXPECT_EQ(columns, unsigned(source.columnCount()));
        for (int c = 0; c < source.columnCount(); ++c) {
            // The header is expected again on top of each sheet, not just the first.
            const XlsCell header = file.cell(0, unsigned(c));
            EXPECT_EQ(header.text, source.column(c).caption) << "sheet " << s;
        }
        for (qint64 r = 0; r < dataRows && mismatches < 10; ++r) {
            // Row 0 of the second sheet is source row 65,535. In the file every data row sits one
            // lower, below the header.
            const qint64 row = s * PerSheet + r;
            for (int c = 0; c < source.columnCount(); ++c) {
                const QString diff =
                    compareXls(file.cell(unsigned(r + 1), unsigned(c)), expectedOf(source.value(row, c)));
                if (!diff.isEmpty()) {
                    ADD_FAILURE() << "sheet " << s << " row " << r + 1 << " column " << c << ": " << diff.toStdString();
                    ++mismatches;
                }
            }
        }
    }
    return names;
}

// ---- XLS shared strings straight from the file ----
// FreeXL follows a string into one CONTINUE record only; longer texts are checked with this.

quint16 le16(const QByteArray &b, qsizetype at)
{
    // Nothing checks the range here: the caller must keep at + 2 within the array, and at + 4 for
    // le32.
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 le32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// The "Workbook" stream through the FAT (files without DIFAT or mini stream).
QByteArray workbookStream(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray d = f.readAll();
    // The FAT sectors are looked up in the header's own list alone, so the file may have no DIFAT
    // sectors with further entries.
    EXPECT_EQ(le32(d, 72), 0u);
    // The header fills the first 512 bytes, so sector 0 starts at byte 512 and sector 2 at byte
    // 1536.
    const auto sector = [&](quint32 i) { return d.mid(512 + qsizetype(i) * 512, 512); };
    QList<quint32> fat;
    for (quint32 i = 0; i < le32(d, 44); ++i) {
        const QByteArray s = sector(le32(d, 76 + i * 4));
        // A FAT sector holds 128 entries of four bytes. Entry n names the sector that follows
        // sector n in its chain.
        for (int k = 0; k < 128; ++k)
            fat << le32(s, k * 4);
    }
    const auto chain = [&](quint32 start) {
        QByteArray out;
        // The end of a chain is marked by a value above any real sector number, which fails the
        // comparison with the FAT's size and ends the loop.
        for (quint32 s = start; s < quint32(fat.size()); s = fat[s])
            out += sector(s);
        return out;
    };
    const QByteArray dir = chain(le32(d, 48));
    for (qsizetype e = 0; e + 128 <= dir.size(); e += 128) {
        // The name's length is stored in bytes with its terminating zero: "Workbook" takes 18
        // bytes, and 18 / 2 - 1 gives 8 characters. An unused entry has length 0, and max keeps
        // that from becoming -1.
        const int chars = std::max(0, le16(dir, e + 64) / 2 - 1);
        // A chain yields whole sectors, so the result is cut to the stream's size from the
        // directory entry.
        if (QString::fromUtf16(reinterpret_cast<const char16_t *>(dir.constData() + e), chars) == u"Workbook")
            return chain(le32(dir, e + 116)).left(le32(dir, e + 120));
    }
    return {};
}

// The shared strings, put together across CONTINUE records as the format describes them.
// No record may end or begin a string's part inside a surrogate pair, which a reader decoding
// each part alone would garble. The EXTSST index must point at every bucket's first string.
QStringList xlsSharedStrings(const QByteArray &stream)
{
    QList<qsizetype> pieces; // stream offsets of the SST record and the CONTINUE records after it
    QByteArray index;        // the EXTSST record's data
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        // Each record starts with four bytes, its type and the length of the data after them.
        const quint16 type = le16(stream, at), length = le16(stream, at + 2);
        EXPECT_LE(length, 8224);
        // Other records can be continued as well, so a CONTINUE counts only once the SST record
        // has been found.
        if (type == 0x00FC || (type == 0x003C && !pieces.isEmpty())) {
            pieces << at;
        } else if (!pieces.isEmpty()) {
            // The EXTSST record must follow directly after the last piece. It also ends the scan,
            // since nothing behind it is needed.
            EXPECT_EQ(type, 0x00FF);
            index = stream.mid(at + 4, length);
            break;
        }
        at += 4 + length;
    }
    if (pieces.isEmpty())
        return {};
    const auto pieceEnd = [&](qsizetype piece) { return pieces[piece] + 4 + le16(stream, pieces[piece] + 2); };
    QStringList strings;
    QList<std::pair<qsizetype, qsizetype>> starts; // (stream position, offset in its record)
    // The SST data opens with two four-byte counts, which the extra 8 skips. The second one, the
    // number of distinct strings, controls the loop below.
    qsizetype piece = 0, pos = pieces[0] + 4 + 8;
    for (quint32 i = 0; i < le32(stream, pieces[0] + 8); ++i) {
        if (pos >= pieceEnd(piece)) { // a string starts a CONTINUE whole
            ++piece;
            // No option byte is skipped here, unlike in the middle of a string: the record begins
            // with the string's own length and flags.
            pos = pieces[piece] + 4;
        }
        // The EXTSST index stores both the position in the stream and the offset within the
        // record, so both are kept for the check at the end.
        starts.append({pos, pos - pieces[piece]});
        const qsizetype chars = le16(stream, pos);
        const quint8 flags = quint8(stream[pos + 2]);
        EXPECT_EQ(flags & 0x0C, 0); // neither rich text nor phonetic data
        bool wide = flags & 1;
        pos += 3;
        QString s;
        qsizetype units = 0;
        while (units < chars) {
            // Each part carries its own width bit, so one string can change from two bytes per
            // character to one at a record boundary. The text starts after the record's four
            // header bytes and the option byte.
            if (pos + (wide ? 2 : 1) > pieceEnd(piece)) { // continued: the option byte again
                ++piece;
                wide = stream[pieces[piece] + 4] & 1;
                pos = pieces[piece] + 5;
            }
            // Takes what the string still needs or what fits in the rest of the record, whichever
            // is less. The division drops an odd byte left at the end of a two-byte part.
            const qsizetype n = std::min<qsizetype>(chars - units, (pieceEnd(piece) - pos) / (wide ? 2 : 1));
            std::u16string part;
            // A one-byte character is Latin-1, whose codes equal the first 256 of Unicode, so the
            // byte is used unchanged.
            for (qsizetype k = 0; k < n; ++k)
                part += wide ? char16_t(le16(stream, pos + 2 * k)) : char16_t(uchar(stream[pos + k]));
            const bool splitsPair =
                !part.empty() && (QChar::isHighSurrogate(part.back()) || QChar::isLowSurrogate(part.front()));
            EXPECT_FALSE(splitsPair) << "string " << i;
            s += QString::fromUtf16(part.data(), qsizetype(part.size()));
            units += n;
            pos += n * (wide ? 2 : 1);
        }
        strings << s;
    }

    const int perBucket = le16(index, 0);
    EXPECT_GE(perBucket, 8);
    // The index has two bytes for the bucket size and eight for each bucket, the last of which may
    // be partly filled. With 8 strings to a bucket, 5008 strings need 626 buckets and 5010 bytes.
    EXPECT_EQ(index.size(), 2 + 8 * ((strings.size() + perBucket - 1) / perBucket));
    for (qsizetype b = 0; 2 + 8 * b + 8 <= index.size(); ++b) {
        // Bucket b starts with string b * perBucket, so with 8 to a bucket, bucket 2 must point at
        // string 16.
        EXPECT_EQ(le32(index, 2 + 8 * b), starts[b * perBucket].first) << "bucket " << b;
        EXPECT_EQ(le16(index, 6 + 8 * b), starts[b * perBucket].second) << "bucket " << b;
    }
    return strings;
}

// ---- XLSX read back: unzip, then the XML ----

QByteArray unzipEntry(const QString &zip, const QString &entry)
{
    QProcess unzip;
    // The option -p sends the entry's bytes to standard output. When unzip cannot deliver the
    // entry the result is empty, and the readers below then find no elements.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
    unzip.waitForFinished(60000);
    return unzip.readAllStandardOutput();
}

struct XlsxCell {
    // Empty for a plain number, which needs no t attribute.
    QString type; // the t attribute
    int style = 0;
    QString value; // <v> or the inline/shared text
};

// A cell's style number is a position in xfFormat and xfFont. The ids found there lead on to
// formatCodes and boldFonts, so these lists must keep the order of the XML.
struct XlsxStyles {
    QList<int> xfFormat; // cellXfs: numFmtId
    QList<int> xfFont;
    QHash<int, QString> formatCodes;
    QList<bool> boldFonts;

    // Built-in formats such as General have no numFmt element, so they give an empty string here,
    // which matches a column without a display format.
    QString formatOf(int style) const { return formatCodes.value(xfFormat.value(style)); }
    bool bold(int style) const { return boldFonts.value(xfFont.value(style)); }
};

XlsxStyles readStyles(const QByteArray &xml)
{
    XlsxStyles st;
    QXmlStreamReader r(xml);
    // Elements named xf also occur in cellStyleXfs. Cells refer to those in cellXfs, so counting
    // the others would shift every style number.
    bool inCellXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        // A font is added as not bold, and a b element that follows inside it switches that last
        // entry on. This keeps the positions in boldFonts equal to the font ids.
        if (r.isStartElement()) {
            const auto a = r.attributes();
            if (r.name() == u"numFmt")
                st.formatCodes.insert(a.value(QLatin1String("numFmtId")).toInt(),
                                      a.value(QLatin1String("formatCode")).toString());
            else if (r.name() == u"font")
                st.boldFonts.append(false);
            else if (r.name() == u"b" && !st.boldFonts.isEmpty())
                st.boldFonts.last() = true;
            else if (r.name() == u"cellXfs")
                inCellXfs = true;
            else if (r.name() == u"xf" && inCellXfs) {
                st.xfFormat.append(a.value(QLatin1String("numFmtId")).toInt());
                st.xfFont.append(a.value(QLatin1String("fontId")).toInt());
            }
        } else if (r.isEndElement() && r.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    return st;
}

QStringList readSharedStrings(const QByteArray &xml)
{
    QStringList strings;
    QXmlStreamReader r(xml);
    // A shared string may be split into several t elements, so each si starts an empty string and
    // the pieces are joined to it. Empty strings keep their place, because cells refer to strings
    // by position.
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si")
            strings.append(QString());
        else if (r.isStartElement() && r.name() == u"t")
            strings.last() += r.readElementText();
    }
    return strings;
}

// (row, column) from "AB12", both from 0.
std::pair<qint64, int> cellRef(QStringView ref)
{
    // Letters count in base 26 from A = 1, without a zero: "AB" is 1 * 26 + 2 = 28, so column 27
    // from 0, and "AB12" gives row 11.
    int col = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i)
        col = col * 26 + (ref[i].unicode() - u'A' + 1);
    return {ref.mid(i).toLongLong() - 1, col - 1};
}

// Text as Excel reads it: "_xHHHH_" is the character HHHH (how XML carries a carriage
// return or a control character).
QString unescapeOoxml(const QString &text)
{
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype last = 0;
    // Matches do not overlap, which is what allows an escaped underscore: in "_x005F_x0041_" the
    // first seven characters become "_", and the rest has no opening underscore left, so the
    // result is the literal "_x0041_".
    for (auto it = escape.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).sliced(last, m.capturedStart() - last);
        out += QChar(m.captured(1).toUShort(nullptr, 16));
        last = m.capturedEnd();
    }
    out += QStringView(text).sliced(last);
    return out;
}

std::map<std::pair<qint64, int>, XlsxCell> readSheet(const QByteArray &xml, const QStringList &shared)
{
    // Holds just the cells present in the XML, so an empty cell is one that cannot be found in the
    // map.
    std::map<std::pair<qint64, int>, XlsxCell> cells;
    QXmlStreamReader r(xml);
    // Points into the map. Elements of a std::map stay in place when others are inserted, so it
    // remains valid until the next c element replaces it.
    XlsxCell *current = nullptr;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == u"c") {
            const auto a = r.attributes();
            current = &cells[cellRef(a.value(QLatin1String("r")))];
            current->type = a.value(QLatin1String("t")).toString();
            current->style = a.value(QLatin1String("s")).toInt();
        } else if (current && r.name() == u"v") {
            current->value = r.readElementText();
            // For type s the v element holds a position in the shared strings. Other values stay
            // as written, as numbers need no unescaping.
            if (current->type == u"s")
                current->value = unescapeOoxml(shared.value(current->value.toInt()));
        } else if (current && r.name() == u"t") {
            // Inline text can come in several t elements too, so the pieces are appended.
            current->value += unescapeOoxml(r.readElementText());
        }
    }
    return cells;
}

double serialOf(const QDateTime &dt)
{
    // Counting from 30/12/1899 fits Excel from 1 March 1900 on, which gives 61. Earlier dates lie
    // before the day 29/02/1900 that Excel counts though it did not exist, so they are one less:
    // 28/02/1900 is 60 days on and becomes 59.
    qint64 days = QDate(1899, 12, 30).daysTo(dt.date());
    if (dt.date() < QDate(1900, 3, 1))
        --days;
    // The time is a fraction of a day, so noon adds 0.5.
    return double(days) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

QString compareXlsx(const std::optional<XlsxCell> &got, const Expected &want, const QString &columnFormat,
                    const XlsxStyles &styles)
{
    // An empty value must leave no cell at all; one that carries only a style also counts as a
    // difference.
    if (want.kind == Expected::Empty)
        return got ? QStringLiteral("empty, got \"%1\"").arg(got->value) : QString();
    if (!got)
        return QStringLiteral("missing cell");
    const bool isText = got->type == u"inlineStr" || got->type == u"s" || got->type == u"str";
    const QString format = styles.formatOf(got->style);
    switch (want.kind) {
    case Expected::Empty:
        break;
    case Expected::Number:
        // The digits in the file must parse back to the same double, and the cell must carry its
        // column's number format.
        if (!isText && got->value.toDouble() == want.number && format == columnFormat)
            return {};
        return QStringLiteral("number %1 in \"%2\", got %3 in \"%4\"")
            .arg(want.number)
            .arg(columnFormat, got->value, format);
    case Expected::Date:
    case Expected::DateTime: {
        const QString wantFormat =
            want.kind == Expected::Date ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:mm:ss");
        // The fraction of a day is rounded when written as digits, so a small difference is
        // allowed. 1e-9 of a day is under a tenth of a millisecond, far less than the seconds
        // being tested.
        if (!isText && std::abs(got->value.toDouble() - serialOf(want.date)) < 1e-9 && format == wantFormat)
            return {};
        return QStringLiteral("date %1, got %2 in \"%3\"").arg(want.date.toString(Qt::ISODate), got->value, format);
    }
    case Expected::Text:
        if (isText && got->value == want.text)
            return {};
        return QStringLiteral("text of %1 chars \"%2\", got %3 chars \"%4\"")
            .arg(want.text.size()).arg(want.text.left(40)).arg(got->value.size()).arg(got->value.left(40));
    }
    return {};
}

// Reads the first sheet only and requires that there is no second, so the source must have at most
// 1,048,575 rows.
void checkXlsx(const QString &path, const SheetSource &source)
{
    const XlsxStyles styles = readStyles(unzipEntry(path, QStringLiteral("xl/styles.xml")));
    // If the archive has no such entry the list is just empty, which suits a file that keeps its
    // texts inline in the cells.
    const QStringList shared = readSharedStrings(unzipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
    const QByteArray workbook = unzipEntry(path, QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(workbook.contains("<sheet name=\"Plan1\"")) << workbook.toStdString();
    EXPECT_FALSE(workbook.contains("Plan2"));
    const auto cells = readSheet(unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")), shared);

    const auto find = [&](qint64 r, int c) -> std::optional<XlsxCell> {
        const auto it = cells.find({r, c});
        return it == cells.end() ? std::nullopt : std::optional(it->second);
    };
    for (int c = 0; c < source.columnCount(); ++c) {
        const auto header = find(0, c);
        ASSERT_TRUE(header) << c;
        EXPECT_EQ(header->value, source.column(c).caption);
        EXPECT_TRUE(styles.bold(header->style)) << c;
    }
    int mismatches = 0;
    for (qint64 r = 0; r < source.rowCount() && mismatches < 10; ++r) {
        for (int c = 0; c < source.columnCount(); ++c) {
            // A leading comma in a display format asks for thousands separators, which Excel
            // writes out: ",0.00" becomes "#,##0.00". Other formats are expected unchanged.
            QString format = source.column(c).displayFormat;
            if (format.startsWith(u','))
                format = QStringLiteral("#,##") + format.mid(1);
            const QString diff = compareXlsx(find(r + 1, c), expectedOf(source.value(r, c)), format, styles);
            if (!diff.isEmpty()) {
                ADD_FAILURE() << "row " << r + 1 << " column " << c << ": " << diff.toStdString();
                ++mismatches;
            }
        }
    }
    // Nothing beyond the header and the rows.
    EXPECT_EQ(qint64(cells.size()), std::count_if(cells.begin(), cells.end(), [&](const auto &cell) {
                  // Row 0 is the header, so rows up to and including rowCount are allowed. The
                  // counts differ as soon as one cell lies outside that area.
                  return cell.first.first <= source.rowCount() && cell.first.second < source.columnCount();
              }));
}

// Gives each test a new temporary folder, which is removed with the fixture. Because it starts
// empty, folder() shows exactly what the test left behind.
class Spreadsheet : public ::testing::Test {
protected:
    QString file(const QString &name) const { return dir.filePath(name); }
    QStringList folder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
};

// ---- the tests ----

TEST_F(Spreadsheet, XlsHoldsEveryCellAcrossSheets)
{
    // More rows than one XLS sheet can hold, so the data has to go on in a second one.
    const Table table(typedColumns, 70'000, typedCell);
    const QString path = file(QStringLiteral("lotes.xls"));
    // Each FAT sector maps 128 sectors of 512 bytes, so the 109 that the file header can list
    // cover 7,143,424 bytes.
    toolkit::writeXls(path, table);
    // Big enough that the compound file needs DIFAT sectors (over 109 FAT sectors).
    EXPECT_GT(QFileInfo(path).size(), 109 * 128 * 512);
    EXPECT_EQ(checkXls(path, table), (QStringList{"Plan1", "Plan2"}));
    // Nothing but the target may remain, so any temporary file used while writing must be gone by
    // now.
    EXPECT_EQ(folder(), QStringList{"lotes.xls"});
}

TEST_F(Spreadsheet, XlsSplitsSheetsAtTheRowLimit)
{
    const QList<SheetColumn> columns = {{QStringLiteral("N"), QString()}, {QStringLiteral("Texto"), QString()}};
    // Only 50 different texts, so many cells use the same shared string, unlike in typedCell.
    const auto cell = [](qint64 row, int c) {
        return c == 0 ? db::Value(row) : db::Value(QStringLiteral("t%1").arg(row % 50));
    };
    // The row counts sit on both sides of the limit. The last, 131,071 rows, fills two sheets and
    // leaves a single row for the third.
    const struct {
        qint64 rows;
        QStringList sheets;
    } cases[] = {
        {0, {"Plan1"}},   // the header alone: a stream small enough for the mini stream
        {3, {"Plan1"}},
        {65'535, {"Plan1"}},
        {65'536, {"Plan1", "Plan2"}},
        {65'535 * 2 + 1, {"Plan1", "Plan2", "Plan3"}},
    };
    for (const auto &c : cases) {
        const Table table(columns, c.rows, cell);
        const QString path = file(QStringLiteral("n%1.xls").arg(c.rows));
        toolkit::writeXls(path, table);
        EXPECT_EQ(checkXls(path, table), c.sheets) << c.rows;
    }
}

TEST_F(Spreadsheet, XlsxHoldsEveryCellWithItsFormat)
{
    const Table table(typedColumns, 70'000, typedCell);
    const QString path = file(QStringLiteral("lotes.xlsx"));
    toolkit::writeXlsx(path, table);
    checkXlsx(path, table);
    EXPECT_EQ(folder(), QStringList{"lotes.xlsx"});
    // Wide enough for "dd/mm/yyyy hh:mm:ss", else Excel shows "#####".
    const QByteArray sheet = unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    // Columns are counted from 1 here, so 4 is "Data". The col elements come before the rows, so
    // the start of the sheet is enough to search and the whole text need not be converted.
    const auto width = QRegularExpression(QStringLiteral("<col min=\"4\" max=\"4\" width=\"([0-9.]+)\""))
                           .match(QString::fromUtf8(sheet.left(4000)));
    ASSERT_TRUE(width.hasMatch());
    // The format "dd/mm/yyyy hh:mm:ss" shows 19 characters.
    EXPECT_GE(width.captured(1).toDouble(), 19);
}

TEST_F(Spreadsheet, XlsxContinuesOnAnotherSheetPastTheRowLimit)
{
    // Source rows 0 to 1,048,574 fill the first sheet, and the last one, 1,048,575, has to move to
    // the second.
    const qint64 rows = 1'048'576; // one more than a sheet holds under its header
    const Table table({{QStringLiteral("N"), QString()}}, rows, [](qint64 row, int) { return db::Value(row); });
    const QString path = file(QStringLiteral("muitas.xlsx"));
    toolkit::writeXlsx(path, table);
    const QByteArray workbook = unzipEntry(path, QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(workbook.contains("<sheet name=\"Plan1\"") && workbook.contains("<sheet name=\"Plan2\""));
    const QByteArray first = unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(first.contains("<dimension ref=\"A1:A1048576\"/>"));
    // No shared strings are passed, so the header is found only if its text is stored in the cell
    // itself.
    const auto second = readSheet(unzipEntry(path, QStringLiteral("xl/worksheets/sheet2.xml")), {});
    // The header and one row. The size is asserted first because at() throws for an absent cell.
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second.at({0, 0}).value, u"N");
    EXPECT_EQ(second.at({1, 0}).value, u"1048575");
}

TEST_F(Spreadsheet, DatesBecomeExcelDaySerials)
{
    // The serials are written out instead of being taken from serialOf, so that helper is not used
    // to confirm itself. The last one is 59 days after 01/01/2024, plus 0.75 for 18:00.
    const struct {
        QDateTime date;
        double serial;
    } cases[] = {
        {at(1900, 1, 1), 1},
        {at(1900, 2, 28), 59},
        {at(1900, 3, 1), 61}, // Excel's phantom 29/02/1900 is day 60
        {at(2024, 1, 1), 45292},
        {at(2024, 1, 1, 12), 45292.5},
        {at(2024, 2, 29, 18), 45351.75},
    };
    const Table table({{QStringLiteral("Data"), QString()}}, std::size(cases),
                      [&](qint64 row, int) { return db::Value(cases[row].date); });
    const QString path = file(QStringLiteral("datas.xlsx"));
    toolkit::writeXlsx(path, table);
    const auto cells = readSheet(unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")), {});
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i)
        EXPECT_DOUBLE_EQ(cells.at({i + 1, 0}).value.toDouble(), cases[i].serial) << i;
}

// Texts spanning several XLS records, Latin-1 and UTF-16, a surrogate pair at a record
// boundary and at the cell limit, and texts past the limit, which are cut there; then many
// short texts, so that the shared strings' index has many buckets.
TEST_F(Spreadsheet, LongTextsAreKeptUpToTheCellLimit)
{
    const QString emoji = QStringLiteral("😀");
    // An empty expected means the text returns unchanged. In the first case the SST data begins
    // with 8 bytes of counts, 8 for "Texto" and 3 for this string's header, leaving 8205 of 8224
    // bytes, or 4102 two-byte units. That would hold the 4101 characters and half of the emoji, so
    // the writer must break one unit earlier.
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        // First after the caption "Texto": the pair straddles the end of the SST record.
        {QString(4101, u'語') + emoji + QString(5000, u'a'), {}},
        {QString(32767, u'a'), {}},
        {QStringLiteral("curto"), {}},
        {QString(20000, u'é') + QStringLiteral("fim"), {}},
        {QString(40000, u'z'), QString(32767, u'z')},
        {QString(32766, u'b') + emoji, QString(32766, u'b')},
        {QString(10000, u'語') + QString(30000, u'c'), QString(10000, u'語') + QString(22767, u'c')},
    };
    // Seven long texts and 5000 short ones, 5007 rows in all.
    const qint64 longRows = std::size(cases), rows = longRows + 5000;
    const auto text = [&](qint64 row) {
        return row < longRows ? cases[row].text : QStringLiteral("texto curto %1").arg(row);
    };
    const Table table({{QStringLiteral("Texto"), QString()}}, rows,
                      [&](qint64 row, int) { return db::Value(text(row)); });
    // The limit is 32,767 UTF-16 units. For 32,766 letters and an emoji, a cut there would halve
    // the pair, so the whole emoji goes and 32,766 units remain.
    const auto expected = [&](qint64 row) {
        return row < longRows && !cases[row].expected.isEmpty() ? cases[row].expected : text(row);
    };

    const QString xls = file(QStringLiteral("longos.xls"));
    toolkit::writeXls(xls, table);
    const QStringList strings = xlsSharedStrings(workbookStream(xls));
    // The caption comes first and each distinct text is stored once, in row order, so the text of
    // row r is string r + 1.
    ASSERT_EQ(strings.size(), rows + 1);
    EXPECT_EQ(strings[0], u"Texto");
    for (qint64 r = 0; r < rows; ++r)
        EXPECT_TRUE(strings[r + 1] == expected(r)) << r << ": " << strings[r + 1].size() << " chars";

    const QString xlsx = file(QStringLiteral("longos.xlsx"));
    toolkit::writeXlsx(xlsx, table);
    const auto cells = readSheet(unzipEntry(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")), {});
    for (qint64 r = 0; r < rows; ++r)
        EXPECT_TRUE(cells.at({r + 1, 0}).value == expected(r)) << r << ": " << cells.at({r + 1, 0}).value.size();
}

// A path that cannot be written fails with the file's name and leaves the folder as it was.
TEST_F(Spreadsheet, UnwritablePathsFailNamingTheFile)
{
    // An ordinary file, used below as if it were a folder in the path.
    QFile plain(file(QStringLiteral("arquivo.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const Table table(typedColumns, 10, typedCell);
    // One column more than the 256 an XLS sheet can have.
    const Table tooWide(QList<SheetColumn>(257, {QStringLiteral("C"), QString()}), 1,
                        [](qint64, int) { return db::Value(1); });
    using Writer = void (*)(const QString &, const SheetSource &);
    // Each bad path is tried with both writers, while the column limit is tried with XLS alone.
    // The reason is the part of the message that must explain the failure.
    const struct {
        QString path;
        const SheetSource *source;
        const char *reason;
        bool xlsx;
    } cases[] = {
        {file(QStringLiteral("sumiu/saida.xls")), &table, "a pasta não existe", false},
        {file(QStringLiteral("sumiu/saida.xlsx")), &table, "a pasta não existe", true},
        {file(QStringLiteral("arquivo.txt/saida.xls")), &table, "o caminho não leva a uma pasta", false},
        {file(QStringLiteral("arquivo.txt/saida.xlsx")), &table, "o caminho não leva a uma pasta", true},
        {dir.path(), &table, "o nome é de uma pasta", false},
        {dir.path(), &table, "o nome é de uma pasta", true},
        {file(QStringLiteral("largo.xls")), &tooWide, "no máximo 256 colunas", false},
    };
    for (const auto &c : cases) {
        const Writer write = c.xlsx ? toolkit::writeXlsx : toolkit::writeXls;
        try {
            write(c.path, *c.source);
            // Reached only when the writer returns without throwing.
            ADD_FAILURE() << "no error for " << c.path.toStdString();
        } catch (const std::runtime_error &e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.startsWith(QStringLiteral("Não foi possível gravar o arquivo \"%1\": ").arg(c.path)))
                << e.what();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << e.what();
        }
        // Checked after each case, so a leftover is reported with the path that caused it. The
        // list includes folders, so it also shows that "sumiu" was not created.
        EXPECT_EQ(folder(), QStringList{"arquivo.txt"}) << c.path.toStdString();
    }
}

// A write that fails half-way (the disk fills up) keeps the old file and leaves no other.
TEST_F(Spreadsheet, FailedWriteKeepsTheOldFile)
{
    // There must be enough rows to take both formats past the 256 KB limit set below, or no write
    // would fail.
    const Table table(typedColumns, 20'000, typedCell);
    for (const QString &name : {QStringLiteral("cheio.xls"), QStringLiteral("cheio.xlsx")}) {
        const QString path = file(name);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("antigo");
        old.close();

        // A file size limit stands in for a full disk: writes past it fail with EFBIG.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        // Ignoring SIGXFSZ matters because its default action ends the process; once it is
        // ignored, the write returns an error that the writer can report.
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again afterwards.
        rlimit limited = previous;
        limited.rlim_cur = 256 * 1024;
        setrlimit(RLIMIT_FSIZE, &limited);
        // The text is kept and checked later, because the limit applies to the whole process and
        // must be lifted before any assertion can leave the test.
        std::optional<std::string> error;
        try {
            name.endsWith(u".xls") ? toolkit::writeXls(path, table) : toolkit::writeXlsx(path, table);
        } catch (const std::runtime_error &e) {
            error = e.what();
        }
        // Both settings are restored before the first assertion of the outcome, since a failed
        // ASSERT returns at once and would leave them in force for later tests.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);

        ASSERT_TRUE(error) << name.toStdString();
        const QString message = QString::fromStdString(*error);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(path)))
            << *error;
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        // The old content must be whole, so a writer may not truncate or overwrite the target
        // before the new data is complete.
        EXPECT_EQ(old.readAll(), "antigo");
        old.close();
        EXPECT_EQ(folder(), QStringList{name});
        // Removed so that the second round finds just its own file when it lists the folder.
        QFile::remove(path);
    }
}

} // namespace
