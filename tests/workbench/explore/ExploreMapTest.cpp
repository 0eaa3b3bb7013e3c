// The Explore window's map of two levers, driven through its controls.

#include "workbench/WorkbenchFixture.h"

#include "scenario/CsvTables.h"
#include "scenario/ResultTexts.h"
#include "scenario/explore/ExploreCsv.h"
#include "scenario/explore/LeverMap.h"
#include "scenario/explore/LeverSweep.h"
#include "workbench/explore/ExploreWindow.h"
#include "workbench/explore/LeverMapView.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Tests the Explore window's map of two levers by driving its controls in the shown workbench and
// comparing what it shows with a TLeverMap computed on the same document. The fixture opens the
// window from its toolbar button, switches to the map tab, sets both levers and waits until the
// table holds the expected grid before any check. Tests then read the table model, the map view's
// scale, colours and markers, the hover and goal labels, the Output sheet after a cell is used,
// and the exported CSV. readFile gives "<missing>" for a file it cannot open, so a failed export
// shows up as a text mismatch.
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

// Each of red, green and blue may differ by at most 2, so a pixel read from a grabbed image still
// matches a colour from ColourOf; alpha is not compared.
bool sameColour(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
           && std::abs(a.blue() - b.blue()) <= 2;
}

class ExploreMap : public WorkbenchTest {
protected:
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        // The window is shown before each test because the clicks, exposure waits and grabs below
        // need widgets on screen.
        show();
    }

    // The Explore window opened on its map.
    void open()
    {
        control<QToolButton>("BtnExplore")->click();
        explore = w->findChild<TFrmExplore*>(QStringLiteral("FrmExplore"));
        ASSERT_NE(explore, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(explore));
        auto* tabs = part<QTabWidget>("TabExplore");
        // The second tab is clicked at the centre of its rectangle, so the switch goes through the
        // tab bar as a user's click would.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
        ASSERT_EQ(tabs->currentWidget(), part("PnlMap"));
    }
    // Uses EXPECT rather than ASSERT so it can sit inside expressions: a missing widget records a
    // failure naming it and returns null.
    template <typename T = QWidget> T* part(const char* name) const
    {
        T* found = explore->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAbstractItemModel* table() const { return part<QTableView>("GrdMap")->model(); }
    QString cell(int row, int column) const { return table()->index(row, column).data().toString(); }
    TLeverMapView* view() const { return part<TLeverMapView>("ChtMap"); }

    // Both levers as the user sets them; the map follows once the typing is done.
    void map(int kind1, const QString& from1, const QString& to1, const QString& points1, int kind2,
             const QString& from2, const QString& to2, const QString& points2)
    {
        choose(part<QComboBox>("CbxMapLever1"), kind1);
        choose(part<QComboBox>("CbxMapLever2"), kind2);
        typeInto(part("SpeMapFrom1"), from1);
        typeInto(part("SpeMapTo1"), to1);
        typeInto(part("SpeMapPoints1"), points1);
        typeInto(part("SpeMapFrom2"), from2);
        typeInto(part("SpeMapTo2"), to2);
        typeInto(part("SpeMapPoints2"), points2);
        // Rows are one per pair, so 3 points on lever 1 and 4 on lever 2 give 12 rows.
        const int count = points1.toInt() * points2.toInt();
        // Waits up to 2000 ms for a table that matches the typed values: the right row count,
        // lever 1 starting at from1 and lever 2 ending at to2. Lever 2 varies fastest, so the last
        // row holds to2.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return table()->rowCount() == count && cell(0, 0) == from1 && cell(count - 1, 1) == to2; }, 2000));
    }

    // The table holds the document's cells as Alternative 1+2's summary column shows them.
    void expectTableOf(const std::vector<TMapCell>& cells) const
    {
        ASSERT_EQ(table()->rowCount(), static_cast<int>(cells.size()));
        // Column 0 holds lever 1, column 1 lever 2, then one column per outcome row, and the last
        // column the error.
        const int errorColumn = table()->columnCount() - 1;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int row = static_cast<int>(i);
            EXPECT_EQ(cell(row, 0).toStdString(), cells[i].LeverText1) << i;
            EXPECT_EQ(cell(row, 1).toStdString(), cells[i].LeverText2) << i;
            for (std::size_t c = 0; c < OutcomeRows().size(); ++c) {
                const std::string& text = cells[i].Column[static_cast<std::size_t>(OutcomeRows()[c])];
                // A failing cell leaves its outcome columns empty; a calculated one shows the
                // summary text after three spaces.
                EXPECT_EQ(cell(row, static_cast<int>(c) + 2).toStdString(), cells[i].Error ? "" : "   " + text)
                    << i << " row " << OutcomeRows()[c];
            }
            EXPECT_EQ(cell(row, errorColumn).toStdString(), cells[i].Error.value_or("")) << i;
        }
    }

    void hover(int index)
    {
        // A synthetic move without buttons, sent straight to the view at the cell's centre, so no
        // real cursor is needed.
        const QPoint at = view()->CentreOf(index).toPoint();
        QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
    }

    TFrmExplore* explore = nullptr;
};

