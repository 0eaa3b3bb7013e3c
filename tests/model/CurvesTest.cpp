/*
 * Checks the cow curves against reference values at four parity, dim and pregnant points. Also
 * checks how energy intake turns into FPCM, how feed fill values are clamped before their scale
 * factor, and how GehalteGras interpolates its tables and reports unknown kinds. The curve
 * functions take the same three arguments, so each table row tests them all at one point.
 */
#include "model/Curves.h"
#include "model/Errors.h"
#include "model/GrassTables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Curves, CowCurvesMatchTheReferenceTable)
{
    // Each tolerance is close to half a unit of the last printed digit, for example 0.006 for two
    // decimals and 6e-4 for three.
    const struct {
        TWord parity, dim, pregnant;
        double age, capacity, milk, fat, protein, fpcm, requirement;
    } cases[] = {
        {1, 30, 0, 0.0822, 11.77, 27.13, 4.459, 3.280, 28.52, 16529},
        {2, 90, 5, 1.2466, 15.65, 33.85, 4.217, 3.303, 34.67, 21633},
        {3, 160, 75, 2.4384, 16.26, 29.39, 4.367, 3.515, 30.99, 21362},
        {3, 320, 235, 2.8767, 15.70, 17.57, 5.213, 4.060, 20.83, 17540},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parity << "/" << c.dim << "/" << c.pregnant);
        // LactationAge uses only parity and dim.
        EXPECT_NEAR(LactationAge(c.parity, c.dim), c.age, 5e-5);
        EXPECT_NEAR(IntakeCapacityCurve(c.parity, c.dim, c.pregnant, 1), c.capacity, 0.006);
        EXPECT_NEAR(MilkYieldCurve(c.parity, c.dim, c.pregnant), c.milk, 0.006);
        EXPECT_NEAR(FatCurve(c.parity, c.dim, c.pregnant), c.fat, 6e-4);
        EXPECT_NEAR(ProteinCurve(c.parity, c.dim, c.pregnant), c.protein, 6e-4);
        EXPECT_NEAR(FpcmCurve(c.parity, c.dim, c.pregnant), c.fpcm, 0.006);
        EXPECT_NEAR(EnergyRequirementCurve(c.parity, c.dim, c.pregnant), c.requirement, 0.6);
    }
}

TEST(Curves, EnergyAtTheRequirementSupportsLessThanThePotential)
{
    // Energy exactly at the requirement gives 0.95368 of the curve's FPCM, so the cow falls short
    // of its potential.
    EXPECT_NEAR(EnergyResponse(1), 0.95368, 1e-5);
    const float requirement = EnergyRequirementCurve(2, 90, 5);
    EXPECT_NEAR(FpcmFromEnergy(2, 90, 5, requirement), 0.95368 * FpcmCurve(2, 90, 5), 1e-3);
    // Zero energy gives zero FPCM.
    EXPECT_EQ(FpcmFromEnergy(2, 90, 5, 0), 0);
    // A negative energy intake has no power: an arithmetic error, never NaN.
    EXPECT_THROW(FpcmFromEnergy(2, 90, 5, -100), EInvalidOp);
}

TEST(Curves, FillValuesAreClampedBeforeTheScale)
{
    // An input of 2000 hits the ceiling of 1.0991 on the first argument and the floor of 0.8845 on
    // the second. The last argument multiplies after clamping, so 2 gives exactly twice 0.8845.
    EXPECT_NEAR(FillValueGrass(230, 705, 1), 0.9200, 5e-5);
    EXPECT_NEAR(FillValueGrass(2000, 705, 1), 1.0991, 1e-6);
    EXPECT_NEAR(FillValueGrass(230, 2000, 1), 0.8845, 1e-6);
    EXPECT_NEAR(FillValueGrass(230, 2000, 2), 2 * 0.8845, 1e-6);
    EXPECT_FLOAT_EQ(FillValueGrassSilage(450, 170, 240, 1), 1.0f);
    EXPECT_NEAR(FillValueMaizeSilage(330, 695, 1), 0.8053, 5e-5);
    EXPECT_NEAR(FillValueConcentrate(140), 0.3172, 5e-5);
    // The concentrate value has no clamp, so it keeps growing and overflows into EOverflow at
    // 1e30.
    EXPECT_GT(FillValueConcentrate(2000), 3.7);  // not clamped
    EXPECT_THROW(FillValueConcentrate(1e30f), EOverflow);
}

TEST(Tabellen, GehalteGrasInterpolatesInTheAllowance)
{
    const struct {
        const char* kind;
        int day;
        bool reduced;
        float allowance;
        double value;
    } cases[] = {
        {"DS", 227, false, 300, 105},    {"DS", 227, true, 9000, 105},      {"VEM", 152, false, 1700, 996},
        {"VEM", 152, true, 1700, 946},   {"VEM", 152, false, 1000, 1009},   {"VEM", 152, false, 1350, 1002.5},
        {"RE", 152, false, 3800, 132},   {"VOS", 100, false, 1400, 758.49}, {"VOS", 100, true, 1400, 725.19},
        {"DVE", 152, true, 1700, 99},    {"OEB", 152, true, 1700, 53},      {"VEM", 20, false, 1400, 1036},
        {"VEM", 340, false, 1100, 1007}, {"VEM", 0, false, 1400, 1036},     {"RC", 258, false, 1300, 226},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GehalteGras(c.kind, c.day, c.reduced, c.allowance), c.value, 0.01) << c.kind << " " << c.day;
}

TEST(Tabellen, UnknownKindsRaiseTheirError)
{
    // Kinds are matched case-sensitively, so "vem" fails. The message appends the kind as given.
    for (const char* kind : {"vem", "ref", "XYZ", ""}) {
        try {
            GehalteGras(kind, 152, false, 1700);
            ADD_FAILURE() << kind;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), std::string("GehalteGras, onbekende soort ") + kind);
        }
    }
}

}  // namespace
