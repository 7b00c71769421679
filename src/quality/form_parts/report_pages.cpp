/*
 * Draws a report from top to bottom on a paged device, with y_ as the cursor the drawing methods
 * share. The constructor lays out the page, starts the painter and draws the first page's title
 * and footer; after that line, table and drawing first ask ensure for room, which may turn the
 * page and reset y_, then draw at y_ and move it down. put and rule only draw and leave y_ alone,
 * so their callers advance it.
 */
#include "report_pages.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <algorithm>
#include <stdexcept>

namespace quality::report {

QFont font(double points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

namespace {

// Between columns: a figure aligned right must not run into the next column's text.
constexpr double kColumnGapMm = 3;

QPagedPaintDevice &laidOut(QPagedPaintDevice &device, QPageLayout::Orientation orientation)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(orientation);
    device.setPageMargins(QMarginsF(10, 10, 10, 12), QPageLayout::Millimeter);
    return device;
}

} // namespace

// The order of the members matters: device_ is declared first, so the layout is set before size_
// reads the paint rectangle. perMm_ comes from dots per inch: at 254 dpi a millimetre is 10 units.
Pages::Pages(QPagedPaintDevice &device, QPageLayout::Orientation orientation, const QString &title,
             const QDateTime &printedAt)
    : device_(laidOut(device, orientation)), title_(title), printedAt_(printedAt), perMm_(device.logicalDpiX() / 25.4),
      size_(device.pageLayout().paintRectPixels(device.logicalDpiX()).size())
{
    if (!painter_.begin(&device_))
        throw std::runtime_error(
            QCoreApplication::translate("quality::report::Pages", "Não foi possível iniciar a impressão do relatório.")
                .toStdString());
    start();
}

Pages::~Pages() { painter_.end(); }

double Pages::height(const QFont &f) const { return QFontMetricsF(f, &device_).height(); }

// A piece that ends exactly at bottom_ still fits. The page turns at most once per call, so a
// piece must be no taller than the body of a page.
bool Pages::ensure(double needed)
{
    if (y_ + needed <= bottom_)
        return false;
    device_.newPage();
    start();
    return true;
}

void Pages::line(const QString &text, const QFont &f)
{
    const double h = height(f);
    ensure(h);
    put(QRectF(0, y_, width(), h), text, f, Qt::AlignLeft);
    y_ += h;
}

void Pages::put(const QRectF &box, const QString &text, const QFont &f, Qt::Alignment align)
{
    painter_.setFont(f);
    painter_.setPen(Qt::black);
    const QString shown = QFontMetricsF(f, &device_).elidedText(text, Qt::ElideRight, box.width());
    painter_.drawText(box, int(align | Qt::AlignVCenter), shown);
}

void Pages::rule(double thickness)
{
    painter_.setPen(QPen(Qt::black, mm(thickness)));
    painter_.drawLine(QPointF(0, y_), QPointF(width(), y_));
}

void Pages::start()
{
    ++page_;
    y_ = 0;
    const QFont title = font(14, true);
    put(QRectF(0, 0, width(), height(title)), title_, title, Qt::AlignRight);
    y_ = height(title) + mm(1);
    rule();
    y_ += mm(2);
    const QFont small = font(8);
    const double footer = size_.height() - height(small);
    put(QRectF(0, footer, width() / 2, height(small)),
        QCoreApplication::translate("quality::report::Pages", "Emissão: %1")
            .arg(printedAt_.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))),
        small, Qt::AlignLeft);
    put(QRectF(width() / 2, footer, width() / 2, height(small)),
        QCoreApplication::translate("quality::report::Pages", "Pag.: %1").arg(page_), small, Qt::AlignRight);
    // The body stops 2 mm above the footer, which is already drawn when the body begins.
    bottom_ = footer - mm(2);
}

// A title never ends a page alone: it keeps `following` below it.
void Pages::tableTitle(const QString &title, double following)
{
    const QFont titleFont = font(10, true);
    ensure(mm(2) + height(titleFont) + mm(1) + following);
    skip(2);
    line(title, titleFont);
    skip(1);
}

