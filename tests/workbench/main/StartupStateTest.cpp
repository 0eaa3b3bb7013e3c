#include "WorkbenchFixture.h"

#include <QLabel>

namespace {

using StartupState = WorkbenchTest;

TEST_F(StartupState, SheetsHoldTheStandardValuesWithTheDerivedOnes)
{
    EXPECT_EQ(w->SpenKoe->text(), "50");
    EXPECT_EQ(w->SpePercRas1->text(), "26");
    EXPECT_EQ(w->SpePercRas2->text(), "74");
    EXPECT_EQ(cells(w->GrdProductie, 1, 1, 4), QStringList({"21", "33.1", "4.22", "3.02"}));
    EXPECT_EQ(column(w->GrdKrachtvoer, 1, 2, 6), QStringList({"6.0", "5.8", "4.6", "3.0", "1.1"}));
    EXPECT_EQ(w->GrdVoeders->cell(1, 2), "4.20");
    EXPECT_EQ(column(w->GrdVoeders, 7, 2, 4), QStringList({"0.32", "0.80", "0.99"}));
    EXPECT_EQ(w->SpeUrenWeidegang->text(), "20");
    EXPECT_EQ(w->SpeBiomassa05->text(), "1000");
    EXPECT_EQ(w->SpeVorigDagen->text(), "0");
    EXPECT_EQ(w->SpeVorigRest->text(), "0");
    EXPECT_EQ(w->SpePerceelOpp->text(), "2.3");
    EXPECT_EQ(w->Cbxdatum->text(), "1509");
    EXPECT_EQ(cells(w->GrdGras, 2, 1, 7), QStringList({"140", "1002", "256", "226", "605", "723", "0.91"}));
    EXPECT_EQ(w->SpeOppUrplek->text(), "0.68");
    EXPECT_TRUE(w->SpeVorigDagen->isHidden());
    EXPECT_TRUE(testSeam().messages.isEmpty()) << testSeam().messageTexts().join('\n').toStdString();
}

TEST_F(StartupState, TheFirstCalculationGivesTheReferenceResults)
{
    EXPECT_EQ(w->LastInput, StandardInput());
    EXPECT_EQ(DifferencesFromGolden(w->LastResults), std::vector<std::string>{});
    EXPECT_FALSE(w->LastError.has_value());
    // Both alternatives start as maize silage at the reference intake.
    EXPECT_EQ(w->CbxAlt1->currentText(), "Intake DM maize silage");
    EXPECT_EQ(w->CbxAlt2->currentText(), "Intake DM maize silage");
    EXPECT_EQ(w->SpeAlt1->text(), "0.0");
    EXPECT_EQ(w->SpeAlt2->text(), "0.0");
    EXPECT_EQ(w->TabMorvane->currentIndex(), 0);
    EXPECT_TRUE(w->PnlStatusBar->isHidden());
    EXPECT_EQ(w->windowTitle(), "Morvane");
}

TEST_F(StartupState, ResultTablesCarryTheirFixedTexts)
{
    TStringGrid* sum = w->GrdUitvoerSam;
    EXPECT_EQ(cells(sum, 0, 2, 4), QStringList({"   Reference situation", "   Alternative 1", "   Alternative 1+2"}));
    EXPECT_EQ(sum->cell(0, 6), "      Allowance per cow (above stubble)");
    EXPECT_EQ(sum->cell(1, 6), "(kg dm/cow)");
    EXPECT_EQ(sum->cell(0, 25), "POTENTIAL MILKPRODUCION");
    EXPECT_EQ(sum->cell(2, 2), "   4.0");
    EXPECT_EQ(sum->cell(2, 7), "   ");  // never written
    EXPECT_EQ(cells(w->GrdUitvoerDet0, 0, 1, 3), QStringList({"Biomass", "Biomass", "Allowance"}));
    EXPECT_EQ(cells(w->GrdUitvoerDet2, 2, 9, 11), QStringList({"(m2)", "(m2)", "(kg/cow)"}));
    EXPECT_EQ(w->GrdUitvoerDet1->cell(0, 4), "Day 0.5");
    EXPECT_EQ(w->GrdUitvoerDet0->cell(0, 63), "Day 30.0");
    EXPECT_EQ(cells(w->GrdUitvoerDet0, 3, 7, 11), QStringList({"", "", "", "", ""}));  // half day 0
    EXPECT_EQ(w->GrdUitvoerDet0->cell(1, 3), "1300");
}

TEST_F(StartupState, HintsOfTheControls)
{
    EXPECT_EQ(w->SpenKoe->toolTip(), "Minimum: 1.0  -  Maximum: 300.0");
    EXPECT_EQ(w->SpePerceelOpp->toolTip(), "Minimum: 0.1  -  Maximum: 50.0");
    EXPECT_EQ(w->SpeGrasaanbod->toolTip(), "Minimum: 100  -  Maximum: 4000");
    EXPECT_EQ(w->CbxGrondsoort->toolTip(), "Sand - Clay - Peat");
    // The alternative fields keep the hint of their starting range.
    EXPECT_EQ(w->SpeAlt1->toolTip(), "Minimum: 1.0  -  Maximum: 100.0");
}

} // namespace
