#include "ShownDocument.h"
#include "WorkbenchFixture.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {

class ResultScreens : public WorkbenchTest {
protected:
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
    }
    QString summary(int col, int row) const { return grid("GrdUitvoerSam")->cell(col, row); }
    // The tables show a fresh calculation of the inputs shown.
    void expectCurrentResults() const
    {
        const std::optional<TMvUitvoer> fresh = FreshResults(*w);
        ASSERT_TRUE(fresh.has_value());
        EXPECT_EQ(TablesNotShowing(*w, *fresh), QStringList());
    }
};

TEST_F(ResultScreens, OnlyTheResultSheetsCalculateAndTheStatusBarShowsOnTheFirstThree)
{
    pickSheet(2);
    typeInto(spin("SpePerceelOpp"), "3");
    for (int sheet : {0, 1, 2, 3}) {
        pickSheet(sheet);
        EXPECT_FALSE(doc().ResultsCurrent()) << sheet;
        EXPECT_EQ(control<QLabel>("PnlStatusBar")->isVisible(), sheet <= 2) << sheet;
    }
    for (int sheet : {5, 6, 4}) {
        pickSheet(sheet);
        EXPECT_TRUE(control<QLabel>("PnlStatusBar")->isHidden()) << sheet;
    }
    EXPECT_EQ(summary(2, 3), "   3.0");
    EXPECT_EQ(control<QLabel>("PnlStatusBar")->height(), 0);
    expectCurrentResults();
}

TEST_F(ResultScreens, ANewReferenceResetsTheAlternativeValues)
{
    pickSheet(4);
    typeInto(spin("SpeAlt1"), "2");
    EXPECT_EQ(summary(3, 18), "   2.0");
    EXPECT_EQ(summary(4, 18), "   2.0");
    pickSheet(1);
    typeInCell(grid("GrdVoeders"), 1, 3, "1");
    pickSheet(4);
    // Both fields went back to the new reference intake, and the tables show it.
    EXPECT_EQ(spin("SpeAlt1")->text(), "1.0");
    EXPECT_EQ(spin("SpeAlt2")->text(), "1.0");
    EXPECT_EQ(summary(2, 18), "   1.0");
    EXPECT_EQ(summary(3, 18), "   1.0");
    EXPECT_EQ(summary(4, 18), "   1.0");
    expectCurrentResults();
}

TEST_F(ResultScreens, TheChosenDetailTableStaysChosen)
{
    pickSheet(5);
    control<QButtonGroup>("GrpDetail")->button(2)->click();
    EXPECT_TRUE(grid("GrdUitvoerDet2")->isVisible());
    EXPECT_FALSE(grid("GrdUitvoerDet0")->isVisible());
    pickSheet(4);
    typeInto(spin("SpeAlt1"), "3");
    pickSheet(5);
    EXPECT_TRUE(grid("GrdUitvoerDet2")->isVisible());
    EXPECT_EQ(grid("GrdUitvoerDet2")->cell(1, 3), "1300");
    EXPECT_NE(grid("GrdUitvoerDet2")->cell(8, 5), grid("GrdUitvoerDet0")->cell(8, 5));  // more maize, less grass
}

// Results of other inputs are never shown as if current: when the inputs cannot be read,
// the tables are empty.
TEST_F(ResultScreens, AnUnreadableInputIsOneWarningAndEmptyTables)
{
    pickSheet(1);
    pasteInCell(grid("GrdVoeders"), 1, 3, "1e39");  // beyond a 32-bit real
    testSeam().clear();
    pickSheet(4);
    ASSERT_EQ(testSeam().messages.size(), 1);
    EXPECT_EQ(testSeam().messages[0].kind, Dialogs::Kind::Warning);
    EXPECT_EQ(testSeam().messages[0].text, "Floating point overflow");
    EXPECT_EQ(TablesNotShowing(*w, TMvUitvoer{}), QStringList());
    pickSheet(1);
    typeInCell(grid("GrdVoeders"), 1, 3, "0");
    pickSheet(5);
    expectCurrentResults();
}

