#pragma once
// TSweepChart: up to three outcome rows of a sweep drawn against the lever, one vertical axis
// per unit in its curve's colour, with vertical lines at the lever's reference value, at
// Alternative 1's value and at a value found by goal seeking, and a horizontal line at a goal's
// target. A point whose calculation raised an error is a gap.

#include "scenario/explore/LeverSweep.h"

#include <QChartView>

#include <optional>
#include <vector>

class QLineSeries;

class TSweepChart : public QChartView {
    Q_OBJECT

public:
    explicit TSweepChart(QWidget* parent = nullptr);

    struct TMarkers {
        std::optional<double> Reference;
        std::optional<double> Alternative1;
        std::optional<double> Found;
        // A goal's target in its row, which is drawn with the rest.
        struct TTarget {
            int Row;
            double Value;
        };
        std::optional<TTarget> Target;
    };
    void Draw(int kind, const std::vector<TLeverPoint>& points, const std::vector<int>& rows, const TMarkers& markers);

    // The curves of an outcome row (one series per stretch without a gap).
    QList<QLineSeries*> Curves(int row) const;
    // The line of a marker: "Reference", "Alternative 1", "Found" or "Target"; nullptr when not drawn.
    QLineSeries* Marker(const QString& name) const;

signals:
    // The point nearest to the mouse as it moves along a curve; -1 when it leaves the curves.
    void pointHovered(int index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void clear();
    int nearestPoint(double lever) const;
    // The point nearest to a position of the view on or near a curve; -1 away from the curves.
    int pointAt(const QPointF& position) const;
    void hover(int index);

    std::vector<double> levers_;  // of the points drawn
    int hovered_ = -1;
};