// Each cell is the document's, drawn in the colour of its outcome on the scale; a cell whose
// calculation fails is a gap with its message in the table.
TEST_F(ExploreMap, TheMapShowsTheDocumentsCellsAndLeavesAGapForAFailingOne)
{
    // A maize silage whose energy value was typed with a minus: from 3.5 kg the calculation fails.
    pickSheet(TSheet::Feeding);
    // The -300 goes into column 3, row 3 of the feeds grid, and Return commits the edit.
    pasteInCell(grid("GrdVoeders"), 3, 3, "-300");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    open();
    map(1, "1.0", "3.0", "3", 4, "0.0", "6.0", "4");
    TLeverMap document(doc(), 1, 4);
    // The arguments repeat the typed ranges in order: from, to and points of lever 1, then of
    // lever 2. Lever 2 therefore runs 0, 2, 4, 6.
    const std::vector<TMapCell> cells = document.Map(1, 3, 3, 0, 6, 4);
    expectTableOf(cells);
    EXPECT_EQ(table()->headerData(0, Qt::Horizontal).toString(), "Paddock size\n(ha)");
    EXPECT_EQ(table()->headerData(1, Qt::Horizontal).toString(), "Intake DM maize silage\n(kg dm/cow/day)");
    EXPECT_EQ(table()->headerData(table()->columnCount() - 1, Qt::Horizontal).toString(), "Error");
    for (std::size_t i = 0; i < cells.size(); ++i)
        ASSERT_EQ(cells[i].Error.has_value(), i % 4 >= 2) << i;  // 4.0 and 6.0 kg fail

    // Intake, as chosen at first: its scale over the cells that could be calculated.
    const int row = srAverageGrassIntake;
    EXPECT_EQ(part<QComboBox>("CbxMapOutcome")->currentData().toInt(), row);
    // Starting from the infinities, the first calculated outcome sets both ends; cells without an
    // outcome are skipped.
    double low = INFINITY, high = -INFINITY;
    for (const TMapCell& c : cells)
        if (c.Outcome(row))
            low = std::min(low, *c.Outcome(row)), high = std::max(high, *c.Outcome(row));
    ASSERT_TRUE(view()->Scale());
    EXPECT_EQ(*view()->Scale(), std::pair(low, high));
    const QImage image = view()->grab().toImage();
    const auto shown = [&](std::size_t i) { return image.pixelColor(view()->CentreOf(static_cast<int>(i)).toPoint()); };
    // The scale must span a range, so its low, middle and high colours can differ.
    ASSERT_LT(low, high);
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].Error) {
            // A gap must match none of the scale's colours at its low end, middle or high end.
            for (double value : {low, (low + high) / 2, high})
                EXPECT_FALSE(sameColour(shown(i), view()->ColourOf(value))) << i;
        } else {
            EXPECT_TRUE(sameColour(shown(i), view()->ColourOf(*cells[i].Outcome(row)))) << i;
        }
    EXPECT_EQ(view()->Markers().Reference, std::pair(document.Reference1(), document.Reference2()));

    // Hovering shows both levers and the outcome, or the message.
    hover(5);
    EXPECT_EQ(part<QLabel>("LblCell")->text().toStdString(),
              "Paddock size 2.0 (ha), Intake DM maize silage 2.0 (kg dm/cow/day): Av. intake grazing "
                  + cells[5].Column[row] + " (kg dm/cow/day)");
    // Index 7 pairs lever 1 at 2.0 with lever 2 at 6.0, a failing cell, so the label ends with its
    // message.
    hover(7);
    EXPECT_EQ(part<QLabel>("LblCell")->text().toStdString(),
              "Paddock size 2.0 (ha), Intake DM maize silage 6.0 (kg dm/cow/day): " + *cells[7].Error);
}

