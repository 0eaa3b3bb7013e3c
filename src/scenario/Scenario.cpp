/*
 * Builds the scenario document's fields and the start-up state, and runs edits on them. The
 * constructor sets each number field's limits, each list's entries and each grid's headers.
 * StartUp then applies the standards and the alternative kind, and leaves no messages and nothing
 * to undo. Changes made from code go through the lower-case setters, which call changed() to bump
 * the revision only when something differs; this is how a stale calculation is recognised. User
 * edits wrap those setters in edit(), named after the field's label, so that each becomes one undo
 * step. Typing in one number field shares a merge key until LeaveNumber or EndTyping seals the
 * history.
 */
#include "scenario/Scenario.h"

#include "scenario/InputFieldTable.h"
#include "scenario/ProgramVersion.h"
#include "scenario/ResultTexts.h"
#include "scenario/ScenarioOperation.h"

#include <algorithm>
#include <utility>

using enum TNumberId;
using enum TListId;
using enum TGridId;

namespace {

// Step defaults to 1 and decimals to 0, so numberField(I, 0, 100) gives whole numbers 0 to 100 in
// steps of 1. The text is left as the field's default.
TNumberField numberField(TNumberField::ValueType type, double minimum, double maximum, double step = 1,
                         int decimals = 0)
{
    TNumberField field;
    field.Type = type;
    field.Min = minimum;
    field.Max = maximum;
    field.Step = step;
    field.Decimals = decimals;
    return field;
}

TListField listField(std::vector<std::string> items)
{
    TListField field;
    field.Items = std::move(items);
    field.Index = 0;  // a list given its entries shows the first one
    return field;
}

// Shared by two lists, both of which start on "Yes" at index 0.
const std::vector<std::string> YesNo = {"Yes", "No"};

}  // namespace

