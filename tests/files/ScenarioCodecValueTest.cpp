/*
 * Tests the scenario stream codec by writing each value with ScenarioWriter, comparing the exact
 * bytes, then reading the same bytes back with ScenarioReader. Every value starts with a one-byte
 * tag: 2, 3 and 4 mark 1-, 2- and 4-byte little-endian integers, 19 is TagInt64, 5 marks a
 * ten-byte extended real, and 6 and 12 mark texts with a one-byte or four-byte length. A grid is
 * written as a fixed 2100-byte block with no tag. Readers throw EScenarioError: "Invalid property
 * value" for a refused tag or value, and "Stream read error" when the data ends too early.
 */
#include "files/ScenarioErrors.h"
#include "files/ScenarioStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

// Each int is cast to char, so values 128 to 255 become single bytes; this lets the tests spell
// out tags and little-endian numbers directly.
std::string Raw(std::initializer_list<int> bytes)
{
    std::string text;
    for (int byte : bytes)
        text.push_back(char(byte));
    return text;
}

// Runs a read and returns the message of the codec error it throws ("" when it succeeds).
std::string ReadError(const std::function<void()>& read)
{
    try {
        read();
    } catch (const EScenarioError& error) {
        return error.what();
    }
    // Returning "" on success lets one string comparison check both success and which error was
    // thrown.
    return "";
}

struct IntegerCase {
    std::int64_t value;
    std::string bytes;
};

TEST(ScenarioValues, IntegersUseTheSmallestTag)
{
    // The tag follows the range. 127 fits a signed byte, but 128 needs tag 3. 8000 = 0x1f40 is
    // written as 40 1f. 201100 = 0x03118c needs four bytes: 8c 11 03 00. 2^31 is just past int32,
    // so it takes tag 19 with eight bytes.
    const IntegerCase cases[] = {
        {0, Raw({2, 0x00})},
        {25, Raw({2, 0x19})},
        {-1, Raw({2, 0xff})},
        {127, Raw({2, 0x7f})},
        {-128, Raw({2, 0x80})},
        {128, Raw({3, 0x80, 0x00})},
        {8000, Raw({3, 0x40, 0x1f})},
        {-32768, Raw({3, 0x00, 0x80})},
        {32768, Raw({4, 0x00, 0x80, 0x00, 0x00})},
        {201100, Raw({4, 0x8c, 0x11, 0x03, 0x00})},
        {std::numeric_limits<std::int32_t>::min(), Raw({4, 0x00, 0x00, 0x00, 0x80})},
        {std::int64_t(1) << 31, Raw({19, 0, 0, 0, 0x80, 0, 0, 0, 0})},
        {std::numeric_limits<std::int64_t>::min(), Raw({19, 0, 0, 0, 0, 0, 0, 0, 0x80})},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.value);
        ScenarioWriter writer;
        writer.writeInteger(c.value);
        EXPECT_EQ(writer.bytes(), c.bytes);
        if (c.bytes[0] == TagInt64)
            continue;  // written for completeness, accepted by no field
        ScenarioReader integers(c.bytes);
        EXPECT_EQ(integers.readInteger(), c.value);
        EXPECT_EQ(integers.remaining(), 0u);
        // A second reader over the same bytes shows that every integer tag is also accepted where
        // a real is read, and is converted to double.
        ScenarioReader reals(c.bytes);
        EXPECT_EQ(reals.readReal(), double(c.value));
    }
}

TEST(ScenarioValues, RealsAreTenByteExtendedValues)
{
    ScenarioWriter writer;
    writer.writeReal(50);
    writer.writeReal(-0.5);
    // 50 is 1.5625 × 2^5: the mantissa's top byte 0xc8 is 1.5625, and the exponent is 16383 + 5 =
    // 0x4004. -0.5 has mantissa 1.0 (0x80) and exponent 0x3ffe with the sign bit set, which gives
    // 0xbffe.
    EXPECT_EQ(writer.bytes(), Raw({5, 0, 0, 0, 0, 0, 0, 0, 0xc8, 0x04, 0x40,  //
                                   5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xfe, 0xbf}));
    ScenarioReader reader(writer.bytes());
    EXPECT_EQ(reader.readReal(), 50.0);
    EXPECT_EQ(reader.readReal(), -0.5);
}

