#pragma once
// The typed values of a scenario file: a tag byte and a little-endian payload, and the
// untagged 2100-byte grid blocks.

#include "files/Extended80.h"
#include "files/ScenarioGrid.h"

#include <cstdint>
#include <string>
#include <string_view>

enum ScenarioTag : std::uint8_t {
    TagInt8 = 2,
    TagInt16 = 3,
    TagInt32 = 4,
    TagExtended = 5,
    TagString = 6,
    TagLongString = 12,
    TagInt64 = 19,
};

// Reads values from a byte buffer it does not own. Never reads past the end: a value that is
// not complete throws EStreamReadError; a tag the field does not accept throws EInvalidPropertyValue.
class ScenarioReader {
public:
    explicit ScenarioReader(std::string_view bytes) : bytes_(bytes) { }

    // Tag 5, or an integer tag 2, 3 or 4. Only finite values within the double range.
    double readReal();
    // Tags 2, 3 and 4.
    std::int64_t readInteger();
    // Tags 6 and 12.
    std::string readText();
    // 2100 bytes; a length byte above 20 counts as 20.
    ScenarioGrid readGrid();

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

private:
    const std::uint8_t* take(std::size_t count);
    std::uint8_t readTag();
    std::uint64_t readUnsigned(int byteCount);
    std::int64_t readIntegerPayload(std::uint8_t tag);

    std::string_view bytes_;
    std::size_t position_ = 0;
};

// Appends values to a byte string.
class ScenarioWriter {
public:
    // Tag 5, widened exactly. Infinities and NaN throw EInvalidPropertyValue: no reader accepts them.
    void writeReal(double value);
    // The smallest of tags 2, 3 and 4; tag 19 outside the 32-bit range.
    void writeInteger(std::int64_t value);
    // Tag 6, or tag 12 for 256 bytes or more.
    void writeText(std::string_view text);
    // Cells longer than 20 bytes are cut to 20; unused bytes are zero.
    void writeGrid(const ScenarioGrid& grid);

    const std::string& bytes() const { return bytes_; }

private:
    void putUnsigned(std::uint64_t value, int byteCount);

    std::string bytes_;
};
