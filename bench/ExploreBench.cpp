// Exploring a lever of the start-up scenario: a sweep of 200 points as the Explore window makes
// it when the range changes (a new lever from the document, every point calculated), against
// Simulate of the same scenario; and goal seeking over a lever's whole range. The points share
// the cores: the times are wall-clock times.

#include "model/FarmModel.h"
#include "scenario/GoalSeek.h"
#include "scenario/LeverSweep.h"
#include "scenario/Scenario.h"
#include "support/GoldenData.h"

#include <benchmark/benchmark.h>

namespace {

const TScenario& startUp()
{
    static const TScenario scenario = [] {
        TScenario s = TScenario::StartUp();
        s.OnMessage = nullptr;
        return s;
    }();
    return scenario;
}

void BM_SimulateStartUp(benchmark::State& state)
{
    const TMvInvoer input = StandardInput();
    TBedrijf farm;
    for (auto _ : state) {
        TMvUitvoer result;
        farm.Simulate(input, result);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SimulateStartUp)->Unit(benchmark::kMicrosecond);

// Argument: the kind. Paddock size (1) has a different text at each of the 200 values; the
// other kinds' fields show fewer, and a value shown twice is calculated once.
void BM_Sweep200(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TLeverSweep lever(startUp(), kind);
        benchmark::DoNotOptimize(lever.Sweep(lever.Minimum(), lever.Maximum(), 200));
    }
}
BENCHMARK(BM_Sweep200)->DenseRange(0, 6)->UseRealTime()->Unit(benchmark::kMillisecond);

// Argument: kind and outcome row; allowance (3, 100 kg steps, whole kilograms) is the widest search.
void BM_SeekGoal(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const int row = static_cast<int>(state.range(1));
    for (auto _ : state) {
        TLeverSweep lever(startUp(), kind);
        benchmark::DoNotOptimize(SeekGoal(lever, row, 300));
    }
}
BENCHMARK(BM_SeekGoal)->Args({1, 4})->Args({3, 4})->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
