#include "app/ExploreCommands.h"

#include "app/CalcCommand.h"
#include "app/CommandScenario.h"
#include "model/Helpers.h"
#include "scenario/CsvTables.h"
#include "scenario/GoalSeek.h"
#include "scenario/LeverSweep.h"

#include <algorithm>
#include <charconv>
#include <strings.h>

namespace {

const char* const SweepUsage = "usage: morvane --sweep KIND FROM TO POINTS [FILE.mvz]\n";
const char* const SeekUsage = "usage: morvane --seek KIND ROW TARGET [FILE.mvz]\n";

std::optional<int> wholeNumber(const std::string& text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool sameText(const std::string& a, const std::string& b)
{
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

int usage(const char* synopsis, bool rows, std::FILE* messages)
{
    std::string text = synopsis;
    text += "KIND: an alternative kind, its number or its text:\n";
    for (int kind = 0; kind < AlternativeKindCount; ++kind)
        text += "  " + std::to_string(kind) + "  " + AlternativeKindTexts[static_cast<std::size_t>(kind)] + "\n";
    if (rows) {
        text += "ROW: a row of the summary table, its number or its label:\n";
        for (int row : OutcomeRows())
            text += "  " + std::to_string(row) + "  " + OutcomeTitle(row) + "\n";
    } else {
        text += "FROM, TO: values of the kind (point decimals); POINTS: 1 to " + std::to_string(MaxSweepPoints) + "\n";
    }
    PrintTo(messages, text);
    return ExitUsage;
}

}  // namespace

std::optional<int> KindArgument(const std::string& text)
{
    if (const std::optional<int> index = wholeNumber(text))
        return *index >= 0 && *index < AlternativeKindCount ? index : std::nullopt;
    for (int kind = 0; kind < AlternativeKindCount; ++kind)
        if (sameText(text, AlternativeKindTexts[static_cast<std::size_t>(kind)]))
            return kind;
    return std::nullopt;
}

std::optional<int> OutcomeRowArgument(const std::string& text)
{
    if (const std::optional<int> row = wholeNumber(text))
        return IsOutcomeRow(*row) ? row : std::nullopt;
    for (int row : OutcomeRows())
        if (sameText(text, OutcomeLabel(row)))
            return row;
    return std::nullopt;
}

int RunSweep(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* messages)
{
    if (arguments.size() < 4 || arguments.size() > 5)
        return usage(SweepUsage, false, messages);
    const std::optional<int> kind = KindArgument(arguments[0]);
    const std::optional<double> from = TextToNumber(arguments[1]);
    const std::optional<double> to = TextToNumber(arguments[2]);
    const std::optional<int> points = wholeNumber(arguments[3]);
    if (!kind || !from || !to || !points || *points < 1 || *points > MaxSweepPoints)
        return usage(SweepUsage, false, messages);

    TCommandScenario loaded = LoadCommandScenario(arguments.size() == 5 ? arguments[4] : std::string(), messages);
    if (loaded.Status != ExitOk)
        return FinishedCommand(loaded.Status, out, messages);
    try {
        TLeverSweep lever(loaded.Scenario, *kind);
        const std::vector<TLeverPoint> sweep = lever.Sweep(*from, *to, *points);
        PrintTo(out, SweepCsv(*kind, sweep));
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
    const std::optional<double> target = TextToNumber(arguments[2]);
    if (!kind || !row || !target)
        return usage(SeekUsage, true, messages);

    TCommandScenario loaded = LoadCommandScenario(arguments.size() == 4 ? arguments[3] : std::string(), messages);
    if (loaded.Status != ExitOk)
        return FinishedCommand(loaded.Status, out, messages);
    try {
        TLeverSweep lever(loaded.Scenario, *kind);
        const TGoalSeek seek = SeekGoal(lever, *row, *target);
        if (!seek.Reached) {
            PrintTo(messages, seek.Message + "\n");
            return FinishedCommand(ExitSimulationError, out, messages);
        }
        PrintTo(out, CsvLine({LeverTitle(*kind), OutcomeTitle(*row)})
                         + CsvLine({seek.Found->LeverText, seek.Found->Column[static_cast<std::size_t>(*row)]}));
        return FinishedCommand(ExitOk, out, messages);
    } catch (const std::exception& error) {
        PrintTo(messages, std::string(error.what()) + "\n");
        return FinishedCommand(ExitSimulationError, out, messages);
    }
}
