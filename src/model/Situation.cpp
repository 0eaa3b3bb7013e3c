#include "model/Situation.h"

#include "model/Arith.h"
#include "model/Helpers.h"

#include <algorithm>
#include <cmath>

namespace {

// The value in slot, computed when first asked for. A computation that throws leaves the slot
// empty, so the error comes at the point where it came without the cache. Always inline: the
// check is all that is left of it after the first half day, and out of line it cost Simulate 4%.
template <typename T, typename Compute>
[[gnu::always_inline]] inline T remembered(std::optional<T>& slot, Compute compute)
{
    if (!slot)
        slot = compute();
    return *slot;
}

// ---- Herd sums ------------------------------------------------------------------------------

float grassCapacity(float intakeCapacity, float supplementFill, float grassFillValue)
{
    return Sgl(std::max(Div(static_cast<double>(intakeCapacity) - supplementFill, grassFillValue), 0.0));
}

// The part of the herd's intake that one parity and class take: capacity times both shares.
double capacityShare(float capacity, float parityPct, float classPct)
{
    return static_cast<double>(capacity) * parityPct / 100 * classPct / 100;
}

float addCapacity(float sum, float capacity, float parityPct, float classPct)
{
    return Sgl(sum + capacityShare(capacity, parityPct, classPct));
}

float addSupplement(float sum, float fill, float classPct)
{
    return Sgl(sum + static_cast<double>(fill) * classPct / 100);
}

// Share of the intake capacity realised, as GrassIntake applies it.
float intakeFactor(float relativeIntakePct)
{
    return Sgl(relativeIntakePct / 100.0 * 1.1);
}

float vemIntakeOf(float grass, float grassVem, float supplementVem)
{
    return Sgl(static_cast<double>(grass) * grassVem + supplementVem);
}

float grassEaten(float capacity, float relIntakePct)
{
    return Sgl(static_cast<double>(capacity) * relIntakePct / 100);
}

// The share of the herd in one parity and class.
double herdWeight(float parityPct, float classPct)
{
    return parityPct / 100.0 * classPct / 100;
}

float addWeighted(float sum, double weight, float value)
{
    return Sgl(sum + weight * value);
}

float perCow(float perHa, double cowsPerHa)
{
    return Sgl(SafeDivide(perHa, cowsPerHa));
}

// ---- Herbage recurrence ---------------------------------------------------------------------

// The running values of the half-day recurrence.
struct TRecurrence {
    float b0, b5, a0, a5;
    float m = 0;  // share of the paddock fouled during this rotation
    float o = 0;  // kg DM per ha eaten in the previous half day

