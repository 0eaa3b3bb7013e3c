// Scenarios side by side: which inputs differ, the summary rows of a situation with their
// differences to the first scenario, the half-day series and the comparison as CSV.

#include "scenario/ScenarioTestSupport.h"

#include "files/ScenarioCodec.h"
#include "scenario/CsvReading.h"
#include "scenario/CsvTables.h"
#include "scenario/InputFieldTable.h"
#include "scenario/ResultTexts.h"
#include "scenario/compare/ComparedInputs.h"
#include "scenario/compare/Comparison.h"
#include "scenario/compare/ComparisonCsv.h"
#include "support/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

namespace {

using TInputKey = std::tuple<int, int, int, int>;  // kind, id, column, row

// Builds the same tuple order as TInputKey, so inputs listed by the comparison and inputs walked
// from the document meet in one set.
TInputKey keyOf(const TComparedInput& input)
{
    return {input.Kind, input.Id, input.Col, input.Row};
}

// Every field and every cell a user types in, walked from the field table and the grids
// rather than from the comparison's own list.
std::set<TInputKey> everyInput(const TScenario& scenario)
{
    // Number and list fields, and the single day field, carry 0 for column and row, so each
    // appears exactly once in the set.
    std::set<TInputKey> keys;
    for (const TNumberFieldRow& row : NumberFieldRows)
        keys.insert({TComparedInput::Number, static_cast<int>(row.Id), 0, 0});
    for (const TListFieldRow& row : ListFieldRows)
        keys.insert({TComparedInput::List, static_cast<int>(row.Id), 0, 0});
    keys.insert({TComparedInput::Day, 0, 0, 0});
    // Grid cells are taken at the size of the given document's own grids, and fixed cells are left
    // out because no one types in them.
    for (const TGridRow& row : GridRows) {
        const TTextGrid& grid = scenario.Grid(row.Id);
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Columns(); ++c)
                if (!grid.IsFixed(c, r))
                    keys.insert({TComparedInput::Cell, static_cast<int>(row.Id), c, r});
    }
    return keys;
}

// The inputs whose texts differ between two documents, read from the documents themselves.
std::set<TInputKey> differingInputs(const TScenario& a, const TScenario& b)
{
    // Compares texts, not values: "4.2" against "4.20" counts as a difference here.
    std::set<TInputKey> keys;
    for (const TNumberFieldRow& row : NumberFieldRows)
        if (a.Number(row.Id).Text != b.Number(row.Id).Text)
            keys.insert({TComparedInput::Number, static_cast<int>(row.Id), 0, 0});
    for (const TListFieldRow& row : ListFieldRows)
        if (a.List(row.Id).Text() != b.List(row.Id).Text())
            keys.insert({TComparedInput::List, static_cast<int>(row.Id), 0, 0});
    if (a.Cbxdatum().Text() != b.Cbxdatum().Text())
        keys.insert({TComparedInput::Day, 0, 0, 0});
    // The cell keys come from walking a, so b's grids are read at a's positions; both documents
    // must have grids of the same shape.
    for (const TInputKey& key : everyInput(a)) {
        const auto [kind, id, c, r] = key;
        if (kind == TComparedInput::Cell
            && a.Grid(static_cast<TGridId>(id)).Cell(c, r) != b.Grid(static_cast<TGridId>(id)).Cell(c, r))
            keys.insert(key);
    }
    return keys;
}

// The inputs a comparison lists, by the label it gives them.
std::set<TInputKey> listedInputs(const TComparison& comparison)
{
    // Maps each input row back to its key through its label. This relies on labels being unique,
    // which ListEveryInputOnceWithALabelOfItsOwn checks.
    std::set<TInputKey> keys;
    for (const TComparisonRow& row : comparison.Rows)
        if (row.Kind == TComparisonRow::Input)
            for (const TComparedInput& input : ComparedInputs())
                if (input.Label == row.Label)
                    keys.insert(keyOf(input));
    return keys;
}

// Returns the first row with the label, or nullptr when there is none. The pointer points into
// comparison.Rows and is valid only while that comparison lives.
const TComparisonRow* rowLabelled(const TComparison& comparison, const std::string& label)
{
    for (const TComparisonRow& row : comparison.Rows)
        if (row.Label == label)
            return &row;
    return nullptr;
}

