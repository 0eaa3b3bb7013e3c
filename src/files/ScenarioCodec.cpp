/*
 * Maps each written scenario item number to the ScenarioFile member that holds it through a single
 * table, from which item kinds, writing and storing are derived. ReadScenario pulls values from a
 * ScenarioReader in file order and pushes each to a ScenarioSink. ScenarioFileSink stores a value
 * by looking its item up in the table and assigning through the member pointer. WriteScenario
 * walks the same table to serialize a ScenarioFile.
 */
#include "files/ScenarioCodec.h"

#include <array>
#include <stdexcept>
#include <variant>

namespace {

using RealMember = double ScenarioFile::*;
using IntegerMember = std::int64_t ScenarioFile::*;
using TextMember = std::string ScenarioFile::*;
using GridMember = ScenarioGrid ScenarioFile::*;
// The alternatives are ordered as ScenarioKind.
using Member = std::variant<RealMember, IntegerMember, TextMember, GridMember>;

// The variant alternative that member holds fixes the item's kind as well as its field.
struct WrittenItem {
    int item;
    Member member;
};

// Every written item in file order; the one table behind reading, writing and the kinds.
const std::array<WrittenItem, 38> WrittenItems {{
    {ItemVersion, &ScenarioFile::version},
    {ItemCows, &ScenarioFile::cows},
    {ItemMilkLevel, &ScenarioFile::milkLevel},
    {ItemHeiferPct, &ScenarioFile::heiferPct},
    {ItemSecondParityPct, &ScenarioFile::secondParityPct},
    {ItemOlderCowPct, &ScenarioFile::olderCowPct},
    {ItemHfPct, &ScenarioFile::hfPct},
    {ItemDualPurposePct, &ScenarioFile::dualPurposePct},
    {ItemCalvingInterval, &ScenarioFile::calvingInterval},
    {ItemWeight, &ScenarioFile::weight},
    {ItemProductionGrid, &ScenarioFile::productionGrid},
    {ItemConcentrateGrid, &ScenarioFile::concentrateGrid},
    {ItemFeedsGrid, &ScenarioFile::feedsGrid},
    {ItemFirstGrazingDay, &ScenarioFile::firstGrazingDay},
    {ItemGrazingHours, &ScenarioFile::grazingHours},
    {ItemDrainage, &ScenarioFile::drainage},
    {ItemPaddockSize, &ScenarioFile::paddockSize},
    {ItemSoilType, &ScenarioFile::soilType},
    {ItemGrazingSystem, &ScenarioFile::grazingSystem},
    {ItemTillerDensity, &ScenarioFile::tillerDensity},
    {ItemRyegrass, &ScenarioFile::ryegrass},
    {ItemNitrogen, &ScenarioFile::nitrogen},
    {ItemGrassAllowance, &ScenarioFile::grassAllowance},
    {ItemBiomass05, &ScenarioFile::biomass05},
    {ItemRegrowthDays, &ScenarioFile::regrowthDays},
    {ItemPreviousUse, &ScenarioFile::previousUse},
    {ItemTopping, &ScenarioFile::topping},
    {ItemPreviousGrazingDays, &ScenarioFile::previousGrazingDays},
    {ItemPreviousResidual, &ScenarioFile::previousResidual},
    {ItemDungPats, &ScenarioFile::dungPats},
    {ItemUrinations, &ScenarioFile::urinations},
    {ItemDungPatArea, &ScenarioFile::dungPatArea},
    {ItemUrinePatchArea, &ScenarioFile::urinePatchArea},
    {ItemGrassGrid, &ScenarioFile::grassGrid},
    {ItemAlternative1Kind, &ScenarioFile::alternative1Kind},
    {ItemAlternative2Kind, &ScenarioFile::alternative2Kind},
    {ItemAlternative1Value, &ScenarioFile::alternative1Value},
    {ItemAlternative2Value, &ScenarioFile::alternative2Value},
}};

// This is a linear search over the 38 entries. It returns null for items 35 and 36, which have no
// member, and for any number outside 1..40.
const WrittenItem* FindWrittenItem(int item)
{
    for (const WrittenItem& written : WrittenItems) {
        if (written.item == item)
            return &written;
    }
    return nullptr;
}

// The kind is asked first so the reader decodes the right encoding; a number with no kind throws
// out_of_range before anything is read.
void ReadItem(ScenarioReader& reader, int item, ScenarioSink& sink)
{
    switch (ScenarioItemKind(item)) {
    case ScenarioKind::Real: sink.real(item, reader.readReal()); break;
    case ScenarioKind::Integer: sink.integer(item, reader.readInteger()); break;
    case ScenarioKind::Text: sink.text(item, reader.readText()); break;
    case ScenarioKind::Grid: sink.grid(item, reader.readGrid()); break;
    }
}

// Does nothing when the item has no member (35 or 36), or when its member's type differs from
// MemberPointer, so a value of the wrong kind is dropped.
template <typename MemberPointer, typename Value> void Store(ScenarioFile& file, int item, const Value& value)
{
    if (const WrittenItem* written = FindWrittenItem(item)) {
        if (const auto* member = std::get_if<MemberPointer>(&written->member))
            file.*(*member) = value;
    }
}

}  // namespace

