// Exploring the start-up scenario: a sweep of 200 points as the Explore window makes it when the
// range changes (a new lever from the document, every point calculated), against Simulate of
// the same scenario; goal seeking over a lever's whole range, every value its field can show;
// and a map of two levers. The points share the cores: the times are wall-clock times.

#include "model/FarmModel.h"
#include "scenario/Scenario.h"
#include "scenario/explore/GoalSeek.h"
#include "scenario/explore/LeverMap.h"
#include "scenario/explore/LeverSweep.h"
#include "support/GoldenData.h"

#include <benchmark/benchmark.h>

namespace {

const TScenario& startUp()
{
    static const TScenario scenario = [] {
        TScenario s = TScenario::StartUp();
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

// Argument: kind and outcome row; the allowance (3: 3,001 whole kilograms) is the widest search.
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

// A 50 x 50 map of paddock size against maize silage, as the Explore window makes it.
void BM_Map50x50(benchmark::State& state)
{
    for (auto _ : state) {
        TLeverMap map(startUp(), 1, 4);
        benchmark::DoNotOptimize(
            map.Map(map.Field1().Min, map.Field1().Max, 50, map.Field2().Min, map.Field2().Max, 50));
    }
}
BENCHMARK(BM_Map50x50)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
