#include "workbench/controls/FrozenHeaderView.h"
#include "workbench/controls/StringGrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

const char* const Head0[] = {"Biomass",  "Biomass", "Allowance", "Allowance", "Allowance", "Disturbed",
                             "Relative", "Intake",  "VO manure", "VO urine",  "Milkprod"};
const char* const Head1[] = {"> 5 cm", "> 0 cm",  "> 5 cm",    "> 0 cm",    "per cow", "growth",
                             "intake", "per cow", "cumulated", "cumulated", "FPCM"};
const char* const Head2[] = {"(kg dm/ha)", "(kg dm/ha)",  "(kg dm/ha)", "(kg dm/ha)", "(kg dm)", "(kg dm/ha)",
                             "(%)",        "(kg dm/day)", "(m2)",       "(m2)",       "(kg/cow)"};

QString modeName(QAbstractItemView::ScrollMode mode)
{
    return mode == QAbstractItemView::ScrollPerItem ? "PerItem" : "PerPixel";
}

// A half-day table: 12 columns, 64 rows, three header rows and a label column, given less
// room than it needs so that it scrolls both ways. Run with both scroll modes.
class FrozenHeaders : public ::testing::TestWithParam<QAbstractItemView::ScrollMode> {
protected:
    void SetUp() override
    {
        grid = new TStringGrid(12, 64, 1, 3, &window);
        grid->setVerticalScrollMode(GetParam());
        grid->setHorizontalScrollMode(GetParam());
        grid->setDefaultColWidth(60);
        grid->setRowHeights(16);
        for (int c = 1; c <= 11; ++c) {
            grid->setCell(c, 0, Head0[c - 1]);
            grid->setCell(c, 1, Head1[c - 1]);
            grid->setCell(c, 2, Head2[c - 1]);
        }
        for (int h = 0; h <= 60; ++h) {
            grid->setCell(0, h + 3, QString("Day %1").arg(h / 2.0, 0, 'f', 1));
            for (int c = 1; c <= 11; ++c)
                grid->setCell(c, h + 3, QString::number(1000 + 10 * h + c));
        }
        grid->setGeometry(5, 5, 420, 260);
        window.resize(430, 270);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_GT(grid->verticalScrollBar()->maximum(), 0);
        ASSERT_GT(grid->horizontalScrollBar()->maximum(), 0);
    }

    TFrozenHeaderView* frozen(Qt::Orientations scrollsWith) const
    {
        for (TFrozenHeaderView* view : grid->findChildren<TFrozenHeaderView*>())
            if (view->scrollsWith() == scrollsWith)
                return view;
        return nullptr;
    }
    // Header rows and label column in grid coordinates.
    int headerBottom() const { return grid->viewport()->y() + 3 * 16; }
    int labelRight() const { return grid->viewport()->x() + 60; }

    // What the user sees at a point of the grid, and a click there.
    QWidget* widgetAt(QPoint at) const { return grid->childAt(at); }
    QModelIndex indexAt(QPoint at) const
    {
        QWidget* target = widgetAt(at);
        auto* view = qobject_cast<QAbstractItemView*>(target ? target->parentWidget() : nullptr);
        return view ? view->indexAt(target->mapFrom(grid, at)) : QModelIndex();
    }
    void clickAt(QPoint at, bool twice = false)
    {
        QWidget* target = widgetAt(at);
        ASSERT_NE(target, nullptr);
        if (twice)
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(grid, at));
        else
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(grid, at));
    }
    QPoint cellCenter(int col, int row) const
    {
        return grid->viewport()->mapTo(grid, grid->visualRect(grid->model()->index(row, col)).center());
    }
    static void type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
    }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    void scrollTo(int horizontal, int vertical)
    {
        grid->horizontalScrollBar()->setValue(horizontal);
        grid->verticalScrollBar()->setValue(vertical);
        QApplication::processEvents();
    }
    void scrollToEnd() { scrollTo(grid->horizontalScrollBar()->maximum(), grid->verticalScrollBar()->maximum()); }
    QImage shot() const { return grid->grab().toImage(); }

    // The editor as it lies in the grid; it must be outside every frozen part.
    void expectEditorUncovered() const
    {
        const auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isVisible());
        const QRect rect(editor->mapTo(grid, QPoint(0, 0)), editor->size());
        EXPECT_GE(rect.top(), headerBottom());
        EXPECT_GE(rect.left(), labelRight());
        EXPECT_TRUE(grid->viewport()->geometry().contains(rect));
        EXPECT_EQ(widgetAt(rect.center()), editor);
    }

    QWidget window;
    TStringGrid* grid = nullptr;
};

