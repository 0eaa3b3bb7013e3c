/*
 * Builds the feeding sheet: two grids stacked in one group, their column widths set, and below
 * them the "Standard" button, whose click runs BtvVoedingClick as one edit.
 */
#include "workbench/main/FeedingSheet.h"

#include "scenario/InputFieldTable.h"
#include "scenario/Scenario.h"
#include "workbench/controls/StringGrid.h"

#include <QGroupBox>
#include <QVBoxLayout>

using enum TGridId;

TFeedingSheet::TFeedingSheet(TDocumentEditor& editor, QWidget* parent) : TInputSheet(editor, parent)
{
    auto* resources = new QGroupBox(QString::fromLatin1(RowOf(GrdVoeders).Label));
    auto* box = new QVBoxLayout(resources);
    box->addWidget(fields_.Grid(GrdKrachtvoer), 0, Qt::AlignLeft);
    box->addWidget(fields_.Grid(GrdVoeders), 0, Qt::AlignLeft);
    setUpGrid(GrdKrachtvoer, {150, 80});
    // The widths share one base: with w = 82 the columns after the first are 82, 79, 79, 88, 82,
    // 82, 82.
    const int w = 82;
    setUpGrid(GrdVoeders, {155, w, w - 3, w - 3, w + 6, w, w, w});
    stack({resources}, standardButton("BtvVoeding", &TScenario::BtvVoedingClick));
}
