// The calculation: the fields into an input record, the three situations simulated.

#include "scenario/Scenario.h"

#include "scenario/InputFieldTable.h"

// The day field is read first, and a failure there stops the whole read. List entries that cannot
// be matched are only gathered into unknown, so every list field is still read; each gathered text
// is then added as an Error through AddOnce.
TMvInvoer TScenario::ReadInput(TMessages& messages) const
{
    TMvInvoer input;
    try {
        input.FirstGrazingDay = Cbxdatum().DayOfYear();
    } catch (const Exception& error) {
        // Empty, or a day read from a file that does not exist: the message names the field.
        throw Exception(std::string(DayFieldRow.Label) + ": " + error.what());
    }
    for (const TNumberFieldRow& row : NumberFieldRows)
        row.Read(input, Number(row.Id));
    for (const TGridRow& row : GridRows)
        row.Read(input, Grid(row.Id));
    std::vector<std::string> unknown;
    for (const TListFieldRow& row : ListFieldRows)
        row.Read(input, List(row.Id), unknown);
    for (const std::string& message : unknown)
        AddOnce(messages, TMessageKind::Error, message);
    return input;
}

namespace {

// Into the record in place: a batch calculates thousands, and a new record is 2,000 strings.
void calculate(const TScenario& scenario, TBedrijf& model, TScenario::TCalculation& calculation)
{
    // Everything the previous run left is cleared first, so a failed read or simulation never
    // shows an earlier run's results or messages.
    calculation.Error.reset();
    calculation.ReadError.reset();
    calculation.Messages.clear();
    ClearResults(calculation.Results);
    try {
        calculation.Input = scenario.ReadInput(calculation.Messages);
    } catch (const std::exception& error) {
        // A read error leaves an empty input record and skips the simulation. ReadError, not
        // Error, is set, so callers can tell unreadable inputs from a failed simulation.
        calculation.Input = TMvInvoer();
        calculation.ReadError = error.what();
        return;
    }
    try {
        // An exception from the simulation is kept as Error; whatever it had written into Results
        // stays there.
        model.Simulate(calculation.Input, calculation.Results);
    } catch (const std::exception& error) {
        calculation.Error = error.what();
    }
}

}  // namespace

TScenario::TCalculation TScenario::Calculate() const
{
    // A fresh model and record on each call, so the cached calculation behind Calculation() is
    // left as it was.
    TCalculation calculation;
    TBedrijf model;
    calculate(*this, model, calculation);
    return calculation;
}

const TScenario::TCalculation& TScenario::Calculation() const
{
    // Recalculates only when revision_ has moved since the last call, through the shared Bedrijf
    // model into last_. The returned reference therefore changes content at the next
    // recalculation.
    if (calculatedRevision_ != revision_) {
        calculate(*this, Bedrijf, last_);
        calculatedRevision_ = revision_;
    }
    return last_;
}

TMessages TScenario::TCalculation::Said(TMessageKind readErrorKind) const
{
    // The read messages come first, then the simulation error as an Error, then the read error
    // under the kind the caller asks for.
    TMessages said = Messages;
    if (Error)
        AddOnce(said, TMessageKind::Error, *Error);
    if (ReadError)
        AddOnce(said, readErrorKind, *ReadError);
    return said;
}

std::array<std::string, SummaryRows> TScenario::referenceColumn() const
{
    // Calling Calculation() here recalculates when the fields changed. Rows before FirstSummaryRow
    // are left as empty strings.
    const TMvUitvoer& results = Calculation().Results;
    std::array<std::string, SummaryRows> column;
    for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row)
        column[static_cast<std::size_t>(row)] = results.arsam[SummaryColumnOf(siReference)][row];
    return column;
}
