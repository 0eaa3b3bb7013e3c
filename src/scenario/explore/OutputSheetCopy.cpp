/*
 * Copies a scenario, turns the copy to its result sheet, and raises any read error it has, so
 * callers only get a readable copy.
 */
#include "scenario/explore/OutputSheetCopy.h"

#include "model/Errors.h"

TScenario OutputSheetCopy(const TScenario& scenario)
{
    TScenario document = scenario;
    document.TurnToResultSheet();
    RaiseReadError(document);
    return document;
}

void RaiseReadError(const TScenario& document)
{
    if (const std::optional<std::string>& error = document.Calculation().ReadError)
        throw Exception(*error);
}
