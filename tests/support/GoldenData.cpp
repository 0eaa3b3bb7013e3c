/*
 * Turns the reference scenario in standard.json into an input record and compares a result
 * record's texts with the expected texts stored beside it. StandardGolden parses the file once and
 * every other function reads that shared parse. InputFromJson copies the fields by name.
 * ResultTexts and GoldenTexts both lay texts out as [situation][index], so DifferencesFromGolden
 * can walk the two side by side.
 */
#include "support/GoldenData.h"

namespace {

// Copies a JSON array into a range whose first index is Range::Low, narrowing each number to
// float: with Low = 1 and three values, element 0 goes to index 1, element 1 to index 2 and
// element 2 to index 3.
template <typename Range> void fill(Range& target, const JsonValue& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        target[Range::Low + static_cast<int>(i)] = static_cast<float>(values[i].number);
}

}  // namespace

TMvInvoer InputFromJson(const JsonValue& j)
{
    TMvInvoer in;
    in.Cows = static_cast<float>(j["Cows"].number);
    in.MilkLevel = static_cast<float>(j["MilkLevel"].number);
    fill(in.ParityPct, j["ParityPct"]);
    fill(in.BreedPct, j["BreedPct"]);
    in.CalvingInterval = static_cast<int>(j["CalvingInterval"].number);
    in.Weight = static_cast<float>(j["Weight"].number);
    fill(in.ClassPct, j["ClassPct"]);
    fill(in.ClassMilk, j["ClassMilk"]);
    fill(in.ClassFatPct, j["ClassFatPct"]);
    fill(in.ClassProteinPct, j["ClassProteinPct"]);
    in.FirstGrazingDay = static_cast<int>(j["FirstGrazingDay"].number);
    const JsonValue& prev = j["PrevRotation"];
    in.PrevRotation.PrevUse = prev["PrevUse"].string;
    in.PrevRotation.Topping = prev["Topping"].boolean;
    in.PrevRotation.PrevGrazingDays = static_cast<float>(prev["PrevGrazingDays"].number);
    in.PrevRotation.PrevResidual = static_cast<float>(prev["PrevResidual"].number);
    in.GrazingHours = static_cast<int>(j["GrazingHours"].number);
    in.GoodDrainage = j["GoodDrainage"].boolean;
    in.PaddockHa = static_cast<float>(j["PaddockHa"].number);
    in.SoilCode = j["SoilCode"].string;
    in.SystemCode = j["SystemCode"].string;
    in.SwardCode = j["SwardCode"].string;
    in.RyegrassCode = j["RyegrassCode"].string;
    in.NitrogenCode = j["NitrogenCode"].string;
    in.GrassAllowance = static_cast<float>(j["GrassAllowance"].number);
    in.RegrowthDays = static_cast<float>(j["RegrowthDays"].number);
    fill(in.ClassConcentrate, j["ClassConcentrate"]);
    // Feeds is indexed 1 to 7 while the JSON array starts at 0, so feed f reads element f - 1.
    for (int f = 1; f <= 7; ++f)
        fill(in.Feeds[f], j["Feeds"][static_cast<std::size_t>(f - 1)]);
    fill(in.Grass, j["Grass"]);
    in.Biomass05 = static_cast<float>(j["Biomass05"].number);
    in.DungPatsPer20h = static_cast<int>(j["DungPatsPer20h"].number);
    in.UrinationsPer20h = static_cast<int>(j["UrinationsPer20h"].number);
    in.AreaPerDungPat = static_cast<float>(j["AreaPerDungPat"].number);
    in.AreaPerUrinePatch = static_cast<float>(j["AreaPerUrinePatch"].number);
    // The two alternatives likewise sit at indices 1 and 2 and are read from JSON elements 0 and
    // 1.
    for (int a = 1; a <= 2; ++a) {
        const JsonValue& alt = j["Alternatives"][static_cast<std::size_t>(a - 1)];
        in.Alternatives[a].Kind = static_cast<int>(alt["Kind"].number);
        in.Alternatives[a].Value = static_cast<float>(alt["Value"].number);
    }
    return in;
}

const JsonValue& StandardGolden()
{
    // A function-local static, so the file is read and parsed on the first successful call only
    // and later calls return the same object; a read or parse error throws out of the call.
    static const JsonValue golden = ReadJsonFile(TestDataPath("standard.json"));
    return golden;
}

TMvInvoer StandardInput()
{
    return InputFromJson(StandardGolden()["input"]);
}

std::vector<std::vector<std::string>> ResultTexts(const TMvUitvoer& result, const std::string& name)
{
    // There are always three situations; for a name that matches nothing, all three lists stay
    // empty.
    std::vector<std::vector<std::string>> texts(3);
    if (name == "arsam") {
        // arsam keeps its situations at indices 2 to 4 and its rows at 1 to 29, so situation s
        // reads arsam[s + 2].
        for (int s = 0; s < 3; ++s)
            for (int row = 1; row <= 29; ++row)
                texts[static_cast<std::size_t>(s)].push_back(result.arsam[s + 2][row]);
        return texts;
    }
    // Any other name is looked up in ResultArrays; the member pointer Texts picks that array out
    // of the result, and each situation yields half-days 0 through MaxHalfDay in order.
    for (const TResultArray& array : ResultArrays)
        if (name == array.Name)
            for (int s = 0; s < 3; ++s)
                for (int h = 0; h <= MaxHalfDay; ++h)
                    texts[static_cast<std::size_t>(s)].push_back((result.*array.Texts)[s][h]);
    return texts;
}

std::vector<std::vector<std::string>> GoldenTexts(const JsonValue& results, const std::string& name)
{
    std::vector<std::vector<std::string>> texts;
    // One inner list per situation, in file order; results[name] throws if the golden file lacks
    // the name.
    for (const JsonValue& situation : results[name].array) {
        texts.emplace_back();
        for (const JsonValue& text : situation.array)
            texts.back().push_back(text.string);
    }
    return texts;
}

std::vector<std::string> DifferencesFromGolden(const TMvUitvoer& results)
{
    std::vector<std::string> differences;
    const JsonValue& golden = StandardGolden()["results"];
    // arsam comes first, then each array in ResultArrays order, which is also the order the
    // differences are listed in.
    std::vector<std::string> names {"arsam"};
    for (const TResultArray& a : ResultArrays)
        names.push_back(a.Name);
    for (const std::string& name : names) {
        const auto want = GoldenTexts(golden, name);
        const auto got = ResultTexts(results, name);
        // The expected lists set how many texts are compared. A mismatch at situation 1, index 4
        // of arsam is reported as "arsam[1][4]", followed by the text got, " != " and the text
        // wanted.
        for (std::size_t s = 0; s < 3; ++s)
            for (std::size_t i = 0; i < want[s].size(); ++i)
                if (got[s][i] != want[s][i])
                    differences.push_back(name + "[" + std::to_string(s) + "][" + std::to_string(i) + "] " + got[s][i]
                                          + " != " + want[s][i]);
    }
    return differences;
}
