// The "Standard" buttons: a complete standard scenario on each input sheet.

#include "scenario/Scenario.h"
#include "scenario/ScenarioOperation.h"

using enum TNumberId;
using enum TListId;
using enum TGridId;

void TScenario::standardHerd()
{
    setValue(SpenKoe, 50);
    setValue(SpeMelknivo, 8000);
    setValue(SpePercPar1, 25);
    setValue(SpePercPar2, 20);
    setValue(SpePercPar3, 55);
    // Both shares are replaced at the end of the method by SpeMelknivoChange, which derives them
    // from SpeMelknivo.
    setValue(SpePercRas1, 100);
    setValue(SpePercRas2, 0);
    setValue(SpeTkt, 365);
    setValue(SpeGewicht, 650);
    const char* production[5][4] = {
        {"21", "33.1", "4.22", "3.02"}, {"25", "31.2", "4.23", "3.31"}, {"28", "27.2", "4.44", "3.41"},
        {"20", "25.6", "4.52", "3.52"}, {"6", "22.6", "4.89", "3.66"},
    };
    // setCell takes the column before the row; column 0 and row 0 are not written.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 4; ++c)
            setCell(GrdProductie, c, r, production[r - 1][c - 1]);
    SpeMelknivoChange();
}

void TScenario::SpeMelknivoChange()
{
    // Linear in the milk level and floored at zero: 8000 gives 0.0399 × 8000 − 292.93 = 26.27, so
    // SpePercRas2 is 73.73; below about 7342 the shares are 0 and 100.
    setValue(SpePercRas1, std::max(0.0399 * value(SpeMelknivo) - 292.93, 0.0));
    setValue(SpePercRas2, 100 - value(SpePercRas1));
}

void TScenario::standardFeeding()
{
    const char* concentrate[5] = {"6.0", "5.8", "4.6", "3.0", "1.1"};
    // Only column 1 of rows 2 to 6 is written.
    for (int r = 2; r <= 6; ++r)
        setCell(GrdKrachtvoer, 1, r, concentrate[r - 2]);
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
            setCell(GrdVoeders, c, r, feeds[r - 2][c - 1]);
    UpdateConcentrateIntake();
    UpdateConcentrateFillValue();
    UpdateMaizeSilageFillValue();
    UpdateGrassSilageFillValue();
    UpdateAccessTime();
}

void TScenario::standardGrassland()
{
    setDayText("1509");
    setValue(SpeUrenWeidegang, 20);
    setValue(SpeHergroei, 28);
    setValue(SpeGrasaanbod, 1300);
    // Each code is read only after its list has been set, so the values derived from it follow the
    // standard choices.
    selectItem(CbxSysteem, 0);
    setValue(SpeBiomassa05, code(CbxSysteem).find("OMWEID") != std::string::npos ? 1000 : 1500);
    selectItem(CbxVorigGebruik, 0);
    selectItem(CbxBloten, 0);
    const bool grazed = code(CbxVorigGebruik) == "WEIDEN";
    const bool noTopping = code(CbxBloten) == "NEE";
    setValue(SpeVorigDagen, grazed ? 4 : 0);
    // This is 300 only after grazing without topping, while SpeVorigDagen is 4 after grazing
    // whatever the topping.
    setValue(SpeVorigRest, grazed && noTopping ? 300 : 0);
    selectItem(CbxOntwatering, 0);
    setValue(SpePerceelOpp, 2.3);
    selectItem(CbxGrondsoort, 0);
    selectItem(CbxZode, 1);
    selectItem(CbxEngelsraai, 1);
    selectItem(CbxJaargift, 2);
    RunGrasslandRules();
}

void TScenario::RunGrasslandRules()
{
    CbxVorigGebruikChange();
    CbxSysteemChange();
    CbxOntwateringChange();
    CbxEngelsraaiChange();
    // The first grazing day's exit rule.
    DefaultGrassAllowance();
    UpdateGrassComposition();
    SpeGrasaanbodChange();
}

void TScenario::standardOther()
{
    setValue(SpenMestflat, 13);
    setValue(SpenUrlozing, 13);
    setValue(SpeOppMestflat, 1.00);
    setValue(SpeOppUrplek, 0.68);
    UpdateGrassComposition();
}

// Each sheet's own rules ran while the later sheets still held older values. Running them again
// once all four sheets hold standards lets their results rest on the whole set.
void TScenario::SetAllStandards()
{
    standardHerd();
    standardGrassland();
    standardFeeding();
    standardOther();

    UpdateConcentrateIntake();
    UpdateConcentrateFillValue();
    UpdateMaizeSilageFillValue();
    UpdateGrassSilageFillValue();
    UpdateGrassComposition();
    UpdateAccessTime();

    SpeMelknivoChange();
    RunGrasslandRules();
}

// One step for a whole sheet, named after the sheet.
TMessages TScenario::BtnVeestapelClick()
{
    // One undo step, named after the sheet. With no merge key it never joins the step before, and
    // if nothing changed no step is recorded.
    return edit("Standard values of Herd", [&] { standardHerd(); });
}

TMessages TScenario::BtvVoedingClick()
{
    return edit("Standard values of Feeding", [&] { standardFeeding(); });
}

TMessages TScenario::BtnGraslandClick()
{
    return edit("Standard values of Grassland", [&] { standardGrassland(); });
}

TMessages TScenario::BtnOverigClick()
{
    return edit("Standard values of Other", [&] { standardOther(); });
}

TMessages TScenario::NewScenario()
{
    // Clearing the history drops the "New" step just recorded and marks the standard scenario as
    // the saved state, so there is nothing to undo.
    TMessages messages = edit("New", [&] { SetAllStandards(); });
    fileName_.clear();
    history_.Clear();
    return messages;
}