TEST_F(ResultScreens, ASimulationErrorIsShownOnceWithItsPartialResults)
{
    pickSheet(3);
    typeInCell(grid("GrdGras"), 7, 2, "0");  // grass fill value
    testSeam().clear();
    pickSheet(4);
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Floating point division by zero"}));
    EXPECT_EQ(doc().CurrentCalculation()->Error.value_or(""), "Floating point division by zero");
    EXPECT_EQ(doc().CurrentResults().arBiomass0[0][0], "2300");
    EXPECT_EQ(doc().CurrentResults().arBiomass0[0][1], "");
    expectCurrentResults();
}

class Alternatives : public ResultScreens {};

TEST_F(Alternatives, AKindForAlternativeOneSetsBothToItsReference)
{
    pickSheet(4);
    choose(list("CbxAlt1"), 1);  // Paddock size
    EXPECT_EQ(list("CbxAlt2")->currentIndex(), 1);
    EXPECT_EQ(spin("SpeAlt1")->text(), "2.3");
    EXPECT_EQ(spin("SpeAlt2")->text(), "2.3");
    EXPECT_DOUBLE_EQ(spin("SpeAlt1")->minValue(), 0.1);
    EXPECT_DOUBLE_EQ(spin("SpeAlt1")->maxValue(), 20);
    expectCurrentResults();

    choose(list("CbxAlt2"), 6);  // concentrate, only the second field
    EXPECT_EQ(spin("SpeAlt1")->text(), "2.3");
    EXPECT_EQ(spin("SpeAlt2")->text(), "4.20");
    EXPECT_EQ(spin("SpeAlt2")->decimals(), 2);
    EXPECT_EQ(doc().CurrentCalculation()->Input.Alternatives[2].Kind, 7);
    expectCurrentResults();
}

// Every kind chosen for Alternative 1 shows at once the results of that kind in both
// alternative columns.
TEST_F(Alternatives, EachKindShowsItsResultsAtOnce)
{
    pickSheet(4);
    for (int kind = 0; kind < AlternativeKindCount; ++kind) {
        choose(list("CbxAlt1"), kind);
        expectCurrentResults();
        for (int row = 1; row <= 29; ++row)
            EXPECT_EQ(summary(4, row), summary(3, row)) << kind << " row " << row;
    }
}

TEST_F(Alternatives, DifferentKindsRecalculateFromTheFieldWithoutRewritingIt)
{
    pickSheet(4);
    choose(list("CbxAlt2"), 1);  // alternative 2: paddock size
    typeInto(spin("SpeAlt2"), "4");
    EXPECT_EQ(spin("SpeAlt2")->text(), "4");  // not rewritten while typing
    EXPECT_EQ(summary(4, 3), "   4.0");
    typeInto(spin("SpeAlt1"), "5");
    EXPECT_EQ(spin("SpeAlt1")->text(), "5");
    EXPECT_EQ(summary(3, 18), "   5.0");
    EXPECT_EQ(summary(4, 18), "   5.0");
    EXPECT_EQ(summary(4, 3), "   4.0");
    expectCurrentResults();
}

TEST_F(Alternatives, AnEmptyFieldCountsAsZero)
{
    pickSheet(4);
    choose(list("CbxAlt2"), 1);
    typeInto(spin("SpeAlt2"), "4");
    spin("SpeAlt2")->setFocus();
    QTest::keyClick(spin("SpeAlt2"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(spin("SpeAlt2"), Qt::Key_Delete);
    EXPECT_EQ(doc().CurrentCalculation()->Input.Alternatives[2].Value, 0);
    EXPECT_EQ(summary(4, 3), "   ");  // a paddock of 0 leaves the situation empty
    expectCurrentResults();
}

} // namespace
