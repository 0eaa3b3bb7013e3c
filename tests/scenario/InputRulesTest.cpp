#include "ScenarioTestSupport.h"

namespace {

using InputRules = ScenarioTest;

TEST_F(InputRules, ClassPercentagesStayAtAHundred)
{
    s.GrdSetEditText(GrdProductie, 1, 2, "35");
    EXPECT_EQ(column(GrdProductie, 1, 1, 5), Texts({"21", "35", "18", "20", "6"}));
    s.GrdSetEditText(GrdProductie, 1, 5, "120");
    EXPECT_EQ(column(GrdProductie, 1, 1, 5), Texts({"0", "0", "0", "0", "100"}));
}

TEST_F(InputRules, ParityAndBreedPercentagesGiveTheDifferenceToTheOthers)
{
    s.SetText(SpePercPar1, "100");
    EXPECT_EQ(texts({SpePercPar1, SpePercPar2, SpePercPar3}), Texts({"100", "0", "0"}));
    s.BtnVeestapelClick();
    s.SetText(SpePercPar3, "10");  // the difference of 45 goes to the heifers first
    EXPECT_EQ(texts({SpePercPar1, SpePercPar2, SpePercPar3}), Texts({"70", "20", "10"}));
    s.SetText(SpePercRas1, "40");
    EXPECT_EQ(text(SpePercRas2), "60");
}

TEST_F(InputRules, MilkLevelSetsTheBreedShares)
{
    const struct {
        const char* level;
        const char* hf;
        const char* dual;
    } cases[] = {{"7000", "0", "100"}, {"10000", "100", "0"}, {"9000", "66", "34"}, {"8000", "26", "74"}};
    for (const auto& c : cases) {
        s.SetText(SpeMelknivo, c.level);
        EXPECT_EQ(texts({SpePercRas1, SpePercRas2}), Texts({c.hf, c.dual})) << c.level;
    }
}

TEST_F(InputRules, SupplementsShortenTheAccessTime)
{
    s.GrdSetEditText(GrdVoeders, 1, 3, "3");
    s.GrdSetEditText(GrdVoeders, 1, 4, "2");
    EXPECT_EQ(text(SpeUrenWeidegang), "14");  // 20 - 6.4
    s.GrdSetEditText(GrdVoeders, 1, 5, "15");
    EXPECT_EQ(text(SpeUrenWeidegang), "1");
}

TEST_F(InputRules, AnalysesDeriveTheFillValuesAndTheConcentrateGridItsIntake)
{
    s.GrdSetEditText(GrdVoeders, 2, 4, "450");
    s.GrdSetEditText(GrdVoeders, 4, 4, "170");
    s.GrdSetEditText(GrdVoeders, 5, 4, "240");
    EXPECT_EQ(cell(GrdVoeders, 7, 4), "1.00");
    s.GrdSetEditText(GrdVoeders, 5, 2, "300");
    EXPECT_EQ(cell(GrdVoeders, 7, 2), "0.39");
    // The concentrate's DM does not recompute its intake; the concentrate grid does.
    s.GrdSetEditText(GrdVoeders, 2, 2, "800");
    EXPECT_EQ(cell(GrdVoeders, 1, 2), "4.20");
    s.GrdSetEditText(GrdKrachtvoer, 1, 2, "7");
    EXPECT_EQ(cell(GrdVoeders, 1, 2), "3.90");
}

TEST_F(InputRules, FeedingStandardUsesTheChangedHerd)
{
    s.GrdSetEditText(GrdProductie, 1, 1, "41");  // the next class gives 20 of its 25
    EXPECT_EQ(cell(GrdProductie, 1, 2), "5");
    s.BtvVoedingClick();
    EXPECT_EQ(cell(GrdVoeders, 1, 2), "4.23");
}

// A cell takes a number it can hold, typed or pasted whole; anything else is refused with the
// cell's message and the cell keeps what it had.
TEST_F(InputRules, ACellTakesOnlyANumberItCanHold)
{
    const struct {
        TGridId grid;
        int col, row;
        const char* typed;
        const char* cell;
        const char* message;
    } cases[] = {
        {GrdVoeders, 3, 3, "12a", "937", "12a is no valid value"},
        {GrdVoeders, 3, 3, "3a37", "937", "3a37 is no valid value"},
        {GrdProductie, 1, 2, "abc", "25", "abc is no valid value"},  // also the cells a rule reads
        {GrdGras, 1, 2, "abc", "140", "abc is no valid value"},
        {GrdKrachtvoer, 1, 2, "12\t34\n56", "6.0", "12\t34\n56 is no valid value"},  // a pasted block
        {GrdVoeders, 2, 3, "1234567890123456789012", "337", "1234567890123456789012 is no valid value"},
        {GrdVoeders, 2, 3, "3,5", "3.5", nullptr},  // a comma is the decimal point
        {GrdVoeders, 2, 3, "1,5.3", "3.5", "1.5.3 is no valid value"},
        {GrdVoeders, 2, 3, "", "", nullptr},
        {GrdVoeders, 2, 3, "1e3", "1e3", nullptr},
    };
    for (const auto& c : cases) {
        messages = s.GrdSetEditText(c.grid, c.col, c.row, c.typed);
        EXPECT_EQ(cell(c.grid, c.col, c.row), c.cell) << c.typed;
        if (c.message)
            EXPECT_EQ(messages, (TMessages {{TMessageKind::Plain, c.message}})) << c.typed;
        else
            EXPECT_TRUE(messages.empty()) << c.typed;
    }
    EXPECT_EQ(column(GrdProductie, 1, 1, 5), Texts({"21", "25", "28", "20", "6"}));  // no rule ran on a refusal
}

// A derived value longer than a cell holds is an overflow, never a number cut short.
TEST_F(InputRules, ADerivedValueBeyondACellIsAnOverflow)
{
    EXPECT_EQ(s.GrdSetEditText(GrdKrachtvoer, 1, 2, "3.4e38"),
              (TMessages {{TMessageKind::Error, "Floating point overflow"}}));
    EXPECT_EQ(cell(GrdVoeders, 1, 2), "4.20");
}

TEST_F(InputRules, CellsTellWhetherTheyMayBeEditedAndTheirLimits)
{
    const struct {
        TGridId grid;
        int col, row;
        std::optional<bool> editable;
        const char* hint;
    } cases[] = {
        {GrdVoeders, 1, 2, false, "Minimum: 0 - Maximum: 20"},  // derived from the concentrate grid
        {GrdVoeders, 6, 2, false, "Minimum: 0 - Maximum: 1000"},
        {GrdVoeders, 7, 2, false, "Minimum: 0 - Maximum: 2"},
        {GrdVoeders, 1, 3, true, "Minimum: 0 - Maximum: 20"},
        {GrdVoeders, 3, 5, true, "Minimum: 500 - Maximum: 1500"},
        {GrdProductie, 2, 3, true, "Minimum: 5 - Maximum: 40"},
        {GrdProductie, 1, 1, std::nullopt, ""},  // the first data row gives no advice
        {GrdKrachtvoer, 1, 4, true, "Minimum: 0 - Maximum: 20"},
        {GrdGras, 2, 2, true, "Minimum: 600 - Maximum: 1100"},
        {GrdGras, 5, 2, true, "Minimum: 400 - Maximum: 800"},
        {GrdGras, 0, 2, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.CellEditable(c.grid, c.col, c.row), c.editable) << c.col << "," << c.row;
        EXPECT_EQ(s.CellHint(c.grid, c.col, c.row), c.hint) << c.col << "," << c.row;
    }
}

TEST_F(InputRules, PermanentGrazingOffersNoOpenSward)
{
    s.PickItem(CbxSysteem, 1);
    EXPECT_EQ(s.List(CbxZode).Items, Texts({"Normal", "Dense", "Very dense"}));
    EXPECT_EQ(s.List(CbxZode).Text(), "Dense");
    EXPECT_EQ(text(SpeBiomassa05), "1500");
    s.PickItem(CbxZode, 2);
    EXPECT_EQ(text(SpeBiomassa05), "2000");
    // Standard goes back to rotational grazing on a normal sward.
    s.BtnGraslandClick();
    EXPECT_EQ(s.List(CbxSysteem).Text(), "Rotational grazing");
    EXPECT_EQ(s.List(CbxZode).Text(), "Normal");
    EXPECT_EQ(text(SpeBiomassa05), "1000");
}

TEST_F(InputRules, ThePreviousRotationFieldsFollowItsUse)
{
    s.PickItem(CbxVorigGebruik, 1);  // Grazing
    s.PickItem(CbxBloten, 1);        // No topping
    EXPECT_TRUE(s.ToppingVisible());
    EXPECT_TRUE(s.ResidualVisible());
    EXPECT_EQ(texts({SpeVorigDagen, SpeVorigRest}), Texts({"4", "300"}));
    s.PickItem(CbxBloten, 0);
    EXPECT_FALSE(s.ResidualVisible());
    EXPECT_EQ(text(SpeVorigRest), "0");
    s.PickItem(CbxVorigGebruik, 0);
    EXPECT_FALSE(s.ToppingVisible());
    EXPECT_EQ(text(SpeVorigDagen), "0");
}

TEST_F(InputRules, TheFirstGrazingDaySetsAllowanceAndGrassComposition)
{
    s.CbxdatumExit(106);  // 1 June
    EXPECT_EQ(text(SpeGrasaanbod), "1700");
    EXPECT_EQ(row(GrdGras, 2, 1, 2), Texts({"170", "996"}));
    s.CbxdatumExit(2001);  // 20 January: the April composition
    EXPECT_EQ(text(SpeGrasaanbod), "1400");
    EXPECT_EQ(row(GrdGras, 2, 1, 2), Texts({"150", "1036"}));
    s.PickItem(CbxOntwatering, 1);  // poor drainage lowers the feeding value
    EXPECT_EQ(cell(GrdGras, 2, 2), "986");
}

TEST_F(InputRules, LeavingANumberOutOfItsLimitsClampsIt)
{
    s.SetText(SpenKoe, "400");
    EXPECT_EQ(text(SpenKoe), "400");
    EXPECT_EQ(s.Number(SpenKoe).Value(), 300);  // read within the limits meanwhile
    s.LeaveNumber(SpenKoe);
    EXPECT_EQ(text(SpenKoe), "300");
    s.SetText(SpePercPar1, "-5");
    s.LeaveNumber(SpePercPar1);  // the clamp is a change: the others follow
    EXPECT_EQ(texts({SpePercPar1, SpePercPar2, SpePercPar3}), Texts({"0", "45", "55"}));
}

}  // namespace
