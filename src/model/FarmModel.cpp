/*
 * Implements TBedrijf: loading one situation's inputs, the paddock fouling and cow intake
 * formulas, and the loop that runs every situation. Simulate loads each situation in turn, builds
 * a key of what could tell it apart, and either copies the texts of the last situation it ran or
 * runs a TSituation, with one curve cache shared by all situations. LoadSituation copies the
 * scenario's inputs, applies the alternatives unless it is the reference, and then derives the
 * concentrate per class. The fouling and intake methods read only Input and ConcentrateDmPerClass,
 * so their results are those of the last loaded situation. Each intermediate result is rounded to
 * float through Sgl.
 */
#include "model/FarmModel.h"

#include "model/Arith.h"
#include "model/Curves.h"
#include "model/Helpers.h"
#include "model/Situation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

// TRange runs 1..5, so class c takes values[c - 1]: class 1 is evaluated at 30 days in milk and
// class 5 at 320.
const TRange<int, 1, 5> DimClassDays = [] {
    TRange<int, 1, 5> days;
    const int values[5] = {30, 90, 160, 260, 320};
    for (int c = 1; c <= 5; ++c)
        days[c] = values[c - 1];
    return days;
}();

namespace {

// Parity must be 1..3; anything else raises ERangeError before IntakeCapacity converts it with
// ToWord.
void checkParity(int parity)
{
    if (parity < 1 || parity > 3)
        throw ERangeError();
}

// The input an alternative of this kind sets, if any.
float* alternativeField(TMvInvoer& input, int kind)
{
    // akNone and any kind not listed give nullptr, so callers write and key nothing for it.
    switch (kind) {
    case akPaddockSize: return &input.PaddockHa;
    case akAllowance: return &input.GrassAllowance;
    case akMaizeSilage: return &input.Feeds[fdMaizeSilage][faIntake];
    case akGrassSilage: return &input.Feeds[fdGrassSilage][faIntake];
    case akConcentrate: return &input.Feeds[fdConcentrate][faIntake];
    default: return nullptr;
    }
}

// What can tell the situations of one call apart, bit for bit. A situation reads its loaded
// inputs, the concentrate per class derived from them and its rule for the grazing days; of the
// inputs, ApplyAlternatives writes only the access time and the alternatives' fields, the rest
// is the scenario's in every situation. Two situations with the same key simulate alike.
using TSituationKey = std::array<std::uint32_t, 8>;

// The key holds the grazing hours, then the bit pattern of each alternative field in kind order,
// then the grazing-days rule's kind and value. Slots left over stay zero from the
// value-initialisation, so keys stay comparable. Bits are compared, so 0 and -0 count as
// different. loaded is non-const only because alternativeField needs it; nothing is written.
TSituationKey situationKey(TMvInvoer& loaded, int situation)
{
    TSituationKey key {};
    std::size_t i = 0;
    key[i++] = static_cast<std::uint32_t>(loaded.GrazingHours);
    for (int kind = akNone; kind <= akConcentrate; ++kind)
        if (const float* field = alternativeField(loaded, kind))
            key[i++] = std::bit_cast<std::uint32_t>(*field);
    const TAlternative rule = GrazingDaysRule(loaded, situation);
    key[i++] = static_cast<std::uint32_t>(rule.Kind);
    key[i++] = std::bit_cast<std::uint32_t>(rule.Value);
    return key;
}

}  // namespace

// ---- Fouling of the paddock ------------------------------------------------------------

float TBedrijf::HoursOfGrazing() const
{
    return static_cast<float>(Input.GrazingHours);
}

float TBedrijf::DungPatsPerDay() const
{
    // The rates are given per 20 hours of grazing and scaled to the hours grazed: 10 hours, 12
    // pats per 20 h and 100 cows give 10 * 12 * 100 / 20 = 600 pats a day.
    return Sgl(static_cast<double>(HoursOfGrazing()) * Input.DungPatsPer20h * Input.Cows / 20);
}