// Each column as wide as its caption and its widest cell where the line has room; where it has
// not, the text columns that grew give back a like share of their growth, never below their
// given width, and a figure (aligned right) stays whole. A column of no given width takes the
// rest of the line.
std::vector<double> Pages::columnWidths(const Table &table) const
{
    const QFontMetricsF captions(font(8, true), &device_), cells(font(8), &device_);
    const double gap = mm(kColumnGapMm);
    std::vector<double> given, whole;
    double givenSum = 0, wholeSum = 0;
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const Column &column = table.columns[c];
        const double caption = captions.horizontalAdvance(column.caption) + mm(1);
        double widest = caption;
        for (const QStringList &row : table.rows)
            if (int(c) < row.size())
                widest = std::max(widest, cells.horizontalAdvance(row[int(c)]) + mm(0.5));
        const double own = std::max(mm(column.widthMm), caption);
        // A right-aligned column takes its widest cell as its given width, so the shrinking below
        // cannot cut a figure.
        given.push_back(column.align & Qt::AlignRight ? std::max(own, widest) : own);
        whole.push_back(std::max(given.back(), widest));
        givenSum += given.back() + gap;
        wholeSum += whole.back() + gap;
    }
    // Each sum counts a gap after every column, though the last needs none, so the room gets one
    // more too.
    const double room = width() + gap;
    // The share of the growth that fits. With a width of 103, a gap of 3 and two text columns
    // given 40 each that want 40 and 80, room is 106 and the sums are 86 and 126, so kept is 20 /
    // 40 = 0.5 and the columns get 40 and 60.
    const double kept = wholeSum <= room ? 1 : std::max(0.0, (room - givenSum) / (wholeSum - givenSum));
    std::vector<double> widths;
    double at = 0;
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const double fitted = given[c] + kept * (whole[c] - given[c]);
        // A column of no given width takes what the columns before it left over, so it belongs
        // last in the table.
        widths.push_back(table.columns[c].widthMm > 0 ? fitted : std::max(fitted, width() - at));
        at += widths.back() + gap;
    }
    return widths;
}

void Pages::table(const Table &table)
{
    const QFont captionFont = font(8, true), cellFont = font(8);
    const double rowHeight = height(cellFont) + mm(0.8);
    const std::vector<double> w = columnWidths(table);
    std::vector<double> x;
    double at = 0;
    for (double columnWidth : w) {
        x.push_back(at);
        at += columnWidth + mm(kColumnGapMm);
    }
    const auto captions = [&] {
        for (size_t c = 0; c < table.columns.size(); ++c)
            put(QRectF(x[c], y_, w[c], height(captionFont)), table.columns[c].caption, captionFont,
                table.columns[c].align);
        y_ += height(captionFont) + mm(0.5);
        rule(0.15);
        skip(0.5);
    };
    // Asks for the captions and two rows, so a title is not parted from the start of its table.
    tableTitle(table.title, height(captionFont) + 2 * rowHeight);
    if (table.rows.empty()) {
        line(table.empty, cellFont);
        return;
    }
    captions();
    for (const QStringList &row : table.rows) {
        // A new page starts without captions, so they are drawn again before the row.
        if (ensure(rowHeight))
            captions();
        for (size_t c = 0; c < table.columns.size() && c < size_t(row.size()); ++c)
            put(QRectF(x[c], y_, w[c], rowHeight), row[int(c)], cellFont, table.columns[c].align);
        y_ += rowHeight;
    }
}

void Pages::drawing(const QString &title, double heightMm, const std::function<void(QPainter &, const QRectF &)> &draw)
{
    tableTitle(title, mm(heightMm));
    const QRectF box(0, y_, width(), mm(heightMm));
    // Whatever pen, font or transform the callback sets ends with restore, so it does not leak
    // into later output.
    painter_.save();
    draw(painter_, box);
    painter_.restore();
    y_ += box.height();
}

} // namespace quality::report
