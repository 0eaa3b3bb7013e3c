/*
 * Draws one half-day quantity as a line per scenario against half days of grazing. Draw deletes
 * the previous series and axes and sets the title, then adds a series for each line that has
 * points, widening the ranges as it goes. Lines returns the current series in the order they were
 * added, so a line without points has no entry.
 */
#include "workbench/compare/CompareChart.h"

#include "scenario/RoundSteps.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// At most five steps on the value axis: enough to read a value off, few enough that the
// labels never crowd.
constexpr int MaxValueIntervals = 5;

}  // namespace

TCompareChart::TCompareChart(QWidget* parent) : QChartView(new QChart, parent)
{
    chart()->setBackgroundRoundness(0);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setRenderHint(QPainter::Antialiasing);
}

// The static_cast holds because Draw adds only QLineSeries.
QList<QLineSeries*> TCompareChart::Lines() const
{
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : chart()->series())
        lines << static_cast<QLineSeries*>(series);
    return lines;
}

void TCompareChart::Draw(const std::vector<TLine>& lines, const QString& title, const QString& unit)
{
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    chart()->setTitle(title);
    auto* horizontal = new QValueAxis;
    horizontal->setTitleText(QStringLiteral("Half days of grazing"));
    horizontal->setLabelFormat(QStringLiteral("%d"));
    auto* vertical = new QValueAxis;
    vertical->setTitleText(unit);
    chart()->addAxis(horizontal, Qt::AlignBottom);
    chart()->addAxis(vertical, Qt::AlignLeft);

    // Starting values of 1, 0 and 1 make the horizontal axis reach at least 1 and the vertical
    // range always include 0..1. For example, Y values from 5 to 8 give low 0 and high 8.
    double last = 1, low = 0, high = 1;
    for (const TLine& line : lines) {
        if (line.Points.empty())
            continue;
        auto* series = new QLineSeries;
        series->setName(line.Name);
        for (const TGraphPoint& point : line.Points) {
            series->append(point.X, point.Y);
            last = std::max(last, point.X);
            low = std::min(low, point.Y);
            high = std::max(high, point.Y);
        }
        chart()->addSeries(series);
        series->attachAxis(horizontal);
        series->attachAxis(vertical);
    }
    horizontal->setRange(0, last);
    const TRoundScale scale = RoundScale(low, high, MaxValueIntervals);
    vertical->setRange(scale.Low, scale.High);
    // One tick per step plus one for the end: 0..10 in steps of 2 gives 6 ticks. lround keeps a
    // quotient such as 4.9999 from dropping a tick.
    vertical->setTickCount(static_cast<int>(std::lround((scale.High - scale.Low) / scale.Step)) + 1);
}
