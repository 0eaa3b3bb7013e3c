// Calculate: the sheets into an input record, the three situations simulated.

#include "MainWindow.h"

#include "Arith.h"
#include "BusyCursor.h"
#include "DialogSeam.h"
#include "Helpers.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "DayMonthEdit.h"

#include <QComboBox>

namespace {

// Spin-edit value as a 32-bit real, the type the input record holds.
float single(const TSpinEdit* edit)
{
    return Sgl(edit->value());
}

// Spin-edit value rounded by RoundEven and narrowed to 32 bits.
std::int32_t rounded(const TSpinEdit* edit)
{
    return static_cast<std::int32_t>(RoundEven(edit->value()));
}

std::string upperCase(const QComboBox* box)
{
    return box->currentText().toUpper().toStdString();
}

// Upper-cased text with spaces removed, turned into the model's code by TextToCode.
std::string code(const QComboBox* box)
{
    return TextToCode(RemoveSpaces(upperCase(box)));
}

} // namespace

// Empty or unreadable text counts as 0.
double TFrmHoofdFormulier::GridValue(const QString& text)
{
    return TextToNumber(text.toStdString()).value_or(0.0);
}

bool TFrmHoofdFormulier::Calculate()
{
    const auto cell = [](const TStringGrid* grid, int col, int row) { return Sgl(GridValue(grid->cell(col, row))); };

    TMvInvoer input;
    input.Cows = single(SpenKoe);
    input.MilkLevel = single(SpeMelknivo);
    input.ParityPct[1] = single(SpePercPar1);
    input.ParityPct[2] = single(SpePercPar2);
    input.ParityPct[3] = single(SpePercPar3);
    input.BreedPct[1] = single(SpePercRas1);
    input.BreedPct[2] = single(SpePercRas2);
    input.CalvingInterval = rounded(SpeTkt);
    input.Weight = single(SpeGewicht);
    // Rows 1..5 of the production grid are the classes; columns 1..4 give percentage, milk, fat
    // and protein.
    for (int c = 1; c <= 5; ++c) {
        input.ClassPct[c] = cell(GrdProductie, 1, c);
        input.ClassMilk[c] = cell(GrdProductie, 2, c);
        input.ClassFatPct[c] = cell(GrdProductie, 3, c);
        input.ClassProteinPct[c] = cell(GrdProductie, 4, c);
    }
    input.PrevRotation.PrevUse = RemoveSpaces(upperCase(CbxVorigGebruik));
    input.PrevRotation.PrevGrazingDays = single(SpeVorigDagen);
    input.PrevRotation.PrevResidual = single(SpeVorigRest);
    input.PrevRotation.Topping = JNTOBOOL(upperCase(CbxBloten));
    input.FirstGrazingDay = Cbxdatum->DayOfYear();
    input.GrazingHours = rounded(SpeUrenWeidegang);
    input.GoodDrainage = JNTOBOOL(upperCase(CbxOntwatering));
    input.PaddockHa = single(SpePerceelOpp);
    input.SoilCode = code(CbxGrondsoort);
    input.SystemCode = code(CbxSysteem);
    input.SwardCode = code(CbxZode);
    input.RyegrassCode = code(CbxEngelsraai);
    input.NitrogenCode = RemoveSpaces(upperCase(CbxJaargift));
    input.GrassAllowance = single(SpeGrasaanbod);
    input.RegrowthDays = single(SpeHergroei);
    // Concentrate for class c is read from row c + 1.
    for (int c = 1; c <= 5; ++c)
        input.ClassConcentrate[c] = cell(GrdKrachtvoer, 1, c + 1);
    // Feed f is row f + 1 of the feed grid, its value a is column a.
    for (int f = 1; f <= 7; ++f)
        for (int a = 1; a <= 7; ++a)
            input.Feeds[f][a] = cell(GrdVoeders, a, f + 1);
    input.Biomass05 = single(SpeBiomassa05);
    input.DungPatsPer20h = rounded(SpenMestflat);
    input.UrinationsPer20h = rounded(SpenUrlozing);
    input.AreaPerDungPat = single(SpeOppMestflat);
    input.AreaPerUrinePatch = single(SpeOppUrplek);
    for (int a = 1; a <= 7; ++a)
        input.Grass[a] = cell(GrdGras, a, 2);
    // Kinds in the record count from 1: combo index 0 becomes kind 1, and no selection (-1)
    // becomes 0.
    input.Alternatives[1].Kind = CbxAlt1->currentIndex() + 1;
    input.Alternatives[2].Kind = CbxAlt2->currentIndex() + 1;
    // An empty field leaves the alternative's value at the record's default.
    if (!SpeAlt1->isEmpty())
        input.Alternatives[1].Value = single(SpeAlt1);
    if (!SpeAlt2->isEmpty())
        input.Alternatives[2].Value = single(SpeAlt2);

    TMvUitvoer result;
    {
        // The busy cursor lasts until the results are stored, error dialog included.
        TBusyCursor busy;
        // Cleared first, so after the run LastError holds only this run's failure.
        LastError.reset();
        try {
            Bedrijf->Simulate(input, result);
        } catch (const std::exception& error) {
            LastError = QString::fromStdString(error.what());
            Dialogs::showError(*LastError, this);
        }
        // Input and result are kept even after a failure, then with whatever Simulate filled in;
        // the method returns true in each case, and only LastError shows the failure.
        LastInput = input;
        LastResults = result;
    }
    return true;
}