// A cell used as the alternatives gives the Output sheet's Alternative 1+2 column its texts, and
// the map follows: the alternatives' pair is marked.
TEST_F(ExploreMap, UseAsAlternativesPutsACellOnTheOutputSheet)
{
    open();
    map(1, "1.0", "3.0", "3", 4, "0.0", "4.0", "3");
    // Lever 2 runs 0, 2, 4 here, so the map has 9 cells; index 7 is lever 1 at 3.0 with lever 2 at
    // 2.0.
    const std::vector<TMapCell> cells = TLeverMap(doc(), 1, 4).Map(1, 3, 3, 0, 4, 3);
    auto* use = part<QPushButton>("BtnUseAsAlts");
    // Map mode offers the button for both alternatives rather than Alternative 1's, and keeps it
    // disabled until a cell is chosen.
    EXPECT_TRUE(use->isVisible());
    EXPECT_FALSE(part<QPushButton>("BtnUseAsAlt1")->isVisible());
    EXPECT_FALSE(use->isEnabled());
    // A click on a cell of the view selects the same row in the table.
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, view()->CentreOf(7).toPoint());
    EXPECT_EQ(part<QTableView>("GrdMap")->selectionModel()->selectedRows().value(0).row(), 7);
    ASSERT_TRUE(use->isEnabled());
    use->click();

    EXPECT_EQ(shownSheet(), TSheet::Output);
    EXPECT_EQ(list("CbxAlt1")->currentText(), "Paddock size");
    EXPECT_EQ(spin("SpeAlt1")->text().toStdString(), cells[7].LeverText1);
    EXPECT_EQ(list("CbxAlt2")->currentText(), "Intake DM maize silage");
    EXPECT_EQ(spin("SpeAlt2")->text().toStdString(), cells[7].LeverText2);
    // Summary rows from 1 up to SummaryRows - 1 are compared, in column 4 of the Output summary
    // grid.
    for (int row = 1; row < SummaryRows; ++row)
        EXPECT_EQ(grid("GrdUitvoerSam")->cell(4, row).toStdString(),
                  "   " + cells[7].Column[static_cast<std::size_t>(row)])
            << row;
    // The current marker follows the scenario's change later, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view()->Markers().Current.has_value(); }, 2000));
    EXPECT_EQ(*view()->Markers().Current, std::pair(cells[7].Lever1, cells[7].Lever2));
}

// Seeking over the map selects and marks the pair the document finds and draws the target's
// contour; a target no cell reaches is said; a new target clears it all.
TEST_F(ExploreMap, GoalSeekingSelectsTheNearestPairReachingTheTarget)
{
    open();
    // A grid of 9 by 5, so 45 cells.
    map(1, "1.0", "5.0", "9", 4, "0.0", "8.0", "5");
    TLeverMap document(doc(), 1, 4);
    const std::vector<TMapCell> cells = document.Map(1, 5, 9, 0, 8, 5);
    const int row = srResidualHerbage;
    // A residual that some cells reach and others pass: the median of the map's.
    std::vector<double> outcomes;
    // Every cell must have an outcome for this row, since each one is dereferenced.
    for (const TMapCell& c : cells)
        outcomes.push_back(*c.Outcome(row));
    // Puts the median at position size / 2, which is 22 of 45, without sorting the rest.
    std::nth_element(outcomes.begin(), outcomes.begin() + outcomes.size() / 2, outcomes.end());
    const double reached = outcomes[outcomes.size() / 2];
    const struct {
        double target;
        bool found;
    } cases[] = {{reached, true}, {99999, false}};
    auto* goal = part<QLabel>("LblGoal");
    for (const auto& c : cases) {
        // The goal row is chosen by its data, the summary row, not by its position in the list.
        choose(part<QComboBox>("CbxGoalRow"), part<QComboBox>("CbxGoalRow")->findData(row));
        typeInto(part("EdtGoalTarget"), QString::number(c.target));
        part<QPushButton>("BtnSeek")->click();
        // Seeking switches the outcome drawn on the map to the goal's row.
        EXPECT_EQ(part<QComboBox>("CbxMapOutcome")->currentData().toInt(), row);
        // The expected pair comes from the document directly, independent of the window.
        const std::optional<std::size_t> nearest = NearestPairReaching(document, cells, row, c.target);
        ASSERT_EQ(nearest.has_value(), c.found) << c.target;
        const std::vector<TMapSegment> contour = TargetContour(cells, 9, 5, row, c.target);
        ASSERT_EQ(view()->Markers().Contour.size(), contour.size()) << c.target;
        for (std::size_t i = 0; i < contour.size(); ++i)
            EXPECT_EQ(view()->Markers().Contour[i].x1, contour[i].x1) << i;
        if (c.found) {
            ASSERT_FALSE(contour.empty());
            EXPECT_EQ(view()->Selected(), static_cast<int>(*nearest));
            EXPECT_EQ(view()->Markers().Found, static_cast<int>(*nearest));
            EXPECT_TRUE(goal->text().startsWith(QString::fromStdString(
                "Paddock size " + cells[*nearest].LeverText1 + " (ha) with Intake DM maize silage "
                + cells[*nearest].LeverText2 + " (kg dm/cow/day) gives Residual herbage mass")))
                << goal->text().toStdString();
            EXPECT_TRUE(part<QPushButton>("BtnUseAsAlts")->isEnabled());
        } else {
            EXPECT_FALSE(view()->Markers().Found.has_value());
            EXPECT_TRUE(goal->text().startsWith("No pair of the map reaches Residual herbage mass 99999 (kg dm/ha)"))
                << goal->text().toStdString();
        }
    }
    // Typing a new target, without seeking, empties the label and the contour.
    typeInto(part("EdtGoalTarget"), "1");
    EXPECT_TRUE(goal->text().isEmpty());
    EXPECT_TRUE(view()->Markers().Contour.empty());
}

