// The result tables as CSV, read back as a spreadsheet reads them.

#include "ScenarioTestSupport.h"

#include "CsvReading.h"
#include "scenario/CsvTables.h"
#include "scenario/ResultTexts.h"

namespace {

// The screen shows the text, indented by blanks at most.
::testing::AssertionResult shownAs(const std::string& text, const std::string& screen)
{
    // How far the screen text is longer than the exported text, or 0 when it is not longer; for
    // text "4.0" and screen "  4.0" it is 2, the last three characters match and the first
    // non-blank sits at 2, so the cell counts as shown. A screen of only blanks gives npos from
    // find_first_not_of, which passes that test.
    const std::size_t indent = screen.size() - std::min(screen.size(), text.size());
    if (screen.size() >= text.size() && screen.compare(indent, std::string::npos, text) == 0
        && screen.find_first_not_of(' ') >= indent)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" is not the screen's \"" << screen << "\"";
}

// Sets a different kind and value for each alternative, so the reference and both alternative
// columns can be told apart in the tables.
class CsvTables : public ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        // Three different columns: Alternative 1 a smaller paddock, Alternative 1+2 also concentrate.
        s.PickItem(CbxAlt1, 1);
        s.SetText(SpeAlt1, "1.7");
        s.PickItem(CbxAlt2, 6);
        s.SetText(SpeAlt2, "6.5");
    }
};

TEST_F(CsvTables, TheSummaryAndDetailTablesReadBackAsTheScreensShowThem)
{
    const TMvUitvoer& results = s.Calculation().Results;
    // Guards that the chosen alternatives really change these cells; otherwise a column exported
    // in the wrong place could still pass.
    ASSERT_NE(results.arsam[3][3], results.arsam[2][3]);
    ASSERT_NE(results.arsam[4][20], results.arsam[3][20]);

    const CsvRows summary = ReadCsv(SummaryCsv(results, AlternativeHeaders(s)));
    // One header line plus the 25 summary rows that have a label.
    ASSERT_EQ(summary.size(), 1u + 25u);  // the blank rows left out
    // The alternatives' headers say what each changes, with the value the column was calculated
    // with (the field still shows 6.5 as typed).
    EXPECT_EQ(summary[0], Texts({"Quantity", "Unit", "Reference situation", "Alternative 1: Paddock size 1.7 ha",
                                 "Alternative 1+2: Intake DM concentrate 6.50 kg dm/cow/day"}));
    // Advances only for labelled rows, because unlabelled summary rows are not exported, so the
    // CSV line number falls behind the row number.
    std::size_t line = 1;
    for (int row = 1; row < SummaryRows; ++row) {
        if (SummaryLabel(row).empty())
            continue;
        SCOPED_TRACE(row);
        ASSERT_LT(line, summary.size());
        const Texts& read = summary[line++];
        ASSERT_EQ(read.size(), 5u);
        // Columns 0 to 4 are label, unit and the three situations; shownAs lets the screen pad a
        // cell with blanks that the CSV leaves out.
        for (int column = 0; column <= 4; ++column)
            EXPECT_TRUE(shownAs(read[static_cast<std::size_t>(column)], SummaryCell(results, column, row))) << column;
    }
    // Spot check of one known row: the reference holds a fixed value, the alternatives whatever
    // the results hold.
    EXPECT_EQ(summary[2], Texts({"Number of grazing days", "(days)", "4.0", results.arsam[3][2], results.arsam[4][2]}));

    for (int situation = 0; situation < 3; ++situation) {
        const CsvRows detail = ReadCsv(DetailCsv(results, situation));
        // One header line plus one line for each half-day from 0 to MaxHalfDay.
        ASSERT_EQ(detail.size(), 1u + 61u);
        EXPECT_EQ(detail[0],
                  Texts({"Day", "Biomass > 5 cm (kg dm/ha)", "Biomass > 0 cm (kg dm/ha)", "Allowance > 5 cm (kg dm/ha)",
                         "Allowance > 0 cm (kg dm/ha)", "Allowance per cow (kg dm)", "Disturbed growth (kg dm/ha)",
                         "Relative intake (%)", "Intake per cow (kg dm/day)", "VO manure cumulated (m2)",
                         "VO urine cumulated (m2)", "Milkprod FPCM (kg/cow)"}));
        for (int h = 0; h <= MaxHalfDay; ++h) {
            const Texts& read = detail[static_cast<std::size_t>(h + 1)];
            ASSERT_EQ(read.size(), 12u);
            EXPECT_EQ(read[0], HalfDayLabel(h));
            // Column 0 is the half-day label, so each detail column c is compared at c + 1,
            // through the member pointer that DetailColumns gives for it.
            for (std::size_t c = 0; c < DetailColumns.size(); ++c)
                EXPECT_EQ(read[c + 1], (results.*DetailColumns[c].Texts)[situation][h])
                    << situation << " " << h << " " << c;
        }
    }
}

