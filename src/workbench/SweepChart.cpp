/*
 * Draws chosen outcome rows as lines against a lever value. Draw clears the chart and rebuilds the
 * horizontal lever axis, one vertical axis per distinct unit, one or more series per row, and
 * optional vertical marker lines. Each series carries its row in a dynamic property, with marker
 * lines tagged 0, and Curves and Marker find series again by that tag. Draw also keeps the lever
 * values in levers_, so hovering any curve emits pointHovered with the index of the nearest lever
 * point, or -1 when the pointer leaves.
 */
#include "workbench/SweepChart.h"

#include "scenario/ResultTexts.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Colours go by a row's position in the chosen rows and wrap after three, so the fourth row gets
// the first colour again.
const QColor CurveColours[3] = {QColor(0, 0, 128), QColor(0, 128, 0), QColor(128, 64, 0)};

// Name of the dynamic property holding a series' row number. Marker lines get 0, and both Curves
// and Marker select series by it.
const char* const RowProperty = "summaryRow";

// Strips one pair of enclosing brackets from the unit for the axis title, so "(kg)" becomes "kg"
// while "kg" or "(a) b" stay as they are.
QString unitTitle(const std::string& unit)
{
    QString title = QString::fromStdString(unit);
    if (title.startsWith(QLatin1Char('(')) && title.endsWith(QLatin1Char(')')))
        title = title.mid(1, title.size() - 2);
    return title;
}

// A row broken into several stretches would otherwise show once per stretch in the legend; this
// hides the extra entries.
void hideFromLegend(QChart* chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart->legend()->markers(series))
        marker->setVisible(false);
}

// 1, 2 or 5 times a power of ten, at least the step asked for.
double roundStep(double step)
{
    // The negated test also catches zero, negative and NaN steps, which all fall back to 1.
    // Example: 0.37 gives power 0.1, and 0.1 and 0.2 are too small, so the result is 0.5. A step
    // of 7 passes 1, 2 and 5 and returns 10.
    if (!(step > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= step)
            return factor * power;
    return 10 * power;
}

// A range with a little room around the values; a single value gets a unit either side.
std::pair<double, double> padded(double low, double high)
{
    // Equal ends, and NaN, take this branch, so 3..3 becomes 2..4. Otherwise 5% is added each
    // side: 0..100 becomes -5..105.
    if (!(high > low))
        return {low - 1, high + 1};
    const double room = (high - low) * 0.05;
    return {low - room, high + room};
}

}  // namespace

TSweepChart::TSweepChart(QWidget* parent) : QChartView(new QChart, parent)
{
    chart()->setBackgroundRoundness(0);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setRenderHint(QPainter::Antialiasing);
}

// removeAllSeries also deletes the series, but removeAxis only detaches an axis, so each axis is
// deleted here by hand.
void TSweepChart::clear()
{
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
}

// The static_cast holds because Draw adds nothing but QLineSeries. One row can give several series
// when its curve has gaps.
QList<QLineSeries*> TSweepChart::Curves(int row) const
{
    QList<QLineSeries*> curves;
    for (QAbstractSeries* series : chart()->series())
        if (series->property(RowProperty).toInt() == row)
            curves << static_cast<QLineSeries*>(series);
    return curves;
}

// Looks only among series tagged 0, so a row curve with the same name is never returned. It
// returns null when that marker had no position in the last Draw.
QLineSeries* TSweepChart::Marker(const QString& name) const
{
    for (QAbstractSeries* series : chart()->series())
        if (series->property(RowProperty).toInt() == 0 && series->name() == name)
            return static_cast<QLineSeries*>(series);
    return nullptr;
}

// Linear scan of the stored levers. The strict comparison keeps the earlier index on a tie, and an
// empty list gives -1.
int TSweepChart::nearestPoint(double lever) const
{
    int nearest = -1;
    for (std::size_t i = 0; i < levers_.size(); ++i)
        if (nearest < 0
            || std::fabs(levers_[i] - lever) < std::fabs(levers_[static_cast<std::size_t>(nearest)] - lever))
            nearest = static_cast<int>(i);
    return nearest;
}

