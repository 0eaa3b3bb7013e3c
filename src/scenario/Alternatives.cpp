// The two alternatives of the Output sheet: their kinds, value fields and recalculation.

#include "scenario/Scenario.h"
#include "scenario/ScenarioOperation.h"

#include "model/Helpers.h"
#include "scenario/ResultTexts.h"

using enum TNumberId;
using enum TListId;

namespace {

struct TKindSetUp {
    bool whole;
    double minimum, maximum, step;
    int decimals;
};

// Kind 0's maximum is the reference number of grazing days, filled in at run time.
const TKindSetUp KindSetUps[AlternativeKindCount] = {
    {false, 0, 20, 0.5, 1}, {false, 0.1, 20, 0.1, 1}, {true, 0, 3000, 10, 0}, {true, 0, 3000, 100, 0},
    {false, 0, 20, 0.5, 1}, {false, 0, 20, 0.5, 1},   {false, 0, 20, 0.5, 2},
};

}  // namespace

// The reference number of grazing days of the last calculation; 20 without one.
static double referenceDays(const TMvUitvoer& results)
{
    const std::string& days = results.arsam[SummaryColumnOf(siReference)][srGrazingDays];
    return days.empty() ? 20 : TextToNumber(days).value_or(20);
}

void TScenario::SetRxSpinEdit(int kind, TNumberId id)
{
    if (kind < 0 || kind >= AlternativeKindCount)
        return;
    const TKindSetUp& setUp = KindSetUps[kind];
    const double before = value(id);
    TNumberField& field = number(id);
    if (!setUp.whole)
        field.Type = TNumberField::Float;
    field.Min = setUp.minimum;
    field.Max = kind + 1 == akGrazingDays ? referenceDays(last_.Results) : setUp.maximum;
    if (value(id) != before)
        changed();
    if (!loading_)
        setText(id, last_.Results.arsam[SummaryColumnOf(siReference)][SummaryRowOfKind(kind)]);
    const double shown = value(id);
    TNumberField& set = number(id);
    if (setUp.whole)
        set.Type = TNumberField::Integer;
    set.Decimals = setUp.decimals;
    set.Step = setUp.step;
    if (value(id) != shown)
        changed();
    // The field shows the value the calculation takes from it: a reference or a file's value
    // beyond the kind's limits as the limit, at the kind's decimals. No rule runs: the other
    // field keeps its own value.
    if (const std::optional<std::string> settled = Number(id).SettledText()) {
        number(id).Text = *settled;
        changed();
    }
}

void TScenario::CbxAlt1Change(TListId sender)
{
    TOperation operation(*this);
    const int kind = List(sender).Index;
    if (sender == CbxAlt1) {
        SetRxSpinEdit(kind, SpeAlt1);
        SetRxSpinEdit(kind, SpeAlt2);
        // The second alternative follows the first: same kind, same value.
        selectItem(CbxAlt2, List(CbxAlt1).Index);
        setValue(SpeAlt2, value(SpeAlt1));
    } else {
        SetRxSpinEdit(kind, SpeAlt2);
        requestRefresh(TRefreshSender::Sheet);
    }
}

void TScenario::SpeAlt1Change()
{
    const bool sameKind = List(CbxAlt1).Index == List(CbxAlt2).Index;
    if (!Number(SpeAlt1).IsEmpty() && !sameKind)
        requestRefresh(TRefreshSender::ValueField);
    if (sameKind)
        setValue(SpeAlt2, value(SpeAlt1));
}

void TScenario::SpeAlt2Change()
{
    if (!Number(SpeAlt2).IsEmpty())
        requestRefresh(TRefreshSender::ValueField);
}

void TScenario::ResetAlternativeValues()
{
    // A new reference may have another number of grazing days, the limit of that kind.
    for (const auto& [list, field] : {std::pair {CbxAlt1, SpeAlt1}, std::pair {CbxAlt2, SpeAlt2}}) {
        const int kind = List(list).Index;
        const int row = SummaryRowOfKind(kind);
        if (row < 0)
            continue;
        if (kind + 1 == akGrazingDays) {
            const double before = value(field);
            number(field).Max = referenceDays(last_.Results);
            if (value(field) != before)
                changed();
        }
        setText(field, last_.Results.arsam[SummaryColumnOf(siReference)][row]);
    }
}

void TScenario::ShowUsedAlternativeValues()
{
    const int row1 = SummaryRowOfKind(List(CbxAlt1).Index);
    if (row1 > 0)
        setText(SpeAlt1, last_.Results.arsam[SummaryColumnOf(siAlternative1)][row1]);
    const int row2 = SummaryRowOfKind(List(CbxAlt2).Index);
    if (row2 > 0)
        setText(SpeAlt2, last_.Results.arsam[SummaryColumnOf(siAlternative12)][row2]);
}
