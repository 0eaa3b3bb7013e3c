// The main window, offscreen: turning to the Output sheet, loading a scenario file (the batch
// mode of --calc), creating all windows of the program, and the Compare window with 50
// scenarios.

#include "support/GoldenData.h"
#include "support/ScriptedSeam.h"
#include "workbench/compare/CompareWindow.h"
#include "workbench/main/MainWindow.h"
#include "workbench/windows/ManualWindow.h"
#include "workbench/windows/ProductSupportWindow.h"
#include "workbench/windows/StartWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Each turn changes the reference (maize silage 0 or 1 kg), so the alternatives are reset and
// the nested recalculations run as well.
void BM_TurnToOutputSheet(benchmark::State& state)
{
    TFrmHoofdFormulier window;
    auto* sheets = window.findChild<QTabWidget*>(QStringLiteral("TabMorvane"));
    bool more = false;
    for (auto _ : state) {
        sheets->setCurrentIndex(1);
        more = !more;
        window.Scenario().GrdSetEditText(TGridId::GrdVoeders, 1, 3, more ? "1.0" : "0.0");
        sheets->setCurrentIndex(4);  // as the user picks the sheet
    }
}
BENCHMARK(BM_TurnToOutputSheet)->Unit(benchmark::kMillisecond);

void BM_LoadScenarioFile(benchmark::State& state)
{
    TFrmHoofdFormulier window;
    const QString file = QString::fromStdString(TestDataPath("standard.mvz"));
    for (auto _ : state)
        window.Files().OpenScenario(file);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadScenarioFile)->Unit(benchmark::kMillisecond);

void BM_CreateAllWindows(benchmark::State& state)
{
    for (auto _ : state) {
        TFrmOpstart start;
        TFrmHoofdFormulier main;
        TFrmHandleiding manual(&main);
        TFrmInfotxt support(&main);
        benchmark::DoNotOptimize(&support);
    }
}
BENCHMARK(BM_CreateAllWindows)->Unit(benchmark::kMillisecond);

// 49 copies of the reference file and the main window's scenario with another herd.
void fillCompareWindow(TFrmHoofdFormulier& main, TFrmCompare& compare)
{
    main.Scenario().SetText(TNumberId::SpenKoe, "80");
    compare.AddCurrentScenario();
    compare.AddFiles(QStringList(49, QString::fromStdString(TestDataPath("standard.mvz"))));
    compare.show();
}

// Another situation chosen: the comparison of 50 scenarios in the table and the chart, drawn.
void BM_CompareWindowSituation(benchmark::State& state)
{
    TFrmHoofdFormulier main;
    TFrmCompare compare(main.Scenario());
    fillCompareWindow(main, compare);
    auto* situation = compare.findChild<QComboBox*>(QStringLiteral("CbxSituation"));
    int next = 0;
    for (auto _ : state) {
        situation->setCurrentIndex(++next % 3);
        benchmark::DoNotOptimize(compare.grab());
    }
}
BENCHMARK(BM_CompareWindowSituation)->Unit(benchmark::kMillisecond);

// The table of 50 scenarios scrolled sideways a screen at a time, drawn each time.
void BM_CompareWindowScroll(benchmark::State& state)
{
    TFrmHoofdFormulier main;
    TFrmCompare compare(main.Scenario());
    fillCompareWindow(main, compare);
    auto* table = compare.findChild<QTableView*>(QStringLiteral("GrdCompare"));
    QScrollBar* bar = table->horizontalScrollBar();
    for (auto _ : state) {
        const int value = bar->value() + bar->pageStep();
        bar->setValue(value > bar->maximum() ? 0 : value);
        benchmark::DoNotOptimize(table->grab());
    }
}
BENCHMARK(BM_CompareWindowScroll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ScriptedSeam seam;
    Dialogs::setSeam(&seam);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