TEST(ComparedInputs, ListEveryInputOnceWithALabelOfItsOwn)
{
    const TScenario scenario = TScenario::StartUp();
    std::set<TInputKey> listed;
    std::set<std::string> labels;
    for (const TComparedInput& input : ComparedInputs()) {
        // insert(...).second is false for a repeat, so a duplicate key or label fails with its
        // label shown.
        EXPECT_TRUE(listed.insert(keyOf(input)).second) << input.Label;
        EXPECT_TRUE(labels.insert(input.Label).second) << input.Label;
    }
    // The list must cover exactly the inputs walked from the field tables and grids: nothing
    // missing and nothing extra.
    EXPECT_EQ(listed, everyInput(scenario));
}

TEST(ComparedInputs, LabelsAndUnitsAreTheSheetsTexts)
{
    struct TCase {
        std::string label;
        std::string unit;
        std::string text;  // in the start-up scenario
    };
    const std::vector<TCase> cases = {
        {"Number of cows", "(#)", "50"},
        {"Paddock size", "(ha)", "2.3"},
        {"Normative grass allowance (yield)> 5cm", "(kg dm)", "1300"},
        {"No. of grazing days last rotation", "", ""},
        {"Grazing system", "", "Rotational grazing"},
        {"Date first grazing day", "", ""},
        {"Days in milk (DIM) < 60: Milk", "(kg/day)", ""},
        {"Days in milk (DIM) > 305: Concentrate", "(kg/cow/day)", ""},
        {"Maize silage: DM", "(g/kg)", ""},
        {"Grass: FOM (Fermental Organic Matter", "(g/kg ds)", ""},
        {"Alternative 1", "", "Intake DM maize silage"},
        {"Alternative 2 value", "", ""},
    };
    const TScenario scenario = TScenario::StartUp();
    for (const TCase& expected : cases) {
        SCOPED_TRACE(expected.label);
        const auto found = std::find_if(ComparedInputs().begin(), ComparedInputs().end(),
                                        [&](const TComparedInput& input) { return input.Label == expected.label; });
        ASSERT_NE(found, ComparedInputs().end());
        EXPECT_EQ(found->Unit, expected.unit);
        // Cases with an empty text check only the label and unit.
        if (!expected.text.empty()) {
            EXPECT_EQ(found->Text(scenario), expected.text);
        }
    }
}

TEST(ComparedInputs, TheUnitIsTheParenthesisedGroupThatEndsALabel)
{
    // The cases show what SplitUnit does. Surrounding spaces are trimmed, and the unit is the
    // bracket group that closes at the very end, matched back to its opening bracket, so nested
    // brackets stay inside it. A label that is only a group, or whose brackets do not balance,
    // stays whole with no unit.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"Paddock size (ha)", "Paddock size", "(ha)"},
        {"  Access time (hour/day) ", "Access time", "(hour/day)"},
        {"No. of grazing days last rotation", "No. of grazing days last rotation", ""},
        {"Normative grass allowance (yield)> 5cm (kg dm)", "Normative grass allowance (yield)> 5cm", "(kg dm)"},
        {"FOM (Fermental Organic Matter (g/kg ds)", "FOM (Fermental Organic Matter", "(g/kg ds)"},
        {"Rate (a (b) c)", "Rate", "(a (b) c)"},
        {"(ha)", "(ha)", ""},
        {"unbalanced)", "unbalanced)", ""},
    };
    for (const auto& [label, name, unit] : cases)
        EXPECT_EQ(SplitUnit(label), std::pair(name, unit)) << label;
}

class Comparison : public ScenarioTest {
protected:
    // Applies the edit to a new start-up document and keeps a copy in documents, at the same index
    // as the call. Tests can then derive expected differences from the document itself instead of
    // from the comparison.
    TComparedScenario compared(void (*edit)(TScenario&), const std::string& name)
    {
        TScenario document = TScenario::StartUp();
        edit(document);
        documents.push_back(document);
        return CompareDocument(document, name);
    }

    std::vector<TScenario> documents;
};

