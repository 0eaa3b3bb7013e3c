#pragma once
// TSituation: one situation of Simulate, half day after half day: the herbage recurrence, the
// herd's sums over parities and lactation classes, and the situation's result texts.

#include "model/Curves.h"
#include "model/FarmModel.h"

#include <optional>

struct THerbageState {
    float Biomass0 = 0;    // kg DM per ha above ground level
    float Biomass5 = 0;    // above 5 cm
    float Allowance0 = 0;  // available to the cows above ground level
    float Allowance5 = 0;  // above 5 cm
    bool operator==(const THerbageState&) const = default;
};

// The per-class curves depend only on the herd's breed and calving interval, which no
// alternative changes: the three situations of one call share them.
struct TCurveCache {
    std::optional<float> intakeCapacity[4][6];  // TBedrijf::IntakeCapacity
    std::optional<float> requirement[4][6];     // EnergyRequirementCurve
    std::optional<float> potential[4][6];       // FpcmCurve
};

// The texts one run of a situation wrote: its half days from 0 on, and its summary column once
// it finished.
struct TWrittenTexts {
    int Situation = siReference;
    int HalfDays = 0;
    bool Summary = false;
    // The same texts of another situation, copied from this one's.
    void CopyTo(TMvUitvoer& result, int situation) const;
};

// The alternative that decides a situation's grazing days: the situation's own, when it sets
// the grazing days or the residual herbage; none otherwise.
TAlternative GrazingDaysRule(const TMvInvoer& input, int situation);

// The quantities that do not change between half days are computed once, when first needed. A
// computation that throws leaves nothing behind, so every error comes where the arithmetic
// first meets it. The situation reads the farm when made and when it first needs a quantity:
// after changing the farm, make a new situation.
class TSituation {
public:
    // situation: the TSituationIndex whose texts Run writes and whose alternative may set the
    // grazing days.
    TSituation(const TBedrijf& farm, TCurveCache& curves, int situation);

    // The situation's half-day texts and summary column. Errors end it, keeping what was written.
    void Run(TMvUitvoer& result);
    // Only the summary column, as Run writes it. Every value the half-day texts show is still
    // computed, so that an error ends it where it ends Run.
    void RunSummary(TMvUitvoer& result);
    // The herbage at half day h as Run left it.
    const THerbageState& State(int halfDay) const { return state_[halfDay]; }
    const TWrittenTexts& Written() const { return written_; }

    // The herd's sums weight each parity and class by its shares as entered, not normalised.
    float HerdIntakeCapacity();
    float HerdSupplementFill();
    // Per cow of one parity and class: the capacity the supplements leave, never negative.
    float GrassIntakeCapacity(int parity, int dimClass);
    // Per cow in half day h on this allowance and biomass; relIntakePct receives the relative intake.
    float GrassIntake(int halfDay, float allowance, float biomass, float& relIntakePct);
    float HerdFpcm(float relIntakePct);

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
    const TMvInvoer& in_;  // b_.Input
    TCurveCache& curves_;
    const int s_;
    TMvUitvoer* result_ = nullptr;  // while Run writes
    bool halfDayTexts_ = true;
    TWrittenTexts written_;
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
    std::optional<double> areaPerCow_;
    std::optional<float> dungAreaPerDay_;
    std::optional<float> remainingDungArea_;  // RemainingPreviousDungArea
    const bool followsAllowance_;             // IntakeFollowsAllowance on every half day

    float regrowth();
    double cowsPerHa();
    double fouledShareAt(int h);
    float relativeIntake(int h, float allowance, float biomass);
    float dungArea(int h);
    float intakeCapacity(int p, int c);
    float supplementFill(int c);
    float supplementVem(int c);
    TGrassCapacity capacity(int p, int c);
    TCurveDays curveDays(int p, int c) const;
    float requirement(int p, int c);
    float potential(int p, int c);

    float energyRatio(int p, int c, float relIntakePct);
    float classFpcm(int p, int c, float response);
    float herdFpcmInOrder(float relIntakePct);

    // The per-class quantities of the herd's sums as rows, parity by parity, once every one of
    // them is known: the half-day sums then run over them without a cache check per class.
    static constexpr int ClassCount = 15;
    struct TClassRows {
        float perCow[ClassCount];
        double share[ClassCount];
        float supplementVem[ClassCount];
        float requirement[ClassCount];
        float potential[ClassCount];
        double weight[ClassCount];
    };
    std::optional<TClassRows> rows_;

    bool knowRows();
    bool energyRatios(float relIntakePct, float ratio[ClassCount]) const;
    float herdFpcmOfRatios(const float ratio[ClassCount]) const;

    float intakeAt(int h);
    float relIntakeAt(int h);
    float fpcmAt(int h);
    void writeHalfDay(int h);
    void computeHalfDay(int h);

    float grazingDays();
    float averageIntake(int n);
    float utilisationPct(int n);
    float averageTotalIntake(int n);
    float averageFpcm(int n);
    void writeSummary();
};