TEST_P(FrozenHeaders, HeaderRowsAndLabelColumnStayWhileTheDataScrolls)
{
    const QImage top = shot();
    const int rowsHeight = headerBottom();
    const int labelWidth = labelRight();
    // Without the scroll bars, whose sliders move.
    const QRect data = grid->viewport()->geometry();
    const QRect headerStrip(0, 0, data.right() + 1, rowsHeight);
    const QRect corner(0, 0, labelWidth, rowsHeight);

    // Down to the last half day: the header rows look exactly as before, the data moved.
    scrollTo(0, grid->verticalScrollBar()->maximum());
    const QImage down = shot();
    EXPECT_EQ(down.copy(headerStrip), top.copy(headerStrip));
    EXPECT_NE(down.copy(0, rowsHeight, data.right(), 100), top.copy(0, rowsHeight, data.right(), 100));
    const QPoint lastLabel = cellCenter(0, 63);
    EXPECT_EQ(indexAt(lastLabel), grid->model()->index(63, 0));
    EXPECT_EQ(indexAt(QPoint(labelWidth + 30, rowsHeight - 8)), grid->model()->index(2, 1));

    // Then to the right: the label column does not move, the header rows follow the data.
    scrollTo(grid->horizontalScrollBar()->maximum(), grid->verticalScrollBar()->maximum());
    const QImage right = shot();
    const QRect labelStrip(0, 0, labelWidth, data.bottom() + 1);
    EXPECT_EQ(right.copy(labelStrip), down.copy(labelStrip));
    EXPECT_EQ(right.copy(corner), top.copy(corner));
    EXPECT_NE(right.copy(headerStrip), top.copy(headerStrip));
    EXPECT_EQ(indexAt(lastLabel), grid->model()->index(63, 0));
    const int lastColumnX = cellCenter(11, 0).x();
    EXPECT_EQ(indexAt(QPoint(lastColumnX, rowsHeight - 8)), grid->model()->index(2, 11));
    EXPECT_EQ(indexAt(QPoint(lastColumnX, lastLabel.y())), grid->model()->index(63, 11));

    // Back to the start: the grid as it was.
    scrollTo(0, 0);
    EXPECT_EQ(shot(), top);
}

TEST_P(FrozenHeaders, FrozenCellsAreDrawnExactlyAsTheGridDrawsThem)
{
    // Where nothing is scrolled the frozen parts cover header cells the grid draws itself:
    // without them the picture must be the same, also after the sizes changed.
    const auto expectSameWithoutFrozenParts = [this](const char* when) {
        const QImage withFrozen = shot();
        const QList<TFrozenHeaderView*> views = grid->findChildren<TFrozenHeaderView*>();
        ASSERT_EQ(views.size(), 3);
        for (TFrozenHeaderView* view : views)
            view->hide();
        EXPECT_EQ(shot(), withFrozen) << when;
        for (TFrozenHeaderView* view : views)
            view->show();
    };
    expectSameWithoutFrozenParts("designed sizes");

    // At once, also when the grid keeps its size.
    grid->setColumnWidth(0, 90);
    EXPECT_EQ(frozen(Qt::Vertical)->width(), 90);
    EXPECT_EQ(frozen({})->size(), QSize(90, 48));

    grid->setColWidth(3, 75);
    grid->setRowHeights(20);
    grid->setGeometry(5, 5, 420, 260);
    QApplication::processEvents();
    EXPECT_EQ(frozen(Qt::Vertical)->width(), 90);
    EXPECT_EQ(frozen({})->size(), QSize(90, 60));
    EXPECT_EQ(frozen(Qt::Horizontal)->height(), 60);
    EXPECT_EQ(frozen(Qt::Horizontal)->columnWidth(3), 75);
    EXPECT_EQ(frozen(Qt::Vertical)->rowHeight(40), 20);
    expectSameWithoutFrozenParts("changed sizes");
}