    THerbageState state() const { return {b0, b5, a0, a5}; }
};

TRecurrence startRecurrence(const TBedrijf& b)
{
    const TMvInvoer& in = b.Input;
    TRecurrence r {};
    r.b5 = in.GrassAllowance;
    r.b0 = Sgl(static_cast<double>(in.GrassAllowance) + in.Biomass05);
    const double fouled = SafeDivide(b.RemainingPreviousDungArea() / 10000.0, in.PaddockHa);
    const double residual = in.PrevRotation.PrevResidual;
    r.a5 = Sgl((r.b5 - residual) - fouled * r.b5);
    r.a0 = Sgl((r.b0 - residual) - fouled * r.b0);
    return r;
}

// Share of the paddock fouled in one half day.
double fouledShare(float fouledAreaPerDay, float paddockHa)
{
    return SafeDivide(fouledAreaPerDay / 10000.0 * 0.5, paddockHa);
}

// Steps 1 to 5 of half day i: fouling, then growth g and removal of the previous intake.
// Two functions so that the caller takes g after the fouling step, as the steps are ordered.
void foulRecurrence(TRecurrence& r, double share)
{
    r.m = Sgl(std::min(r.m + share, 1.0));
}

void growRecurrence(TRecurrence& r, double share, double g)
{
    r.b0 = Sgl(r.b0 - static_cast<double>(r.o) + g);
    r.b5 = Sgl(r.b5 - static_cast<double>(r.o) + g);
    r.a0 = Sgl((r.a0 - static_cast<double>(r.o)) + g * (1.0 - r.m) - r.b0 * share);
    r.a5 = Sgl((r.a5 - static_cast<double>(r.o)) + g * (1.0 - r.m) - r.b5 * share);
}

float herdIntakePerHa(float grassIntake, double cowsPerHa)
{
    return Sgl(grassIntake / 2.0 * cowsPerHa);
}

// The arrays a half day writes from half day 0 on, and those it writes from half day 1 on.
constexpr THalfDayTexts TMvUitvoer::*HerbageTexts[] = {
    &TMvUitvoer::arBiomass0,   &TMvUitvoer::arBiomass5,        &TMvUitvoer::arAllowance0,
    &TMvUitvoer::arAllowance5, &TMvUitvoer::arDisturbedGrowth, &TMvUitvoer::arAllowancePerCow,
};
constexpr THalfDayTexts TMvUitvoer::*IntakeTexts[] = {
    &TMvUitvoer::arRelIntake, &TMvUitvoer::arIntake, &TMvUitvoer::arDungArea,
    &TMvUitvoer::arUrineArea, &TMvUitvoer::arFpcm,
};

// The rows writeSummary writes.
constexpr int SummaryRows[] = {
    srGrazingDays,        srPaddockSize,       srResidualHerbage,    srHerbageMass,          srAllowancePerCow,
    srAverageGrassIntake, srGrassIntakeDay1,   srGrassIntakeLastDay, srGrassIntakeReduction, srUtilisation,
    srMaizeSilageIntake,  srGrassSilageIntake, srConcentrateIntake,  srSubstitutedGrass,     srSubstitutionRate,
    srTotalIntake,        srAverageMilk,       srMilkDay1,           srMilkLastDay,          srMilkDecline,
};

}  // namespace

void TWrittenTexts::CopyTo(TMvUitvoer& result, int situation) const
{
    for (int h = 0; h < HalfDays; ++h) {
        for (const auto texts : HerbageTexts)
            (result.*texts)[situation][h] = (result.*texts)[Situation][h];
        if (h > 0)
            for (const auto texts : IntakeTexts)
                (result.*texts)[situation][h] = (result.*texts)[Situation][h];
    }
    if (Summary) {
        const auto& from = result.arsam[SummaryColumnOf(Situation)];
        auto& to = result.arsam[SummaryColumnOf(situation)];
        for (const int row : SummaryRows)
            to[row] = from[row];
    }
}

TAlternative GrazingDaysRule(const TMvInvoer& input, int situation)
{
    if (situation == siReference)
        return {};
    const TAlternative& own = input.Alternatives[situation];
    if (own.Kind == akGrazingDays || own.Kind == akResidualHerbage)
        return own;
    return {};
}

TSituation::TSituation(const TBedrijf& farm, TCurveCache& curves, int situation)
    : b_(farm), in_(farm.Input), curves_(curves), s_(situation), grassVem_(farm.Input.Grass[2]),
      followsAllowance_(farm.IntakeFollowsAllowance(MaxHalfDay))
{
    written_.Situation = situation;
    for (int p = 1; p <= 3; ++p)
        for (int c = 1; c <= 5; ++c)
            weight_[p][c] = herdWeight(in_.ParityPct[p], in_.ClassPct[c]);
}

void TSituation::Run(TMvUitvoer& result)
{
    if (!(in_.PaddockHa > 0))
        return;
    result_ = &result;
    TRecurrence r = startRecurrence(b_);
    for (int h = 0; h <= MaxHalfDay; ++h) {
        if (h > 0) {
            if (!(state_[h - 1].Allowance0 >= 0))
                break;
            const double share = fouledShareAt(h);
            foulRecurrence(r, share);
            growRecurrence(r, share, regrowth());
            float ri = 0;
            const float gi = GrassIntake(h, r.a0, r.b0, ri);
            r.o = herdIntakePerHa(gi, cowsPerHa());
            knownIntake_[h] = true;
            intake_[h] = gi;
            relIntake_[h] = ri;
        }
        state_[h] = r.state();
        if (halfDayTexts_) {
            writeHalfDay(h);
            written_.HalfDays = h + 1;
        } else {
            computeHalfDay(h);
        }
    }
    writeSummary();
    written_.Summary = true;
}

