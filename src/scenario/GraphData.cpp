#include "scenario/GraphData.h"

#include "scenario/NumberText.h"
#include "scenario/ResultTexts.h"
#include "scenario/RoundSteps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct TGraphSetUp {
    const char* title;
    int firstColumn, lastColumn;  // detail table columns, 1..11
    double step;                  // of the vertical axis
    const char* unit;
};

const std::array<TGraphSetUp, GraphCount> GraphSetUps = {{
    {"Grass allowance and biomass", 1, 4, 200, "kg dm/ha"},
    {"Grass allowance above 5 cm", 1, 4, 200, "kg dm/ha"},
    {"Grass allowance above mowing level", 1, 4, 200, "kg dm/ha"},
    {"Relative intake of grass", 7, 7, 10, "%"},
    {"Intake of grass per cow", 8, 8, 5, "kg dm"},
    {"Polluted surface of plot", 9, 10, 1000, "m2"},
    {"Milkproduction (FPCM)", 11, 11, 5, "kg/cow"},
}};

// Detail columns of the allowance graphs, and the slot the polluted surface adds its two into.
constexpr int Biomass5 = 1, Biomass0 = 2, Allowance5 = 3, Allowance0 = 4, DungArea = 9, UrineArea = 10, TotalSlot = 3;

// Values per situation, slot 1..4 (the graph's columns in order) and half day, as 32-bit reals.
using TGraphValues = std::array<std::array<std::array<float, MaxHalfDay + 1>, 5>, SituationCount>;

// More ticks than this are no longer read, and a chart takes ever longer to draw them.
constexpr double MaxTicks = 20;

// The graph's own step; where that gives more than MaxTicks over the range, the smallest round
// step that gives no more.
double tickStep(double step, double lo, double hi)
{
    const double span = hi - lo;
    return span / step > MaxTicks ? RoundStepAtLeast(span / MaxTicks) : step;
}

// A range that starts at lo (or zero) and ends above hi on whole steps.
void roundRange(double& lo, double& hi, double d, bool belowZero)
{
    lo = belowZero ? (lo < 0 ? std::trunc(lo / d) - 1 : std::trunc(lo / d)) * d : 0;
    hi = (hi > 0 ? std::trunc(hi / d) + 1 : std::trunc(hi / d)) * d;
}

std::string columnTitle(int column)
{
    const TDetailColumn& detail = DetailColumns[static_cast<std::size_t>(column - 1)];
    return std::string(detail.Head0) + ' ' + detail.Head1;
}

TChartSeries lineSlot(int slot)
{
    return static_cast<TChartSeries>(static_cast<int>(TChartSeries::LineSerie1) + slot - 1);
}

}  // namespace

const char* GraphTitle(TGraph graph)
{
    return GraphSetUps[static_cast<std::size_t>(graph)].title;
}

