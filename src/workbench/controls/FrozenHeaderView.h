#pragma once
// One frozen part of a table: the header rows, the header columns or the corner where they
// meet. It lies over the table's viewport, shows the same model with the same column widths
// and row heights, and scrolls with the table only along the axes it is not frozen in, so
// the header cells stay in place while the data scrolls beneath them.
// It takes no part in selecting or editing: a click only gives the table the focus, the
// wheel scrolls the table, and tool tips fall through to the table.

#include <QTableView>

class TFrozenHeaderView : public QTableView {
    Q_OBJECT

public:
    // scrollsWith: the axes along which it follows the table's scrolling (none for the corner).
    TFrozenHeaderView(QTableView* table, Qt::Orientations scrollsWith);

    QTableView* table() const { return table_; }
    Qt::Orientations scrollsWith() const { return scrollsWith_; }

    // Takes over the table's scroll modes and, along its axes, the table's scroll position.
    void followScrolling();

protected:
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;

private:
    void copySectionSizes();

    QTableView* table_;
    Qt::Orientations scrollsWith_;
};
