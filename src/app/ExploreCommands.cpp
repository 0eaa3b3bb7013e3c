/*
 * Turns the arguments of the sweep, seek and map commands into lever kinds, ranges, point counts,
 * a summary row or a target, and prints the usage with the accepted kinds, rows or ranges when any
 * of them is wrong. The scenario is loaded only once every argument is valid; if loading fails,
 * the command ends with that status. The lever objects then run the calculations and the results
 * go to out as CSV. A point or cell that carries an error, or an exception thrown, gives the
 * simulation-error status.
 */
#include "app/ExploreCommands.h"

#include "app/CalcCommand.h"
#include "app/CommandScenario.h"
#include "model/Helpers.h"
#include "scenario/CsvTables.h"
#include "scenario/explore/ExploreCsv.h"
#include "scenario/explore/GoalSeek.h"
#include "scenario/explore/LeverMap.h"
#include "scenario/explore/LeverSweep.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace {

const char* const SweepUsage = "usage: morvane --sweep KIND FROM TO POINTS [FILE.mvz]\n";
const char* const SeekUsage = "usage: morvane --seek KIND ROW TARGET [FILE.mvz]\n";
const char* const MapUsage = "usage: morvane --map KIND1 FROM1 TO1 POINTS1 KIND2 FROM2 TO2 POINTS2 [FILE.mvz]\n";

// Blanks around an argument are no part of it (a label copied from the usage, say).
std::optional<int> wholeNumber(const std::string& argument)
{
    // from_chars must use up the whole trimmed text, so "12x" and the empty text are refused; a
    // leading "+" is not read and a value beyond int sets an error, so both are refused too.
    const std::string text = Trimmed(argument, " \t");
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<double> number(const std::string& argument)
{
    return TextToNumber(Trimmed(argument, " \t"));
}

// A limit of the sweep's range. A number too large for a double is beyond any limit of the
// kind (infinite: RunSweep takes the kind's limit), one too close to 0 is 0; TextToNumber
// refuses both. strtod reads the point as the C locale does, which the command never leaves.
std::optional<double> rangeLimit(const std::string& argument)
{
    // A number that TextToNumber accepts is returned as it is; strtod is tried only after that,
    // and only on texts made of digits, signs, points and exponent letters.
    if (const std::optional<double> value = number(argument))
        return value;
    const std::string text = Trimmed(argument, " \t");
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    // Only a range error is kept: strtod sets ERANGE on overflow and on underflow, and a text it
    // reads fully without one is refused here.
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno != ERANGE)
        return std::nullopt;
    // For example "1e999" overflows to infinity and keeps its sign, while "1e-999" underflows and
    // becomes 0.
    return std::isinf(value) ? value : 0.0;
}

bool sameText(const std::string& a, const std::string& b)
{
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Adds the kind list to the synopsis, then the row list for --seek or the range text for --sweep.
int usage(const char* synopsis, bool rows, std::FILE* messages)
{
    PrintTo(messages, synopsis + KindsText() + (rows ? RowsText() : RangeText()));
    return ExitUsage;
}

}  // namespace

std::string KindsText()
{
    // Each kind is listed by its index and its list text, two of the forms KindArgument accepts.
    std::string text = "KIND: an alternative kind, its number or its text:\n";
    for (int kind = 0; kind < AlternativeKindCount; ++kind)
        text += "  " + std::to_string(kind) + "  " + AlternativeKindTexts[static_cast<std::size_t>(kind)] + "\n";
    return text;
}

std::string RowsText()
{
    std::string text = "ROW: a row of the summary table, its number or its label (with or without the unit):\n";
    // Only the rows that OutcomeRows gives are listed, each by number and title.
    for (int row : OutcomeRows())
        text += "  " + std::to_string(row) + "  " + OutcomeTitle(row) + "\n";
    return text;
}

std::string RangeText()
{
    return "FROM, TO: values of the kind (point decimals); POINTS: 1 to " + std::to_string(MaxSweepPoints) + "\n";
}

