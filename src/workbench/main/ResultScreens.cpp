// The summary table, the three half-day tables and the sheet-change handler that fills them.

#include "workbench/main/MainWindow.h"

#include "scenario/ResultTexts.h"
#include "ui/BusyCursor.h"
#include "workbench/controls/DayMonthEdit.h"
#include "workbench/controls/SituationChoice.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/controls/StringGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const int SummaryWidths[5] = {210, 120, 120, 150, 150};
constexpr int SummaryLeft = 8;
constexpr int SummaryTop = 84;

QWidget* whitePanel()
{
    auto* panel = new QWidget;
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    return panel;
}

}  // namespace

QWidget* TFrmHoofdFormulier::CreateOutputSheet()
{
    QWidget* sheet = whitePanel();
    GrdUitvoerSam = new TStringGrid(5, 30, 2, 1, sheet);
    // Their entries, limits and values are the document's.
    for (TListId id : {TListId::CbxAlt1, TListId::CbxAlt2})
        bindListWidget(id, new QComboBox(sheet));
    for (TNumberId id : {TNumberId::SpeAlt1, TNumberId::SpeAlt2}) {
        auto* field = new TSpinEdit(sheet);
        field->setFocusPolicy(Qt::ClickFocus);  // out of the tab order
        field->setFixedHeight(22);
        bindNumberWidget(id, field);
    }
    SttAlt1 = new QLabel(QStringLiteral("Alternative 1"), sheet);
    SttAlt2 = new QLabel(QStringLiteral("Alternative 2"), sheet);
    LblAlternatives = new QLabel(QStringLiteral("Alternatives"), sheet);
    QFont bold = LblAlternatives->font();
    bold.setBold(true);
    LblAlternatives->setFont(bold);
    return sheet;
}

QWidget* TFrmHoofdFormulier::CreateDetailSheet()
{
    QWidget* sheet = whitePanel();
    auto* layout = new QVBoxLayout(sheet);
    auto* choice = new QHBoxLayout;
    GrpDetail = SituationChoice(sheet, choice);
    choice->addStretch();
    layout->addLayout(choice);
    PnlAnalyse = whitePanel();
    auto* stack = new QVBoxLayout(PnlAnalyse);
    stack->setContentsMargins(0, 0, 0, 0);
    GrdUitvoerDet0 = new TStringGrid(12, 64, 1, 3);
    GrdUitvoerDet1 = new TStringGrid(12, 64, 1, 3);
    GrdUitvoerDet2 = new TStringGrid(12, 64, 1, 3);
    for (TStringGrid* grid : {GrdUitvoerDet0, GrdUitvoerDet1, GrdUitvoerDet2})
        stack->addWidget(grid);
    layout->addWidget(PnlAnalyse, 1);
    return sheet;
}

TStringGrid* TFrmHoofdFormulier::detailGrid(int situation) const
{
    switch (situation) {
    case 0: return GrdUitvoerDet0;
    case 1: return GrdUitvoerDet1;
    default: return GrdUitvoerDet2;
    }
}

void TFrmHoofdFormulier::SetUpResultTables()
{
    for (int c = 0; c < 5; ++c)
        GrdUitvoerSam->setColWidth(c, SummaryWidths[c]);
    GrdUitvoerSam->setRowHeights(16);
    GrdUitvoerSam->setEditing(false);
    // Nothing to select or edit: no cell ever shows a focus frame.
    GrdUitvoerSam->setFocusPolicy(Qt::NoFocus);
    for (int c = 2; c < SummaryColumns; ++c)
        GrdUitvoerSam->setCell(c, 0, QString::fromStdString(SummaryHeader(c)));
    for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row) {
        GrdUitvoerSam->setCell(0, row, QString::fromStdString(SummaryLabel(row)));
        GrdUitvoerSam->setCell(1, row, QString::fromStdString(SummaryUnit(row)));
    }
    // The design widths, or wider where the texts need it; the columns of the alternatives
    // also carry their lists above them.
    GrdUitvoerSam->fitColumnsToContents();
    const int listWidth =
        std::max(listWidget(TListId::CbxAlt1)->sizeHint().width(), listWidget(TListId::CbxAlt2)->sizeHint().width())
        + 10;
    for (int c : {3, 4})
        if (GrdUitvoerSam->columnWidth(c) < listWidth)
            GrdUitvoerSam->setColWidth(c, listWidth);
    int width = 8;
    for (int c = 0; c < 5; ++c)
        width += GrdUitvoerSam->columnWidth(c);
    GrdUitvoerSam->setGeometry(SummaryLeft, SummaryTop, width, 30 * 16 + 4);
    SheetUitvSam->setMinimumSize(SummaryLeft + width + 8, SummaryTop + GrdUitvoerSam->height() + 8);
    GrdUitvoerSam->clearSelectionAndCurrent();

    GrdUitvoerDet0->setDefaultColWidth(60);
    GrdUitvoerDet0->setRowHeights(16);
    for (int c = 1; c <= 11; ++c) {
        const TDetailColumn& column = DetailColumns[static_cast<std::size_t>(c - 1)];
        GrdUitvoerDet0->setCell(c, 0, QString::fromLatin1(column.Head0));
        GrdUitvoerDet0->setCell(c, 1, QString::fromLatin1(column.Head1));
        GrdUitvoerDet0->setCell(c, 2, QString::fromLatin1(column.Head2));
    }
    for (int h = 0; h <= MaxHalfDay; ++h)
        GrdUitvoerDet0->setCell(0, h + 3, QString::fromStdString(HalfDayLabel(h)));
    GrdUitvoerDet0->fitColumnsToContents();
    // The other two look the same and lie on top of it.
    for (TStringGrid* grid : {GrdUitvoerDet1, GrdUitvoerDet2}) {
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
    GrpDetailClick();
}

