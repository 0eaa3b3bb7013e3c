/*
 * Splits a version string at its first blank and at the first "-" after it into name, version and
 * date. VersionTextOf then builds a text from these parts, one letter at a time, and trims it;
 * VersionText applies this to the built-in string. ProgramVersionNumberOf reads a version text's
 * first four characters and its 6th and 7th as one integer.
 */
#include "scenario/ProgramVersion.h"

#include "generated/BuildSettings.h"
#include "model/Helpers.h"

#include <cctype>
#include <charconv>

namespace {

struct VersionParts {
    std::string name;
    std::string version;  // blanks around it kept: the result is trimmed only at the end
    std::string date;
};

VersionParts splitVersionString(const std::string& versionString)
{
    const std::size_t blank = versionString.find(' ');
    // blank > 0 demands a name before the blank. Example: "X 1.0 - D" splits into "X", " 1.0 " and
    // " D", with the blanks kept.
    const std::size_t dash =
        blank != std::string::npos && blank > 0 ? versionString.find('-', blank) : std::string::npos;
    if (dash == std::string::npos)
        throw EVersionError("Invalid version string '" + versionString + "'");
    return {versionString.substr(0, blank), versionString.substr(blank, dash - blank), versionString.substr(dash + 1)};
}

}  // namespace

std::string VersionTextOf(const std::string& versionString, const std::string& letters)
{
    const VersionParts parts = splitVersionString(versionString);
    std::string text;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        switch (std::toupper(static_cast<unsigned char>(letters[i]))) {
        case 'P': text += parts.name; break;
        case 'V': text += parts.version; break;
        case 'D':
            // With letters "VD" on that example, the text " 1.0 - D" is trimmed to "1.0 - D".
            if (i > 0)
                text += '-';
            text += parts.date;
            break;
        default: break;
        }
    }
    return Trimmed(text, " \t\n\v\f\r");
}

std::string VersionText(const std::string& letters)
{
    return VersionTextOf(MORVANE_VERSION_STRING, letters);
}

int ProgramVersionNumberOf(const std::string& versionText)
{
    // "2011.00" gives "2011" + "00" = "201100". A text of five characters or fewer gives only its
    // first four.
    const std::string digits = versionText.substr(0, 4) + (versionText.size() > 5 ? versionText.substr(5, 2) : "");
    int number = 0;
    const char* begin = digits.data();
    // A leading '+' is skipped because from_chars does not accept one.
    if (!digits.empty() && digits[0] == '+')
        ++begin;
    const auto [end, ec] = std::from_chars(begin, digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw EVersionError("'" + digits + "' is not a valid integer value");
    return number;
}