// The version number is derived once here and kept for ToFile to write as the version item.
TScenario::TScenario() : programVersionNumber_(ProgramVersionNumberOf(VersionText("VERSION")))
{
    constexpr auto I = TNumberField::Integer;
    constexpr auto F = TNumberField::Float;
    // A real without decimals: its hint shows the limits as reals, and the file stores it as one.
    number(SpenKoe) = numberField(F, 1, 300);
    number(SpeMelknivo) = numberField(I, 7000, 10000, 100);
    for (TNumberId id : {SpePercPar1, SpePercPar2, SpePercPar3, SpePercRas1, SpePercRas2})
        number(id) = numberField(I, 0, 100);
    number(SpeTkt) = numberField(I, 300, 500);
    number(SpeGewicht) = numberField(I, 400, 1000);
    number(SpePerceelOpp) = numberField(F, 0.1, 50, 0.1, 1);
    number(SpePerceelOpp).MaxTypedLength = 3;
    number(SpeHergroei) = numberField(I, 10, 100);
    number(SpeGrasaanbod) = numberField(I, 100, 4000, 100);
    number(SpeUrenWeidegang) = numberField(I, 1, 20);
    number(SpeBiomassa05) = numberField(I, 0, 4000, 100);
    number(SpeVorigDagen) = numberField(I, 0, 20);
    number(SpeVorigRest) = numberField(I, 0, 1500);
    number(SpenMestflat) = numberField(I, 0, 30);
    number(SpenUrlozing) = numberField(I, 0, 30);
    number(SpeOppMestflat) = numberField(F, 0, 2, 0.01, 2);
    number(SpeOppUrplek) = numberField(F, 0, 2, 0.01, 2);
    // Until a kind is applied: a real 1 between 1 and 100 with one decimal.
    for (TNumberId id : {SpeAlt1, SpeAlt2}) {
        number(id) = numberField(F, 1, 100, 1, 1);
        number(id).Text = "1.0";
    }

    list(CbxSysteem) = listField({"Rotational grazing", "Permanent grazing"});
    // Starts with the entries for system index 0, which include "Open", matching the first entry
    // of CbxSysteem.
    list(CbxZode) = listField(TillerDensities(0));
    list(CbxOntwatering) = listField(YesNo);
    list(CbxEngelsraai) = listField({"< 50", "> 50"});
    list(CbxGrondsoort) = listField({"Sand", "Clay", "Peat"});
    list(CbxJaargift) = listField({"200", "300", "400"});
    list(CbxVorigGebruik) = listField({"Mowing", "Grazing", "First cut"});
    list(CbxBloten) = listField(YesNo);
    for (TListId id : {CbxAlt1, CbxAlt2}) {
        // The alternative lists hold the kind texts with nothing chosen (-1) until StartUp selects
        // a kind.
        list(id).Items.assign(AlternativeKindTexts.begin(), AlternativeKindTexts.end());
        list(id).Index = -1;
    }

    const std::vector<std::string> classes = {"< 60", "60 - 120", "120 - 200", "200 - 305", "> 305"};
    // Row 0 holds the five headings and column 0 holds the five days-in-milk classes in rows 1 to
    // 5.
    TTextGrid& production = grid(GrdProductie) = TTextGrid(5, 6, 1);
    const std::vector<std::string> productionHeads = {"Days in milk (DIM)", "Percentage (%)", "Milk (kg/day)",
                                                      "Fatt (%)", "Protein (%)"};
    for (int c = 0; c < 5; ++c)
        production.SetCell(c, 0, productionHeads[static_cast<std::size_t>(c)]);
    for (int r = 1; r <= 5; ++r)
        production.SetCell(0, r, classes[static_cast<std::size_t>(r - 1)]);

    // Column 1's heading spans rows 0 and 1, and cell (0, 1) heads the class column; the classes
    // fill rows 2 to 6.
    TTextGrid& concentrate = grid(GrdKrachtvoer) = TTextGrid(2, 7, 2);
    concentrate.SetCell(1, 0, "Concentrate");
    concentrate.SetCell(1, 1, "(kg/cow/day)");
    concentrate.SetCell(0, 1, "Days in milk (DIM)");
    for (int r = 2; r <= 6; ++r)
        concentrate.SetCell(0, r, classes[static_cast<std::size_t>(r - 2)]);

    // Row 0 holds the names and row 1 the units of columns 1 to 7, and rows 2 to 8 hold one feed
    // each.
    TTextGrid& feeds = grid(GrdVoeders) = TTextGrid(8, 9, 2);
    const std::vector<std::string> feedHeads = {"Yield",     "DM",  "VEM",       "Crude Protein",
                                                "Rough Ash", "VOS", "Fill Value"};
    const std::vector<std::string> feedUnits = {"(kg dm)",   "(g/kg)",    "(g/kg dm)", "(g/kg dm)",
                                                "(g/kg dm)", "(g/kg dm)", "(/kg dm)"};
    const std::vector<std::string> feedNames = {
        "Concentrate",   "Maize silage",        "Grass silage", "Pressed sugar beet pulp ",
        "Brewers grain", "Pressed potato pulp", "Other"};
    for (int c = 1; c <= 7; ++c) {
        feeds.SetCell(c, 0, feedHeads[static_cast<std::size_t>(c - 1)]);
        feeds.SetCell(c, 1, feedUnits[static_cast<std::size_t>(c - 1)]);
    }
    for (int r = 2; r <= 8; ++r)
        feeds.SetCell(0, r, feedNames[static_cast<std::size_t>(r - 2)]);

    // Same heading layout as the feeds grid, with a single data row, row 2, for grass.
    TTextGrid& grass = grid(GrdGras) = TTextGrid(8, 3, 2);
    const std::vector<std::string> grassHeads = {
        "DM", "VEM", "Crude Protein", "Rough Ash", "FOM (Fermental Organic Matter", "VOS", "Fill Value"};
    const std::vector<std::string> grassUnits = {"(g/kg)",    "(g/kg ds)", "(g/kg ds)", "(g/kg ds)",
                                                 "(g/kg ds)", "(g/kg ds)", "(/kg ds)"};
    for (int c = 1; c <= 7; ++c) {
        grass.SetCell(c, 0, grassHeads[static_cast<std::size_t>(c - 1)]);
        grass.SetCell(c, 1, grassUnits[static_cast<std::size_t>(c - 1)]);
    }
    grass.SetCell(0, 2, "Grass");
}

