/*
 * Finds the lever value whose outcome in one summary row comes closest to a target. It does not
 * iterate towards the target; it calculates every value the lever's field can show over the range.
 * FieldValues lists those values as the field's texts read. SeekGoal has the TLeverSweep calculate
 * them all with AtEach, then picks the nearest outcome, breaking ties first by nearness to the
 * reference value and then by the lower value. It then phrases either the answer or why there is
 * none. Tolerances come from the decimals of the result texts, so outcomes that read the same
 * count as equal.
 */
#include "scenario/explore/GoalSeek.h"

#include "model/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Half a unit of the last decimal of a result text: a target within it counts as met.
double halfLastDecimal(const std::string& text)
{
    // Decimals are the characters after the point: "12.34" gives 2 and so 0.005, while "1500"
    // gives 0 and so 0.5.
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

// The difference the field can show: one in its last decimal.
double resolution(const TNumberField& field)
{
    // For example, a field with 2 decimals steps by 0.01; an integer field steps by 1.
    return field.Type == TNumberField::Integer ? 1.0 : std::pow(10.0, -field.Decimals);
}

// Texts a digit either side of the target are equally close, whatever the binary fractions
// of their numbers say.
bool sameDistance(double a, double b, double target)
{
    // The tolerance grows with the target but is never below 1e-9. With a target of 10, outcomes
    // 9.9 and 10.1 tie even though their computed distances differ in the last bits.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(target));
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

}  // namespace

std::string ShortNumberText(double value)
{
    char buffer[64];
    // std::to_chars without a precision gives the shortest text that reads back to the same
    // double; a failure gives an empty string.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::vector<double> FieldValues(const TNumberField& field, double from, double to)
{
    // The limits are clamped to the field's range, and `from` and `to` may come in either order.
    const double low = field.Clamped(std::min(from, to));
    const double high = field.Clamped(std::max(from, to));
    const double step = resolution(field);
    std::vector<double> values;
    std::string lastText;
    // A value is kept only when the field gives it a text different from the one added before. The
    // number stored is what that text reads back as, so neighbours that round to the same text
    // appear once.
    const auto add = [&](double value) {
        // A value is what its text reads as: the field shows no more than its decimals.
        std::optional<std::string> text = field.TextOf(value);
        if (!text || *text == lastText)
            return;
        TNumberField shown = field;
        shown.Text = *text;
        values.push_back(shown.Value());
        lastText = std::move(*text);
    };
    add(low);
    // These are the multiples of step within [low, high]. The 1e-9 nudges keep a limit that is a
    // multiple except for binary error. Example: low 0.25, high 1, step 0.1 gives k from 3 to 10.
    const auto first = static_cast<long long>(std::ceil(low / step - 1e-9));
    const auto last = static_cast<long long>(std::floor(high / step + 1e-9));
    for (long long k = first; k <= last; ++k)
        add(static_cast<double>(k) * step);
    add(high);
    // Rounding may put the limits' texts out of order with their neighbours'.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

TGoalSeek SeekGoal(TLeverSweep& lever, int row, double target, double from, double to)
{
    if (!IsOutcomeRow(row))
        throw Exception("Summary row " + std::to_string(row) + " holds no outcome");
    const TNumberField& field = lever.Field();
    const std::string kind = AlternativeKindTexts[static_cast<std::size_t>(lever.Kind())];
    const std::string leverUnit = SummaryUnit(SummaryRowOfKind(lever.Kind()));
    const std::string rowText = OutcomeLabel(row);
    const std::string rowUnit = SummaryUnit(row);
    const std::vector<double> values = FieldValues(field, from, to);
    const std::string range = kind + " from " + field.TextOf(values.front()).value_or("") + " to "
                              + field.TextOf(values.back()).value_or("") + " " + leverUnit;

    const std::vector<TLeverPoint> points = lever.AtEach(values);
    std::vector<std::optional<double>> outcomes;
    outcomes.reserve(points.size());
    std::optional<std::size_t> lowest, highest, best;
    std::optional<std::string> firstError;
    const auto nearer = [&](std::size_t a, std::size_t b) {
        // a is better than b: closer to the target, else nearer the reference, else lower.
        const double da = std::fabs(*outcomes[a] - target), db = std::fabs(*outcomes[b] - target);
        if (!sameDistance(da, db, target))
            return da < db;
        const double ca = std::fabs(points[a].Lever - lever.Reference());
        const double cb = std::fabs(points[b].Lever - lever.Reference());
        if (ca != cb)
            return ca < cb;
        return points[a].Lever < points[b].Lever;
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        outcomes.push_back(points[i].Outcome(row));
        // A point with no numeric outcome is skipped. The first reason found is kept to explain a
        // range in which nothing could be calculated: the point's error, or "no number for ..."
        // when its text is no number.
        if (!outcomes[i]) {
            if (!firstError)
                firstError = points[i].Error.value_or("no number for " + OutcomeTitle(row));
            continue;
        }
        if (!lowest || *outcomes[i] < *outcomes[*lowest])
            lowest = i;
        if (!highest || *outcomes[i] > *outcomes[*highest])
            highest = i;
        if (!best || nearer(i, *best))
            best = i;
    }

    TGoalSeek result;
    if (!best) {
        result.Message = "No value of " + range + " could be calculated: " + firstError.value_or("");
        return result;
    }
    const auto text = [&](std::size_t i) { return points[i].Column[static_cast<std::size_t>(row)]; };
    result.LowestText = text(*lowest);
    result.HighestText = text(*highest);
    // A target counts as reachable up to half the last decimal beyond the extreme texts. For
    // example, a lowest text of "12.3" still admits a target of 12.25.
    if (target < *outcomes[*lowest] - halfLastDecimal(result.LowestText)
        || target > *outcomes[*highest] + halfLastDecimal(result.HighestText)) {
        result.Message = "The target " + ShortNumberText(target) + " is out of reach: with " + range + ", " + rowText
                         + " runs from " + result.LowestText + " to " + result.HighestText + " " + rowUnit + ".";
        return result;
    }
    result.Reached = true;
    result.Found = points[*best];

    // The runs of neighbouring values as close as the one found.
    const double bestDistance = std::fabs(*outcomes[*best] - target);
    // sameOutcome records whether every point that is equally close shows the same text as the one
    // found. It decides between "give" and "come equally close to" in the message.
    bool sameOutcome = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool close = outcomes[i] && sameDistance(std::fabs(*outcomes[i] - target), bestDistance, target);
        if (!close)
            continue;
        sameOutcome = sameOutcome && text(i) == text(*best);
        // Consecutive close points extend the last run; any other close point starts a new one.
        // For example, if values 1, 2 and 4 of 1..4 are close, the runs are (1, 2) and (4, 4).
        if (i > 0 && !result.EquallyClose.empty() && outcomes[i - 1]
            && sameDistance(std::fabs(*outcomes[i - 1] - target), bestDistance, target))
            result.EquallyClose.back().second = points[i].LeverText;
        else
            result.EquallyClose.emplace_back(points[i].LeverText, points[i].LeverText);
    }

    const std::string found = result.Found->LeverText + " " + leverUnit;
    const std::string outcome = rowText + " " + text(*best) + " " + rowUnit;
    // A single close value gets the short message.
    if (result.EquallyClose.size() == 1 && result.EquallyClose[0].first == result.EquallyClose[0].second) {
        result.Message = kind + " " + found + " gives " + outcome + ".";
        return result;
    }
    std::vector<std::string> runs;
    constexpr std::size_t MaxRunsSaid = 3;
    // Only three runs are named; the rest are counted. Five runs read as three, then "2 more
    // runs".
    for (std::size_t r = 0; r < result.EquallyClose.size() && r < MaxRunsSaid; ++r) {
        const auto& [first, last] = result.EquallyClose[r];
        runs.push_back(first == last ? first : first + " to " + last);
    }
    if (result.EquallyClose.size() > MaxRunsSaid)
        runs.push_back(std::to_string(result.EquallyClose.size() - MaxRunsSaid) + " more runs");
    result.Message = kind + " " + joined(runs) + " " + leverUnit
                     + (sameOutcome ? " give " + outcome : " come equally close to " + ShortNumberText(target)) + "; "
                     + found + " is nearest the reference.";
    return result;
}

TGoalSeek SeekGoal(TLeverSweep& lever, int row, double target)
{
    // Seeks over the whole lever, from its Minimum to its Maximum.
    return SeekGoal(lever, row, target, lever.Minimum(), lever.Maximum());
}
