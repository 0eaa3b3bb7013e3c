#include "scenario/compare/Comparison.h"

#include "files/ScenarioErrors.h"
#include "model/Helpers.h"
#include "scenario/ResultTexts.h"
#include "scenario/Scenario.h"
#include "scenario/compare/ComparedInputs.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

void note(TComparedScenario& compared, const std::string& message)
{
    if (std::find(compared.Messages.begin(), compared.Messages.end(), message) == compared.Messages.end())
        compared.Messages.push_back(message);
}

void note(TComparedScenario& compared, const TMessages& messages)
{
    for (const TMessage& message : messages)
        note(compared, message.Text);
}

// The inputs as they are and their calculation: what the results sheets would show. Inputs that
// cannot be read have no results.
void takeCalculation(const TScenario& document, TComparedScenario& compared)
{
    for (const TComparedInput& input : ComparedInputs())
        compared.Inputs.push_back(input.Text(document));
    const TScenario::TCalculation& calculation = document.Calculation();
    compared.Results = calculation.Results;
    note(compared, calculation.Said(TMessageKind::Error));
    if (calculation.Error || calculation.ReadError)
        compared.State = TComparedScenario::CalculationError;
}

int decimalsOf(const std::string& text)
{
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// A signed text: "+" before what is above zero; FormatFixed writes no minus on a zero.
std::string signedText(double value, int decimals, int* direction)
{
    std::string text = FormatFixed(value, decimals);
    *direction = text.front() == '-' ? -1 : text.find_first_not_of("0.") == std::string::npos ? 0 : 1;
    return *direction > 0 ? "+" + text : text;
}

std::optional<TDifference> difference(const std::string& first, const std::string& other, const std::string& unit)
{
    const std::optional<double> a = TextToNumber(first);
    const std::optional<double> b = TextToNumber(other);
    const int decimals = std::min(3, std::max(decimalsOf(first), decimalsOf(other)));
    if (!a || !b || !std::isfinite(*b - *a))
        return std::nullopt;
    TDifference found;
    found.Absolute = signedText(*b - *a, decimals, &found.Direction);
    // A share is compared in points: a percentage of it would read as one more share. Nor is
    // there a percentage of nothing.
    const bool share = unit.starts_with("(%");
    if (!share && *a != 0) {
        int ignored = 0;
        found.Percent = signedText((*b - *a) / std::fabs(*a) * 100, 1, &ignored);
    }
    return found;
}

TComparisonRow heading(std::string label, std::size_t scenarios)
{
    TComparisonRow row;
    row.Kind = TComparisonRow::Heading;
    row.Label = std::move(label);
    row.Cells.resize(scenarios);
    row.Differences.resize(scenarios);
    row.DiffersFromFirst.resize(scenarios);
    return row;
}

bool readable(const TComparedScenario& scenario)
{
    return scenario.State != TComparedScenario::Unreadable && scenario.Inputs.size() == ComparedInputs().size();
}

// The alternative value's unit: its kind's, when every scenario read has chosen the same kind.
std::string kindUnit(const std::vector<TComparedScenario>& scenarios, int kindEntry)
{
    std::optional<std::string> kind;
    for (const TComparedScenario& scenario : scenarios) {
        if (!readable(scenario))
            continue;
        const std::string& text = scenario.Inputs[static_cast<std::size_t>(kindEntry)];
        if (kind && *kind != text)
            return {};
        kind = text;
    }
    for (int index = 0; kind && index < AlternativeKindCount; ++index)
        if (*kind == AlternativeKindTexts[static_cast<std::size_t>(index)])
            return SummaryUnit(SummaryRowOfKind(index));
    return {};
}

void addInputs(TComparison& comparison, const std::vector<TComparedScenario>& scenarios)
{
    const std::size_t count = scenarios.size();
    std::vector<TComparisonRow> rows;
    const std::vector<TComparedInput>& inputs = ComparedInputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string* first = nullptr;
        bool differs = false;
        for (const TComparedScenario& scenario : scenarios) {
            if (!readable(scenario))
                continue;
            const std::string& text = scenario.Inputs[i];
            differs = differs || (first && *first != text);
            first = first ? first : &text;
        }
        if (!differs) {
            ++comparison.EqualInputs;
            continue;
        }
        TComparisonRow row = heading(inputs[i].Label, count);
        row.Kind = TComparisonRow::Input;
        row.Unit = inputs[i].KindEntry >= 0 ? kindUnit(scenarios, inputs[i].KindEntry) : inputs[i].Unit;
        const int kindEntry = inputs[i].KindEntry;
        for (std::size_t k = 0; k < count; ++k) {
            if (!readable(scenarios[k]))
                continue;
            row.Cells[k] = scenarios[k].Inputs[i];
            if (k == 0 || !readable(scenarios[0]))
                continue;
            row.DiffersFromFirst[k] = row.Cells[k] != row.Cells[0];
            const auto kind = static_cast<std::size_t>(kindEntry);
            if (kindEntry < 0 || scenarios[k].Inputs[kind] == scenarios[0].Inputs[kind])
                row.Differences[k] = difference(row.Cells[0], row.Cells[k], row.Unit);
        }
        rows.push_back(std::move(row));
    }
    comparison.DifferingInputs = static_cast<int>(rows.size());
    comparison.Rows.push_back(heading("INPUTS THAT DIFFER (" + std::to_string(comparison.EqualInputs) + " of "
                                          + std::to_string(inputs.size()) + " inputs are equal)",
                                      count));
    std::move(rows.begin(), rows.end(), std::back_inserter(comparison.Rows));
}