TScenario TScenario::StartUp()
{
    TScenario scenario;
    scenario.SetAllStandards();
    scenario.SetAllStandards();
    // Puts the alternatives back against the reference column of the standards just applied.
    scenario.showResultSheet();
    // Chooses the kind at index 4 for Alternative 1, and then runs its rule for both lists.
    scenario.selectItem(CbxAlt1, 4);
    scenario.CbxAlt1Change(CbxAlt1);
    scenario.CbxAlt1Change(CbxAlt2);
    // What the start-up steps said and recorded is dropped, so the program opens with nothing to
    // say or undo.
    scenario.messages_.clear();
    scenario.history_.Clear();
    return scenario;
}

std::vector<std::string> TScenario::TillerDensities(int grazingSystem)
{
    // An open sward is not offered for permanent grazing.
    if (grazingSystem == 1)
        return {"Normal", "Dense", "Very dense"};
    // The indices shift between systems: "Normal" is index 1 here but index 0 for permanent
    // grazing.
    return {"Open", "Normal", "Dense", "Very dense"};
}

namespace {

// Two texts of a field that read as the same value are the same input: the calculation and
// the file see no difference between "0" and "0.0".
bool sameInput(const TNumberField& a, const TNumberField& b)
{
    // Emptiness is compared as well, so an empty field and a field typed "0" differ even where
    // both read as the same value.
    return a.IsEmpty() == b.IsEmpty() && a.Value() == b.Value() && a.Type == b.Type && a.Min == b.Min && a.Max == b.Max
           && a.Decimals == b.Decimals && a.Step == b.Step;
}

}  // namespace

bool TScenario::TInputs::SameFields(const TInputs& other) const
{
    // ShownReference is left out, so a change of it alone never counts as a step.
    return std::equal(Numbers.begin(), Numbers.end(), other.Numbers.begin(), sameInput) && Lists == other.Lists
           && Grids == other.Grids && Day == other.Day && ToppingVisible == other.ToppingVisible
           && ResidualVisible == other.ResidualVisible;
}

// ---- Messages ---------------------------------------------------------------------------------

void TScenario::say(TMessageKind kind, const std::string& text)
{
    AddOnce(messages_, kind, text);
}

std::string TScenario::code(TListId id)
{
    std::vector<std::string> unknown;
    // Unknown texts are said as errors, but the word is still returned for the calculation to use.
    std::string word = TextToCode(List(id).Text(), unknown);
    for (const std::string& message : unknown)
        say(TMessageKind::Error, message);
    return word;
}

// ---- Field changes ----------------------------------------------------------------------------

void TScenario::setText(TNumberId id, std::string text)
{
    TNumberField& field = number(id);
    // An identical text changes nothing and runs no rule, so a rule that writes back a field's
    // current text sets off nothing further.
    if (field.Text == text)
        return;
    field.Text = std::move(text);
    changed();
    runChangeRule(id);
}

void TScenario::setValue(TNumberId id, double value)
{
    // A value for which the field gives no text leaves the field as it is.
    if (std::optional<std::string> text = Number(id).TextOf(value))
        setText(id, std::move(*text));
}

void TScenario::setCell(TGridId id, int col, int row, std::string text)
{
    // SetCell reports whether the text changed, and only then does the revision move.
    if (grid(id).SetCell(col, row, std::move(text)))
        changed();
}

void TScenario::selectItem(TListId id, long long index)
{
    // Only a change of the chosen index counts, so selecting the current entry again is no change.
    const int before = List(id).Index;
    list(id).Select(index);
    if (List(id).Index != before)
        changed();
}

void TScenario::setItems(TListId id, std::vector<std::string> items)
{
    TListField& field = list(id);
    // New entries always select the first one, or -1 when the list is empty. For example,
    // switching to permanent grazing leaves the tiller list on "Normal".
    if (field.Items == items && field.Index == 0)
        return;
    field.Items = std::move(items);
    field.Index = field.Items.empty() ? -1 : 0;
    changed();
}

void TScenario::setDayText(std::string_view text)
{
    // Compared by value, so retyping the same day in another form is no change.
    const double before = inputs_.Day.Value;
    inputs_.Day.SetText(text);
    if (inputs_.Day.Value != before)
        changed();
}

void TScenario::setRange(TNumberId id, TNumberField::ValueType type, double minimum, double maximum, int decimals,
                         double step)
{
    TNumberField& field = number(id);
    const double before = field.Value();
    field.Type = type;
    field.Min = minimum;
    field.Max = maximum;
    field.Decimals = decimals;
    field.Step = step;
    // The text stays; what it reads as may not.
    if (field.Value() != before)
        changed();
}