void TSituation::RunSummary(TMvUitvoer& result)
{
    halfDayTexts_ = false;
    Run(result);
}

// ---- Quantities that stay the same between half days -----------------------------------------

// The private steps are inline, as when they were written inside the class: the compiler then
// folds them into the half-day and per-class loops. Out of line, Simulate ran a tenth more
// instructions.

inline float TSituation::regrowth()
{
    return remembered(regrowth_, [&] { return b_.DisturbedRegrowth(); });
}

inline double TSituation::cowsPerHa()
{
    return remembered(cowsPerHa_, [&] { return SafeDivide(in_.Cows, in_.PaddockHa); });
}

// Only the urine patches make the fouled area depend on the half day.
inline double TSituation::fouledShareAt(int h)
{
    return remembered(fouledShare_[h > 9 ? 1 : 0], [&] { return fouledShare(b_.FouledAreaPerDay(h), in_.PaddockHa); });
}

// The per-cow area, the dung per day and the previous rotation's dung stay the same: the
// recurrence has computed the last two before the first half day's text needs them.
inline float TSituation::relativeIntake(int h, float allowance, float biomass)
{
    if (allowance > 0 && (followsAllowance_ || h <= 12))
        return TBedrijf::RelativeIntakeOnAllowance(allowance, remembered(areaPerCow_, [&] { return b_.AreaPerCow(); }));
    return b_.RelativeIntake(h, allowance, biomass);
}

inline float TSituation::dungArea(int h)
{
    return TBedrijf::DungAreaOf(remembered(dungAreaPerDay_, [&] { return b_.DungAreaPerDay(); }),
                                remembered(remainingDungArea_, [&] { return b_.RemainingPreviousDungArea(); }), h);
}

inline float TSituation::intakeCapacity(int p, int c)
{
    return remembered(curves_.intakeCapacity[p][c], [&] { return b_.IntakeCapacity(p, c); });
}

inline float TSituation::supplementFill(int c)
{
    return remembered(supplementFill_[c], [&] { return b_.SupplementFill(c); });
}

inline float TSituation::supplementVem(int c)
{
    return remembered(supplementVem_[c], [&] { return b_.SupplementVem(c); });
}

inline TSituation::TGrassCapacity TSituation::capacity(int p, int c)
{
    return remembered(capacity_[p][c], [&] {
        const float ic = intakeCapacity(p, c);
        const float perCow = grassCapacity(ic, supplementFill(c), in_.Grass[7]);
        return TGrassCapacity {perCow, capacityShare(perCow, in_.ParityPct[p], in_.ClassPct[c])};
    });
}

// A days-pregnant count beyond the 16-bit range raises here, before the first curve needs it.
inline TSituation::TCurveDays TSituation::curveDays(int p, int c) const
{
    return {ToWord(p), ToWord(DimClassDays[c]), ToWord(b_.DaysPregnant(c))};
}

inline float TSituation::requirement(int p, int c)
{
    return remembered(curves_.requirement[p][c], [&] {
        const TCurveDays d = curveDays(p, c);
        return EnergyRequirementCurve(d.parity, d.dim, d.pregnant);
    });
}

inline float TSituation::potential(int p, int c)
{
    return remembered(curves_.potential[p][c], [&] {
        const TCurveDays d = curveDays(p, c);
        return FpcmCurve(d.parity, d.dim, d.pregnant);
    });
}

// ---- The herd's sums ---------------------------------------------------------------------------

float TSituation::HerdIntakeCapacity()
{
    float sum = 0;
    for (int p = 1; p <= 3; ++p)
        for (int c = 1; c <= 5; ++c)
            sum = addCapacity(sum, intakeCapacity(p, c), in_.ParityPct[p], in_.ClassPct[c]);
    return sum;
}

