#pragma once

#include "value.h"

#include <QString>

// Spreadsheet export of a table of values: XLSX (through libxlsxwriter) and legacy XLS (BIFF8
// in a compound file, our own writer). Both write a bold header row of captions and then every
// row; integers and decimals become numbers in the column's number format, date-times become
// date cells (dd/mm/yyyy, or dd/mm/yyyy hh:mm:ss when the value has a time), text stays text and
// null is an empty cell. Rows beyond a sheet's limit continue on further sheets "Plan1",
// "Plan2", ..., each with the header row.
namespace toolkit {

struct SheetColumn {
    QString caption;
    // "" (general), ",0", ",0.00", ",0.000": thousands separator and that many decimals.
    // Any other text is taken as an Excel number format as it is.
    QString displayFormat;
};

// The rows as the grid shows them, in display order.
class SheetSource {
public:
    virtual ~SheetSource() = default;
    virtual int columnCount() const = 0;
    virtual SheetColumn column(int c) const = 0;
    virtual qint64 rowCount() const = 0;
    virtual db::Value value(qint64 row, int c) const = 0;
};

// Both writers build the file under a temporary name in the target's folder and rename it into
// place at the end: a failed export leaves no partial file and an existing file untouched.
// A file that cannot be written throws std::runtime_error with a Portuguese message (UTF-8)
// naming the file.
//
// Text longer than a cell holds (32,767 characters) is cut there.

// 1,048,575 data rows a sheet.
void writeXlsx(const QString &path, const SheetSource &source);
// 65,535 data rows a sheet, at most 256 columns.
void writeXls(const QString &path, const SheetSource &source);

} // namespace toolkit
