/*
 * Finds the lever value whose calculated outcome in a summary row comes nearest a target. SeekGoal
 * sweeps the lever's range on a grid of the field's steps, then calculates every value the field
 * can show around the lowest and highest outcomes, between steps that bracket the target, and
 * around the best point. TSeeker sees every calculated point and keeps the best, lowest and
 * highest along with the first error. The target is out of reach unless it lies within half a last
 * decimal of the outcomes' range.
 */
#include "scenario/GoalSeek.h"

#include "model/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// Half a unit of the last decimal of a result text: a target within it counts as met.
double halfLastDecimal(const std::string& text)
{
    const std::size_t point = text.find('.');
    // The characters after the point are counted: "12.34" gives 2 decimals and 0.005; "12" gives
    // 0.5.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

// The difference the field can show: one in its last decimal.
double resolution(const TNumberField& field)
{
    return field.Type == TNumberField::Integer ? 1.0 : std::pow(10.0, -field.Decimals);
}

class TSeeker {
public:
    TSeeker(TLeverSweep& lever, int row, double target) : lever_(lever), row_(row), target_(target) { }

    // Calculates values, together, and keeps each that is the best, lowest or highest so far.
    std::vector<std::optional<double>> consider(const std::vector<double>& values)
    {
        std::vector<std::optional<double>> outcomes;
        // AtEach calculates all the values in one call; the outcomes come back in the same order,
        // nullopt where a point gave no number.
        for (TLeverPoint& point : lever_.AtEach(values))
            outcomes.push_back(consider(std::move(point)));
        return outcomes;
    }

    std::optional<double> consider(TLeverPoint point)
    {
        const std::optional<double> outcome = point.Outcome(row_);
        if (!outcome) {
            // Only the first failure is kept: the point's own error, or else "no number for" and
            // the row's title.
            if (!firstError_)
                firstError_ = point.Error.value_or("no number for " + OutcomeTitle(row_));
            return outcome;
        }
        if (!lowest_ || *outcome < lowest_->outcome)
            lowest_ = TCandidate {point, *outcome};
        if (!highest_ || *outcome > highest_->outcome)
            highest_ = TCandidate {point, *outcome};
        // The first valid point becomes the best; a later one replaces it only when better() says
        // so.
        if (!best_ || better(point, *outcome))
            best_ = TCandidate {point, *outcome};
        return outcome;
    }

    struct TCandidate {
        TLeverPoint point;
        double outcome;
    };
    const std::optional<TCandidate>& best() const { return best_; }
    const std::optional<TCandidate>& lowest() const { return lowest_; }
    const std::optional<TCandidate>& highest() const { return highest_; }
    const std::optional<std::string>& firstError() const { return firstError_; }

private:
    bool better(const TLeverPoint& point, double outcome) const
    {
        // Texts a digit either side of the target are equally close, whatever the binary
        // fractions of their numbers say.
        const double distance = std::fabs(outcome - target_);
        const double bestDistance = std::fabs(best_->outcome - target_);
        // Distances within a relative 1e-9 of each other tie. Ties go to the smaller change from
        // the lever's reference, then to the lower lever value, so the winner does not depend on
        // the order points are calculated.
        if (std::fabs(distance - bestDistance) > 1e-9 * std::max(1.0, std::fabs(target_)))
            return distance < bestDistance;
        const double change = std::fabs(point.Lever - lever_.Reference());
        const double bestChange = std::fabs(best_->point.Lever - lever_.Reference());
        if (change != bestChange)
            return change < bestChange;
        return point.Lever < best_->point.Lever;
    }

    TLeverSweep& lever_;
    int row_;
    double target_;
    std::optional<TCandidate> best_, lowest_, highest_;
    std::optional<std::string> firstError_;
};

// Values from low to high a step apart, high included; at most about 2000 of them.
std::vector<double> grid(double low, double high, double step)
{
    // A step that is not positive, or one giving more than 2000 intervals, becomes a 2000th of the
    // range: 0 to 3000 in steps of 1 becomes steps of 1.5.
    if (!(step > 0) || (high - low) / step > 2000)
        step = (high - low) / 2000;
    std::vector<double> values;
    // A range of zero width gives the single value low.
    if (!(step > 0))
        return {low};
    // The 1e-9 stops rounding from losing the last step of a range that is an exact multiple. A
    // short last step is filled by appending high: 0 to 1 in 0.3 gives 0, 0.3, 0.6, 0.9 and 1.
    const auto count = static_cast<long>(std::floor((high - low) / step + 1e-9));
    for (long k = 0; k <= count; ++k)
        values.push_back(low + static_cast<double>(k) * step);
    if (values.back() < high)
        values.push_back(high);
    return values;
}

}  // namespace

