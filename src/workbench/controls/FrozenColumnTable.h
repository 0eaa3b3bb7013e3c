#pragma once
// TFrozenColumnTable: a table view whose first columns stay in place while the others scroll
// sideways beneath them. A second view of the same model and selection, showing only those
// columns with their header, lies over the table's left edge and scrolls up and down with it.

#include <QTableView>

class TFrozenColumnTable : public QTableView {
    Q_OBJECT

public:
    explicit TFrozenColumnTable(int frozenColumns, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QTableView* frozenView() const { return frozen_; }
    int frozenColumns() const { return frozenColumns_; }
    // The width of the frozen columns.
    int frozenWidth() const;

    // A cell of the scrolling part is brought out from under the frozen columns.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void showFrozenColumnsOnly();
    void placeFrozenView();

    int frozenColumns_;
    QTableView* frozen_;
};