void TSweepChart::Draw(int kind, const std::vector<TLeverPoint>& points, const std::vector<int>& rows,
                       const TMarkers& markers)
{
    // levers_ is cleared before the early return, so after drawing no points, hovering cannot map
    // to stale lever values.
    clear();
    levers_.clear();
    for (const TLeverPoint& point : points)
        levers_.push_back(point.Lever);
    if (points.empty())
        return;
    QChart* chart = this->chart();

    auto* bottom = new QValueAxis;
    bottom->setTitleText(QString::fromStdString(LeverTitle(kind)));
    const auto [leverLow, leverHigh] = std::minmax_element(levers_.begin(), levers_.end());
    // When the levers differ the axis spans exactly from lowest to highest. When all are equal,
    // padded widens the range to one unit either side so the axis has a width.
    const auto [xLow, xHigh] =
        *leverHigh > *leverLow ? std::pair {*leverLow, *leverHigh} : padded(*leverLow, *leverHigh);
    bottom->setRange(xLow, xHigh);
    // Ticks at round values of the lever, about ten of them.
    bottom->setTickType(QValueAxis::TicksDynamic);
    // With the anchor at 0, ticks fall on multiples of the rounded step. A span of 0..37 asks for
    // 3.7, which rounds to 5, giving ticks 0, 5, … 35.
    bottom->setTickAnchor(0);
    bottom->setTickInterval(roundStep((xHigh - xLow) / 10));
    bottom->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(bottom, Qt::AlignBottom);

    // One vertical axis per unit, in the order the rows are chosen: the first on the left.
    std::map<std::string, QValueAxis*> axes;
    // Extents are gathered per unit across every chosen row, so rows sharing a unit share one axis
    // scaled to all of their values.
    std::map<std::string, std::pair<double, double>> extents;
    for (int row : rows)
        for (const TLeverPoint& point : points)
            if (const std::optional<double> value = point.Outcome(row)) {
                // The first value seen for a unit becomes both ends; later values only widen them.
                auto [found, added] = extents.try_emplace(SummaryUnit(row), *value, *value);
                found->second = {std::min(found->second.first, *value), std::max(found->second.second, *value)};
            }
    QValueAxis* first = nullptr;
    for (int row : rows) {
        const std::string& unit = SummaryUnit(row);
        if (axes.count(unit))
            continue;
        auto* axis = new QValueAxis;
        axis->setTitleText(unitTitle(unit));
        // A unit whose rows have no value at all gets 0..1, padded to -0.05..1.05 before nice
        // numbers are applied.
        const auto extent = extents.count(unit) ? extents[unit] : std::pair {0.0, 1.0};
        const auto [low, high] = padded(extent.first, extent.second);
        axis->setRange(low, high);
        axis->applyNiceNumbers();
        axis->setLabelFormat(QStringLiteral("%g"));
        // Only the first axis created goes on the left; every further unit's axis is placed on the
        // right.
        chart->addAxis(axis, first ? Qt::AlignRight : Qt::AlignLeft);
        axes[unit] = axis;
        if (!first)
            first = axis;
    }

    // A curve per row, broken where a point has no number.
    const bool dots = points.size() <= 60;
    int colour = 0;
    for (int row : rows) {
        QPen pen(CurveColours[colour++ % 3]);
        pen.setWidth(2);
        QLineSeries* stretch = nullptr;
        bool named = false;
        for (const TLeverPoint& point : points) {
            const std::optional<double> value = point.Outcome(row);
            // A missing outcome ends the current stretch, so the next value starts a new series
            // and the line is not drawn across the gap.
            if (!value) {
                stretch = nullptr;
                continue;
            }
            if (!stretch) {
                stretch = new QLineSeries;
                stretch->setProperty(RowProperty, row);
                stretch->setName(QString::fromStdString(OutcomeLabel(row)));
                stretch->setPen(pen);
                stretch->setPointsVisible(dots);
                chart->addSeries(stretch);
                stretch->attachAxis(bottom);
                stretch->attachAxis(axes[SummaryUnit(row)]);
                // Only a row's first stretch keeps its legend entry.
                if (named)
                    hideFromLegend(chart, stretch);
                named = true;
                // hovered reports the position in value coordinates, so its x is a lever value
                // that nearestPoint maps back to a point index.
                connect(stretch, &QLineSeries::hovered, this, [this](const QPointF& at, bool entered) {
                    emit pointHovered(entered ? nearestPoint(at.x()) : -1);
                });
            }
            stretch->append(point.Lever, *value);
        }
    }

    // The vertical lines span the first axis.
    const struct {
        const char* name;
        std::optional<double> at;
        QColor colour;
        Qt::PenStyle style;
    } lines[] = {
        {"Reference", markers.Reference, QColor(96, 96, 96), Qt::DashLine},
        {"Alternative 1", markers.Alternative1, QColor(224, 128, 0), Qt::DashLine},
        {"Found", markers.Found, QColor(200, 0, 0), Qt::DotLine},
    };
    // Without rows there is no vertical axis to span, so the marker lines are skipped.
    if (!first)
        return;
    for (const auto& line : lines) {
        if (!line.at)
            continue;
        auto* series = new QLineSeries;
        series->setProperty(RowProperty, 0);
        series->setName(QString::fromLatin1(line.name));
        QPen pen(line.colour);
        pen.setWidth(2);
        pen.setStyle(line.style);
        series->setPen(pen);
        // Uses the first axis's range after applyNiceNumbers, so the line runs the full visible
        // height of that axis.
        series->append(*line.at, first->min());
        series->append(*line.at, first->max());
        chart->addSeries(series);
        series->attachAxis(bottom);
        series->attachAxis(first);
    }
}