float TBedrijf::UrinationsPerDay() const
{
    return Sgl(static_cast<double>(HoursOfGrazing()) * Input.UrinationsPer20h * Input.Cows / 20);
}

float TBedrijf::DungAreaPerDay() const
{
    return Sgl(static_cast<double>(DungPatsPerDay()) * Input.AreaPerDungPat);
}

float TBedrijf::UrineAreaPerDay(int halfDay) const
{
    // From half day 10 on, urine adds no new area; UrineArea caps at 9 half days the same way.
    if (halfDay > 9)
        return 0;
    return Sgl(static_cast<double>(UrinationsPerDay()) * Input.AreaPerUrinePatch);
}

float TBedrijf::FouledAreaPerDay(int halfDay) const
{
    return Sgl(static_cast<double>(DungAreaPerDay()) + UrineAreaPerDay(halfDay));
}

float TBedrijf::PreviousDungArea() const
{
    return Sgl(static_cast<double>(DungAreaPerDay()) * Input.PrevRotation.PrevGrazingDays);
}

float TBedrijf::RemainingPreviousDungArea() const
{
    // The previous rotation's dung area fades linearly over 60 regrowth days: 30 days leave half,
    // 60 or more leave none.
    if (Input.RegrowthDays >= 60)
        return 0;
    return Sgl(static_cast<double>(PreviousDungArea()) * (1 - Input.RegrowthDays / 60.0));
}

float TBedrijf::DungArea(int halfDay) const
{
    if (halfDay < 0)
        return 0;
    return DungAreaOf(DungAreaPerDay(), RemainingPreviousDungArea(), halfDay);
}

float TBedrijf::DungAreaOf(float perDay, float remaining, int halfDay)
{
    // Each half day counts as half a day: with 10 m² per day and 5 m² remaining, half day 4 gives
    // 4 * 0.5 * 10 + 5 = 25 m².
    return Sgl(static_cast<double>(perDay) * halfDay * 0.5 + remaining);
}

float TBedrijf::UrineArea(int halfDay) const
{
    if (halfDay < 0)
        return 0;
    // UrineAreaPerDay(0) gives the full daily area. The count stops at 9 half days, so urine
    // covers at most 4.5 days' worth.
    return Sgl(std::min(9, halfDay) * 0.5 * UrineAreaPerDay(0));
}

// ---- Regrowth ------------------------------------------------------------------------------

float TBedrijf::DisturbedRegrowth() const
{
    // d is the number of days by which the first grazing day falls after day 90.
    const double d = Input.FirstGrazingDay - 90.0;
    const std::string& nitrogen = Input.NitrogenCode;
    float growth;
    // Only the first character of NitrogenCode picks the line. An empty or other code raises
    // Exception, which names the code. Example: code '3', first grazing day 100: 176.3 - 7.015 =
    // 169.285, capped to 150, and 150 * 0.5 / 2 gives 37.5.
    switch (nitrogen.empty() ? '\0' : nitrogen[0]) {
    case '2': growth = Sgl(std::min(161.69 - 0.6715 * d, 140.0)); break;
    case '3': growth = Sgl(std::min(176.3 - 0.7015 * d, 150.0)); break;
    case '4': growth = Sgl(std::min(196.5 - 0.7702 * d, 165.0)); break;
    default: throw Exception("Gestoorde bijgroei, onbekende jaargift: " + nitrogen);
    }
    return Sgl(growth * 0.5 / 2);
}

// ---- Intake of one cow -------------------------------------------------------------------

int TBedrijf::DaysPregnant(int dimClass) const
{
    // Class 3 (160 days in milk) with a calving interval of 400 gives 160 - 400 + 280 = 40 days.
    // An early class with a long interval floors at 0.
    return std::max(0, DimClassDays[dimClass] - Input.CalvingInterval + 280);
}

