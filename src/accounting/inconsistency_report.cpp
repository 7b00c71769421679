/*
 * Paints accounting inconsistencies as a six-column table on a paged device, printer or PDF alike.
 * InconsistencyReport::print prepares the page and passes the rows to a short-lived Printer, which
 * turns millimetres into device units once and draws everything in those. Each page gets its
 * header and footer first, which fixes the vertical limits of the detail area; rows then move a
 * shared cursor down between those limits, and a row that runs out of room starts the next page.
 */
#include "inconsistency_report.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace accounting {

const QString InconsistencyReport::Footer = QStringLiteral("Velda - Sistemas Corporativos - RB");

namespace {

// Context for captions looked up at run time. It has to equal the context in the QT_TRANSLATE_NOOP
// marks below, or the lookup finds nothing and the source text is printed.
const char *const kContext = "accounting::InconsistencyReport";

// Arial; fontconfig maps it to a metric-compatible face (Liberation Sans) where it is missing.
const QString FontFamily = QStringLiteral("Arial");

struct ColumnSpec {
    const char *caption; // translated where it is printed
    double widthMm; // 0: the rest of the line
    Qt::Alignment align;
};

const std::array<ColumnSpec, 6> Columns = {{
    {QT_TRANSLATE_NOOP("accounting::InconsistencyReport", "Empresa"), 13, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("accounting::InconsistencyReport", "Data"), 27, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("accounting::InconsistencyReport", "Chave"), 16, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("accounting::InconsistencyReport", "Espécie"), 26, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("accounting::InconsistencyReport", "Documento"), 30, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("accounting::InconsistencyReport", "Descrição"), 0, Qt::AlignLeft},
}};
constexpr double GapMm = 2;

QFont reportFont(double points, bool bold = false, bool italic = false)
{
    QFont font(FontFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The text broken into lines that fit the width: at its own line breaks, then at word
// boundaries (anywhere inside a word too long for a line).
QStringList wrapped(const QString &text, const QFont &font, double width, QPaintDevice *device)
{
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : text.split(u'\n')) {
        // Given the target device so that the breaks are computed with the metrics the text is
        // later painted with; screen metrics could break lines elsewhere.
        QTextLayout layout(paragraph, font, device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            // A line broken at a space keeps that space at its end. Trimming it lets right-aligned
            // cells end exactly at the column's edge.
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            lines << piece;
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines << QString();
    }
    return lines;
}

// Paints the pages: device units, origin at the top left corner inside the margins.
class Printer {
public:
    // Reads resolution and printable size from the device here and never again, so the page layout
    // must already be set. At 600 dpi, dotsPerMm_ is 600 / 25.4, about 23.6 units per millimetre.
    Printer(QPagedPaintDevice &device, const InconsistencyReport &report, const QDateTime &printedAt)
        : device_(device), report_(report), printedAt_(printedAt), dotsPerMm_(device.logicalDpiX() / 25.4),
          page_(device.pageLayout().paintRectPixels(device.logicalDpiX()).size())
    {
        double x = 0;
        const double gap = mm(GapMm);
        for (size_t c = 0; c < Columns.size(); ++c) {
            const double width = Columns[c].widthMm > 0 ? mm(Columns[c].widthMm) : page_.width() - x;
            columnX_[c] = x;
            columnWidth_[c] = width;
            x += width + gap;
        }
    }

    // Returns the number of pages, which is 1 even without rows, because the first page is started
    // before the loop. An instance serves one print: the page counter is not reset here.
    int print(const std::vector<ReportRow> &rows)
    {
        if (!painter_.begin(&device_))
            throw std::runtime_error(QCoreApplication::translate("accounting::InconsistencyReport",
                                                                 "Não foi possível iniciar a impressão do relatório.")
                                         .toStdString());
        startPage();
        for (const ReportRow &row : rows)
            printRow(row);
        painter_.end();
        return pageNumber_;
    }

private:
    double mm(double millimetres) const { return millimetres * dotsPerMm_; }
    double lineHeight(const QFont &font) const { return QFontMetricsF(font, &device_).height(); }

    void rule(double y, double width)
    {
        painter_.setPen(QPen(Qt::black, mm(0.25)));
        painter_.drawLine(QPointF(0, y), QPointF(width, y));
    }

    void text(const QRectF &box, Qt::Alignment align, const QFont &font, const QString &text)
    {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        // TextDontClip lets glyphs that reach slightly outside the box be painted whole instead of
        // being cut.
        painter_.drawText(box, int(align | Qt::AlignVCenter | Qt::TextDontClip), text);
    }

    // Header and footer of a new page; the detail starts under the header.
    void startPage()
    {
        ++pageNumber_;
        const double width = page_.width();
        double y = 0;

        const QFont titleFont = reportFont(14, true);
        text(QRectF(0, y, width, lineHeight(titleFont)), Qt::AlignRight, titleFont, InconsistencyReport::title());
        y += lineHeight(titleFont) + mm(1);
        rule(y, width);
        y += mm(1);

        const QFont fieldFont = reportFont(9, false, true);
        const double fieldHeight = lineHeight(fieldFont);
        // The company has 125 mm and the period starts at 130 mm, which leaves 5 mm between the
        // two fields.
        text(QRectF(0, y, mm(125), fieldHeight), Qt::AlignLeft, fieldFont,
             QCoreApplication::translate("accounting::InconsistencyReport", "Empresa: %1").arg(report_.empresa));
        text(QRectF(mm(130), y, width - mm(130), fieldHeight), Qt::AlignLeft, fieldFont,
             QCoreApplication::translate("accounting::InconsistencyReport", "Período: %1").arg(report_.periodo));
        y += fieldHeight + mm(1);
        rule(y, width);
        y += mm(1);

        const QFont captionFont = reportFont(8);
        const double captionHeight = lineHeight(captionFont);
        for (size_t c = 0; c < Columns.size(); ++c)
            text(QRectF(columnX_[c], y, columnWidth_[c], captionHeight), Columns[c].align, captionFont,
                 QCoreApplication::translate(kContext, Columns[c].caption));
        y += captionHeight + mm(1);
        rule(y, width);
        // Everything above this point is header. printRow compares y_ with detailTop_ to tell
        // whether the page is still empty.
        detailTop_ = y + mm(1);
        y_ = detailTop_;

        const QFont footerFont = reportFont(9);
        const QFont stampFont = reportFont(8);
        // The footer is measured from the bottom up: two text lines plus 2 mm, being 1 mm on
        // either side of the rule between them. It is drawn before the details, so detailBottom_
        // is known when the first row asks for room.
        const double footerHeight = lineHeight(footerFont) + mm(2) + lineHeight(stampFont);
        double f = page_.height() - footerHeight;
        detailBottom_ = f - mm(2);
        text(QRectF(0, f, width, lineHeight(footerFont)), Qt::AlignLeft, footerFont, InconsistencyReport::Footer);
        f += lineHeight(footerFont) + mm(1);
        rule(f, width);
        f += mm(1);
        text(QRectF(0, f, width / 2, lineHeight(stampFont)), Qt::AlignLeft, stampFont,
             QCoreApplication::translate("accounting::InconsistencyReport", "Emissão: %1")
                 .arg(printedAt_.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))));
        text(QRectF(width / 2, f, width / 2, lineHeight(stampFont)), Qt::AlignRight, stampFont,
             QCoreApplication::translate("accounting::InconsistencyReport", "Pag.: %1").arg(pageNumber_));
    }

    // The order matters: the device must move on before the header is painted, or it would land on
    // the finished page. startPage also puts y_ back at the top of the details.
    void newPage()
    {
        device_.newPage();
        startPage();
    }

    // Wraps the six cells first, so the height of the tallest is known before anything is painted,
    // then paints the row in one or more slices, one slice per page.
    void printRow(const ReportRow &row)
    {
        const QFont font = reportFont(8);
        const double line = lineHeight(font);
        const double padding = mm(0.6);
        const QString values[] = {row.empresa, row.data, row.chave, row.especie, row.documento, row.descricao};
        std::array<QStringList, Columns.size()> cells;
        qsizetype lines = 1;
        for (size_t c = 0; c < Columns.size(); ++c) {
            cells[c] = wrapped(values[c], font, columnWidth_[c], &device_);
            lines = std::max(lines, cells[c].size());
        }
        // Whole text lines that still fit below y_, after padding above and below. It is a lambda
        // because y_ changes with each slice and page. With 100 units free, padding of 5 and lines
        // of 20, (100 - 10) / 20 gives 4.
        const auto fitting = [&] { return qsizetype((detailBottom_ - y_ - 2 * padding) / line); };
        // The same count for an empty page. It separates rows that can be kept whole by moving
        // them from those that must be split anyway; the test on y_ below avoids leaving a page
        // with no rows on it.
        const qsizetype pageCapacity = qsizetype((detailBottom_ - detailTop_ - 2 * padding) / line);

        // A row that fits on one page is never split; a longer one fills the pages it needs.
        if (fitting() < lines && (lines <= pageCapacity || fitting() < 1) && y_ > detailTop_)
            newPage();
        // Suppose a page holds 50 lines and 10 are left. A row of 30 has already moved to a new
        // page and is painted in one slice, while a row of 120 starts here and is painted as 10,
        // 50, 50 and 10.
        for (qsizetype done = 0; done < lines;) {
            // At least one line is taken even when none fits, otherwise the loop would never
            // advance.
            const qsizetype take = std::min(std::max<qsizetype>(fitting(), 1), lines - done);
            for (size_t c = 0; c < Columns.size(); ++c)
                for (qsizetype i = done; i < std::min(done + take, cells[c].size()); ++i)
                    text(QRectF(columnX_[c], y_ + padding + double(i - done) * line, columnWidth_[c], line),
                         Columns[c].align, font, cells[c][i]);
            y_ += double(take) * line + 2 * padding;
            done += take;
            // Only when text remains, so a row that ends at the foot of a page does not open
            // another page by itself.
            if (done < lines)
                newPage();
        }
        // Drawn once, after the last slice; a row continued on the next page has no line at the
        // break.
        painter_.setPen(QPen(QColor(190, 190, 190), mm(0.1)));
        painter_.drawLine(QPointF(0, y_), QPointF(page_.width(), y_));
    }

    QPagedPaintDevice &device_;
    // A reference is enough because the Printer exists only during InconsistencyReport::print.
    const InconsistencyReport &report_;
    QDateTime printedAt_;
    double dotsPerMm_;
    QSizeF page_;
    std::array<double, Columns.size()> columnX_{};
    std::array<double, Columns.size()> columnWidth_{};
    QPainter painter_;
    int pageNumber_ = 0;
    double detailTop_ = 0, detailBottom_ = 0, y_ = 0;
};

} // namespace

QString InconsistencyReport::title()
{
    return QCoreApplication::translate("accounting::InconsistencyReport",
                                       "Relação Inconsistências Contabilização");
}

int InconsistencyReport::print(QPagedPaintDevice &device, const std::vector<ReportRow> &rows,
                               const QDateTime &printedAt)
{
    if (beforePrint)
        beforePrint();
    // A printer refuses margins below its own minimum and keeps its own: still a usable page.
    device.setPageSize(QPageSize(QPageSize::A4));
    // These settings must come before the Printer is built, because its constructor derives the
    // column positions and page size from them. The margins leave 197.3 by 271.6 mm of an A4
    // sheet.
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 19.05), QPageLayout::Millimeter);
    return Printer(device, *this, printedAt).print(rows);
}

} // namespace accounting
