#include "model/FarmModel.h"

#include "model/Arith.h"
#include "model/Curves.h"
#include "model/Helpers.h"

#include <algorithm>

const TRange<int, 1, 5> DimClassDays = [] {
    TRange<int, 1, 5> days;
    const int values[5] = {30, 90, 160, 260, 320};
    for (int c = 1; c <= 5; ++c)
        days[c] = values[c - 1];
    return days;
}();

namespace {

TWord word(long long value)
{
    if (value < 0 || value > 65535)
        throw ERangeError();
    return static_cast<TWord>(value);
}

void checkParity(int parity)
{
    if (parity < 1 || parity > 3)
        throw ERangeError();
}

} // namespace

// ---- Fouling of the paddock ------------------------------------------------------------

float TBedrijf::HoursOfGrazing() const
{
    return static_cast<float>(Input.GrazingHours);
}

float TBedrijf::DungPatsPerDay() const
{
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
    if (Input.RegrowthDays >= 60)
        return 0;
    return Sgl(static_cast<double>(PreviousDungArea()) * (1 - Input.RegrowthDays / 60.0));
}

float TBedrijf::DungArea(int halfDay) const
{
    if (halfDay < 0)
        return 0;
    return Sgl(static_cast<double>(DungAreaPerDay()) * halfDay * 0.5 + RemainingPreviousDungArea());
}

float TBedrijf::UrineArea(int halfDay) const
{
    if (halfDay < 0)
        return 0;
    return Sgl(std::min(9, halfDay) * 0.5 * UrineAreaPerDay(0));
}

// ---- Regrowth and conversion -----------------------------------------------------------

float TBedrijf::DisturbedRegrowth() const
{
    const double d = Input.FirstGrazingDay - 90.0;
    const std::string& nitrogen = Input.NitrogenCode;
    float growth;
    switch (nitrogen.empty() ? '\0' : nitrogen[0]) {
    case '2':
        growth = Sgl(std::min(161.69 - 0.6715 * d, 140.0));
        break;
    case '3':
        growth = Sgl(std::min(176.3 - 0.7015 * d, 150.0));
        break;
    case '4':
        growth = Sgl(std::min(196.5 - 0.7702 * d, 165.0));
        break;
    default:
        throw Exception("Gestoorde bijgroei, onbekende jaargift: " + nitrogen);
    }
    return Sgl(growth * 0.5 / 2);
}

namespace {

float perCow(float perHa, double cowsPerHa)
{
    return Sgl(SafeDivide(perHa, cowsPerHa));
}

} // namespace

float TBedrijf::PerCow(float perHa) const
{
    return perCow(perHa, SafeDivide(Input.Cows, Input.PaddockHa));
}

// ---- Intake ------------------------------------------------------------------------------

int TBedrijf::DaysPregnant(int dimClass) const
{
    return std::max(0, DimClassDays[dimClass] - Input.CalvingInterval + 280);
}

float TBedrijf::BreedFactor() const
{
    return Sgl(Input.BreedPct[1] / 100.0 * 1.0 + Input.BreedPct[2] / 100.0 * 0.8);
}

float TBedrijf::IntakeCapacity(int parity, int dimClass) const
{
    checkParity(parity);
    return IntakeCapacityCurve(word(parity), word(DimClassDays[dimClass]), word(DaysPregnant(dimClass)),
                               BreedFactor());
}

namespace {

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

} // namespace

float TBedrijf::HerdIntakeCapacity() const
{
    float sum = 0;
    for (int p = 1; p <= 3; ++p)
        for (int c = 1; c <= 5; ++c)
            sum = addCapacity(sum, IntakeCapacity(p, c), Input.ParityPct[p], Input.ClassPct[c]);
    return sum;
}