TEST_F(Comparison, ListsExactlyTheInputsWhoseTextsDiffer)
{
    // Entry 0 leaves the standard document. The others each touch a different kind of input: a
    // number field, a list with its rule, grid cells with the day, and the alternatives.
    const std::vector<void (*)(TScenario&)> edits = {
        [](TScenario&) {},
        [](TScenario& d) { d.SetText(SpenKoe, "80"); },
        [](TScenario& d) {
            d.PickItem(CbxSysteem, 1);  // permanent grazing: also the sward list and the access time
            d.SetText(SpePerceelOpp, "4.6");
        },
        [](TScenario& d) {
            d.GrdSetEditText(GrdVoeders, 3, 3, "950");
            d.GrdSetEditText(GrdProductie, 2, 1, "33");
            d.CbxdatumExit(1505);
        },
        [](TScenario& d) {
            d.PickItem(CbxAlt1, 1);
            d.SetText(SpeAlt1, "1.7");
            d.PickItem(CbxAlt2, 6);
        },
    };
    std::vector<TComparedScenario> all;
    for (std::size_t i = 0; i < edits.size(); ++i)
        all.push_back(compared(edits[i], "s" + std::to_string(i)));
    const std::size_t inputCount = ComparedInputs().size();

    for (std::size_t i = 0; i < edits.size(); ++i) {
        // With itself: none differ, all are equal.
        const TComparison same = Compare({all[i], all[i]}, siReference);
        EXPECT_EQ(listedInputs(same), std::set<TInputKey> {}) << i;
        EXPECT_EQ(same.EqualInputs, static_cast<int>(inputCount));
        for (std::size_t j = i + 1; j < edits.size(); ++j) {
            SCOPED_TRACE(std::to_string(i) + " against " + std::to_string(j));
            const TComparison pair = Compare({all[i], all[j]}, siReference);
            // The expectation is derived from the two documents, independently of how the
            // comparison decides.
            const std::set<TInputKey> expected = differingInputs(documents[i], documents[j]);
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(listedInputs(pair), expected);
            EXPECT_EQ(pair.DifferingInputs, static_cast<int>(expected.size()));
            // Equal and differing inputs together always make up the full input count.
            EXPECT_EQ(pair.EqualInputs + pair.DifferingInputs, static_cast<int>(inputCount));
        }
    }

    // All five: an input differs when any two differ; its cells are each scenario's texts.
    const TComparison five = Compare(all, siReference);
    // Taking the union against document 0 is enough. If any two documents differ on an input, at
    // least one of them differs from document 0.
    std::set<TInputKey> expected;
    for (std::size_t j = 1; j < edits.size(); ++j)
        expected.merge(differingInputs(documents[0], documents[j]));
    EXPECT_EQ(listedInputs(five), expected);
    const TComparisonRow* cows = rowLabelled(five, "Number of cows");
    ASSERT_NE(cows, nullptr);
    EXPECT_EQ(cows->Unit, "(#)");
    // One cell per scenario in the order given: only scenario 1 changed the number of cows.
    EXPECT_EQ(cows->Cells, Texts({"50", "80", "50", "50", "50"}));
    EXPECT_EQ(cows->DiffersFromFirst, std::vector<bool>({false, true, false, false, false}));
    ASSERT_TRUE(cows->Differences[1].has_value());
    // Worked example: 80 − 50 = +30, and 30 / 50 = 60 %, shown with one decimal as "+60.0".
    EXPECT_EQ(cows->Differences[1]->Absolute, "+30");
    EXPECT_EQ(cows->Differences[1]->Percent, "+60.0");
    // An equal value still has a difference, shown unsigned as "0" at the text's own decimals.
    EXPECT_EQ(cows->Differences[2]->Absolute, "0");
    const TComparisonRow* day = rowLabelled(five, "Date first grazing day");
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->Cells[0], "15 09");
    EXPECT_EQ(day->Cells[3], "15 05");
    // The day is a text with no numeric value, so no difference is computed for it.
    EXPECT_FALSE(day->Differences[3].has_value()) << "no number";
}

