#pragma once

// What the XLSX and XLS writers share: number formats, date serials, sheet splitting, column
// widths and the file that only appears under its name once complete.

#include "spreadsheet.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <optional>

namespace toolkit::sheet {

// The writers' visible texts (sheet names, why a file could not be written), one catalogue context.
struct SheetTexts {
    Q_DECLARE_TR_FUNCTIONS(toolkit::Spreadsheet)
};

inline constexpr int MaxCellText = 32767;

// The Excel number format of a grid display format: ",0.00" gives "#,##0.00"; "" gives "".
QString excelNumberFormat(const QString &displayFormat);

inline constexpr const char *DateFormat = "dd/mm/yyyy";
inline constexpr const char *DateTimeFormat = "dd/mm/yyyy hh:mm:ss";

// Days since Excel's day 0 (1900 date system, its phantom 29/02/1900 included), time as the
// fraction. Empty before 01/01/1900, which Excel cannot show as a date.
std::optional<double> excelSerial(const QDateTime &value);
bool hasTime(const QDateTime &value);
// A date Excel cannot hold as a date, as text: "dd/mm/yyyy", with " hh:mm:ss" when it has a time.
QString dateText(const QDateTime &value);

// The text a cell holds: cut at the cell limit, never inside a surrogate pair.
QStringView cellText(const QString &text);

// "Plan1", "Plan2", ...
QString sheetName(int index);

// Data rows [first, first + count) of one sheet.
struct SheetRows {
    qint64 first;
    qint64 count;
};
// Splits the rows into sheets of at most maxDataRows; always at least one sheet.
QList<SheetRows> splitRows(qint64 rowCount, qint64 maxDataRows);

// Column widths in characters, from the captions and a sample of the first rows.
QList<double> columnWidths(const SheetSource &source);

// "Não foi possível gravar o arquivo "<path>": <reason>."
[[noreturn]] void throwWriteError(const QString &path, const QString &reason);
[[noreturn]] void throwWriteError(const QString &path, int errnoValue);
QString reasonOf(int errnoValue);

// The target file, written under a temporary name in its folder and renamed over the target by
// commit(). Until then, or when anything fails, the temporary file is removed again.
class PendingFile {
public:
    explicit PendingFile(const QString &path);
    ~PendingFile();
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    const QString &path() const { return path_; }
    const QByteArray &tempPath() const { return temp_; }

    // Buffered writing to the temporary file; throws on failure.
    void write(const char *data, size_t size);
    void write(const QByteArray &bytes) { write(bytes.constData(), size_t(bytes.size())); }
    // Closes the temporary file so that another writer (libxlsxwriter) can write it by name.
    void release();

    void commit();

    [[noreturn]] void fail(int errnoValue) const { throwWriteError(path_, errnoValue); }

private:
    QString path_;
    QByteArray target_;
    QByteArray temp_;
    std::FILE *file_ = nullptr;
    bool committed_ = false;
};

// An anonymous temporary file for data that is read back before the export ends.
class ScratchFile {
public:
    explicit ScratchFile(const QString &targetPath);
    ~ScratchFile();
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    void write(const char *data, size_t size);
    quint64 size() const { return size_; }
    // Writes everything written so far to out.
    void copyTo(PendingFile &out);

private:
    QString target_;
    std::FILE *file_ = nullptr;
    quint64 size_ = 0;
};

} // namespace toolkit::sheet
