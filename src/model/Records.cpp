/*
 * Lists the half-day result arrays of TMvUitvoer by name and member pointer, clears results, and
 * turns typed words into internal codes. ClearResults empties every listed array for each
 * situation and half day, then each situation's summary column. TextToCode and JNTOBOOL do not
 * throw on unknown words: each appends a message to said and returns a fallback, the text itself
 * or false.
 */
#include "model/Records.h"

#include "model/Helpers.h"

#include <string_view>
#include <utility>

// ClearResults reaches only the arrays listed here.
const std::array<TResultArray, 11> ResultArrays = {{
    {"arBiomass0", &TMvUitvoer::arBiomass0},
    {"arBiomass5", &TMvUitvoer::arBiomass5},
    {"arAllowance0", &TMvUitvoer::arAllowance0},
    {"arAllowance5", &TMvUitvoer::arAllowance5},
    {"arDisturbedGrowth", &TMvUitvoer::arDisturbedGrowth},
    {"arAllowancePerCow", &TMvUitvoer::arAllowancePerCow},
    {"arRelIntake", &TMvUitvoer::arRelIntake},
    {"arIntake", &TMvUitvoer::arIntake},
    {"arDungArea", &TMvUitvoer::arDungArea},
    {"arUrineArea", &TMvUitvoer::arUrineArea},
    {"arFpcm", &TMvUitvoer::arFpcm},
}};

void ClearResults(TMvUitvoer& results)
{
    for (const TResultArray& array : ResultArrays)
        for (int s = 0; s < SituationCount; ++s)
            for (int h = 0; h <= MaxHalfDay; ++h)
                (results.*array.Texts)[s][h].clear();
    for (int s = 0; s < SituationCount; ++s) {
        // Each column is cleared over its own Low..High bounds.
        auto& column = results.arsam[SummaryColumnOf(s)];
        for (int row = column.Low; row <= column.High; ++row)
            column[row].clear();
    }
}

namespace {

// Keys are lower case and blank-free, the form TextToCode folds its text into before comparing.
struct TCodeWord {
    const char* Key;
    const char* Code;
};

// Compared in this order; the first whole match wins.
constexpr TCodeWord CodeWords[] = {
    {"rotationalgrazing", "OMWEID"},
    {"permanentgrazing", "STAND"},
    {"grazing", "WEIDEN"},
    {"mowing", "MAAIEN"},
    {"firstcut", "SNEDE1"},
    {"open", "OPEN"},
    {"normal", "NORM"},
    {"dense", "DICHT"},
    {"verydense", "ZDICHT"},
    {"sand", "ZAND"},
    {"clay", "KLEI"},
    {"peat", "VEEN"},
    {"yes", "JA"},
    {"no", "NEE"},
    {"<50", "<50"},
    {">50", ">50"},
};

std::string lowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::string TextToCode(const std::string& text, std::vector<std::string>& said)
{
    // The key without allocating: the rules ask for codes at every change.
    char key[32];
    std::size_t length = 0;
    // Blanks are dropped and A–Z lowered, so "Rotational Grazing" matches "rotationalgrazing" and
    // gives "OMWEID". 32 or more non-blank characters skip the lookup and count as unknown.
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (length == sizeof key)
            break;
        key[length++] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (length < sizeof key) {
        const std::string_view found(key, length);
        for (const TCodeWord& word : CodeWords)
            if (found == word.Key)
                return word.Code;
    }
    // The unknown text is returned unchanged.
    said.push_back("Unknown string :" + RemoveSpaces(lowerCase(text)));
    return text;
}

bool JNTOBOOL(const std::string& text, std::vector<std::string>& said)
{
    // Matching is case-sensitive. "NO" and "NVT" give false, and anything else gives false with a
    // message.
    if (text == "YES")
        return true;
    if (text == "NO" || text == "NVT")
        return false;
    said.push_back("Unknown ajn in JNTOBOOL " + text);
    return false;
}