void addResults(TComparison& comparison, const std::vector<TComparedScenario>& scenarios)
{
    const std::size_t count = scenarios.size();
    const int column = SummaryColumnOf(comparison.Situation);
    comparison.Rows.push_back(heading("RESULTS: " + SituationTitle(comparison.Situation), count));
    for (int summaryRow = FirstSummaryRow; summaryRow <= LastSummaryRow; ++summaryRow) {
        if (SummaryLabel(summaryRow).empty())
            continue;
        TComparisonRow row = heading(Trimmed(SummaryLabel(summaryRow)), count);
        if (IsSummaryHeading(summaryRow)) {
            comparison.Rows.push_back(std::move(row));
            continue;
        }
        row.Kind = TComparisonRow::Result;
        row.Unit = SummaryUnit(summaryRow);
        for (std::size_t k = 0; k < count; ++k) {
            row.Cells[k] = scenarios[k].Results.arsam[column][summaryRow];
            if (k > 0)
                row.Differences[k] = difference(row.Cells[0], row.Cells[k], row.Unit);
        }
        comparison.Rows.push_back(std::move(row));
    }
}

}  // namespace

TComparedScenario CompareFile(const std::string& path, std::string name)
{
    TComparedScenario compared;
    compared.Name = std::move(name);
    compared.FileName = path;
    TScenario document = TScenario::Standards();
    try {
        note(compared, document.LoadScenario(path, true));
    } catch (const EScenarioFileError& error) {
        compared.State = TComparedScenario::Unreadable;
        note(compared, error.what());
        return compared;
    }
    takeCalculation(document, compared);
    return compared;
}

TComparedScenario CompareDocument(const TScenario& document, std::string name)
{
    TComparedScenario compared;
    compared.Name = std::move(name);
    compared.FileName = document.FileName();
    takeCalculation(document, compared);
    return compared;
}

TComparison Compare(const std::vector<TComparedScenario>& scenarios, int situation)
{
    TComparison comparison;
    comparison.Situation = std::clamp(situation, 0, SituationCount - 1);
    for (const TComparedScenario& scenario : scenarios)
        comparison.Names.push_back(scenario.Name);
    const bool anyMessage =
        std::any_of(scenarios.begin(), scenarios.end(), [](const TComparedScenario& s) { return !s.Messages.empty(); });
    if (anyMessage) {
        TComparisonRow row = heading("Message", scenarios.size());
        row.Kind = TComparisonRow::Message;
        for (std::size_t k = 0; k < scenarios.size(); ++k)
            for (const std::string& message : scenarios[k].Messages)
                row.Cells[k] += (row.Cells[k].empty() ? "" : "; ") + message;
        comparison.Rows.push_back(std::move(row));
    }
    addInputs(comparison, scenarios);
    addResults(comparison, scenarios);
    return comparison;
}

std::string SituationTitle(int situation)
{
    return Trimmed(SummaryHeader(SummaryColumnOf(situation)));
}

int ComparisonStatus(const std::vector<TComparedScenario>& scenarios)
{
    int status = 0;
    for (const TComparedScenario& scenario : scenarios) {
        if (scenario.State == TComparedScenario::Unreadable)
            return 2;
        if (scenario.State == TComparedScenario::CalculationError)
            status = 1;
    }
    return status;
}

const std::vector<TComparedQuantity>& ComparedQuantities()
{
    // The detail columns the seven graphs draw; the allowance per cow and the disturbed growth
    // are in no graph.
    static const std::vector<TComparedQuantity> quantities = [] {
        std::vector<TComparedQuantity> list;
        for (const TDetailColumn& column : DetailColumns) {
            if (column.Texts == &TMvUitvoer::arAllowancePerCow || column.Texts == &TMvUitvoer::arDisturbedGrowth)
                continue;
            std::string unit = column.Head2;
            list.push_back(
                {std::string(column.Head0) + " " + column.Head1, unit.substr(1, unit.size() - 2), column.Texts});
        }
        return list;
    }();
    return quantities;
}

std::vector<TGraphPoint> HalfDaySeries(const TMvUitvoer& results, const TComparedQuantity& quantity, int situation)
{
    std::vector<TGraphPoint> points;
    const auto& texts = (results.*quantity.Texts)[std::clamp(situation, 0, SituationCount - 1)];
    for (int halfDay = 0; halfDay <= MaxHalfDay; ++halfDay)
        if (const std::optional<double> value = TextToNumber(texts[halfDay]))
            points.push_back({static_cast<double>(halfDay), *value});
    return points;
}
