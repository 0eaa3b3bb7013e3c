#pragma once
// The steps of a safe write, each reported by name once done ("temporary synced", "backup
// made", "in place written", ...), so that a test can stop the writer after any of them as a
// crash would: a hook that throws leaves the files as they are at that moment (only the
// temporary file goes, as a crashed save's stray goes at the next save).

#include <functional>
#include <string_view>

using TStepHook = std::function<void(std::string_view step)>;

inline void Reached(const TStepHook& hook, std::string_view step)
{
    if (hook)
        hook(step);
}