TEST(ScenarioValues, RealsThatNoFieldCanHoldAreRejected)
{
    // The first eight bytes are the mantissa, with its integer bit at the top, and the last two
    // hold the sign and exponent. Rejected are the exponent-0x7fff encodings, a value with a
    // cleared integer bit, and magnitudes that reach 2^1024 once rounded to a double.
    const std::string rejected[] = {
        Raw({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xff, 0x7f}),                    // infinity
        Raw({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xff, 0xff}),                    // minus infinity
        Raw({5, 1, 0, 0, 0, 0, 0, 0, 0xc0, 0xff, 0x7f}),                    // NaN
        Raw({5, 0, 0, 0, 0, 0, 0, 0, 0x00, 0xff, 0x7f}),                    // pseudo-infinity
        Raw({5, 0, 0, 0, 0, 0, 0, 0, 0x40, 0xff, 0x3f}),                    // unnormal
        Raw({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xff, 0x43}),                    // 2^1024
        Raw({5, 0, 0xfc, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfe, 0x43}),  // rounds up to 2^1024
    };
    for (const std::string& bytes : rejected) {
        ScenarioReader reader(bytes);
        EXPECT_EQ(ReadError([&] { reader.readReal(); }), "Invalid property value");
    }

    // Too small for a double is not an error: it rounds to zero or a denormal.
    const std::string tiny = Raw({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x30});
    // Exponent 0x3000 is 12288 - 16383 = -4095, far below a double's smallest denormal of 2^-1074.
    EXPECT_EQ(ScenarioReader(tiny).readReal(), 0.0);

    ScenarioWriter writer;
    for (double value : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(ReadError([&] { writer.writeReal(value); }), "Invalid property value");
    // A refused real throws before anything is appended, so the stream stays empty.
    EXPECT_TRUE(writer.bytes().empty());
}

TEST(ScenarioValues, TextsUseShortOrLongForm)
{
    const std::string long256(256, 'x');
    ScenarioWriter writer;
    writer.writeText("");
    writer.writeText("1509");
    writer.writeText(std::string(255, 'y'));
    writer.writeText(long256);
    // 255 still fits the short form's length byte. 256 does not, so it takes tag 12 with the
    // length 256 written as 00 01 00 00.
    const std::string expected = Raw({6, 0}) + Raw({6, 4}) + "1509" + Raw({6, 255}) + std::string(255, 'y')
                                 + Raw({12, 0x00, 0x01, 0x00, 0x00}) + long256;
    EXPECT_EQ(writer.bytes(), expected);

    ScenarioReader reader(writer.bytes());
    EXPECT_EQ(reader.readText(), "");
    EXPECT_EQ(reader.readText(), "1509");
    EXPECT_EQ(reader.readText(), std::string(255, 'y'));
    EXPECT_EQ(reader.readText(), long256);
    EXPECT_EQ(reader.remaining(), 0u);

    // A short text in the long form is read the same; bytes are kept as they are.
    EXPECT_EQ(ScenarioReader(Raw({12, 2, 0, 0, 0, 0xe9, 0x00})).readText(), Raw({0xe9, 0x00}));
}

// Which tags each kind of field accepts.
TEST(ScenarioValues, FieldsAcceptOnlyTheirTags)
{
    using Read = std::function<void(ScenarioReader&)>;
    const struct {
        const char* field;
        Read read;
        std::initializer_list<int> accepted;
    } fields[] = {
        {"integer", [](ScenarioReader& r) { r.readInteger(); }, {2, 3, 4}},
        {"real", [](ScenarioReader& r) { r.readReal(); }, {2, 3, 4, 5}},
        {"text", [](ScenarioReader& r) { r.readText(); }, {6, 12}},
    };
    for (const auto& field : fields) {
        for (int tag = 0; tag < 256; ++tag) {
            SCOPED_TRACE(std::string(field.field) + " tag " + std::to_string(tag));
            // Sixteen zero bytes after the tag are enough for any accepted value: ten for a real,
            // or four length bytes giving a zero-length long text. So only the tag decides the
            // outcome, and a refused tag must raise the tag error, not a read error.
            const std::string bytes = Raw({tag}) + std::string(16, '\0');
            ScenarioReader reader(bytes);
            bool accepted = false;
            for (int ok : field.accepted)
                accepted = accepted || ok == tag;
            EXPECT_EQ(ReadError([&] { field.read(reader); }), accepted ? "" : "Invalid property value");
        }
    }
}

TEST(ScenarioValues, IncompleteValuesAreReadErrors)
{
    ScenarioWriter writer;
    writer.writeInteger(1);
    writer.writeInteger(1000);
    writer.writeInteger(100000);
    writer.writeReal(2.3);
    writer.writeText("abc");
    writer.writeText(std::string(300, 'z'));
    const std::string& all = writer.bytes();

    using Read = std::function<void(ScenarioReader&)>;
    const Read integer = [](ScenarioReader& r) { r.readInteger(); };
    const Read real = [](ScenarioReader& r) { r.readReal(); };
    const Read text = [](ScenarioReader& r) { r.readText(); };
    // The order matches what was written. 100000 and 2.3 are read as reals, which an integer tag
    // also satisfies.
    const Read sequence[] = {integer, integer, real, real, text, text};

    // Cut the stream at every length: the value that crosses the end fails, earlier ones are read.
    for (std::size_t length = 0; length < all.size(); ++length) {
        SCOPED_TRACE(length);
        // The substring cuts the stream so that reading stops at the given length.
        ScenarioReader reader(std::string_view(all).substr(0, length));
        std::string error;
        for (const Read& read : sequence) {
            error = ReadError([&] { read(reader); });
            if (!error.empty())
                break;
        }
        // Because each cut is shorter than the whole stream, some value always crosses the end.
        EXPECT_EQ(error, "Stream read error");
        // A value that fails is not read past the cut.
        EXPECT_LE(reader.position(), length);
    }
}

TEST(ScenarioValues, LengthsBeyondTheDataAreReadErrors)
{
    // Each declared length exceeds the bytes that follow it. The cases include lengths at the top
    // of the 32-bit range, a long form missing its last two length bytes, and a short tag with no
    // length byte at all.
    const std::string cases[] = {
        Raw({12, 0xff, 0xff, 0xff, 0xff, 'a', 'b'}),
        Raw({12, 0xff, 0xff, 0xff, 0x7f}),
        Raw({12, 0x00, 0x00, 0x00, 0x80}),
        Raw({12, 0x00, 0x00, 0x01, 0x00, 'a'}),
        Raw({12, 0x03, 0x00}),
        Raw({6, 10, 'a', 'b', 'c'}),
        Raw({6}),
    };
    for (const std::string& bytes : cases) {
        ScenarioReader reader(bytes);
        EXPECT_EQ(ReadError([&] { reader.readText(); }), "Stream read error");
    }
}

TEST(ScenarioGridBlock, CellsAreStoredColumnByColumn)
{
    ScenarioGrid grid;
    grid.setCell(1, 1, "21");
    grid.setCell(2, 1, "33.1");
    grid.setCell(1, 2, "25");
    grid.setCell(10, 10, "x");
    grid.setCell(3, 7, "abcdefghijklmnopqrstuvwxy");  // 25 characters
    ScenarioWriter writer;
    writer.writeGrid(grid);
    const std::string& block = writer.bytes();
    // Ten columns × ten rows × 21 bytes gives 2100. Each cell is a length byte followed by 20 text
    // bytes.
    ASSERT_EQ(block.size(), 2100u);

    std::string expected(2100, '\0');
    const auto put = [&expected](int col, int row, const std::string& text) {
        // Cells are laid out column by column. For example, (3, 7) sits at 2 × 210 + 6 × 21 = 546.
        const std::size_t offset = std::size_t((col - 1) * 210 + (row - 1) * 21);
        expected[offset] = char(text.size());
        expected.replace(offset + 1, text.size(), text);
    };
    put(1, 1, "21");
    put(2, 1, "33.1");
    put(1, 2, "25");
    put(10, 10, "x");
    // The 25-character text is cut to its first 20 characters when written.
    put(3, 7, "abcdefghijklmnopqrst");
    EXPECT_EQ(block, expected);

    const ScenarioGrid read = ScenarioReader(block).readGrid();
    EXPECT_EQ(read.cell(3, 7), "abcdefghijklmnopqrst");
    // The written grid kept all 25 characters, so it is set to the cut text before the grids are
    // compared.
    grid.setCell(3, 7, "abcdefghijklmnopqrst");
    EXPECT_EQ(read, grid);
}

TEST(ScenarioGridBlock, ReaderTrustsNoLengthAndIgnoresTheRest)
{
    std::string block(2100, '\0');
    const std::size_t cell21 = 210;  // column 2, row 1
    // A length byte of 200 exceeds the cell's 20 text bytes, and the reader takes no more than
    // those 20.
    block[cell21] = char(200);
    for (int i = 1; i <= 20; ++i)
        block[cell21 + std::size_t(i)] = char('A' + i - 1);
    const std::size_t cell13 = 42;  // column 1, row 3: garbage after the text
    // Only the first two bytes count; "XYZ" after them is ignored.
    block[cell13] = 2;
    block.replace(cell13 + 1, 5, "okXYZ");
    block += "next";

    ScenarioReader reader(block);
    const ScenarioGrid grid = reader.readGrid();
    EXPECT_EQ(grid.cell(2, 1), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(grid.cell(1, 3), "ok");
    EXPECT_EQ(grid.cell(1, 1), "");
    // The reader stops at the block's end and leaves "next" for the following read.
    EXPECT_EQ(reader.position(), 2100u);

    ScenarioReader shortBlock(std::string_view(block).substr(0, 2099));
    EXPECT_EQ(ReadError([&] { shortBlock.readGrid(); }), "Stream read error");
    // A block one byte short fails without moving the position.
    EXPECT_EQ(shortBlock.position(), 0u);

    // Columns and rows run from 1 to 10, so 0 and 11 throw.
    EXPECT_THROW(grid.cell(0, 1), std::out_of_range);
    EXPECT_THROW(ScenarioGrid().setCell(1, 11, "x"), std::out_of_range);
}

}  // namespace
