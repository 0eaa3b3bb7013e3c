#include "scenario/compare/ComparedInputs.h"

#include "model/Helpers.h"
#include "scenario/InputFieldTable.h"
#include "scenario/Scenario.h"

using enum TNumberId;
using enum TListId;
using enum TGridId;

namespace {

std::string joined(const std::string& a, const std::string& b)
{
    return a.empty() ? b : b.empty() ? a : a + " " + b;
}

// The fixed rows of a grid's column, as one text: a heading and its unit.
std::string columnHeading(const TTextGrid& grid, int col)
{
    std::string text;
    for (int row = 0; row < grid.FixedRows(); ++row)
        text = joined(text, Trimmed(grid.Cell(col, row)));
    return text;
}

class TInputList {
public:
    void number(TNumberId id)
    {
        auto [label, unit] = SplitUnit(RowOf(id).Label);
        add({TComparedInput::Number, static_cast<int>(id), 0, 0, std::move(label), std::move(unit)});
    }
    void list(TListId id)
    {
        auto [label, unit] = SplitUnit(RowOf(id).Label);
        add({TComparedInput::List, static_cast<int>(id), 0, 0, std::move(label), std::move(unit)});
    }
    void day() { add({TComparedInput::Day, 0, 0, 0, DayFieldRow.Label, {}}); }
    // Each cell a user types in, row by row, labelled by its row's heading (after what column
    // 0's heading says the rows are) and its column's heading, with the column's unit.
    void grid(const TScenario& empty, TGridId id)
    {
        const TTextGrid& grid = empty.Grid(id);
        const std::string rowsAre = columnHeading(grid, 0);
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
            for (int col = 1; col < grid.Columns(); ++col) {
                auto [heading, unit] = SplitUnit(columnHeading(grid, col));
                add({TComparedInput::Cell, static_cast<int>(id), col, row,
                     joined(rowsAre, Trimmed(grid.Cell(0, row))) + ": " + heading, std::move(unit)});
            }
    }
    // The kind of an alternative, then its value, which has no label of its own on the sheet.
    void alternative(TListId kind, TNumberId value)
    {
        list(kind);
        const int kindEntry = static_cast<int>(inputs_.size()) - 1;
        add({TComparedInput::Number, static_cast<int>(value), 0, 0, inputs_.back().Label + " value", {}, kindEntry});
    }

    std::vector<TComparedInput> take() { return std::move(inputs_); }

private:
    void add(TComparedInput input) { inputs_.push_back(std::move(input)); }

    std::vector<TComparedInput> inputs_;
};

}  // namespace

std::pair<std::string, std::string> SplitUnit(std::string_view label)
{
    const std::string text = Trimmed(label);
    if (text.empty() || text.back() != ')')
        return {text, {}};
    // Back to the parenthesis that opens the last group; a heading may hold one of its own.
    int depth = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == ')')
            ++depth;
        else if (text[i] == '(' && --depth == 0)
            return i == 0 ? std::pair {text, std::string()} : std::pair {Trimmed(text.substr(0, i)), text.substr(i)};
    }
    return {text, {}};
}

std::string TComparedInput::Text(const TScenario& scenario) const
{
    switch (Kind) {
    case Number: return scenario.Number(static_cast<TNumberId>(Id)).Text;
    case List: return scenario.List(static_cast<TListId>(Id)).Text();
    case Cell: return scenario.Grid(static_cast<TGridId>(Id)).Cell(Col, Row);
    case Day: break;
    }
    const TDayField& day = scenario.Cbxdatum();
    try {
        return DayNumberText(day.DayOfYear());
    } catch (const std::exception&) {
        return day.Text();  // no day and month: the digits as typed
    }
}

const std::vector<TComparedInput>& ComparedInputs()
{
    static const std::vector<TComparedInput> inputs = [] {
        const TScenario empty;
        TInputList list;
        for (TNumberId id : {SpenKoe, SpeMelknivo, SpePercPar1, SpePercPar2, SpePercPar3, SpePercRas1, SpePercRas2,
                             SpeTkt, SpeGewicht})
            list.number(id);
        list.grid(empty, GrdProductie);
        list.grid(empty, GrdKrachtvoer);
        list.grid(empty, GrdVoeders);
        list.number(SpePerceelOpp);
        for (TListId id : {CbxSysteem, CbxZode, CbxOntwatering, CbxEngelsraai, CbxGrondsoort, CbxJaargift})
            list.list(id);
        list.day();
        for (TNumberId id : {SpeHergroei, SpeGrasaanbod, SpeUrenWeidegang, SpeBiomassa05})
            list.number(id);
        list.list(CbxVorigGebruik);
        list.list(CbxBloten);
        list.number(SpeVorigDagen);
        list.number(SpeVorigRest);
        list.grid(empty, GrdGras);
        for (TNumberId id : {SpenMestflat, SpenUrlozing, SpeOppMestflat, SpeOppUrplek})
            list.number(id);
        list.alternative(CbxAlt1, SpeAlt1);
        list.alternative(CbxAlt2, SpeAlt2);
        return list.take();
    }();
    return inputs;
}
