// The Explore window and the exported tables, driven through their controls.

#include "workbench/WorkbenchFixture.h"

#include "scenario/CsvTables.h"
#include "scenario/ResultTexts.h"
#include "scenario/explore/ExploreCsv.h"
#include "scenario/explore/GoalSeek.h"
#include "scenario/explore/LeverSweep.h"
#include "workbench/explore/ExploreWindow.h"
#include "workbench/explore/SweepChart.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

namespace {

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

// Where a value of the chart lies in its view.
QPoint onView(const TSweepChart& view, const QPointF& value, QAbstractSeries* series)
{
    return view.mapFromScene(view.chart()->mapToScene(view.chart()->mapToPosition(value, series)));
}

// The point of a curve at a lever value between its points.
QPoint onCurve(const TSweepChart& view, QLineSeries* curve, double lever)
{
    const QList<QPointF> points = curve->points();
    for (qsizetype i = 0; i + 1 < points.size(); ++i)
        if (points[i].x() <= lever && lever <= points[i + 1].x()) {
            const double share = (lever - points[i].x()) / (points[i + 1].x() - points[i].x());
            return onView(view, {lever, points[i].y() + share * (points[i + 1].y() - points[i].y())}, curve);
        }
    ADD_FAILURE() << lever << " is not on the curve";
    return {};
}

void moveMouse(TSweepChart& view, const QPoint& at)
{
    QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
}

// An axis is round: its step 1, 2 or 5 times a power of ten, its ends on steps, not too many of
// them, and it holds the values, never reaching below zero when none of them does.
void expectRoundAxis(const QValueAxis* axis, double low, double high, const std::string& name)
{
    const double step = axis->tickInterval();
    ASSERT_GT(step, 0) << name;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 || std::fabs(mantissa - 5) < 1e-6)
        << name << ": step " << step;
    for (double end : {axis->min(), axis->max()})
        EXPECT_NEAR(end / step, std::round(end / step), 1e-6) << name << ": " << end;
    EXPECT_EQ(axis->tickAnchor(), 0) << name;
    EXPECT_LE((axis->max() - axis->min()) / step, 10.0 + 1e-6) << name;
    EXPECT_LE(axis->min(), low) << name;
    EXPECT_GE(axis->max(), high) << name;
    if (low >= 0) {
        EXPECT_GE(axis->min(), 0) << name;
    }
}

// The vertical axis a series is drawn against.
QValueAxis* valueAxisOf(QAbstractSeries* series)
{
    for (QAbstractAxis* axis : series->attachedAxes())
        if (axis->orientation() == Qt::Vertical)
            return qobject_cast<QValueAxis*>(axis);
    return nullptr;
}

// Points 0, 1, 2, ... of the lever with the given values of one summary row.
std::vector<TLeverPoint> pointsOf(int row, const std::vector<std::string>& values)
{
    std::vector<TLeverPoint> points(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        points[i].LeverText = std::to_string(i);
        points[i].Lever = static_cast<double>(i);
        points[i].Column[static_cast<std::size_t>(row)] = values[i];
    }
    return points;
}

class ExploreWindow : public WorkbenchTest {
protected:
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
    }

    void open()
    {
        control<QToolButton>("BtnExplore")->click();
        explore = w->findChild<TFrmExplore*>(QStringLiteral("FrmExplore"));
        ASSERT_NE(explore, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(explore));
    }
    template <typename T = QWidget> T* part(const char* name) const
    {
        T* found = explore->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAbstractItemModel* table() const { return part<QTableView>("GrdSweep")->model(); }
    QString cell(int row, int column) const { return table()->index(row, column).data().toString(); }
    TSweepChart* chart() const { return part<TSweepChart>("ChtSweep"); }

    // Lever, range and points as the user sets them; the sweep follows once the typing is done.
    void sweep(int kind, const QString& from, const QString& to, const QString& points)
    {
        choose(part<QComboBox>("CbxLever"), kind);
        typeInto(part(("SpeFrom")), from);
        typeInto(part("SpeTo"), to);
        typeInto(part("SpePoints"), points);
        ASSERT_TRUE(QTest::qWaitFor([&] { return table()->rowCount() == points.toInt() && cell(0, 0) == from; }, 2000));
    }

    // The table shows the sweep the document gives, as the summary table shows Alternative 1.
    void expectTableOf(const std::vector<TLeverPoint>& points) const
    {
        ASSERT_EQ(table()->rowCount(), static_cast<int>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int row = static_cast<int>(i);
            EXPECT_EQ(cell(row, 0).toStdString(), points[i].LeverText) << i;
            for (std::size_t c = 0; c < OutcomeRows().size(); ++c) {
                const int summaryRow = OutcomeRows()[c];
                const std::string& text = points[i].Column[static_cast<std::size_t>(summaryRow)];
                const std::string expected = points[i].Error ? (c == 0 ? *points[i].Error : "") : "   " + text;
                EXPECT_EQ(cell(row, static_cast<int>(c) + 1).toStdString(), expected) << i << " row " << summaryRow;
            }
        }
    }

    TFrmExplore* explore = nullptr;
};