TEST_F(Comparison, TheSummaryOfTheSituationChosenWithItsDifferencesToTheFirst)
{
    const auto paddock = [](TScenario& d) {
        d.PickItem(CbxAlt1, 1);
        d.SetText(SpeAlt1, "1.7");
    };
    // Names a, b and c: the standard document, the same with sixty cows, and a paddock chosen as
    // alternative 1.
    const std::vector<TComparedScenario> all = {compared([](TScenario&) {}, "a"),
                                                compared([](TScenario& d) { d.SetText(SpenKoe, "60"); }, "b"),
                                                compared(paddock, "c")};
    for (int situation : {siReference, siAlternative1, siAlternative12}) {
        SCOPED_TRACE(situation);
        const TComparison comparison = Compare(all, situation);
        EXPECT_EQ(comparison.Situation, situation);
        EXPECT_EQ(comparison.Names, Texts({"a", "b", "c"}));
        std::vector<int> shownRows;
        // Summary rows with an empty label are not shown, so the expected rows are only the
        // labelled ones.
        for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row)
            if (!SummaryLabel(row).empty())
                shownRows.push_back(row);
        const auto first = std::find_if(comparison.Rows.begin(), comparison.Rows.end(),
                                        [](const TComparisonRow& r) { return r.Label.starts_with("RESULTS: "); });
        ASSERT_NE(first, comparison.Rows.end());
        EXPECT_EQ(first->Label, "RESULTS: " + SituationTitle(situation));
        // Everything after the RESULTS heading is one row per shown summary row, in order, with
        // nothing after it.
        ASSERT_EQ(comparison.Rows.end() - first - 1, static_cast<long>(shownRows.size()));
        for (std::size_t i = 0; i < shownRows.size(); ++i) {
            const int summaryRow = shownRows[i];
            const TComparisonRow& row = first[static_cast<long>(i) + 1];
            EXPECT_EQ(row.Kind, IsSummaryHeading(summaryRow) ? TComparisonRow::Heading : TComparisonRow::Result);
            // The comparison label is the summary label with its leading spaces dropped.
            EXPECT_EQ(row.Label, SummaryLabel(summaryRow).substr(SummaryLabel(summaryRow).find_first_not_of(' ')));
            if (row.Kind == TComparisonRow::Heading)
                continue;
            EXPECT_EQ(row.Unit, SummaryUnit(summaryRow));
            for (std::size_t k = 0; k < all.size(); ++k)
                EXPECT_EQ(row.Cells[k], all[k].Results.arsam[SummaryColumnOf(situation)][summaryRow]);
            // The first scenario has no difference against itself; every other scenario gets one.
            EXPECT_FALSE(row.Differences[0].has_value());
            EXPECT_TRUE(row.Differences[1].has_value());
        }
    }
    // Sixty cows on the same paddock eat less each.
    const TComparison reference = Compare(all, siReference);
    const TComparisonRow* intake = rowLabelled(reference, "Av. intake grazing");
    ASSERT_NE(intake, nullptr);
    // Direction −1 marks a decrease, and the absolute text then starts with a minus sign.
    EXPECT_EQ(intake->Differences[1]->Direction, -1);
    EXPECT_TRUE(intake->Differences[1]->Absolute.starts_with("-"));
    EXPECT_EQ(intake->Differences[2]->Absolute, "0.0");  // the same reference situation
}

