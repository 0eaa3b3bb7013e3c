#include "WorkbenchFixture.h"

#include <QAbstractButton>
#include <QAreaSeries>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>

namespace {

class Charts : public WorkbenchTest {
protected:
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
        pickSheet(6);
    }
    QChart* chart() const { return control<QChartView>("Grafiek")->chart(); }
    QComboBox* graphs() const { return list("CbxGrafiek"); }
    QValueAxis* vertical() const { return static_cast<QValueAxis*>(chart()->axes(Qt::Vertical).first()); }
    QValueAxis* horizontal() const { return static_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).first()); }
    QLineSeries* line(int index) const
    {
        QAbstractSeries* series = chart()->series().at(index);
        if (auto* area = qobject_cast<QAreaSeries*>(series))
            return area->upperSeries();
        return static_cast<QLineSeries*>(series);
    }
    QStringList legend() const
    {
        QStringList names;
        for (QLegendMarker* marker : chart()->legend()->markers())
            if (marker->isVisible())
                names << marker->label();
        return names;
    }
};

TEST_F(Charts, NoGraphChosenDrawsNothing)
{
    EXPECT_EQ(graphs()->currentIndex(), -1);
    EXPECT_EQ(graphs()->currentText(), "Select a graph");
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(line(s)->count(), 0);
    EXPECT_TRUE(legend().isEmpty());
}

TEST_F(Charts, AllowanceAndBiomassOnAScaleCommonToTheSituations)
{
    graphs()->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(vertical()->min(), -600);  // -580 rounded one step down
    EXPECT_DOUBLE_EQ(vertical()->max(), 2400);  // 2317 rounded up
    EXPECT_DOUBLE_EQ(vertical()->tickInterval(), 200);
    EXPECT_EQ(vertical()->minorTickCount(), 4);
    EXPECT_EQ(vertical()->titleText(), "kg dm/ha");
    EXPECT_EQ(horizontal()->titleText(), "Half days of grazing");
    EXPECT_DOUBLE_EQ(horizontal()->max(), 29);
    EXPECT_EQ(legend(), QStringList({"Biomass > 5 cm", "Biomass > 0 cm", "Allowance > 5 cm", "Allowance > 0 cm"}));
    // Lines start at half day 1; the first point of Biomass > 5 cm is that half day's value.
    ASSERT_GT(line(2)->count(), 0);
    EXPECT_EQ(line(2)->at(0), QPointF(1, 1317));
    EXPECT_EQ(line(6)->at(0), QPointF(1, 0));  // the zero line

    control<QButtonGroup>("GrpGrafiek")->button(2)->click();
    EXPECT_DOUBLE_EQ(vertical()->min(), -600);
    EXPECT_DOUBLE_EQ(horizontal()->max(), 29);
}

TEST_F(Charts, AboveMowingLevelStartsAtZeroAndAreasStartAtHalfDayZero)
{
    graphs()->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(vertical()->min(), 0);
    EXPECT_EQ(legend(), QStringList({"Biomass > 0 cm", "Allowance > 0 cm"}));
    EXPECT_EQ(line(0)->at(0), QPointF(0, 2300));
    EXPECT_EQ(line(3)->count(), 0);
}

TEST_F(Charts, PollutionShowsTheTotalBehindTheManure)
{
    graphs()->setCurrentIndex(5);
    EXPECT_DOUBLE_EQ(vertical()->max(), 12000);
    EXPECT_EQ(legend(), QStringList({"VO urine cumulated", "VO manure cumulated"}));
    EXPECT_EQ(line(0)->at(1), QPointF(1, 325 + 221));
    EXPECT_EQ(line(1)->at(1), QPointF(1, 325));
    EXPECT_EQ(line(6)->count(), 0);  // no zero line
}

TEST_F(Charts, IntakeHasItsOwnStepAndTypingNoGraphEmptiesIt)
{
    graphs()->setCurrentIndex(4);
    EXPECT_DOUBLE_EQ(vertical()->max(), 15);
    EXPECT_EQ(vertical()->titleText(), "kg dm");
    EXPECT_EQ(legend(), QStringList({"Intake per cow"}));
    graphs()->lineEdit()->setFocus();
    graphs()->lineEdit()->selectAll();
    QTest::keyClicks(graphs()->lineEdit(), "xyz");
    EXPECT_EQ(graphs()->currentIndex(), -1);
    EXPECT_EQ(line(2)->count(), 0);
}

} // namespace
