// The Explore window and the exported tables, driven through their controls.

#include "WorkbenchFixture.h"

#include "scenario/CsvTables.h"
#include "scenario/GoalSeek.h"
#include "scenario/LeverSweep.h"
#include "scenario/ResultTexts.h"
#include "workbench/ExploreWindow.h"
#include "workbench/SweepChart.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QValueAxis>

#include <sys/stat.h>

namespace {

// Returns the file's text decoded as UTF-8, or the text "<missing>" when it cannot be opened, so a
// file that was never written fails the comparison against the expected CSV with a visible
// difference.
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

// Each test starts with the main window shown, and open() must run before part(), table(), cell()
// or chart(), because these all search under explore, which stays null until open() sets it.
class ExploreWindow : public WorkbenchTest {
protected:
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
    }

    void open()
    {
        // Clicking the toolbar button is how the window comes up; it is then looked up among the
        // main window's children by object name and waited on until exposed.
        control<QToolButton>("BtnExplore")->click();
        explore = w->findChild<TFrmExplore*>(QStringLiteral("FrmExplore"));
        ASSERT_NE(explore, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(explore));
    }
    // Finds a named child of the Explore window, a QWidget unless T says otherwise, and reports a
    // missing one by name; EXPECT is used because gtest's ASSERT macros only work in functions
    // that return void.
    template <typename T = QWidget> T* part(const char* name) const
    {
        T* found = explore->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The model behind the sweep grid: column 0 holds the lever value as text, and the columns
    // after it hold the outcomes in OutcomeRows() order; cell() reads the display text.
    QAbstractItemModel* table() const { return part<QTableView>("GrdSweep")->model(); }
    QString cell(int row, int column) const { return table()->index(row, column).data().toString(); }
    TSweepChart* chart() const { return part<TSweepChart>("ChtSweep"); }

    // Lever, range and points as the user sets them; the sweep follows once the typing is done.
    void sweep(int kind, const QString& from, const QString& to, const QString& points)
    {
        // The combo index is the same lever number the tests give TLeverSweep, e.g. 1 for paddock
        // size and 4 for maize silage.
        choose(part<QComboBox>("CbxLever"), kind);
        typeInto(part(("SpeFrom")), from);
        typeInto(part("SpeTo"), to);
        typeInto(part("SpePoints"), points);
        // Waits up to 2000 ms for both the row count and the first lever text, since an earlier
        // sweep may already have as many rows; `from` must be written as the table shows it, e.g.
        // "1.0".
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
                // Column is indexed by summary row, so table column c + 1 shows
                // Column[OutcomeRows()[c]].
                const int summaryRow = OutcomeRows()[c];
                const std::string& text = points[i].Column[static_cast<std::size_t>(summaryRow)];
                // A failed point shows its message in the first outcome column and leaves the
                // others empty; any other point shows the summary text after three spaces, e.g.
                // "25.3" becomes "   25.3", as the summary table shows it.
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
    // The button's place on the toolbar is fixed: 25 × 25 at x 248.
    EXPECT_EQ(button->geometry(), QRect(248, 2, 25, 25));
    open();
    EXPECT_EQ(part<QComboBox>("CbxLever")->currentText(), "Intake DM maize silage");
    EXPECT_EQ(part<TSpinEdit>("SpeFrom")->value(), 0);
    EXPECT_EQ(part<TSpinEdit>("SpeTo")->value(), 20);
    EXPECT_EQ(part<TSpinEdit>("SpePoints")->value(), 50);
    TLeverSweep maize(doc(), 4);
    expectTableOf(maize.Sweep(0, 20, 50));
    // A header holds the lever or outcome name, a newline, then the unit in brackets.
    EXPECT_EQ(table()->headerData(0, Qt::Horizontal).toString(), "Intake DM maize silage\n(kg dm/cow/day)");
    EXPECT_EQ(table()->headerData(1, Qt::Horizontal).toString(), "Number of grazing days\n(days)");

    // Intake and milk on an axis each; the reference and Alternative 1 both at 0.0 kg.
    EXPECT_FALSE(chart()->Curves(9).isEmpty());
    // Curves are looked up by summary row: 9 is intake at grazing and 26 is milk yield, as the
    // hover label in the next test names them.
    EXPECT_FALSE(chart()->Curves(26).isEmpty());
    // Two units, so two vertical axes.
    EXPECT_EQ(chart()->chart()->axes(Qt::Vertical).size(), 2);
    for (const char* marker : {"Reference", "Alternative 1"}) {
        ASSERT_NE(chart()->Marker(marker), nullptr) << marker;
        // A marker's first point gives the lever value that situation stands at.
        EXPECT_EQ(chart()->Marker(marker)->at(0).x(), 0) << marker;
    }
    // There is no "Found" marker until a goal seek succeeds.
    EXPECT_EQ(chart()->Marker("Found"), nullptr);

    // The menu shows the same window.
    QAction* menuItem = control<QAction>("MitExplore");
    EXPECT_EQ(menuItem->text(), "&Explore...");
    menuItem->trigger();
    // Triggering the menu item shows the existing window rather than creating a second one.
    EXPECT_EQ(w->findChildren<TFrmExplore*>().size(), 1);
}

TEST_F(ExploreWindow, TheCurveFollowsTheRangeAsItIsTypedAndHoveringShowsAPoint)
{
    open();
    // Paddock size from 1.0 to 3.0 in 5 points: 1.0, 1.5, 2.0, 2.5 and 3.0.
    sweep(1, "1.0", "3.0", "5");
    TLeverSweep paddock(doc(), 1);
    const std::vector<TLeverPoint> points = paddock.Sweep(1, 3, 5);
    expectTableOf(points);
    // The start document's reference paddock size, 2.3, lies inside the range, so its marker is
    // drawn there.
    EXPECT_EQ(chart()->Marker("Reference")->at(0).x(), 2.3);
    EXPECT_EQ(chart()->Marker("Alternative 1"), nullptr);  // Alternative 1 changes maize silage

    // A third outcome in a third unit: an axis of its own.
    choose(part<QComboBox>("CbxOutcome3"), part<QComboBox>("CbxOutcome3")->findData(4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chart()->Curves(4).isEmpty(); }, 2000));
    EXPECT_EQ(chart()->chart()->axes(Qt::Vertical).size(), 3);
    // The new curve has one point for each of the 5 sweep points.
    EXPECT_EQ(chart()->Curves(4).front()->count(), 5);

    // A hover at x 2.1 must report the sweep point at 2.0 (index 2, which is 1.0 + 2 × 0.5), not a
    // value interpolated at 2.1; the label gives the lever, then each outcome with its unit.
    emit chart()->Curves(9).front()->hovered(QPointF(2.1, 13), true);
    EXPECT_EQ(part<QLabel>("LblPoint")->text().toStdString(),
              "Paddock size 2.0 (ha): Av. intake grazing " + points[2].Column[9]
                  + " (kg dm/cow/day), Average milkyield " + points[2].Column[26]
                  + " (kg FPCM/cow/day), Residual herbage mass " + points[2].Column[4] + " (kg dm/ha)");
}

TEST_F(ExploreWindow, TheSweepFollowsTheScenarioWhileShownAndWhenShownAgain)
{
    open();
    sweep(1, "1.0", "3.0", "5");
    // Column 6 changes with the number of cows, so a different first cell there shows that the
    // sweep was recalculated.
    const QString before = cell(0, 6);
    typeInto(spin("SpenKoe"), "80");
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell(0, 6) != before; }, 2000));
    TLeverSweep paddock(doc(), 1);
    expectTableOf(paddock.Sweep(1, 3, 5));

    // Closing hides the window rather than destroying it, since open() finds it again.
    part<QPushButton>("BtnClose")->click();
    EXPECT_FALSE(explore->isVisible());
    typeInto(spin("SpenKoe"), "60");
    open();  // at once, without waiting
    TLeverSweep again(doc(), 1);
    // This is checked right after open() with no wait, so a change made while the window was
    // hidden must already be in the sweep when it is shown again.
    expectTableOf(again.Sweep(1, 3, 5));
}

