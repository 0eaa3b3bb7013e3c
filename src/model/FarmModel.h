#pragma once
// TBedrijf: the model of one farm, its herd operations and the half-day grazing simulation.

#include "model/Records.h"

#include <optional>

struct THerbageState {
    float Biomass0 = 0;    // kg DM per ha above ground level
    float Biomass5 = 0;    // above 5 cm
    float Allowance0 = 0;  // available to the cows above ground level
    float Allowance5 = 0;  // above 5 cm
    bool operator==(const THerbageState&) const = default;
};

// Days in milk at which the five classes are evaluated.
extern const TRange<int, 1, 5> DimClassDays;

class TBedrijf {
public:
    // The situation's inputs: the scenario's, with the alternatives up to the situation applied.
    TMvInvoer Input;
    TRange<float, 1, 5> ConcentrateDmPerClass;  // kg DM per cow per day, derived from Input

    // Fouling of the paddock.
    float HoursOfGrazing() const;
    float DungPatsPerDay() const;
    float UrinationsPerDay() const;
    float DungAreaPerDay() const;
    float UrineAreaPerDay(int halfDay) const;
    float FouledAreaPerDay(int halfDay) const;
    float PreviousDungArea() const;
    float RemainingPreviousDungArea() const;
    float DungArea(int halfDay) const;
    float UrineArea(int halfDay) const;

    // Regrowth under grazing, kg DM per ha per half day.
    float DisturbedRegrowth() const;
    float PerCow(float perHa) const;

    // Intake.
    int DaysPregnant(int dimClass) const;
    float BreedFactor() const;
    float IntakeCapacity(int parity, int dimClass) const;
    float HerdIntakeCapacity() const;
    float SupplementFill(int dimClass) const;
    float SupplementVem(int dimClass) const;
    float HerdSupplementFill() const;
    float GrassIntakeCapacity(int parity, int dimClass) const;
    float RelativeIntake(int halfDay, float allowance, float biomass) const;
    float GrassIntake(int halfDay, float allowance, float biomass) const;

    // Milk.
    float FpcmAtEnergy(int parity, int dimClass, float vemIntake) const;
    float HerdFpcm(float relIntakePct) const;

    // State after halfDays half days, recomputed from the start.
    THerbageState HerbageState(int halfDays) const;

    // Input and ConcentrateDmPerClass of one situation (a TSituationIndex) of input.
    void LoadSituation(const TMvInvoer& input, int situation);

    // Fills the result texts of the three situations. Errors end it, keeping what was written.
    void Simulate(const TMvInvoer& input, TMvUitvoer& result);

private:
    struct TCurveCache;
    class TSituation;
    void ApplyAlternatives(int situation);
    void DeriveConcentratePerClass();
};
