// The Compare window's table as an item model, checked by Qt's model tester through the
// comparisons the window gives it.

#include "workbench/compare/CompareTableModel.h"
#include "scenario/Scenario.h"
#include "support/MiniJson.h"

#include <QAbstractItemModelTester>
#include <QScopeGuard>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Messages of the qt.modeltest category are collected here. passOn keeps the handler that was
// installed before, so every other message still reaches it.
QStringList complaints;
QtMessageHandler passOn = nullptr;

void gather(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // In Warning mode the tester reports each broken rule as a warning in this category instead of
    // aborting, so the test can gather them all and print them.
    if (context.category && std::strcmp(context.category, "qt.modeltest") == 0)
        complaints << message;
    else if (passOn)
        passOn(type, context, message);
}

TEST(CompareTableModel, KeepsTheItemModelRulesThroughEveryComparison)
{
    complaints.clear();
    passOn = qInstallMessageHandler(gather);
    // The guard puts the earlier handler back however the test ends, including after a failed
    // ASSERT.
    const auto restore = qScopeGuard([] { qInstallMessageHandler(passOn); });
    TCompareTableModel model;
    // The tester connects to the model's signals and checks its rules on every change made below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // With no scenarios there are still the two fixed columns. Each count below is those two plus
    // the scenario columns.
    EXPECT_EQ(model.columnCount(), 0 + 2);

    TScenario cows = TScenario::StartUp();
    cows.SetText(TNumberId::SpenKoe, "70");
    const std::vector<TComparedScenario> three = {CompareFile(TestDataPath("standard.mvz"), "standard"),
                                                  CompareDocument(cows, "cows"), CompareFile("", "none")};
    // Three scenarios make five columns: the first has only its own column, and each later one has
    // its own plus its difference, 1 + 2 + 2. So column 5 is the third scenario ("none") and
    // column 4 is the second scenario's difference.
    model.SetComparison(Compare(three, siAlternative1), {"a", "b", "c"});
    EXPECT_EQ(model.columnCount(), 2 + 5);
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), "none");
    // A difference column's tooltip names its scenario against the first. Column 5's tooltip is
    // the third string of the list given with the comparison.
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::ToolTipRole).toString(), "cows against standard");
    EXPECT_EQ(model.headerData(5, Qt::Horizontal, Qt::ToolTipRole).toString(), "c");
    // An empty path cannot be opened, so the message ends with the empty name after its trailing
    // space.
    EXPECT_EQ(model.index(0, 5).data(Qt::ToolTipRole).toString(), "Cannot open file ");

    // Fifty copies of the standard give 1 + 49 × 2 = 99 scenario columns, the largest change of
    // columns in the test.
    std::vector<TComparedScenario> fifty(50, three[0]);
    model.SetComparison(Compare(fifty, siReference), {});
    EXPECT_EQ(model.columnCount(), 2 + 99);
    // A single scenario has no difference column, so the count is 2 + 1.
    model.SetComparison(Compare({three[1]}, siAlternative12), {});
    EXPECT_EQ(model.columnCount(), 3);
    // An empty comparison removes every scenario column again, so the tester checks column removal
    // too.
    model.SetComparison(Compare({}, siReference), {});

    // The complaints are joined and compared with an empty string, so a failure prints every one
    // of them.
    EXPECT_EQ(complaints.join('\n').toStdString(), "");
}

TEST(CompareTableModel, ColumnsAlternateScenariosAndTheirDifferences)
{
    // Columns 0 and 1 belong to no scenario (-1), and column 2 is scenario 0. From scenario 1 on,
    // scenario k has column 2k+1 and its difference at 2k+2, so columns 99 and 100 both map to
    // scenario 49.
    const struct {
        int column, scenario;
        bool difference;
    } cases[] = {{0, -1, false}, {1, -1, false}, {2, 0, false},   {3, 1, false},  {4, 1, true},
                 {5, 2, false},  {6, 2, true},   {99, 49, false}, {100, 49, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(TCompareTableModel::ScenarioOfColumn(c.column), c.scenario) << c.column;
        EXPECT_EQ(TCompareTableModel::IsDifferenceColumn(c.column), c.difference) << c.column;
        // Only scenario columns are mapped back, because a difference column gives the same
        // scenario as the column before it.
        if (c.scenario >= 0 && !c.difference) {
            EXPECT_EQ(TCompareTableModel::ColumnOfScenario(c.scenario), c.column);
        }
    }
}

}  // namespace
