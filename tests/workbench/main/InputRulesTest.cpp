/*
 * Checks how typing into one input of the workbench window adjusts the inputs tied to it: herd
 * class and breed shares, feed intakes and fill values, and the grassland choices. Each test picks
 * a sheet with the fixture's helpers (pickSheet, typeInCell, typeInto, choose) and reads the
 * resulting texts back from the window's controls through w. The expected values are the window's
 * own results for the fixture's starting scenario, so a changed default changes them too.
 */
#include "WorkbenchFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class InputRules : public WorkbenchTest {
protected:
    // The base setup builds the window before it is shown; focus only moves between widgets of a
    // visible window, which the Return-key check further down relies on.
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
    }
};

TEST_F(InputRules, ClassPercentagesStayAtAHundred)
{
    pickSheet(0);
    // 21 + 35 + 18 + 20 + 6 = 100: the other classes absorb the change so the column still sums to
    // a hundred.
    typeInCell(w->GrdProductie, 1, 2, "35");
    EXPECT_EQ(column(w->GrdProductie, 1, 1, 5), QStringList({"21", "35", "18", "20", "6"}));
    // A value above 100 is held at 100, and every other class drops to 0.
    typeInCell(w->GrdProductie, 1, 5, "120");
    EXPECT_EQ(column(w->GrdProductie, 1, 1, 5), QStringList({"0", "0", "0", "0", "100"}));
}

TEST_F(InputRules, ParityPercentagesGiveTheDifferenceToTheOthers)
{
    pickSheet(0);
    // With the first parity at 100, nothing is left for the other two.
    typeInto(w->SpePercPar1, "100");
    EXPECT_EQ(QStringList({w->SpePercPar1->text(), w->SpePercPar2->text(), w->SpePercPar3->text()}),
              QStringList({"100", "0", "0"}));
    // The button puts the herd back to its standard shares before the next case, so the 70/20/10
    // split does not depend on the 100 typed above.
    w->BtnVeestapel->click();
    typeInto(w->SpePercPar3, "10");
    EXPECT_EQ(QStringList({w->SpePercPar1->text(), w->SpePercPar2->text(), w->SpePercPar3->text()}),
              QStringList({"70", "20", "10"}));
    // The two breed shares are complements: 40 leaves 60.
    typeInto(w->SpePercRas1, "40");
    EXPECT_EQ(w->SpePercRas2->text(), "60");
}

TEST_F(InputRules, MilkLevelSetsTheBreedShares)
{
    const struct {
        const char* level;
        const char* hf;
        const char* dual;
    } cases[] = {{"7000", "0", "100"}, {"10000", "100", "0"}, {"9000", "66", "34"}, {"8000", "26", "74"}};
    pickSheet(0);
    for (const auto& c : cases) {
        typeInto(w->SpeMelknivo, c.level);
        EXPECT_EQ(w->SpePercRas1->text(), c.hf) << c.level;
        EXPECT_EQ(w->SpePercRas2->text(), c.dual) << c.level;
    }
}

TEST_F(InputRules, SupplementsShortenTheAccessTime)
{
    pickSheet(1);
    // The comment on the next check gives the reduction for these two amounts; hours are shown as
    // whole numbers.
    typeInCell(w->GrdVoeders, 1, 3, "3");
    typeInCell(w->GrdVoeders, 1, 4, "2");
    EXPECT_EQ(w->SpeUrenWeidegang->text(), "14");  // 20 - 6.4
    // A large supplement brings the hours down to 1 and no lower in this case.
    typeInCell(w->GrdVoeders, 1, 5, "15");
    EXPECT_EQ(w->SpeUrenWeidegang->text(), "1");
}

TEST_F(InputRules, AnalysesDeriveTheFillValues)
{
    pickSheet(1);
    // Three analyses of one feed together set its fill value in row 7.
    typeInCell(w->GrdVoeders, 2, 4, "450");
    typeInCell(w->GrdVoeders, 4, 4, "170");
    typeInCell(w->GrdVoeders, 5, 4, "240");
    EXPECT_EQ(w->GrdVoeders->cell(7, 4), "1.00");
    // Changing one analysis of another feed recomputes that feed's own fill value.
    typeInCell(w->GrdVoeders, 5, 2, "300");
    EXPECT_EQ(w->GrdVoeders->cell(7, 2), "0.39");
    // The concentrate's DM does not recompute its intake; the concentrate grid does.
    typeInCell(w->GrdVoeders, 2, 2, "800");
    // The intake in row 1 is unchanged by the new DM value.
    EXPECT_EQ(w->GrdVoeders->cell(1, 2), "4.20");
    typeInCell(w->GrdKrachtvoer, 1, 2, "7");
    EXPECT_EQ(w->GrdVoeders->cell(1, 2), "3.90");
}

TEST_F(InputRules, ANonNumberInAnAnalysisIsRefused)
{
    pickSheet(1);
    // The message quotes the whole text, while the cell keeps only the digits before the letter.
    typeInCell(w->GrdVoeders, 3, 3, "12a");
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"12a is no valid value"}));
    EXPECT_EQ(w->GrdVoeders->cell(3, 3), "12");
}

