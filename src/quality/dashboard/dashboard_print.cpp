#include "dashboard_print.h"

#include "data_grid.h"
#include "report_pages.h"

#include <QChartView>
#include <QGraphicsLayout>
#include <QImage>

#include <algorithm>

namespace quality::dashboard {

namespace {

// A chart's height on paper, and what its title and the start of its table take.
constexpr double kChartHeightMm = 70;
constexpr double kTableStartMm = 25;
// Screen pixels per millimetre the chart is laid out in: 96 dpi.
constexpr double kLayoutPxPerMm = 96 / 25.4;
// The image a chart is drawn into has at most this many pixels per millimetre (300 dpi).
constexpr double kMaxImagePxPerMm = 300 / 25.4;

// The chart laid out afresh at the size it has on paper, so its captions get the room the page
// gives them, drawn as an image at the printer's resolution, then given back its size.
void drawChart(QChartView &view, QPainter &painter, const QRectF &box, double devicePxPerMm)
{
    const QSize onScreen = view.size();
    const double widthMm = box.width() / devicePxPerMm, heightMm = box.height() / devicePxPerMm;
    view.resize(QSize(int(widthMm * kLayoutPxPerMm), int(heightMm * kLayoutPxPerMm)));
    view.chart()->resize(view.size());
    if (view.chart()->layout())
        view.chart()->layout()->activate();
    const double pxPerMm = std::min(devicePxPerMm, kMaxImagePxPerMm);
    QImage image(QSize(int(widthMm * pxPerMm), int(heightMm * pxPerMm)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter chartPainter(&image);
        chartPainter.setRenderHint(QPainter::Antialiasing);
        view.render(&chartPainter, QRectF(image.rect()), view.rect());
    }
    painter.drawImage(box, image);
    view.resize(onScreen);
}

// Every row the grid shows, in its order, with its visible columns at their widths.
report::Table tableOf(const QString &title, const toolkit::DataGrid &grid)
{
    const auto &model = grid.model();
    report::Table table{title, {}, {}, QStringLiteral("-")};
    std::vector<int> shown;
    for (int c = 0; c < int(model.columns().size()); ++c) {
        const toolkit::GridColumn &column = model.columns().at(size_t(c));
        if (!column.visible || column.caption.isEmpty())
            continue;
        shown.push_back(c);
        table.columns.push_back({column.caption, column.width / kLayoutPxPerMm,
                                 column.displayFormat.isEmpty() ? Qt::AlignLeft : Qt::AlignRight});
    }
    for (int record : model.displayedRecords()) {
        QStringList row;
        for (int c : shown)
            row << model.displayText(record, c);
        table.rows.push_back(row);
    }
    return table;
}

} // namespace

int printPanel(QPagedPaintDevice &device, const QString &title, const QDateTime &printedAt, const QStringList &header,
               const std::vector<PrintedPart> &parts)
{
    report::Pages pages(device, QPageLayout::Landscape, title, printedAt);
    for (const QString &line : header)
        pages.line(line, report::font(9));
    for (const PrintedPart &part : parts) {
        if (part.chart) {
            // The chart starts a page rather than leave its table alone on the next one.
            pages.ensure(pages.mm(kChartHeightMm + kTableStartMm));
            pages.drawing(part.title, kChartHeightMm, [&](QPainter &painter, const QRectF &box) {
                drawChart(*part.chart, painter, box, pages.mm(1));
            });
        }
        pages.table(tableOf(part.chart ? QString() : part.title, *part.grid));
    }
    return pages.count();
}

} // namespace quality::dashboard
