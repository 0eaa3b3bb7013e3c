// The "Standard" buttons: a complete standard scenario on each input sheet.

#include "MainWindow.h"

#include "Records.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "DayMonthEdit.h"

#include <QComboBox>

#include <algorithm>

void TFrmHoofdFormulier::BtnVeestapelClick()
{
    SpenKoe->setValue(50);
    SpeMelknivo->setValue(8000);
    SpePercPar1->setValue(25);
    SpePercPar2->setValue(20);
    SpePercPar3->setValue(55);
    SpePercRas1->setValue(100);
    SpePercRas2->setValue(0);
    SpeTkt->setValue(365);
    SpeGewicht->setValue(650);
    const char* production[5][4] = {
        {"21", "33.1", "4.22", "3.02"}, {"25", "31.2", "4.23", "3.31"}, {"28", "27.2", "4.44", "3.41"},
        {"20", "25.6", "4.52", "3.52"}, {"6", "22.6", "4.89", "3.66"},
    };
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 4; ++c)
            GrdProductie->setCell(c, r, QString::fromLatin1(production[r - 1][c - 1]));
    SpeMelknivoChange();
}

void TFrmHoofdFormulier::SpeMelknivoChange()
{
    SpePercRas1->setValue(std::max(0.0399 * SpeMelknivo->value() - 292.93, 0.0));
    SpePercRas2->setValue(100 - SpePercRas1->value());
}

void TFrmHoofdFormulier::BtvVoedingClick()
{
    const char* concentrate[5] = {"6.0", "5.8", "4.6", "3.0", "1.1"};
    for (int r = 2; r <= 6; ++r)
        GrdKrachtvoer->setCell(1, r, QString::fromLatin1(concentrate[r - 2]));
    const char* feeds[7][7] = {
        {"4.5", "900", "1045", "167", "140", "", ""},
        {"0.0", "337", "937", "79", "180", "697", "0.88"},
        {"0.0", "445", "880", "178", "235", "705", "1.04"},
        {"0.0", "218", "1062", "98", "199", "803", "0.70"},
        {"0.0", "221", "943", "245", "179", "598", "0.55"},
        {"0.0", "162", "1038", "75", "194", "801", "0.55"},
        {"0.0", "", "", "", "", "", ""},
    };
    for (int r = 2; r <= 8; ++r)
        for (int c = 1; c <= 7; ++c)
            GrdVoeders->setCell(c, r, QString::fromLatin1(feeds[r - 2][c - 1]));
    UpdateConcentrateIntake();
    UpdateConcentrateFillValue();
    UpdateMaizeSilageFillValue();
    UpdateGrassSilageFillValue();
    UpdateAccessTime();
}

void TFrmHoofdFormulier::BtnGraslandClick()
{
    Cbxdatum->setText(QStringLiteral("1509"));
    SpeUrenWeidegang->setValue(20);
    SpeHergroei->setValue(28);
    SpeGrasaanbod->setValue(1300);
    CbxSysteem->setCurrentIndex(0);
    const bool rotational = TextToCode(CbxSysteem->currentText().toStdString()).find("OMWEID") != std::string::npos;
    SpeBiomassa05->setValue(rotational ? 1000 : 1500);
    CbxVorigGebruik->setCurrentIndex(0);
    CbxBloten->setCurrentIndex(0);
    const bool grazed = TextToCode(CbxVorigGebruik->currentText().toStdString()) == "WEIDEN";
    const bool noTopping = TextToCode(CbxBloten->currentText().toStdString()) == "NEE";
    SpeVorigDagen->setValue(grazed ? 4 : 0);
    SpeVorigRest->setValue(grazed && noTopping ? 300 : 0);
    CbxOntwatering->setCurrentIndex(0);
    SpePerceelOpp->setValue(2.3);
    CbxGrondsoort->setCurrentIndex(0);
    CbxZode->setCurrentIndex(1);
    CbxEngelsraai->setCurrentIndex(1);
    CbxJaargift->setCurrentIndex(2);
    RunGrasslandRules();
}

void TFrmHoofdFormulier::RunGrasslandRules()
{
    CbxVorigGebruikChange();
    CbxSysteemChange();
    CbxOntwateringChange();
    CbxEngelsraaiChange();
    CbxdatumExit();
    SpeGrasaanbodChange();
}

void TFrmHoofdFormulier::BtnOverigClick()
{
    SpenMestflat->setValue(13);
    SpenUrlozing->setValue(13);
    SpeOppMestflat->setValue(1.00);
    SpeOppUrplek->setValue(0.68);
    UpdateGrassComposition();
}

void TFrmHoofdFormulier::SetAllStandards()
{
    BtnVeestapelClick();
    BtnGraslandClick();
    BtvVoedingClick();
    BtnOverigClick();

    UpdateConcentrateIntake();
    UpdateConcentrateFillValue();
    UpdateMaizeSilageFillValue();
    UpdateGrassSilageFillValue();
    UpdateGrassComposition();
    UpdateAccessTime();

    SpeMelknivoChange();
    RunGrasslandRules();
}
