#pragma once
// TLeverSweep, TLeverPoint: one input of the reference situation, a lever (one of the seven
// alternative kinds), taken over a range of values. A point is what the Output sheet's
// Alternative 1 column shows after the user chooses the kind for Alternative 1 and types the
// value: the value is read as that field reads its text (the kind's limits and decimals), and
// the document's own rules and calculation give the rest. The scenario itself never changes.

#include "model/Records.h"
#include "scenario/InputFields.h"
#include "scenario/ResultTexts.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TBedrijf;
class TScenario;
struct TCurveCache;

constexpr int DefaultSweepPoints = 50;
constexpr int MaxSweepPoints = 1000;

// The summary rows that hold a number in every situation (not the headings or blank rows).
const std::vector<int>& OutcomeRows();
bool IsOutcomeRow(int row);
// A summary column's row as a number; nothing for a row that holds none or a text that is none.
std::optional<double> OutcomeOf(const std::array<std::string, SummaryRows>& column, int row);
// A summary row's label without the indent; as a title, with a blank and its unit.
std::string OutcomeLabel(int row);
std::string OutcomeTitle(int row);
// A lever as a title: the kind's text and the unit of its summary row.
std::string LeverTitle(int kind);

struct TLeverPoint {
    std::string LeverText;  // the value field's text
    double Lever = 0;       // what that text counts as
    // Alternative 1's summary column, rows 1..29; after an error what was written before it.
    std::array<std::string, SummaryRows> Column;
    std::optional<std::string> Error;  // the calculation's message

    // The row's text as a number; nothing after an error or for a text that is no number.
    std::optional<double> Outcome(int row) const;
};

class TLeverSweep {
public:
    // The scenario as the Output sheet would calculate it now, with the kind (0..6) chosen for
    // Alternative 1. Raises the error of inputs that cannot be read, and for a kind outside 0..6.
    TLeverSweep(const TScenario& scenario, int kind);

    int Kind() const { return kind_; }
    // The Alternative 1 value field as the kind sets it up: limits, step, decimals.
    const TNumberField& Field() const { return field_; }
    double Minimum() const { return field_.Min; }
    double Maximum() const { return field_.Max; }
    // The reference value of the lever: the reference column's text of the kind's row.
    const std::string& ReferenceText() const { return referenceText_; }
    double Reference() const { return reference_; }
    // The reference column, rows 1..29, and the error of its calculation.
    const std::array<std::string, SummaryRows>& ReferenceColumn() const { return referenceColumn_; }
    const std::optional<std::string>& ReferenceError() const { return referenceError_; }
    // The value Alternative 1 has when it changes this input already; nothing otherwise.
    std::optional<double> Alternative1() const { return alternative1_; }

    // The point after typing a text, or a value as the field shows it.
    TLeverPoint Typed(const std::string& text);
    TLeverPoint At(double value);
    // The points of many values at once: a long run of them is shared out over the cores.
    std::vector<TLeverPoint> AtEach(const std::vector<double>& values);
    // points values from `from` to `to`, evenly spaced (1..MaxSweepPoints; raises otherwise).
    std::vector<TLeverPoint> Sweep(double from, double to, int points);
    static std::vector<double> Values(double from, double to, int points);

private:
    TLeverPoint calculate(const std::string& text, TBedrijf& model, TCurveCache& curves, TMvUitvoer& results) const;
    // The texts' points calculated, those not calculated before.
    void calculateAll(const std::vector<std::string>& texts);

    int kind_;
    TNumberField field_;
    TMvInvoer base_;
    std::string referenceText_;
    double reference_ = 0;
    std::array<std::string, SummaryRows> referenceColumn_;
    std::optional<std::string> referenceError_;
    std::optional<double> alternative1_;
    // Points already calculated, by text: neighbouring values often read as the same text.
    std::unordered_map<std::string, TLeverPoint> calculated_;
};
