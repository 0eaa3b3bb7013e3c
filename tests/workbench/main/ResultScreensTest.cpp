#include "workbench/ShownDocument.h"
#include "workbench/WorkbenchFixture.h"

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

TEST_F(ResultScreens, TheResultSheetsShowTheResultsAndTheStatusBarShowsOnTheFirstThree)
{
    pickSheet(TSheet::Grassland);
    typeInto(spin("SpePerceelOpp"), "3");
    for (TSheet sheet : {TSheet::Herd, TSheet::Feeding, TSheet::Grassland, TSheet::Other}) {
        pickSheet(sheet);
        EXPECT_EQ(control<QLabel>("PnlStatusBar")->isVisible(), sheet != TSheet::Other) << static_cast<int>(sheet);
    }
    for (TSheet sheet : {TSheet::Detail, TSheet::Graphs, TSheet::Output}) {
        pickSheet(sheet);
        EXPECT_TRUE(control<QLabel>("PnlStatusBar")->isHidden()) << static_cast<int>(sheet);
    }
    EXPECT_EQ(summary(2, 3), "   3.0");
    EXPECT_EQ(control<QLabel>("PnlStatusBar")->height(), 0);
    expectCurrentResults();
}

TEST_F(ResultScreens, TheChosenDetailTableStaysChosen)
{
    pickSheet(TSheet::Detail);
    control<QButtonGroup>("GrpDetail")->button(2)->click();
    EXPECT_TRUE(grid("GrdUitvoerDet2")->isVisible());
    EXPECT_FALSE(grid("GrdUitvoerDet0")->isVisible());
    pickSheet(TSheet::Output);
    typeInto(spin("SpeAlt1"), "3");
    pickSheet(TSheet::Detail);
    EXPECT_TRUE(grid("GrdUitvoerDet2")->isVisible());
    EXPECT_EQ(grid("GrdUitvoerDet2")->cell(1, 3), "1300");
    EXPECT_NE(grid("GrdUitvoerDet2")->cell(8, 5), grid("GrdUitvoerDet0")->cell(8, 5));  // more maize, less grass
}

// Results of other inputs are never shown as if current: when the inputs cannot be read,
// the tables are empty.
TEST_F(ResultScreens, AnUnreadableInputIsOneWarningAndEmptyTables)
{
    pickSheet(TSheet::Feeding);
    pasteInCell(grid("GrdVoeders"), 1, 3, "1e39");  // beyond a 32-bit real
    testSeam().clear();
    pickSheet(TSheet::Output);
    ASSERT_EQ(testSeam().messages.size(), 1);
    EXPECT_EQ(testSeam().messages[0].kind, Dialogs::Kind::Warning);
    EXPECT_EQ(testSeam().messages[0].text, "Floating point overflow");
    EXPECT_EQ(TablesNotShowing(*w, TMvUitvoer {}), QStringList());
    pickSheet(TSheet::Feeding);
    typeInCell(grid("GrdVoeders"), 1, 3, "0");
    pickSheet(TSheet::Detail);
    expectCurrentResults();
}

TEST_F(ResultScreens, ASimulationErrorIsShownOnceWithItsPartialResults)
{
    pickSheet(TSheet::Other);
    typeInCell(grid("GrdGras"), 7, 2, "0");  // grass fill value
    testSeam().clear();
    pickSheet(TSheet::Output);
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Floating point division by zero"}));
    EXPECT_EQ(doc().Calculation().Error.value_or(""), "Floating point division by zero");
    EXPECT_EQ(doc().Calculation().Results.arBiomass0[0][0], "2300");
    EXPECT_EQ(doc().Calculation().Results.arBiomass0[0][1], "");
    expectCurrentResults();
}

// The document decides what the alternatives' fields hold (its own tests check that); the
// window shows it and passes on what is typed.
class Alternatives : public ResultScreens {
protected:
    void expectTheDocumentShown() const
    {
        EXPECT_EQ(ControlsNotShowingTheDocument(*w), QStringList());
        expectCurrentResults();
    }
};

TEST_F(Alternatives, TheFieldsAndTablesShowWhatEachKindSetsUp)
{
    pickSheet(TSheet::Output);
    for (int kind = 0; kind < AlternativeKindCount; ++kind) {
        SCOPED_TRACE(kind);
        choose(list("CbxAlt1"), kind);
        EXPECT_EQ(doc().List(CbxAlt1).Index, kind);
        expectTheDocumentShown();
    }
    choose(list("CbxAlt2"), 6);  // concentrate, only the second field
    EXPECT_EQ(doc().List(CbxAlt2).Index, 6);
    expectTheDocumentShown();
}

TEST_F(Alternatives, ANewReferenceIsShownInTheFields)
{
    pickSheet(TSheet::Output);
    typeInto(spin("SpeAlt1"), "2");
    pickSheet(TSheet::Feeding);
    typeInCell(grid("GrdVoeders"), 1, 3, "1");
    pickSheet(TSheet::Output);
    EXPECT_NE(spin("SpeAlt1")->text(), "2");  // the typed value gave way to the new reference
    expectTheDocumentShown();
}

// What is typed reaches the document as it stands: the field is not rewritten while typed in,
// and a field cleared with the keys counts as zero.
TEST_F(Alternatives, TypedValuesReachTheDocumentUnchanged)
{
    pickSheet(TSheet::Output);
    choose(list("CbxAlt2"), 1);  // alternative 2: paddock size
    typeInto(spin("SpeAlt2"), "4");
    typeInto(spin("SpeAlt1"), "5");
    EXPECT_EQ(spin("SpeAlt2")->text(), "4");
    EXPECT_EQ(spin("SpeAlt1")->text(), "5");
    EXPECT_EQ(doc().Calculation().Input.Alternatives[1].Value, 5);
    EXPECT_EQ(doc().Calculation().Input.Alternatives[2].Value, 4);
    expectTheDocumentShown();

    spin("SpeAlt2")->setFocus();
    QTest::keyClick(spin("SpeAlt2"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(spin("SpeAlt2"), Qt::Key_Delete);
    EXPECT_EQ(spin("SpeAlt2")->text(), "");
    EXPECT_EQ(doc().Calculation().Input.Alternatives[2].Value, 0);
    expectTheDocumentShown();
}

}  // namespace