TEST_P(FrozenHeaders, ClicksOnFrozenCellsDoNothing)
{
    scrollToEnd();
    clickAt(cellCenter(9, 60));
    ASSERT_EQ(grid->currentRow(), 60);
    ASSERT_EQ(grid->currentColumn(), 9);
    QSignalSpy selecting(grid, &TStringGrid::selectingCell);
    QSignalSpy edited(grid, &TStringGrid::cellEdited);
    const int h = headerBottom();
    const int w = labelRight();
    // Top strip, label column, corner; each point also lies over a data cell scrolled beneath.
    for (const QPoint at : {QPoint(w + 100, h - 4), QPoint(w - 10, h + 60), QPoint(w - 10, h - 4)}) {
        ASSERT_TRUE(qobject_cast<TFrozenHeaderView*>(widgetAt(at)->parentWidget())) << at.x() << "," << at.y();
        clickAt(at);
        clickAt(at, true);
        type("9");
    }
    EXPECT_EQ(selecting.count(), 0);
    EXPECT_EQ(grid->currentRow(), 60);
    EXPECT_EQ(grid->currentColumn(), 9);
    // Each click closed the editor that the typing had opened in the current cell.
    EXPECT_EQ(grid->cell(9, 60), "9");
    EXPECT_EQ(edited.count(), 3);

    // A click on a header cell takes the focus from the editor, which closes with its text.
    ASSERT_TRUE(grid->isEditingCell());
    clickAt(QPoint(w + 100, h - 4));
    EXPECT_FALSE(grid->isEditingCell());
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->cell(9, 60), "9");
}

TEST_P(FrozenHeaders, EditingACellNearTheBottom)
{
    scrollToEnd();
    QSignalSpy edited(grid, &TStringGrid::cellEdited);
    clickAt(cellCenter(11, 63));
    type("12");
    ASSERT_TRUE(grid->isEditingCell());
    EXPECT_EQ(grid->cell(11, 63), "12");
    ASSERT_EQ(edited.count(), 2);
    EXPECT_EQ(edited.last().at(1).toInt(), 63);
    expectEditorUncovered();
    press(Qt::Key_Escape);
    EXPECT_FALSE(grid->isEditingCell());

    // Up and left into cells that lie (partly) under the header cells: they come out from under.
    const int coveredRow = grid->rowAt(3 * 16 - 1);
    const int coveredColumn = grid->columnAt(60 - 1);
    ASSERT_GE(coveredRow, 3);
    ASSERT_GE(coveredColumn, 1);
    clickAt(cellCenter(coveredColumn + 1, coveredRow + 1));
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    EXPECT_EQ(grid->currentRow(), coveredRow);
    EXPECT_EQ(grid->currentColumn(), coveredColumn);
    type("7");
    EXPECT_EQ(grid->cell(coveredColumn, coveredRow), "7");
    expectEditorUncovered();
    press(Qt::Key_Escape);

    // A current cell that the user scrolled away under the header rows: typing brings it out.
    scrollTo(0, 0);
    clickAt(cellCenter(4, 10));
    ASSERT_EQ(grid->currentRow(), 10);
    const bool perItem = GetParam() == QAbstractItemView::ScrollPerItem;
    grid->verticalScrollBar()->setValue(perItem ? 9 : grid->rowViewportPosition(10) - 16);
    QApplication::processEvents();
    ASSERT_EQ(grid->rowViewportPosition(10), 16);
    type("5");
    EXPECT_EQ(grid->cell(4, 10), "5");
    expectEditorUncovered();
}