std::string ShortNumberText(double value)
{
    char buffer[64];
    // to_chars without a format gives the shortest text that reads back as the same double.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

TGoalSeek SeekGoal(TLeverSweep& lever, int row, double target, double from, double to)
{
    if (!IsOutcomeRow(row))
        throw Exception("Summary row " + std::to_string(row) + " holds no outcome");
    const TNumberField& field = lever.Field();
    // The bounds are ordered, then clamped to the field's limits, so from may exceed to.
    const double low = field.Clamped(std::min(from, to));
    const double high = field.Clamped(std::max(from, to));
    const std::string leverUnit = SummaryUnit(SummaryRowOfKind(lever.Kind()));
    const std::string range = AlternativeKindTexts[static_cast<std::size_t>(lever.Kind())] + std::string(" from ")
                              + field.TextOf(low).value_or("") + " to " + field.TextOf(high).value_or("") + " "
                              + leverUnit;

    TGoalSeek result;
    TSeeker seeker(lever, row, target);
    const std::vector<double> steps = grid(low, high, field.Step);
    const std::vector<std::optional<double>> outcomes = seeker.consider(steps);
    // No point gave a number: the message carries the first error, and Reached stays false.
    if (!seeker.best()) {
        result.Message = "No value of " + range + " could be calculated: " + seeker.firstError().value_or("");
        return result;
    }
    // Every value the field can show between two neighbouring steps, once; or around a step.
    const double fine = resolution(field);
    std::vector<bool> refined(steps.size(), false);
    std::vector<double> between;  // gathered, then calculated together
    const auto refineBetween = [&](std::size_t k) {
        // refined marks each interval so it is calculated at most once, however often it is asked
        // for.
        if (k + 1 >= steps.size() || refined[k])
            return;
        refined[k] = true;
        // Steps 0 and 0.5 at a resolution of 0.1 give count 5 and add 0.1 to 0.4. The count is
        // capped at 5000.
        const long count = std::min(std::lround((steps[k + 1] - steps[k]) / fine), 5000L);
        for (long j = 1; j < count; ++j)
            between.push_back(steps[k] + static_cast<double>(j) * fine);
    };
    const auto refineAround = [&](std::size_t k) {
        // Around a step means the intervals on both of its sides.
        if (k > 0)
            refineBetween(k - 1);
        refineBetween(k);
    };
    const auto calculateBetween = [&] {
        seeker.consider(between);
        between.clear();
    };
    // The step nearest to a value.
    const auto indexOf = [&](const TLeverPoint& point) {
        std::size_t nearest = 0;
        for (std::size_t k = 1; k < steps.size(); ++k)
            if (std::fabs(steps[k] - point.Lever) < std::fabs(steps[nearest] - point.Lever))
                nearest = k;
        return nearest;
    };
    // The outcome may run beyond its steps between them: around the lowest and highest step.
    refineAround(indexOf(seeker.lowest()->point));
    refineAround(indexOf(seeker.highest()->point));
    calculateBetween();

    // The texts are the calculated column's own, so the message shows the numbers as the result
    // sheet does.
    result.LowestText = seeker.lowest()->point.Column[static_cast<std::size_t>(row)];
    result.HighestText = seeker.highest()->point.Column[static_cast<std::size_t>(row)];
    const double below = halfLastDecimal(result.LowestText), above = halfLastDecimal(result.HighestText);
    // A lowest text of "3.2" allows targets down to 3.15; the highest text widens the upper end
    // the same way.
    if (target < seeker.lowest()->outcome - below || target > seeker.highest()->outcome + above) {
        result.Message = "The target " + ShortNumberText(target) + " is out of reach: with " + range + ", "
                         + OutcomeLabel(row) + " runs from " + result.LowestText + " to " + result.HighestText + " "
                         + SummaryUnit(row) + ".";
        return result;
    }
    // Between two steps whose outcomes lie either side of the target, and around the best step.
    for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
        // Uses the coarse outcomes only, skipping pairs where either step failed.
        if (!outcomes[k] || !outcomes[k + 1])
            continue;
        const auto [first, second] = std::minmax(*outcomes[k], *outcomes[k + 1]);
        if (first - below <= target && target <= second + above)
            refineBetween(k);
    }
    // The best may now be a refined point; its nearest step decides which intervals are refined.
    refineAround(indexOf(seeker.best()->point));
    calculateBetween();
    result.Reached = true;
    // Found is the best point after all refinement, and Reached is set only on this path.
    result.Found = seeker.best()->point;
    result.Message = AlternativeKindTexts[static_cast<std::size_t>(lever.Kind())] + std::string(" ")
                     + result.Found->LeverText + " " + leverUnit + " gives " + OutcomeLabel(row) + " "
                     + result.Found->Column[static_cast<std::size_t>(row)] + " " + SummaryUnit(row) + ".";
    return result;
}

TGoalSeek SeekGoal(TLeverSweep& lever, int row, double target)
{
    // The lever's whole range, from its minimum to its maximum.
    return SeekGoal(lever, row, target, lever.Minimum(), lever.Maximum());
}
