/*
 * Exercises a table widget built from a column count, row count, fixed-column count and fixed-row
 * count. The tests cover its size hint, its column-first cell access, per-keystroke editing
 * reported through cellEdited, the editing switch, the selectingCell signal, focusLeft and the
 * hint text. The fixture shows the grid in an active window next to a line edit, so that focus can
 * leave the grid. Keys go to whatever widget has the focus, so once a keystroke opens the cell
 * editor, later keys land in it. Note that cell, setCell and the helpers take the column first,
 * while Qt's item, index and setCurrentCell take the row first.
 */
#include "workbench/controls/StringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

// Lets GoogleTest print a QString in failure messages as quoted text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Captures the grid's current cell and selection at the moment selectingCell arrives. This proves
// the signal comes before the cell becomes current and selected.
struct Selecting {
    int col;
    int row;
    int currentCol;  // the current cell when the signal came
    int currentRow;
    qsizetype selected;
};

// The feeds grid's shape: 8 columns, 9 rows, one fixed column, two fixed rows; beside it a
// line edit to move the focus to.
class StringGridWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        // The arguments give 8 columns, 9 rows, 1 fixed column and 2 fixed rows. Column 0 is then
        // widened to 155 for its labels.
        grid = new TStringGrid(8, 9, 1, 2, &window);
        grid->setDefaultColWidth(82);
        grid->setColWidth(0, 155);
        other = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Taking the focus makes the first data cell, column 1 and row 2, current.
        grid->setFocus();
    }

    // visualRect is in viewport coordinates, which is why the click helpers send their mouse
    // events to the viewport.
    QPoint cellCenter(int col, int row) const { return grid->visualRect(grid->model()->index(row, col)).center(); }
    void click(int col, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cellCenter(col, row));
    }
    void doubleClick(int col, int row)
    {
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cellCenter(col, row));
    }
    // Keys go where the keyboard would send them: to the focus widget (the editor, once open).
    static void type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
    }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    static QString editorText()
    {
        const auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // A placeholder is returned when no line edit has the focus, so a missing editor shows up
        // as a readable mismatch.
        return editor ? editor->text() : QStringLiteral("<no editor>");
    }

    QWidget window;
    TStringGrid* grid = nullptr;
    QLineEdit* other = nullptr;
};

// Each cellEdited emission becomes "col,row:text", so a sequence of keystrokes compares as one
// list.
QStringList editedTexts(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& arguments : spy)
        texts << QString("%1,%2:%3").arg(arguments[0].toInt()).arg(arguments[1].toInt()).arg(arguments[2].toString());
    return texts;
}

}  // namespace

TEST(StringGrid, StartsWithoutSelectionWithFixedHeaderCellsAndFitsItsColumns)
{
    TStringGrid grid(5, 6, 1, 1);
    grid.setDefaultColWidth(100);
    grid.setColWidth(0, 150);
    grid.setRowHeights(20);

    EXPECT_EQ(grid.columnCount(), 5);
    EXPECT_EQ(grid.rowCount(), 6);
    EXPECT_EQ(grid.currentRow(), -1);
    EXPECT_TRUE(grid.selectedItems().isEmpty());
    // The expected hint adds the column widths and row heights plus both frames: 150 + 4 × 100 =
    // 550 wide and 6 × 20 = 120 high.
    EXPECT_EQ(grid.sizeHint(), QSize(150 + 4 * 100 + 2 * grid.frameWidth(), 6 * 20 + 2 * grid.frameWidth()));
    EXPECT_EQ(grid.width(), grid.sizeHint().width());

    // Each tuple is (column, row, fixed). Cells in row 0 or column 0 are fixed and must not be
    // selectable.
    for (const auto& [col, row, fixed] :
         {std::tuple {0, 0, true}, {3, 0, true}, {0, 4, true}, {1, 1, false}, {4, 5, false}}) {
        const Qt::ItemFlags flags = grid.item(row, col)->flags();
        EXPECT_EQ(grid.isFixed(col, row), fixed) << col << "," << row;
        EXPECT_EQ(bool(flags & Qt::ItemIsSelectable), !fixed) << col << "," << row;
    }

    grid.setCell(2, 3, "4.20");
    EXPECT_EQ(grid.cell(2, 3), "4.20");
    EXPECT_EQ(grid.item(3, 2)->text(), "4.20");  // column first
    // A cell outside the grid reads as empty text.
    EXPECT_EQ(grid.cell(9, 9), "");
}

