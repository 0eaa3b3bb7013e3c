#pragma once
// TMvInvoer, TMvUitvoer: the scenario input record, the result record and the code words of the list choices.

#include "model/Errors.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A fixed array indexed Lo..Hi, as the model's tables are; a wrong index raises a range error
// instead of reading a neighbour.
template <typename T, int Lo, int Hi> class TRange {
public:
    static constexpr int Low = Lo;
    static constexpr int High = Hi;

    T& operator[](int i)
    {
        check(i);
        return items_[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](int i) const
    {
        check(i);
        return items_[static_cast<std::size_t>(i - Lo)];
    }
    bool operator==(const TRange&) const = default;

private:
    static void check(int i)
    {
        if (i < Lo || i > Hi)
            throw ERangeError();
    }
    std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> items_ {};
};

struct RecVorigeSnede {
    std::string PrevUse;  // list text upper-cased without blanks: "MOWING", "GRAZING", "FIRSTCUT"
    bool Topping = false;
    float PrevGrazingDays = 0;
    float PrevResidual = 0;
    bool operator==(const RecVorigeSnede&) const = default;
};

// Alternative kinds: position in the alternative list + 1; 0 means none chosen.
enum TAlternativeKind : std::int32_t {
    akNone = 0,
    akGrazingDays = 1,
    akPaddockSize = 2,
    akResidualHerbage = 3,
    akAllowance = 4,
    akMaizeSilage = 5,
    akGrassSilage = 6,
    akConcentrate = 7,
};

struct TAlternative {
    std::int32_t Kind = akNone;
    float Value = 0;
    bool operator==(const TAlternative&) const = default;
};

struct TMvInvoer {
    float Cows = 0;
    float MilkLevel = 0;
    TRange<float, 1, 3> ParityPct;
    TRange<float, 1, 2> BreedPct;
    std::int32_t CalvingInterval = 0;
    float Weight = 0;
    TRange<float, 1, 5> ClassPct;
    TRange<float, 1, 5> ClassMilk;
    TRange<float, 1, 5> ClassFatPct;
    TRange<float, 1, 5> ClassProteinPct;
    std::int32_t FirstGrazingDay = 0;
    RecVorigeSnede PrevRotation;
    std::int32_t GrazingHours = 0;
    bool GoodDrainage = false;
    float PaddockHa = 0;
    std::string SoilCode;
    std::string SystemCode;
    std::string SwardCode;
    std::string RyegrassCode;
    std::string NitrogenCode;
    float GrassAllowance = 0;
    float RegrowthDays = 0;
    TRange<float, 1, 5> ClassConcentrate;
    TRange<TRange<float, 1, 7>, 1, 7> Feeds;  // [feed][attribute]
    TRange<float, 1, 7> Grass;
    float Biomass05 = 0;
    std::int32_t DungPatsPer20h = 0;
    std::int32_t UrinationsPer20h = 0;
    float AreaPerDungPat = 0;
    float AreaPerUrinePatch = 0;
    TRange<TAlternative, 1, 2> Alternatives;
    bool operator==(const TMvInvoer&) const = default;
};

// Feeds, first index.
enum TFeed { fdConcentrate = 1, fdMaizeSilage, fdGrassSilage, fdSugarBeetPulp, fdBrewersGrain, fdPotatoPulp, fdOther };
// Feeds, second index.
enum TFeedAttribute { faIntake = 1, faDm, faVem, faCrudeProtein, faRoughAsh, faVos, faFillValue };

constexpr int SituationCount = 3;
constexpr int MaxHalfDay = 60;

// Situations, the first index of every result array.
enum TSituationIndex : int { siReference = 0, siAlternative1 = 1, siAlternative12 = 2 };

// Rows of the summary table, the second index of arsam. Rows 7, 13, 16 and 24 are blank.
enum TSummaryRow : int {
    srGrassAllowanceHeading = 1,
    srGrazingDays = 2,
    srPaddockSize = 3,
    srResidualHerbage = 4,
    srHerbageMass = 5,
    srAllowancePerCow = 6,
    srGrassIntakeHeading = 8,
    srAverageGrassIntake = 9,
    srGrassIntakeDay1 = 10,
    srGrassIntakeLastDay = 11,
    srGrassIntakeReduction = 12,
    srLossesHeading = 14,
    srUtilisation = 15,
    srSupplementsHeading = 17,
    srMaizeSilageIntake = 18,
    srGrassSilageIntake = 19,
    srConcentrateIntake = 20,
    srSubstitutedGrass = 21,
    srSubstitutionRate = 22,
    srTotalIntake = 23,
    srMilkHeading = 25,
    srAverageMilk = 26,
    srMilkDay1 = 27,
    srMilkLastDay = 28,
    srMilkDecline = 29,
};
constexpr int FirstSummaryRow = 1;
constexpr int LastSummaryRow = 29;

// The column of arsam that holds a situation's summary: 2 reference, 3 Alternative 1, 4 Alternative 1+2.
constexpr int SummaryColumnOf(int situation)
{
    return situation + 2;
}

// Per-half-day texts, [situation 0..2][half day 0..60].
using THalfDayTexts = TRange<TRange<std::string, 0, MaxHalfDay>, 0, SituationCount - 1>;

struct TMvUitvoer {
    THalfDayTexts arBiomass0;
    THalfDayTexts arBiomass5;
    THalfDayTexts arAllowance0;
    THalfDayTexts arAllowance5;
    THalfDayTexts arDisturbedGrowth;
    THalfDayTexts arAllowancePerCow;
    THalfDayTexts arRelIntake;
    THalfDayTexts arIntake;
    THalfDayTexts arDungArea;
    THalfDayTexts arUrineArea;
    THalfDayTexts arFpcm;
    TRange<TRange<std::string, 1, 30>, 2, 4> arsam;  // [summary column][row]
    bool operator==(const TMvUitvoer&) const = default;
};

// The eleven arrays by name, in record order; readers that treat them alike iterate this.
struct TResultArray {
    const char* Name;
    THalfDayTexts TMvUitvoer::*Texts;
};
extern const std::array<TResultArray, 11> ResultArrays;

// Every text of the record empty again, as a new record has them, keeping the strings' storage.
void ClearResults(TMvUitvoer& results);

// The conversions of list texts. A text they do not know is read as it is, and what they have to
// say about it ("Unknown string :...") is added to `said`, for the caller to show.
std::string TextToCode(const std::string& text, std::vector<std::string>& said);
bool JNTOBOOL(const std::string& text, std::vector<std::string>& said);
