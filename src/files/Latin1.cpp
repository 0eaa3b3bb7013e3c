/*
 * Converts between Latin-1 bytes and UTF-8, where each Latin-1 byte is the code point of the same
 * value. Latin1ToUtf8 therefore cannot fail, and Utf8ToLatin1 maps what it cannot convert to '?'.
 */
#include "files/Latin1.h"

std::string Latin1ToUtf8(std::string_view latin1)
{
    std::string out;
    out.reserve(latin1.size());
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            // A byte from 0x80 to 0xFF needs two UTF-8 bytes; for example, 0xE9 gives 0xC3 (0xC0 |
            // 3) and 0xA9 (0x80 | 0x29).
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

std::string Utf8ToLatin1(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The high bits of the lead byte give the sequence length; a continuation byte or a byte
        // from 0xF8 up gives 0, which counts as invalid.
        int length = lead < 0x80             ? 1
                     : (lead & 0xE0) == 0xC0 ? 2
                     : (lead & 0xF0) == 0xE0 ? 3
                     : (lead & 0xF8) == 0xF0 ? 4
                                             : 0;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        unsigned long codePoint = length == 1   ? lead
                                  : length == 2 ? lead & 0x1Fu
                                  : length == 3 ? lead & 0x0Fu
                                                : lead & 0x07u;
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        // An invalid sequence consumes a single byte, so the next byte is tried as a fresh lead.
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        // For example, C3 A9 decodes to 0xE9 and is kept, while E2 82 AC decodes to 0x20AC, which
        // lies beyond Latin-1, and becomes '?'.
        out += codePoint < 0x100 ? static_cast<char>(codePoint) : '?';
        i += static_cast<std::size_t>(length);
    }
    return out;
}
