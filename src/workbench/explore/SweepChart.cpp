#include "workbench/explore/SweepChart.h"

#include "scenario/ResultTexts.h"
#include "scenario/RoundSteps.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Three chosen rows and a goal's row besides them.
const QColor CurveColours[4] = {QColor(0, 0, 128), QColor(0, 128, 0), QColor(128, 64, 0), QColor(128, 0, 128)};
const QColor TargetColour(0, 150, 150);

const char* const RowProperty = "summaryRow";

// How far from a curve, in pixels, the mouse still counts as on it.
constexpr double HoverReach = 6;

// Ticks on a value axis: more would leave a label less height than its text, and the chart
// then shows it cut to "...".
constexpr int MaxValueIntervals = 5;

QString unitTitle(const std::string& unit)
{
    QString title = QString::fromStdString(unit);
    if (title.startsWith(QLatin1Char('(')) && title.endsWith(QLatin1Char(')')))
        title = title.mid(1, title.size() - 2);
    return title;
}

void hideFromLegend(QChart* chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart->legend()->markers(series))
        marker->setVisible(false);
}

// The tightest range of round numbers around the values, with at most maxIntervals steps. The
// room around the values never reaches past zero: a quantity whose values are all zero or more
// (days, kg, ha, %) gets no negative axis.
TRoundScale roundScale(double low, double high, double roomShare, int maxIntervals)
{
    const double room = high > low ? (high - low) * roomShare : (low != 0 ? std::fabs(low) / 10 : 1);
    double from = low - room, to = high + room;
    if (low >= 0)
        from = std::max(from, 0.0);
    else if (high <= 0)
        to = std::min(to, 0.0);
    return RoundScale(from, to, maxIntervals);
}

void applyScale(QValueAxis* axis, const TRoundScale& scale)
{
    axis->setRange(scale.Low, scale.High);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(scale.Step);
    axis->setLabelFormat(QStringLiteral("%g"));
}

void colourAxis(QValueAxis* axis, const QColor& colour)
{
    axis->setLinePenColor(colour);
    axis->setLabelsColor(colour);
    axis->setTitleBrush(colour);
}

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

}  // namespace

TSweepChart::TSweepChart(QWidget* parent) : QChartView(new QChart, parent)
{
    chart()->setBackgroundRoundness(0);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setRenderHint(QPainter::Antialiasing);
    viewport()->setMouseTracking(true);
}

void TSweepChart::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    hover(pointAt(event->position()));
}

void TSweepChart::leaveEvent(QEvent* event)
{
    QChartView::leaveEvent(event);
    hover(-1);
}

void TSweepChart::hover(int index)
{
    if (index == hovered_)
        return;
    hovered_ = index;
    emit pointHovered(index);
}

int TSweepChart::pointAt(const QPointF& position) const
{
    const auto onView = [this](const QPointF& value, QAbstractSeries* series) {
        return mapFromScene(chart()->mapToScene(chart()->mapToPosition(value, series)));
    };
    for (QAbstractSeries* series : chart()->series()) {
        if (series->property(RowProperty).toInt() <= 0)
            continue;
        const QList<QPointF> points = static_cast<QLineSeries*>(series)->points();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF a = onView(points[i], series);
            const QPointF b = i + 1 < points.size() ? onView(points[i + 1], series) : a;
            if (distanceToSegment(position, a, b) <= HoverReach) {
                const QPointF scene = mapToScene(position.toPoint());
                return nearestPoint(chart()->mapToValue(chart()->mapFromScene(scene), series).x());
            }
        }
    }
    return -1;
}

void TSweepChart::clear()
{
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
}

QList<QLineSeries*> TSweepChart::Curves(int row) const
{
    QList<QLineSeries*> curves;
    for (QAbstractSeries* series : chart()->series())
        if (series->property(RowProperty).toInt() == row)
            curves << static_cast<QLineSeries*>(series);
    return curves;
}

QLineSeries* TSweepChart::Marker(const QString& name) const
{
    for (QAbstractSeries* series : chart()->series())
        if (series->property(RowProperty).toInt() == 0 && series->name() == name)
            return static_cast<QLineSeries*>(series);
    return nullptr;
}

int TSweepChart::nearestPoint(double lever) const
{
    int nearest = -1;
    for (std::size_t i = 0; i < levers_.size(); ++i)
        if (nearest < 0
            || std::fabs(levers_[i] - lever) < std::fabs(levers_[static_cast<std::size_t>(nearest)] - lever))
            nearest = static_cast<int>(i);
    return nearest;
}

