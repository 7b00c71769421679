#include "recall_report.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <stdexcept>

namespace quality::recall {

QString RecallReport::title()
{
    return QCoreApplication::translate("quality::recall::RecallReport", "Recolhimento de Produto");
}

namespace {

QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Lays the report out top to bottom in device units, starting a page where the next line
// does not fit.
class Pages {
public:
    Pages(QPagedPaintDevice &device, const QDateTime &printedAt)
        : device_(device), printedAt_(printedAt), perMm_(device.logicalDpiX() / 25.4),
          size_(device.pageLayout().paintRectPixels(device.logicalDpiX()).size())
    {
        if (!painter_.begin(&device_))
            throw std::runtime_error(QCoreApplication::translate("quality::recall::RecallReport",
                                                                 "Não foi possível iniciar a impressão do relatório.")
                                         .toStdString());
        start();
    }
    ~Pages() { painter_.end(); }

    int count() const { return page_; }
    double mm(double millimetres) const { return millimetres * perMm_; }
    double width() const { return size_.width(); }
    double height(const QFont &f) const { return QFontMetricsF(f, &device_).height(); }

    // Room for `needed` more, else a new page; true when a page was started.
    bool ensure(double needed)
    {
        if (y_ + needed <= bottom_)
            return false;
        device_.newPage();
        start();
        return true;
    }

    void line(const QString &text, const QFont &f, double x = 0, double w = -1, Qt::Alignment align = Qt::AlignLeft)
    {
        const double h = height(f);
        ensure(h);
        put(QRectF(x, y_, w < 0 ? width() - x : w, h), text, f, align);
        y_ += h;
    }

    void put(const QRectF &box, const QString &text, const QFont &f, Qt::Alignment align)
    {
        painter_.setFont(f);
        painter_.setPen(Qt::black);
        const QString shown = QFontMetricsF(f, &device_).elidedText(text, Qt::ElideRight, box.width());
        painter_.drawText(box, int(align | Qt::AlignVCenter), shown);
    }

    void rule(double thickness = 0.25, QColor colour = Qt::black)
    {
        painter_.setPen(QPen(colour, mm(thickness)));
        painter_.drawLine(QPointF(0, y_), QPointF(width(), y_));
    }

    void skip(double millimetres) { y_ += mm(millimetres); }
    double y() const { return y_; }
    void setY(double y) { y_ = y; }

private:
    void start()
    {
        ++page_;
        y_ = 0;
        const QFont title = font(14, true);
        put(QRectF(0, 0, width(), height(title)), RecallReport::title(), title, Qt::AlignRight);
        y_ = height(title) + mm(1);
        rule();
        y_ += mm(2);
        const QFont small = font(8);
        const double footer = size_.height() - height(small);
        put(QRectF(0, footer, width() / 2, height(small)),
            QCoreApplication::translate("quality::recall::RecallReport", "Emissão: %1")
                .arg(printedAt_.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))),
            small, Qt::AlignLeft);
        put(QRectF(width() / 2, footer, width() / 2, height(small)),
            QCoreApplication::translate("quality::recall::RecallReport", "Pag.: %1").arg(page_), small, Qt::AlignRight);
        bottom_ = footer - mm(2);
    }

    QPagedPaintDevice &device_;
    QDateTime printedAt_;
    double perMm_;
    QSizeF size_;
    QPainter painter_;
    int page_ = 0;
    double y_ = 0, bottom_ = 0;
};

void printTable(Pages &pages, const ReportTable &table)
{
    const QFont titleFont = font(10, true), captionFont = font(8, true), cellFont = font(8);
    const double rowHeight = pages.height(cellFont) + pages.mm(0.8);
    std::vector<double> x, w;
    double at = 0;
    for (const ReportColumn &column : table.columns) {
        const double width = column.widthMm > 0 ? pages.mm(column.widthMm) : pages.width() - at;
        x.push_back(at);
        w.push_back(width);
        at += width + pages.mm(1.5);
    }
    const auto captions = [&] {
        for (size_t c = 0; c < table.columns.size(); ++c)
            pages.put(QRectF(x[c], pages.y(), w[c], pages.height(captionFont)), table.columns[c].caption, captionFont,
                      table.columns[c].align);
        pages.setY(pages.y() + pages.height(captionFont) + pages.mm(0.5));
        pages.rule(0.15);
        pages.skip(0.5);
    };
    // A title never ends a page alone.
    pages.ensure(pages.height(titleFont) + pages.height(captionFont) + 2 * rowHeight);
    pages.skip(2);
    pages.line(table.title, titleFont);
    pages.skip(1);
    if (table.rows.empty()) {
        pages.line(table.empty, cellFont);
        return;
    }
    captions();
    for (const QStringList &row : table.rows) {
        if (pages.ensure(rowHeight))
            captions();
        for (size_t c = 0; c < table.columns.size() && c < size_t(row.size()); ++c)
            pages.put(QRectF(x[c], pages.y(), w[c], rowHeight), row[int(c)], cellFont, table.columns[c].align);
        pages.setY(pages.y() + rowHeight);
    }
}

} // namespace

int RecallReport::print(QPagedPaintDevice &device, const QDateTime &printedAt) const
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(10, 10, 10, 12), QPageLayout::Millimeter);
    Pages pages(device, printedAt);
    const QFont headerFont = font(9);
    for (const QString &text : header)
        pages.line(text, headerFont);
    for (const ReportTable &table : tables)
        printTable(pages, table);
    return pages.count();
}

} // namespace quality::recall
