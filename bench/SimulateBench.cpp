// Simulate of the start-up scenario against a floor: only the transcendental evaluations the
// model cannot avoid (the per-class curves once per situation, the relative intake and the
// energy response once per simulated half day).

#include "model/Curves.h"
#include "model/FarmModel.h"
#include "support/GoldenData.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BM_SimulateStandard(benchmark::State& state)
{
    const TMvInvoer input = StandardInput();
    TBedrijf farm;
    for (auto _ : state) {
        TMvUitvoer result;
        farm.Simulate(input, result);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SimulateStandard);

// Half days the standard scenario simulates per situation.
int simulatedHalfDays()
{
    TBedrijf farm;
    TMvUitvoer result;
    farm.Simulate(StandardInput(), result);
    int count = 0;
    for (int s = 0; s < SituationCount; ++s)
        for (int h = 1; h <= MaxHalfDay; ++h)
            if (!result.arRelIntake[s][h].empty())
                ++count;
    return count;
}

void BM_SimulateFloor(benchmark::State& state)
{
    const int halfDays = simulatedHalfDays();
    const TWord dims[5] = {30, 90, 160, 260, 320};
    const TWord pregnant[5] = {0, 5, 75, 175, 235};
    for (auto _ : state) {
        float sink = 0;
        for (int s = 0; s < SituationCount; ++s)
            for (TWord p = 1; p <= 3; ++p)
                for (int c = 0; c < 5; ++c) {
                    sink += IntakeCapacityCurve(p, dims[c], pregnant[c], 0.852f);
                    sink += EnergyRequirementCurve(p, dims[c], pregnant[c]);
                    sink += FpcmCurve(p, dims[c], pregnant[c]);
                }
        for (int h = 0; h < halfDays; ++h) {
            sink += static_cast<float>(std::exp(-0.0466 * (100.0 - h)));
            for (int k = 0; k < 15; ++k)
                sink += EnergyResponse(0.9f + 0.001f * static_cast<float>(k + h));
        }
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_SimulateFloor);

}  // namespace

BENCHMARK_MAIN();
