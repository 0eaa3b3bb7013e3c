/*
 * Computes a cow's lactation curves and the fill values of feeds as 32-bit reals. Every step goes
 * through the checked helpers, so an impossible input raises an exception instead of giving inf or
 * NaN. The energy chain combines them: the requirement is the base minus mobilisation plus milk
 * energy, and FpcmFromEnergy scales the expected FPCM by how intake compares with that
 * requirement.
 */
#include "model/Curves.h"

#include "model/Arith.h"
#include "model/Helpers.h"

#include <algorithm>

float LactationAge(TWord parity, TWord dim)
{
    // TWord is promoted to int, so parity 0 gives −1 and no wrap-around. For example, parity 2 at
    // dim 73 gives 1 + 0.2 = 1.2.
    return Sgl((parity - 1) + dim / 365.0);
}

float AgeCurve(TWord parity, TWord dim, float base, float range, float slope, float rate)
{
    const double t = LactationAge(parity, dim);
    // At t = 0 the factor 1 − e^0 is 0, so the curve starts at base and rises toward base + range
    // − dim × slope.
    return Sgl(base + (range - dim * static_cast<double>(slope)) * (1 - Exp(-static_cast<double>(rate) * t)));
}

float LactationShape(TWord dim, float amplitude, float rate, float divisor)
{
    // At dim 0 the exponent is 0, so the shape is 1; a zero divisor throws through Div.
    return Sgl(Exp(Div(amplitude * (1 - Exp(-static_cast<double>(rate) * dim)), divisor)));
}

float MobilisationFactor(TWord parity, TWord dim, float intercept, float ageSlope, float rate)
{
    const double t = LactationAge(parity, dim);
    return Sgl(Exp(-static_cast<double>(rate) * dim) * (ageSlope * t + intercept));
}

float IntakeCapacityCurve(TWord parity, TWord dim, TWord daysPregnant, float breedFactor)
{
    return Sgl(static_cast<double>(AgeCurve(parity, dim, 8.743f, 3.563f, 0, 1.14f))
               * LactationShape(dim, 0.3156f, 0.05889f, 1) * (1 - 0.05529 * daysPregnant / 220) * breedFactor);
}

float MilkYieldCurve(TWord parity, TWord dim, TWord daysPregnant)
{
    // Power returns 0 for daysPregnant 0, so the pregnancy factor is then exactly 1.
    return Sgl(static_cast<double>(AgeCurve(parity, dim, 17.153f, 10.459f, 0.0254f, 1.8099f))
               * LactationShape(dim, 0.635f, 0.05245f, Sgl(1 + 0.01044 * dim))
               * (1 - 0.1869 * Power(daysPregnant / 220.0, 2.493)));
}

float FatCurve(TWord parity, TWord dim, TWord /*daysPregnant*/)
{
    const double t = LactationAge(parity, dim);
    const float amplitude = Sgl(-0.2917 * (1 - Exp(-1.711 * t)));
    // Ln(0) throws EZeroDivide, so the fat curve cannot be evaluated at dim 0; neither can the
    // protein curve, nor anything built on FPCM.
    const float divisor = Sgl(1 + Exp(4.824 * (Ln(dim) - 5.6342)));
    return Sgl(static_cast<double>(AgeCurve(parity, dim, 4.4966f, 1.3466f, 0, 0.9635f))
               * LactationShape(dim, amplitude, 0.0556f, divisor));
}

float ProteinCurve(TWord parity, TWord dim, TWord daysPregnant)
{
    const double t = LactationAge(parity, dim);
    const float amplitude = Sgl(-(0.2517 * (1 - Exp(-0.763 * t)) + 0.2945));
    const float divisor = Sgl(1 + Exp(1.6561 * (Ln(dim) - 5.7994)));
    return Sgl(static_cast<double>(AgeCurve(parity, dim, 4.3421f, 0.9691f, 0, 0.763f))
               * LactationShape(dim, amplitude, 0.11357f, divisor) * (1 + 0.01657 * daysPregnant / 220));
}

