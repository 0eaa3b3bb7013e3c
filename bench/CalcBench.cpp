// morvane --calc over many varied scenario files, against Simulate (in the same run: the
// benchmarks of this program share one binary): what the command adds per file (reading,
// loading into a document, the JSON) beside the simulation.
// The resident memory after the batch shows it does not grow with the number of files.

#include "VariedScenarios.h"
#include "app/CalcCommand.h"
#include "files/ScenarioCodec.h"
#include "model/FarmModel.h"
#include "scenario/Scenario.h"
#include "support/GoldenData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Resident memory of this process, kilobytes.
long residentKilobytes()
{
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * 4;
}

const std::vector<std::string>& scenarioFiles(std::size_t count)
{
    return VariedScenarioFiles("morvane-calc-bench", count, false);
}

// Simulate alone of the inputs of the files below: what the command cannot go below.
void BM_SimulateFiles(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<TMvInvoer> inputs;
    for (std::size_t i = 0; i < count; ++i) {
        TScenario scenario;
        scenario.LoadScenario(scenarioFiles(count)[i]);
        inputs.push_back(scenario.Calculation().Input);
    }
    TBedrijf farm;
    for (auto _ : state)
        for (const TMvInvoer& input : inputs) {
            TMvUitvoer result;
            farm.Simulate(input, result);
            benchmark::DoNotOptimize(result);
        }
    state.counters["per_file"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SimulateFiles)->Arg(1000)->Unit(benchmark::kMillisecond);

// The time per file of a batch, and the memory the process holds afterwards.
void BM_CalcFiles(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<std::string> files(scenarioFiles(count).begin(),
                                         scenarioFiles(count).begin() + static_cast<long>(count));
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCalc(files, nowhere, nowhere));
    std::fclose(nowhere);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
    // Seconds per file.
    state.counters["per_file"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["resident_kb"] = static_cast<double>(residentKilobytes());
}
BENCHMARK(BM_CalcFiles)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
