// Calculate: the fields into an input record, the three situations simulated.

#include "scenario/Scenario.h"
#include "scenario/ScenarioOperation.h"

#include "scenario/InputFieldTable.h"

TMvInvoer TScenario::ReadInput() const
{
    TMvInvoer input;
    try {
        input.FirstGrazingDay = day_.DayOfYear();
    } catch (const Exception& error) {
        // Empty, or a day read from a file that does not exist: the message names the field.
        throw Exception(std::string(DayFieldRow.Label) + ": " + error.what());
    }
    for (const TNumberFieldRow& row : NumberFieldRows)
        row.Read(input, Number(row.Id));
    for (const TGridRow& row : GridRows)
        row.Read(input, Grid(row.Id));
    for (const TListFieldRow& row : ListFieldRows)
        row.Read(input, List(row.Id));
    return input;
}

const TMvUitvoer& TScenario::CurrentResults() const
{
    static const TMvUitvoer none;
    return ResultsCurrent() ? last_.Results : none;
}

void TScenario::calculateIfChanged()
{
    if (!ResultsCurrent())
        Calculate();
}

const TScenario::TCalculation& TScenario::Calculation()
{
    calculateIfChanged();
    return last_;
}

bool TScenario::Calculate()
{
    TOperation operation(*this);
    const TMvInvoer input = ReadInput();
    last_.Error.reset();
    // Into the record in place: a batch calculates thousands, and a new record is 2,000 strings.
    ClearResults(last_.Results);
    try {
        Bedrijf.Simulate(input, last_.Results);
    } catch (const std::exception& error) {
        last_.Error = error.what();
        report(TMessageKind::Error, *last_.Error);
    }
    last_.Input = input;
    calculatedRevision_ = revision_;
    return true;
}
