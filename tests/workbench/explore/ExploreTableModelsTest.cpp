// The Explore window's tables as item models, checked by Qt's model tester in every state the
// window puts it in.

#include "scenario/Scenario.h"
#include "scenario/explore/LeverMap.h"
#include "scenario/explore/LeverSweep.h"
#include "workbench/ModelComplaints.h"
#include "workbench/explore/MapTableModel.h"
#include "workbench/explore/SweepTableModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

TEST(SweepTableModel, KeepsTheItemModelRulesThroughEverySweep)
{
    const TModelComplaints complaints;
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

    EXPECT_EQ(complaints.Text(), "");
}

TEST(MapTableModel, KeepsTheItemModelRulesThroughEveryMap)
{
    const TModelComplaints complaints;
    TMapTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(model.rowCount(), 0);

    TScenario scenario = TScenario::StartUp();
    model.SetMap(1, 4, TLeverMap(scenario, 1, 4).Map(1, 3, 3, 0, 6, 4));
    EXPECT_EQ(model.rowCount(), 12);

    // A maize silage whose energy value was typed with a minus: some cells fail.
    scenario.GrdSetEditText(TGridId::GrdVoeders, 3, 3, "-300");
    std::vector<TMapCell> failing = TLeverMap(scenario, 2, 4).Map(0, 3000, 2, 0, 6, 7);
    ASSERT_TRUE(failing.back().Error.has_value());
    model.SetMap(2, 4, std::move(failing));
    EXPECT_EQ(model.rowCount(), 14);
    EXPECT_TRUE(model.index(13, TMapTableModel::ErrorColumn()).data().isValid());

    model.SetMap(0, 1, {});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(complaints.Text(), "");
}

}  // namespace