std::optional<int> KindArgument(const std::string& argument)
{
    // A text that reads as a whole number counts only as an index: "7" or "-1" is refused and
    // never matched as text. Any other text is matched, ignoring case, with each kind's list text
    // and lever title, and the first match wins.
    if (const std::optional<int> index = wholeNumber(argument))
        return *index >= 0 && *index < AlternativeKindCount ? index : std::nullopt;
    const std::string text = Trimmed(argument, " \t");
    for (int kind = 0; kind < AlternativeKindCount; ++kind)
        if (sameText(text, AlternativeKindTexts[static_cast<std::size_t>(kind)]) || sameText(text, LeverTitle(kind)))
            return kind;
    return std::nullopt;
}

std::optional<int> OutcomeRowArgument(const std::string& argument)
{
    // A number counts only when IsOutcomeRow accepts it. Any other text is matched, ignoring case,
    // with each row's label and then its title, in the order OutcomeRows gives.
    if (const std::optional<int> row = wholeNumber(argument))
        return IsOutcomeRow(*row) ? row : std::nullopt;
    const std::string text = Trimmed(argument, " \t");
    for (int row : OutcomeRows())
        if (sameText(text, OutcomeLabel(row)) || sameText(text, OutcomeTitle(row)))
            return row;
    return std::nullopt;
}

int RunSweep(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* messages)
{
    // Four arguments without a file, five with one.
    if (arguments.size() < 4 || arguments.size() > 5)
        return usage(SweepUsage, false, messages);
    const std::optional<int> kind = KindArgument(arguments[0]);
    const std::optional<double> from = rangeLimit(arguments[1]);
    const std::optional<double> to = rangeLimit(arguments[2]);
    const std::optional<int> points = wholeNumber(arguments[3]);
    // POINTS must lie in 1..MaxSweepPoints. Every argument is checked before the scenario is
    // loaded, so a wrong one never opens a file.
    if (!kind || !from || !to || !points || *points < 1 || *points > MaxSweepPoints)
        return usage(SweepUsage, false, messages);

    TCommandScenario loaded = LoadCommandScenario(FileArgument(arguments, 4), messages);
    if (loaded.Status != ExitOk)
        return FinishedCommand(loaded.Status, out, messages);
    try {
        TLeverSweep lever(loaded.Scenario, *kind);
        // An infinite limit from rangeLimit becomes the lever's Maximum or Minimum according to
        // its sign, so "1e999" sweeps up to Maximum(); a finite value passes as it is.
        const auto limited = [&lever](double value) {
            return std::isinf(value) ? (value > 0 ? lever.Maximum() : lever.Minimum()) : value;
        };
        const std::vector<TLeverPoint> sweep = lever.Sweep(limited(*from), limited(*to), *points);
        PrintTo(out, SweepCsv(*kind, sweep));
        // A point that failed does not stop the table: it is printed with the others, and only the
        // status shows it.
        const bool failed =
            std::any_of(sweep.begin(), sweep.end(), [](const TLeverPoint& p) { return p.Error.has_value(); });
        return FinishedCommand(failed ? ExitSimulationError : ExitOk, out, messages);
    } catch (const std::exception& error) {
        PrintTo(messages, std::string(error.what()) + "\n");
        return FinishedCommand(ExitSimulationError, out, messages);
    }
}

