/*
 * Draws a report on the default printer, or into a PDF file the user names when there is none. The
 * same draw callback serves both, since it sees only a paged device.
 */
#include "print_target.h"

#include "messages.h"
#include "services.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace shell {

void printOrSavePdf(const QString &documentName, const std::function<void(QPagedPaintDevice &)> &draw)
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (!target.isNull()) {
        toolkit::BusyCursor busy;
        QPrinter printer(target, QPrinter::HighResolution);
        printer.setDocName(documentName);
        draw(printer);
        return;
    }
    // No printer on this machine: the report goes into a PDF file instead.
    toolkit::SaveFileRequest request;
    request.title = QString::fromUtf8("Salvar relatório em PDF");
    request.filters = {QStringLiteral("PDF (*.pdf)")};
    const QString name = toolkit::askSaveFileName(request);
    if (name.isEmpty())
        return;
    // Declining to replace the file ends the call with nothing drawn; the name is not asked again.
    if (QFileInfo::exists(name) && !toolkit::confirm(QString::fromUtf8("Arquivo já existe. Deseja substituí-lo?")))
        return;
    toolkit::BusyCursor busy;
    QPrinter printer(QPrinter::HighResolution);
    // Format and file name must be set before draw() starts painting, as QPrinter doesn't accept
    // changes to them while it is active.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    printer.setDocName(documentName);
    draw(printer);
}

} // namespace shell