void TScenario::runChangeRule(TNumberId id)
{
    // Only these nine fields have change rules; any other number field changes without running
    // anything further.
    switch (id) {
    case SpeMelknivo: SpeMelknivoChange(); break;
    case SpePercPar1: SpePercPar1Change(); break;
    case SpePercPar2: SpePercPar2Change(); break;
    case SpePercPar3: SpePercPar3Change(); break;
    case SpePercRas1: SpePercRas1Change(); break;
    case SpePercRas2: SpePercRas2Change(); break;
    case SpeGrasaanbod: SpeGrasaanbodChange(); break;
    case SpeAlt1: SpeAlt1Change(); break;
    case SpeAlt2: SpeAlt2Change(); break;
    default: break;
    }
}

// ---- Edits ------------------------------------------------------------------------------------

namespace {

// A label without the unit in parentheses at its end: what a step is named after.
std::string withoutUnit(std::string label)
{
    // For example, "Paddock size (ha)" becomes "Paddock size". A label that starts with "(" is
    // kept whole because open must be above 0.
    if (!label.empty() && label.back() == ')') {
        const std::size_t open = label.rfind('(');
        if (open != std::string::npos && open > 0)
            label.erase(label.find_last_not_of(' ', open - 1) + 1);
    }
    return label;
}

std::string numberKey(TNumberId id)
{
    // Gives one key per field, so successive texts in the same field merge into one undo step.
    return "number " + std::to_string(static_cast<int>(id));
}

}  // namespace

TMessages TScenario::SetText(TNumberId id, std::string text)
{
    return edit(
        withoutUnit(RowOf(id).Label), [&] { setText(id, std::move(text)); }, numberKey(id));
}

TMessages TScenario::LeaveNumber(TNumberId id)
{
    TMessages messages = edit(
        withoutUnit(RowOf(id).Label),
        [&] {
            // The settled text goes through setText, so its change rule runs only when the shown
            // text actually changes.
            if (std::optional<std::string> text = Number(id).SettledText())
                setText(id, std::move(*text));
        },
        numberKey(id));
    // Sealed after the edit, so the next keys typed in this field start a new step.
    history_.Seal();
    return messages;
}

void TScenario::EndTyping()
{
    history_.Seal();
}

TMessages TScenario::PickItem(TListId id, int index)
{
    // There is no merge key, so each pick is a step of its own; the label keeps its unit.
    return edit(RowOf(id).Label, [&] { pickItem(id, index); });
}

void TScenario::pickItem(TListId id, int index)
{
    // The rule below runs even when the index stayed, as a user's choice always runs it.
    selectItem(id, index);
    switch (id) {
    case CbxVorigGebruik:
    // CbxBloten shares the previous-use rule.
    case CbxBloten: CbxVorigGebruikChange(); break;
    case CbxSysteem: CbxSysteemChange(); break;
    case CbxZode: CbxZodeChange(); break;
    case CbxOntwatering: CbxOntwateringChange(); break;
    case CbxEngelsraai: CbxEngelsraaiChange(); break;
    case CbxAlt1:
    // Both alternative lists run one rule, which is told which list sent it.
    case CbxAlt2: CbxAlt1Change(id); break;
    default: break;
    }
}

TMessages TScenario::CbxdatumExit(double value)
{
    return edit(DayFieldRow.Label, [&] {
        // Passing through the field changes nothing: an allowance typed since stays.
        if (inputs_.Day.Value == value)
            return;
        inputs_.Day.Value = value;
        changed();
        // The day must be stored before these run, since the allowance is taken from its month.
        DefaultGrassAllowance();
        UpdateGrassComposition();
    });
}

// ---- Undo -------------------------------------------------------------------------------------

void TScenario::Undo()
{
    if (!history_.CanUndo())
        return;
    // The whole input set is replaced, including ShownReference, and the revision moves so that
    // the calculation is made again.
    inputs_ = history_.Undo();
    changed();
}

void TScenario::Redo()
{
    if (!history_.CanRedo())
        return;
    inputs_ = history_.Redo();
    changed();
}
