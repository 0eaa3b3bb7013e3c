#include "workbench/controls/StringGrid.h"

#include "workbench/controls/FrozenHeaderView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <memory>

// The in-place editor: a plain line edit whose every user edit goes straight to the cell.
class TStringGridDelegate : public QStyledItemDelegate {
public:
    explicit TStringGridDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) { }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        TStringGrid* grid = grid_;
        QObject::connect(editor, &QLineEdit::textEdited, grid,
                         [grid, editor](const QString& text) { grid->editorTextEdited(editor, text); });
        grid->editorOpened(editor, index);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Rewriting an unchanged text would move the cursor to the end at every keystroke.
        auto* lineEdit = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (lineEdit->text() != text)
            lineEdit->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // A message box shown by a rule while the user types must not end the editing: the
        // focus comes back to the editor, which goes on with the text the rule left.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
        }
        // Tab leaves the grid, as it does when no editor is open, rather than editing the next cell.
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                grid_->cancelEditing(static_cast<QLineEdit*>(object));
                return true;
            }
            const bool noCommandKeys = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (noCommandKeys && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
                const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
                grid_->leaveByTab(static_cast<QLineEdit*>(object), forward);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TStringGrid* grid_;
};

namespace {

// Scrolls back until covered() (how much of a cell lies under the frozen header cells) is 0
// or the start is reached.
template <typename Covered> void uncover(QScrollBar* bar, QAbstractItemView::ScrollMode mode, Covered covered)
{
    for (int hidden = covered(); hidden > 0 && bar->value() > bar->minimum(); hidden = covered())
        bar->setValue(bar->value() - (mode == QAbstractItemView::ScrollPerPixel ? hidden : 1));
}

}  // namespace

// Announces a new current cell before it becomes current, and keeps the current cell out of
// the fixed header cells.
class TStringGridSelection : public QItemSelectionModel {
public:
    TStringGridSelection(QAbstractItemModel* model, TStringGrid* grid) : QItemSelectionModel(model, grid), grid_(grid)
    {
    }

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        const QModelIndex target = grid_->selectableIndex(index);
        if (index.isValid() && !target.isValid())
            return;
        if (target.isValid() && target != currentIndex())
            emit grid_->selectingCell(target.column(), target.row());
        QItemSelectionModel::setCurrentIndex(target, command);
    }

private:
    TStringGrid* grid_;
};

TStringGrid::TStringGrid(int columns, int rows, int fixedColumns, int fixedRows, QWidget* parent)
    : QTableWidget(rows, columns, parent), fixedColumns_(fixedColumns), fixedRows_(fixedRows)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    // As wide as its columns; a grid of many rows may get less height and scroll.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setItemDelegate(new TStringGridDelegate(this));

    // Created after the viewport, so they lie on top of it; the corner on top of both strips.
    if (fixedRows > 0)
        frozen_ << new TFrozenHeaderView(this, Qt::Horizontal);
    if (fixedColumns > 0)
        frozen_ << new TFrozenHeaderView(this, Qt::Vertical);
    if (fixedRows > 0 && fixedColumns > 0)
        frozen_ << new TFrozenHeaderView(this, {});
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TStringGrid::layoutFrozenHeaders);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &TStringGrid::layoutFrozenHeaders);

    // The replacement selection model drops QTableWidget's own connections; restore them.
    QItemSelectionModel* previous = selectionModel();
    auto* selection = new TStringGridSelection(model(), this);
    setSelectionModel(selection);
    delete previous;
    connect(selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& old) {
                emit currentItemChanged(itemFromIndex(current), itemFromIndex(old));
                emit currentCellChanged(current.row(), current.column(), old.row(), old.column());
            });
    connect(selection, &QItemSelectionModel::selectionChanged, this, &QTableWidget::itemSelectionChanged);

    const QBrush headerBrush = palette().brush(QPalette::Button);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            auto item = std::make_unique<QTableWidgetItem>();
            if (isFixed(col, row)) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(headerBrush);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            }
            setItem(row, col, item.release());
        }
    }
    setDefaultColWidth(64);
    setRowHeights(24);

    connect(qApp, &QApplication::focusChanged, this, &TStringGrid::onFocusChanged);
}

