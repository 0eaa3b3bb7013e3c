/*
 * Builds a side-by-side comparison of scenarios. Each scenario, read from a file by CompareFile or
 * taken from an open document by CompareDocument, becomes a TComparedScenario holding its input
 * texts in ComparedInputs order, its results and its messages without repeats. TComparisonColumns
 * takes these one by one through Add. It keeps the first readable scenario's inputs whole, and for
 * each other scenario only the inputs that differ from it. Table then walks ForEachRow to give a
 * message row, one row per differing input and one row per summary line of the chosen situation,
 * each with differences against column 0.
 */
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

// Keeps only the first of equal messages, so a message given by both loading and calculating shows
// once; messages stay in the order they came.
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
    // Inputs are taken even when the calculation fails, so such a scenario still has every input
    // and stays readable.
    for (const TComparedInput& input : ComparedInputs())
        compared.Inputs.push_back(input.Text(document));
    const TScenario::TCalculation& calculation = document.Calculation();
    compared.Results = calculation.Results;
    note(compared, calculation.Said(TMessageKind::Error));
    if (calculation.Error || calculation.ReadError)
        compared.State = TComparedScenario::CalculationError;
}

// Counts every character after the first point: "12.50" gives 2 and "7" gives 0.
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
    // With "12.5" and "13.25" this gives 2 decimals, so the difference 0.75 is written "+0.75" and
    // the percentage 0.75 / 12.5 × 100 is written "+6.0"; more than 3 decimals are never shown.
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
        // Dividing by the magnitude keeps the sign of the change: going from -10 to -5 gives
        // "+50.0".
        found.Percent = signedText((*b - *a) / std::fabs(*a) * 100, 1, &ignored);
    }
    return found;
}

// Every row starts here, so its three per-scenario vectors have one entry per scenario; input and
// result rows change Kind afterwards.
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
    // A file that failed to load has no inputs at all, so the size check turns it away.
    return scenario.State != TComparedScenario::Unreadable && scenario.Inputs.size() == ComparedInputs().size();
}

}  // namespace

TComparedScenario CompareFile(const std::string& path, std::string name)
{
    TComparedScenario compared;
    compared.Name = std::move(name);
    compared.FileName = path;
    // The file is read into a standard scenario. Only EScenarioFileError marks it unreadable, with
    // no inputs or results; any other exception reaches the caller.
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
    TComparisonColumns columns(situation);
    for (const TComparedScenario& scenario : scenarios)
        columns.Add(scenario);
    return columns.Table();
}

// A situation out of range is clamped, so -1 becomes 0.
TComparisonColumns::TComparisonColumns(int situation) : situation_(std::clamp(situation, 0, SituationCount - 1))
{
}

void TComparisonColumns::Add(const TComparedScenario& scenario)
{
    names_.push_back(scenario.Name);
    TColumn column;
    for (const std::string& message : scenario.Messages)
        column.Messages += (column.Messages.empty() ? "" : "; ") + message;
    anyMessage_ = anyMessage_ || !scenario.Messages.empty();
    const int summaryColumn = SummaryColumnOf(situation_);
    // This uses the same filter as takeResultRows, which indexes Summary by its own count of these
    // rows, so the two must stay in step.
    for (int summaryRow = FirstSummaryRow; summaryRow <= LastSummaryRow; ++summaryRow)
        if (!SummaryLabel(summaryRow).empty() && !IsSummaryHeading(summaryRow))
            column.Summary.push_back(scenario.Results.arsam[summaryColumn][summaryRow]);
    column.Readable = readable(scenario);
    // The first readable scenario becomes the reference. Later ones keep only the (index, text)
    // pairs where they differ, added in rising index so that input() can search them. Unreadable
    // ones keep none.
    if (column.Readable && firstInputs_.empty()) {
        firstInputs_ = scenario.Inputs;
    } else if (column.Readable) {
        for (std::size_t i = 0; i < scenario.Inputs.size(); ++i)
            if (scenario.Inputs[i] != firstInputs_[i])
                column.OwnInputs.emplace_back(i, scenario.Inputs[i]);
    }
    column.Summary.shrink_to_fit();
    column.OwnInputs.shrink_to_fit();
    columns_.push_back(std::move(column));
    // The status only rises: it becomes 2 for any unreadable scenario, and 1 for a calculation
    // error when nothing worse has been seen.
    if (scenario.State == TComparedScenario::Unreadable)
        status_ = 2;
    else if (scenario.State == TComparedScenario::CalculationError && status_ == 0)
        status_ = 1;
}

const std::string& TComparisonColumns::input(const TColumn& column, std::size_t index) const
{
    // The binary search relies on OwnInputs being sorted by index, as Add builds it. An input that
    // is not listed equals the reference. The column must be readable.
    const auto own = std::lower_bound(column.OwnInputs.begin(), column.OwnInputs.end(), index,
                                      [](const auto& entry, std::size_t i) { return entry.first < i; });
    return own != column.OwnInputs.end() && own->first == index ? own->second : firstInputs_[index];
}

// An input differs where any readable scenario's text is not the first readable one's.
std::vector<bool> TComparisonColumns::differingInputs() const
{
    std::vector<bool> differing(ComparedInputs().size());
    // The reference column has no own inputs, so only later readable columns mark entries.
    for (const TColumn& column : columns_)
        for (const auto& own : column.OwnInputs)
            differing[own.first] = true;
    return differing;
}

