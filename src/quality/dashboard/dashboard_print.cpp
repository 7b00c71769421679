#include "dashboard_print.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QGraphicsView>
#include <QImage>
#include <QPicture>
#include <QWidget>

#include <algorithm>

namespace quality::dashboard {

namespace {

// Image pixels per screen pixel of a printed chart.
constexpr int kChartSharpness = 3;

} // namespace

void printPanel(QPagedPaintDevice &device, QWidget &content, const QString &title, const QString &subtitle)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
    QPainter painter(&device);
    const QRect page = painter.viewport();
    const double dpi = device.logicalDpiY();

    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(14);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    const int titleHeight = int(dpi * 0.3);
    painter.drawText(QRect(0, 0, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
    QFont subtitleFont(QStringLiteral("Arial"));
    subtitleFont.setPointSizeF(9);
    painter.setFont(subtitleFont);
    painter.drawText(QRect(0, 0, page.width(), titleHeight), Qt::AlignRight | Qt::AlignVCenter, subtitle);

    // The widget paints in its own pixels. Recorded first and played back scaled, it stays
    // text and lines on the page; rendered straight through a scaled painter it would become
    // one large picture.
    QPicture picture;
    {
        QPainter recorder(&picture);
        content.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const int top = titleHeight + int(dpi * 0.1);
    const double scale = std::min(double(page.width()) / content.width(), double(page.height() - top) / content.height());
    painter.translate(0, top);
    painter.save();
    // Playing a picture back already scales it from its resolution to the device's.
    const double playback = double(device.logicalDpiX()) / picture.logicalDpiX();
    painter.scale(scale / playback, scale / playback);
    painter.drawPicture(0, 0, picture);
    painter.restore();

    // Charts lay their captions out for the screen's font metrics, which a printer's differ
    // from enough to clip some; each chart goes on the page as a sharp image of its own.
    painter.scale(scale, scale);
    for (QGraphicsView *view : content.findChildren<QGraphicsView *>()) {
        if (!view->isVisible())
            continue;
        QImage image(view->size() * kChartSharpness, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter chartPainter(&image);
            chartPainter.setRenderHint(QPainter::Antialiasing);
            view->render(&chartPainter, QRectF(image.rect()), view->rect());
        }
        painter.drawImage(QRectF(view->mapTo(&content, QPoint(0, 0)), view->size()), image);
    }
}

} // namespace quality::dashboard
