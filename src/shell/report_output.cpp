#include "report_output.h"

#include "guard.h"
#include "services.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>

namespace shell {

// A small printer: paper over a grey body.
QIcon printerIcon()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 8, 6);
    painter.setBrush(QColor(150, 150, 160));
    painter.drawRect(1, 6, 14, 6);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 8, 5);
    painter.setPen(QColor(0, 160, 0));
    painter.drawPoint(13, 8);
    return QIcon(picture);
}

void printReport(const QString &docName, const std::function<void(QPagedPaintDevice &)> &print,
                 const QString &fileName)
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (!target.isNull()) {
        toolkit::BusyCursor busy;
        QPrinter printer(target, QPrinter::HighResolution);
        printer.setDocName(docName);
        print(printer);
        return;
    }
    // No printer on this machine: the report goes into a PDF file instead.
    toolkit::SaveFileRequest request;
    request.title = QCoreApplication::translate("shell::ReportOutput", "Salvar relatório em PDF");
    request.filters = {QCoreApplication::translate("shell::ReportOutput", "PDF (*.pdf)")};
    // A file name as the directory: the dialog opens in the current one with that name typed.
    if (!fileName.isEmpty())
        request.directory = QDir::current().filePath(fileName);
    const QString name = toolkit::askFileToWrite(request);
    if (name.isEmpty())
        return;
    toolkit::BusyCursor busy;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    printer.setDocName(docName);
    print(printer);
}

} // namespace shell
