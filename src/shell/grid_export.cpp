/*
 * Writes a grid's rows to an Excel file, with a progress window that can cancel the work. The file
 * name is asked first and its extension picks the writer; the writer then pulls cells through a
 * wrapper that counts rows as they are read. A cancel travels out of the writer as an exception
 * and ends in a message of its own.
 */
#include "grid_export.h"

#include "grid_sheet.h"
#include "messages.h"
#include "progress_window.h"
#include "services.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <stdexcept>

namespace shell {

namespace {

struct ExportTexts {
    Q_DECLARE_TR_FUNCTIONS(shell::GridExport)
};

// Deliberately not a std::exception, so a cancel can't be mistaken for a failure by a handler of
// those.
struct ExportCancelled {};

// The grid's rows as the writers read them, stepping the progress window at each new row;
// a cancel ends the writing, and the writer removes its unfinished file.
class ProgressSheet : public toolkit::SheetSource {
public:
    explicit ProgressSheet(const toolkit::SheetSource &rows)
        : rows_(rows), progress_(ExportTexts::tr("Exportando dados do grid..."))
    {
    }

    int columnCount() const override { return rows_.columnCount(); }
    toolkit::SheetColumn column(int c) const override { return rows_.column(c); }
    qint64 rowCount() const override { return rows_.rowCount(); }
    db::Value value(qint64 row, int c) const override
    {
        // Only column 0 steps the window, so a row of ten cells advances it once.
        if (c == 0 && !progress_.step(row))
            throw ExportCancelled{};
        return rows_.value(row, c);
    }

private:
    const toolkit::SheetSource &rows_;
    // Mutable because value() is const in the interface yet has to move the progress on.
    mutable toolkit::SteppedProgress progress_;
};

} // namespace

QString askExportFileName()
{
    toolkit::SaveFileRequest request;
    request.title = ExportTexts::tr("Exportar dados do grid");
    request.filters = {ExportTexts::tr("Excel XLSX (*.xlsx)"), ExportTexts::tr("Excel XLS (*.xls)")};
    return toolkit::askFileToWrite(request);
}

void exportGridToExcel(const toolkit::DataGrid &grid)
{
    const QString name = askExportFileName();
    if (name.isEmpty())
        return;
    // Upper-cased so that "dados.xls" and "dados.XLS" choose the same writer.
    const QString extension = QFileInfo(name).suffix().toUpper();
    if (extension != u"XLS" && extension != u"XLSX")
        throw std::runtime_error(ExportTexts::tr("Extensão de arquivo não suportada!").toStdString());
    // Leaving this block destroys the sheet with its progress window, and the busy cursor, before
    // either closing message is shown.
    try {
        toolkit::BusyCursor busy;
        const toolkit::GridSheet gridRows(grid);
        const ProgressSheet sheet(gridRows);
        if (extension == u"XLS")
            toolkit::writeXls(name, sheet);
        else
            toolkit::writeXlsx(name, sheet);
    } catch (const ExportCancelled &) {
        toolkit::information(ExportTexts::tr("Exportação cancelada. Nenhum arquivo foi gravado."));
        return;
    }
    toolkit::information(ExportTexts::tr("Exportação do grid concluída."));
}

} // namespace shell
