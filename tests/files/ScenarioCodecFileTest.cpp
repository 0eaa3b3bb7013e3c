/*
 * Tests ScenarioCodec's reader and writer against a stored standard scenario and an old-version
 * file. The reader reports each item to a ScenarioSink in file order. RecordingSink keeps that
 * order, ItemSpans walks a file again with a separate ScenarioReader to find each item's bytes,
 * and CodecError turns a thrown EScenarioError into its message. The tests cover item order and
 * values, byte-for-byte rewriting, the example byte layouts, the two extra integers of old
 * versions, truncated input and wrong tags.
 */
#include "files/ScenarioCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Opened in binary mode so the bytes come through untranslated. A missing file fails the test
// through EXPECT_TRUE but still returns an empty string.
std::string ReadDataFile(const std::string& name)
{
    std::ifstream in(std::string(CODEC_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each int becomes one char, so bytes such as 0xff can be written as plain numbers.
std::string Raw(std::initializer_list<int> bytes)
{
    std::string text;
    for (int byte : bytes)
        text.push_back(char(byte));
    return text;
}

ScenarioFile ReadFile(std::string_view bytes)
{
    ScenarioFileSink sink;
    ReadScenario(bytes, sink);
    return sink.file;
}

// Records every call in order.
class RecordingSink : public ScenarioSink {
public:
    // Holds item numbers with their kinds in call order; integers keeps only the integer values,
    // so its indexes do not line up with calls.
    std::vector<std::pair<int, ScenarioKind>> calls;
    std::vector<std::int64_t> integers;

    void real(int item, double) override { calls.emplace_back(item, ScenarioKind::Real); }
    void integer(int item, std::int64_t value) override
    {
        calls.emplace_back(item, ScenarioKind::Integer);
        integers.push_back(value);
    }
    void text(int item, const std::string&) override { calls.emplace_back(item, ScenarioKind::Text); }
    void grid(int item, const ScenarioGrid&) override { calls.emplace_back(item, ScenarioKind::Grid); }
};

// Byte range of one item as [begin, end).
struct ItemSpan {
    int item;
    std::size_t begin;
    std::size_t end;
};

// Where each item of a well-formed file starts and ends.
std::vector<ItemSpan> ItemSpans(std::string_view bytes)
{
    class SpanSink : public ScenarioSink {
    public:
        explicit SpanSink(const ScenarioReader& reader) : reader_(reader) { }
        std::vector<ItemSpan> spans;
        void real(int item, double) override { add(item); }
        void integer(int item, std::int64_t) override { add(item); }
        void text(int item, const std::string&) override { add(item); }
        void grid(int item, const ScenarioGrid&) override { add(item); }

    private:
        // Items follow one another with no gap, so each span starts where the previous one ended,
        // and the first starts at 0. The reader's position is taken after the read, since the read
        // is an argument evaluated before the sink is called.
        void add(int item)
        {
            const std::size_t begin = spans.empty() ? 0 : spans.back().end;
            spans.push_back({item, begin, reader_.position()});
        }
        const ScenarioReader& reader_;
    };
    // Walk the file with a reader of our own, item by item, in the order ReadScenario uses.
    ScenarioReader reader(bytes);
    SpanSink sink(reader);
    std::vector<int> order;
    for (int item = ItemVersion; item <= ItemGrassGrid; ++item)
        order.push_back(item);
    // A throwaway reader peeks at the version, so reader still starts at byte 0.
    const double version = ScenarioReader(bytes).readReal();
    // Versions before the cutoff carry two integer items between the grass grid and the
    // alternatives.
    if (version < ScenarioVersionWithoutExtras)
        order.insert(order.end(), {ItemOldExtra1, ItemOldExtra2});
    for (int item = ItemAlternative1Kind; item <= ItemAlternative2Value; ++item)
        order.push_back(item);
    for (int item : order) {
        switch (ScenarioItemKind(item)) {
        case ScenarioKind::Real: sink.real(item, reader.readReal()); break;
        case ScenarioKind::Integer: sink.integer(item, reader.readInteger()); break;
        case ScenarioKind::Text: sink.text(item, reader.readText()); break;
        case ScenarioKind::Grid: sink.grid(item, reader.readGrid()); break;
        }
    }
    return sink.spans;
}

std::string ItemBytes(std::string_view file, int item)
{
    for (const ItemSpan& span : ItemSpans(file)) {
        if (span.item == item)
            return std::string(file.substr(span.begin, span.end - span.begin));
    }
    // Returns a marker no item's bytes can equal, so a comparison against it fails visibly.
    return "<missing>";
}

// Returns an empty string when work throws nothing; exceptions of other types propagate.
std::string CodecError(const std::function<void()>& work)
{
    try {
        work();
    } catch (const EScenarioError& error) {
        return error.what();
    }
    return "";
}

class ScenarioFileTest : public ::testing::Test {
protected:
    const std::string golden = ReadDataFile("standard.mvz");
};

TEST_F(ScenarioFileTest, ReadsTheStandardScenario)
{
    RecordingSink recorder;
    ReadScenario(golden, recorder);
    // 34 items up to the grass grid plus four alternatives. Items 35 and 36 are absent in this
    // version, so index i maps to item i + 1 up to 33 and to i + 3 from 34 on; for example, index
    // 34 is item 37.
    ASSERT_EQ(recorder.calls.size(), 38u);
    for (std::size_t i = 0; i < recorder.calls.size(); ++i) {
        const int item = int(i) + 1 + (i >= 34 ? 2 : 0);
        EXPECT_EQ(recorder.calls[i].first, item);
        EXPECT_EQ(recorder.calls[i].second, ScenarioItemKind(item));
    }

    const ScenarioFile file = ReadFile(golden);
    EXPECT_EQ(file.version, 201100);
    EXPECT_EQ(file.cows, 50);
    EXPECT_EQ(file.milkLevel, 8000);
    EXPECT_EQ(file.heiferPct, 25);
    EXPECT_EQ(file.hfPct, 26);
    EXPECT_EQ(file.calvingInterval, 365);
    EXPECT_EQ(file.weight, 650);
    EXPECT_EQ(file.productionGrid.cell(1, 1), "21");
    EXPECT_EQ(file.productionGrid.cell(2, 1), "33.1");
    EXPECT_EQ(file.productionGrid.cell(4, 5), "3.66");
    EXPECT_EQ(file.productionGrid.cell(5, 1), "");
    EXPECT_EQ(file.firstGrazingDay, "1509");
    EXPECT_EQ(file.grazingHours, 20);
    EXPECT_EQ(file.drainage, 0);
    EXPECT_EQ(file.paddockSize, 2.3);
    EXPECT_EQ(file.grassAllowance, 1300);
    EXPECT_EQ(file.regrowthDays, 28);
    EXPECT_EQ(file.alternative1Kind, 4);
    EXPECT_EQ(file.alternative2Kind, 4);
    EXPECT_EQ(file.alternative1Value, 0);
    EXPECT_EQ(file.alternative2Value, 0);
}

// Our writer widens doubles exactly where the other writer stored the nearest extended value
// of the decimal text: a real may differ by less than half a double's last place, and must
// still denote the same double; every other byte is the same.
TEST_F(ScenarioFileTest, RewritesTheStandardScenario)
{
    const ScenarioFile file = ReadFile(golden);
    const std::string written = WriteScenario(file);
    ASSERT_EQ(written.size(), golden.size());
    EXPECT_EQ(WriteScenario(file), written);
    EXPECT_EQ(ReadFile(written), file);

    // Bytes 1 to 8 follow the tag; reading from 8 down to 1 assembles the least-significant-first
    // mantissa.
    const auto mantissa = [](const std::string& real) {
        std::uint64_t value = 0;
        for (int i = 8; i >= 1; --i)
            value = (value << 8) | std::uint8_t(real[std::size_t(i)]);
        return value;
    };
    const std::vector<ItemSpan> spans = ItemSpans(golden);
    ASSERT_EQ(spans.size(), 38u);
    ASSERT_EQ(spans.back().end, golden.size());
    for (const ItemSpan& span : spans) {
        SCOPED_TRACE(span.item);
        const std::string expected = golden.substr(span.begin, span.end - span.begin);
        const std::string actual = written.substr(span.begin, span.end - span.begin);
        // Only reals stored under the extended tag may differ; every other item must match byte
        // for byte.
        if (ScenarioItemKind(span.item) != ScenarioKind::Real || expected[0] != char(TagExtended)) {
            EXPECT_EQ(actual, expected);
            continue;
        }
        ASSERT_EQ(actual.size(), 11u);
        // The tag and the two sign-and-exponent bytes must be identical.
        EXPECT_EQ(actual.substr(0, 1) + actual.substr(9), expected.substr(0, 1) + expected.substr(9));
        const std::uint64_t ours = mantissa(actual);
        const std::uint64_t theirs = mantissa(expected);
        // 0x400 is half of a double's last place within the 64-bit mantissa, and our low 11 bits
        // are zero because widening is exact.
        EXPECT_LE(ours > theirs ? ours - theirs : theirs - ours, 0x400u);
        EXPECT_EQ(ours & 0x7ff, 0u);
    }
}

TEST_F(ScenarioFileTest, WritesTheExamplesOfTheFormat)
{
    ScenarioFile file = ReadFile(golden);
    // These edits exercise a negative integer, an empty text, an inexact real and a grid cell of
    // 21 characters.
    file.drainage = -1;
    file.firstGrazingDay.clear();
    file.paddockSize = 2.3;
    file.feedsGrid.setCell(7, 8, "a text of twenty-five");
    const std::string written = WriteScenario(file);

    // 8000 is 0x1f40, written after its tag low byte first; 25 fits in one byte. Cows holds 50.0,
    // whose extended bytes end in 0xc8 and then 0x4004 low byte first. -1 becomes the single byte
    // 0xff, and the empty text is its tag followed by a zero length.
    EXPECT_EQ(ItemBytes(written, ItemMilkLevel), Raw({3, 0x40, 0x1f}));
    EXPECT_EQ(ItemBytes(written, ItemHeiferPct), Raw({2, 25}));
    EXPECT_EQ(ItemBytes(written, ItemCows), Raw({5, 0, 0, 0, 0, 0, 0, 0, 0xc8, 0x04, 0x40}));
    EXPECT_EQ(ItemBytes(written, ItemDrainage), Raw({2, 0xff}));
    EXPECT_EQ(ItemBytes(written, ItemFirstGrazingDay), Raw({6, 0}));

    const ScenarioFile read = ReadFile(written);
    EXPECT_EQ(read.drainage, -1);
    EXPECT_EQ(read.paddockSize, 2.3);
    // The cell is cut to its first 20 characters.
    EXPECT_EQ(read.feedsGrid.cell(7, 8), "a text of twenty-fiv");
    file.feedsGrid.setCell(7, 8, "a text of twenty-fiv");
    EXPECT_EQ(read, file);
}

TEST_F(ScenarioFileTest, OldVersionsHaveTwoMoreIntegers)
{
    const std::string old = ReadDataFile("scenarios/version200700.mvz");
    RecordingSink recorder;
    ReadScenario(old, recorder);
    ASSERT_EQ(recorder.calls.size(), 40u);
    for (std::size_t i = 0; i < recorder.calls.size(); ++i)
        EXPECT_EQ(recorder.calls[i].first, int(i) + 1);
    // The last two integers are the alternative kinds, so the two before them are the extra items
    // 35 and 36.
    const std::vector<std::int64_t> extras(recorder.integers.end() - 4, recorder.integers.end() - 2);
    EXPECT_EQ(extras, (std::vector<std::int64_t> {7, 1000}));

    const ScenarioFile file = ReadFile(old);
    EXPECT_EQ(file.version, 200700);
    EXPECT_EQ(file.cows, 75.5);
    EXPECT_EQ(file.paddockSize, 1.7);
    EXPECT_EQ(file.dungPatArea, 0.05);
    EXPECT_EQ(file.urinations, -1);
    EXPECT_EQ(file.feedsGrid.cell(7, 8), "Twenty characters!!!");
    EXPECT_EQ(file.grassGrid.cell(3, 2), "18");
    EXPECT_EQ(file.alternative1Kind, 2);
    EXPECT_EQ(file.alternative2Kind, -1);
    EXPECT_EQ(file.alternative1Value, 12.5);
    EXPECT_EQ(file.alternative2Value, 0.25);

    // From version 200801 on there are none: read as 200801, the same bytes shift by two items.
    ScenarioWriter newer;
    newer.writeReal(200801);
    // substr(11) drops the 11-byte version item, a tag and 10 bytes. Read as 200801, the extras
    // become the alternative kinds and the old kinds 2 and -1 become the alternative values. The
    // old values are left over and ignored as trailing data.
    const ScenarioFile relabelled = ReadFile(newer.bytes() + old.substr(11));
    EXPECT_EQ(relabelled.alternative1Kind, 7);
    EXPECT_EQ(relabelled.alternative2Kind, 1000);
    EXPECT_EQ(relabelled.alternative1Value, 2);
    EXPECT_EQ(relabelled.alternative2Value, -1);

    // Writing never adds the two integers, so a version that would expect them is refused.
    ScenarioFile oldValues = file;
    EXPECT_EQ(CodecError([&] { WriteScenario(oldValues); }), "Invalid property value");
    oldValues.version = ScenarioFileVersion;
    // With the current version, the same values write and read back unchanged.
    EXPECT_EQ(ReadFile(WriteScenario(oldValues)), oldValues);
}

TEST_F(ScenarioFileTest, VersionUnderAnIntegerTagReadsTheSame)
{
    // Tag 4 with four bytes low first is 0x0003118c = 201100, the standard file's version;
    // substr(11) skips that file's extended version item.
    const std::string integerVersion = Raw({4, 0x8c, 0x11, 0x03, 0x00}) + golden.substr(11);
    EXPECT_EQ(ReadFile(integerVersion), ReadFile(golden));
}

TEST_F(ScenarioFileTest, DataAfterTheLastItemIsIgnored)
{
    EXPECT_EQ(ReadFile(golden + "trailing bytes"), ReadFile(golden));
}

// A file cut anywhere fails with a read error, and the sink has had exactly the items before the cut.
TEST_F(ScenarioFileTest, TruncatedFilesKeepTheItemsReadBeforeTheError)
{
    for (const std::string& name : {std::string("standard.mvz"), std::string("scenarios/version200700.mvz")}) {
        const std::string bytes = ReadDataFile(name);
        const std::vector<ItemSpan> spans = ItemSpans(bytes);
        // Tries every prefix shorter than the file, starting with the empty one; complete counts
        // the spans that lie wholly inside the prefix.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            RecordingSink recorder;
            const std::string error =
                CodecError([&] { ReadScenario(std::string_view(bytes).substr(0, length), recorder); });
            std::size_t complete = 0;
            while (complete < spans.size() && spans[complete].end <= length)
                ++complete;
            ASSERT_EQ(error, "Stream read error") << name << " cut at " << length;
            ASSERT_EQ(recorder.calls.size(), complete) << name << " cut at " << length;
        }
    }
}

TEST_F(ScenarioFileTest, WrongTagsStopTheReadAtThatItem)
{
    const std::vector<ItemSpan> spans = ItemSpans(golden);
    const struct {
        int item;
        std::string replacement;
    } cases[] = {
        {ItemVersion, Raw({6, 0})},                         // text in a real field
        {ItemMilkLevel, Raw({5}) + std::string(10, '\0')},  // real in an integer field
        {ItemFirstGrazingDay, Raw({2, 0})},                 // integer in a text field
        {ItemDrainage, Raw({19, 0, 0, 0, 0, 0, 0, 0, 0})},  // 64-bit integer in an integer field
        {ItemAlternative2Value, Raw({0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Items past the grass grid sit two places lower because the standard file has no extras;
        // the last item, for example, is at index 37.
        const ItemSpan& span = spans[std::size_t(c.item <= ItemGrassGrid ? c.item - 1 : c.item - 3)];
        ASSERT_EQ(span.item, c.item);
        // Splices the replacement over exactly that item's bytes, leaving the rest of the file as
        // it was.
        const std::string bytes = golden.substr(0, span.begin) + c.replacement + golden.substr(span.end);
        RecordingSink recorder;
        EXPECT_EQ(CodecError([&] { ReadScenario(bytes, recorder); }), "Invalid property value");
        // Only a bad version item can fail before any item has reached the sink.
        ASSERT_FALSE(recorder.calls.empty() && c.item != ItemVersion);
        // The sink has received every item before the bad one, which is that span's index.
        EXPECT_EQ(recorder.calls.size(), std::size_t(&span - spans.data()));
    }
}

TEST(ScenarioItems, KindsFollowTheFileLayout)
{
    // Item numbers of each kind; every item not listed here is an integer.
    const std::vector<int> reals = {1, 2, 17, 28, 32, 33, 39, 40};
    const std::vector<int> texts = {14};
    const std::vector<int> grids = {11, 12, 13, 34};
    for (int item = 1; item <= 40; ++item) {
        SCOPED_TRACE(item);
        const auto in = [item](const std::vector<int>& items) {
            return std::find(items.begin(), items.end(), item) != items.end();
        };
        const ScenarioKind expected = in(reals)   ? ScenarioKind::Real
                                      : in(texts) ? ScenarioKind::Text
                                      : in(grids) ? ScenarioKind::Grid
                                                  : ScenarioKind::Integer;
        EXPECT_EQ(ScenarioItemKind(item), expected);
    }
    // Item numbers outside 1 to 40 have no kind.
    EXPECT_THROW(ScenarioItemKind(0), std::out_of_range);
    EXPECT_THROW(ScenarioItemKind(41), std::out_of_range);
}

}  // namespace
