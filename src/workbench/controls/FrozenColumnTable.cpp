/*
 * Lays a second view of the same model over the left edge of the viewport; it shows only the first
 * frozenColumns_ columns and shares this table's selection model. Row heights, frozen column
 * widths and the vertical scroll position are copied into it, and placeFrozenView sizes it again
 * whenever the geometry changes. moveCursor and scrollTo move scrolling cells out from under it.
 */
#include "workbench/controls/FrozenColumnTable.h"

#include <QHeaderView>
#include <QScrollBar>

TFrozenColumnTable::TFrozenColumnTable(int frozenColumns, QWidget* parent)
    : QTableView(parent), frozenColumns_(frozenColumns), frozen_(new QTableView(this))
{
    frozen_->setObjectName(QStringLiteral("FrozenColumns"));
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setEditTriggers(NoEditTriggers);
    // Pixel scrolling on both, so that the same value is the same offset.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    frozen_->setVerticalScrollMode(ScrollPerPixel);
    // The overlay is painted above the viewport and hides the table's own copies of the frozen
    // columns.
    viewport()->stackUnder(frozen_);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // Only a frozen column changes the overlay, and with it the overlay's width.
        if (column < frozenColumns_) {
            frozen_->setColumnWidth(column, width);
            placeFrozenView();
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { frozen_->setRowHeight(row, height); });
    // The two scroll bars follow each other. setValue with the value a bar already has emits
    // nothing, so they do not loop.
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
}

void TFrozenColumnTable::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    frozen_->setModel(model);
    // Because the selection model is shared, a selection made in either view shows in both. The
    // selection behaviour and mode are copied only here.
    frozen_->setSelectionModel(selectionModel());
    frozen_->setSelectionBehavior(selectionBehavior());
    frozen_->setSelectionMode(selectionMode());
    // A reset gives the header new sections, all shown again.
    connect(model, &QAbstractItemModel::modelReset, this, &TFrozenColumnTable::showFrozenColumnsOnly);
    connect(model, &QAbstractItemModel::columnsInserted, this, &TFrozenColumnTable::showFrozenColumnsOnly);
    showFrozenColumnsOnly();
}

int TFrozenColumnTable::frozenWidth() const
{
    int width = 0;
    // The sum stops at the model's column count. With frozen columns of 120 and 80 pixels it is
    // 200; with a single column it is 120; with no model it is 0.
    for (int column = 0; column < frozenColumns_ && model() && column < model()->columnCount(); ++column)
        width += columnWidth(column);
    return width;
}

void TFrozenColumnTable::showFrozenColumnsOnly()
{
    if (!model())
        return;
    for (int column = 0; column < model()->columnCount(); ++column) {
        frozen_->setColumnHidden(column, column >= frozenColumns_);
        if (column < frozenColumns_)
            frozen_->setColumnWidth(column, columnWidth(column));
    }
    for (int row = 0; row < model()->rowCount(); ++row)
        frozen_->setRowHeight(row, rowHeight(row));
    placeFrozenView();
}

void TFrozenColumnTable::placeFrozenView()
{
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    // The overlay starts where the viewport starts, past the vertical header and the frame, and
    // reaches down over the header and the viewport.
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                         viewport()->height() + horizontalHeader()->height());
}

void TFrozenColumnTable::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeFrozenView();
}

void TFrozenColumnTable::updateGeometries()
{
    QTableView::updateGeometries();
    placeFrozenView();
}

QModelIndex TFrozenColumnTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    // Moving left onto a column partly under the overlay scrolls by the overlap: with a frozen
    // width of 200 and the cell's left edge at 150, the view scrolls 50 pixels left.
    if (action == MoveLeft && current.column() >= frozenColumns_ && visualRect(current).topLeft().x() < frozenWidth())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + visualRect(current).topLeft().x()
                                        - frozenWidth());
    return current;
}

void TFrozenColumnTable::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The frozen columns never scroll sideways; the others must not end up beneath them.
    if (index.column() < frozenColumns_) {
        // Vertical scrolling still happens, but the sideways position is put back.
        const int x = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(x);
        return;
    }
    QTableView::scrollTo(index, hint);
    // Positions are in viewport coordinates, where the overlay covers 0 to frozenWidth. A cell at
    // 60 with a frozen width of 200 scrolls 140 pixels further left.
    const int hidden = frozenWidth() - visualRect(index).x();
    if (hidden > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}
