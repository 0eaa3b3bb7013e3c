// The alternatives' controls above the summary table: two lists of kinds, each with its
// value field right-aligned beneath it.

#include "workbench/main/MainWindow.h"

#include "workbench/controls/SpinEdit.h"
#include "workbench/controls/StringGrid.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

void TFrmHoofdFormulier::PlaceAlternativeControls()
{
    QComboBox* CbxAlt1 = listWidget(TListId::CbxAlt1);
    QComboBox* CbxAlt2 = listWidget(TListId::CbxAlt2);
    TSpinEdit* SpeAlt1 = numberWidget(TNumberId::SpeAlt1);
    TSpinEdit* SpeAlt2 = numberWidget(TNumberId::SpeAlt2);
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