TGraphPicture GraphPicture(const TMvUitvoer& results, TGraph graph, int situation)
{
    const TGraphSetUp& setUp = GraphSetUps[static_cast<std::size_t>(graph)];
    const bool above5cm = graph == TGraph::AllowanceAbove5cm;
    const bool aboveMowingLevel = graph == TGraph::AllowanceAboveMowingLevel;
    const bool polluted = graph == TGraph::PollutedSurface;

    // The texts the detail tables show; empty texts end a situation's half days.
    TGraphValues values {};
    std::array<int, SituationCount> last {};
    int lastAll = 0;
    for (int s = 0; s < SituationCount; ++s) {
        int slot = 0;
        for (int column = setUp.firstColumn; column <= setUp.lastColumn; ++column) {
            ++slot;
            const auto& texts = (results.*DetailColumns[static_cast<std::size_t>(column - 1)].Texts)[s];
            for (int h = 0; h <= MaxHalfDay; ++h) {
                const std::string& text = texts[h];
                float v = 0;
                if (!text.empty()) {
                    v = StrToSingle(text);
                    lastAll = std::max(lastAll, h);
                    last[static_cast<std::size_t>(s)] = h;
                }
                values[static_cast<std::size_t>(s)][static_cast<std::size_t>(slot)][static_cast<std::size_t>(h)] += v;
                if (polluted)
                    values[static_cast<std::size_t>(s)][TotalSlot][static_cast<std::size_t>(h)] += v;
            }
        }
    }
    const auto value = [&](int s, int slot, int h) {
        return values[static_cast<std::size_t>(s)][static_cast<std::size_t>(slot)][static_cast<std::size_t>(h)];
    };

    // One vertical scale for the three situations: what each of them draws.
    double lo = 0, hi = 0;
    for (int s = 0; s < SituationCount; ++s) {
        int slot = 0;
        for (int column = setUp.firstColumn; column <= setUp.lastColumn; ++column) {
            ++slot;
            for (int h = 0; h <= lastAll; ++h) {
                float v = value(s, slot, h);
                if ((above5cm && column != Biomass5 && column != Allowance5)
                    || (aboveMowingLevel && column != Biomass0 && column != Allowance0))
                    v = 0;
                if (polluted)
                    v = value(s, TotalSlot, h);
                lo = std::min(lo, static_cast<double>(v));
                hi = std::max(hi, static_cast<double>(v));
            }
        }
    }
    const bool belowZero = graph == TGraph::AllowanceAndBiomass || above5cm;
    double d = setUp.step;
    const double dataLo = lo, dataHi = hi;
    roundRange(lo, hi, d, belowZero);
    if (const double step = tickStep(d, lo, hi); step != d) {
        d = step;
        lo = dataLo;
        hi = dataHi;
        roundRange(lo, hi, d, belowZero);
    }

    TGraphPicture picture;
    // One label per half day while they fit; beyond that every second or fifth one.
    picture.Horizontal = {0, static_cast<double>(lastAll),
                          lastAll <= 20   ? 1.0
                          : lastAll <= 40 ? 2.0
                                          : 5.0,
                          0, "Half days of grazing"};
    picture.Vertical = {lo, hi, d, 4, setUp.unit};

    const int shownLast = last[static_cast<std::size_t>(situation)];
    const auto series = [&](TChartSeries slotOfChart, std::string name, int slot, int from, bool inLegend, bool zero) {
        TGraphSeries drawn {slotOfChart, std::move(name), inLegend, {}};
        for (int h = from; h <= shownLast; ++h)
            drawn.Points.push_back(
                {static_cast<double>(h), zero ? 0.0 : static_cast<double>(value(situation, slot, h))});
        picture.Series.push_back(std::move(drawn));
    };
    if (above5cm || aboveMowingLevel) {
        const int area = above5cm ? Biomass5 : Biomass0;
        const int allowance = above5cm ? Allowance5 : Allowance0;
        series(TChartSeries::AreaSerie1, columnTitle(area), area, 0, true, false);
        series(TChartSeries::AreaSerie2, columnTitle(allowance), allowance, 0, true, false);
        series(TChartSeries::Nullijn, std::string(), 0, 0, false, true);
    } else if (polluted) {
        // The total behind the manure: the urine's area is what shows above it.
        series(TChartSeries::AreaSerie1, columnTitle(UrineArea), TotalSlot, 0, true, false);
        series(TChartSeries::AreaSerie2, columnTitle(DungArea), 1, 0, true, false);
    } else {
        if (shownLast > 0)
            series(TChartSeries::Nullijn, std::string(), 0, 1, false, true);
        int slot = 0;
        for (int column = setUp.firstColumn; column <= setUp.lastColumn; ++column) {
            ++slot;
            // Without half days of grazing the lines are named but empty.
            if (shownLast > 0)
                series(lineSlot(slot), columnTitle(column), slot, 1, true, false);
            else
                picture.Series.push_back({lineSlot(slot), columnTitle(column), true, {}});
        }
    }
    return picture;
}
