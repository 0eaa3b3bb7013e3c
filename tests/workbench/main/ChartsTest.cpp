/*
 * Tests the chart on the Graphs sheet: the series, legend entries and axis scales each choice in
 * the graph list gives, that switching graphs leaves no area colour behind, and that the areas'
 * lines are destroyed with the window. The fixture opens the window on the Graphs sheet before
 * each test. Its helpers read the chart view's axes and series, the labels of the visible legend
 * markers, and a count of area-coloured pixels in a grab of the view. Tests pick a graph by its
 * index in the list, and -1 means no graph.
 */
#include "workbench/WorkbenchFixture.h"

#include <QAbstractButton>
#include <QAreaSeries>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QValueAxis>

namespace {

class Charts : public WorkbenchTest {
protected:
    // Every test starts on the Graphs sheet with no graph chosen, as the first test checks.
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
        pickSheet(TSheet::Graphs);
    }
    QChart* chart() const { return control<QChartView>("Grafiek")->chart(); }
    QComboBox* graphs() const { return list("CbxGrafiek"); }
    QValueAxis* vertical() const { return static_cast<QValueAxis*>(chart()->axes(Qt::Vertical).first()); }
    QValueAxis* horizontal() const { return static_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).first()); }
    // For an area series this returns its upper line, so an index counts series in the chart's
    // order whether they are areas or plain lines.
    QLineSeries* line(int index) const
    {
        QAbstractSeries* series = chart()->series().at(index);
        if (auto* area = qobject_cast<QAreaSeries*>(series))
            return area->upperSeries();
        return static_cast<QLineSeries*>(series);
    }
    // Pixels in the colours of the two areas (light yellow, brown and the edges drawn in their
    // darker shades, smoothed against the white page): red well above blue. No line, grid or
    // text of the chart has such a colour.
    int areaPixels() const
    {
        // Lets pending events run first, so the grab shows the chart as it was last changed.
        QCoreApplication::processEvents();
        const QImage image = control<QChartView>("Grafiek")->grab().toImage();
        int count = 0;
        // Each pixel counts when red exceeds blue by more than 40. For example, a light yellow
        // pixel of 255,255,200 gives 55 and counts, while white gives 0 and does not.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() - c.blue() > 40;
            }
        return count;
    }
    QStringList legend() const
    {
        QStringList names;
        // Markers of hidden series are left out, so the list names only the series the chosen
        // graph uses.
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
    // The chart keeps seven series even with no graph chosen, and each of them holds no point.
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

    // Another button in the group keeps the same scales, because they are common to all
    // situations.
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

// A concentrate intake no cow eats once made an axis of millions of ticks that never drew.
TEST_F(Charts, AHugeValueDrawsAtOnceOnRoundTicks)
{
    pickSheet(TSheet::Feeding);
    pasteInCell(grid("GrdKrachtvoer"), 1, 6, "1e12");
    pickSheet(TSheet::Graphs);
    graphs()->setCurrentIndex(6);
    EXPECT_GT(vertical()->max(), 1e5);
    // The range divided by the interval bounds the number of ticks, so a value of 1e12 still gives
    // at most 21 ticks.
    EXPECT_LE((vertical()->max() - vertical()->min()) / vertical()->tickInterval(), 21);
    EXPECT_FALSE(control<QChartView>("Grafiek")->grab().isNull());
}

TEST_F(Charts, AGraphLeavesNothingOfTheAreasOfTheOneBefore)
{
    EXPECT_EQ(areaPixels(), 0) << "no graph chosen";
    // Graphs 2, 3 and 6 draw areas and graphs 1, 4, 5 and 7 draw none. Any area pixel seen after a
    // switch is therefore left over from the graph before. Each pair is set up again from the area
    // graph, so one switch is checked at a time.
    for (int before : {2, 3, 6}) {
        graphs()->setCurrentIndex(before - 1);
        ASSERT_GT(areaPixels(), 0) << "graph " << before << " shows its areas";
        for (int after : {1, 4, 5, 7}) {
            graphs()->setCurrentIndex(before - 1);
            graphs()->setCurrentIndex(after - 1);
            EXPECT_EQ(areaPixels(), 0) << "graph " << after << " after graph " << before;
        }
        graphs()->setCurrentIndex(before - 1);
        graphs()->setCurrentIndex(-1);
        EXPECT_EQ(areaPixels(), 0) << "no graph after graph " << before;
    }
}

TEST_F(Charts, TheLinesOfTheAreasGoWithTheWindow)
{
    // A QPointer turns null when its object is deleted. After the window is reset, both upper
    // lines must be null, which shows they went with the window.
    QList<QPointer<QLineSeries>> lines;
    for (QAbstractSeries* series : chart()->series())
        if (auto* area = qobject_cast<QAreaSeries*>(series))
            lines << area->upperSeries();
    ASSERT_EQ(lines.size(), 2);
    window.reset();
    for (const QPointer<QLineSeries>& line : lines)
        EXPECT_TRUE(line.isNull());
}

}  // namespace