TEST_F(Comparison, DifferencesKeepTheTextsDecimalsAndGiveAPercentageWhereItMeansSomething)
{
    struct TCase {
        int row;
        std::string first, other;
        std::optional<TDifference> expected;
    };
    // Worked cases: 4.0 → 4.5 is +0.5 and 0.5 / 4.0 = +12.5 %; 311 → 290 is −21 and −21 / 311 ≈
    // −6.75, shown as −6.8. Also 1300 → −200 is −1500 and −1500 / 1300 ≈ −115.4. Equal values
    // written with different decimals still differ by zero.
    const std::vector<TCase> cases = {
        {srGrazingDays, "4.0", "4.5", TDifference {"+0.5", "+12.5", 1}},
        {srResidualHerbage, "311", "290", TDifference {"-21", "-6.8", -1}},
        {srAverageGrassIntake, "10.7", "10.7", TDifference {"0.0", "0.0", 0}},
        {srMilkDecline, "4.20", "4.2", TDifference {"0.00", "0.0", 0}},
        {srMaizeSilageIntake, "0.0", "1.5", TDifference {"+1.5", "", 1}},    // no percentage of nothing
        {srUtilisation, "78", "81", TDifference {"+3", "", 1}},              // a share: in points
        {srSubstitutionRate, "22.5", "20.0", TDifference {"-2.5", "", -1}},  // also a share
        {srHerbageMass, "1300", "-200", TDifference {"-1500", "-115.4", -1}},
        {srAverageMilk, "", "24.0", std::nullopt},  // no results in the first column
        {srAverageMilk, "24.0", "x", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(SummaryLabel(c.row) + ": " + c.first + " to " + c.other);
        // Two empty scenarios with only one summary text set each. The test relies on siReference
        // reading column 2 of the summary.
        std::vector<TComparedScenario> two(2);
        two[0].Results.arsam[2][c.row] = c.first;
        two[1].Results.arsam[2][c.row] = c.other;
        const TComparison comparison = Compare(two, siReference);
        // The comparison row label is the summary label without its indent, here its first six
        // characters.
        const TComparisonRow* row = rowLabelled(comparison, SummaryLabel(c.row).substr(6));
        ASSERT_NE(row, nullptr);
        // Whether a difference exists must match first, so the field checks below only run where
        // one is expected.
        ASSERT_EQ(row->Differences[1].has_value(), c.expected.has_value());
        if (!c.expected)
            continue;
        EXPECT_EQ(row->Differences[1]->Absolute, c.expected->Absolute);
        EXPECT_EQ(row->Differences[1]->Percent, c.expected->Percent);
        EXPECT_EQ(row->Differences[1]->Direction, c.expected->Direction);
    }
}

TEST_F(Comparison, AScenarioThatCouldNotBeReadHoldsItsMessageAndTheOthersStand)
{
    const std::filesystem::path folder = NewTestFolder("morvane-compare");
    const std::string missing = (folder / "missing.mvz").string();
    const std::string damaged = (folder / "damaged.mvz").string();
    // Only the first 2200 bytes of a valid file, so reading ends with a stream read error.
    std::ofstream(damaged, std::ios::binary) << WriteScenario(TScenario::StartUp().ToFile()).substr(0, 2200);
    const std::string standard = TestDataPath("standard.mvz");
    const std::string cowsFile = (folder / "cows.mvz").string();
    s.SetText(SpenKoe, "70");
    std::ofstream(cowsFile, std::ios::binary) << WriteScenario(s.ToFile());

    // The unreadable file is placed first, so the comparison has no readable first column to
    // measure differences from.
    const std::vector<TComparedScenario> all = {CompareFile(missing, "missing"), CompareFile(standard, "standard"),
                                                CompareFile(cowsFile, "cows"), CompareFile(damaged, "damaged")};
    // CompareFile has already read each file into its result, so the folder can go before
    // comparing.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(all[0].State, TComparedScenario::Unreadable);
    EXPECT_EQ(all[0].Messages, Texts({"Cannot open file " + missing}));
    EXPECT_EQ(all[3].Messages, Texts({"Stream read error in " + damaged}));
    EXPECT_TRUE(all[3].Inputs.empty());
    EXPECT_EQ(all[1].State, TComparedScenario::Calculated);
    EXPECT_EQ(ComparisonStatus(all), 2);

    const TComparison comparison = Compare(all, siReference);
    ASSERT_EQ(comparison.Rows.front().Kind, TComparisonRow::Message);
    // A message row leads, with one cell per scenario, empty for those that were read.
    EXPECT_EQ(comparison.Rows.front().Cells, Texts({all[0].Messages[0], "", "", all[3].Messages[0]}));
    // The files read are compared between themselves.
    EXPECT_EQ(comparison.DifferingInputs, 1);
    const TComparisonRow* cows = rowLabelled(comparison, "Number of cows");
    ASSERT_NE(cows, nullptr);
    EXPECT_EQ(cows->Cells, Texts({"", "50", "70", ""}));
    // With the first column unreadable, no cell is marked as differing from it.
    EXPECT_EQ(cows->DiffersFromFirst, std::vector<bool>({false, false, false, false}));  // nothing to differ from
    const TComparisonRow* milk = rowLabelled(comparison, "Average milkyield");
    ASSERT_NE(milk, nullptr);
    EXPECT_EQ(milk->Cells[0], "");
    EXPECT_EQ(milk->Cells[1], all[1].Results.arsam[2][srAverageMilk]);
    // The difference is measured against the first column, which is empty here, so none is given.
    EXPECT_FALSE(milk->Differences[2].has_value());
}

TEST_F(Comparison, CalculationErrorsKeepTheInputsAndWhatTheDocumentShows)
{
    // A zero grass fill value makes the calculation divide by zero.
    const TComparedScenario failing =
        compared([](TScenario& d) { d.GrdSetEditText(GrdGras, 7, 2, "0"); },  // grass fill value: a division by zero
                 "failing");
    EXPECT_EQ(failing.State, TComparedScenario::CalculationError);
    EXPECT_EQ(failing.Messages, Texts({"Floating point division by zero"}));
    // On a calculation error, the results kept are still those a fresh calculation of the document
    // gives.
    EXPECT_EQ(failing.Results, FreshResultsOf(documents.back()));

    const std::filesystem::path folder = NewTestFolder("morvane-compare");
    ScenarioFile items = TScenario::StartUp().ToFile();
    // Without a first grazing day, the inputs are all read but the results stay empty, and the
    // state is a calculation error.
    items.firstGrazingDay.clear();
    const std::string noDay = (folder / "noday.mvz").string();
    std::ofstream(noDay, std::ios::binary) << WriteScenario(items);
    const TComparedScenario unread = CompareFile(noDay, "noday");
    std::filesystem::remove_all(folder);
    EXPECT_EQ(unread.State, TComparedScenario::CalculationError);
    EXPECT_EQ(unread.Messages.size(), 1u);
    EXPECT_EQ(unread.Inputs.size(), ComparedInputs().size());
    EXPECT_EQ(unread.Results, TMvUitvoer {});
    EXPECT_EQ(ComparisonStatus({failing, unread}), 1);
}

TEST_F(Comparison, TheAlternativeValueHasTheUnitOfTheKindAllScenariosChose)
{
    const auto paddock = [](TScenario& d) {
        d.PickItem(CbxAlt1, 1);
        d.SetText(SpeAlt1, "1.7");
    };
    const auto otherPaddock = [](TScenario& d) {
        d.PickItem(CbxAlt1, 1);
        d.SetText(SpeAlt1, "2.5");
    };
    const auto concentrate = [](TScenario& d) {
        d.PickItem(CbxAlt1, 6);
        d.SetText(SpeAlt1, "7.5");
    };
    // Both scenarios chose the paddock kind, so the value row takes its unit (ha), and 2.5 − 1.7
    // gives "+0.8".
    const TComparison same = Compare({compared(paddock, "a"), compared(otherPaddock, "b")}, siReference);
    const TComparisonRow* value = rowLabelled(same, "Alternative 1 value");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Unit, "(ha)");
    ASSERT_TRUE(value->Differences[1].has_value());
    EXPECT_EQ(value->Differences[1]->Absolute, "+0.8");
    // With two different kinds, the value row has no unit and no difference, since the values
    // cannot be compared.
    const TComparison mixed = Compare({compared(paddock, "a"), compared(concentrate, "b")}, siReference);
    value = rowLabelled(mixed, "Alternative 1 value");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Unit, "");
    EXPECT_FALSE(value->Differences[1].has_value()) << "values of two kinds";
}