float FpcmCurve(TWord parity, TWord dim, TWord daysPregnant)
{
    const float milk = MilkYieldCurve(parity, dim, daysPregnant);
    return Sgl(static_cast<double>(milk)
               * FpcmFactor(FatCurve(parity, dim, daysPregnant), ProteinCurve(parity, dim, daysPregnant)));
}

float BaseRequirementCurve(TWord parity, TWord dim)
{
    // This curve has no slope term, so it depends on parity and dim only through the lactation
    // age.
    return AgeCurve(parity, dim, 7361.5f, 1896, 0, 0.2703f);
}

float MobilisationCurve(TWord parity, TWord dim)
{
    // The result is the base requirement times a factor that decays with dim, so
    // EnergyRequirementCurve works out to base × (1 − factor) + milk.
    return Sgl(static_cast<double>(BaseRequirementCurve(parity, dim))
               * MobilisationFactor(parity, dim, 0.7444f, 0.06025f, 0.015564f));
}

float VemPerKgFpcm()
{
    return 442;
}

float MilkRequirementCurve(TWord parity, TWord dim, TWord daysPregnant)
{
    return Sgl(static_cast<double>(FpcmCurve(parity, dim, daysPregnant)) * VemPerKgFpcm());
}

float EnergyRequirementCurve(TWord parity, TWord dim, TWord daysPregnant)
{
    return Sgl(static_cast<double>(BaseRequirementCurve(parity, dim)) - MobilisationCurve(parity, dim)
               + MilkRequirementCurve(parity, dim, daysPregnant));
}

float EnergyResponse(float ratio)
{
    // A ratio of 0 gives 0, and a negative ratio makes Ln throw EInvalidOp.
    return Sgl(Exp(-0.04743) * Power(ratio, 0.5719));
}

float FpcmFromEnergy(TWord parity, TWord dim, TWord daysPregnant, float vemIntake)
{
    // A zero requirement throws through Div, and a negative intake throws later in EnergyResponse.
    const float ratio = Sgl(Div(vemIntake, EnergyRequirementCurve(parity, dim, daysPregnant)));
    return Sgl(static_cast<double>(EnergyResponse(ratio)) * FpcmCurve(parity, dim, daysPregnant));
}

namespace {

double clamp(double v, double lo, double hi)
{
    // The exponential is clamped first and the scale applied afterwards, so a scale of 0 always
    // gives 0.
    return std::min(hi, std::max(lo, v));
}

}  // namespace

float FillValueGrass(float rc, float vos, float scale)
{
    const double x = rc - 230.0;
    return Sgl(scale
               * clamp(Exp(0.01419 / 1000 * x * x - 0.206 / 1000 * x - 0.08334 - 0.7443 / 1000 * (vos - 705.0)), 0.8845,
                       1.0991));
}

float FillValueGrassSilage(float ds, float re, float rc, float scale)
{
    const double x = ds / 10.0 - 45;
    return Sgl(scale
               * clamp(Exp(0.0991 / 1000 * x * x - 1.613 / 1000 * x - 0.3321 / 1000 * (re - 170.0)
                           + 1.551 / 1000 * (rc - 240.0)),
                       0.9091, 1.1612));
}

float FillValueMaizeSilage(float ds, float vos, float scale)
{
    const double x = ds / 10.0 - 33;
    return Sgl(
        scale
        * clamp(Exp(2.962 / 1000 * x * x - 2.737 / 1000 * x - 0.21658 - 0.559 / 1000 * (vos - 695.0)), 0.7862, 1.0426));
}

float FillValueConcentrate(float rc)
{
    // This is the only fill value that is not clamped and takes no scale.
    return Sgl(Exp(1.335 / 1000 * (rc - 140.0) - 1.1483));
}