// Without a kind the plain name. A column left empty (the paddock field emptied: 0 ha) shows
// the field's text, and an empty field the kind alone.
TEST_F(CsvTables, AlternativeHeadersOfColumnsWithoutAValue)
{
    // A scenario with no alternative kind chosen gives the bare column names.
    const TAlternativeHeaders none = AlternativeHeaders(TScenario());
    EXPECT_EQ(none.Alternative1, "Alternative 1");
    EXPECT_EQ(none.Alternative12, "Alternative 1+2");

    s.SetText(SpeAlt1, "");
    // With the paddock field emptied both alternative columns stay empty in these summary cells,
    // so the headers have to fall back on the field texts.
    ASSERT_EQ(summary(3, 3), "");
    ASSERT_EQ(summary(4, 20), "");
    const TAlternativeHeaders headers = AlternativeHeaders(s);
    EXPECT_EQ(headers.Alternative1, "Alternative 1: Paddock size");
    // Here the header uses the field text "6.5" as typed, where a calculated column showed "6.50".
    EXPECT_EQ(headers.Alternative12, "Alternative 1+2: Intake DM concentrate 6.5 kg dm/cow/day");
}

TEST(CsvFields, AreQuotedOnlyWhereAReaderNeedsIt)
{
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"26.3", "26.3"},
        {"", ""},
        {"Substitution rate (%)", "Substitution rate (%)"},
        {"1,5", "\"1,5\""},
        {"the \"Standard\" value", "\"the \"\"Standard\"\" value\""},
        {"two\nlines", "\"two\nlines\""},
    };
    Texts line;
    for (const auto& c : cases) {
        // Only a comma, a quote or a line break makes a field quoted, and quotes inside are
        // doubled.
        EXPECT_EQ(CsvField(c.text), c.field) << c.text;
        line.push_back(c.text);
    }
    // Writing the fields as one line and reading it back gives the same texts, the empty field and
    // the embedded line break included.
    EXPECT_EQ(ReadCsv(CsvLine(line)), CsvRows({line}));
    EXPECT_EQ(CsvLine({"a", "b"}), "a,b\n");
}

TEST_F(CsvTables, TheDetailTablesAreNamedAfterTheSummary)
{
    const TMvUitvoer& results = s.Calculation().Results;
    const TAlternativeHeaders headers = AlternativeHeaders(s);
    // The upper-case extension is kept for the summary, while the detail tables get a suffix and a
    // lower-case ".csv".
    const auto tables = ExportedTables(results, headers, "/data/farm 1.CSV");
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[0], std::make_pair(std::string("/data/farm 1.CSV"), SummaryCsv(results, headers)));
    EXPECT_EQ(tables[1], std::make_pair(std::string("/data/farm 1-reference.csv"), DetailCsv(results, 0)));
    EXPECT_EQ(tables[2], std::make_pair(std::string("/data/farm 1-alternative-1.csv"), DetailCsv(results, 1)));
    EXPECT_EQ(tables[3], std::make_pair(std::string("/data/farm 1-alternative-1+2.csv"), DetailCsv(results, 2)));
    // A path without an extension simply gets the suffix and ".csv" appended.
    EXPECT_EQ(ExportedTables(results, headers, "tables")[1].first, "tables-reference.csv");
}

}  // namespace
