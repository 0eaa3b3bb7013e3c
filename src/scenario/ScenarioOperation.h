#pragma once
// TScenario::edit, shared by the files that hold the document's edits.

#include "scenario/Scenario.h"

#include <utility>

template <typename Change> TMessages TScenario::edit(const std::string& name, Change&& change, std::string mergeKey)
{
    // The rules of an edit may run other edits: they are part of it.
    if (editDepth_ > 0) {
        change();
        return {};
    }
    ++editDepth_;
    messages_.clear();
    const TInputs before = inputs_;
    try {
        change();
    } catch (const std::exception& error) {
        // What was done before the error stays, as the rules left it, and is undone as a whole.
        say(TMessageKind::Error, error.what());
    }
    --editDepth_;
    if (mergeKey.empty())
        history_.Seal();
    if (!inputs_.SameFields(before))
        history_.Record(name, before, inputs_, std::move(mergeKey));
    return std::exchange(messages_, {});
}
