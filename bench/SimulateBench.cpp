// Simulate against a floor: only the transcendental evaluations the model cannot avoid (the
// per-class curves once per situation, the relative intake and the energy response once per
// simulated half day). The start-up scenario's three situations are alike, so Simulate runs one
// and copies its texts; a scenario whose situations all differ shows the general case.

#include "model/Curves.h"
#include "model/FarmModel.h"
#include "support/GoldenData.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Alternative 1 a paddock of 3.0 ha, Alternative 2 maize silage 2.0 kg.
TMvInvoer differingInput()
{
    TMvInvoer input = StandardInput();
    input.Alternatives[1] = {akPaddockSize, 3.0f};
    input.Alternatives[2] = {akMaizeSilage, 2.0f};
    return input;
}

void simulate(benchmark::State& state, const TMvInvoer& input)
{
    TBedrijf farm;
    for (auto _ : state) {
        TMvUitvoer result;
        farm.Simulate(input, result);
        benchmark::DoNotOptimize(result);
    }
}

// Half days the scenario simulates over its three situations.
int simulatedHalfDays(const TMvInvoer& input)
{
    TBedrijf farm;
    TMvUitvoer result;
    farm.Simulate(input, result);
    int count = 0;
    for (int s = 0; s < SituationCount; ++s)
        for (int h = 1; h <= MaxHalfDay; ++h)
            if (!result.arRelIntake[s][h].empty())
                ++count;
    return count;
}

void simulateFloor(benchmark::State& state, const TMvInvoer& input)
{
    const int halfDays = simulatedHalfDays(input);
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

void BM_SimulateStandard(benchmark::State& state)
{
    simulate(state, StandardInput());
}
BENCHMARK(BM_SimulateStandard);

void BM_SimulateFloor(benchmark::State& state)
{
    simulateFloor(state, StandardInput());
}
BENCHMARK(BM_SimulateFloor);

void BM_SimulateDiffering(benchmark::State& state)
{
    simulate(state, differingInput());
}
BENCHMARK(BM_SimulateDiffering);

void BM_SimulateDifferingFloor(benchmark::State& state)
{
    simulateFloor(state, differingInput());
}
BENCHMARK(BM_SimulateDifferingFloor);

}  // namespace

BENCHMARK_MAIN();
