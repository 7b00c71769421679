#include "spreadsheet.h"

#include "compound_file.h"
#include "spreadsheet_common.h"

#include <QHash>
#include <QtEndian>

#include <cmath>
#include <cstring>

// BIFF8 (Excel 97-2003): a workbook globals substream (fonts, number formats, cell formats,
// sheet list, shared strings) followed by one substream per sheet, in a compound file's
// "Workbook" stream. Cells are written to a scratch file as the rows are read, since the shared
// string table and the sheets' offsets must come before them.

namespace toolkit {

namespace {

constexpr qint64 XlsMaxRows = 65536;
constexpr int XlsMaxColumns = 256;
constexpr qsizetype MaxRecordData = 8224;

enum Record : quint16 {
    Eof = 0x000A,
    DateMode = 0x0022,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    ColInfo = 0x007D,
    BoundSheet = 0x0085,
    Xf = 0x00E0,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    ExtSst = 0x00FF,
    Dimensions = 0x0200,
    Number = 0x0203,
    Window2 = 0x023E,
    Rk = 0x027E,
    Style = 0x0293,
    Format = 0x041E,
    Bof = 0x0809,
};

// Little-endian appends.
void u8(QByteArray &b, quint8 v)
{
    b.append(char(v));
}

void u16(QByteArray &b, quint16 v)
{
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

void u32(QByteArray &b, quint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

void f64(QByteArray &b, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char raw[8];
    qToLittleEndian(bits, raw);
    b.append(raw, 8);
}

void record(QByteArray &b, quint16 type, const QByteArray &payload)
{
    Q_ASSERT(payload.size() <= MaxRecordData);
    u16(b, type);
    u16(b, quint16(payload.size()));
    b.append(payload);
}

bool fitsLatin1(QStringView s)
{
    for (QChar c : s)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// Characters after the option byte: one byte each when they all fit, else UTF-16LE.
void appendChars(QByteArray &b, QStringView s, bool compressed)
{
    if (compressed) {
        for (QChar c : s)
            b.append(char(c.unicode()));
    } else {
        for (QChar c : s)
            u16(b, c.unicode());
    }
}

// A string with a 16-bit (FORMAT) or 8-bit (sheet name) length.
void appendString(QByteArray &b, QStringView s, bool shortLength)
{
    const bool compressed = fitsLatin1(s);
    if (shortLength)
        u8(b, quint8(s.size()));
    else
        u16(b, quint16(s.size()));
    u8(b, compressed ? 0 : 1);
    appendChars(b, s, compressed);
}

QByteArray bof(quint16 type)
{
    QByteArray p;
    u16(p, 0x0600); // BIFF8
    u16(p, type);
    u16(p, 0x0DBB); // build and year of the Excel 97 format
    u16(p, 0x07CC);
    u32(p, 0);
    u32(p, 6); // lowest BIFF version that reads it
    return p;
}

// The shared string table: each distinct text once, cells refer to it by index.
class SharedStrings {
public:
    quint32 add(const QString &text)
    {
        ++references_;
        auto it = index_.constFind(text);
        if (it != index_.constEnd())
            return *it;
        const quint32 i = quint32(strings_.size());
        index_.insert(text, i);
        strings_.append(text);
        return i;
    }

    // SST and its CONTINUE records, then EXTSST. Positions are the globals' own offsets,
    // which are stream offsets since the globals come first.
    void write(QByteArray &g) const
    {
        const quint32 perBucket = std::max<quint32>(8, quint32((strings_.size() + 127) / 128));
        struct Bucket {
            quint32 streamPos;
            quint16 recordOffset;
        };
        QList<Bucket> buckets;

        qsizetype start = 0;
        auto open = [&](quint16 type) {
            start = g.size();
            u16(g, type);
            u16(g, 0);
        };
        auto close = [&] { qToLittleEndian(quint16(g.size() - start - 4), g.data() + start + 2); };
        auto room = [&] { return MaxRecordData - (g.size() - start - 4); };

        open(Sst);
        u32(g, references_);
        u32(g, quint32(strings_.size()));
        for (qsizetype i = 0; i < strings_.size(); ++i) {
            const QString &s = strings_[i];
            const bool compressed = fitsLatin1(s);
            const int width = compressed ? 1 : 2;
            // The length and option byte, and the first character, never split. A string that
            // needs a record less when it starts a CONTINUE starts one: some readers (FreeXL)
            // follow a string into one CONTINUE record only.
            if (room() < 3 + width
                || recordsSpanned(s.size(), width, room()) > recordsSpanned(s.size(), width, MaxRecordData)) {
                close();
                open(Continue);
            }
            if (i % perBucket == 0)
                buckets.append({quint32(g.size()), quint16(g.size() - start)});
            u16(g, quint16(s.size()));
            u8(g, compressed ? 0 : 1);
            qsizetype pos = 0;
            for (;;) {
                qsizetype n = std::min<qsizetype>(s.size() - pos, room() / width);
                if (n < s.size() - pos && n > 0 && s.at(pos + n - 1).isHighSurrogate())
                    --n;
                appendChars(g, QStringView(s).sliced(pos, n), compressed);
                pos += n;
                if (pos == s.size())
                    break;
                // The rest follows in a CONTINUE that opens with the option byte again.
                close();
                open(Continue);
                u8(g, compressed ? 0 : 1);
            }
        }
        close();

        QByteArray ext;
        u16(ext, quint16(perBucket));
        for (const Bucket &b : buckets) {
            u32(ext, b.streamPos);
            u16(ext, b.recordOffset);
            u16(ext, 0);
        }
        record(g, ExtSst, ext);
    }

private:
    // Records a string of `chars` characters occupies when it starts with `room` bytes left.
    static qsizetype recordsSpanned(qsizetype chars, int width, qsizetype room)
    {
        const qsizetype first = (room - 3) / width;
        const qsizetype perContinue = (MaxRecordData - 1) / width;
        return chars <= first ? 1 : 1 + (chars - first + perContinue - 1) / perContinue;
    }

    QHash<QString, quint32> index_;
    QList<QString> strings_;
    quint32 references_ = 0;
};

class XlsExport {
public:
    XlsExport(const QString &path, const SheetSource &source)
        : source_(source), out_(path), cells_(path)
    {
        buffer_.reserve(BufferSize + 64);
    }

    void run()
    {
        makeFormats();
        const QList<double> widths = sheet::columnWidths(source_);
        QList<quint32> sheetOffsets;
        const QList<sheet::SheetRows> parts = sheet::splitRows(source_.rowCount(), XlsMaxRows - 1);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            sheetOffsets.append(quint32(cells_.size() + buffer_.size()));
            writeSheet(parts[i], widths, i == 0);
        }
        flush();

        QByteArray globals = composeGlobals(parts.size());
        const quint64 streamSize = quint64(globals.size()) + cells_.size();
        if (streamSize > 0xFFFFFFFFull)
            sheet::throwWriteError(out_.path(), sheet::SheetTexts::tr("dados demais para o formato XLS"));
        for (qsizetype i = 0; i < sheetOffsets.size(); ++i)
            qToLittleEndian(quint32(globals.size() + sheetOffsets[i]), globals.data() + sheetPositions_[i]);

        const cfb::SingleStreamFile container(QStringLiteral("Workbook"), quint32(streamSize));
        out_.write(container.head());
        out_.write(globals);
        cells_.copyTo(out_);
        out_.write(container.tail());
        out_.commit();
    }

private:
    static constexpr qsizetype BufferSize = 1 << 20;
    // XF 0-14 are the style records every workbook has, 15 the default cell format.
    static constexpr quint16 DefaultXf = 15, HeaderXf = 16, DateXf = 17, DateTimeXf = 18;
    static constexpr quint16 FirstCustomFormat = 164;
    static constexpr quint16 BoldFont = 5; // font index 4 does not exist

    void makeFormats()
    {
        formatCodes_ = {QString::fromLatin1(sheet::DateFormat), QString::fromLatin1(sheet::DateTimeFormat)};
        for (int c = 0; c < source_.columnCount(); ++c) {
            const QString code = sheet::excelNumberFormat(source_.column(c).displayFormat);
            if (code.isEmpty()) {
                columnXf_.append(DefaultXf);
                continue;
            }
            qsizetype i = formatCodes_.indexOf(code);
            if (i < 0) {
                i = formatCodes_.size();
                formatCodes_.append(code);
            }
            // Format i has XF DateXf + i.
            columnXf_.append(quint16(DateXf + i));
        }
    }

    void writeSheet(const sheet::SheetRows &rows, const QList<double> &widths, bool first)
    {
        const int columns = source_.columnCount();
        put(Bof, bof(0x0010));
        for (int c = 0; c < columns; ++c) {
            QByteArray p;
            u16(p, quint16(c));
            u16(p, quint16(c));
            u16(p, quint16(std::min(widths[c] * 256, 65535.0)));
            u16(p, DefaultXf);
            u32(p, 0);
            put(ColInfo, p);
        }
        QByteArray dims;
        u32(dims, 0);
        u32(dims, columns ? quint32(rows.count + 1) : 0);
        u16(dims, 0);
        u16(dims, quint16(columns));
        u16(dims, 0);
        put(Dimensions, dims);

        for (int c = 0; c < columns; ++c) {
            const QString caption = sheet::cellText(source_.column(c).caption).toString();
            if (!caption.isEmpty())
                labelSst(0, quint16(c), HeaderXf, strings_.add(caption));
        }
        for (qint64 r = 0; r < rows.count; ++r) {
            const quint16 row = quint16(r + 1);
            for (int c = 0; c < columns; ++c)
                writeCell(row, quint16(c), source_.value(rows.first + r, c));
            if (buffer_.size() >= BufferSize)
                flush();
        }

        QByteArray w2;
        // Grid, headers, zeros, default grid colour, outline symbols; the first sheet selected.
        u16(w2, first ? 0x06B6 : 0x00B6);
        u16(w2, 0);
        u16(w2, 0);
        u16(w2, 0x40);
        u16(w2, 0);
        u16(w2, 0);
        u16(w2, 0);
        u32(w2, 0);
        put(Window2, w2);
        put(Eof, {});
    }

    void writeCell(quint16 row, quint16 col, const db::Value &value)
    {
        switch (value.type()) {
        case db::FieldType::Integer: {
            const qint64 v = value.toInt();
            // A 30-bit integer fits an RK cell.
            if (v >= -(qint64(1) << 29) && v < (qint64(1) << 29))
                rk(row, col, columnXf_[col], (quint32(qint32(v)) << 2) | 2);
            else
                number(row, col, columnXf_[col], double(v));
            break;
        }
        case db::FieldType::Decimal: {
            const double v = value.toDouble();
            if (std::isfinite(v)) // no NaN or infinity in a cell
                number(row, col, columnXf_[col], v);
            break;
        }
        case db::FieldType::DateTime: {
            const QDateTime dt = value.toDateTime();
            const bool withTime = sheet::hasTime(dt);
            if (const auto serial = sheet::excelSerial(dt))
                number(row, col, withTime ? DateTimeXf : DateXf, *serial);
            else
                labelSst(row, col, DefaultXf, strings_.add(sheet::dateText(dt)));
            break;
        }
        case db::FieldType::Text: {
            const QString text = value.toText();
            if (text.isEmpty())
                break;
            labelSst(row, col, DefaultXf,
                     strings_.add(text.size() > sheet::MaxCellText ? sheet::cellText(text).toString() : text));
            break;
        }
        case db::FieldType::Unknown:
            break;
        }
    }

    void cellHeader(quint16 type, quint16 length, quint16 row, quint16 col, quint16 xf)
    {
        u16(buffer_, type);
        u16(buffer_, length);
        u16(buffer_, row);
        u16(buffer_, col);
        u16(buffer_, xf);
    }

    void rk(quint16 row, quint16 col, quint16 xf, quint32 value)
    {
        cellHeader(Rk, 10, row, col, xf);
        u32(buffer_, value);
    }

    void number(quint16 row, quint16 col, quint16 xf, double value)
    {
        cellHeader(Number, 14, row, col, xf);
        f64(buffer_, value);
    }

    void labelSst(quint16 row, quint16 col, quint16 xf, quint32 index)
    {
        cellHeader(LabelSst, 10, row, col, xf);
        u32(buffer_, index);
    }

    void put(quint16 type, const QByteArray &payload) { record(buffer_, type, payload); }

    void flush()
    {
        cells_.write(buffer_.constData(), size_t(buffer_.size()));
        buffer_.clear();
    }

    QByteArray composeGlobals(qsizetype sheets)
    {
        QByteArray g;
        record(g, Bof, bof(0x0005));
        {
            QByteArray p;
            u16(p, 1200); // UTF-16
            record(g, CodePage, p);
        }
        {
            QByteArray p;
            u16(p, 0);
            u16(p, 0);
            u16(p, 0x3000); // window size, twips
            u16(p, 0x2000);
            u16(p, 0x0038); // scroll bars and sheet tabs shown
            u16(p, 0);      // active sheet
            u16(p, 0);      // first visible tab
            u16(p, 1);      // selected sheets
            u16(p, 600);    // tab bar width, per mille
            record(g, Window1, p);
        }
        {
            QByteArray p;
            u16(p, 0); // 1900 date system
            record(g, DateMode, p);
        }
        for (int i = 0; i < 5; ++i)
            record(g, Font, font(i == 4));
        for (qsizetype i = 0; i < formatCodes_.size(); ++i) {
            QByteArray p;
            u16(p, quint16(FirstCustomFormat + i));
            appendString(p, formatCodes_[i], false);
            record(g, Format, p);
        }
        for (int i = 0; i < 15; ++i)
            record(g, Xf, xf(0, 0, true, i == 0 ? 0x00 : 0xF4));
        record(g, Xf, xf(0, 0, false, 0x00));
        record(g, Xf, xf(BoldFont, 0, false, 0x08));
        for (qsizetype i = 0; i < formatCodes_.size(); ++i)
            record(g, Xf, xf(0, quint16(FirstCustomFormat + i), false, 0x04));
        {
            QByteArray p;
            u16(p, 0x8000); // built-in style "Normal" on XF 0
            u8(p, 0);
            u8(p, 0xFF);
            record(g, Style, p);
        }
        sheetPositions_.clear();
        for (qsizetype i = 0; i < sheets; ++i) {
            QByteArray p;
            u32(p, 0); // the sheet's BOF offset, set once the globals' size is known
            u8(p, 0);  // visible
            u8(p, 0);  // worksheet
            appendString(p, sheet::sheetName(int(i)), true);
            sheetPositions_.append(g.size() + 4);
            record(g, BoundSheet, p);
        }
        strings_.write(g);
        record(g, Eof, {});
        return g;
    }

    static QByteArray font(bool bold)
    {
        QByteArray p;
        u16(p, 200);    // 10 pt in twips
        u16(p, 0);
        u16(p, 0x7FFF); // automatic colour
        u16(p, bold ? 700 : 400);
        u16(p, 0);
        u8(p, 0);
        u8(p, 0);
        u8(p, 0);
        u8(p, 0);
        appendString(p, u"Arial", true);
        return p;
    }

    // usedAttributes: for a cell XF, which of its attributes differ from the style's.
    static QByteArray xf(quint16 font, quint16 format, bool style, quint8 usedAttributes)
    {
        QByteArray p;
        u16(p, font);
        u16(p, format);
        u16(p, style ? 0xFFF5 : 0x0001); // locked; a style has no parent, a cell's is Normal
        u8(p, 0x20);                     // bottom aligned
        u8(p, 0);
        u8(p, 0);
        u8(p, usedAttributes);
        u32(p, 0); // no borders
        u32(p, 0);
        u16(p, 0x20C0); // default pattern colours
        return p;
    }

    const SheetSource &source_;
    sheet::PendingFile out_;
    sheet::ScratchFile cells_;
    QByteArray buffer_;
    SharedStrings strings_;
    QStringList formatCodes_;
    QList<quint16> columnXf_;
    QList<qsizetype> sheetPositions_;
};

} // namespace

void writeXls(const QString &path, const SheetSource &source)
{
    if (source.columnCount() > XlsMaxColumns)
        sheet::throwWriteError(path,
                               sheet::SheetTexts::tr("o formato XLS comporta no máximo %1 colunas").arg(XlsMaxColumns));
    XlsExport(path, source).run();
}

} // namespace toolkit
