#pragma once

#include "dashboard_data.h"

#include <QChartView>

class QBarSet;
class QChart;

// The dashboard's charts on Qt Charts: bars of boxes per figure, and the weekly blocks and
// releases side by side.
namespace quality::dashboard {

class FigureChart : public QChartView {
    Q_OBJECT
public:
    // Horizontal bars suit long captions (reasons, sectors); vertical ones a short scale (ages).
    FigureChart(Qt::Orientation bars, QWidget *parent = nullptr);

    // A bar's caption is its figure's description, or the one `captions` gives at its index.
    void setFigures(const std::vector<Figure> &figures, const QStringList &captions = {});

signals:
    // The figure's index in the list last set.
    void barClicked(int index);

private:
    Qt::Orientation bars_;
};

class WeekChart : public QChartView {
    Q_OBJECT
public:
    explicit WeekChart(QWidget *parent = nullptr);

    void setWeeks(const std::vector<Week> &weeks);
};

} // namespace quality::dashboard
