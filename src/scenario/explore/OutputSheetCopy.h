#pragma once
// TOutputSheetCopy: a copy of a scenario with its Output sheet turned to, on which choices and
// typed values are tried as the user would make them. It speaks to nobody: only a reading
// error, given as a warning, matters, and it is raised when the results cannot follow.

#include "scenario/Scenario.h"

#include <optional>
#include <string>

class TOutputSheetCopy {
public:
    explicit TOutputSheetCopy(const TScenario& scenario);
    TOutputSheetCopy(const TOutputSheetCopy&) = delete;
    TOutputSheetCopy& operator=(const TOutputSheetCopy&) = delete;

    TScenario& Document() { return document_; }
    // After a choice or a typed value the results follow as on the Output sheet; raises the
    // reading error when they cannot.
    void Follow();

private:
    TScenario document_;
    std::optional<std::string> warning_;
};
