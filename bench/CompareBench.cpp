// Comparing scenario files side by side: the comparison itself (the inputs that differ, the
// summary with its differences, the CSV) of 100 scenarios already opened, against the whole
// command, which also opens and calculates each file as --calc does, and --calc of the same
// files in the same run. What comparing adds is the first, or the difference of the others.

#include "VariedScenarios.h"
#include "app/CalcCommand.h"
#include "app/CompareCommand.h"
#include "files/ScenarioCodec.h"
#include "scenario/CsvTables.h"
#include "scenario/Scenario.h"
#include "scenario/compare/Comparison.h"
#include "scenario/compare/ComparisonCsv.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string>& scenarioFiles(std::size_t count)
{
    return VariedScenarioFiles("morvane-compare-bench", count, true);
}

std::vector<std::string> firstFiles(std::size_t count)
{
    return {scenarioFiles(count).begin(), scenarioFiles(count).begin() + static_cast<long>(count)};
}

void perFile(benchmark::State& state, std::size_t count)
{
    state.counters["per_file"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The comparison of scenarios already opened and calculated: what the window does on each
// change of the situation or of the scenarios, and the CSV it exports.
void BM_Comparison(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<TComparedScenario> scenarios;
    for (const std::string& file : firstFiles(count))
        scenarios.push_back(CompareFile(file, file));
    for (auto _ : state) {
        const TComparison comparison = Compare(scenarios, siAlternative12);
        benchmark::DoNotOptimize(ComparisonCsv(comparison));
    }
    perFile(state, count);
}
BENCHMARK(BM_Comparison)->Arg(100)->Unit(benchmark::kMillisecond);

// morvane --compare of the files: opening, calculating, comparing and printing.
void BM_CompareCommand(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<std::string> files = firstFiles(count);
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCompare(files, nowhere, nowhere));
    std::fclose(nowhere);
    perFile(state, count);
}
BENCHMARK(BM_CompareCommand)->Arg(100)->Unit(benchmark::kMillisecond);

// morvane --calc of the same files: their opening and calculation alone.
void BM_CalcCommand(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<std::string> files = firstFiles(count);
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCalc(files, nowhere, nowhere));
    std::fclose(nowhere);
    perFile(state, count);
}
BENCHMARK(BM_CalcCommand)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
