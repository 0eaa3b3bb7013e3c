#include "ResultJson.h"

#include <cstdio>

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

namespace {

template <typename Text>
void appendList(std::string& out, int from, int to, Text text)
{
    out += '[';
    for (int i = from; i <= to; ++i) {
        if (i > from)
            out += ',';
        out += JsonString(text(i));
    }
    out += ']';
}

} // namespace

std::string ResultJson(const TMvUitvoer& results, const std::optional<std::string>& error)
{
    std::string out = "{\"error\":";
    out += error ? JsonString(*error) : "null";
    out += ",\"arsam\":[";
    for (int column = 2; column <= 4; ++column) {
        if (column > 2)
            out += ',';
        appendList(out, 1, 29, [&](int row) { return results.arsam[column][row]; });
    }
    out += ']';
    for (const TResultArray& array : ResultArrays) {
        out += ",\"";
        out += array.Name;
        out += "\":[";
        for (int s = 0; s < SituationCount; ++s) {
            if (s > 0)
                out += ',';
            appendList(out, 0, MaxHalfDay, [&](int h) { return (results.*array.Texts)[s][h]; });
        }
        out += ']';
    }
    return out + "}";
}
