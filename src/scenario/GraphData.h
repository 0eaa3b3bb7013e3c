#pragma once
// TGraph, TGraphPicture: the seven graphs of the Graphs sheet and what one of them draws for
// one situation: its series and axes, taken from the half-day texts the detail tables show,
// on a vertical scale common to the three situations. The chart only draws the picture.

#include "model/Records.h"

#include <string>
#include <vector>

enum class TGraph {
    AllowanceAndBiomass,
    AllowanceAbove5cm,
    AllowanceAboveMowingLevel,
    RelativeIntake,
    IntakePerCow,
    PollutedSurface,
    MilkProduction,
};
constexpr int GraphCount = static_cast<int>(TGraph::MilkProduction) + 1;

// The graph's entry in the list of graphs.
const char* GraphTitle(TGraph graph);

// The chart's series, in the order the chart holds them: two areas, four lines, the zero line.
enum class TChartSeries { AreaSerie1, AreaSerie2, LineSerie1, LineSerie2, LineSerie3, LineSerie4, Nullijn };
constexpr int ChartSeriesCount = static_cast<int>(TChartSeries::Nullijn) + 1;

struct TGraphPoint {
    double X = 0;  // half day
    double Y = 0;
    bool operator==(const TGraphPoint&) const = default;
};

struct TGraphSeries {
    TChartSeries Slot;
    std::string Name;  // empty for the zero line
    bool InLegend = true;
    std::vector<TGraphPoint> Points;  // may be empty: the series is shown, titled, without a line
};

struct TGraphAxis {
    double Min = 0;
    double Max = 0;
    double TickInterval = 1;  // ticks at whole multiples of it
    int MinorTicks = 0;       // between two ticks
    std::string Title;
};

struct TGraphPicture {
    TGraphAxis Horizontal;
    TGraphAxis Vertical;
    std::vector<TGraphSeries> Series;  // the series the graph shows; the others stay hidden
};

// Raises the conversion error of a text that is no number.
TGraphPicture GraphPicture(const TMvUitvoer& results, TGraph graph, int situation);
