#pragma once
// TMessage: what an operation of the document has to say, returned to whoever started it: the
// window shows them once the operation has returned, the command line prints them.

#include <algorithm>
#include <string>
#include <vector>

enum class TMessageKind { Plain, Information, Warning, Error };

struct TMessage {
    TMessageKind Kind = TMessageKind::Plain;
    std::string Text;
    bool operator==(const TMessage&) const = default;
};

using TMessages = std::vector<TMessage>;

// Adds a message unless one with its text was said already: an operation says a thing once.
inline void AddOnce(TMessages& messages, TMessageKind kind, std::string text)
{
    const auto said = [&](const TMessage& message) { return message.Text == text; };
    if (std::none_of(messages.begin(), messages.end(), said))
        messages.push_back({kind, std::move(text)});
}

inline void AddOnce(TMessages& messages, const TMessages& more)
{
    for (const TMessage& message : more)
        AddOnce(messages, message.Kind, message.Text);
}