TEST_F(ExploreWindow, GoalSeekingFindsAValueThatCanBeUsedAsAlternativeOne)
{
    open();
    sweep(1, "0.1", "20.0", "50");
    // Summary row 6 is the goal, with a target of 100, sought over the lever range typed above.
    choose(part<QComboBox>("CbxGoalRow"), part<QComboBox>("CbxGoalRow")->findData(6));
    typeInto(part("EdtGoalTarget"), "100");
    part<QPushButton>("BtnSeek")->click();
    TLeverSweep paddock(doc(), 1);
    // SeekGoal, given the same lever, row, target and range, gives the expected message and found
    // point independently of the window.
    const TGoalSeek seek = SeekGoal(paddock, 6, 100, 0.1, 20);
    ASSERT_TRUE(seek.Reached);
    EXPECT_EQ(part<QLabel>("LblGoal")->text().toStdString(), seek.Message);
    ASSERT_NE(chart()->Marker("Found"), nullptr);
    EXPECT_EQ(chart()->Marker("Found")->at(0).x(), seek.Found->Lever);

    auto* use = part<QPushButton>("BtnUseAsAlt1");
    ASSERT_TRUE(use->isEnabled());
    use->click();
    EXPECT_EQ(shownSheet(), TSheet::Output);
    EXPECT_EQ(list("CbxAlt1")->currentText(), "Paddock size");
    EXPECT_EQ(spin("SpeAlt1")->text().toStdString(), seek.Found->LeverText);
    // Column 3 of the summary grid is Alternative 1; each row from 1 must show the found point's
    // text after three spaces.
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
    // A failed seek disables "use as Alternative 1" and removes the marker of the earlier seek.
    EXPECT_FALSE(use->isEnabled());
    EXPECT_EQ(chart()->Marker("Found"), nullptr);
}