TEST_F(ExploreWindow, OpensOnAlternativeOnesLeverOverItsWholeRange)
{
    auto* button = control<QToolButton>("BtnExplore");
    EXPECT_EQ(button->toolTip(), "Verkennen");
    EXPECT_EQ(button->geometry(), QRect(248, 2, 25, 25));
    open();
    EXPECT_EQ(part<QComboBox>("CbxLever")->currentText(), "Intake DM maize silage");
    EXPECT_EQ(part<TSpinEdit>("SpeFrom")->value(), 0);
    EXPECT_EQ(part<TSpinEdit>("SpeTo")->value(), 20);
    EXPECT_EQ(part<TSpinEdit>("SpePoints")->value(), 50);
    TLeverSweep maize(doc(), 4);
    expectTableOf(maize.Sweep(0, 20, 50));
    EXPECT_EQ(table()->headerData(0, Qt::Horizontal).toString(), "Intake DM maize silage\n(kg dm/cow/day)");
    EXPECT_EQ(table()->headerData(1, Qt::Horizontal).toString(), "Number of grazing days\n(days)");

    // Intake and milk on an axis each; the reference and Alternative 1 both at 0.0 kg.
    EXPECT_FALSE(chart()->Curves(9).isEmpty());
    EXPECT_FALSE(chart()->Curves(26).isEmpty());
    EXPECT_EQ(chart()->chart()->axes(Qt::Vertical).size(), 2);
    for (const char* marker : {"Reference", "Alternative 1"}) {
        ASSERT_NE(chart()->Marker(marker), nullptr) << marker;
        EXPECT_EQ(chart()->Marker(marker)->at(0).x(), 0) << marker;
    }
    EXPECT_EQ(chart()->Marker("Found"), nullptr);

    // The menu shows the same window.
    QAction* menuItem = control<QAction>("MitExplore");
    EXPECT_EQ(menuItem->text(), "&Explore...");
    menuItem->trigger();
    EXPECT_EQ(w->findChildren<TFrmExplore*>().size(), 1);
}

TEST_F(ExploreWindow, TheCurveFollowsTheRangeAsItIsTypedAndHoveringShowsAPoint)
{
    open();
    sweep(1, "1.0", "3.0", "5");
    TLeverSweep paddock(doc(), 1);
    const std::vector<TLeverPoint> points = paddock.Sweep(1, 3, 5);
    expectTableOf(points);
    EXPECT_EQ(chart()->Marker("Reference")->at(0).x(), 2.3);
    EXPECT_EQ(chart()->Marker("Alternative 1"), nullptr);  // Alternative 1 changes maize silage

    // A third outcome in a third unit: an axis of its own.
    choose(part<QComboBox>("CbxOutcome3"), part<QComboBox>("CbxOutcome3")->findData(4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chart()->Curves(4).isEmpty(); }, 2000));
    EXPECT_EQ(chart()->chart()->axes(Qt::Vertical).size(), 3);
    EXPECT_EQ(chart()->Curves(4).front()->count(), 5);

    // Each value axis in its curve's colour, on round numbers that stay at zero or above.
    for (int row : {9, 26, 4}) {
        QLineSeries* curve = chart()->Curves(row).front();
        const QValueAxis* axis = valueAxisOf(curve);
        ASSERT_NE(axis, nullptr) << row;
        EXPECT_EQ(axis->linePenColor(), curve->pen().color()) << row;
        EXPECT_EQ(axis->labelsColor(), curve->pen().color()) << row;
        EXPECT_EQ(axis->titleBrush().color(), curve->pen().color()) << row;
        double low = curve->at(0).y(), high = low;
        for (const QPointF& point : curve->points())
            low = std::min(low, point.y()), high = std::max(high, point.y());
        expectRoundAxis(axis, low, high, OutcomeLabel(row));
    }
    for (QAbstractAxis* lever : chart()->chart()->axes(Qt::Horizontal))
        expectRoundAxis(qobject_cast<QValueAxis*>(lever), 1, 3, "lever");

    moveMouse(*chart(), onCurve(*chart(), chart()->Curves(9).front(), 2.1));
    EXPECT_EQ(part<QLabel>("LblPoint")->text().toStdString(),
              "Paddock size 2.0 (ha): Av. intake grazing " + points[2].Column[9]
                  + " (kg dm/cow/day), Average milkyield " + points[2].Column[26]
                  + " (kg FPCM/cow/day), Residual herbage mass " + points[2].Column[4] + " (kg dm/ha)");
}

