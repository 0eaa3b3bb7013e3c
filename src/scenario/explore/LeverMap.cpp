/*
 * Calculates a grid of two alternative values at once. The constructor copies the scenario as the
 * Output sheet would calculate it and chooses the two kinds in order. It keeps the calculated
 * input, the two reference values and any reference error. Each cell copies that input, sets the
 * two alternative values and runs only Alternative 1 and Alternative 1+2. InParallel shares the
 * cells out, and each call gets its own model, curve cache, results and record of Alternative 1's
 * errors. NearestPairReaching and TargetContour read the finished cells for goal seeking and for
 * the target line.
 */
#include "scenario/explore/LeverMap.h"

#include "model/Arith.h"
#include "model/FarmModel.h"
#include "model/Helpers.h"
#include "model/Situation.h"
#include "scenario/Scenario.h"
#include "scenario/explore/LeverSweep.h"
#include "scenario/explore/OutputSheetCopy.h"
#include "scenario/explore/ParallelWork.h"

#include <algorithm>
#include <cmath>

namespace {

// What a value field's text reads as in the calculation: nothing typed leaves it 0.
float alternativeValue(const TNumberField& field, const std::string& text)
{
    // An empty field counts as 0; any other value is converted with Sgl to the float the input
    // holds.
    TNumberField typed = field;
    typed.Text = text;
    return typed.IsEmpty() ? 0.0f : Sgl(typed.Value());
}

// Unlike alternativeValue, this has no empty case: it gives what Value() reads, for the cells'
// lever values and the references.
double valueOf(const TNumberField& field, const std::string& text)
{
    TNumberField typed = field;
    typed.Text = text;
    return typed.Value();
}

// Runs one situation into its summary column of results; its error, if it raised one. No
// alternative changes the curves, and a curve that raised is not kept, so shared curves raise
// where fresh ones would.
std::optional<std::string> runSituation(TBedrijf& model, TCurveCache& curves, const TMvInvoer& input, int situation,
                                        TMvUitvoer& results)
{
    // Results are reused from one cell to the next within a thread. Clearing the situation's rows
    // first means a run that raises leaves only what it wrote itself, not an earlier cell's texts.
    auto& column = results.arsam[SummaryColumnOf(situation)];
    for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row)
        column[row].clear();
    try {
        model.LoadSituation(input, situation);
        TSituation(model, curves, situation).RunSummary(results);
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> TMapCell::Outcome(int row) const
{
    return Error ? std::nullopt : OutcomeOf(Column, row);
}

TLeverMap::TLeverMap(const TScenario& scenario, int kind1, int kind2) : kind1_(kind1), kind2_(kind2)
{
    // Both kinds are checked before the scenario is copied.
    for (int kind : {kind1, kind2})
        if (kind < 0 || kind >= AlternativeKindCount)
            throw Exception("Unknown alternative kind " + std::to_string(kind));
    TScenario document = OutputSheetCopy(scenario);
    const TNumberField& value1 = document.Number(TNumberId::SpeAlt1);
    const TNumberField& value2 = document.Number(TNumberId::SpeAlt2);
    // current_ is set only when the sheet already has these kinds in this order and both values
    // typed. That way Current reports only pairs the sheet actually uses.
    if (document.List(TListId::CbxAlt1).Index == kind1 && document.List(TListId::CbxAlt2).Index == kind2
        && !value1.IsEmpty() && !value2.IsEmpty())
        current_ = std::make_pair(value1.Value(), value2.Value());
    // Alternative 1's kind first: choosing it sets Alternative 2 to the same kind.
    document.PickItem(TListId::CbxAlt1, kind1);
    // Each choice may leave inputs that cannot be read, so the error is raised after each one.
    RaiseReadError(document);
    document.PickItem(TListId::CbxAlt2, kind2);
    RaiseReadError(document);

    field1_ = document.Number(TNumberId::SpeAlt1);
    field2_ = document.Number(TNumberId::SpeAlt2);
    // The fields keep the setup the kinds gave them but no typed value; each cell brings its own
    // texts.
    field1_.Text.clear();
    field2_.Text.clear();
    const TScenario::TCalculation& calculation = document.Calculation();
    base_ = calculation.Input;
    referenceError_ = calculation.Error;
    const auto& reference = calculation.Results.arsam[SummaryColumnOf(siReference)];
    // The reference values are read from the reference column's texts through the fields, just as
    // the cells' typed texts are.
    reference1_ = valueOf(field1_, reference[SummaryRowOfKind(kind1)]);
    reference2_ = valueOf(field2_, reference[SummaryRowOfKind(kind2)]);
}

std::vector<double> TLeverMap::Values(double from, double to, int points)
{
    if (points < 1 || points > MaxMapPoints)
        throw Exception("The number of points is 1 to " + std::to_string(MaxMapPoints));
    return TLeverSweep::Values(from, to, points);
}

TMapCell TLeverMap::calculate(const std::string& text1, const std::string& text2, TBedrijf& model, TCurveCache& curves,
                              TMvUitvoer& results, std::unordered_map<std::string, TFirst>& firsts) const
{
    TMapCell cell;
    cell.LeverText1 = text1;
    cell.LeverText2 = text2;
    cell.Lever1 = valueOf(field1_, text1);
    cell.Lever2 = valueOf(field2_, text2);
    // The situations come in order, and an error ends the calculation: the reference's, then
    // Alternative 1's (which depends on the first value only), then Alternative 1+2's.
    if (referenceError_) {
        cell.Error = referenceError_;
        return cell;
    }
    TMvInvoer input = base_;
    input.Alternatives[1].Value = alternativeValue(field1_, text1);
    input.Alternatives[2].Value = alternativeValue(field2_, text2);
    // Alternative 1 depends on text1 only, so only its error is remembered per text. A later cell
    // with the same first text skips that run; on a 21 x 21 map each thread runs Alternative 1 at
    // most 21 times instead of once per cell.
    auto first = firsts.find(text1);
    if (first == firsts.end())
        first = firsts.emplace(text1, TFirst {runSituation(model, curves, input, siAlternative1, results)}).first;
    if (first->second.error) {
        cell.Error = first->second.error;
        return cell;
    }
    // The column is copied even after an error, so the cell keeps what Alternative 1+2 wrote
    // before it.
    cell.Error = runSituation(model, curves, input, siAlternative12, results);
    for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row)
        cell.Column[static_cast<std::size_t>(row)] = results.arsam[SummaryColumnOf(siAlternative12)][row];
    return cell;
}

void TLeverMap::calculate(const std::vector<std::pair<std::string, std::string>>& texts, std::vector<TMapCell>& cells)
{
    // The cells are sized first so that each thread writes only its own indices and none resizes.
    cells.resize(texts.size());
    // Each call takes every step-th text starting at first. Its model, curves, results and firsts
    // belong to that call alone.
    InParallel(texts.size(), [&](std::size_t first, std::size_t step) {
        TBedrijf model;
        TCurveCache curves;
        TMvUitvoer results;
        std::unordered_map<std::string, TFirst> firsts;
        for (std::size_t i = first; i < texts.size(); i += step)
            cells[i] = calculate(texts[i].first, texts[i].second, model, curves, results, firsts);
    });
}

TMapCell TLeverMap::At(const std::string& text1, const std::string& text2)
{
    std::vector<TMapCell> cells;
    // A single cell goes the same way a map's cells do.
    calculate({{text1, text2}}, cells);
    return cells.front();
}

std::vector<TMapCell> TLeverMap::Map(double from1, double to1, int points1, double from2, double to2, int points2)
{
    const std::vector<double> values1 = Values(from1, to1, points1);
    const std::vector<double> values2 = Values(from2, to2, points2);
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(values1.size() * values2.size());
    // Lever 2 varies fastest, so cell (i, j) lands at i * points2 + j. Each value is turned into
    // its field's text, so a cell is calculated from a text as typed.
    for (double v1 : values1)
        for (double v2 : values2)
            texts.emplace_back(field1_.TextOf(v1).value_or(std::string()), field2_.TextOf(v2).value_or(std::string()));
    std::vector<TMapCell> cells;
    calculate(texts, cells);
    return cells;
}

std::optional<std::size_t> NearestPairReaching(const TLeverMap& map, const std::vector<TMapCell>& cells, int row,
                                               double target)
{
    // A lever's distance from its reference, as a fraction of its field's range; a range of zero
    // leaves it unscaled. For example, range 0..200, value 150 and reference 100 give 0.25.
    const auto part = [](const TNumberField& field, double value, double reference) {
        const double span = field.Max - field.Min;
        return span > 0 ? (value - reference) / span : value - reference;
    };
    std::optional<std::size_t> best;
    double bestDistance = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TMapCell& cell = cells[i];
        const std::optional<double> outcome = cell.Outcome(row);
        if (!outcome)
            continue;
        const std::string& text = cell.Column[static_cast<std::size_t>(row)];
        const std::size_t point = text.find('.');
        // Half the last decimal of the outcome's text, plus a relative 1e-9 slack. For example,
        // "7.5" accepts targets within 0.05.
        const double half =
            0.5 * std::pow(10.0, point == std::string::npos ? 0 : -static_cast<int>(text.size() - point - 1));
        if (std::fabs(*outcome - target) > half + 1e-9 * std::max(1.0, std::fabs(target)))
            continue;
        const double d1 = part(map.Field1(), cell.Lever1, map.Reference1());
        const double d2 = part(map.Field2(), cell.Lever2, map.Reference2());
        // This is the squared distance in range fractions. Equal distances fall to the lower
        // Lever1, then the lower Lever2, by pair comparison.
        const double distance = d1 * d1 + d2 * d2;
        const bool nearer =
            !best || distance < bestDistance
            || (distance == bestDistance
                && std::make_pair(cell.Lever1, cell.Lever2) < std::make_pair(cells[*best].Lever1, cells[*best].Lever2));
        if (nearer) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<TMapSegment> TargetContour(const std::vector<TMapCell>& cells, int points1, int points2, int row,
                                       double target)
{
    std::vector<TMapSegment> segments;
    // A contour needs at least a 2 x 2 grid and exactly points1 * points2 cells; otherwise the
    // result is no segments.
    if (points1 < 2 || points2 < 2 || cells.size() != static_cast<std::size_t>(points1) * points2)
        return segments;
    const auto at = [&](int i, int j) -> const TMapCell& { return cells[static_cast<std::size_t>(i * points2 + j)]; };
    struct TCorner {
        double x, y, f;
    };
    for (int i = 0; i + 1 < points1; ++i)
        for (int j = 0; j + 1 < points2; ++j) {
            // The square's corners in order around it; a corner without an outcome leaves it out.
            const TMapCell* square[4] = {&at(i, j), &at(i + 1, j), &at(i + 1, j + 1), &at(i, j + 1)};
            TCorner corners[4];
            bool complete = true;
            for (int k = 0; k < 4; ++k) {
                const std::optional<double> outcome = square[k]->Outcome(row);
                complete = complete && outcome.has_value();
                // f is the outcome minus the target, so a change of sign along an edge means the
                // contour crosses it.
                corners[k] = {square[k]->Lever1, square[k]->Lever2, outcome.value_or(0) - target};
            }
            if (!complete)
                continue;
            std::vector<std::pair<double, double>> crossings;
            for (int k = 0; k < 4; ++k) {
                const TCorner& a = corners[k];
                const TCorner& b = corners[(k + 1) % 4];
                // A zero counts with the positive side, so an edge with both ends on the same side
                // has no crossing.
                if ((a.f >= 0) == (b.f >= 0))
                    continue;
                // Linear interpolation along the edge: a.f = -1 and b.f = 3 give t = 0.25, a
                // quarter of the way from a to b.
                const double t = a.f / (a.f - b.f);
                crossings.emplace_back(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
            }
            // Going round the square, the sign changes an even number of times, so crossings pair
            // up in order. Two crossings make one segment, and four (a saddle) make two.
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
                segments.push_back(
                    {crossings[k].first, crossings[k].second, crossings[k + 1].first, crossings[k + 1].second});
        }
    return segments;
}