void TSweepChart::Draw(int kind, const std::vector<TLeverPoint>& points, const std::vector<int>& chosenRows,
                       const TMarkers& markers)
{
    // A target is read against its row's curve.
    std::vector<int> rows = chosenRows;
    if (markers.Target && std::find(rows.begin(), rows.end(), markers.Target->Row) == rows.end())
        rows.push_back(markers.Target->Row);
    clear();
    levers_.clear();
    hover(-1);
    for (const TLeverPoint& point : points)
        levers_.push_back(point.Lever);
    if (points.empty())
        return;
    QChart* chart = this->chart();

    auto* bottom = new QValueAxis;
    bottom->setTitleText(QString::fromStdString(LeverTitle(kind)));
    // The lever's range as swept, widened to round values, with about ten ticks.
    const auto [leverLow, leverHigh] = std::minmax_element(levers_.begin(), levers_.end());
    applyScale(bottom, roundScale(*leverLow, *leverHigh, 0, 10));
    chart->addAxis(bottom, Qt::AlignBottom);

    // One vertical axis per unit, in the order the rows are chosen: the first on the left, the
    // only one with grid lines (those of the others would not meet its ticks).
    std::map<std::string, QValueAxis*> axes;
    std::map<std::string, std::pair<double, double>> extents;
    for (int row : rows)
        for (const TLeverPoint& point : points)
            if (const std::optional<double> value = point.Outcome(row)) {
                auto [found, added] = extents.try_emplace(SummaryUnit(row), *value, *value);
                found->second = {std::min(found->second.first, *value), std::max(found->second.second, *value)};
            }
    // A target out of reach still shows, beyond the curve.
    if (markers.Target && extents.count(SummaryUnit(markers.Target->Row))) {
        auto& extent = extents[SummaryUnit(markers.Target->Row)];
        extent = {std::min(extent.first, markers.Target->Value), std::max(extent.second, markers.Target->Value)};
    }
    QValueAxis* first = nullptr;
    for (int row : rows) {
        const std::string& unit = SummaryUnit(row);
        if (axes.count(unit))
            continue;
        auto* axis = new QValueAxis;
        axis->setTitleText(unitTitle(unit));
        const auto extent = extents.count(unit) ? extents[unit] : std::pair {0.0, 1.0};
        applyScale(axis, roundScale(extent.first, extent.second, 0.05, MaxValueIntervals));
        axis->setGridLineVisible(!first);
        chart->addAxis(axis, first ? Qt::AlignRight : Qt::AlignLeft);
        axes[unit] = axis;
        if (!first)
            first = axis;
    }

    // A curve per row, broken where a point has no number. An axis takes the colour of its
    // curve; one that carries curves of several colours keeps the chart's own.
    const bool dots = points.size() <= 60;
    std::map<std::string, std::vector<QColor>> axisColours;
    int colour = 0;
    for (int row : rows) {
        QPen pen(CurveColours[colour++ % 4]);
        pen.setWidth(2);
        axisColours[SummaryUnit(row)].push_back(pen.color());
        QLineSeries* stretch = nullptr;
        bool named = false;
        for (const TLeverPoint& point : points) {
            const std::optional<double> value = point.Outcome(row);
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
                if (named)
                    hideFromLegend(chart, stretch);
                named = true;
            }
            stretch->append(point.Lever, *value);
        }
    }
    for (const auto& [unit, colours] : axisColours)
        if (colours.size() == 1)
            colourAxis(axes[unit], colours.front());

    // The vertical lines span the first axis. Each has its colour and its dashes, which fall in
    // the gaps of the others' dashes: lines at the same value show all their colours.
    const struct {
        const char* name;
        std::optional<double> at;
        QColor colour;
        double dashOffset;
    } lines[] = {
        {"Reference", markers.Reference, QColor(96, 96, 96), 0},
        {"Alternative 1", markers.Alternative1, QColor(224, 128, 0), 4},
        {"Found", markers.Found, QColor(200, 0, 0), 8},
    };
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
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({4, 8});
        pen.setDashOffset(line.dashOffset);
        series->setPen(pen);
        series->append(*line.at, first->min());
        series->append(*line.at, first->max());
        chart->addSeries(series);
        series->attachAxis(bottom);
        series->attachAxis(first);
    }

    // The target across the lever's range, on its row's axis, solid where the others are dashed.
    if (markers.Target && axes.count(SummaryUnit(markers.Target->Row))) {
        auto* series = new QLineSeries;
        series->setProperty(RowProperty, 0);
        series->setName(QStringLiteral("Target"));
        QPen pen(TargetColour);
        pen.setWidth(2);
        pen.setStyle(Qt::DashDotLine);
        series->setPen(pen);
        series->append(bottom->min(), markers.Target->Value);
        series->append(bottom->max(), markers.Target->Value);
        chart->addSeries(series);
        series->attachAxis(bottom);
        series->attachAxis(axes[SummaryUnit(markers.Target->Row)]);
    }
}
