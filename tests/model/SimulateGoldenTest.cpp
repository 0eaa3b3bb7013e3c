/*
 * Runs Simulate on the standard scenario and compares the summary array arsam and every result
 * array, for all three situations, with the stored golden texts. Only the indexes present in the
 * golden data are checked.
 */
#include "model/FarmModel.h"
#include "support/GoldenData.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> allNames()
{
    std::vector<std::string> names {"arsam"};
    for (const TResultArray& a : ResultArrays)
        names.push_back(a.Name);
    return names;
}

TEST(SimulateGolden, StandardScenarioGivesEveryReferenceText)
{
    TBedrijf farm;
    TMvUitvoer result;
    farm.Simulate(StandardInput(), result);
    const JsonValue& expected = StandardGolden()["results"];
    for (const std::string& name : allNames()) {
        const auto want = GoldenTexts(expected, name);
        const auto got = ResultTexts(result, name);
        for (std::size_t s = 0; s < 3; ++s)
            for (std::size_t i = 0; i < want[s].size(); ++i)
                EXPECT_EQ(got[s][i], want[s][i]) << name << " situation " << s << " index " << i;
    }
}

}  // namespace