float TSituation::HerdSupplementFill()
{
    float sum = 0;
    for (int c = 1; c <= 5; ++c)
        sum = addSupplement(sum, supplementFill(c), in_.ClassPct[c]);
    return sum;
}

float TSituation::GrassIntakeCapacity(int parity, int dimClass)
{
    return capacity(parity, dimClass).perCow;
}

float TSituation::GrassIntake(int h, float allowance, float biomass, float& relIntakePct)
{
    relIntakePct = 0;
    if (allowance <= 0)
        return 0;
    relIntakePct = relativeIntake(h, allowance, biomass);
    const double r = intakeFactor(relIntakePct);
    float sum = 0;
    if (knowRows()) {
        for (int k = 0; k < ClassCount; ++k)
            sum = Sgl(sum + rows_->share[k] * r);
        return sum;
    }
    for (int p = 1; p <= 3; ++p)
        for (int c = 1; c <= 5; ++c)
            sum = Sgl(sum + capacity(p, c).share * r);
    return sum;
}

// The energy intake of one parity and class relative to its requirement; FPCM follows from the
// energy response to it.
inline float TSituation::energyRatio(int p, int c, float relIntakePct)
{
    const float grass = grassEaten(capacity(p, c).perCow, relIntakePct);
    const float vem = vemIntakeOf(grass, grassVem_, supplementVem(c));
    return Sgl(Div(vem, requirement(p, c)));
}

inline float TSituation::classFpcm(int p, int c, float response)
{
    return Sgl(static_cast<double>(response) * potential(p, c));
}

// HerdFpcm, class after class.
inline float TSituation::herdFpcmInOrder(float relIntakePct)
{
    float sum = 0;
    for (int p = 1; p <= 3; ++p)
        for (int c = 1; c <= 5; ++c)
            sum = addWeighted(sum, weight_[p][c], classFpcm(p, c, EnergyResponse(energyRatio(p, c, relIntakePct))));
    return sum;
}

// Fills the rows when every per-class quantity can be computed. When one raises they stay
// unknown, and the in-order steps raise the error where it comes: they need every one of them.
bool TSituation::knowRows()
{
    if (rows_)
        return true;
    try {
        TClassRows rows;
        int k = 0;
        for (int p = 1; p <= 3; ++p)
            for (int c = 1; c <= 5; ++c, ++k) {
                const TGrassCapacity grass = capacity(p, c);
                rows.perCow[k] = grass.perCow;
                rows.share[k] = grass.share;
                rows.supplementVem[k] = supplementVem(c);
                rows.requirement[k] = requirement(p, c);
                rows.potential[k] = potential(p, c);
                rows.weight[k] = weight_[p][c];
            }
        rows_ = rows;
    } catch (const Exception&) {
        return false;
    }
    return true;
}

// energyRatio of every class, its steps unchecked so that the compiler can take the classes
// side by side. A step that would raise leaves an infinity or a NaN, and that reaches the ratio:
// nothing divides by it or compares it. False when a ratio is not finite.
inline bool TSituation::energyRatios(float relIntakePct, float ratio[ClassCount]) const
{
    const TClassRows& rows = *rows_;
    bool finite = true;
    for (int k = 0; k < ClassCount; ++k) {
        const auto grass = static_cast<float>(static_cast<double>(rows.perCow[k]) * relIntakePct / 100);
        const auto vem = static_cast<float>(static_cast<double>(grass) * grassVem_ + rows.supplementVem[k]);
        ratio[k] = static_cast<float>(vem / static_cast<double>(rows.requirement[k]));
        finite &= std::isfinite(ratio[k]);
    }
    return finite;
}

// The energy responses of all classes before the sum, so that the processor overlaps them: the
// costliest part of the simulation. Out of line: inlined into the try block of HerdFpcm it ran
// a tenth slower.
[[gnu::noinline]] float TSituation::herdFpcmOfRatios(const float ratio[ClassCount]) const
{
    const TClassRows& rows = *rows_;
    float response[ClassCount];
    for (int k = 0; k < ClassCount; ++k)
        response[k] = EnergyResponse(ratio[k]);
    float sum = 0;
    for (int k = 0; k < ClassCount; ++k)
        sum = addWeighted(sum, rows.weight[k], Sgl(static_cast<double>(response[k]) * rows.potential[k]));
    return sum;
}

