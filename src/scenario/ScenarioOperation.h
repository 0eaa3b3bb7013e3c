#pragma once
// TScenario::TOperation and TScenario::TEdit, shared by the files that hold the document's
// operations.

#include "scenario/Scenario.h"

// One operation of the document as the user or a caller starts it. The outermost one routes
// the model's messages to the document and shows each message once.
class TScenario::TOperation {
public:
    explicit TOperation(TScenario& scenario) : scenario_(scenario)
    {
        if (scenario_.operationDepth_++ == 0) {
            scenario_.shownMessages_.clear();
            previous_ = SetModelMessageHandler(
                [this](const std::string& message) { scenario_.report(TMessageKind::Error, message); });
        }
    }
    ~TOperation()
    {
        if (--scenario_.operationDepth_ == 0)
            SetModelMessageHandler(std::move(previous_));
    }
    TOperation(const TOperation&) = delete;
    TOperation& operator=(const TOperation&) = delete;

private:
    TScenario& scenario_;
    TMessageHandler previous_;
};

// An edit as the user makes it: an operation after which the scenario counts as modified when
// it changed an input.
class TScenario::TEdit {
public:
    explicit TEdit(TScenario& scenario) : operation_(scenario), scenario_(scenario), before_(scenario.revision_) { }
    ~TEdit()
    {
        if (scenario_.revision_ != before_)
            scenario_.modified_ = true;
    }
    TEdit(const TEdit&) = delete;
    TEdit& operator=(const TEdit&) = delete;

private:
    TOperation operation_;
    TScenario& scenario_;
    unsigned long long before_;
};
