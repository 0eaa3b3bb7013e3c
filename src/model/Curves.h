#pragma once
// Response curves of cows and feeds. Parity, days in milk (Dim) and days pregnant are
// 16-bit unsigned; every other parameter and every result is a 32-bit real.

#include "model/Errors.h"

#include <cstdint>

using TWord = std::uint16_t;

// A parity or day count as the curves take it; outside the 16-bit range a range error.
inline TWord ToWord(long long value)
{
    if (value < 0 || value > 65535)
        throw ERangeError();
    return static_cast<TWord>(value);
}

float LactationAge(TWord parity, TWord dim);
float AgeCurve(TWord parity, TWord dim, float base, float range, float slope, float rate);
float LactationShape(TWord dim, float amplitude, float rate, float divisor);
float MobilisationFactor(TWord parity, TWord dim, float intercept, float ageSlope, float rate);

float IntakeCapacityCurve(TWord parity, TWord dim, TWord daysPregnant, float breedFactor);
float MilkYieldCurve(TWord parity, TWord dim, TWord daysPregnant);
float FatCurve(TWord parity, TWord dim, TWord daysPregnant);
float ProteinCurve(TWord parity, TWord dim, TWord daysPregnant);
float FpcmCurve(TWord parity, TWord dim, TWord daysPregnant);
float BaseRequirementCurve(TWord parity, TWord dim);
float MobilisationCurve(TWord parity, TWord dim);
float VemPerKgFpcm();
float MilkRequirementCurve(TWord parity, TWord dim, TWord daysPregnant);
float EnergyRequirementCurve(TWord parity, TWord dim, TWord daysPregnant);
float EnergyResponse(float ratio);
float FpcmFromEnergy(TWord parity, TWord dim, TWord daysPregnant, float vemIntake);

float FillValueGrass(float rc, float vos, float scale);
float FillValueGrassSilage(float ds, float re, float rc, float scale);
float FillValueMaizeSilage(float ds, float vos, float scale);
float FillValueConcentrate(float rc);