// Sliding along a curve, the read-out and the table follow the point nearest the mouse.
TEST_F(ExploreWindow, HoveringAlongACurveShowsThePointNearestTheMouse)
{
    open();
    sweep(1, "1.0", "5.0", "41");
    QSignalSpy hovered(chart(), &TSweepChart::pointHovered);
    auto* label = part<QLabel>("LblPoint");
    auto* view = part<QTableView>("GrdSweep");
    const struct {
        double lever;
        const char* shown;
        int row;
    } path[] = {{3.36, "Paddock size 3.4 (ha):", 24},
                {3.71, "Paddock size 3.7 (ha):", 27},
                {3.98, "Paddock size 4.0 (ha):", 30}};
    for (const auto& step : path) {
        moveMouse(*chart(), onCurve(*chart(), chart()->Curves(srAverageMilk).front(), step.lever));
        EXPECT_TRUE(label->text().startsWith(QLatin1String(step.shown)))
            << step.lever << ": " << label->text().toStdString();
        EXPECT_EQ(view->selectionModel()->selectedRows().value(0).row(), step.row) << step.lever;
    }
    // Away from the curves, at the chart's corner: no point.
    moveMouse(*chart(), QPoint(2, 2));
    ASSERT_FALSE(hovered.isEmpty());
    EXPECT_EQ(hovered.last().at(0).toInt(), -1);
}

TEST_F(ExploreWindow, EscapeClosesTheWindowFromAnyControl)
{
    for (const char* focused : {"SpeFrom", "GrdSweep", "EdtGoalTarget"}) {
        open();
        QApplication::setActiveWindow(explore);
        ASSERT_TRUE(QTest::qWaitForWindowActive(explore));
        part(focused)->setFocus();
        ASSERT_NE(QApplication::focusWidget(), nullptr) << focused;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(explore->isVisible()) << focused;
    }
}

TEST_F(ExploreWindow, TheSweepFollowsTheScenarioWhileShownAndWhenShownAgain)
{
    open();
    sweep(1, "1.0", "3.0", "5");
    const QString before = cell(0, 6);
    typeInto(spin("SpenKoe"), "80");
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell(0, 6) != before; }, 2000));
    TLeverSweep paddock(doc(), 1);
    expectTableOf(paddock.Sweep(1, 3, 5));

    part<QPushButton>("BtnClose")->click();
    EXPECT_FALSE(explore->isVisible());
    typeInto(spin("SpenKoe"), "60");
    open();  // at once, without waiting
    TLeverSweep again(doc(), 1);
    expectTableOf(again.Sweep(1, 3, 5));
}