// The rows change nothing but caches of values that never change, and an error ends the
// simulation, so their order of steps could only show in which error is raised. After an
// error the classes are taken in order, to raise the error that comes first in that order.
float TSituation::HerdFpcm(float relIntakePct)
{
    float ratio[ClassCount];
    if (knowRows() && energyRatios(relIntakePct, ratio)) {
        try {
            return herdFpcmOfRatios(ratio);
        } catch (const Exception&) {
        }
    }
    return herdFpcmInOrder(relIntakePct);
}

// ---- Half days ----------------------------------------------------------------------------------

// GI(h) and RI(h) on the state table.
inline float TSituation::intakeAt(int h)
{
    if (!knownIntake_[h]) {
        intake_[h] = GrassIntake(h, state_[h].Allowance0, state_[h].Biomass0, relIntake_[h]);
        knownIntake_[h] = true;
    }
    return intake_[h];
}

inline float TSituation::relIntakeAt(int h)
{
    intakeAt(h);
    return relIntake_[h];
}

inline float TSituation::fpcmAt(int h)
{
    return remembered(fpcm_[h], [&] { return HerdFpcm(relIntakeAt(h)); });
}

inline void TSituation::writeHalfDay(int h)
{
    const THerbageState& st = state_[h];
    TMvUitvoer& out = *result_;
    FormatFixedInto(out.arBiomass0[s_][h], st.Biomass0, 0);
    FormatFixedInto(out.arBiomass5[s_][h], st.Biomass5, 0);
    FormatFixedInto(out.arAllowance0[s_][h], st.Allowance0, 0);
    FormatFixedInto(out.arAllowance5[s_][h], st.Allowance5, 0);
    // The regrowth, and the urine patches after half day 9, are the same every half day: their
    // texts are copied, which costs a third of writing them.
    if (h == 0)
        FormatFixedInto(out.arDisturbedGrowth[s_][h], regrowth(), 0);
    else
        out.arDisturbedGrowth[s_][h] = out.arDisturbedGrowth[s_][h - 1];
    FormatFixedInto(out.arAllowancePerCow[s_][h], perCow(st.Allowance0, cowsPerHa()), 1);
    if (h < 1)
        return;
    FormatFixedInto(out.arRelIntake[s_][h], relIntakeAt(h), 1);
    FormatFixedInto(out.arIntake[s_][h], intakeAt(h), 1);
    FormatFixedInto(out.arDungArea[s_][h], dungArea(h), 0);
    if (h <= 9)
        FormatFixedInto(out.arUrineArea[s_][h], b_.UrineArea(h), 0);
    else
        out.arUrineArea[s_][h] = out.arUrineArea[s_][h - 1];
    FormatFixedInto(out.arFpcm[s_][h], fpcmAt(h), 1);
}

// The values writeHalfDay shows, in its order; formatting them cannot raise.
inline void TSituation::computeHalfDay(int h)
{
    if (h == 0)
        regrowth();
    perCow(state_[h].Allowance0, cowsPerHa());
    if (h < 1)
        return;
    intakeAt(h);
    dungArea(h);
    if (h <= 9)
        b_.UrineArea(h);
    fpcmAt(h);
}

// ---- Summary -------------------------------------------------------------------------------------

// The alternative whose number equals the situation decides on the grazing days.
inline float TSituation::grazingDays()
{
    const TAlternative own = GrazingDaysRule(in_, s_);
    if (own.Kind == akGrazingDays)
        return own.Value;
    const std::int64_t stopLevel = RoundEven(own.Kind == akResidualHerbage ? own.Value : 0.0f);
    int counted = 0;
    for (int h = 1; h <= MaxHalfDay; ++h) {
        if (!(state_[h].Allowance5 > 0 && intakeAt(h) > 0 && RoundEven(state_[h].Biomass5) >= stopLevel))
            break;
        counted = h;
    }
    return counted == 0 ? 0.0f : static_cast<float>((counted - 1) * 0.5);
}

