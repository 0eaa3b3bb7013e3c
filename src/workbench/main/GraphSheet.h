#pragma once
// TGraphSheet: seven graphs of the half-day tables, one situation at a time, on a vertical
// scale common to the three situations. What a graph draws is the document's (GraphPicture);
// the chart shows it.

#include "model/Records.h"

#include <QWidget>

class QButtonGroup;
class QChartView;
class QComboBox;

class TGraphSheet : public QWidget {
    Q_OBJECT

public:
    explicit TGraphSheet(QWidget* parent = nullptr);

    // Draws the graph chosen from these results.
    void Draw(const TMvUitvoer& results);

private:
    void redraw();
    void CbxGrafiekChange();
    void ClearChartSeries();

    TMvUitvoer results_;
    QComboBox* CbxGrafiek = nullptr;
    QButtonGroup* GrpGrafiek = nullptr;
    QChartView* Grafiek = nullptr;
};