TEST_F(Comparison, TheCsvHasTheNamesAndTheDifferencesInColumnsOfTheirOwn)
{
    std::vector<TComparedScenario> all = {compared([](TScenario&) {}, "farm, spring.mvz"),
                                          compared([](TScenario& d) { d.SetText(SpenKoe, "60"); }, "b.mvz")};
    // An unreadable scenario built directly, holding only its message.
    all.push_back(TComparedScenario {"gone.mvz", "gone.mvz", TComparedScenario::Unreadable, {}, {}, {"Cannot open"}});
    const TComparison comparison = Compare(all, siAlternative1);
    const CsvRows csv = ReadCsv(ComparisonCsv(comparison));
    ASSERT_EQ(csv.size(), 1 + comparison.Rows.size());
    // Quantity and Unit come first, then one column per scenario name. Each scenario after the
    // first adds a difference column and a percentage column. A comma in a name survives the round
    // trip through ReadCsv.
    EXPECT_EQ(csv[0], Texts({"Quantity", "Unit", "farm, spring.mvz", "b.mvz", "Difference b.mvz",
                             "Difference b.mvz (%)", "gone.mvz", "Difference gone.mvz", "Difference gone.mvz (%)"}));
    EXPECT_EQ(csv[1], Texts({"Message", "", "", "", "", "", "Cannot open", "", ""}));
    // Only the number of cows differs, so all inputs but one are equal.
    EXPECT_EQ(csv[2], Texts({"INPUTS THAT DIFFER (" + std::to_string(ComparedInputs().size() - 1) + " of "
                                 + std::to_string(ComparedInputs().size()) + " inputs are equal)",
                             "", "", "", "", "", "", "", ""}));
    // 60 − 50 = +10, and 10 / 50 gives "+20.0" %. The unreadable scenario's columns stay empty.
    EXPECT_EQ(csv[3], Texts({"Number of cows", "(#)", "50", "60", "+10", "+20.0", "", "", ""}));
    EXPECT_EQ(csv[4][0], "RESULTS: Alternative 1");
    const TComparisonRow* intake = rowLabelled(comparison, "Av. intake grazing");
    ASSERT_NE(intake, nullptr);
    const auto line = std::find_if(csv.begin(), csv.end(), [](const Texts& l) { return l[0] == "Av. intake grazing"; });
    ASSERT_NE(line, csv.end());
    EXPECT_EQ(*line, Texts({"Av. intake grazing", "(kg dm/cow/day)", intake->Cells[0], intake->Cells[1],
                            intake->Differences[1]->Absolute, intake->Differences[1]->Percent, "", "", ""}));
}