TEST_F(ExploreWindow, ACommaIsADecimalPointInTheRangeAndTheTarget)
{
    open();
    choose(part<QComboBox>("CbxLever"), 1);
    typeInto(part("SpeFrom"), "1,5");
    typeInto(part("SpeTo"), "2,5");
    typeInto(part("SpePoints"), "3");
    // "1,5" is read as 1.5 and shown with a point; 3 points give 1.5, 2.0 and 2.5.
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
    // Row and column 3 of the feeds grid hold the maize silage's energy value in this document.
    pasteInCell(grid("GrdVoeders"), 3, 3, "-300");
    // Return commits the pasted text to the document, which the next line confirms.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(doc().Grid(GrdVoeders).Cell(3, 3), "-300");
    open();
    // 0.0 to 6.0 in 13 points is a step of 0.5, so rows 7 to 12 (3.5 to 6.0) are the failing ones.
    sweep(4, "0.0", "6.0", "13");
    TLeverSweep maize(doc(), 4);
    expectTableOf(maize.Sweep(0, 6, 13));
    auto* view = part<QTableView>("GrdSweep");
    for (int row = 0; row < 13; ++row)
        EXPECT_EQ(view->columnSpan(row, 1), row >= 7 ? table()->columnCount() - 1 : 1) << row;
    EXPECT_EQ(cell(12, 1), "Invalid floating point operation");
    const QList<QLineSeries*> curves = chart()->Curves(26);
    ASSERT_EQ(curves.size(), 1);
    // Only the 7 points that calculate, 0.0 to 3.0, are drawn, and because every failure comes
    // after them the curve stays in one piece.
    EXPECT_EQ(curves.front()->count(), 7);
    EXPECT_EQ(curves.front()->at(6).x(), 3.0);
}

// A gap inside the range breaks the curve in two, named once in the legend.
TEST(SweepChart, AGapBreaksTheCurve)
{
    // Five points with lever values 0 to 4 and row 9 values 10.0 to 14.0; point 2 then fails.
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
    // The failed point splits the curve into one series on each side of it.
    ASSERT_EQ(curves.size(), 2);
    EXPECT_EQ(curves[0]->points(), QList<QPointF>({{0, 10}, {1, 11}}));
    EXPECT_EQ(curves[1]->points(), QList<QPointF>({{3, 13}, {4, 14}}));
    int named = 0;
    for (QLegendMarker* marker : chart.chart()->legend()->markers())
        named += marker->isVisible() ? 1 : 0;
    // Only one legend marker is visible, so the two series are named once.
    EXPECT_EQ(named, 1);
}