// The alternative value's unit: its kind's, when every scenario read has chosen the same kind.
std::string TComparisonColumns::kindUnit(int kindEntry, const std::vector<bool>& differing) const
{
    const auto entry = static_cast<std::size_t>(kindEntry);
    // There is no unit when no scenario was readable or when the kinds differ. A kind text that
    // matches none of AlternativeKindTexts also gives none.
    if (firstInputs_.empty() || differing[entry])
        return {};
    for (int index = 0; index < AlternativeKindCount; ++index)
        if (firstInputs_[entry] == AlternativeKindTexts[static_cast<std::size_t>(index)])
            return SummaryUnit(SummaryRowOfKind(index));
    return {};
}

void TComparisonColumns::takeInputRows(const std::vector<bool>& differing,
                                       const std::function<void(TComparisonRow row)>& take) const
{
    const std::size_t count = columns_.size();
    const std::vector<TComparedInput>& inputs = ComparedInputs();
    const auto equal = std::count(differing.begin(), differing.end(), false);
    // For 300 inputs of which 4 differ, this reads "INPUTS THAT DIFFER (296 of 300 inputs are
    // equal)".
    take(heading("INPUTS THAT DIFFER (" + std::to_string(equal) + " of " + std::to_string(inputs.size())
                     + " inputs are equal)",
                 count));
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (!differing[i])
            continue;
        TComparisonRow row = heading(inputs[i].Label, count);
        row.Kind = TComparisonRow::Input;
        const int kindEntry = inputs[i].KindEntry;
        row.Unit = kindEntry >= 0 ? kindUnit(kindEntry, differing) : inputs[i].Unit;
        for (std::size_t k = 0; k < count; ++k) {
            if (!columns_[k].Readable)
                continue;
            row.Cells[k] = input(columns_[k], i);
            // Differences are taken only against column 0, so none are given when the first
            // scenario could not be read, even when a later one is the reference.
            if (k == 0 || !columns_[0].Readable)
                continue;
            row.DiffersFromFirst[k] = row.Cells[k] != row.Cells[0];
            const auto kind = static_cast<std::size_t>(kindEntry);
            // An alternative value is subtracted only when both scenarios chose the same kind. A
            // negative kindEntry short-circuits before it is used as an index.
            if (kindEntry < 0 || input(columns_[k], kind) == input(columns_[0], kind))
                row.Differences[k] = difference(row.Cells[0], row.Cells[k], row.Unit);
        }
        take(std::move(row));
    }
}

void TComparisonColumns::takeResultRows(const std::function<void(TComparisonRow row)>& take) const
{
    const std::size_t count = columns_.size();
    take(heading("RESULTS: " + SituationTitle(situation_), count));
    // line counts only value rows, which is the index Add used when filling Summary.
    std::size_t line = 0;
    for (int summaryRow = FirstSummaryRow; summaryRow <= LastSummaryRow; ++summaryRow) {
        if (SummaryLabel(summaryRow).empty())
            continue;
        TComparisonRow row = heading(Trimmed(SummaryLabel(summaryRow)), count);
        if (IsSummaryHeading(summaryRow)) {
            take(std::move(row));
            continue;
        }
        row.Kind = TComparisonRow::Result;
        row.Unit = SummaryUnit(summaryRow);
        for (std::size_t k = 0; k < count; ++k) {
            row.Cells[k] = columns_[k].Summary[line];
            // Differences against column 0 are taken whatever its state; texts that are not
            // numbers give none.
            if (k > 0)
                row.Differences[k] = difference(row.Cells[0], row.Cells[k], row.Unit);
        }
        ++line;
        take(std::move(row));
    }
}

void TComparisonColumns::ForEachRow(const std::function<void(TComparisonRow row)>& take) const
{
    // The message row appears only when some scenario has a message; rows come in the order
    // messages, inputs, results.
    if (anyMessage_) {
        TComparisonRow row = heading("Message", columns_.size());
        row.Kind = TComparisonRow::Message;
        for (std::size_t k = 0; k < columns_.size(); ++k)
            row.Cells[k] = columns_[k].Messages;
        take(std::move(row));
    }
    takeInputRows(differingInputs(), take);
    takeResultRows(take);
}

TComparison TComparisonColumns::Table() const
{
    TComparison comparison;
    comparison.Names = names_;
    comparison.Situation = situation_;
    ForEachRow([&](TComparisonRow row) {
        comparison.DifferingInputs += row.Kind == TComparisonRow::Input ? 1 : 0;
        comparison.Rows.push_back(std::move(row));
    });
    // This is derived from the rows taken, so it matches the heading's count of equal inputs.
    comparison.EqualInputs = static_cast<int>(ComparedInputs().size()) - comparison.DifferingInputs;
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
        // Follows the same rule as status_ in Add: one unreadable scenario returns 2 at once, and
        // otherwise any calculation error gives 1.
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
        // Built once, on the first call, and kept from then on.
        std::vector<TComparedQuantity> list;
        for (const TDetailColumn& column : DetailColumns) {
            if (column.Texts == &TMvUitvoer::arAllowancePerCow || column.Texts == &TMvUitvoer::arDisturbedGrowth)
                continue;
            std::string unit = column.Head2;
            // Head2's first and last characters are dropped, so "(kg)" gives "kg".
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
    // Covers half days 0 to MaxHalfDay inclusive. Texts that are not numbers are skipped, so the
    // series may have gaps; x is the half-day index.
    for (int halfDay = 0; halfDay <= MaxHalfDay; ++halfDay)
        if (const std::optional<double> value = TextToNumber(texts[halfDay]))
            points.push_back({static_cast<double>(halfDay), *value});
    return points;
}
