#pragma once
// TCompareChart: one half-day quantity with a line per scenario, on one pair of axes. A
// scenario without half days (not read, or without results) has no line.

#include "scenario/GraphData.h"

#include <QChartView>

#include <vector>

class QLineSeries;

class TCompareChart : public QChartView {
    Q_OBJECT

public:
    explicit TCompareChart(QWidget* parent = nullptr);

    struct TLine {
        QString Name;
        std::vector<TGraphPoint> Points;
    };
    void Draw(const std::vector<TLine>& lines, const QString& title, const QString& unit);

    QList<QLineSeries*> Lines() const;
};
