/*
 * Shows the detailed results of three situations, each in its own grid with three header rows and
 * a row per half day from row 3. The grids are stacked in one panel, and the situation choice
 * keeps only the checked one visible. setUpTables fills grid 0's headers and half-day labels and
 * copies its widths and texts to the other two. ShowResults compares new results against a kept
 * copy of the last ones shown and writes only the cells that differ.
 */
#include "workbench/main/DetailSheet.h"

#include "scenario/ResultTexts.h"
#include "workbench/controls/SituationChoice.h"
#include "workbench/controls/StringGrid.h"
#include "workbench/main/OutputSheet.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

TDetailSheet::TDetailSheet(QWidget* parent) : QWidget(parent)
{
    WhitePanel(this);
    auto* layout = new QVBoxLayout(this);
    auto* choice = new QHBoxLayout;
    GrpDetail = SituationChoice(this, choice);
    GrpDetail->setObjectName(QStringLiteral("GrpDetail"));
    choice->addStretch();
    layout->addLayout(choice);
    PnlAnalyse = WhitePanel();
    PnlAnalyse->setObjectName(QStringLiteral("PnlAnalyse"));
    auto* stack = new QVBoxLayout(PnlAnalyse);
    stack->setContentsMargins(0, 0, 0, 0);
    GrdUitvoerDet0 = new TStringGrid(12, 64, 1, 3);
    GrdUitvoerDet1 = new TStringGrid(12, 64, 1, 3);
    GrdUitvoerDet2 = new TStringGrid(12, 64, 1, 3);
    for (int s = 0; s < 3; ++s) {
        detailGrid(s)->setObjectName(QStringLiteral("GrdUitvoerDet%1").arg(s));
        stack->addWidget(detailGrid(s));
    }
    layout->addWidget(PnlAnalyse, 1);
    // Each click on a situation button reruns GrpDetailClick, which swaps which grid is visible.
    connect(GrpDetail, &QButtonGroup::idClicked, this, [this] { GrpDetailClick(); });
    setUpTables();
}

TDetailSheet::~TDetailSheet() = default;

TStringGrid* TDetailSheet::detailGrid(int situation) const
{
    switch (situation) {
    case 0: return GrdUitvoerDet0;
    case 1: return GrdUitvoerDet1;
    // Any situation other than 0 or 1 gives the third grid.
    default: return GrdUitvoerDet2;
    }
}

void TDetailSheet::setUpTables()
{
    GrdUitvoerDet0->setDefaultColWidth(60);
    GrdUitvoerDet0->setRowHeights(16);
    // Columns 1 to 11 take their three header lines from DetailColumns[c - 1]; column 0 holds the
    // half-day labels, with half day h in row h + 3.
    for (int c = 1; c <= 11; ++c) {
        const TDetailColumn& column = DetailColumns[static_cast<std::size_t>(c - 1)];
        GrdUitvoerDet0->setCell(c, 0, QString::fromLatin1(column.Head0));
        GrdUitvoerDet0->setCell(c, 1, QString::fromLatin1(column.Head1));
        GrdUitvoerDet0->setCell(c, 2, QString::fromLatin1(column.Head2));
    }
    for (int h = 0; h <= MaxHalfDay; ++h)
        GrdUitvoerDet0->setCell(0, h + 3, QString::fromStdString(HalfDayLabel(h)));
    // Widths are fitted on grid 0 before the copy below, so all three grids end up with the same
    // columns.
    GrdUitvoerDet0->fitColumnsToContents();
    // The other two look the same and lie on top of it.
    for (TStringGrid* grid : {GrdUitvoerDet1, GrdUitvoerDet2}) {
        // Copying the widths, headers and labels makes the stacked grids line up exactly, so
        // switching situations only changes the numbers.
        for (int c = 0; c < 12; ++c)
            grid->setColWidth(c, GrdUitvoerDet0->columnWidth(c));
        grid->setRowHeights(16);
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < 3; ++r)
                grid->setCell(c, r, GrdUitvoerDet0->cell(c, r));
        for (int r = 3; r < 64; ++r)
            grid->setCell(0, r, GrdUitvoerDet0->cell(0, r));
    }
    for (int s = 0; s < 3; ++s) {
        TStringGrid* grid = detailGrid(s);
        grid->setEditing(false);
        grid->clearSelectionAndCurrent();
        // The half days scroll; leave room for the scroll bar instead of hiding the last column.
        grid->setFixedWidth(grid->sizeHint().width() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    // Called last so that only one grid is visible from the start.
    GrpDetailClick();
}

void TDetailSheet::GrpDetailClick()
{
    // checkedId is -1 when no button is checked; max turns that into 0, so the first situation
    // shows.
    const int selected = std::max(0, GrpDetail->checkedId());
    for (int s = 0; s < 3; ++s)
        detailGrid(s)->setVisible(s == selected);
}

void TDetailSheet::ShowResults(const TMvUitvoer& results)
{
    // Only the cells whose text changed are written: a refill is mostly the same texts.
    const bool all = !shown_;
    if (all)
        shown_ = std::make_unique<TMvUitvoer>();
    else if (*shown_ == results)
        return;
    TMvUitvoer& shown = *shown_;
    for (int s = 0; s < 3; ++s) {
        TStringGrid* grid = detailGrid(s);
        for (int c = 1; c <= 11; ++c) {
            // DetailColumns[c - 1].Texts is a pointer to the TMvUitvoer member holding this
            // column's texts, indexed by situation and then by half day.
            const auto& texts = (results.*DetailColumns[static_cast<std::size_t>(c - 1)].Texts)[s];
            auto& shownTexts = (shown.*DetailColumns[static_cast<std::size_t>(c - 1)].Texts)[s];
            for (int h = 0; h <= MaxHalfDay; ++h)
                if (all || texts[h] != shownTexts[h])
                    grid->setCell(c, h + 3, QString::fromStdString(texts[h]));
        }
    }
    // The whole result is kept, so the next call compares against exactly what the grids now show.
    shown = results;
}
