// Two levers mapped: each cell is what the Output sheet's Alternative 1+2 column shows after the
// user chooses the two kinds and types the two values, checked against the document itself.

#include "scenario/ScenarioTestSupport.h"

#include "scenario/CsvTables.h"
#include "scenario/explore/ExploreCsv.h"
#include "scenario/explore/LeverMap.h"

#include <cmath>

namespace {

// The document after the user turns to the Output sheet, chooses kind1 for Alternative 1, then
// kind2 for Alternative 2, and types the two values.
TScenario outputSheetAfterTyping(TScenario document, int kind1, int kind2, const TMapCell& cell)
{
    document.TurnToResultSheet();
    document.PickItem(CbxAlt1, kind1);
    document.PickItem(CbxAlt2, kind2);
    document.SetText(SpeAlt1, cell.LeverText1);
    document.SetText(SpeAlt2, cell.LeverText2);
    return document;
}

using LeverMap = ScenarioTest;

TEST_F(LeverMap, ACellIsTheOutputSheetsAlternativeOnePlusTwoAfterTheSameChoices)
{
    const struct {
        int kind1, kind2;
    } pairs[] = {{1, 0}, {1, 1}, {2, 3}, {4, 5}, {6, 4}, {3, 2}, {5, 6}, {0, 2}, {4, 4}};
    TScenario failing = TScenario::StartUp();
    failing.GrdSetEditText(GrdVoeders, 3, 3, "-300");  // from 3.5 kg of this maize silage the calculation fails
    for (const TScenario* scenario : {&s, &failing})
        for (const auto& pair : pairs) {
            TLeverMap map(*scenario, pair.kind1, pair.kind2);
            std::vector<TMapCell> cells =
                map.Map(map.Field1().Min, map.Field1().Max, 3, map.Field2().Min, map.Field2().Max, 3);
            cells.push_back(map.At("1.25", "2"));  // typed with more decimals than shown
            for (const TMapCell& cell : cells) {
                SCOPED_TRACE(std::to_string(pair.kind1) + " " + cell.LeverText1 + ", " + std::to_string(pair.kind2)
                             + " " + cell.LeverText2 + (scenario == &failing ? ", failing maize" : ""));
                const TScenario sheet = outputSheetAfterTyping(*scenario, pair.kind1, pair.kind2, cell);
                EXPECT_EQ(cell.Error, sheet.Calculation().Error);
                for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row)
                    EXPECT_EQ(cell.Column[static_cast<std::size_t>(row)],
                              sheet.Calculation().Results.arsam[SummaryColumnOf(siAlternative12)][row])
                        << "row " << row;
                EXPECT_EQ(cell.Lever1, sheet.Number(SpeAlt1).Value());
                EXPECT_EQ(cell.Lever2, sheet.Number(SpeAlt2).Value());
            }
        }
}

TEST_F(LeverMap, TheNearestPairReachingATargetAndItsContour)
{
    TLeverMap map(s, 1, 4);  // paddock size, then maize silage
    EXPECT_EQ(map.Reference1(), 2.3);
    EXPECT_EQ(map.Reference2(), 0);
    const std::vector<TMapCell> cells = map.Map(1, 4, 7, 0, 6, 5);
    const int row = srAverageGrassIntake;
    const std::optional<double> target = cells[3 * 5 + 1].Outcome(row);
    ASSERT_TRUE(target);
    const std::optional<std::size_t> found = NearestPairReaching(map, cells, row, *target);
    ASSERT_TRUE(found);
    EXPECT_EQ(cells[*found].Outcome(row), target);
    // No cell that reaches the target lies nearer the reference pair.
    const auto distance = [&](const TMapCell& c) {
        const double d1 = (c.Lever1 - 2.3) / (20 - 0.1), d2 = c.Lever2 / 20;
        return d1 * d1 + d2 * d2;
    };
    for (const TMapCell& cell : cells) {
        if (cell.Outcome(row) && std::fabs(*cell.Outcome(row) - *target) < 0.05) {
            EXPECT_GE(distance(cell), distance(cells[*found]));
        }
    }
    EXPECT_FALSE(NearestPairReaching(map, cells, row, 1000));

    // The contour runs between cells either side of the target, within the map.
    const std::vector<TMapSegment> contour = TargetContour(cells, 7, 5, row, *target + 0.05);
    EXPECT_FALSE(contour.empty());
    for (const TMapSegment& segment : contour)
        for (double x : {segment.x1, segment.x2})
            EXPECT_TRUE(x >= 1 && x <= 4) << x;
}

TEST_F(LeverMap, TheCsvHoldsBothLeversAndEveryOutcomePerCell)
{
    TScenario failing = TScenario::StartUp();
    failing.GrdSetEditText(GrdVoeders, 3, 3, "-300");
    TLeverMap map(failing, 1, 4);
    const std::vector<TMapCell> cells = map.Map(2, 3, 2, 0, 6, 2);
    const std::string csv = MapCsv(1, 4, cells);
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> split;
        std::size_t start = 0;
        for (std::size_t end; (end = csv.find('\n', start)) != std::string::npos; start = end + 1)
            split.push_back(csv.substr(start, end - start));
        return split;
    }();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].starts_with("Lever 1: Paddock size (ha),Lever 2: Intake DM maize silage (kg dm/cow/day),"
                                     "Number of grazing days (days),"))
        << lines[0];
    EXPECT_EQ(lines[1].substr(0, 8), "2.0,0.0,");
    EXPECT_EQ(lines[2].substr(0, 8), "2.0,6.0,");
    EXPECT_EQ(lines[2].substr(lines[2].rfind(',')), ",Invalid floating point operation");
}

TEST_F(LeverMap, ACurrentPairIsKnownWhenTheOutputSheetHasTheseKinds)
{
    EXPECT_FALSE(TLeverMap(s, 1, 4).Current());
    s.PickItem(CbxAlt1, 1);
    s.SetText(SpeAlt1, "3.0");
    s.PickItem(CbxAlt2, 4);
    s.SetText(SpeAlt2, "5.0");
    EXPECT_EQ(TLeverMap(s, 1, 4).Current(), std::make_pair(3.0, 5.0));
    EXPECT_THROW(TLeverMap(s, 1, 7), Exception);
}

}  // namespace