void TFrmHoofdFormulier::GrpDetailClick()
{
    const int selected = std::max(0, GrpDetail->checkedId());
    for (int s = 0; s < 3; ++s)
        detailGrid(s)->setVisible(s == selected);
}

TSheet TFrmHoofdFormulier::currentSheet() const
{
    return static_cast<TSheet>(std::max(0, TabMorvane->currentIndex()));
}

void TFrmHoofdFormulier::ShowSheet(TSheet sheet)
{
    ++programmaticSheetChange_;
    TabMorvane->setCurrentIndex(static_cast<int>(sheet));
    --programmaticSheetChange_;
}

bool TFrmHoofdFormulier::commitFocusedField()
{
    // This window's field with the focus, also while another window (Explore) is active.
    QWidget* focus = focusWidget();
    if (focus == Cbxdatum) {
        if (Cbxdatum->Commit())
            return true;
        // Refused: the user is brought back to the field, on its own sheet, to correct it.
        if (currentSheet() != TSheet::Grassland)
            TabMorvane->setCurrentIndex(static_cast<int>(TSheet::Grassland));
        raise();
        activateWindow();
        Cbxdatum->setFocus();
        return false;
    }
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* edit = qobject_cast<TSpinEdit*>(w)) {
            edit->Settle();
            break;
        }
    return true;
}

bool TFrmHoofdFormulier::resultSheetShown() const
{
    return TabMorvane->currentIndex() >= 0 && IsResultSheet(currentSheet());
}

void TFrmHoofdFormulier::TabMorvaneChange()
{
    // Turning to a result sheet is an edit of the alternatives when the reference changed,
    // and always says what the calculation has to say, even when nothing changed.
    TMessages messages;
    if (resultSheetShown()) {
        messages = scenario_.TurnToResultSheet();
        AddOnce(messages, calculationToSay(true));
    }
    ShowDocument();
    // The status bar shows the hints of the first three input sheets' fields.
    const TSheet current = currentSheet();
    SetStatusBarHeight(current == TSheet::Herd || current == TSheet::Feeding || current == TSheet::Grassland ? 22 : 0);
    showMessages(messages);
}

void TFrmHoofdFormulier::showResults()
{
    if (!resultSheetShown())
        return;
    // What is shown is the calculation of the inputs shown; inputs that cannot be read have
    // no results, and the tables are empty.
    TBusyCursor busy;
    fillResultTables(scenario_.Calculation().Results);
    if (currentSheet() == TSheet::Graphs)
        guarded([this] { CbxGrafiekChange(); });
}

void TFrmHoofdFormulier::fillResultTables(const TMvUitvoer& results)
{
    // Only the cells whose text changed are written: a refill is mostly the same texts.
    const bool all = !shownResults_;
    if (all)
        shownResults_ = std::make_unique<TMvUitvoer>();
    TMvUitvoer& shown = *shownResults_;
    if (!all && shown == results)
        return;
    for (int s = 0; s < 3; ++s) {
        TStringGrid* grid = detailGrid(s);
        for (int c = 1; c <= 11; ++c) {
            const auto& texts = (results.*DetailColumns[static_cast<std::size_t>(c - 1)].Texts)[s];
            auto& shownTexts = (shown.*DetailColumns[static_cast<std::size_t>(c - 1)].Texts)[s];
            for (int h = 0; h <= MaxHalfDay; ++h)
                if (all || texts[h] != shownTexts[h])
                    grid->setCell(c, h + 3, QString::fromStdString(texts[h]));
        }
    }
    for (int c = SummaryColumnOf(siReference); c <= SummaryColumnOf(siAlternative12); ++c)
        for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row)
            if (all || results.arsam[c][row] != shown.arsam[c][row])
                GrdUitvoerSam->setCell(c, row, QString::fromStdString(SummaryCell(results, c, row)));
    shown = results;
}
