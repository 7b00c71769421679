#include "dashboard_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace quality::dashboard {

namespace {

// Longer descriptions end in "…": a caption's room comes out of its bars' room.
constexpr int kCaptionLength = 40;
// The share of a chart's width Qt Charts leaves to the captions on its left, and the room
// around them.
constexpr qreal kCaptionShare = 0.4;
constexpr qreal kCaptionGap = 12;
constexpr int kValueAxisRoom = 24;
const QColor kBlockedColor(0xC0, 0x39, 0x2B);
const QColor kReleasedColor(0x2E, 0x86, 0x4B);

QChart *newChart(QChartView *view)
{
    auto *chart = new QChart;
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    chart->legend()->hide();
    view->setChart(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(170);
    return chart;
}

void clear(QChart *chart)
{
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

// Whole numbers on the value axis, at a step of 1, 2 or 5 times a power of ten, never a scale
// of nothing.
QValueAxis *countAxis(qint64 largest)
{
    constexpr int kMostTicks = 6;
    qint64 step = 1;
    for (qint64 power = 1; step * (kMostTicks - 1) < largest; power *= 10)
        for (qint64 m : {1, 2, 5})
            if (step * (kMostTicks - 1) < largest)
                step = m * power;
    auto *axis = new QValueAxis;
    const qint64 top = std::max<qint64>(1, (largest + step - 1) / step) * step;
    axis->setRange(0, double(top));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(double(step));
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

QString shortCaption(const QString &text)
{
    return text.size() <= kCaptionLength ? text : text.left(kCaptionLength - 1) + QChar(0x2026);
}

void attach(QChart *chart, QAbstractBarSeries *series, QBarCategoryAxis *categories, QValueAxis *values,
            Qt::Orientation bars)
{
    chart->addSeries(series);
    // A cut caption ("7 a...") says less than one set smaller; the chart makes room for it.
    categories->setTruncateLabels(false);
    const bool horizontal = bars == Qt::Horizontal;
    chart->addAxis(categories, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(values);
}

} // namespace

FigureChart::FigureChart(Qt::Orientation bars, QWidget *parent) : QChartView(parent), bars_(bars)
{
    newChart(this);
}

void FigureChart::setFigures(const std::vector<Figure> &figures, const QStringList &captions)
{
    QChart *c = chart();
    clear(c);
    // Horizontal categories grow upwards: the list goes in reversed, so the first is on top.
    const bool reversed = bars_ == Qt::Horizontal;
    const int n = int(figures.size());
    auto *set = new QBarSet(tr("Caixas"));
    set->setColor(kBlockedColor);
    auto *categories = new QBarCategoryAxis;
    qint64 largest = 0;
    for (int i = 0; i < n; ++i) {
        const Figure &f = figures[size_t(reversed ? n - 1 - i : i)];
        *set << double(f.boxes);
        categories->append(captions.isEmpty() ? shortCaption(f.description) : captions.at(reversed ? n - 1 - i : i));
        largest = std::max(largest, f.boxes);
    }
    QAbstractBarSeries *series = reversed ? static_cast<QAbstractBarSeries *>(new QHorizontalBarSeries)
                                          : static_cast<QAbstractBarSeries *>(new QBarSeries);
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value"));
    attach(c, series, categories, countAxis(largest), bars_);
    if (bars_ == Qt::Horizontal) {
        // Qt Charts gives the captions on the left at most a share of the chart's width and
        // draws the rest of a longer caption past the view's edge: the chart is wide enough.
        const QFontMetricsF metrics(categories->labelsFont());
        qreal widest = 0;
        for (const QString &caption : categories->categories())
            widest = std::max(widest, metrics.horizontalAdvance(caption));
        setMinimumWidth(int((widest + kCaptionGap) / kCaptionShare) + kValueAxisRoom);
    }
    connect(set, &QBarSet::clicked, this, [this, reversed, n](int index) {
        emit barClicked(reversed ? n - 1 - index : index);
    });
}

WeekChart::WeekChart(QWidget *parent) : QChartView(parent)
{
    newChart(this)->legend()->show();
}

void WeekChart::setWeeks(const std::vector<Week> &weeks)
{
    QChart *c = chart();
    clear(c);
    auto *blocked = new QBarSet(tr("Bloqueadas"));
    auto *released = new QBarSet(tr("Desbloqueadas"));
    blocked->setColor(kBlockedColor);
    released->setColor(kReleasedColor);
    auto *categories = new QBarCategoryAxis;
    qint64 largest = 0;
    for (const Week &w : weeks) {
        *blocked << double(w.blocked);
        *released << double(w.released);
        categories->append(w.monday.toString(QStringLiteral("dd/MM")));
        largest = std::max({largest, w.blocked, w.released});
    }
    auto *series = new QBarSeries;
    series->append(blocked);
    series->append(released);
    // Twelve dates side by side only fit standing up.
    categories->setLabelsAngle(-90);
    QFont small = categories->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    categories->setLabelsFont(small);
    attach(c, series, categories, countAxis(largest), Qt::Vertical);
    c->legend()->setAlignment(Qt::AlignTop);
}

} // namespace quality::dashboard