void TStringGrid::setColWidth(int col, int px)
{
    setColumnWidth(col, px);
    fitSize();
}

void TStringGrid::setDefaultColWidth(int px)
{
    horizontalHeader()->setDefaultSectionSize(px);
    for (int col = 0; col < columnCount(); ++col)
        setColumnWidth(col, px);
    fitSize();
}

void TStringGrid::setRowHeights(int px)
{
    verticalHeader()->setDefaultSectionSize(px);
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, px);
    fitSize();
}

QSize TStringGrid::sizeHint() const
{
    int width = 2 * frameWidth();
    for (int col = 0; col < columnCount(); ++col)
        width += columnWidth(col);
    int height = 2 * frameWidth();
    for (int row = 0; row < rowCount(); ++row)
        height += rowHeight(row);
    return QSize(width, height);
}

void TStringGrid::fitSize()
{
    updateGeometry();
    resize(sizeHint());
}

void TStringGrid::fitColumnsToContents(int padding)
{
    ensurePolished();
    const QFontMetrics gridMetrics(font());
    for (int col = 0; col < columnCount(); ++col) {
        int needed = 0;
        for (int row = 0; row < rowCount(); ++row) {
            const QModelIndex index = model()->index(row, col);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            if (padding < 0) {
                // Exactly what the cell's own drawing needs to show the text whole, and its
                // grid line.
                QStyleOptionViewItem option;
                initViewItemOption(&option);
                needed = qMax(needed, itemDelegate()->sizeHint(option, index).width() + (showGrid() ? 1 : 0));
                continue;
            }
            const QVariant cellFont = index.data(Qt::FontRole);
            const int advance = cellFont.isValid() ? QFontMetrics(cellFont.value<QFont>()).horizontalAdvance(text)
                                                   : gridMetrics.horizontalAdvance(text);
            needed = qMax(needed, advance + padding);
        }
        if (needed > columnWidth(col))
            setColumnWidth(col, needed);
    }
    fitSize();
}

int TStringGrid::frozenHeight() const
{
    int height = 0;
    for (int row = 0; row < qMin(fixedRows_, rowCount()); ++row)
        height += rowHeight(row);
    return height;
}

int TStringGrid::frozenWidth() const
{
    int width = 0;
    for (int col = 0; col < qMin(fixedColumns_, columnCount()); ++col)
        width += columnWidth(col);
    return width;
}

void TStringGrid::layoutFrozenHeaders()
{
    const QRect area = viewport()->geometry();
    const int height = qMin(frozenHeight(), area.height());
    const int width = qMin(frozenWidth(), area.width());
    for (TFrozenHeaderView* view : std::as_const(frozen_)) {
        if (view->scrollsWith() == Qt::Horizontal)
            view->setGeometry(area.x(), area.y(), area.width(), height);
        else if (view->scrollsWith() == Qt::Vertical)
            view->setGeometry(area.x(), area.y(), width, area.height());
        else
            view->setGeometry(area.x(), area.y(), width, height);
        view->followScrolling();
    }
}

void TStringGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    layoutFrozenHeaders();
}

void TStringGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableWidget::scrollTo(index, hint);
    if (!index.isValid())
        return;
    if (index.row() >= fixedRows_)
        uncover(verticalScrollBar(), verticalScrollMode(),
                [&] { return frozenHeight() - rowViewportPosition(index.row()); });
    if (index.column() >= fixedColumns_)
        uncover(horizontalScrollBar(), horizontalScrollMode(),
                [&] { return frozenWidth() - columnViewportPosition(index.column()); });
}

QString TStringGrid::cell(int col, int row) const
{
    const QTableWidgetItem* cellItem = item(row, col);
    return cellItem ? cellItem->text() : QString();
}

