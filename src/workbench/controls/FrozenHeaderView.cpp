/*
 * Makes a second view of a table's model, as a child of that table, that copies the table's look
 * and section sizes. It also follows the table's scrolling along the axes given in scrollsWith_.
 * The view has no headers, scroll bars, focus, selection or editing of its own. A mouse press
 * hands the focus to the table, and wheel turns are passed on to the table's viewport.
 */
#include "workbench/controls/FrozenHeaderView.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

TFrozenHeaderView::TFrozenHeaderView(QTableView* table, Qt::Orientations scrollsWith)
    : QTableView(table), table_(table), scrollsWith_(scrollsWith)
{
    // The table must have its model before this view is built, because the connections below use
    // model().
    setModel(table->model());
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setAutoScroll(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCornerButtonEnabled(false);
    setShowGrid(table->showGrid());
    setGridStyle(table->gridStyle());
    setWordWrap(table->wordWrap());
    setTextElideMode(table->textElideMode());
    setAlternatingRowColors(table->alternatingRowColors());
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        // A minimum section size of 1 lets sizes below the style's minimum be copied as they are.
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    copySectionSizes();

    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int width) { setColumnWidth(col, width); });
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { setRowHeight(row, height); });
    // Both headers have their new sections by the time these arrive.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &TFrozenHeaderView::copySectionSizes);
    connect(model(), &QAbstractItemModel::columnsInserted, this, &TFrozenHeaderView::copySectionSizes);
    for (const QScrollBar* bar : {table->horizontalScrollBar(), table->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, &TFrozenHeaderView::followScrolling);
        // A value set while this view's range was shorter was cut to its maximum, so a change of
        // range sends the value again.
        connect(bar, &QScrollBar::rangeChanged, this, &TFrozenHeaderView::followScrolling);
    }
}

void TFrozenHeaderView::copySectionSizes()
{
    // Default sizes are copied first, for sections the loops do not reach; then each of the
    // table's sections is copied.
    horizontalHeader()->setDefaultSectionSize(table_->horizontalHeader()->defaultSectionSize());
    verticalHeader()->setDefaultSectionSize(table_->verticalHeader()->defaultSectionSize());
    for (int col = 0; col < table_->horizontalHeader()->count(); ++col)
        setColumnWidth(col, table_->columnWidth(col));
    for (int row = 0; row < table_->verticalHeader()->count(); ++row)
        setRowHeight(row, table_->rowHeight(row));
}

void TFrozenHeaderView::followScrolling()
{
    // The modes are copied every time because a scroll value counts sections in per-item mode and
    // pixels in per-pixel mode.
    setHorizontalScrollMode(table_->horizontalScrollMode());
    setVerticalScrollMode(table_->verticalScrollMode());
    // Same modes, same viewport length along the followed axis: the same value gives the same offset.
    if (scrollsWith_ & Qt::Horizontal)
        horizontalScrollBar()->setValue(table_->horizontalScrollBar()->value());
    if (scrollsWith_ & Qt::Vertical)
        verticalScrollBar()->setValue(table_->verticalScrollBar()->value());
}

void TFrozenHeaderView::updateGeometries()
{
    // The table's position may have come while this view's range was out of date (hidden,
    // not yet resized) and been cut off.
    QTableView::updateGeometries();
    followScrolling();
}

bool TFrozenHeaderView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    // A press gives the focus to the table. Then, like every other button or move event, it is
    // consumed here, so this view never selects anything.
    case QEvent::MouseButtonPress: table_->setFocus(Qt::MouseFocusReason); [[fallthrough]];
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: event->accept(); return true;
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // The same wheel event is placed at the matching point in the table's viewport, so the
        // table scrolls as if the wheel were turned over it.
        QWheelEvent forwarded(table_->viewport()->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                              wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                              wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
        QApplication::sendEvent(table_->viewport(), &forwarded);
        // The table's accepted state is copied to this event, so a wheel the table does not take
        // stays unaccepted.
        event->setAccepted(forwarded.isAccepted());
        return true;
    }
    default: return QTableView::viewportEvent(event);
    }
}