TEST(StringGrid, AGridOfManyRowsKeepsItsWidthAndScrollsInASmallerWindow)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new TStringGrid(12, 64, 1, 3);
    grid->setDefaultColWidth(60);
    grid->setRowHeights(16);
    layout->addWidget(grid);
    window.resize(900, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Twelve columns of 60 keep the grid at 720 plus its frames inside a window 900 wide. The 64
    // rows do not fit in 300 pixels, so the grid scrolls vertically instead.
    EXPECT_EQ(grid->width(), 12 * 60 + 2 * grid->frameWidth());
    EXPECT_LE(grid->height(), 300);
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
}

TEST_F(StringGridWindow, EveryKeystrokeIsWrittenToTheCellAndReported)
{
    QSignalSpy edited(grid, &TStringGrid::cellEdited);
    grid->setCell(3, 4, "900");
    click(3, 4);
    // The first key opens the editor and replaces "900", so the reports start at "1". Every later
    // key reports the whole text.
    type("12a");
    EXPECT_TRUE(grid->isEditingCell());
    EXPECT_EQ(editedTexts(edited), QStringList({"3,4:1", "3,4:12", "3,4:12a"}));
    EXPECT_EQ(grid->cell(3, 4), "12a");

    // The cursor moves left past "a", so "56" is inserted before it.
    press(Qt::Key_Left);
    type("56");
    EXPECT_EQ(grid->cell(3, 4), "1256a");  // typing in the middle keeps the cursor there
}

TEST_F(StringGridWindow, ARuleRewritingTheEditedCellShowsInTheEditorWithoutBeingReported)
{
    QSignalSpy edited(grid, &TStringGrid::cellEdited);
    // The rule drops a trailing non-number character and caps values above 100. The spy still
    // lists the texts as typed ("12a" and "120"), while the cell and the open editor show the
    // rewritten "12" and "100".
    QObject::connect(grid, &TStringGrid::cellEdited, [this](int col, int row, const QString& text) {
        bool number = false;
        const double value = text.toDouble(&number);
        if (!text.isEmpty() && !number)
            grid->setCell(col, row, text.chopped(1));
        else if (value > 100)
            grid->setCell(col, row, "100");
    });

    click(3, 2);
    type("12a");
    EXPECT_EQ(grid->cell(3, 2), "12");
    EXPECT_EQ(editorText(), "12");
    type("0");
    EXPECT_EQ(grid->cell(3, 2), "100");
    EXPECT_EQ(editorText(), "100");
    EXPECT_EQ(editedTexts(edited), QStringList({"3,2:1", "3,2:12", "3,2:12a", "3,2:120"}));
}

TEST_F(StringGridWindow, NoEditingWhenForbiddenNorInFixedCells)
{
    QSignalSpy edited(grid, &TStringGrid::cellEdited);
    grid->setCell(2, 5, "5");  // what a keyboard search would jump to
    grid->setCell(2, 3, "880");
    // With editing off, a click followed by typing, F2 and a double click must all leave the
    // editor closed and "880" unchanged. The current row stays 3, so typing "5" did not jump to
    // the row holding "5".
    grid->setEditing(false);
    click(2, 3);
    type("5");
    press(Qt::Key_F2);
    doubleClick(2, 3);
    EXPECT_FALSE(grid->isEditingCell());
    EXPECT_EQ(grid->cell(2, 3), "880");
    EXPECT_EQ(grid->currentRow(), 3);

    grid->setEditing(true);
    // Double clicks on the fixed cells (0,4) and (4,1) neither edit nor move the current cell.
    doubleClick(0, 4);
    doubleClick(4, 1);
    EXPECT_FALSE(grid->isEditingCell());
    EXPECT_EQ(grid->currentRow(), 3);  // header cells never become current

    press(Qt::Key_F2);
    EXPECT_TRUE(grid->isEditingCell());
    type("7");
    // The editor had replaced "880" with "7", which cellEdited reported once, and closing it keeps
    // that text.
    grid->setEditing(false);  // forbidding closes the editor; the text stays
    EXPECT_FALSE(grid->isEditingCell());
    EXPECT_EQ(grid->cell(2, 3), "7");
    EXPECT_EQ(edited.count(), 1);
}

