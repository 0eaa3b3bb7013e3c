// The two alternatives of the Output sheet: their kinds and value fields, and what the Output
// sheet does to them when it is turned to.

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

// The reference number of grazing days of a reference column; 20 without one.
static double referenceDays(const std::array<std::string, SummaryRows>& reference)
{
    const std::string& days = reference[srGrazingDays];
    return days.empty() ? 20 : TextToNumber(days).value_or(20);
}

void TScenario::SetRxSpinEdit(int kind, TNumberId id, const std::array<std::string, SummaryRows>& reference)
{
    if (kind < 0 || kind >= AlternativeKindCount)
        return;
    const TKindSetUp& setUp = KindSetUps[kind];
    const double before = value(id);
    TNumberField& field = number(id);
    if (!setUp.whole)
        field.Type = TNumberField::Float;
    field.Min = setUp.minimum;
    field.Max = kind + 1 == akGrazingDays ? referenceDays(reference) : setUp.maximum;
    if (value(id) != before)
        changed();
    if (!loading_)
        setText(id, reference[static_cast<std::size_t>(SummaryRowOfKind(kind))]);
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
    const int kind = List(sender).Index;
    // The reference the kinds start from: the results of the fields as they were chosen in.
    const std::array<std::string, SummaryRows> reference = referenceColumn();
    if (sender == CbxAlt1) {
        SetRxSpinEdit(kind, SpeAlt1, reference);
        SetRxSpinEdit(kind, SpeAlt2, reference);
        // The second alternative follows the first: same kind, same value.
        selectItem(CbxAlt2, List(CbxAlt1).Index);
        setValue(SpeAlt2, value(SpeAlt1));
    } else {
        SetRxSpinEdit(kind, SpeAlt2, reference);
        // As the Output sheet turned to: the value fields show the values used.
        showResultSheet();
    }
}

void TScenario::SpeAlt1Change()
{
    // The results follow every value typed (they are calculated when read); with both
    // alternatives on the same input, Alternative 2 follows Alternative 1's value.
    if (List(CbxAlt1).Index == List(CbxAlt2).Index)
        setValue(SpeAlt2, value(SpeAlt1));
}

void TScenario::SpeAlt2Change()
{
}

void TScenario::ResetAlternativeValues()
{
    const std::array<std::string, SummaryRows> reference = referenceColumn();
    // A new reference may have another number of grazing days, the limit of that kind.
    for (const auto& [list, field] : {std::pair {CbxAlt1, SpeAlt1}, std::pair {CbxAlt2, SpeAlt2}}) {
        const int kind = List(list).Index;
        const int row = SummaryRowOfKind(kind);
        if (row < 0)
            continue;
        if (kind + 1 == akGrazingDays) {
            const double before = value(field);
            number(field).Max = referenceDays(reference);
            if (value(field) != before)
                changed();
        }
        setText(field, reference[static_cast<std::size_t>(row)]);
    }
}

void TScenario::ShowUsedAlternativeValues()
{
    // Both from the results on screen, before either field changes them.
    const TMvUitvoer& results = Calculation().Results;
    const int row1 = SummaryRowOfKind(List(CbxAlt1).Index);
    const int row2 = SummaryRowOfKind(List(CbxAlt2).Index);
    const std::string used1 = row1 > 0 ? results.arsam[SummaryColumnOf(siAlternative1)][row1] : std::string();
    const std::string used2 = row2 > 0 ? results.arsam[SummaryColumnOf(siAlternative12)][row2] : std::string();
    if (row1 > 0)
        setText(SpeAlt1, used1);
    if (row2 > 0)
        setText(SpeAlt2, used2);
}

void TScenario::showResultSheet()
{
    // Inputs that cannot be read have no results to show; the reading error is the sheet's
    // to say.
    if (Calculation().ReadError)
        return;
    if (referenceColumn() != inputs_.ShownReference && !loading_) {
        ResetAlternativeValues();
        if (Calculation().ReadError)
            return;
    }
    ShowUsedAlternativeValues();
    inputs_.ShownReference = referenceColumn();
}

TMessages TScenario::TurnToResultSheet()
{
    return edit("Alternative values", [&] { showResultSheet(); });
}

TMessages TScenario::UseAsAlternative1(int kind, const std::string& value)
{
    // As the user would: the Output sheet, the kind chosen, the value typed.
    return edit("Use as Alternative 1", [&] {
        showResultSheet();
        pickItem(CbxAlt1, kind);
        setText(SpeAlt1, value);
    });
}

TMessages TScenario::UseAsAlternatives(int kind1, const std::string& value1, int kind2, const std::string& value2)
{
    // In the order the user would: choosing Alternative 1's kind resets Alternative 2.
    return edit("Use as alternatives", [&] {
        showResultSheet();
        pickItem(CbxAlt1, kind1);
        setText(SpeAlt1, value1);
        pickItem(CbxAlt2, kind2);
        setText(SpeAlt2, value2);
    });
}
