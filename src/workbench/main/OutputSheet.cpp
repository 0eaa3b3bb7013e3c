#include "workbench/main/OutputSheet.h"

#include "scenario/ResultTexts.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/controls/StringGrid.h"
#include "workbench/main/DocumentEditor.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

using enum TNumberId;
using enum TListId;

namespace {

const int SummaryWidths[5] = {210, 120, 120, 150, 150};
constexpr int SummaryLeft = 8;
constexpr int SummaryTop = 84;

}  // namespace

QWidget* WhitePanel(QWidget* panel)
{
    if (!panel)
        panel = new QWidget;
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, Qt::white);
    panel->setPalette(colours);
    return panel;
}

TOutputSheet::TOutputSheet(TDocumentEditor& editor, QWidget* parent) : QWidget(parent), fields_(editor, this)
{
    WhitePanel(this);
    GrdUitvoerSam = new TStringGrid(5, 30, 2, 1, this);
    GrdUitvoerSam->setObjectName(QStringLiteral("GrdUitvoerSam"));
    // Their entries, limits and values are the document's.
    fields_.List(CbxAlt1);
    fields_.List(CbxAlt2);
    for (TNumberId id : {SpeAlt1, SpeAlt2}) {
        TSpinEdit* field = fields_.Number(id);
        field->setFocusPolicy(Qt::ClickFocus);  // out of the tab order
        field->setFixedHeight(22);
    }
    SttAlt1 = new QLabel(QStringLiteral("Alternative 1"), this);
    SttAlt2 = new QLabel(QStringLiteral("Alternative 2"), this);
    LblAlternatives = new QLabel(QStringLiteral("Alternatives"), this);
    SttAlt1->setObjectName(QStringLiteral("SttAlt1"));
    SttAlt2->setObjectName(QStringLiteral("SttAlt2"));
    LblAlternatives->setObjectName(QStringLiteral("LblAlternatives"));
    QFont bold = LblAlternatives->font();
    bold.setBold(true);
    LblAlternatives->setFont(bold);
    // The lists' widths depend on their entries, which the document gives.
    fields_.Show(editor.Document());
    setUpTable();
    placeAlternativeControls();
}

TOutputSheet::~TOutputSheet() = default;

void TOutputSheet::setUpTable()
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
        std::max(fields_.List(CbxAlt1)->sizeHint().width(), fields_.List(CbxAlt2)->sizeHint().width()) + 10;
    for (int c : {3, 4})
        if (GrdUitvoerSam->columnWidth(c) < listWidth)
            GrdUitvoerSam->setColWidth(c, listWidth);
    int width = 8;
    for (int c = 0; c < 5; ++c)
        width += GrdUitvoerSam->columnWidth(c);
    GrdUitvoerSam->setGeometry(SummaryLeft, SummaryTop, width, 30 * 16 + 4);
    setMinimumSize(SummaryLeft + width + 8, SummaryTop + GrdUitvoerSam->height() + 8);
    GrdUitvoerSam->clearSelectionAndCurrent();
}

// Two lists of kinds above the columns of the alternatives, each with its value field
// right-aligned beneath it.
void TOutputSheet::placeAlternativeControls()
{
    QComboBox* CbxAlt1 = fields_.List(TListId::CbxAlt1);
    QComboBox* CbxAlt2 = fields_.List(TListId::CbxAlt2);
    TSpinEdit* SpeAlt1 = fields_.Number(TNumberId::SpeAlt1);
    TSpinEdit* SpeAlt2 = fields_.Number(TNumberId::SpeAlt2);
    int widths[5];
    for (int c = 0; c < 5; ++c)
        widths[c] = GrdUitvoerSam->columnWidth(c);
    const int left = GrdUitvoerSam->x();
    const int width = GrdUitvoerSam->width();
    CbxAlt1->setGeometry(left + width - widths[3] - widths[4] + 8, 28, widths[3] - 10, 22);
    CbxAlt2->setGeometry(left + width - widths[4] + 8, 28, widths[4] - 10, 22);
    // As wide as the longest value any kind shows (a field takes five characters) needs in this
    // font, beside its buttons, and at least the design's 50 pixels; right-aligned under its list.
    for (TSpinEdit* field : {SpeAlt1, SpeAlt2})
        field->setFixedWidth(std::max(50, field->sizeHint().width()));
    SpeAlt1->move(CbxAlt1->x() + CbxAlt1->width() - SpeAlt1->width(), 50);
    SpeAlt2->move(CbxAlt2->x() + CbxAlt2->width() - SpeAlt2->width(), 50);
    LblAlternatives->adjustSize();
    LblAlternatives->move(CbxAlt1->x() - LblAlternatives->width() - 16, 30);
    SttAlt1->hide();
    SttAlt2->hide();
}

void TOutputSheet::Show(const TScenario& document)
{
    fields_.Show(document);
}

void TOutputSheet::ShowResults(const TMvUitvoer& results)
{
    // Only the cells whose text changed are written: a refill is mostly the same texts.
    const bool all = !shown_;
    if (all)
        shown_ = std::make_unique<TMvUitvoer>();
    else if (shown_->arsam == results.arsam)
        return;
    for (int c = SummaryColumnOf(siReference); c <= SummaryColumnOf(siAlternative12); ++c)
        for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row)
            if (all || results.arsam[c][row] != shown_->arsam[c][row])
                GrdUitvoerSam->setCell(c, row, QString::fromStdString(SummaryCell(results, c, row)));
    shown_->arsam = results.arsam;
}