TEST_F(ExploreWindow, GoalSeekingFindsAValueThatCanBeUsedAsAlternativeOne)
{
    open();
    sweep(1, "0.1", "20.0", "50");
    choose(part<QComboBox>("CbxGoalRow"), part<QComboBox>("CbxGoalRow")->findData(6));
    typeInto(part("EdtGoalTarget"), "100");
    part<QPushButton>("BtnSeek")->click();
    TLeverSweep paddock(doc(), 1);
    const TGoalSeek seek = SeekGoal(paddock, 6, 100, 0.1, 20);
    ASSERT_TRUE(seek.Reached);
    EXPECT_EQ(part<QLabel>("LblGoal")->text().toStdString(), seek.Message);
    ASSERT_NE(chart()->Marker("Found"), nullptr);
    EXPECT_EQ(chart()->Marker("Found")->at(0).x(), seek.Found->Lever);
    // The target across the range, against the goal's row, which is drawn with the outcomes chosen.
    ASSERT_FALSE(chart()->Curves(6).isEmpty());
    QLineSeries* target = chart()->Marker("Target");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->points(), QList<QPointF>({{0, 100}, {20, 100}}));
    EXPECT_EQ(valueAxisOf(target), valueAxisOf(chart()->Curves(6).front()));

    auto* use = part<QPushButton>("BtnUseAsAlt1");
    ASSERT_TRUE(use->isEnabled());
    use->click();
    EXPECT_EQ(shownSheet(), TSheet::Output);
    EXPECT_EQ(list("CbxAlt1")->currentText(), "Paddock size");
    EXPECT_EQ(spin("SpeAlt1")->text().toStdString(), seek.Found->LeverText);
    for (int row = 1; row < SummaryRows; ++row)
        EXPECT_EQ(grid("GrdUitvoerSam")->cell(3, row).toStdString(),
                  "   " + seek.Found->Column[static_cast<std::size_t>(row)])
            << row;
    // Alternative 1 now changes the lever: its line stands at the value used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart()->Marker("Alternative 1") != nullptr; }, 2000));
    EXPECT_EQ(chart()->Marker("Alternative 1")->at(0).x(), seek.Found->Lever);

    // Out of reach: said, and nothing to use.
    choose(part<QComboBox>("CbxGoalRow"), part<QComboBox>("CbxGoalRow")->findData(4));
    typeInto(part("EdtGoalTarget"), "5000");
    part<QPushButton>("BtnSeek")->click();
    EXPECT_EQ(part<QLabel>("LblGoal")->text().toStdString(), SeekGoal(paddock, 4, 5000, 0.1, 20).Message);
    EXPECT_FALSE(use->isEnabled());
    EXPECT_EQ(chart()->Marker("Found"), nullptr);
    ASSERT_NE(chart()->Marker("Target"), nullptr);
    EXPECT_EQ(chart()->Marker("Target")->at(0).y(), 5000);  // beyond the curve, still seen
    EXPECT_GE(valueAxisOf(chart()->Marker("Target"))->max(), 5000);

    // A new target clears the seek and its line.
    typeInto(part("EdtGoalTarget"), "1");
    EXPECT_EQ(chart()->Marker("Target"), nullptr);
    EXPECT_TRUE(chart()->Curves(4).isEmpty());
}

