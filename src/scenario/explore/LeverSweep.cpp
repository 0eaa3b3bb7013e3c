#include "scenario/explore/LeverSweep.h"

#include "model/Arith.h"
#include "model/FarmModel.h"
#include "model/Helpers.h"
#include "model/Situation.h"
#include "scenario/Scenario.h"
#include "scenario/explore/OutputSheetCopy.h"
#include "scenario/explore/ParallelWork.h"

#include <algorithm>
#include <unordered_set>

namespace {

std::string withoutIndent(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// What Alternative 1's value reads as in the calculation: nothing typed leaves it 0.
float alternativeValue(const TNumberField& field)
{
    return field.IsEmpty() ? 0.0f : Sgl(field.Value());
}

}  // namespace

const std::vector<int>& OutcomeRows()
{
    static const std::vector<int> rows = [] {
        std::vector<int> numeric;
        for (int row = 1; row < SummaryRows; ++row)
            if (!IsSummaryHeading(row))
                numeric.push_back(row);
        return numeric;
    }();
    return rows;
}

bool IsOutcomeRow(int row)
{
    return row >= 1 && row < SummaryRows && !IsSummaryHeading(row);
}

std::string OutcomeLabel(int row)
{
    return withoutIndent(SummaryLabel(row));
}

std::string OutcomeTitle(int row)
{
    return OutcomeLabel(row) + " " + SummaryUnit(row);
}

std::string LeverTitle(int kind)
{
    if (kind < 0 || kind >= AlternativeKindCount)
        return {};
    return std::string(AlternativeKindTexts[static_cast<std::size_t>(kind)]) + " "
           + SummaryUnit(SummaryRowOfKind(kind));
}

std::optional<double> OutcomeOf(const std::array<std::string, SummaryRows>& column, int row)
{
    if (!IsOutcomeRow(row))
        return std::nullopt;
    return TextToNumber(column[static_cast<std::size_t>(row)]);
}

std::optional<double> TLeverPoint::Outcome(int row) const
{
    return Error ? std::nullopt : OutcomeOf(Column, row);
}

TLeverSweep::TLeverSweep(const TScenario& scenario, int kind) : kind_(kind)
{
    if (kind < 0 || kind >= AlternativeKindCount)
        throw Exception("Unknown alternative kind " + std::to_string(kind));
    TScenario document = OutputSheetCopy(scenario);
    if (document.List(TListId::CbxAlt1).Index == kind && !document.Number(TNumberId::SpeAlt1).IsEmpty())
        alternative1_ = document.Number(TNumberId::SpeAlt1).Value();
    // The kind chosen for Alternative 1 (also when it is the one chosen): both fields set up
    // for it at the reference value, Alternative 2 following Alternative 1; then the results
    // follow as after any edit on the Output sheet.
    document.PickItem(TListId::CbxAlt1, kind);
    RaiseReadError(document);

    field_ = document.Number(TNumberId::SpeAlt1);
    field_.Text.clear();
    const TScenario::TCalculation& calculation = document.Calculation();
    base_ = calculation.Input;
    for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row)
        referenceColumn_[static_cast<std::size_t>(row)] = calculation.Results.arsam[SummaryColumnOf(siReference)][row];
    referenceError_ = calculation.Error;
    referenceText_ = referenceColumn_[static_cast<std::size_t>(SummaryRowOfKind(kind))];
    // The field reads the reference text as the user would see it typed.
    TNumberField reference = field_;
    reference.Text = referenceText_;
    reference_ = reference.Value();
}

TLeverPoint TLeverSweep::calculate(const std::string& text, TBedrijf& model, TCurveCache& curves,
                                   TMvUitvoer& results) const
{
    TLeverPoint point;
    point.LeverText = text;
    TNumberField first = field_;
    first.Text = text;
    point.Lever = first.Value();
    // The reference situation comes first in a calculation: its error ends it before
    // Alternative 1 is written.
    if (referenceError_) {
        point.Error = referenceError_;
        return point;
    }
    // Only Alternative 1's situation, and of it only the summary column: the reference does not
    // depend on it, and Alternative 1+2 comes after it. No alternative changes the curves, and
    // a curve that raised is not kept, so the shared curves raise where fresh ones would.
    TMvInvoer input = base_;
    auto& column = results.arsam[SummaryColumnOf(siAlternative1)];
    for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row)
        column[row].clear();
    try {
        input.Alternatives[1].Value = alternativeValue(first);
        model.LoadSituation(input, siAlternative1);
        TSituation(model, curves, siAlternative1).RunSummary(results);
    } catch (const std::exception& error) {
        point.Error = error.what();
    }
    for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row)
        point.Column[static_cast<std::size_t>(row)] = column[row];
    return point;
}

void TLeverSweep::calculateAll(const std::vector<std::string>& texts)
{
    std::vector<std::string> missing;
    std::unordered_set<std::string> seen;
    for (const std::string& text : texts)
        if (!calculated_.count(text) && seen.insert(text).second)
            missing.push_back(text);
    // A long session of typed ranges keeps a bounded number of points.
    if (calculated_.size() + missing.size() > 20000)
        calculated_.clear();
    // The points do not depend on each other and the model keeps no state between
    // simulations: the processor's cores share a long sweep, each with a model of its own.
    std::vector<TLeverPoint> points(missing.size());
    InParallel(missing.size(), [&](std::size_t first, std::size_t step) {
        TBedrijf model;
        TCurveCache curves;
        TMvUitvoer results;
        for (std::size_t i = first; i < missing.size(); i += step)
            points[i] = calculate(missing[i], model, curves, results);
    });
    for (std::size_t i = 0; i < missing.size(); ++i)
        calculated_.emplace(missing[i], std::move(points[i]));
}

TLeverPoint TLeverSweep::Typed(const std::string& text)
{
    calculateAll({text});
    return calculated_.at(text);
}

TLeverPoint TLeverSweep::At(double value)
{
    return Typed(field_.TextOf(value).value_or(std::string()));
}

std::vector<TLeverPoint> TLeverSweep::AtEach(const std::vector<double>& values)
{
    std::vector<std::string> texts;
    for (double value : values)
        texts.push_back(field_.TextOf(value).value_or(std::string()));
    calculateAll(texts);
    std::vector<TLeverPoint> points;
    points.reserve(texts.size());
    for (const std::string& text : texts)
        points.push_back(calculated_.at(text));
    return points;
}

std::vector<double> TLeverSweep::Values(double from, double to, int points)
{
    if (points < 1 || points > MaxSweepPoints)
        throw Exception("The number of points is 1 to " + std::to_string(MaxSweepPoints));
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i)
        values.push_back(i == points - 1 && points > 1 ? to : from + (to - from) * i / std::max(points - 1, 1));
    return values;
}

std::vector<TLeverPoint> TLeverSweep::Sweep(double from, double to, int points)
{
    return AtEach(Values(from, to, points));
}
