/*
 * Parses JSON text into JsonValue trees by recursive descent over an index into the text, and
 * reads whole files into it. peek skips whitespace and looks at the next character, expect
 * consumes one required character, and parseValue picks the kind of value by that character.
 * Malformed structure throws std::runtime_error naming the position reached.
 */
#include "support/MiniJson.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

class Parser {
public:
    // Keeps only a reference, so the text must outlive the parser; ParseJson uses the parser
    // within one expression.
    explicit Parser(const std::string& text) : s_(text) { }

    JsonValue parseDocument()
    {
        JsonValue v = parseValue();
        skipSpace();
        // Only whitespace may follow the top value: for "1 2" the parse stops here at position 2.
        if (pos_ != s_.size())
            fail("trailing characters");
        return v;
    }

private:
    const std::string& s_;
    std::size_t pos_ = 0;

    [[noreturn]] void fail(const char* what) const
    {
        throw std::runtime_error(std::string("json: ") + what + " at " + std::to_string(pos_));
    }
    void skipSpace()
    {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_])))
            ++pos_;
    }
    char peek()
    {
        skipSpace();
        if (pos_ >= s_.size())
            fail("unexpected end");
        return s_[pos_];
    }
    void expect(char c)
    {
        if (peek() != c)
            fail("unexpected character");
        ++pos_;
    }
    // Matches at the current position without skipping whitespace, relying on a prior peek. A
    // prefix match is enough: "trueish" consumes "true" and leaves "ish" to fail later.
    bool consumeWord(const char* word)
    {
        const std::string w(word);
        if (s_.compare(pos_, w.size(), w) == 0) {
            pos_ += w.size();
            return true;
        }
        return false;
    }

    JsonValue parseValue()
    {
        JsonValue v;
        const char c = peek();
        if (c == '{') {
            v.kind = JsonValue::Object;
            ++pos_;
            // The empty object is handled before the loop, because the loop demands a key first.
            if (peek() == '}') {
                ++pos_;
                return v;
            }
            for (;;) {
                const std::string key = parseString();
                expect(':');
                // For a duplicate key the later value wins, since assignment overwrites the map
                // entry.
                v.object[key] = parseValue();
                if (peek() == ',') {
                    ++pos_;
                    continue;
                }
                expect('}');
                return v;
            }
        }
        if (c == '[') {
            v.kind = JsonValue::Array;
            ++pos_;
            if (peek() == ']') {
                ++pos_;
                return v;
            }
            for (;;) {
                v.array.push_back(parseValue());
                if (peek() == ',') {
                    ++pos_;
                    continue;
                }
                expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.kind = JsonValue::String;
            v.string = parseString();
            return v;
        }
        if (consumeWord("true")) {
            v.kind = JsonValue::Bool;
            v.boolean = true;
            return v;
        }
        if (consumeWord("false")) {
            v.kind = JsonValue::Bool;
            return v;
        }
        // null keeps the default kind Null, with every member left at its default.
        if (consumeWord("null"))
            return v;
        std::size_t used = 0;
        v.kind = JsonValue::Number;
        // Anything else is read as a number by std::stod from at most 64 characters, and used
        // tells how far to advance; text that is no number makes stod throw std::invalid_argument.
        v.number = std::stod(s_.substr(pos_, 64), &used);
        pos_ += used;
        return v;
    }

    std::string parseString()
    {
        expect('"');
        std::string out;
        // Reads up to the closing quote; an unterminated string runs to the end of the text, and
        // the expect after the loop then fails.
        while (pos_ < s_.size() && s_[pos_] != '"') {
            char c = s_[pos_++];
            if (c == '\\') {
                if (pos_ >= s_.size())
                    fail("bad escape");
                const char e = s_[pos_++];
                switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    const unsigned code = static_cast<unsigned>(std::stoul(s_.substr(pos_, 4), nullptr, 16));
                    pos_ += 4;
                    if (code < 0x80) {
                        out += static_cast<char>(code);
                    } else if (code < 0x800) {
                        out += static_cast<char>(0xC0 | (code >> 6));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    } else {
                        out += static_cast<char>(0xE0 | (code >> 12));
                        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    }
                    break;
                }
                default: out += e;
                }
            } else {
                out += c;
            }
        }
        expect('"');
        return out;
    }
};

}  // namespace

// A missing key throws with the key in the message rather than yielding a Null value; a value that
// is not an object has no keys, so it throws too.
const JsonValue& JsonValue::operator[](const std::string& key) const
{
    const auto it = object.find(key);
    if (it == object.end())
        throw std::runtime_error("json: no key " + key);
    return it->second;
}

JsonValue ParseJson(const std::string& text)
{
    return Parser(text).parseDocument();
}

JsonValue ReadJsonFile(const std::string& path)
{
    // Binary mode hands the parser the file's bytes unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ParseJson(ss.str());
}

std::string TestDataPath(const std::string& name)
{
    // MORVANE_TEST_DATA is a string-literal macro naming the folder of test data.
    return std::string(MORVANE_TEST_DATA) + "/" + name;
}
