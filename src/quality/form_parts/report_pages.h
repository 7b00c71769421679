#pragma once

#include <QDateTime>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPagedPaintDevice;

// The printed reports of the module: A4, a title and a rule on every page, a footer with the
// printing time and the page number, and tables that continue on the next page under their
// captions repeated.
namespace quality::report {

struct Column {
    QString caption;
    double widthMm; // 0: the rest of the line
    Qt::Alignment align = Qt::AlignLeft;
};
struct Table {
    QString title;
    std::vector<Column> columns;
    std::vector<QStringList> rows;
    QString empty; // printed instead of the captions when there is no row
};

QFont font(double points, bool bold = false);

// Lays a report out top to bottom in device units, starting a page where the next piece does
// not fit. Throws when the device cannot be painted on.
class Pages {
public:
    Pages(QPagedPaintDevice &device, QPageLayout::Orientation orientation, const QString &title,
          const QDateTime &printedAt);
    ~Pages();

    int count() const { return page_; }
    double mm(double millimetres) const { return millimetres * perMm_; }
    double width() const { return size_.width(); }
    double height(const QFont &f) const;

    // Room for `needed` more, else a new page; true when a page was started.
    bool ensure(double needed);
    void line(const QString &text, const QFont &f);
    void put(const QRectF &box, const QString &text, const QFont &f, Qt::Alignment align);
    void rule(double thickness = 0.25);
    void skip(double millimetres) { y_ += mm(millimetres); }
    double y() const { return y_; }
    void setY(double y) { y_ = y; }

    void table(const Table &table);
    // A titled drawing `heightMm` high across the page, kept on one page with its title.
    void drawing(const QString &title, double heightMm, const std::function<void(QPainter &, const QRectF &)> &draw);

private:
    void start();
    std::vector<double> columnWidths(const Table &table) const;
    void tableTitle(const QString &title, double following);

    QPagedPaintDevice &device_;
    QString title_;
    QDateTime printedAt_;
    double perMm_;
    QSizeF size_;
    QPainter painter_;
    int page_ = 0;
    double y_ = 0, bottom_ = 0;
};

} // namespace quality::report
