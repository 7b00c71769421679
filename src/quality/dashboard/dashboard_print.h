#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

class QChartView;
class QPagedPaintDevice;

namespace toolkit {
class DataGrid;
}

namespace quality::dashboard {

// One part of the printed dashboard: a chart (or none) over the whole width, then every row
// its grid shows, under the title.
struct PrintedPart {
    QString title;
    QChartView *chart = nullptr;
    const toolkit::DataGrid *grid = nullptr;
};

// Prints the dashboard as a report on A4 landscape: the header lines, then the parts, on as
// many pages as they need. Returns the number of pages.
int printPanel(QPagedPaintDevice &device, const QString &title, const QDateTime &printedAt, const QStringList &header,
               const std::vector<PrintedPart> &parts);

} // namespace quality::dashboard
