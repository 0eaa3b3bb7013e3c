// The Explore window's table as an item model, checked by Qt's model tester in every state the
// window puts it in.

#include "workbench/SweepTableModel.h"
#include "scenario/LeverSweep.h"
#include "scenario/Scenario.h"

#include <QAbstractItemModelTester>
#include <QScopeGuard>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The tester logs what it finds wrong as warnings of its own category: they are gathered here,
// everything else goes on as before.
QStringList complaints;
QtMessageHandler passOn = nullptr;

void gather(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && std::strcmp(context.category, "qt.modeltest") == 0)
        complaints << message;
    else if (passOn)
        passOn(type, context, message);
}

TEST(SweepTableModel, KeepsTheItemModelRulesThroughEverySweep)
{
    complaints.clear();
    passOn = qInstallMessageHandler(gather);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(passOn); });
    TSweepTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(model.rowCount(), 0);

    TScenario scenario = TScenario::StartUp();
    model.SetSweep(1, TLeverSweep(scenario, 1).Sweep(1, 3, 5));
    EXPECT_EQ(model.rowCount(), 5);

    // A maize silage whose energy value was typed with a minus: the upper points fail.
    scenario.GrdSetEditText(TGridId::GrdVoeders, 3, 3, "-300");
    std::vector<TLeverPoint> failing = TLeverSweep(scenario, 4).Sweep(0, 6, 13);
    ASSERT_TRUE(failing.back().Error.has_value());
    model.SetSweep(4, std::move(failing));
    EXPECT_TRUE(model.index(12, 0).data(Qt::ToolTipRole).isValid());

    // Another lever, with fewer points than before, then none at all.
    model.SetSweep(2, TLeverSweep(TScenario::StartUp(), 2).Sweep(0, 3000, 3));
    EXPECT_EQ(model.rowCount(), 3);
    model.SetSweep(0, {});
    EXPECT_EQ(model.rowCount(), 0);

    EXPECT_EQ(complaints.join('\n').toStdString(), "");
}

}  // namespace