TEST_F(ExploreWindow, ACommaIsADecimalPointInTheRangeAndTheTarget)
{
    open();
    choose(part<QComboBox>("CbxLever"), 1);
    typeInto(part("SpeFrom"), "1,5");
    typeInto(part("SpeTo"), "2,5");
    typeInto(part("SpePoints"), "3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return table()->rowCount() == 3 && cell(0, 0) == "1.5"; }, 2000));
    EXPECT_EQ(cell(2, 0), "2.5");

    choose(part<QComboBox>("CbxGoalRow"), part<QComboBox>("CbxGoalRow")->findData(srAverageGrassIntake));
    typeInto(part("EdtGoalTarget"), "13,5");
    part<QPushButton>("BtnSeek")->click();
    TLeverSweep paddock(doc(), 1);
    EXPECT_EQ(part<QLabel>("LblGoal")->text().toStdString(),
              SeekGoal(paddock, srAverageGrassIntake, 13.5, 1.5, 2.5).Message);
}

TEST_F(ExploreWindow, APointThatRaisesAnErrorShowsItsMessageAndIsLeftOutOfTheCurve)
{
    // A maize silage whose energy value was typed with a minus: from 3.5 kg the calculation fails.
    pickSheet(TSheet::Feeding);
    pasteInCell(grid("GrdVoeders"), 3, 3, "-300");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(doc().Grid(GrdVoeders).Cell(3, 3), "-300");
    open();
    sweep(4, "0.0", "6.0", "13");
    TLeverSweep maize(doc(), 4);
    expectTableOf(maize.Sweep(0, 6, 13));
    auto* view = part<QTableView>("GrdSweep");
    for (int row = 0; row < 13; ++row)
        EXPECT_EQ(view->columnSpan(row, 1), row >= 7 ? table()->columnCount() - 1 : 1) << row;
    EXPECT_EQ(cell(12, 1), "Invalid floating point operation");
    const QList<QLineSeries*> curves = chart()->Curves(26);
    ASSERT_EQ(curves.size(), 1);
    EXPECT_EQ(curves.front()->count(), 7);
    EXPECT_EQ(curves.front()->at(6).x(), 3.0);
}

// A gap inside the range breaks the curve in two, named once in the legend.
TEST(SweepChart, AGapBreaksTheCurve)
{
    std::vector<TLeverPoint> points(5);
    for (int i = 0; i < 5; ++i) {
        points[static_cast<std::size_t>(i)].LeverText = std::to_string(i);
        points[static_cast<std::size_t>(i)].Lever = i;
        points[static_cast<std::size_t>(i)].Column[9] = std::to_string(10 + i) + ".0";
    }
    points[2].Error = "Floating point division by zero";
    TSweepChart chart;
    chart.Draw(1, points, {9}, {});
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    const QList<QLineSeries*> curves = chart.Curves(9);
    ASSERT_EQ(curves.size(), 2);
    EXPECT_EQ(curves[0]->points(), QList<QPointF>({{0, 10}, {1, 11}}));
    EXPECT_EQ(curves[1]->points(), QList<QPointF>({{3, 13}, {4, 14}}));
    int named = 0;
    for (QLegendMarker* marker : chart.chart()->legend()->markers())
        named += marker->isVisible() ? 1 : 0;
    EXPECT_EQ(named, 1);
}

// Every label of a chart shows whole: one without the height for its text shows "...". (The
// titles of the vertical axes, turned on their side, are not labels.)
void expectNoLabelCut(const TSweepChart& chart, const std::string& name)
{
    for (QGraphicsItem* item : chart.scene()->items()) {
        if (const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            text && text->isVisible() && text->rotation() == 0) {
            EXPECT_FALSE(text->toPlainText().endsWith(QLatin1String("...")))
                << name << ": " << text->toPlainText().toStdString();
        }
    }
}

// The axes of the outcomes run over round numbers, with no more labels than the chart's
// smallest height holds; a quantity that cannot be negative gets no negative axis, one whose
// values are negative keeps them.
TEST(SweepChart, AxesRunOverRoundNumbersAndBelowZeroOnlyForNegativeValues)
{
    const struct {
        int row;
        std::vector<std::string> values;
        double low, high;
    } cases[] = {
        {srGrazingDays, {"2", "9", "20", "35"}, 0, 40},
        {srResidualHerbage, {"1500", "1800", "2600"}, 1000, 3000},
        {srAverageMilk, {"20.3", "22.0", "24.9"}, 20, 26},
        {srMilkDecline, {"-1.5", "0.2", "2.0"}, -2, 3},
        {srUtilisation, {"80", "80"}, 70, 90},
        {srGrassSilageIntake, {"0.0", "0.0", "0.0"}, 0, 1},
        {srSubstitutionRate, {"-40", "-12"}, -50, -10},
        {srAverageGrassIntake, {"10.7", "12.9", "13.9"}, 10, 15},
    };
    for (const auto& c : cases) {
        TSweepChart chart;
        chart.resize(900, 280);  // as low as the Explore window lets it be
        chart.Draw(1, pointsOf(c.row, c.values), {c.row}, {});
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        expectNoLabelCut(chart, OutcomeLabel(c.row));
        const QValueAxis* axis = valueAxisOf(chart.Curves(c.row).front());
        ASSERT_NE(axis, nullptr) << c.row;
        EXPECT_DOUBLE_EQ(axis->min(), c.low) << OutcomeLabel(c.row);
        EXPECT_DOUBLE_EQ(axis->max(), c.high) << OutcomeLabel(c.row);
        const auto [low, high] = std::minmax_element(
            c.values.begin(), c.values.end(), [](const auto& a, const auto& b) { return std::stod(a) < std::stod(b); });
        expectRoundAxis(axis, std::stod(*low), std::stod(*high), OutcomeLabel(c.row));
    }
}

// Marker lines at the same lever value (the reference and Alternative 1 at 0 kg maize silage,
// say): each shows its own colour along the shared line, and the legend names each.
TEST(SweepChart, MarkerLinesAtTheSameValueAreEachRecognisable)
{
    const std::vector<TLeverPoint> points = pointsOf(srAverageGrassIntake, {"10", "11", "12", "13", "14"});
    const struct {
        TSweepChart::TMarkers markers;
        std::vector<const char*> shown;
    } cases[] = {
        {{2.0, 2.0, {}, {}}, {"Reference", "Alternative 1"}},
        {{2.0, 2.0, 2.0, {}}, {"Reference", "Alternative 1", "Found"}},
    };
    for (const auto& c : cases) {
        TSweepChart chart;
        chart.resize(640, 480);
        chart.Draw(1, points, {srAverageGrassIntake}, c.markers);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        const QImage image = chart.grab().toImage();
        const QRect plot = chart.mapFromScene(chart.chart()->mapToScene(chart.chart()->plotArea())).boundingRect();
        QStringList named;
        for (QLegendMarker* marker : chart.chart()->legend()->markers())
            if (marker->isVisible())
                named << marker->label();
        QList<QColor> colours;
        for (const char* name : c.shown) {
            QLineSeries* line = chart.Marker(name);
            ASSERT_NE(line, nullptr) << name;
            EXPECT_TRUE(named.contains(name)) << name;
            const QColor colour = line->pen().color();
            EXPECT_FALSE(colours.contains(colour)) << name;
            colours << colour;
            const int x = onView(chart, {2.0, 12.0}, line).x();
            int shown = 0;
            for (int y = plot.top(); y <= plot.bottom(); ++y)
                for (int dx = -2; dx <= 2; ++dx)
                    shown += image.pixelColor(x + dx, y) == colour ? 1 : 0;
            EXPECT_GT(shown, plot.height() / 10) << name << " of " << c.shown.size();
        }
    }
}

TEST_F(ExploreWindow, ExportWritesTheTableOrSaysItCannot)
{
    open();
    sweep(1, "1.0", "3.0", "5");
    const QString csv = dir.filePath(QStringLiteral("sweep.csv"));
    testSeam().fileNames = {csv};
    part<QPushButton>("BtnExport")->click();
    ASSERT_EQ(testSeam().fileRequests.size(), 1);
    EXPECT_TRUE(testSeam().fileRequests.last().save);
    EXPECT_EQ(testSeam().fileRequests.last().defaultSuffix, "csv");
    TLeverSweep paddock(doc(), 1);
    EXPECT_EQ(readFile(csv).toStdString(), SweepCsv(1, paddock.Sweep(1, 3, 5)));

    // A fifo under the name stays one, and nothing waits for its reader.
    const QString taken = dir.filePath(QStringLiteral("taken.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(taken).constData(), 0600), 0);
    testSeam().fileNames = {taken};
    part<QPushButton>("BtnExport")->click();
    EXPECT_EQ(testSeam().messageTexts().last(), "Cannot create file " + taken + ": it is not a regular file");
    EXPECT_FALSE(QFileInfo(taken).isFile());
}

TEST_F(ExploreWindow, FileExportTablesWritesTheSummaryAndTheDetailTablesOfTheInputsShown)
{
    // Edited on an input sheet: not calculated until a result sheet or the export asks.
    pickSheet(TSheet::Herd);
    typeInto(spin("SpenKoe"), "80");
    QAction* exportTables = control<QAction>("MitExportTables");
    EXPECT_EQ(exportTables->text(), "&Export tables...");
    EXPECT_EQ(exportTables->statusTip(), "Uitvoertabellen als CSV-bestanden opslaan");

    const QString summary = dir.filePath(QStringLiteral("farm.csv"));
    testSeam().fileNames = {summary};
    exportTables->trigger();
    EXPECT_EQ(doc().Calculation().Input.Cows, 80);
    for (const auto& [path, csv] :
         ExportedTables(doc().Calculation().Results, AlternativeHeaders(doc()), summary.toStdString()))
        EXPECT_EQ(readFile(QString::fromStdString(path)).toStdString(), csv) << path;
    // The summary's headers say what the alternatives change.
    EXPECT_TRUE(
        readFile(summary).startsWith("Quantity,Unit,Reference situation,Alternative 1: Intake DM maize silage "));
    EXPECT_EQ(QDir(dir.path()).entryList({"*.csv"}),
              QStringList({"farm-alternative-1+2.csv", "farm-alternative-1.csv", "farm-reference.csv", "farm.csv"}));

    // The first file that cannot be written ends the export with its message.
    const QString other = dir.filePath(QStringLiteral("other.csv"));
    QDir(dir.path()).mkdir(QStringLiteral("other-alternative-1.csv"));
    testSeam().fileNames = {other};
    exportTables->trigger();
    EXPECT_EQ(testSeam().messageTexts().last(), "Cannot create file "
                                                    + dir.filePath(QStringLiteral("other-alternative-1.csv"))
                                                    + ": it is not a regular file");
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("other-reference.csv"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other-alternative-1+2.csv"))));
}

}  // namespace
