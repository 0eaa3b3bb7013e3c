/*
 * Fills the tables that tie each input field to its control name, sheet, label and scenario item,
 * each row with a reader that moves the field's current content into TMvInvoer. Number readers
 * take the field's clamped value as a 32-bit real or a rounded 32-bit integer. List readers take
 * the chosen entry upper-cased and without spaces, or for the alternatives its position, and pass
 * `said` on to the conversions that report unknown entries. Grid readers copy cells into the
 * record's class, feed and grass arrays. RowOf finds a row by position for numbers and grids, and
 * by search for lists.
 */
#include "scenario/InputFieldTable.h"

#include "model/Arith.h"
#include "model/Helpers.h"
#include "scenario/NumberText.h"

using enum TNumberId;
using enum TListId;
using enum TGridId;
using enum TSheet;

namespace {

// The field's value as TNumberField::Value gives it: its minimum when the text is no number,
// otherwise the number clamped to its limits. Sgl then turns it into the record's 32-bit real.
float single(const TNumberField& field)
{
    return Sgl(field.Value());
}

// The same value, rounded by RoundEven and cast to 32 bits, for the record's whole-number inputs
// such as the calving interval and the access hours.
std::int32_t rounded(const TNumberField& field)
{
    return static_cast<std::int32_t>(RoundEven(field.Value()));
}

// Changes only the ASCII letters a to z and consults no locale; every other byte, including those
// of accented or multi-byte characters, passes unchanged.
std::string upperCase(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string upper(const TListField& field)
{
    return upperCase(field.Text());
}

// The chosen entry, upper-cased and with its spaces removed, goes to TextToCode, which is handed
// `said` for what it reports about an entry it does not know. When no entry is chosen, the text it
// codes is empty.
std::string codeOf(const TListField& field, std::vector<std::string>& said)
{
    return TextToCode(RemoveSpaces(upper(field)), said);
}

// Reads the cell at column col, row row; GridValue turns its text into a number and Sgl narrows
// that for the record.
float cell(const TTextGrid& grid, int col, int row)
{
    return Sgl(GridValue(grid.Cell(col, row)));
}

}  // namespace

// clang-format off
const std::array<TNumberFieldRow, NumberFieldCount> NumberFieldRows = {{
    {SpenKoe, "SpenKoe", Herd, "Number of cows (#)", ItemCows,
     [](TMvInvoer& in, const TNumberField& f) { in.Cows = single(f); }},
    {SpeMelknivo, "SpeMelknivo", Herd, "Level of milkproduction (kg)", ItemMilkLevel,
     [](TMvInvoer& in, const TNumberField& f) { in.MilkLevel = single(f); }},
    {SpePercPar1, "SpePercPar1", Herd, "Percentage of heifers (%)", ItemHeiferPct,
     [](TMvInvoer& in, const TNumberField& f) { in.ParityPct[1] = single(f); }},
    {SpePercPar2, "SpePercPar2", Herd, "Percentage of 2nd parity cows (%)", ItemSecondParityPct,
     [](TMvInvoer& in, const TNumberField& f) { in.ParityPct[2] = single(f); }},
    {SpePercPar3, "SpePercPar3", Herd, "Percentage of older cows (%)", ItemOlderCowPct,
     [](TMvInvoer& in, const TNumberField& f) { in.ParityPct[3] = single(f); }},
    {SpePercRas1, "SpePercRas1", Herd, "Percentage of HF (%)", ItemHfPct,
     [](TMvInvoer& in, const TNumberField& f) { in.BreedPct[1] = single(f); }},
    {SpePercRas2, "SpePercRas2", Herd, "Percentage of dual purpose (%)", ItemDualPurposePct,
     [](TMvInvoer& in, const TNumberField& f) { in.BreedPct[2] = single(f); }},
    {SpeTkt, "SpeTkt", Herd, "Calving interval (days)", ItemCalvingInterval,
     [](TMvInvoer& in, const TNumberField& f) { in.CalvingInterval = rounded(f); }},
    {SpeGewicht, "SpeGewicht", Herd, "Average weight (kg/cow)", ItemWeight,
     [](TMvInvoer& in, const TNumberField& f) { in.Weight = single(f); }},
    {SpePerceelOpp, "SpePerceelOpp", Grassland, "Paddock size (ha)", ItemPaddockSize,
     [](TMvInvoer& in, const TNumberField& f) { in.PaddockHa = single(f); }},
    {SpeHergroei, "SpeHergroei", Grassland, "Duration of regrowth (days)", ItemRegrowthDays,
     [](TMvInvoer& in, const TNumberField& f) { in.RegrowthDays = single(f); }},
    {SpeGrasaanbod, "SpeGrasaanbod", Grassland, "Normative grass allowance (yield)> 5cm (kg dm)", ItemGrassAllowance,
     [](TMvInvoer& in, const TNumberField& f) { in.GrassAllowance = single(f); }},
    {SpeUrenWeidegang, "SpeUrenWeidegang", Grassland, "Access time (hour/day)", ItemGrazingHours,
     [](TMvInvoer& in, const TNumberField& f) { in.GrazingHours = rounded(f); }},
    {SpeBiomassa05, "SpeBiomassa05", Grassland, "Biomass 0-5 cm (kg dm/ha)", ItemBiomass05,
     [](TMvInvoer& in, const TNumberField& f) { in.Biomass05 = single(f); }},
    {SpeVorigDagen, "SpeVorigDagen", Grassland, "No. of grazing days last rotation", ItemPreviousGrazingDays,
     [](TMvInvoer& in, const TNumberField& f) { in.PrevRotation.PrevGrazingDays = single(f); }},
    {SpeVorigRest, "SpeVorigRest", Grassland, "Residual herbage mass after last grazing", ItemPreviousResidual,
     [](TMvInvoer& in, const TNumberField& f) { in.PrevRotation.PrevResidual = single(f); }},
    {SpenMestflat, "SpenMestflat", Other, "Number of mestflatten (20 hours of grazing)", ItemDungPats,
     [](TMvInvoer& in, const TNumberField& f) { in.DungPatsPer20h = rounded(f); }},
    {SpenUrlozing, "SpenUrlozing", Other, "Number of urinelozingen (20 hours of grazing)", ItemUrinations,
     [](TMvInvoer& in, const TNumberField& f) { in.UrinationsPer20h = rounded(f); }},
    {SpeOppMestflat, "SpeOppMestflat", Other, "Refused surface of grass around mestflat (m2)", ItemDungPatArea,
     [](TMvInvoer& in, const TNumberField& f) { in.AreaPerDungPat = single(f); }},
    {SpeOppUrplek, "SpeOppUrplek", Other, "Refused surface of grass around urine spot (m2)", ItemUrinePatchArea,
     [](TMvInvoer& in, const TNumberField& f) { in.AreaPerUrinePatch = single(f); }},
    // An empty value field leaves the alternative's value 0.
    {SpeAlt1, "SpeAlt1", Output, "Alternative 1", ItemAlternative1Value,
     [](TMvInvoer& in, const TNumberField& f) { if (!f.IsEmpty()) in.Alternatives[1].Value = single(f); }},
    {SpeAlt2, "SpeAlt2", Output, "Alternative 2", ItemAlternative2Value,
     [](TMvInvoer& in, const TNumberField& f) { if (!f.IsEmpty()) in.Alternatives[2].Value = single(f); }},
}};

// PrevUse and NitrogenCode keep the cleaned text itself and ignore `said`; the other grassland
// lists go through JNTOBOOL or TextToCode, which are given `said`, and the alternatives store only
// a position.
const std::array<TListFieldRow, ListFieldCount> ListFieldRows = {{
    {CbxVorigGebruik, "CbxVorigGebruik", Grassland, "Use previous rotation", ItemPreviousUse,
     [](TMvInvoer& in, const TListField& f, std::vector<std::string>&) { in.PrevRotation.PrevUse = RemoveSpaces(upper(f)); }},
    {CbxBloten, "CbxBloten", Grassland, "Topping applied", ItemTopping,
     [](TMvInvoer& in, const TListField& f, std::vector<std::string>& said) { in.PrevRotation.Topping = JNTOBOOL(upper(f), said); }},
    {CbxOntwatering, "CbxOntwatering", Grassland, "Good drainage", ItemDrainage,
     [](TMvInvoer& in, const TListField& f, std::vector<std::string>& said) { in.GoodDrainage = JNTOBOOL(upper(f), said); }},
    {CbxGrondsoort, "CbxGrondsoort", Grassland, "Soil type", ItemSoilType,
     [](TMvInvoer& in, const TListField& f, std::vector<std::string>& said) { in.SoilCode = codeOf(f, said); }},
    {CbxSysteem, "CbxSysteem", Grassland, "Grazing system", ItemGrazingSystem,
     [](TMvInvoer& in, const TListField& f, std::vector<std::string>& said) { in.SystemCode = codeOf(f, said); }},
    {CbxZode, "CbxZode", Grassland, "Tiller density", ItemTillerDensity,
     [](TMvInvoer& in, const TListField& f, std::vector<std::string>& said) { in.SwardCode = codeOf(f, said); }},
    {CbxEngelsraai, "CbxEngelsraai", Grassland, "Percentage of perennial ryegrass + white clover (%)", ItemRyegrass,
     [](TMvInvoer& in, const TListField& f, std::vector<std::string>& said) { in.RyegrassCode = codeOf(f, said); }},
    {CbxJaargift, "CbxJaargift", Grassland, "Global nitrogen fertilisation (kg/ha)", ItemNitrogen,
     [](TMvInvoer& in, const TListField& f, std::vector<std::string>&) { in.NitrogenCode = RemoveSpaces(upper(f)); }},
    // The kind is the entry's position plus one; 0 for none.
    {CbxAlt1, "CbxAlt1", Output, "Alternative 1", ItemAlternative1Kind,
     [](TMvInvoer& in, const TListField& f, std::vector<std::string>&) { in.Alternatives[1].Kind = f.Index + 1; }},
    {CbxAlt2, "CbxAlt2", Output, "Alternative 2", ItemAlternative2Kind,
     [](TMvInvoer& in, const TListField& f, std::vector<std::string>&) { in.Alternatives[2].Kind = f.Index + 1; }},
}};

// RowOf indexes this array by TGridId, so the rows must stand in identifier order. Each reader
// writes only the record entries its loops reach.
const std::array<TGridRow, GridCount> GridRows = {{
    {GrdProductie, "GrdProductie", Herd, "Production", ItemProductionGrid,
     [](TMvInvoer& in, const TTextGrid& g) {
         // Class c is grid row c, and columns 1 to 4 are its share, milk, fat and protein: class
         // 3's milk is the cell at column 2, row 3.
         for (int c = 1; c <= 5; ++c) {
             in.ClassPct[c] = cell(g, 1, c);
             in.ClassMilk[c] = cell(g, 2, c);
             in.ClassFatPct[c] = cell(g, 3, c);
             in.ClassProteinPct[c] = cell(g, 4, c);
         }
     }},
    {GrdKrachtvoer, "GrdKrachtvoer", Feeding, "Feeding resources", ItemConcentrateGrid,
     [](TMvInvoer& in, const TTextGrid& g) {
         // This grid holds its classes one row lower, all in column 1: class 1 is row 2 and class
         // 5 is row 6.
         for (int c = 1; c <= 5; ++c)
             in.ClassConcentrate[c] = cell(g, 1, c + 1);
     }},
    {GrdVoeders, "GrdVoeders", Feeding, "Feeding resources", ItemFeedsGrid,
     [](TMvInvoer& in, const TTextGrid& g) {
         // Each feed is a row, feed f at row f + 1, and each attribute is a column numbered by its
         // own identifier, from intake to fill value.
         for (int f = fdConcentrate; f <= fdOther; ++f)
             for (int a = faIntake; a <= faFillValue; ++a)
                 in.Feeds[f][a] = cell(g, a, f + 1);
     }},
    {GrdGras, "GrdGras", Other, "Detailed input", ItemGrassGrid,
     [](TMvInvoer& in, const TTextGrid& g) {
         // The seven grass attributes are columns 1 to 7 of row 2.
         for (int a = 1; a <= 7; ++a)
             in.Grass[a] = cell(g, a, 2);
     }},
}};
// clang-format on

const TDayFieldRow DayFieldRow = {"Cbxdatum", Grassland, "Date first grazing day", ItemFirstGrazingDay};

// A direct index: each position in NumberFieldRows must equal its row's TNumberId value, or one
// field would be read through another field's row.
const TNumberFieldRow& RowOf(TNumberId id)
{
    return NumberFieldRows[static_cast<std::size_t>(id)];
}

// The list rows follow the calculation's reading order rather than the identifiers, so the row is
// searched; an identifier with no row raises ERangeError.
const TListFieldRow& RowOf(TListId id)
{
    for (const TListFieldRow& row : ListFieldRows)
        if (row.Id == id)
            return row;
    throw ERangeError();
}

// A direct index like the number rows, which relies on GridRows following TGridId order.
const TGridRow& RowOf(TGridId id)
{
    return GridRows[static_cast<std::size_t>(id)];
}
