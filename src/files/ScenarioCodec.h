#pragma once
// The scenario file ("mvz"): the inputs of the four input sheets and the two alternatives as a
// flat sequence of items identified only by their position. This unit knows the items and
// their kinds; which field of the scenario document an item holds is the document's table of
// input fields' business.

#include "files/ScenarioErrors.h"
#include "files/ScenarioGrid.h"
#include "files/ScenarioStream.h"

#include <cstdint>
#include <string>
#include <string_view>

// Version written by this program, and the first version without the two integers after the
// grass grid.
inline constexpr double ScenarioFileVersion = 201100;
inline constexpr double ScenarioVersionWithoutExtras = 200801;

// Item numbers in file order. Item indexes of drop-down lists are 0-based, -1 for no selection.
enum ScenarioItem : int {
    ItemVersion = 1,               // real
    ItemCows = 2,                  // real, SpenKoe
    ItemMilkLevel = 3,             // integer, SpeMelknivo
    ItemHeiferPct = 4,             // integer, SpePercPar1
    ItemSecondParityPct = 5,       // integer, SpePercPar2
    ItemOlderCowPct = 6,           // integer, SpePercPar3
    ItemHfPct = 7,                 // integer, SpePercRas1
    ItemDualPurposePct = 8,        // integer, SpePercRas2
    ItemCalvingInterval = 9,       // integer, SpeTkt
    ItemWeight = 10,               // integer, SpeGewicht
    ItemProductionGrid = 11,       // grid, GrdProductie
    ItemConcentrateGrid = 12,      // grid, GrdKrachtvoer
    ItemFeedsGrid = 13,            // grid, GrdVoeders
    ItemFirstGrazingDay = 14,      // text, Cbxdatum
    ItemGrazingHours = 15,         // integer, SpeUrenWeidegang
    ItemDrainage = 16,             // integer (item index), CbxOntwatering
    ItemPaddockSize = 17,          // real, SpePerceelOpp
    ItemSoilType = 18,             // integer (item index), CbxGrondsoort
    ItemGrazingSystem = 19,        // integer (item index), CbxSysteem
    ItemTillerDensity = 20,        // integer (item index), CbxZode
    ItemRyegrass = 21,             // integer (item index), CbxEngelsraai
    ItemNitrogen = 22,             // integer (item index), CbxJaargift
    ItemGrassAllowance = 23,       // integer, SpeGrasaanbod
    ItemBiomass05 = 24,            // integer, SpeBiomassa05
    ItemRegrowthDays = 25,         // integer, SpeHergroei
    ItemPreviousUse = 26,          // integer (item index), CbxVorigGebruik
    ItemTopping = 27,              // integer (item index), CbxBloten
    ItemPreviousGrazingDays = 28,  // real, SpeVorigDagen
    ItemPreviousResidual = 29,     // integer, SpeVorigRest
    ItemDungPats = 30,             // integer, SpenMestflat
    ItemUrinations = 31,           // integer, SpenUrlozing
    ItemDungPatArea = 32,          // real, SpeOppMestflat
    ItemUrinePatchArea = 33,       // real, SpeOppUrplek
    ItemGrassGrid = 34,            // grid, GrdGras
    ItemOldExtra1 = 35,            // integer, only in files before version 200801; ignored
    ItemOldExtra2 = 36,            // integer, only in files before version 200801; ignored
    ItemAlternative1Kind = 37,     // integer (item index), CbxAlt1
    ItemAlternative2Kind = 38,     // integer (item index), CbxAlt2
    ItemAlternative1Value = 39,    // real, SpeAlt1
    ItemAlternative2Value = 40,    // real, SpeAlt2
};

enum class ScenarioKind { Real, Integer, Text, Grid };

// Kind of item 1..40; std::out_of_range for other numbers.
ScenarioKind ScenarioItemKind(int item);

// Receives the items of a file as they are read.
class ScenarioSink {
public:
    virtual ~ScenarioSink() = default;
    virtual void real(int item, double value);
    virtual void integer(int item, std::int64_t value);
    virtual void text(int item, const std::string& value);
    virtual void grid(int item, const ScenarioGrid& value);
};

// Reads items 1 to 34, items 35 and 36 when the version is below 200801, then items 37 to 40,
// handing each to the sink as soon as it is read: after an error the sink has had every item
// before the failing one. Data after item 40 is ignored. Throws EStreamReadError or
// EInvalidPropertyValue.
void ReadScenario(std::string_view bytes, ScenarioSink& sink);

// True when the bytes begin as a scenario file does: a file version (a whole number of six
// digits, as 201100 or 200700) as its first value. Empty bytes begin as nothing.
bool BeginsAsScenarioFile(std::string_view bytes);

// The values of one scenario file, one member per written item.
struct ScenarioFile {
    double version = ScenarioFileVersion;
    double cows = 0;
    std::int64_t milkLevel = 0;
    std::int64_t heiferPct = 0;
    std::int64_t secondParityPct = 0;
    std::int64_t olderCowPct = 0;
    std::int64_t hfPct = 0;
    std::int64_t dualPurposePct = 0;
    std::int64_t calvingInterval = 0;
    std::int64_t weight = 0;
    ScenarioGrid productionGrid;
    ScenarioGrid concentrateGrid;
    ScenarioGrid feedsGrid;
    std::string firstGrazingDay;
    std::int64_t grazingHours = 0;
    std::int64_t drainage = 0;
    double paddockSize = 0;
    std::int64_t soilType = 0;
    std::int64_t grazingSystem = 0;
    std::int64_t tillerDensity = 0;
    std::int64_t ryegrass = 0;
    std::int64_t nitrogen = 0;
    std::int64_t grassAllowance = 0;
    std::int64_t biomass05 = 0;
    std::int64_t regrowthDays = 0;
    std::int64_t previousUse = 0;
    std::int64_t topping = 0;
    double previousGrazingDays = 0;
    std::int64_t previousResidual = 0;
    std::int64_t dungPats = 0;
    std::int64_t urinations = 0;
    double dungPatArea = 0;
    double urinePatchArea = 0;
    ScenarioGrid grassGrid;
    std::int64_t alternative1Kind = 0;
    std::int64_t alternative2Kind = 0;
    double alternative1Value = 0;
    double alternative2Value = 0;

    bool operator==(const ScenarioFile&) const = default;
};

// Items 1 to 34 and 37 to 40 (never 35 and 36, so the version must be 200801 or higher;
// a lower one, or a real that is not finite, throws EInvalidPropertyValue).
std::string WriteScenario(const ScenarioFile& file);

// A sink that collects the items into a ScenarioFile; items 35 and 36 are dropped.
class ScenarioFileSink : public ScenarioSink {
public:
    ScenarioFile file;

    void real(int item, double value) override;
    void integer(int item, std::int64_t value) override;
    void text(int item, const std::string& value) override;
    void grid(int item, const ScenarioGrid& value) override;
};