ScenarioKind ScenarioItemKind(int item)
{
    // Items 35 and 36 have no table entry, yet old files still hold them, and they must be read as
    // integers to stay in step.
    if (item == ItemOldExtra1 || item == ItemOldExtra2)
        return ScenarioKind::Integer;
    const WrittenItem* written = FindWrittenItem(item);
    if (!written)
        throw std::out_of_range("No scenario item " + std::to_string(item));
    // Relies on the variant alternatives following ScenarioKind order; for example, ItemSoilType
    // holds an IntegerMember at index 1, which is Integer.
    return ScenarioKind(written->member.index());
}

// The base methods ignore every value, so a sink overrides only the kinds it wants.
void ScenarioSink::real(int, double)
{
}
void ScenarioSink::integer(int, std::int64_t)
{
}
void ScenarioSink::text(int, const std::string&)
{
}
void ScenarioSink::grid(int, const ScenarioGrid&)
{
}

void ReadScenario(std::string_view bytes, ScenarioSink& sink)
{
    ScenarioReader reader(bytes);
    // The version is read on its own because it decides whether items 35 and 36 follow the grass
    // grid.
    const double version = reader.readReal();
    sink.real(ItemVersion, version);
    // Relies on the enum numbering items 2 to 34 consecutively, as it does for items 37 to 40.
    for (int item = ItemCows; item <= ItemGrassGrid; ++item)
        ReadItem(reader, item, sink);
    // For example, a file of version 200700 carries the two extra integers, while one of version
    // 201100 goes straight on to item 37.
    if (version < ScenarioVersionWithoutExtras) {
        ReadItem(reader, ItemOldExtra1, sink);
        ReadItem(reader, ItemOldExtra2, sink);
    }
    for (int item = ItemAlternative1Kind; item <= ItemAlternative2Value; ++item)
        ReadItem(reader, item, sink);
}

bool BeginsAsScenarioFile(std::string_view bytes)
{
    try {
        ScenarioReader reader(bytes);
        const double version = reader.readReal();
        // Only whole six-digit values pass: 201100 does, while 201100.5 and 99999 do not. A reader
        // error, such as too few bytes, yields false rather than an exception.
        return version >= 100000 && version <= 999999 && version == static_cast<double>(static_cast<long>(version));
    } catch (const EScenarioError&) {
        return false;
    }
}

std::string WriteScenario(const ScenarioFile& file)
{
    // A lower version would make a reader expect items 35 and 36, which are never written.
    if (!(file.version >= ScenarioVersionWithoutExtras))
        throw EInvalidPropertyValue();
    ScenarioWriter writer;
    // Table order is file order, so this writes items 1 to 34 and then 37 to 40.
    for (const WrittenItem& written : WrittenItems) {
        std::visit(
            [&](auto member) {
                using Pointer = decltype(member);
                // if constexpr picks the writer call at compile time for each pointer type, and
                // the final branch can only be GridMember.
                if constexpr (std::is_same_v<Pointer, RealMember>)
                    writer.writeReal(file.*member);
                else if constexpr (std::is_same_v<Pointer, IntegerMember>)
                    writer.writeInteger(file.*member);
                else if constexpr (std::is_same_v<Pointer, TextMember>)
                    writer.writeText(file.*member);
                else
                    writer.writeGrid(file.*member);
            },
            written.member);
    }
    return writer.bytes();
}

void ScenarioFileSink::real(int item, double value)
{
    // Each override passes the member type its kind needs; an integer offered for a real item is
    // therefore not stored.
    Store<RealMember>(file, item, value);
}

void ScenarioFileSink::integer(int item, std::int64_t value)
{
    Store<IntegerMember>(file, item, value);
}

void ScenarioFileSink::text(int item, const std::string& value)
{
    Store<TextMember>(file, item, value);
}

void ScenarioFileSink::grid(int item, const ScenarioGrid& value)
{
    Store<GridMember>(file, item, value);
}