TEST_F(StringGridWindow, SelectingCellComesBeforeTheCellIsCurrentAndSelected)
{
    EXPECT_EQ(grid->currentRow(), 2);  // taking the focus made the first data cell current
    EXPECT_TRUE(grid->selectedItems().isEmpty());
    // Starting with no current cell makes the first signal show a current row of -1 and nothing
    // selected.
    grid->clearSelectionAndCurrent();
    QList<Selecting> seen;
    QObject::connect(grid, &TStringGrid::selectingCell, [&](int col, int row) {
        seen.append({col, row, grid->currentColumn(), grid->currentRow(), grid->selectedItems().size()});
        // The concentrate row of the feeds grid: its intake is derived, not typed.
        grid->setEditing(!(col == 1 && row == 2));
    });

    click(1, 2);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].col, 1);
    EXPECT_EQ(seen[0].row, 2);
    EXPECT_EQ(seen[0].currentRow, -1);
    EXPECT_EQ(seen[0].selected, 0);
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_EQ(grid->selectedItems().size(), 1);
    // Cell (1,2) was marked read-only by the handler, so typing opens no editor.
    type("7");
    EXPECT_FALSE(grid->isEditingCell());

    press(Qt::Key_Down);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1].row, 3);
    // During the move down, row 2 is still current when the signal for row 3 arrives.
    EXPECT_EQ(seen[1].currentRow, 2);
    type("7");
    EXPECT_TRUE(grid->isEditingCell());
    EXPECT_EQ(grid->cell(1, 3), "7");

    // Selecting the read-only cell closes the open editor; the typed text stays.
    click(1, 2);
    ASSERT_EQ(seen.size(), 3);
    EXPECT_FALSE(grid->isEditingCell());
    EXPECT_EQ(grid->cell(1, 3), "7");

    // Moving into the header cells is refused without a signal.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 1);
    click(0, 5);
    EXPECT_EQ(seen.size(), 3);

    // The arguments are row 7 and column 6, so the recorded column is 6.
    grid->setCurrentCell(7, 6);  // row, column
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[3].col, 6);
}

TEST_F(StringGridWindow, ClearSelectionAndCurrentLeavesNoCellSelected)
{
    QSignalSpy selecting(grid, &TStringGrid::selectingCell);
    click(4, 6);
    ASSERT_EQ(grid->selectedItems().size(), 1);
    grid->clearSelectionAndCurrent();
    EXPECT_TRUE(grid->selectedItems().isEmpty());
    EXPECT_EQ(grid->currentRow(), -1);
    // After clearing, clicking the same cell again counts as a new selection and emits a second
    // time.
    click(4, 6);  // the same cell is selected anew
    EXPECT_EQ(selecting.count(), 2);
}

TEST_F(StringGridWindow, FocusLeftOnlyWhenAnotherControlOfTheWindowTakesTheFocus)
{
    QSignalSpy left(grid, &TStringGrid::focusLeft);
    click(2, 2);
    type("3");
    ASSERT_TRUE(grid->isEditingCell());
    // Moving the focus from the editor back to the grid stays inside the grid, so it is not
    // reported as leaving.
    grid->setFocus();  // from the editor back to the grid: still inside
    click(5, 4);
    type("4");
    EXPECT_EQ(left.count(), 0);

    // Another window taking the focus, as a message box does, neither counts as leaving
    // nor ends the editing: typing goes on in the editor afterwards.
    QWidget dialog;
    auto* dialogEdit = new QLineEdit(&dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialogEdit->setFocus();
    ASSERT_TRUE(dialogEdit->hasFocus());
    EXPECT_EQ(left.count(), 0);
    EXPECT_TRUE(grid->isEditingCell());
    dialog.hide();
    QApplication::setActiveWindow(&window);
    type("5");
    EXPECT_EQ(grid->cell(5, 4), "45");

    // Only a control in the same window taking the focus counts as leaving. That closes the editor
    // and keeps the text of cell (2,2).
    other->setFocus();
    EXPECT_EQ(left.count(), 1);
    EXPECT_FALSE(grid->isEditingCell());
    EXPECT_EQ(grid->cell(2, 2), "3");
}

TEST_F(StringGridWindow, TabInTheEditorLeavesTheGrid)
{
    QSignalSpy left(grid, &TStringGrid::focusLeft);
    click(2, 3);
    type("55");
    // Tab from the open editor skips the grid and goes to the next control, closing the editor
    // with its text kept.
    press(Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_FALSE(grid->isEditingCell());
    EXPECT_EQ(grid->cell(2, 3), "55");
    EXPECT_EQ(left.count(), 1);
}

TEST_F(StringGridWindow, HintIsTheToolTipOverEveryCellAndTheStatusTip)
{
    grid->setHint("Minimum: 500 - Maximum: 1500");
    EXPECT_EQ(grid->hint(), "Minimum: 500 - Maximum: 1500");
    EXPECT_EQ(grid->statusTip(), grid->hint());

    // One point over a data cell and one over a fixed corner cell both show the hint as the tool
    // tip.
    for (const QPoint& at : {cellCenter(3, 4), cellCenter(0, 0)}) {
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        EXPECT_EQ(QToolTip::text(), grid->hint());
    }
    // An empty hint leaves no tool tip.
    grid->setHint("");
    EXPECT_TRUE(grid->toolTip().isEmpty());
}
