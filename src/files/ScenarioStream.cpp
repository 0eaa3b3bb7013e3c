/*
 * Reads and writes the typed values of a scenario file. The reader walks a borrowed buffer with
 * one cursor, and every read goes through take(), which throws before the cursor can pass the end.
 * The writer appends to a string it owns. Integers are little-endian and narrowed to their tag's
 * width. Reals travel as 80-bit extended values. Grids are fixed blocks of length-prefixed cells
 * laid out column after column.
 */
#include "files/ScenarioStream.h"

#include "files/ScenarioErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Columns and rows count from 1, and a column's cells sit next to each other: cell (2, 1) starts
// Size * ElementSize bytes in.
std::size_t ElementOffset(int col, int row)
{
    return std::size_t((col - 1) * ScenarioGrid::Size + (row - 1)) * ScenarioGrid::ElementSize;
}

}  // namespace

const std::uint8_t* ScenarioReader::take(std::size_t count)
{
    // Comparing with remaining() rather than position_ + count cannot wrap for a huge count.
    if (count > remaining())
        throw EStreamReadError();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes_.data()) + position_;
    position_ += count;
    return data;
}

std::uint8_t ScenarioReader::readTag()
{
    return *take(1);
}

std::uint64_t ScenarioReader::readUnsigned(int byteCount)
{
    const std::uint8_t* data = take(std::size_t(byteCount));
    std::uint64_t value = 0;
    // Walks from the last byte down, so the first byte ends least significant: 34 12 reads as
    // 0x1234.
    for (int i = byteCount - 1; i >= 0; --i)
        value = (value << 8) | data[i];
    return value;
}

std::int64_t ScenarioReader::readIntegerPayload(std::uint8_t tag)
{
    switch (tag) {
    // Narrowing gives the signed value of the payload's width: the byte FF reads as -1, not 255.
    case TagInt8: return std::int8_t(readUnsigned(1));
    case TagInt16: return std::int16_t(readUnsigned(2));
    case TagInt32: return std::int32_t(readUnsigned(4));
    // Any other tag throws before a payload byte is consumed.
    default: throw EInvalidPropertyValue();
    }
}

double ScenarioReader::readReal()
{
    const std::uint8_t tag = readTag();
    // An integer tag is accepted where a real is expected and widened to double.
    if (tag != TagExtended)
        return double(readIntegerPayload(tag));
    const std::uint8_t* data = take(ExtendedSize);
    // An unsupported encoding, an infinity, a NaN or a value beyond the double range is no
    // number a field can hold.
    if (!IsSupportedExtended(data))
        throw EInvalidPropertyValue();
    const double value = ExtendedToDouble(data);
    if (!std::isfinite(value))
        throw EInvalidPropertyValue();
    return value;
}

std::int64_t ScenarioReader::readInteger()
{
    return readIntegerPayload(readTag());
}

std::string ScenarioReader::readText()
{
    std::size_t length = 0;
    switch (readTag()) {
    // The length is read unsigned; take() then rejects any length beyond the bytes left.
    case TagString: length = readUnsigned(1); break;
    case TagLongString: length = readUnsigned(4); break;
    default: throw EInvalidPropertyValue();
    }
    // take() checks the length against the data before anything is allocated.
    const std::uint8_t* data = take(length);
    return std::string(reinterpret_cast<const char*>(data), length);
}

ScenarioGrid ScenarioReader::readGrid()
{
    const std::uint8_t* block = take(ScenarioGrid::BlockSize);
    ScenarioGrid grid;
    for (int col = 1; col <= ScenarioGrid::Size; ++col) {
        for (int row = 1; row <= ScenarioGrid::Size; ++row) {
            const std::uint8_t* element = block + ElementOffset(col, row);
            // Clamping keeps a bad length byte from reading into the next cell; the bytes past the
            // length are ignored.
            const std::size_t length = std::min<std::size_t>(element[0], ScenarioGrid::TextLength);
            grid.setCell(col, row, std::string(reinterpret_cast<const char*>(element + 1), length));
        }
    }
    return grid;
}

void ScenarioWriter::putUnsigned(std::uint64_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        bytes_.push_back(char(std::uint8_t(value >> (8 * i))));
}

void ScenarioWriter::writeReal(double value)
{
    if (!std::isfinite(value))
        throw EInvalidPropertyValue();
    // Always writes tag 5, even for a whole number, and readReal accepts it.
    std::uint8_t data[ExtendedSize];
    DoubleToExtended(value, data);
    bytes_.push_back(char(TagExtended));
    bytes_.append(reinterpret_cast<const char*>(data), ExtendedSize);
}

void ScenarioWriter::writeInteger(std::int64_t value)
{
    // The sample is used only for its type, which picks the limits to test.
    const auto fits = [value](auto sample) {
        using Limits = std::numeric_limits<decltype(sample)>;
        return value >= Limits::min() && value <= Limits::max();
    };
    std::uint8_t tag = TagInt64;
    int byteCount = 8;
    // 200 is above the int8 maximum of 127 but fits int16, so it is written as tag 3 with the
    // bytes C8 00.
    if (fits(std::int8_t())) {
        tag = TagInt8;
        byteCount = 1;
    } else if (fits(std::int16_t())) {
        tag = TagInt16;
        byteCount = 2;
    } else if (fits(std::int32_t())) {
        tag = TagInt32;
        byteCount = 4;
    }
    bytes_.push_back(char(tag));
    // The cast keeps the two's-complement bits, so the low bytes hold the signed value: -1 in one
    // byte is FF.
    putUnsigned(std::uint64_t(value), byteCount);
}

void ScenarioWriter::writeText(std::string_view text)
{
    // 255 is the most a one-byte length holds, so 256 bytes take the long form.
    if (text.size() <= 255) {
        bytes_.push_back(char(TagString));
        putUnsigned(text.size(), 1);
    } else {
        // The length field is a signed 32-bit number.
        if (text.size() > std::size_t(std::numeric_limits<std::int32_t>::max()))
            throw EInvalidPropertyValue();
        bytes_.push_back(char(TagLongString));
        putUnsigned(text.size(), 4);
    }
    bytes_.append(text);
}

void ScenarioWriter::writeGrid(const ScenarioGrid& grid)
{
    // Zero-filled first, so the bytes after a short cell's text stay zero.
    std::string block(ScenarioGrid::BlockSize, '\0');
    for (int col = 1; col <= ScenarioGrid::Size; ++col) {
        for (int row = 1; row <= ScenarioGrid::Size; ++row) {
            // Cut first so the length byte and the copied bytes agree.
            const std::string text = grid.cell(col, row).substr(0, ScenarioGrid::TextLength);
            const std::size_t offset = ElementOffset(col, row);
            block[offset] = char(text.size());
            // Replacing as many bytes as are inserted leaves the block's size unchanged.
            block.replace(offset + 1, text.size(), text);
        }
    }
    bytes_ += block;
}