TEST_F(ExploreMap, ExportWritesTheMapsTable)
{
    open();
    map(1, "1.0", "3.0", "3", 4, "0.0", "4.0", "2");
    const QString csv = dir.filePath(QStringLiteral("map.csv"));
    // The seam hands this name to the save dialog and records each request, so exactly one request
    // is expected.
    testSeam().fileNames = {csv};
    part<QPushButton>("BtnExport")->click();
    ASSERT_EQ(testSeam().fileRequests.size(), 1);
    // The file must equal MapCsv for the same lever kinds and ranges as typed.
    EXPECT_EQ(readFile(csv).toStdString(), MapCsv(1, 4, TLeverMap(doc(), 1, 4).Map(1, 3, 3, 0, 4, 2)));
}

// The window in map mode as the README shows it: the target's contour and the pair found are
// drawn. With MORVANE_SCREENSHOT_DIR set, the picture is saved there as explore-map.png.
TEST_F(ExploreMap, DrawsTheContourAndThePairFound)
{
    open();
    explore->resize(960, 760);
    // A fine grid of 41 by 33, so 1353 cells, which gives the contour enough pixels to count.
    map(1, "1.0", "5.0", "41", 4, "0.0", "8.0", "33");
    const std::vector<TMapCell> cells = TLeverMap(doc(), 1, 4).Map(1, 5, 41, 0, 8, 33);
    const int row = srAverageGrassIntake;
    const std::string target = "13.0";
    choose(part<QComboBox>("CbxGoalRow"), part<QComboBox>("CbxGoalRow")->findData(row));
    typeInto(part("EdtGoalTarget"), QString::fromStdString(target));
    part<QPushButton>("BtnSeek")->click();
    ASSERT_TRUE(view()->Markers().Found.has_value());
    ASSERT_FALSE(view()->Markers().Contour.empty());
    // Hovering the found cell fills the read-out, so the saved picture shows it.
    hover(*view()->Markers().Found);
    QApplication::processEvents();  // the answer's lines laid out

    const QImage shot = explore->grab().toImage();
    const QImage map = view()->grab().toImage();
    // Among the cells, away from the axes' and legend's texts.
    const QRect cellsArea =
        QRectF(view()->CentreOf(0), view()->CentreOf(static_cast<int>(cells.size()) - 1)).normalized().toRect();
    const auto count = [&](const QColor& colour) {
        int n = 0;
        for (int y = cellsArea.top(); y <= cellsArea.bottom(); ++y)
            for (int x = cellsArea.left(); x <= cellsArea.right(); ++x)
                n += sameColour(map.pixelColor(x, y), colour) ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(Qt::black), 100);         // the contour
    EXPECT_GT(count(QColor(200, 0, 0)), 10);  // the cross on the pair found
    // The picture is saved only when the variable is set and not empty.
    if (const QByteArray folder = qgetenv("MORVANE_SCREENSHOT_DIR"); !folder.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("explore-map.png"))));
    }
}

}  // namespace
