#pragma once
// Scenarios side by side. Each compared scenario is a document of its own, opened from its file
// as File > Open opens it (or a copy of a document as it stands), of which the comparison keeps
// the input texts and the results calculated from them. TComparison is the table the window,
// the printed page and the CSV all show: the inputs whose texts differ between the scenarios,
// then the summary table of one situation with each column's difference to the first.
// TComparisonColumns makes it from only what it shows of each scenario, taken one at a time.

#include "model/Records.h"
#include "scenario/GraphData.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TScenario;

struct TComparedScenario {
    enum TState {
        Calculated,
        CalculationError,  // its inputs could not be read, or the simulation raised an error
        Unreadable,        // the file could not be read: no inputs, no results
    };

    std::string Name;      // the column's title
    std::string FileName;  // in the file system's encoding; empty for a document not opened from a file
    TState State = Calculated;
    std::vector<std::string> Inputs;  // the texts of ComparedInputs(); empty when unreadable
    TMvUitvoer Results;               // after a simulation error what was written before it
    // What the document said while it was opened and calculated (what the window shows in boxes),
    // and the error that stopped it, each once, in order.
    std::vector<std::string> Messages;
};

// A scenario file opened into a document of its own as File > Open does (the batch's way:
// loaded into a copy of the standard document) and calculated.
TComparedScenario CompareFile(const std::string& path, std::string name);
// A document as it stands, calculated first when an input changed; the document is not changed.
TComparedScenario CompareDocument(const TScenario& document, std::string name);

// A numeric cell against the first column's.
struct TDifference {
    std::string Absolute;  // "+0.5", "-12", "0.0": with the decimals of the texts compared
    std::string Percent;   // "+3.2" (of the first column's value); empty where it means nothing
    int Direction = 0;     // -1 lower, 0 equal, +1 higher than the first column
};

struct TComparisonRow {
    enum TKind { Message, Heading, Input, Result };
    TKind Kind = Heading;
    std::string Label;
    std::string Unit;
    std::vector<std::string> Cells;  // one per scenario
    // One per scenario, after the first: where both texts are numbers. An alternative's value
    // has one only where both scenarios chose the same kind.
    std::vector<std::optional<TDifference>> Differences;
    std::vector<bool> DiffersFromFirst;  // one per scenario; inputs only
};

struct TComparison {
    std::vector<std::string> Names;
    int Situation = siReference;
    int EqualInputs = 0;      // inputs whose texts are the same in every scenario that could be read
    int DifferingInputs = 0;  // the input rows
    // A message row (when a scenario has any), the inputs' heading and rows, the results' heading
    // and the summary rows of the situation with their headings; no blank rows.
    std::vector<TComparisonRow> Rows;
};

TComparison Compare(const std::vector<TComparedScenario>& scenarios, int situation);

// The scenarios of a comparison of one situation, added one at a time, of which it keeps only
// what the table shows: the name, the messages, the situation's summary texts and the inputs
// whose texts differ from the first readable scenario's. Comparing thousands of files so holds
// little more than the table, and with ForEachRow not even that.
class TComparisonColumns {
public:
    explicit TComparisonColumns(int situation);
    void Add(const TComparedScenario& scenario);

    const std::vector<std::string>& Names() const { return names_; }
    // The rows of Compare's table, in order, each made when it is taken.
    void ForEachRow(const std::function<void(TComparisonRow row)>& take) const;
    TComparison Table() const;
    // ComparisonStatus of the scenarios added.
    int Status() const { return status_; }

private:
    struct TColumn {
        bool Readable = false;
        std::string Messages;              // joined as the message row shows them
        std::vector<std::string> Summary;  // the texts of the situation's summary rows that hold values
        // Where its inputs differ from the first readable scenario's, by index, in order.
        std::vector<std::pair<std::size_t, std::string>> OwnInputs;
    };
    const std::string& input(const TColumn& column, std::size_t index) const;
    std::vector<bool> differingInputs() const;
    std::string kindUnit(int kindEntry, const std::vector<bool>& differing) const;
    void takeInputRows(const std::vector<bool>& differing, const std::function<void(TComparisonRow row)>& take) const;
    void takeResultRows(const std::function<void(TComparisonRow row)>& take) const;

    int situation_;
    int status_ = 0;
    bool anyMessage_ = false;
    std::vector<std::string> names_;
    std::vector<std::string> firstInputs_;  // of the first readable scenario
    std::vector<TColumn> columns_;
};

// The situation's title, as the summary table's header says it: "Reference situation", ...
std::string SituationTitle(int situation);

// 2 when a scenario could not be read, otherwise 1 when one could not be calculated, else 0:
// the exit statuses of the command line.
int ComparisonStatus(const std::vector<TComparedScenario>& scenarios);

// The half-day quantities the graphs draw (detail table columns), for a chart of one of them
// with a line per scenario.
struct TComparedQuantity {
    std::string Title;  // "Biomass > 5 cm"
    std::string Unit;   // "kg dm/ha"
    THalfDayTexts TMvUitvoer::*Texts;
};
const std::vector<TComparedQuantity>& ComparedQuantities();
// Every half day with a text, as the detail table shows it; texts that are no number are left out.
std::vector<TGraphPoint> HalfDaySeries(const TMvUitvoer& results, const TComparedQuantity& quantity, int situation);
