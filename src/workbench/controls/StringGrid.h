#pragma once
// A grid of texts with fixed header rows and columns. Cells are addressed column first.
// The header cells are ordinary cells in a header colour: never selectable nor editable.
// They are frozen: the header rows stay at the top and the header columns at the left while
// the other cells scroll beneath them.
// Every keystroke in a cell editor is written to the cell at once and reported, so the
// input rules can run (and rewrite the cell) while the user types. Escape gives the cell back
// the text it had when the editor opened; Delete and Backspace on a selected cell clear it.

#include <QPointer>
#include <QTableWidget>

class QLineEdit;
class TFrozenHeaderView;

class TStringGrid : public QTableWidget {
    Q_OBJECT

public:
    TStringGrid(int columns, int rows, int fixedColumns, int fixedRows, QWidget* parent = nullptr);

    int fixedColumns() const { return fixedColumns_; }
    int fixedRows() const { return fixedRows_; }
    bool isFixed(int col, int row) const { return col < fixedColumns_ || row < fixedRows_; }

    void setColWidth(int col, int px);
    void setDefaultColWidth(int px);
    void setRowHeights(int px);
    // Widens every column whose widest text (in its cell's font) does not fit: by default
    // where the cell would cut it, or with a padding of pixels beside the text; never narrows
    // one.
    void fitColumnsToContents(int padding = -1);
    // All columns and all rows; the grid is resized to it whenever a width or height changes.
    // The owner may give it less height: the data rows then scroll beneath the header rows.
    QSize sizeHint() const override;

    QString cell(int col, int row) const;
    // Never reported as cellEdited; an open editor on that cell shows the new text too.
    void setCell(int col, int row, const QString& text);

    // Allows (the default) or forbids editing of the non-fixed cells; forbidding closes an
    // open editor.
    void setEditing(bool editing);
    bool editing() const { return editing_; }
    // True while a cell editor is open.
    bool isEditingCell() const { return !editor_.isNull(); }

    // No cell is selected nor current afterwards.
    void clearSelectionAndCurrent();

    // The hint of the selected cell: the grid's tool tip and status tip.
    void setHint(const QString& hint);
    QString hint() const { return hint_; }

    // Also brings a cell of the scrolling part out from under the frozen header cells.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // The user changed the text of a cell; the cell already holds it.
    void cellEdited(int col, int row, const QString& text);
    // A cell is about to become the current cell.
    void selectingCell(int col, int row);
    // The focus went from the grid or its editor to another control of the window.
    void focusLeft();
    // A cell's editor closed: what was typed in it is finished.
    void editorClosed();

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;

private:
    friend class TStringGridDelegate;
    friend class TStringGridSelection;

    void editorOpened(QLineEdit* editor, const QModelIndex& index);
    void editorTextEdited(QLineEdit* editor, const QString& text);
    void leaveByTab(QLineEdit* editor, bool forward);
    // Escape: the cell gets back the text it had when its editor opened.
    void cancelEditing(QLineEdit* editor);
    QModelIndex selectableIndex(const QModelIndex& index) const;
    void onFocusChanged(QWidget* old, QWidget* now);
    bool contains(const QWidget* widget) const;
    void fitSize();
    // Height of the header rows and width of the header columns.
    int frozenHeight() const;
    int frozenWidth() const;
    void layoutFrozenHeaders();

    int fixedColumns_;
    int fixedRows_;
    bool editing_ = true;
    bool focusInside_ = false;
    QString hint_;
    QPointer<QLineEdit> editor_;
    QPersistentModelIndex editorIndex_;
    QString textBeforeEditing_;
    // Header rows, header columns, then the corner on top of both; only those that exist.
    QList<TFrozenHeaderView*> frozen_;
};
