// The document to and from the scenario file's items.

#include "scenario/Scenario.h"
#include "scenario/ScenarioOperation.h"

#include "model/Arith.h"
#include "files/FileBytes.h"
#include "files/Latin1.h"
#include "files/ScenarioCodec.h"

#include <charconv>

using enum TNumberId;
using enum TListId;
using enum TGridId;

namespace {

// A scenario file is a few kilobytes; anything beyond this is not read.
constexpr std::size_t MaxScenarioBytes = 1 << 20;

ScenarioGrid gridBlock(const TTextGrid& grid)
{
    ScenarioGrid block;
    for (int c = 1; c <= ScenarioGrid::Size && c <= grid.Columns() - 1; ++c)
        for (int r = 1; r <= ScenarioGrid::Size && r <= grid.Rows() - 1; ++r)
            block.setCell(c, r, Utf8ToLatin1(grid.Cell(c, r)));
    return block;
}

std::string shortestText(double value)
{
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace

ScenarioFile TScenario::ToFile() const
{
    const auto rounded = [this](TNumberId id) { return RoundEven(value(id)); };
    ScenarioFile file;
    file.version = ProgramVersionNumber;
    file.cows = value(SpenKoe);
    file.milkLevel = rounded(SpeMelknivo);
    file.heiferPct = rounded(SpePercPar1);
    file.secondParityPct = rounded(SpePercPar2);
    file.olderCowPct = rounded(SpePercPar3);
    file.hfPct = rounded(SpePercRas1);
    file.dualPurposePct = rounded(SpePercRas2);
    file.calvingInterval = rounded(SpeTkt);
    file.weight = rounded(SpeGewicht);
    file.productionGrid = gridBlock(Grid(GrdProductie));
    file.concentrateGrid = gridBlock(Grid(GrdKrachtvoer));
    file.feedsGrid = gridBlock(Grid(GrdVoeders));
    file.firstGrazingDay = day_.Text();
    file.grazingHours = rounded(SpeUrenWeidegang);
    file.drainage = List(CbxOntwatering).Index;
    file.paddockSize = value(SpePerceelOpp);
    file.soilType = List(CbxGrondsoort).Index;
    file.grazingSystem = List(CbxSysteem).Index;
    file.tillerDensity = List(CbxZode).Index;
    file.ryegrass = List(CbxEngelsraai).Index;
    file.nitrogen = List(CbxJaargift).Index;
    file.grassAllowance = rounded(SpeGrasaanbod);
    file.biomass05 = rounded(SpeBiomassa05);
    file.regrowthDays = rounded(SpeHergroei);
    file.previousUse = List(CbxVorigGebruik).Index;
    file.topping = List(CbxBloten).Index;
    file.previousGrazingDays = value(SpeVorigDagen);
    file.previousResidual = rounded(SpeVorigRest);
    file.dungPats = rounded(SpenMestflat);
    file.urinations = rounded(SpenUrlozing);
    file.dungPatArea = value(SpeOppMestflat);
    file.urinePatchArea = value(SpeOppUrplek);
    file.grassGrid = gridBlock(Grid(GrdGras));
    file.alternative1Kind = List(CbxAlt1).Index;
    file.alternative2Kind = List(CbxAlt2).Index;
    file.alternative1Value = value(SpeAlt1);
    file.alternative2Value = value(SpeAlt2);
    return file;
}

// Puts each item into its field as soon as it is read, running the change rules that setting
// that field runs.
class TScenarioFileSink : public ScenarioSink {
public:
    explicit TScenarioFileSink(TScenario& scenario) : s(scenario) {}

    void real(int item, double value) override
    {
        switch (item) {
        case ItemCows: s.setValue(SpenKoe, value); break;
        case ItemPaddockSize: s.setValue(SpePerceelOpp, value); break;
        case ItemPreviousGrazingDays: s.setValue(SpeVorigDagen, value); break;
        case ItemDungPatArea: s.setValue(SpeOppMestflat, value); break;
        case ItemUrinePatchArea: s.setValue(SpeOppUrplek, value); break;
        case ItemAlternative1Value: alternativeValue(SpeAlt1, value); break;
        case ItemAlternative2Value: alternativeValue(SpeAlt2, value); break;
        default: break;
        }
    }

    void integer(int item, std::int64_t value) override
    {
        const auto number = static_cast<double>(value);
        switch (item) {
        case ItemMilkLevel: s.setValue(SpeMelknivo, number); break;
        case ItemHeiferPct: s.setValue(SpePercPar1, number); break;
        case ItemSecondParityPct: s.setValue(SpePercPar2, number); break;
        case ItemOlderCowPct: s.setValue(SpePercPar3, number); break;
        case ItemHfPct: s.setValue(SpePercRas1, number); break;
        case ItemDualPurposePct: s.setValue(SpePercRas2, number); break;
        case ItemCalvingInterval: s.setValue(SpeTkt, number); break;
        case ItemWeight: s.setValue(SpeGewicht, number); break;
        case ItemGrazingHours: s.setValue(SpeUrenWeidegang, number); break;
        case ItemDrainage: s.selectItem(CbxOntwatering, value); break;
        case ItemSoilType: s.selectItem(CbxGrondsoort, value); break;
        case ItemGrazingSystem:
            s.selectItem(CbxSysteem, value);
            // The tiller list depends on the system; without it the stored index would be read
            // in the wrong list.
            s.setItems(CbxZode, TScenario::TillerDensities(s.List(CbxSysteem).Index == 1 ? 1 : 0));
            break;
        case ItemTillerDensity: s.selectItem(CbxZode, value); break;
        case ItemRyegrass: s.selectItem(CbxEngelsraai, value); break;
        case ItemNitrogen: s.selectItem(CbxJaargift, value); break;
        case ItemGrassAllowance: s.setValue(SpeGrasaanbod, number); break;
        case ItemBiomass05: s.setValue(SpeBiomassa05, number); break;
        case ItemRegrowthDays: s.setValue(SpeHergroei, number); break;
        case ItemPreviousUse: s.selectItem(CbxVorigGebruik, value); break;
        case ItemTopping: s.selectItem(CbxBloten, value); break;
        case ItemPreviousResidual: s.setValue(SpeVorigRest, number); break;
        case ItemDungPats: s.setValue(SpenMestflat, number); break;
        case ItemUrinations: s.setValue(SpenUrlozing, number); break;
        case ItemAlternative1Kind: s.selectItem(CbxAlt1, value); break;
        case ItemAlternative2Kind: s.selectItem(CbxAlt2, value); break;
        default: break;
        }
    }

    void text(int item, const std::string& value) override
    {
        if (item == ItemFirstGrazingDay)
            s.setDayText(Latin1ToUtf8(value));
    }

    void grid(int item, const ScenarioGrid& value) override
    {
        switch (item) {
        case ItemProductionGrid: applyGrid(GrdProductie, value); break;
        case ItemConcentrateGrid: applyGrid(GrdKrachtvoer, value); break;
        case ItemFeedsGrid: applyGrid(GrdVoeders, value); break;
        case ItemGrassGrid: applyGrid(GrdGras, value); break;
        default: break;
        }
    }

private:
    void applyGrid(TGridId id, const ScenarioGrid& block)
    {
        const TTextGrid& grid = s.Grid(id);
        for (int c = 1; c <= ScenarioGrid::Size && c <= grid.Columns() - 1; ++c)
            for (int r = 1; r <= ScenarioGrid::Size && r <= grid.Rows() - 1; ++r)
                s.setCell(id, c, r, Latin1ToUtf8(block.cell(c, r)));
    }

    // The file's value is kept whatever the kind's own limits: they are applied afterwards.
    void alternativeValue(TNumberId id, double value)
    {
        s.setRange(id, TNumberField::Float, 0, 100000, 2, s.Number(id).Step);
        s.setValue(id, value);
        s.setText(id, shortestText(value));
    }

    TScenario& s;
};

namespace {

// Loading ends with Loading false, also after an error.
class TLoadingFlag {
public:
    explicit TLoadingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~TLoadingFlag() { flag_ = false; }
    TLoadingFlag(const TLoadingFlag&) = delete;
    TLoadingFlag& operator=(const TLoadingFlag&) = delete;

private:
    bool& flag_;
};

} // namespace

void TScenario::readScenarioItems(std::string_view bytes, bool standardsInPlace)
{
    if (!standardsInPlace)
        SetAllStandards();
    TLoadingFlag loading(Loading);
    TScenarioFileSink sink(*this);
    try {
        ReadScenario(bytes, sink);
    } catch (...) {
        showPreviousRotationFields();
        throw;
    }
    // The list choices were set without their rules; show the fields that belong to them.
    showPreviousRotationFields();
}

void TScenario::calculateLoaded()
{
    TLoadingFlag loading(Loading);
    Calculate();
    // The result sheet these results go to: no putting back of the alternatives while loading,
    // and the values read stay in their fields.
    shownReference_ = referenceColumn();
    SetRxSpinEdit(List(CbxAlt1).Index, SpeAlt1);
    SetRxSpinEdit(List(CbxAlt2).Index, SpeAlt2);
    // A kind's limits may change what a value read reads as: the results follow the fields.
    CalculateIfChanged();
    refreshRequest_.reset();
}

void TScenario::LoadScenarioBytes(std::string_view bytes)
{
    TOperation operation(*this);
    readScenarioItems(bytes);
    calculateLoaded();
}

const TScenario& TScenario::Standards()
{
    static const TScenario standards = [] {
        TScenario document;
        document.SetAllStandards();
        return document;
    }();
    return standards;
}

void TScenario::LoadScenario(const std::string& path)
{
    LoadScenario(path, false);
}

void TScenario::LoadScenario(const std::string& path, bool standardsInPlace)
{
    std::string bytes;
    try {
        bytes = ReadRegularFile(path, MaxScenarioBytes);
    } catch (const std::exception& error) {
        throw EScenarioFileError(error.what());
    }
    TOperation operation(*this);
    try {
        readScenarioItems(bytes, standardsInPlace);
    } catch (const EScenarioError& error) {
        if (!bytes.empty() && !BeginsAsScenarioFile(bytes))
            throw EScenarioFileError(path + " is not a Morvane scenario file (" + error.what() + ")");
        throw EScenarioFileError(std::string(error.what()) + " in " + path);
    }
    FileName = path;
    calculateLoaded();
}
