// Calculate: the fields into an input record, the three situations simulated.

#include "scenario/Scenario.h"
#include "scenario/ScenarioOperation.h"

#include "model/Arith.h"
#include "model/Helpers.h"
#include "scenario/NumberText.h"

using enum TNumberId;
using enum TListId;
using enum TGridId;

namespace {

std::string upperCase(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

TMvInvoer TScenario::ReadInput() const
{
    const auto single = [this](TNumberId id) { return Sgl(value(id)); };
    const auto rounded = [this](TNumberId id) { return static_cast<std::int32_t>(RoundEven(value(id))); };
    const auto gridCell = [this](TGridId id, int col, int row) { return Sgl(GridValue(cell(id, col, row))); };
    const auto upper = [this](TListId id) { return upperCase(List(id).Text()); };
    const auto codeOf = [&](TListId id) { return TextToCode(RemoveSpaces(upper(id))); };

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
    for (int c = 1; c <= 5; ++c) {
        input.ClassPct[c] = gridCell(GrdProductie, 1, c);
        input.ClassMilk[c] = gridCell(GrdProductie, 2, c);
        input.ClassFatPct[c] = gridCell(GrdProductie, 3, c);
        input.ClassProteinPct[c] = gridCell(GrdProductie, 4, c);
    }
    input.PrevRotation.PrevUse = RemoveSpaces(upper(CbxVorigGebruik));
    input.PrevRotation.PrevGrazingDays = single(SpeVorigDagen);
    input.PrevRotation.PrevResidual = single(SpeVorigRest);
    input.PrevRotation.Topping = JNTOBOOL(upper(CbxBloten));
    try {
        input.FirstGrazingDay = day_.DayOfYear();
    } catch (const Exception& error) {
        // Empty, or a day read from a file that does not exist: the message names the field.
        throw Exception(std::string("Date first grazing day: ") + error.what());
    }
    input.GrazingHours = rounded(SpeUrenWeidegang);
    input.GoodDrainage = JNTOBOOL(upper(CbxOntwatering));
    input.PaddockHa = single(SpePerceelOpp);
    input.SoilCode = codeOf(CbxGrondsoort);
    input.SystemCode = codeOf(CbxSysteem);
    input.SwardCode = codeOf(CbxZode);
    input.RyegrassCode = codeOf(CbxEngelsraai);
    input.NitrogenCode = RemoveSpaces(upper(CbxJaargift));
    input.GrassAllowance = single(SpeGrasaanbod);
    input.RegrowthDays = single(SpeHergroei);
    for (int c = 1; c <= 5; ++c)
        input.ClassConcentrate[c] = gridCell(GrdKrachtvoer, 1, c + 1);
    for (int f = 1; f <= 7; ++f)
        for (int a = 1; a <= 7; ++a)
            input.Feeds[f][a] = gridCell(GrdVoeders, a, f + 1);
    input.Biomass05 = single(SpeBiomassa05);
    input.DungPatsPer20h = rounded(SpenMestflat);
    input.UrinationsPer20h = rounded(SpenUrlozing);
    input.AreaPerDungPat = single(SpeOppMestflat);
    input.AreaPerUrinePatch = single(SpeOppUrplek);
    for (int a = 1; a <= 7; ++a)
        input.Grass[a] = gridCell(GrdGras, a, 2);
    input.Alternatives[1].Kind = List(CbxAlt1).Index + 1;
    input.Alternatives[2].Kind = List(CbxAlt2).Index + 1;
    if (!Number(SpeAlt1).IsEmpty())
        input.Alternatives[1].Value = single(SpeAlt1);
    if (!Number(SpeAlt2).IsEmpty())
        input.Alternatives[2].Value = single(SpeAlt2);
    return input;
}

const TMvUitvoer& TScenario::CurrentResults() const
{
    static const TMvUitvoer none;
    return ResultsCurrent() ? LastResults : none;
}

void TScenario::CalculateIfChanged()
{
    if (!ResultsCurrent())
        Calculate();
}

bool TScenario::Calculate()
{
    TOperation operation(*this);
    const TMvInvoer input = ReadInput();
    LastError.reset();
    // Into the record in place: a batch calculates thousands, and a new record is 2,000 strings.
    ClearResults(LastResults);
    try {
        Bedrijf.Simulate(input, LastResults);
    } catch (const std::exception& error) {
        LastError = error.what();
        report(TMessageKind::Error, *LastError);
    }
    LastInput = input;
    calculatedRevision_ = revision_;
    return true;
}