void TStringGrid::setCell(int col, int row, const QString& text)
{
    QTableWidgetItem* cellItem = item(row, col);
    if (!cellItem)
        return;
    const bool editing =
        editor_ && editorIndex_.row() == row && editorIndex_.column() == col && editor_->text() != text;
    // The cursor stays where the user was: a refused key taken back leaves it before the place
    // of that key. (The new text reaches the editor through the model as well.)
    const qsizetype cursor = editing ? editor_->cursorPosition() + (text.size() - editor_->text().size()) : 0;
    cellItem->setText(text);
    if (editing) {
        if (editor_->text() != text)
            editor_->setText(text);
        editor_->setCursorPosition(static_cast<int>(qBound<qsizetype>(0, cursor, text.size())));
    }
}

void TStringGrid::setEditing(bool editing)
{
    editing_ = editing;
    if (!editing && editor_)
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
}

void TStringGrid::clearSelectionAndCurrent()
{
    selectionModel()->clear();
}

void TStringGrid::setHint(const QString& hint)
{
    hint_ = hint;
    setToolTip(hint);
    setStatusTip(hint);
}

void TStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool ours = editor == editor_;
    if (ours)
        editor_ = nullptr;
    QTableWidget::closeEditor(editor, hint);
    if (ours)
        emit editorClosed();
}

bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!editing_ || !index.isValid() || isFixed(index.column(), index.row()))
        return false;
    if (!QTableWidget::edit(index, trigger, event))
        return false;
    // The cell may have been scrolled under the header cells: the editor must not open there.
    if (editor_ && editorIndex_ == index)
        scrollTo(index);
    return true;
}

void TStringGrid::keyboardSearch(const QString&)
{
    // Typing in a cell that may not be edited must not jump to another cell.
}

void TStringGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && isFixed(index.column(), index.row())) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void TStringGrid::editorOpened(QLineEdit* editor, const QModelIndex& index)
{
    editor_ = editor;
    editorIndex_ = index;
    textBeforeEditing_ = index.data(Qt::EditRole).toString();
}

void TStringGrid::cancelEditing(QLineEdit* editor)
{
    if (editor != editor_ || !editorIndex_.isValid())
        return;
    const int col = editorIndex_.column();
    const int row = editorIndex_.row();
    const QString before = textBeforeEditing_;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    // Every keystroke went to the cell at once: going back is one more change of it.
    if (cell(col, row) != before) {
        setCell(col, row, before);
        emit cellEdited(col, row, before);
    }
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    // Delete and Backspace on a selected cell that may be edited clear it, as typing would.
    const QModelIndex current = currentIndex();
    if (!editor_ && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        && event->modifiers() == Qt::NoModifier && editing_ && current.isValid()
        && !isFixed(current.column(), current.row())) {
        if (!cell(current.column(), current.row()).isEmpty()) {
            setCell(current.column(), current.row(), QString());
            emit cellEdited(current.column(), current.row(), QString());
        }
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TStringGrid::editorTextEdited(QLineEdit* editor, const QString& text)
{
    if (editor != editor_ || !editorIndex_.isValid())
        return;
    const int col = editorIndex_.column();
    const int row = editorIndex_.row();
    if (QTableWidgetItem* cellItem = item(row, col))
        cellItem->setText(text);
    emit cellEdited(col, row, text);
}

void TStringGrid::leaveByTab(QLineEdit* editor, bool forward)
{
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    focusNextPrevChild(forward);
}

QModelIndex TStringGrid::selectableIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return index;
    const int col = qMax(index.column(), fixedColumns_);
    const int row = qMax(index.row(), fixedRows_);
    if (col >= columnCount() || row >= rowCount())
        return QModelIndex();
    return model()->index(row, col);
}

bool TStringGrid::contains(const QWidget* widget) const
{
    return widget == this || isAncestorOf(widget);
}

void TStringGrid::onFocusChanged(QWidget*, QWidget* now)
{
    if (now && contains(now)) {
        focusInside_ = true;
        return;
    }
    // A dialog on top or another application does not count as leaving: the focus comes back.
    if (!focusInside_ || !now || now->window() != window())
        return;
    focusInside_ = false;
    emit focusLeft();
}