TEST_F(ExploreWindow, ExportWritesTheTableOrSaysItCannot)
{
    open();
    sweep(1, "1.0", "3.0", "5");
    const QString csv = dir.filePath(QStringLiteral("sweep.csv"));
    // The test seam answers the next file dialog with this path and records each request it was
    // asked for.
    testSeam().fileNames = {csv};
    part<QPushButton>("BtnExport")->click();
    ASSERT_EQ(testSeam().fileRequests.size(), 1);
    EXPECT_TRUE(testSeam().fileRequests.last().save);
    EXPECT_EQ(testSeam().fileRequests.last().defaultSuffix, "csv");
    TLeverSweep paddock(doc(), 1);
    // The file holds exactly the CSV that SweepCsv makes from the same lever and sweep.
    EXPECT_EQ(readFile(csv).toStdString(), SweepCsv(1, paddock.Sweep(1, 3, 5)));

    // A fifo under the name stays one, and nothing waits for its reader.
    const QString taken = dir.filePath(QStringLiteral("taken.csv"));
    // Opening a FIFO for writing blocks until a reader opens it, so the export has to refuse a
    // name that is not a regular file rather than open it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(taken).constData(), 0600), 0);
    testSeam().fileNames = {taken};
    part<QPushButton>("BtnExport")->click();
    EXPECT_EQ(testSeam().messageTexts().last(), "Cannot create file " + taken + ": it is not a regular file");
    // The FIFO is left as it was, not replaced with a regular file.
    EXPECT_FALSE(QFileInfo(taken).isFile());
}

TEST_F(ExploreWindow, FileExportTablesWritesTheSummaryAndTheDetailTablesOfTheInputsShown)
{
    // Edited on an input sheet: not calculated until a result sheet or the export asks.
    pickSheet(TSheet::Herd);
    typeInto(spin("SpenKoe"), "80");
    // Editing an input sheet leaves the results out of date.
    ASSERT_FALSE(doc().ResultsCurrent());
    QAction* exportTables = control<QAction>("MitExportTables");
    EXPECT_EQ(exportTables->text(), "&Export tables...");
    EXPECT_EQ(exportTables->statusTip(), "Uitvoertabellen als CSV-bestanden opslaan");

    const QString summary = dir.filePath(QStringLiteral("farm.csv"));
    testSeam().fileNames = {summary};
    exportTables->trigger();
    // The export brings the results up to date first, using the 80 cows just typed.
    ASSERT_TRUE(doc().ResultsCurrent());
    EXPECT_EQ(doc().CurrentCalculation()->Input.Cows, 80);
    // ExportedTables derives each file's path from the chosen summary path and gives the CSV
    // expected in it.
    for (const auto& [path, csv] :
         ExportedTables(doc().CurrentResults(), AlternativeHeaders(doc()), summary.toStdString()))
        EXPECT_EQ(readFile(QString::fromStdString(path)).toStdString(), csv) << path;
    // The summary's headers say what the alternatives change.
    EXPECT_TRUE(
        readFile(summary).startsWith("Quantity,Unit,Reference situation,Alternative 1: Intake DM maize silage "));
    // The summary file, plus one file per situation named after it with a suffix.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.csv"}),
              QStringList({"farm-alternative-1+2.csv", "farm-alternative-1.csv", "farm-reference.csv", "farm.csv"}));

    // The first file that cannot be written ends the export with its message.
    const QString other = dir.filePath(QStringLiteral("other.csv"));
    // A directory under the name of the alternative 1 file makes that write fail.
    QDir(dir.path()).mkdir(QStringLiteral("other-alternative-1.csv"));
    testSeam().fileNames = {other};
    exportTables->trigger();
    EXPECT_EQ(testSeam().messageTexts().last(), "Cannot create file "
                                                    + dir.filePath(QStringLiteral("other-alternative-1.csv"))
                                                    + ": it is not a regular file");
    // The reference file is written before the failing one, and the alternative 1+2 file, which
    // comes after it, is never written.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("other-reference.csv"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other-alternative-1+2.csv"))));
}

}  // namespace