float TBedrijf::BreedFactor() const
{
    // Only BreedPct[1] (weight 1.0) and BreedPct[2] (weight 0.8) count: 50 % each gives 0.5 + 0.4
    // = 0.9.
    return Sgl(Input.BreedPct[1] / 100.0 * 1.0 + Input.BreedPct[2] / 100.0 * 0.8);
}

float TBedrijf::IntakeCapacity(int parity, int dimClass) const
{
    checkParity(parity);
    return IntakeCapacityCurve(ToWord(parity), ToWord(DimClassDays[dimClass]), ToWord(DaysPregnant(dimClass)),
                               BreedFactor());
}

float TBedrijf::SupplementFill(int dimClass) const
{
    const auto& feeds = Input.Feeds;
    // Concentrate takes the class's derived amount, not its input intake. The feeds from
    // fdMaizeSilage through fdOther use their input intake.
    float fill = Sgl(static_cast<double>(ConcentrateDmPerClass[dimClass]) * feeds[fdConcentrate][faFillValue]);
    for (int f = fdMaizeSilage; f <= fdOther; ++f)
        fill = Sgl(fill + static_cast<double>(feeds[f][faIntake]) * feeds[f][faFillValue]);
    return fill;
}

// VEM of the supplements of one class, per cow per day.
float TBedrijf::SupplementVem(int dimClass) const
{
    const auto& feeds = Input.Feeds;
    float vem = Sgl(static_cast<double>(ConcentrateDmPerClass[dimClass]) * feeds[fdConcentrate][faVem]);
    for (int f = fdMaizeSilage; f <= fdOther; ++f)
        vem = Sgl(vem + static_cast<double>(feeds[f][faIntake]) * feeds[f][faVem]);
    return vem;
}

float TBedrijf::RelativeIntake(int halfDay, float allowance, float biomass) const
{
    // A zero or negative allowance gives zero intake on every system.
    if (allowance <= 0)
        return 0;
    if (IntakeFollowsAllowance(halfDay))
        return RelativeIntakeOnAllowance(allowance, AreaPerCow());
    // On STAND, once intake no longer follows the allowance, it follows a sward height fitted on
    // the log of the biomass and floored at 0. A non-positive biomass gives height 0 and so intake
    // 0.
    if (Input.SystemCode == "STAND") {
        float height = 0;
        if (biomass > 0)
            height = Sgl(std::max(10.751 * Ln(biomass) - 62.29, 0.0));
        return Sgl(100 * (1 - Exp(-0.303 * height)));
    }
    return 1;
}

bool TBedrijf::IntakeFollowsAllowance(int halfDay) const
{
    return Input.SystemCode == "OMWEID" || halfDay <= 12;
}

double TBedrijf::AreaPerCow() const
{
    // Hectares become square metres: 2 ha and 50 cows give 400 m² per cow.
    return Div(Input.PaddockHa * 10000.0, Input.Cows);
}

float TBedrijf::RelativeIntakeOnAllowance(float allowance, double areaPerCow)
{
    // The allowance in kg per ha times the area per cow gives kg per cow. 1500 kg/ha on 400 m²
    // gives 60 kg, and 100 * (1 - exp(-2.796)) ≈ 93.9.
    const float allowancePerCow = Sgl(allowance * areaPerCow / 10000);
    return Sgl(100 * (1 - Exp(-0.0466 * allowancePerCow)));
}

// ---- Situations ----------------------------------------------------------------------------

void TBedrijf::LoadSituation(const TMvInvoer& input, int situation)
{
    // The whole copy is replaced, so no alternative of a previously loaded situation carries over.
    Input = input;
    if (situation != siReference)
        ApplyAlternatives(situation);
    // This must follow ApplyAlternatives, since an akConcentrate alternative changes the intake
    // the profile is scaled to.
    DeriveConcentratePerClass();
}

