#pragma once
// TDetailSheet: every half day of one situation at a time, chosen above the three tables,
// which lie on top of each other.

#include "model/Records.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class TStringGrid;

class TDetailSheet : public QWidget {
    Q_OBJECT

public:
    explicit TDetailSheet(QWidget* parent = nullptr);
    ~TDetailSheet() override;

    // The three tables show these results.
    void ShowResults(const TMvUitvoer& results);

private:
    void setUpTables();
    void GrpDetailClick();
    TStringGrid* detailGrid(int situation) const;

    QWidget* PnlAnalyse = nullptr;
    TStringGrid* GrdUitvoerDet0 = nullptr;
    TStringGrid* GrdUitvoerDet1 = nullptr;
    TStringGrid* GrdUitvoerDet2 = nullptr;
    QButtonGroup* GrpDetail = nullptr;
    std::unique_ptr<TMvUitvoer> shown_;  // what the tables show
};
