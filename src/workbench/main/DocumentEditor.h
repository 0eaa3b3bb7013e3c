#pragma once
// TDocumentEditor: how a sheet of the main window reads and changes the scenario document. An
// edit goes through the main window, which shows the document again and then what the edit
// said; a sheet never changes the document behind its back.

#include "scenario/Scenario.h"

#include <functional>

class TDocumentEditor {
public:
    virtual ~TDocumentEditor() = default;
    virtual const TScenario& Document() const = 0;
    // Runs one edit of the document: one step of Undo, whatever rules it sets off.
    virtual void Edit(const std::function<TMessages(TScenario&)>& change) = 0;
    // What the user typed in a cell or field is finished: the next edit is a step of its own.
    virtual void EndTyping() = 0;
};