// Called on the scenario's inputs, before any alternative changes them.
void TBedrijf::ApplyAlternatives(int situation)
{
    // Access time follows the change in silage intake.
    const double maize = Input.Feeds[fdMaizeSilage][faIntake];
    // maize and grass keep the scenario's intakes, read before the loop below overwrites them. own
    // gives an alternative's value minus the scenario's intake of that silage.
    const double grass = Input.Feeds[fdGrassSilage][faIntake];
    const int k1 = Input.Alternatives[1].Kind, k2 = Input.Alternatives[2].Kind;
    const double v1 = Input.Alternatives[1].Value, v2 = Input.Alternatives[2].Value;
    const auto silage = [](int kind) { return kind == akMaizeSilage || kind == akGrassSilage; };
    const auto own = [&](int kind, double value) { return value - (kind == akMaizeSilage ? maize : grass); };
    double change = 0;
    // Alternative 1 counts only its own change. In later situations two alternatives on the same
    // silage leave only the second. Two different silages add both changes: maize 5 to 7 and grass
    // 3 to 4 give 7 + 4 - 5 - 3 = 3.
    if (situation == siAlternative1) {
        if (silage(k1))
            change = own(k1, v1);
    } else if (silage(k1) && silage(k2)) {
        change = k1 == k2 ? own(k2, v2) : v1 + v2 - maize - grass;
    } else if (silage(k1)) {
        change = own(k1, v1);
    } else if (silage(k2)) {
        change = own(k2, v2);
    }
    const float d = Sgl(change);
    // Each kg of added silage takes 1.28 grazing hours. The result is clamped to 1..20 and rounded
    // half to even: 12 hours with a change of 3 gives 12 - 3.84 = 8.16, so 8.
    Input.GrazingHours =
        static_cast<std::int32_t>(RoundEven(std::max(std::min(Input.GrazingHours - 1.28 * d, 20.0), 1.0)));

    // Alternatives 1 through the situation index apply in order, so a later alternative of the
    // same kind overwrites an earlier one.
    for (int a = 1; a <= situation; ++a) {
        const TAlternative& alt = Input.Alternatives[a];
        if (float* field = alternativeField(Input, alt.Kind))
            *field = alt.Value;
    }
}

// The class profile of concentrate, scaled to the situation's mean intake.
void TBedrijf::DeriveConcentratePerClass()
{
    float mean = 0;
    for (int c = 1; c <= 5; ++c)
        mean = Sgl(mean + Input.ClassPct[c] / 100.0 * Input.ClassConcentrate[c]);
    // The factor makes the weighted mean equal the concentrate intake: mean 4 and intake 6 give
    // 1.5. A zero mean gives factor 0 through SafeDivide, so every class gets 0.
    const float factor = Sgl(SafeDivide(Input.Feeds[fdConcentrate][faIntake], mean));
    for (int c = 1; c <= 5; ++c)
        ConcentrateDmPerClass[c] = Sgl(static_cast<double>(Input.ClassConcentrate[c]) * factor);
}

// A situation that simulates alike the one run before it (Alternative 1+2 when Alternative 2
// changes nothing, or an alternative at the reference's value) takes its texts. It would have
// computed the same values from the same inputs, so also raised no error.
void TBedrijf::Simulate(const TMvInvoer& input, TMvUitvoer& result)
{
    // previous and previousKey hold the texts and key of the last situation actually run, not of
    // one that was copied.
    TCurveCache curves;
    TWrittenTexts previous;
    TSituationKey previousKey {};
    for (int s = siReference; s < SituationCount; ++s) {
        LoadSituation(input, s);
        const TSituationKey key = situationKey(Input, s);
        // The reference always runs; a skipped situation leaves previous and previousKey as they
        // are.
        if (s > siReference && key == previousKey) {
            previous.CopyTo(result, s);
            continue;
        }
        TSituation situation(*this, curves, s);
        situation.Run(result);
        // If Run throws, the loop ends here, and the texts already written stay in result.
        previous = situation.Written();
        previousKey = key;
    }
}
