#pragma once
// A copy of a scenario with its Output sheet turned to, on which choices and typed values are
// tried as the user would make them; nobody hears what it says.

#include "scenario/Scenario.h"

// Raises the reading error of inputs that cannot be read.
TScenario OutputSheetCopy(const TScenario& scenario);
// Raises the reading error of the document's inputs as they are, if they cannot be read.
void RaiseReadError(const TScenario& document);