int RunSeek(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* messages)
{
    if (arguments.size() < 3 || arguments.size() > 4)
        return usage(SeekUsage, true, messages);
    const std::optional<int> kind = KindArgument(arguments[0]);
    const std::optional<int> row = OutcomeRowArgument(arguments[1]);
    // TARGET is read with TextToNumber alone, so unlike a range limit an out-of-range number is
    // refused.
    const std::optional<double> target = number(arguments[2]);
    if (!kind || !row || !target)
        return usage(SeekUsage, true, messages);

    TCommandScenario loaded = LoadCommandScenario(FileArgument(arguments, 3), messages);
    if (loaded.Status != ExitOk)
        return FinishedCommand(loaded.Status, out, messages);
    try {
        TLeverSweep lever(loaded.Scenario, *kind);
        const TGoalSeek seek = SeekGoal(lever, *row, *target);
        // When the target is not reached, nothing goes to out; the message goes to messages and
        // the status is the simulation error.
        if (!seek.Reached) {
            PrintTo(messages, seek.Message + "\n");
            return FinishedCommand(ExitSimulationError, out, messages);
        }
        // A header of the lever title and the row title, then the found value's lever text and
        // that row's entry in its result column.
        PrintTo(out, CsvLine({LeverTitle(*kind), OutcomeTitle(*row)})
                         + CsvLine({seek.Found->LeverText, seek.Found->Column[static_cast<std::size_t>(*row)]}));
        // More values come as close: the message names their runs.
        if (seek.EquallyClose.size() > 1 || seek.EquallyClose.front().first != seek.EquallyClose.front().second)
            PrintTo(messages, seek.Message + "\n");
        return FinishedCommand(ExitOk, out, messages);
    } catch (const std::exception& error) {
        PrintTo(messages, std::string(error.what()) + "\n");
        return FinishedCommand(ExitSimulationError, out, messages);
    }
}

int RunMap(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* messages)
{
    // The map's own usage: the range text of the sweep, but bounded by MaxMapPoints for each of
    // the two levers.
    const auto mapUsage = [messages] {
        PrintTo(messages, MapUsage + KindsText() + "FROM, TO: values of the kind (point decimals); POINTS: 1 to "
                              + std::to_string(MaxMapPoints) + " for each lever\n");
        return ExitUsage;
    };
    if (arguments.size() < 8 || arguments.size() > 9)
        return mapUsage();
    struct TLever {
        std::optional<int> kind;
        std::optional<double> from, to;
        std::optional<int> points;
    };
    TLever levers[2];
    // Arguments 0..3 describe the first lever and 4..7 the second, so lever l starts at index 4·l;
    // the first wrong argument ends the command with the usage.
    for (int l = 0; l < 2; ++l) {
        TLever& lever = levers[l];
        lever.kind = KindArgument(arguments[static_cast<std::size_t>(4 * l)]);
        lever.from = rangeLimit(arguments[static_cast<std::size_t>(4 * l + 1)]);
        lever.to = rangeLimit(arguments[static_cast<std::size_t>(4 * l + 2)]);
        lever.points = wholeNumber(arguments[static_cast<std::size_t>(4 * l + 3)]);
        if (!lever.kind || !lever.from || !lever.to || !lever.points || *lever.points < 1
            || *lever.points > MaxMapPoints)
            return mapUsage();
    }

    TCommandScenario loaded = LoadCommandScenario(FileArgument(arguments, 8), messages);
    if (loaded.Status != ExitOk)
        return FinishedCommand(loaded.Status, out, messages);
    try {
        TLeverMap map(loaded.Scenario, *levers[0].kind, *levers[1].kind);
        // Unlike the sweep, an infinite limit takes the Min or Max of the lever's number field:
        // field 1 for the first lever, field 2 for the second.
        const auto limited = [](const TNumberField& field, double value) {
            return std::isinf(value) ? (value > 0 ? field.Max : field.Min) : value;
        };
        const std::vector<TMapCell> cells =
            map.Map(limited(map.Field1(), *levers[0].from), limited(map.Field1(), *levers[0].to), *levers[0].points,
                    limited(map.Field2(), *levers[1].from), limited(map.Field2(), *levers[1].to), *levers[1].points);
        PrintTo(out, MapCsv(*levers[0].kind, *levers[1].kind, cells));
        // As with the sweep, failed cells are printed with the others and only change the status.
        const bool failed =
            std::any_of(cells.begin(), cells.end(), [](const TMapCell& c) { return c.Error.has_value(); });
        return FinishedCommand(failed ? ExitSimulationError : ExitOk, out, messages);
    } catch (const std::exception& error) {
        PrintTo(messages, std::string(error.what()) + "\n");
        return FinishedCommand(ExitSimulationError, out, messages);
    }
}