float TBedrijf::SupplementFill(int dimClass) const
{
    const auto& feeds = Input.Feeds;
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

namespace {

float addSupplement(float sum, float fill, float classPct)
{
    return Sgl(sum + static_cast<double>(fill) * classPct / 100);
}

} // namespace

float TBedrijf::HerdSupplementFill() const
{
    float sum = 0;
    for (int c = 1; c <= 5; ++c)
        sum = addSupplement(sum, SupplementFill(c), Input.ClassPct[c]);
    return sum;
}


float TBedrijf::GrassIntakeCapacity(int parity, int dimClass) const
{
    const float capacity = IntakeCapacity(parity, dimClass);
    return grassCapacity(capacity, SupplementFill(dimClass), Input.Grass[7]);
}

float TBedrijf::RelativeIntake(int halfDay, float allowance, float biomass) const
{
    if (allowance <= 0)
        return 0;
    if (Input.SystemCode == "OMWEID" || halfDay <= 12) {
        const float allowancePerCow = Sgl(allowance * Div(Input.PaddockHa * 10000.0, Input.Cows) / 10000);
        return Sgl(100 * (1 - Exp(-0.0466 * allowancePerCow)));
    }
    if (Input.SystemCode == "STAND") {
        float height = 0;
        if (biomass > 0)
            height = Sgl(std::max(10.751 * Ln(biomass) - 62.29, 0.0));
        return Sgl(100 * (1 - Exp(-0.303 * height)));
    }
    return 1;
}

namespace {

// Share of the intake capacity realised, as GrassIntake applies it.
float intakeFactor(float relativeIntakePct)
{
    return Sgl(relativeIntakePct / 100.0 * 1.1);
}

} // namespace

float TBedrijf::GrassIntake(int halfDay, float allowance, float biomass) const
{
    if (allowance <= 0)
        return 0;
    const double r = intakeFactor(RelativeIntake(halfDay, allowance, biomass));
    float sum = 0;
    for (int p = 1; p <= 3; ++p)
        for (int c = 1; c <= 5; ++c)
            sum = Sgl(sum + capacityShare(GrassIntakeCapacity(p, c), Input.ParityPct[p], Input.ClassPct[c]) * r);
    return sum;
}

// ---- Milk -----------------------------------------------------------------------------------

float TBedrijf::FpcmAtEnergy(int parity, int dimClass, float vemIntake) const
{
    checkParity(parity);
    return FpcmFromEnergy(word(parity), word(DimClassDays[dimClass]), word(DaysPregnant(dimClass)), vemIntake);
}

namespace {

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

} // namespace

float TBedrijf::HerdFpcm(float relIntakePct) const
{
    float sum = 0;
    for (int p = 1; p <= 3; ++p)
        for (int c = 1; c <= 5; ++c) {
            const float grass = grassEaten(GrassIntakeCapacity(p, c), relIntakePct);
            const float vem = vemIntakeOf(grass, Input.Grass[2], SupplementVem(c));
            sum = addWeighted(sum, herdWeight(Input.ParityPct[p], Input.ClassPct[c]), FpcmAtEnergy(p, c, vem));
        }
    return sum;
}

// ---- Herbage recurrence ---------------------------------------------------------------------

namespace {

// The running values of the half-day recurrence.
struct TRecurrence {
    float b0, b5, a0, a5;
    float m = 0;  // share of the paddock fouled during this rotation
    float o = 0;  // kg DM per ha eaten in the previous half day

    THerbageState state() const { return {b0, b5, a0, a5}; }
};

TRecurrence startRecurrence(const TBedrijf& b)
{
    TRecurrence r{};
    r.b5 = b.Input.GrassAllowance;
    r.b0 = Sgl(static_cast<double>(b.Input.GrassAllowance) + b.Input.Biomass05);
    const double fouled = SafeDivide(b.RemainingPreviousDungArea() / 10000.0, b.Input.PaddockHa);
    const double residual = b.Input.PrevRotation.PrevResidual;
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

} // namespace

THerbageState TBedrijf::HerbageState(int halfDays) const
{
    TRecurrence r = startRecurrence(*this);
    for (int i = 1; i <= halfDays; ++i) {
        const double share = fouledShare(FouledAreaPerDay(i), Input.PaddockHa);
        foulRecurrence(r, share);
        growRecurrence(r, share, DisturbedRegrowth());
        const float intake = GrassIntake(i, r.a0, r.b0);
        r.o = herdIntakePerHa(intake, SafeDivide(Input.Cows, Input.PaddockHa));
        if (r.a0 < 0)
            break;
    }
    return r.state();
}

// ---- Simulation -------------------------------------------------------------------------------

namespace {

// The value in slot, computed when first asked for. A computation that throws leaves the slot
// empty, so the error comes at the point where it came without the cache.
template <typename T, typename Compute>
T remembered(std::optional<T>& slot, Compute compute)
{
    if (!slot)
        slot = compute();
    return *slot;
}

} // namespace

// One situation of Simulate. The quantities that do not change between half days are computed
// once, when first needed, with the same arithmetic as the operations above, so every text and
// every error is that of the restarting recurrence.
// The per-class curves depend only on the herd's breed and calving interval, which no
// alternative changes: the three situations of one call share them.
struct TBedrijf::TCurveCache {
    std::optional<float> intakeCapacity[4][6];  // IntakeCapacity
    std::optional<float> requirement[4][6];     // EnergyRequirementCurve
    std::optional<float> potential[4][6];       // FpcmCurve
};

class TBedrijf::TSituation {
public:
    TSituation(const TBedrijf& farm, TCurveCache& curves, const TMvInvoer& input, int situation, TMvUitvoer& result)
        : b_(farm), curves_(curves), input_(input), s_(situation), result_(result), grassVem_(farm.Input.Grass[2])
    {
        for (int p = 1; p <= 3; ++p)
            for (int c = 1; c <= 5; ++c)
                weight_[p][c] = herdWeight(farm.Input.ParityPct[p], farm.Input.ClassPct[c]);
    }

    void Run()
    {
        if (!(b_.Input.PaddockHa > 0))
            return;
        TRecurrence r = startRecurrence(b_);
        for (int h = 0; h <= MaxHalfDay; ++h) {
            if (h > 0) {
                if (!(state_[h - 1].Allowance0 >= 0))
                    break;
                const double share = fouledShareAt(h);
                foulRecurrence(r, share);
                growRecurrence(r, share, regrowth());
                float ri = 0;
                const float gi = grassIntake(h, r.a0, r.b0, ri);
                r.o = herdIntakePerHa(gi, cowsPerHa());
                knownIntake_[h] = true;
                intake_[h] = gi;
                relIntake_[h] = ri;
            }
            state_[h] = r.state();
            writeHalfDay(h);
        }
        writeSummary();
    }

private:
    // Grass intake capacity of one parity and class, and its part of the herd's.
    struct TGrassCapacity {
        float perCow;  // GrassIntakeCapacity
        double share;  // capacityShare
    };
    // Arguments of the cow curves of one parity and class.
    struct TCurveDays {
        TWord parity, dim, pregnant;
    };

    const TBedrijf& b_;
    TCurveCache& curves_;
    const TMvInvoer& input_;
    const int s_;
    TMvUitvoer& result_;
    const float grassVem_;
    double weight_[4][6] = {};  // herdWeight

    TRange<THerbageState, 0, MaxHalfDay> state_;
    TRange<bool, 0, MaxHalfDay> knownIntake_;
    TRange<float, 0, MaxHalfDay> intake_;
    TRange<float, 0, MaxHalfDay> relIntake_;
    TRange<std::optional<float>, 0, MaxHalfDay> fpcm_;

    std::optional<TGrassCapacity> capacity_[4][6];
    std::optional<float> supplementFill_[6];
    std::optional<float> supplementVem_[6];
    std::optional<float> regrowth_;         // DisturbedRegrowth
    std::optional<double> cowsPerHa_;       // SafeDivide(Cows, PaddockHa)
    std::optional<double> fouledShare_[2];  // fouledShare while urine patches are added, and after

    float regrowth()
    {
        return remembered(regrowth_, [&] { return b_.DisturbedRegrowth(); });
    }

    double cowsPerHa()
    {
        return remembered(cowsPerHa_, [&] { return SafeDivide(b_.Input.Cows, b_.Input.PaddockHa); });
    }

    // Only the urine patches make the fouled area depend on the half day.
    double fouledShareAt(int h)
    {
        return remembered(fouledShare_[h > 9 ? 1 : 0],
                          [&] { return fouledShare(b_.FouledAreaPerDay(h), b_.Input.PaddockHa); });
    }

    float intakeCapacity(int p, int c)
    {
        return remembered(curves_.intakeCapacity[p][c], [&] { return b_.IntakeCapacity(p, c); });
    }

    float supplementFill(int c)
    {
        return remembered(supplementFill_[c], [&] { return b_.SupplementFill(c); });
    }

    float supplementVem(int c)
    {
        return remembered(supplementVem_[c], [&] { return b_.SupplementVem(c); });
    }

    TGrassCapacity capacity(int p, int c)
    {
        return remembered(capacity_[p][c], [&] {
            const float ic = intakeCapacity(p, c);
            const float perCow = grassCapacity(ic, supplementFill(c), b_.Input.Grass[7]);
            return TGrassCapacity{perCow, capacityShare(perCow, b_.Input.ParityPct[p], b_.Input.ClassPct[c])};
        });
    }

    // A days-pregnant count beyond the 16-bit range raises here, before the first curve needs it.
    TCurveDays curveDays(int p, int c) const
    {
        return {word(p), word(DimClassDays[c]), word(b_.DaysPregnant(c))};
    }

    float requirement(int p, int c)
    {
        return remembered(curves_.requirement[p][c], [&] {
            const TCurveDays d = curveDays(p, c);
            return EnergyRequirementCurve(d.parity, d.dim, d.pregnant);
        });
    }

    float potential(int p, int c)
    {
        return remembered(curves_.potential[p][c], [&] {
            const TCurveDays d = curveDays(p, c);
            return FpcmCurve(d.parity, d.dim, d.pregnant);
        });
    }

    float herdIntakeCapacity()
    {
        float sum = 0;
        for (int p = 1; p <= 3; ++p)
            for (int c = 1; c <= 5; ++c)
                sum = addCapacity(sum, intakeCapacity(p, c), b_.Input.ParityPct[p], b_.Input.ClassPct[c]);
        return sum;
    }

    float herdSupplementFill()
    {
        float sum = 0;
        for (int c = 1; c <= 5; ++c)
            sum = addSupplement(sum, supplementFill(c), b_.Input.ClassPct[c]);
        return sum;
    }

    float grassIntake(int h, float allowance, float biomass, float& relIntake)
    {
        relIntake = 0;
        if (allowance <= 0)
            return 0;
        relIntake = b_.RelativeIntake(h, allowance, biomass);
        const double r = intakeFactor(relIntake);
        float sum = 0;
        for (int p = 1; p <= 3; ++p)
            for (int c = 1; c <= 5; ++c)
                sum = Sgl(sum + capacity(p, c).share * r);
        return sum;
    }

    // The steps of FpcmAtEnergy for one parity and class: the energy intake relative to the
    // requirement, then FPCM from the energy response to it.
    float energyRatio(int p, int c, float relIntakePct)
    {
        const float grass = grassEaten(capacity(p, c).perCow, relIntakePct);
        const float vem = vemIntakeOf(grass, grassVem_, supplementVem(c));
        return Sgl(Div(vem, requirement(p, c)));
    }

    float classFpcm(int p, int c, float response)
    {
        return Sgl(static_cast<double>(response) * potential(p, c));
    }

    // HerdFpcm, class after class.
    float herdFpcmInOrder(float relIntakePct)
    {
        float sum = 0;
        for (int p = 1; p <= 3; ++p)
            for (int c = 1; c <= 5; ++c)
                sum = addWeighted(sum, weight_[p][c], classFpcm(p, c, EnergyResponse(energyRatio(p, c, relIntakePct))));
        return sum;
    }

    // The same steps taken for all classes at once, so that the processor overlaps the energy
    // responses of different classes: the costliest part of the simulation. Out of line: inlined
    // into the try block of herdFpcm it ran a tenth slower.
    [[gnu::noinline]] float herdFpcmBatched(float relIntakePct)
    {
        float response[4][6];
        for (int p = 1; p <= 3; ++p)
            for (int c = 1; c <= 5; ++c)
                response[p][c] = energyRatio(p, c, relIntakePct);
        for (int p = 1; p <= 3; ++p)
            for (int c = 1; c <= 5; ++c)
                response[p][c] = EnergyResponse(response[p][c]);
        float sum = 0;
        for (int p = 1; p <= 3; ++p)
            for (int c = 1; c <= 5; ++c)
                sum = addWeighted(sum, weight_[p][c], classFpcm(p, c, response[p][c]));
        return sum;
    }

    // The batch changes nothing but caches of values that never change, and an error ends the
    // simulation, so its order of steps could only show in which error is raised. After an
    // error the classes are taken in order, to raise the error that comes first in that order.
    float herdFpcm(float relIntakePct)
    {
        try {
            return herdFpcmBatched(relIntakePct);
        } catch (const Exception&) {
            return herdFpcmInOrder(relIntakePct);
        }
    }

    // GI(h) and RI(h) on the state table.
    float intakeAt(int h)
    {
        if (!knownIntake_[h]) {
            intake_[h] = grassIntake(h, state_[h].Allowance0, state_[h].Biomass0, relIntake_[h]);
            knownIntake_[h] = true;
        }
        return intake_[h];
    }

    float relIntakeAt(int h)
    {
        intakeAt(h);
        return relIntake_[h];
    }

    float fpcmAt(int h)
    {
        return remembered(fpcm_[h], [&] { return herdFpcm(relIntakeAt(h)); });
    }

    void writeHalfDay(int h)
    {
        const THerbageState& st = state_[h];
        TMvUitvoer& out = result_;
        FormatFixedInto(out.arBiomass0[s_][h], st.Biomass0, 0);
        FormatFixedInto(out.arBiomass5[s_][h], st.Biomass5, 0);
        FormatFixedInto(out.arAllowance0[s_][h], st.Allowance0, 0);
        FormatFixedInto(out.arAllowance5[s_][h], st.Allowance5, 0);
        FormatFixedInto(out.arDisturbedGrowth[s_][h], regrowth(), 0);
        FormatFixedInto(out.arAllowancePerCow[s_][h], perCow(st.Allowance0, cowsPerHa()), 1);
        if (h < 1)
            return;
        FormatFixedInto(out.arRelIntake[s_][h], relIntakeAt(h), 1);
        FormatFixedInto(out.arIntake[s_][h], intakeAt(h), 1);
        FormatFixedInto(out.arDungArea[s_][h], b_.DungArea(h), 0);
        FormatFixedInto(out.arUrineArea[s_][h], b_.UrineArea(h), 0);
        FormatFixedInto(out.arFpcm[s_][h], fpcmAt(h), 1);
    }

    // The alternative whose number equals the situation decides on the grazing days.
    float grazingDays()
    {
        TAlternative own;
        if (s_ != siReference)
            own = input_.Alternatives[s_];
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

    float averageIntake(int n)
    {
        float sum = 0;
        for (int h = 1; h <= n; ++h)
            sum = Sgl(static_cast<double>(sum) + intakeAt(h));
        return Sgl(SafeDivide(sum, n));
    }

    float utilisationPct(int n)
    {
        float eaten = 0;
        for (int h = 1; h <= n; ++h)
            eaten = Sgl(eaten + static_cast<double>(intakeAt(h)) * Div(b_.Input.Cows, b_.Input.PaddockHa) / 2);
        const float offered = Sgl(static_cast<double>(state_[0].Biomass5) + n * static_cast<double>(b_.DisturbedRegrowth()));
        return Sgl(SafeDivide(eaten, offered) * 100);
    }

    float averageTotalIntake(int n)
    {
        float supplements = 0;
        for (int f = fdConcentrate; f <= fdOther; ++f)
            supplements = Sgl(static_cast<double>(supplements) + b_.Input.Feeds[f][faIntake]);
        float sum = 0;
        for (int h = 1; h <= n; ++h)
            sum = Sgl(sum + (static_cast<double>(intakeAt(h)) + supplements));
        return Sgl(SafeDivide(sum, n));
    }

    float averageFpcm(int n)
    {
        float sum = 0;
        for (int h = 1; h <= n; ++h)
            sum = Sgl(static_cast<double>(sum) + fpcmAt(h));
        return Sgl(SafeDivide(sum, n));
    }

    void writeSummary()
    {
        const float days = grazingDays();
        const int n = static_cast<int>(std::min<std::int64_t>(RoundEven(2.0 * days), 59));
        auto& column = result_.arsam[SummaryColumnOf(s_)];
        FormatFixedInto(column[srGrazingDays], days, 1);
        FormatFixedInto(column[srPaddockSize], b_.Input.PaddockHa, 1);
        FormatFixedInto(column[srResidualHerbage], state_[n + 1].Biomass5, 0);
        FormatFixedInto(column[srHerbageMass], b_.Input.GrassAllowance, 0);
        const float allowancePerCow = Sgl(Div(state_[0].Allowance5, Div(b_.Input.Cows, b_.Input.PaddockHa)));
        FormatFixedInto(column[srAllowancePerCow], allowancePerCow, 0);
        FormatFixedInto(column[srAverageGrassIntake], averageIntake(n), 1);
        FormatFixedInto(column[srGrassIntakeDay1], averageIntake(1), 1);
        FormatFixedInto(column[srGrassIntakeLastDay], intakeAt(n), 1);
        FormatFixedInto(column[srGrassIntakeReduction], Sgl((1 - SafeDivide(intakeAt(n), intakeAt(1))) * 100), 1);
        FormatFixedInto(column[srUtilisation], utilisationPct(n), 0);
        FormatFixedInto(column[srMaizeSilageIntake], b_.Input.Feeds[fdMaizeSilage][faIntake], 1);
        FormatFixedInto(column[srGrassSilageIntake], b_.Input.Feeds[fdGrassSilage][faIntake], 1);
        FormatFixedInto(column[srConcentrateIntake], b_.Input.Feeds[fdConcentrate][faIntake], 2);
        const float fill = herdSupplementFill();
        FormatFixedInto(column[srSubstitutedGrass], Sgl(SafeDivide(fill, b_.Input.Grass[7])), 1);
        FormatFixedInto(column[srSubstitutionRate], Sgl(SafeDivide(fill, herdIntakeCapacity()) * 100), 0);
        FormatFixedInto(column[srTotalIntake], averageTotalIntake(n), 1);
        FormatFixedInto(column[srAverageMilk], averageFpcm(n), 1);
        FormatFixedInto(column[srMilkDay1], fpcmAt(1), 1);
        FormatFixedInto(column[srMilkLastDay], fpcmAt(n), 1);
        FormatFixedInto(column[srMilkDecline], Sgl(static_cast<double>(fpcmAt(1)) - fpcmAt(n)), 1);
    }
};

// ---- Situations ----------------------------------------------------------------------------

void TBedrijf::LoadSituation(const TMvInvoer& input, int situation)
{
    Input = input;
    if (situation != siReference)
        ApplyAlternatives(situation);
    DeriveConcentratePerClass();
}

// Called on the scenario's inputs, before any alternative changes them.
void TBedrijf::ApplyAlternatives(int situation)
{
    // Access time follows the change in silage intake.
    const double maize = Input.Feeds[fdMaizeSilage][faIntake];
    const double grass = Input.Feeds[fdGrassSilage][faIntake];
    const int k1 = Input.Alternatives[1].Kind, k2 = Input.Alternatives[2].Kind;
    const double v1 = Input.Alternatives[1].Value, v2 = Input.Alternatives[2].Value;
    const auto silage = [](int kind) { return kind == akMaizeSilage || kind == akGrassSilage; };
    const auto own = [&](int kind, double value) { return value - (kind == akMaizeSilage ? maize : grass); };
    double change = 0;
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
    Input.GrazingHours =
        static_cast<std::int32_t>(RoundEven(std::max(std::min(Input.GrazingHours - 1.28 * d, 20.0), 1.0)));

    for (int a = 1; a <= situation; ++a) {
        const TAlternative& alt = Input.Alternatives[a];
        switch (alt.Kind) {
        case akPaddockSize:
            Input.PaddockHa = alt.Value;
            break;
        case akAllowance:
            Input.GrassAllowance = alt.Value;
            break;
        case akMaizeSilage:
            Input.Feeds[fdMaizeSilage][faIntake] = alt.Value;
            break;
        case akGrassSilage:
            Input.Feeds[fdGrassSilage][faIntake] = alt.Value;
            break;
        case akConcentrate:
            Input.Feeds[fdConcentrate][faIntake] = alt.Value;
            break;
        default:
            break;
        }
    }
}

// The class profile of concentrate, scaled to the situation's mean intake.
void TBedrijf::DeriveConcentratePerClass()
{
    float mean = 0;
    for (int c = 1; c <= 5; ++c)
        mean = Sgl(mean + Input.ClassPct[c] / 100.0 * Input.ClassConcentrate[c]);
    const float factor = Sgl(SafeDivide(Input.Feeds[fdConcentrate][faIntake], mean));
    for (int c = 1; c <= 5; ++c)
        ConcentrateDmPerClass[c] = Sgl(static_cast<double>(Input.ClassConcentrate[c]) * factor);
}

void TBedrijf::Simulate(const TMvInvoer& input, TMvUitvoer& result)
{
    TCurveCache curves;
    for (int s = siReference; s < SituationCount; ++s) {
        LoadSituation(input, s);
        TSituation(*this, curves, input, s, result).Run();
    }
}
