#pragma once
// TBedrijf: the model of one farm: the inputs of one situation, the operations on its paddock and
// its cows, and the half-day grazing simulation of the three situations (TSituation).

#include "model/Records.h"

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
    // DungArea from DungAreaPerDay and RemainingPreviousDungArea, for a half day from 0 on.
    static float DungAreaOf(float perDay, float remaining, int halfDay);
    float UrineArea(int halfDay) const;

    // Regrowth under grazing, kg DM per ha per half day.
    float DisturbedRegrowth() const;

    // Intake of one cow of a parity and lactation class; the herd's sums are TSituation's.
    int DaysPregnant(int dimClass) const;
    float BreedFactor() const;
    float IntakeCapacity(int parity, int dimClass) const;
    float SupplementFill(int dimClass) const;
    float SupplementVem(int dimClass) const;
    float RelativeIntake(int halfDay, float allowance, float biomass) const;
    // RelativeIntake while it follows the allowance (on a positive allowance): all the time
    // on OMWEID, otherwise through half day 12.
    bool IntakeFollowsAllowance(int halfDay) const;
    // Square metres of paddock per cow.
    double AreaPerCow() const;
    static float RelativeIntakeOnAllowance(float allowance, double areaPerCow);

    // Input and ConcentrateDmPerClass of one situation (a TSituationIndex) of input.
    void LoadSituation(const TMvInvoer& input, int situation);

    // Fills the result texts of the three situations. Errors end it, keeping what was written.
    void Simulate(const TMvInvoer& input, TMvUitvoer& result);

private:
    void ApplyAlternatives(int situation);
    void DeriveConcentratePerClass();
};
