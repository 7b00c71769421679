/*
 * Converts values to cell contents, plans sheets and column widths, and carries the file output of
 * the spreadsheet writers. Bytes reach a PendingFile directly or through a ScratchFile, whose
 * copyTo streams them in; commit() then closes and renames. Write failures end in throwWriteError,
 * which turns an errno into a readable reason and throws, so cleanup rests on the destructors. A
 * PendingFile destroyed without a successful commit() deletes its temporary file.
 */
#include "spreadsheet_common.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace toolkit::sheet {

QString excelNumberFormat(const QString &displayFormat)
{
    // The grid's formats put a leading "," for "thousands separated"; Excel wants "#,##0".
    if (displayFormat.startsWith(u','))
        return QStringLiteral("#,##") + displayFormat.mid(1);
    return displayFormat;
}

std::optional<double> excelSerial(const QDateTime &value)
{
    // 28/02/1900 gives 59 and 01/03/1900 gives 60 + 1 = 61, leaving 60 for the phantom day; noon
    // on that March day is 61.5.
    const QDate date = value.date();
    if (!date.isValid() || date < QDate(1900, 1, 1))
        return std::nullopt;
    qint64 days = QDate(1899, 12, 31).daysTo(date);
    if (date >= QDate(1900, 3, 1))
        ++days; // Excel counts a 29/02/1900 that never was
    return double(days) + value.time().msecsSinceStartOfDay() / 86400000.0;
}

bool hasTime(const QDateTime &value)
{
    // Midnight counts as "no time", so a value at exactly 00:00:00 is shown as a date alone.
    return value.time().msecsSinceStartOfDay() != 0;
}

QString dateText(const QDateTime &value)
{
    return value.toString(hasTime(value) ? u"dd/MM/yyyy HH:mm:ss" : u"dd/MM/yyyy");
}

// The result is a view into text, not a copy: text must outlive it.
QStringView cellText(const QString &text)
{
    if (text.size() <= MaxCellText)
        return text;
    qsizetype n = MaxCellText;
    // The limit counts UTF-16 units. When the last one kept would be the first half of a pair, it
    // is dropped and 32,766 remain.
    if (text.at(n - 1).isHighSurrogate())
        --n;
    return QStringView(text).first(n);
}

QString sheetName(int index)
{
    // index starts at 0, the sheet names at 1.
    return SheetTexts::tr("Plan%1").arg(index + 1);
}

// maxDataRows must be positive, or the loop never advances. With 70,000 rows and a limit of 65,535
// the result is {0, 65535} and {65535, 4465}.
QList<SheetRows> splitRows(qint64 rowCount, qint64 maxDataRows)
{
    QList<SheetRows> sheets;
    qint64 first = 0;
    // The test comes last so that an empty source still yields {0, 0}, a sheet with its header
    // row.
    do {
        const qint64 count = std::min(maxDataRows, rowCount - first);
        sheets.append({first, count});
        first += count;
    } while (first < rowCount);
    return sheets;
}

namespace {

int decimalsOf(const QString &displayFormat)
{
    // ",0.00" has 5 characters and its dot at 2, so 5 - 2 - 1 = 2 decimals; a format without a dot
    // has none.
    const qsizetype dot = displayFormat.indexOf(u'.');
    return dot < 0 ? 0 : int(displayFormat.size() - dot - 1);
}

// Estimates the characters a value takes on screen without formatting it. For -1234567.891 under
// ",0.00": 7 digits, 1 sign, 6 / 3 = 2 separators and 3 for the decimals make 13, the length of
// "-1,234,567.89".
int displayLength(const db::Value &value, int decimals, bool thousands)
{
    switch (value.type()) {
    case db::FieldType::Integer:
    case db::FieldType::Decimal: {
        const double v = value.toDouble();
        // Below 1 the logarithm is negative, and for 0 it is minus infinity; such numbers still
        // show one digit before the decimal point.
        const int digits = std::abs(v) < 1 ? 1 : int(std::log10(std::abs(v))) + 1;
        int n = digits + (v < 0 ? 1 : 0) + (thousands ? (digits - 1) / 3 : 0);
        if (decimals > 0)
            n += decimals + 1;
        else if (value.type() == db::FieldType::Decimal && !thousands)
            n += 3; // general format shows what the decimals need
        return n;
    }
    case db::FieldType::DateTime:
        // The lengths of "dd/mm/yyyy hh:mm:ss" and "dd/mm/yyyy".
        return hasTime(value.toDateTime()) ? 19 : 10;
    case db::FieldType::Text: {
        int longest = 0;
        for (QStringView line : QStringView(value.toText()).tokenize(u'\n'))
            longest = std::max(longest, int(line.size()));
        return longest;
    }
    case db::FieldType::Unknown:
        break;
    }
    return 0;
}

} // namespace

QList<double> columnWidths(const SheetSource &source)
{
    // Sampling keeps the cost flat on long exports; a longer value after row 100 does not widen
    // its column.
    constexpr qint64 SampleRows = 100;
    constexpr double MinWidth = 8, MaxWidth = 60;
    const qint64 rows = std::min(source.rowCount(), SampleRows);
    QList<double> widths;
    for (int c = 0; c < source.columnCount(); ++c) {
        const SheetColumn column = source.column(c);
        const int decimals = decimalsOf(column.displayFormat);
        const bool thousands = column.displayFormat.contains(u',');
        double longest = column.caption.size() * 1.1; // bold
        for (qint64 r = 0; r < rows; ++r)
            longest = std::max<double>(longest, displayLength(source.value(r, c), decimals, thousands));
        // Two characters of padding, then the limits: a 10-character caption over shorter values
        // gives 11 + 2 = 13.
        widths.append(std::clamp(longest + 2, MinWidth, MaxWidth));
    }
    return widths;
}

