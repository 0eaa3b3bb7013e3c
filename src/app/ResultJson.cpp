/*
 * Builds the JSON of a result record, or of a single text, in two passes over the same walk. The
 * first pass adds up an upper bound of the size; the second writes into a string of that size,
 * which is then cut to what was written. visitJson fixes the order of the pieces: the error, the
 * summary columns, then each result array.
 */
#include "app/ResultJson.h"

#include <array>
#include <cstring>
#include <string_view>

namespace {

// Bytes that must be escaped inside a JSON string.
constexpr std::array<bool, 256> needsEscape = [] {
    // Marks the control bytes below 0x20, the quote and the backslash; bytes from 0x80 up pass
    // unchanged, so UTF-8 text is kept as it is.
    std::array<bool, 256> table {};
    for (int c = 0; c < 0x20; ++c)
        table[static_cast<std::size_t>(c)] = true;
    table['"'] = true;
    table['\\'] = true;
    return table;
}();

// Walks the JSON of a result record: fixed pieces through raw(), texts through text().
// A batch prints thousands of these, so the output is sized once and written in place.
template <typename Visitor>
void visitJson(const TMvUitvoer& results, const std::optional<std::string>& error, Visitor& v)
{
    v.raw("{\"error\":");
    if (error)
        v.text(*error);
    else
        v.raw("null");
    v.raw(",\"arsam\":[");
    for (int column = SummaryColumnOf(siReference); column <= SummaryColumnOf(siAlternative12); ++column) {
        v.raw(column > SummaryColumnOf(siReference) ? ",[" : "[");
        for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row) {
            if (row > FirstSummaryRow)
                v.raw(",");
            v.text(results.arsam[column][row]);
        }
        v.raw("]");
    }
    v.raw("]");
    for (const TResultArray& array : ResultArrays) {
        v.raw(",\"");
        v.raw(array.Name);
        v.raw("\":[");
        for (int s = 0; s < SituationCount; ++s) {
            v.raw(s > 0 ? ",[" : "[");
            for (int h = 0; h <= MaxHalfDay; ++h) {
                if (h > 0)
                    v.raw(",");
                // Texts points to a member of the result record, so each entry of ResultArrays
                // chooses which array is written under its Name, with half-days 0 through
                // MaxHalfDay for every situation.
                v.text((results.*array.Texts)[s][h]);
            }
            v.raw("]");
        }
        v.raw("]");
    }
    v.raw("}");
}

// The most a record's JSON can take: every text byte escaped as \u00XX.
struct TSizeBound {
    std::size_t bytes = 0;
    void raw(std::string_view piece) { bytes += piece.size(); }
    void text(const std::string& text) { bytes += 2 + 6 * text.size(); }
};

struct TJsonWriter {
    char* at;
    void raw(std::string_view piece)
    {
        // Nothing here checks the end of the buffer, because TSizeBound sized it over the same
        // walk.
        std::memcpy(at, piece.data(), piece.size());
        at += piece.size();
    }
    void text(const std::string& text)
    {
        static const char hex[] = "0123456789abcdef";
        *at++ = '"';
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            // Most bytes are copied as they are; only those the escape table marks reach the
            // switch.
            if (!needsEscape[byte]) {
                *at++ = c;
                continue;
            }
            switch (c) {
            case '"': raw("\\\""); break;
            case '\\': raw("\\\\"); break;
            case '\n': raw("\\n"); break;
            case '\r': raw("\\r"); break;
            case '\t': raw("\\t"); break;
            default:
                raw("\\u00");
                *at++ = hex[byte >> 4];
                *at++ = hex[byte & 0xF];
            }
        }
        *at++ = '"';
    }
};

template <typename Visit> std::string written(Visit visit)
{
    TSizeBound bound;
    visit(bound);
    std::string out(bound.bytes, '\0');
    TJsonWriter writer {out.data()};
    visit(writer);
    // The bound is most often larger than the JSON, so the string is cut where the writer stopped.
    out.resize(static_cast<std::size_t>(writer.at - out.data()));
    return out;
}

}  // namespace

// One text as a quoted, escaped JSON string, escaped by the same rules as the texts of a record.
std::string JsonString(const std::string& text)
{
    return written([&](auto& v) { v.text(text); });
}

std::string ResultJson(const TMvUitvoer& results, const std::optional<std::string>& error)
{
    return written([&](auto& v) { visitJson(results, error, v); });
}
