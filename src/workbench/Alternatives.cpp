// The two alternatives above the summary table: their kinds, values and recalculation.

#include "MainWindow.h"

#include "Helpers.h"
#include "SpinEdit.h"
#include "StringGrid.h"

#include <QComboBox>
#include <QLabel>

// Maps an alternative kind (combo index 0..6) to the summary-table row whose column-2 value
// SetRxSpinEdit copies into the field and the Explore window uses for the unit.
int SummaryRowOfKind(int comboIndex);

namespace {

// Entry rules of one alternative kind: whole picks integer entry, minimum and maximum bound the
// field, step is the spin increment and decimals the digits shown.
struct TKindSetUp {
    bool whole;
    double minimum, maximum, step;
    int decimals;
};

// Kind 0's maximum is the reference number of grazing days, filled in at run time.
const TKindSetUp KindSetUps[7] = {
    {false, 0, 20, 0.5, 1},   {false, 0.1, 20, 0.1, 1}, {true, 0, 3000, 10, 0}, {true, 0, 3000, 100, 0},
    {false, 0, 20, 0.5, 1},   {false, 0, 20, 0.5, 1},   {false, 0, 20, 0.5, 2},
};

} // namespace

void TFrmHoofdFormulier::PlaceAlternativeControls()
{
    int widths[5];
    for (int c = 0; c < 5; ++c)
        widths[c] = GrdUitvoerSam->columnWidth(c);
    const int left = GrdUitvoerSam->x();
    const int width = GrdUitvoerSam->width();
    // Each box sits over one of the last two summary columns, 8 px in from its left edge and 2 px
    // short of its right. Example: grid at x 10, width 600, column 3 120 px and column 4 100 px
    // gives CbxAlt1 at x 398 with width 110.
    CbxAlt1->setGeometry(left + width - widths[3] - widths[4] + 8, 28, widths[3] - 10, 22);
    CbxAlt2->setGeometry(left + width - widths[4] + 8, 28, widths[4] - 10, 22);
    // The value fields hang right-aligned under their boxes: the boxes run from y 28 to 50.
    SpeAlt1->move(CbxAlt1->x() + CbxAlt1->width() - 50, 50);
    SpeAlt2->move(CbxAlt2->x() + CbxAlt2->width() - 50, 50);
    // Sized to its text first, so it ends 16 px left of the first box whatever the label says.
    LblAlternatives->adjustSize();
    LblAlternatives->move(CbxAlt1->x() - LblAlternatives->width() - 16, 30);
    SttAlt1->hide();
    SttAlt2->hide();
}

void TFrmHoofdFormulier::SetRxSpinEdit(int kind, TSpinEdit* field)
{
    // An unselected combo gives -1 and leaves the field as it is.
    if (kind < 0 || kind > 6)
        return;
    const TKindSetUp& setUp = KindSetUps[kind];
    if (!setUp.whole)
        field->setValueType(TSpinEdit::Float);
    double maximum = setUp.maximum;
    // Kind 0 is capped by the reference grazing days in cell (2,2): "150" gives 150; an empty or
    // unreadable cell gives 20.
    if (kind == 0) {
        const QString days = GrdUitvoerSam->cell(2, 2).trimmed();
        maximum = days.isEmpty() ? 20 : TextToNumber(days.toStdString()).value_or(20);
    }
    field->setMinValue(setUp.minimum);
    field->setMaxValue(maximum);
    // While loading, the field keeps the value the load gave it instead of taking the summary
    // value.
    if (!Loading)
        field->setText(GrdUitvoerSam->cell(2, SummaryRowOfKind(kind)));
    if (setUp.whole)
        field->setValueType(TSpinEdit::Integer);
    field->setDecimals(setUp.decimals);
    field->setIncrement(setUp.step);
}

void TFrmHoofdFormulier::CbxAlt1Change(QComboBox* sender)
{
    // Both boxes share this handler; a tag of 1 marks the first alternative.
    const bool first = sender->property("tag").toInt() == 1;
    if (first) {
        // Alternative 2 is reset to alternative 1's kind and value.
        SetRxSpinEdit(sender->currentIndex(), SpeAlt1);
        SetRxSpinEdit(sender->currentIndex(), SpeAlt2);
        CbxAlt2->setCurrentIndex(CbxAlt1->currentIndex());
        SpeAlt2->setValue(SpeAlt1->value());
    } else {
        SetRxSpinEdit(sender->currentIndex(), SpeAlt2);
        TabMorvaneChange(CbxAlt2);
    }
}

void TFrmHoofdFormulier::SpeAlt1Change()
{
    // With two different kinds this field alone triggers a recalculation; with the same kind its
    // value is mirrored into SpeAlt2 instead.
    if (!SpeAlt1->isEmpty() && CbxAlt1->currentIndex() != CbxAlt2->currentIndex())
        TabMorvaneChange(SpeAlt1);
    if (CbxAlt1->currentIndex() == CbxAlt2->currentIndex())
        SpeAlt2->setValue(SpeAlt1->value());
}

void TFrmHoofdFormulier::SpeAlt2Change()
{
    if (!SpeAlt2->isEmpty())
        TabMorvaneChange(SpeAlt2);
}