TEST_F(InputRules, DerivedCellsCannotBeEditedAndCellsHintTheirLimits)
{
    pickSheet(1);
    // Row 1 of this column is derived: the typed 9 does not land and no editor stays open.
    typeInCell(w->GrdVoeders, 1, 2, "9");
    EXPECT_EQ(w->GrdVoeders->cell(1, 2), "4.20");
    EXPECT_FALSE(w->GrdVoeders->isEditingCell());
    // An editable cell keeps its editor open, and the hint shows that cell's limits.
    typeInCell(w->GrdVoeders, 1, 3, "1");
    EXPECT_TRUE(w->GrdVoeders->isEditingCell());
    EXPECT_EQ(w->GrdVoeders->hint(), "Minimum: 0 - Maximum: 20");
    // An empty text only moves to the cell, enough to show its own limits.
    typeInCell(w->GrdVoeders, 3, 5, "");
    EXPECT_EQ(w->GrdVoeders->hint(), "Minimum: 500 - Maximum: 1500");
}

TEST_F(InputRules, PermanentGrazingOffersNoOpenSward)
{
    pickSheet(2);
    // After the second system is chosen, the sward list starts with a different entry from the
    // current one, and the biomass follows the chosen sward.
    choose(w->CbxSysteem, 1);
    EXPECT_EQ(w->CbxZode->itemText(0), "Normal");
    EXPECT_EQ(w->CbxZode->currentText(), "Dense");
    EXPECT_EQ(w->SpeBiomassa05->text(), "1500");
    choose(w->CbxZode, 2);
    EXPECT_EQ(w->SpeBiomassa05->text(), "2000");
    // Standard goes back to rotational grazing on a normal sward.
    w->BtnGrasland->click();
    EXPECT_EQ(w->CbxSysteem->currentText(), "Rotational grazing");
    EXPECT_EQ(w->CbxZode->currentText(), "Normal");
    EXPECT_EQ(w->SpeBiomassa05->text(), "1000");
}

TEST_F(InputRules, ThePreviousRotationFieldsFollowItsUse)
{
    pickSheet(2);
    // Grazing in the previous rotation shows the days and rest fields with their defaults.
    choose(w->CbxVorigGebruik, 1);  // Grazing
    choose(w->CbxBloten, 1);        // No topping
    EXPECT_FALSE(w->SpeVorigDagen->isHidden());
    EXPECT_FALSE(w->SpeVorigRest->isHidden());
    EXPECT_EQ(w->SpeVorigDagen->text(), "4");
    EXPECT_EQ(w->SpeVorigRest->text(), "300");
    // The first topping choice hides the rest field with its label and zeroes it, so a hidden
    // value cannot count.
    choose(w->CbxBloten, 0);
    EXPECT_TRUE(w->SpeVorigRest->isHidden());
    EXPECT_TRUE(w->LblVorigRest->isHidden());
    EXPECT_EQ(w->SpeVorigRest->text(), "0");
    // With the first use, the topping choice itself is hidden and the days go back to 0.
    choose(w->CbxVorigGebruik, 0);
    EXPECT_TRUE(w->CbxBloten->isHidden());
    EXPECT_EQ(w->SpeVorigDagen->text(), "0");
}

TEST_F(InputRules, TheFirstGrazingDaySetsAllowanceAndGrassComposition)
{
    pickSheet(2);
    // Only leaving the field commits the typed day; the allowance and grass composition follow
    // from it.
    typeInto(w->Cbxdatum, "106");
    QTest::keyClick(w->Cbxdatum, Qt::Key_Tab);
    EXPECT_EQ(w->SpeGrasaanbod->text(), "1700");
    EXPECT_EQ(cells(w->GrdGras, 2, 1, 2), QStringList({"170", "996"}));  // June at the middle level
    // Return commits like Tab, and the focus check below shows it also leaves the field.
    typeInto(w->Cbxdatum, "2001");
    QTest::keyClick(w->Cbxdatum, Qt::Key_Return);  // Enter moves on as Tab does
    EXPECT_EQ(w->SpeGrasaanbod->text(), "1400");
    EXPECT_EQ(cells(w->GrdGras, 2, 1, 2), QStringList({"150", "1036"}));  // April
    EXPECT_NE(QApplication::focusWidget(), w->Cbxdatum);
    // Drainage changes only the feeding value in row 2, here from 1036 to 986.
    choose(w->CbxOntwatering, 1);  // poor drainage lowers the feeding value
    EXPECT_EQ(w->GrdGras->cell(2, 2), "986");
}

TEST_F(InputRules, FeedingStandardUsesTheChangedHerd)
{
    pickSheet(0);
    // Going from 21 to 41 takes 20; the next class pays it all, falling from 25 to 5.
    typeInCell(w->GrdProductie, 1, 1, "41");  // the next class gives 20 of its 25
    EXPECT_EQ(w->GrdProductie->cell(1, 2), "5");
    pickSheet(1);
    // 4.23, not the 4.20 of the unchanged herd, shows the standard is computed from the edited
    // classes.
    w->BtvVoeding->click();
    EXPECT_EQ(w->GrdVoeders->cell(1, 2), "4.23");
}

} // namespace
