// What the graphs draw, from the half-day texts the detail tables show.

#include "ScenarioTestSupport.h"

#include "scenario/GraphData.h"

#include <cmath>

namespace {

using GraphData = ScenarioTest;

// Intervals between Min and Max, rounded; for -600 to 2400 in steps of 200 that is 15.
int tickCount(const TGraphAxis& axis)
{
    return static_cast<int>(std::lround((axis.Max - axis.Min) / axis.TickInterval));
}

TEST_F(GraphData, EveryAxisHasAReadableNumberOfTicksWhateverTheValues)
{
    // The graphs' own steps where the standard scenario's values give a readable number of ticks.
    const struct {
        TGraph graph;
        double min, max, step;
    } standard[] = {
        {TGraph::AllowanceAndBiomass, -600, 2400, 200},
        {TGraph::PollutedSurface, 0, 12000, 1000},
        {TGraph::IntakePerCow, 0, 15, 5},
        {TGraph::MilkProduction, 0, 30, 5},
    };
    for (const auto& c : standard) {
        // Each of these graphs is checked on the reference situation of the standard scenario.
        const TGraphPicture picture = GraphPicture(s.Calculation().Results, c.graph, siReference);
        EXPECT_EQ(picture.Vertical.Min, c.min) << GraphTitle(c.graph);
        EXPECT_EQ(picture.Vertical.Max, c.max) << GraphTitle(c.graph);
        EXPECT_EQ(picture.Vertical.TickInterval, c.step) << GraphTitle(c.graph);
    }

    // Milk from a concentrate intake no cow eats: round steps of their own, never thousands.
    for (const char* concentrate : {"150", "1e6", "1e12", "1e15"}) {
        // Puts ever larger concentrate intakes in the concentrate grid so that milk values grow
        // far beyond the usual scale.
        s.GrdSetEditText(GrdKrachtvoer, 1, 6, concentrate);
        const TMvUitvoer& results = s.Calculation().Results;
        for (int g = 0; g < GraphCount; ++g) {
            const TGraphPicture picture = GraphPicture(results, static_cast<TGraph>(g), siReference);
            for (const TGraphAxis* axis : {&picture.Horizontal, &picture.Vertical}) {
                // Each axis of every graph stays at 21 ticks or fewer and keeps a positive
                // interval.
                EXPECT_LE(tickCount(*axis), 21) << concentrate << ", " << GraphTitle(static_cast<TGraph>(g));
                EXPECT_GT(axis->TickInterval, 0);
            }
            for (const TGraphSeries& series : picture.Series)
                for (const TGraphPoint& point : series.Points)
                    EXPECT_LE(point.Y, picture.Vertical.Max) << concentrate;
        }
    }
}

TEST_F(GraphData, ThePollutedSurfaceShowsTheTotalBehindTheManure)
{
    const TGraphPicture picture = GraphPicture(s.Calculation().Results, TGraph::PollutedSurface, siAlternative1);
    ASSERT_EQ(picture.Series.size(), 2u);
    EXPECT_EQ(picture.Series[0].Name, "VO urine cumulated");
    EXPECT_EQ(picture.Series[1].Name, "VO manure cumulated");
    // The urine series is drawn at the total of urine and manure, 325 + 221 at day 1, and the
    // manure series at 325 alone, so it stands in front of the total.
    EXPECT_EQ(picture.Series[0].Points[1], (TGraphPoint {1, 325 + 221}));
    EXPECT_EQ(picture.Series[1].Points[1], (TGraphPoint {1, 325}));
}

}  // namespace
