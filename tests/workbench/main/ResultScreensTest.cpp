#include "WorkbenchFixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>

namespace {

class ResultScreens : public WorkbenchTest {
protected:
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
    }
    QString summary(int col, int row) const { return w->GrdUitvoerSam->cell(col, row); }
};

TEST_F(ResultScreens, OnlyTheResultSheetsCalculateAndTheStatusBarShowsOnTheFirstThree)
{
    pickSheet(2);
    typeInto(w->SpePerceelOpp, "3");
    for (int sheet : {0, 1, 2, 3}) {
        pickSheet(sheet);
        EXPECT_EQ(summary(2, 3), "   2.3") << sheet;
        EXPECT_EQ(w->PnlStatusBar->isVisible(), sheet <= 2) << sheet;
    }
    for (int sheet : {5, 6, 4}) {
        pickSheet(sheet);
        EXPECT_TRUE(w->PnlStatusBar->isHidden()) << sheet;
    }
    EXPECT_EQ(summary(2, 3), "   3.0");
    EXPECT_EQ(w->PnlStatusBar->height(), 0);
}

TEST_F(ResultScreens, ANewReferenceResetsTheAlternativeValues)
{
    pickSheet(4);
    typeInto(w->SpeAlt1, "2");
    EXPECT_EQ(summary(3, 18), "   2.0");
    EXPECT_EQ(summary(4, 18), "   2.0");
    pickSheet(1);
    typeInCell(w->GrdVoeders, 1, 3, "1");
    pickSheet(4);
    // Both fields went back to the new reference intake, and the tables show it.
    EXPECT_EQ(w->SpeAlt1->text(), "1.0");
    EXPECT_EQ(w->SpeAlt2->text(), "1.0");
    EXPECT_EQ(summary(2, 18), "   1.0");
    EXPECT_EQ(summary(3, 18), "   1.0");
    EXPECT_EQ(summary(4, 18), "   1.0");
}

TEST_F(ResultScreens, TheChosenDetailTableStaysChosen)
{
    pickSheet(5);
    w->GrpDetail->button(2)->click();
    EXPECT_TRUE(w->GrdUitvoerDet2->isVisible());
    EXPECT_FALSE(w->GrdUitvoerDet0->isVisible());
    pickSheet(4);
    typeInto(w->SpeAlt1, "3");
    pickSheet(5);
    EXPECT_TRUE(w->GrdUitvoerDet2->isVisible());
    EXPECT_EQ(w->GrdUitvoerDet2->cell(1, 3), "1300");
    EXPECT_NE(w->GrdUitvoerDet2->cell(8, 5), w->GrdUitvoerDet0->cell(8, 5));  // more maize, less grass
}

TEST_F(ResultScreens, AnUnreadableInputIsAWarningAndTheTablesStay)
{
    pickSheet(1);
    typeInCell(w->GrdVoeders, 1, 3, "1e39");  // beyond a 32-bit real
    testSeam().clear();
    const QString before = summary(2, 9);
    pickSheet(4);
    ASSERT_EQ(testSeam().messages.size(), 1);
    EXPECT_EQ(testSeam().messages[0].kind, Dialogs::Kind::Warning);
    EXPECT_EQ(testSeam().messages[0].text, "Floating point overflow");
    EXPECT_EQ(summary(2, 9), before);
}

TEST_F(ResultScreens, ASimulationErrorIsShownAndItsPartialResultsKept)
{
    pickSheet(3);
    typeInCell(w->GrdGras, 7, 2, "0");  // grass fill value
    testSeam().clear();
    pickSheet(4);
    EXPECT_TRUE(testSeam().messageTexts().contains("Floating point division by zero"));
    EXPECT_EQ(w->LastError.value_or(QString()), "Floating point division by zero");
    EXPECT_EQ(w->LastResults.arBiomass0[0][0], "2300");
    EXPECT_EQ(w->LastResults.arBiomass0[0][1], "");
}

class Alternatives : public ResultScreens {};

TEST_F(Alternatives, AKindForAlternativeOneSetsBothToItsReference)
{
    pickSheet(4);
    choose(w->CbxAlt1, 1);  // Paddock size
    EXPECT_EQ(w->CbxAlt2->currentIndex(), 1);
    EXPECT_EQ(w->SpeAlt1->text(), "2.3");
    EXPECT_EQ(w->SpeAlt2->text(), "2.3");
    EXPECT_DOUBLE_EQ(w->SpeAlt1->minValue(), 0.1);
    EXPECT_DOUBLE_EQ(w->SpeAlt1->maxValue(), 20);

    choose(w->CbxAlt2, 6);  // concentrate, only the second field
    EXPECT_EQ(w->SpeAlt1->text(), "2.3");
    EXPECT_EQ(w->SpeAlt2->text(), "4.20");
    EXPECT_EQ(w->SpeAlt2->decimals(), 2);
    EXPECT_EQ(w->LastInput.Alternatives[2].Kind, 7);
}

TEST_F(Alternatives, KindsSetTheRangeAndFormOfTheirField)
{
    pickSheet(4);
    choose(w->CbxAlt1, 0);  // grazing days: up to the reference
    EXPECT_DOUBLE_EQ(w->SpeAlt1->maxValue(), 4.0);
    EXPECT_DOUBLE_EQ(w->SpeAlt1->increment(), 0.5);
    choose(w->CbxAlt1, 2);  // residual herbage mass: whole numbers
    EXPECT_EQ(w->SpeAlt1->valueType(), TSpinEdit::Integer);
    EXPECT_EQ(w->SpeAlt1->text(), "281");
    EXPECT_DOUBLE_EQ(w->SpeAlt1->increment(), 10);
    choose(w->CbxAlt1, 3);
    EXPECT_EQ(w->SpeAlt1->text(), "1300");
    EXPECT_DOUBLE_EQ(w->SpeAlt1->increment(), 100);
}

TEST_F(Alternatives, DifferentKindsRecalculateFromTheFieldWithoutRewritingIt)
{
    pickSheet(4);
    choose(w->CbxAlt2, 1);  // alternative 2: paddock size
    typeInto(w->SpeAlt2, "4");
    EXPECT_EQ(w->SpeAlt2->text(), "4");  // not rewritten while typing
    EXPECT_EQ(summary(4, 3), "   4.0");
    typeInto(w->SpeAlt1, "5");
    EXPECT_EQ(w->SpeAlt1->text(), "5");
    EXPECT_EQ(summary(3, 18), "   5.0");
    EXPECT_EQ(summary(4, 18), "   5.0");
    EXPECT_EQ(summary(4, 3), "   4.0");
}

TEST_F(Alternatives, AnEmptyFieldStartsNothingAndCountsAsZero)
{
    pickSheet(4);
    choose(w->CbxAlt2, 1);
    typeInto(w->SpeAlt2, "4");
    w->SpeAlt2->setFocus();
    QTest::keyClick(w->SpeAlt2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->SpeAlt2, Qt::Key_Delete);
    EXPECT_EQ(summary(4, 3), "   4.0");  // no recalculation
    pickSheet(5);
    EXPECT_EQ(w->LastInput.Alternatives[2].Value, 0);
    EXPECT_EQ(w->GrdUitvoerDet2->cell(1, 3), "");  // a paddock of 0 leaves the situation empty
}

} // namespace
