#include "ResultJson.h"

#include <algorithm>

namespace {

// Appends a text as a JSON string: quotes, backslashes and control characters escaped.
void appendString(std::string& out, const std::string& text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    // Result texts are numbers: most need no escape at all.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\';
    });
    if (plain) {
        out += text;
        out += '"';
        return;
    }
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && c != '"' && c != '\\') {
            out += c;
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    out += '"';
}

template <typename Text>
void appendList(std::string& out, int from, int to, Text text)
{
    out += '[';
    for (int i = from; i <= to; ++i) {
        if (i > from)
            out += ',';
        appendString(out, text(i));
    }
    out += ']';
}

} // namespace

std::string JsonString(const std::string& text)
{
    std::string out;
    appendString(out, text);
    return out;
}

std::string ResultJson(const TMvUitvoer& results, const std::optional<std::string>& error)
{
    std::string out;
    out.reserve(24 * 1024);
    out += "{\"error\":";
    if (error)
        appendString(out, *error);
    else
        out += "null";
    out += ",\"arsam\":[";
    for (int column = 2; column <= 4; ++column) {
        if (column > 2)
            out += ',';
        appendList(out, 1, 29, [&](int row) -> const std::string& { return results.arsam[column][row]; });
    }
    out += ']';
    for (const TResultArray& array : ResultArrays) {
        out += ",\"";
        out += array.Name;
        out += "\":[";
        for (int s = 0; s < SituationCount; ++s) {
            if (s > 0)
                out += ',';
            appendList(out, 0, MaxHalfDay, [&](int h) -> const std::string& { return (results.*array.Texts)[s][h]; });
        }
        out += ']';
    }
    out += '}';
    return out;
}