TEST_F(Comparison, HalfDaySeriesAreTheDetailTablesNumbers)
{
    const std::vector<TComparedQuantity>& quantities = ComparedQuantities();
    ASSERT_EQ(quantities.size(), 9u);
    EXPECT_EQ(quantities.front().Title, "Biomass > 5 cm");
    EXPECT_EQ(quantities.front().Unit, "kg dm/ha");
    EXPECT_EQ(quantities.back().Title, "Milkprod FPCM");
    // Every named series of every graph must be one of the compared quantities, matched by title.
    for (int graph = 0; graph < GraphCount; ++graph)
        for (const TGraphSeries& series : GraphPicture(s.Calculation().Results, static_cast<TGraph>(graph), 0).Series)
            if (!series.Name.empty()) {
                EXPECT_TRUE(std::any_of(quantities.begin(), quantities.end(), [&](const TComparedQuantity& q) {
                    return q.Title == series.Name;
                })) << series.Name;
            }

    const TMvUitvoer& results = s.Calculation().Results;
    for (const TComparedQuantity& quantity : quantities)
        for (int situation = 0; situation < SituationCount; ++situation) {
            const std::vector<TGraphPoint> points = HalfDaySeries(results, quantity, situation);
            // Texts is a member pointer into TMvUitvoer: the table is indexed by situation, then
            // by half-day.
            const auto& texts = (results.*quantity.Texts)[situation];
            std::vector<TGraphPoint> expected;
            // Each half-day with a non-empty text gives a point: x is the half-day index and y is
            // the parsed text. Empty half-days leave gaps rather than zeros.
            for (int h = 0; h <= MaxHalfDay; ++h)
                if (!texts[h].empty())
                    expected.push_back({static_cast<double>(h), std::stod(texts[h])});
            EXPECT_EQ(points, expected) << quantity.Title << " " << situation;
        }
    // Results that were never calculated give an empty series.
    EXPECT_TRUE(HalfDaySeries(TMvUitvoer {}, quantities[0], 0).empty());
}

}  // namespace
