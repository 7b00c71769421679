#pragma once

#include <QString>

#include <functional>

class QIcon;
class QPagedPaintDevice;

namespace shell {

// The print button's icon.
QIcon printerIcon();

// Sends a report to the default printer or, on a machine without one, to a PDF file the user
// names (asking before replacing a file). `print` paints the pages; nothing happens when the
// user gives up choosing the file.
// fileName, when given, is the name the PDF dialog offers.
void printReport(const QString &docName, const std::function<void(QPagedPaintDevice &)> &print,
                 const QString &fileName = {});

} // namespace shell
