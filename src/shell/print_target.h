#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace shell {

// Prints a report on the default printer when the machine has one, else into a PDF file the
// user names (asking before replacing one). `draw` paints the pages.
void printOrSavePdf(const QString &documentName, const std::function<void(QPagedPaintDevice &)> &draw);

} // namespace shell