inline float TSituation::averageIntake(int n)
{
    float sum = 0;
    for (int h = 1; h <= n; ++h)
        sum = Sgl(static_cast<double>(sum) + intakeAt(h));
    return Sgl(SafeDivide(sum, n));
}

inline float TSituation::utilisationPct(int n)
{
    float eaten = 0;
    for (int h = 1; h <= n; ++h)
        eaten = Sgl(eaten + static_cast<double>(intakeAt(h)) * Div(in_.Cows, in_.PaddockHa) / 2);
    const float offered =
        Sgl(static_cast<double>(state_[0].Biomass5) + n * static_cast<double>(b_.DisturbedRegrowth()));
    return Sgl(SafeDivide(eaten, offered) * 100);
}

inline float TSituation::averageTotalIntake(int n)
{
    float supplements = 0;
    for (int f = fdConcentrate; f <= fdOther; ++f)
        supplements = Sgl(static_cast<double>(supplements) + in_.Feeds[f][faIntake]);
    float sum = 0;
    for (int h = 1; h <= n; ++h)
        sum = Sgl(sum + (static_cast<double>(intakeAt(h)) + supplements));
    return Sgl(SafeDivide(sum, n));
}

inline float TSituation::averageFpcm(int n)
{
    float sum = 0;
    for (int h = 1; h <= n; ++h)
        sum = Sgl(static_cast<double>(sum) + fpcmAt(h));
    return Sgl(SafeDivide(sum, n));
}

inline void TSituation::writeSummary()
{
    const float days = grazingDays();
    const int n = static_cast<int>(std::min<std::int64_t>(RoundEven(2.0 * days), 59));
    auto& column = result_->arsam[SummaryColumnOf(s_)];
    FormatFixedInto(column[srGrazingDays], days, 1);
    FormatFixedInto(column[srPaddockSize], in_.PaddockHa, 1);
    FormatFixedInto(column[srResidualHerbage], state_[n + 1].Biomass5, 0);
    FormatFixedInto(column[srHerbageMass], in_.GrassAllowance, 0);
    FormatFixedInto(column[srAllowancePerCow], Sgl(Div(state_[0].Allowance5, Div(in_.Cows, in_.PaddockHa))), 0);
    FormatFixedInto(column[srAverageGrassIntake], averageIntake(n), 1);
    FormatFixedInto(column[srGrassIntakeDay1], averageIntake(1), 1);
    FormatFixedInto(column[srGrassIntakeLastDay], intakeAt(n), 1);
    FormatFixedInto(column[srGrassIntakeReduction], Sgl((1 - SafeDivide(intakeAt(n), intakeAt(1))) * 100), 1);
    FormatFixedInto(column[srUtilisation], utilisationPct(n), 0);
    FormatFixedInto(column[srMaizeSilageIntake], in_.Feeds[fdMaizeSilage][faIntake], 1);
    FormatFixedInto(column[srGrassSilageIntake], in_.Feeds[fdGrassSilage][faIntake], 1);
    FormatFixedInto(column[srConcentrateIntake], in_.Feeds[fdConcentrate][faIntake], 2);
    const float fill = HerdSupplementFill();
    FormatFixedInto(column[srSubstitutedGrass], Sgl(SafeDivide(fill, in_.Grass[7])), 1);
    FormatFixedInto(column[srSubstitutionRate], Sgl(SafeDivide(fill, HerdIntakeCapacity()) * 100), 0);
    FormatFixedInto(column[srTotalIntake], averageTotalIntake(n), 1);
    FormatFixedInto(column[srAverageMilk], averageFpcm(n), 1);
    FormatFixedInto(column[srMilkDay1], fpcmAt(1), 1);
    FormatFixedInto(column[srMilkLastDay], fpcmAt(n), 1);
    FormatFixedInto(column[srMilkDecline], Sgl(static_cast<double>(fpcmAt(1)) - fpcmAt(n)), 1);
}