TEST_P(FrozenHeaders, WheelOverTheHeadersScrollsTheData)
{
    TFrozenHeaderView* labels = frozen(Qt::Vertical);
    const QPoint at(20, headerBottom() + 40);
    QWidget* target = widgetAt(at);
    ASSERT_EQ(target, labels->viewport());
    QWheelEvent wheel(target->mapFrom(grid, at), target->mapToGlobal(target->mapFrom(grid, at)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    EXPECT_GT(grid->verticalScrollBar()->value(), 0);
    EXPECT_EQ(labels->verticalScrollBar()->value(), grid->verticalScrollBar()->value());
    EXPECT_EQ(labels->rowViewportPosition(30), grid->rowViewportPosition(30));
    EXPECT_EQ(frozen(Qt::Horizontal)->rowViewportPosition(0), 0);
}

TEST_P(FrozenHeaders, TheHintShowsOverTheFrozenCells)
{
    grid->setHint("Minimum: 0 - Maximum: 20");
    scrollToEnd();
    for (const QPoint at : {QPoint(labelRight() + 50, 10), QPoint(10, headerBottom() + 50), QPoint(10, 10)}) {
        QWidget* target = widgetAt(at);
        const QPoint local = target->mapFrom(grid, at);
        QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));
        QApplication::sendEvent(target, &help);
        EXPECT_EQ(QToolTip::text(), grid->hint());
        QToolTip::hideText();
    }
}

INSTANTIATE_TEST_SUITE_P(ScrollModes, FrozenHeaders,
                         ::testing::Values(QAbstractItemView::ScrollPerItem, QAbstractItemView::ScrollPerPixel),
                         [](const auto& info) { return modeName(info.param).toStdString(); });

TEST(StringGridFit, FitColumnsToContentsWidensOnlyWhatNeedsIt)
{
    TStringGrid grid(5, 4, 1, 2);
    grid.setDefaultColWidth(60);
    grid.setColWidth(3, 300);
    grid.setCell(1, 0, "Crude Protein");  // a header wider than its column
    grid.setCell(1, 3, "12");
    grid.setCell(0, 2, "Day 10.5");
    grid.setCell(2, 3, "Herbage mass (above stubble)");  // a data cell wider than its column
    grid.setCell(3, 0, "DM");                            // short text in a wide column
    auto* big = grid.item(1, 4);                         // column 4 has a cell in its own font
    QFont bold = grid.font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 6);
    big->setFont(bold);
    big->setText("(kg dm)");

    const QFontMetrics metrics(grid.font());
    const auto fitted = [&](const QString& text, int padding) { return metrics.horizontalAdvance(text) + padding; };
    grid.fitColumnsToContents(10);
    const int expected[] = {qMax(60, fitted("Day 10.5", 10)), fitted("Crude Protein", 10),
                            fitted("Herbage mass (above stubble)", 10), 300,
                            qMax(60, QFontMetrics(bold).horizontalAdvance("(kg dm)") + 10)};
    int total = 0;
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(grid.columnWidth(c), expected[c]) << c;
        // The texts are drawn whole: the cell is as wide as the grid itself asks for them.
        EXPECT_GE(grid.columnWidth(c), static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(c)) << c;
        total += expected[c];
    }
    EXPECT_GT(grid.columnWidth(4), fitted("(kg dm)", 10));
    EXPECT_EQ(grid.sizeHint().width(), total + 2 * grid.frameWidth());
    EXPECT_EQ(grid.width(), grid.sizeHint().width());

    // More padding widens again; less never narrows.
    grid.fitColumnsToContents(30);
    EXPECT_EQ(grid.columnWidth(2), fitted("Herbage mass (above stubble)", 30));
    EXPECT_EQ(grid.columnWidth(3), 300);
    grid.fitColumnsToContents(0);
    EXPECT_EQ(grid.columnWidth(2), fitted("Herbage mass (above stubble)", 30));
}

// By default a column is widened only where its cell would cut a text, to what the cell's
// own drawing needs.
TEST(StringGridFit, WidensOnlyAColumnThatWouldCutItsText)
{
    TStringGrid grid(3, 2, 1, 1);
    grid.setDefaultColWidth(120);
    grid.setCell(1, 1, QStringLiteral("short"));
    grid.setCell(2, 1, QStringLiteral("a text much longer than a column of one hundred and twenty pixels"));
    grid.fitColumnsToContents();
    EXPECT_EQ(grid.columnWidth(1), 120);
    EXPECT_EQ(grid.columnWidth(2), static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(2));
}

}  // namespace