QString reasonOf(int errnoValue)
{
    switch (errnoValue) {
    // The temporary file is created, not looked up, so a missing entry means the folder.
    case ENOENT: return SheetTexts::tr("a pasta não existe");
    case ENOTDIR: return SheetTexts::tr("o caminho não leva a uma pasta");
    case EISDIR: return SheetTexts::tr("o nome é de uma pasta");
    case EACCES:
    case EPERM: return SheetTexts::tr("sem permissão de gravação na pasta");
    case EROFS: return SheetTexts::tr("a pasta é somente leitura");
    case ENOSPC:
    case EDQUOT: return SheetTexts::tr("não há espaço livre no disco");
    case EFBIG: return SheetTexts::tr("o arquivo passa do tamanho permitido");
    case ENAMETOOLONG: return SheetTexts::tr("o nome é longo demais");
    default: return QString::fromLocal8Bit(std::strerror(errnoValue));
    }
}

void throwWriteError(const QString &path, const QString &reason)
{
    // Both placeholders are filled by one arg() call, so a path that itself contains "%2" is not
    // substituted again.
    throw std::runtime_error(SheetTexts::tr("Não foi possível gravar o arquivo \"%1\": %2.")
                                 .arg(QDir::toNativeSeparators(path), reason)
                                 .toStdString());
}

void throwWriteError(const QString &path, int errnoValue)
{
    throwWriteError(path, reasonOf(errnoValue));
}

PendingFile::PendingFile(const QString &path) : path_(path)
{
    const QFileInfo info(path);
    // Checked before any work: renaming a file over a folder would fail only at the end of the
    // export.
    if (info.isDir())
        throwWriteError(path, EISDIR);
    // Made absolute now, so that a later change of working directory does not move the target.
    target_ = QFile::encodeName(info.absoluteFilePath());
    // O_EXCL under a random name: never another file; 0666 so the umask decides as usual.
    for (int attempt = 0;; ++attempt) {
        // The temporary name extends the target's own, which keeps both in one folder and lets
        // rename() replace the target in one step.
        temp_ = target_ + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        const int fd = ::open(temp_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file_ = ::fdopen(fd, "wb");
            if (!file_) {
                // close() and unlink() may overwrite errno, so it is saved first. The removal is
                // done here because the destructor does not run when a constructor throws.
                const int error = errno;
                ::close(fd);
                ::unlink(temp_.constData());
                throwWriteError(path, error);
            }
            std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
            return;
        }
        // Only a name already taken is worth another random name; the 17th such clash gives up,
        // and other errors do so at once.
        if (errno != EEXIST || attempt == 16) {
            const int error = errno;
            temp_.clear();
            throwWriteError(path, error);
        }
    }
}

PendingFile::~PendingFile()
{
    if (file_)
        std::fclose(file_);
    if (!committed_ && !temp_.isEmpty())
        ::unlink(temp_.constData());
}

void PendingFile::write(const char *data, size_t size)
{
    // Not to be called after release(), which leaves file_ null.
    if (std::fwrite(data, 1, size, file_) != size)
        fail(errno);
}

void PendingFile::release()
{
    if (!file_)
        return;
    // fclose() ends the stream even when it fails, so the member is cleared first and the
    // destructor cannot close it twice.
    std::FILE *file = file_;
    file_ = nullptr;
    // Buffered bytes may reach the disk only now, so a full disk can first show up here.
    if (std::fclose(file) != 0)
        fail(errno);
}

void PendingFile::commit()
{
    // Closing comes first, so that a failed flush throws before the old target is replaced. It
    // does nothing if release() was called earlier.
    release();
    if (::rename(temp_.constData(), target_.constData()) != 0)
        fail(errno);
    // Set only after the rename; until then the destructor still removes the temporary file.
    committed_ = true;
}

ScratchFile::ScratchFile(const QString &targetPath) : target_(targetPath), file_(std::tmpfile())
{
    if (!file_)
        throwWriteError(target_, SheetTexts::tr("não foi possível criar um arquivo temporário (%1)")
                                     .arg(reasonOf(errno)));
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
}

ScratchFile::~ScratchFile()
{
    // A file from tmpfile() disappears when it is closed, so there is nothing to unlink.
    std::fclose(file_);
}

void ScratchFile::write(const char *data, size_t size)
{
    if (std::fwrite(data, 1, size, file_) != size)
        throwWriteError(target_, errno);
    // Counts complete writes; copyTo relies on it to know how much to read back.
    size_ += size;
}

void ScratchFile::copyTo(PendingFile &out)
{
    // Going from writing to reading on one stream needs a repositioning between them, here back to
    // the start.
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0)
        throwWriteError(target_, errno);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    quint64 left = size_;
    while (left > 0) {
        const size_t want = size_t(std::min<quint64>(left, quint64(chunk.size())));
        // A short read without a stream error means the data ended before size_ bytes, which is
        // reported as an I/O error.
        if (std::fread(chunk.data(), 1, want, file_) != want)
            throwWriteError(target_, std::ferror(file_) ? errno : EIO);
        out.write(chunk.constData(), want);
        left -= want;
    }
}

} // namespace toolkit::sheet
