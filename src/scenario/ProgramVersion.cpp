#include "scenario/ProgramVersion.h"

#include "generated/BuildSettings.h"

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
    const std::size_t dash =
        blank != std::string::npos && blank > 0 ? versionString.find('-', blank) : std::string::npos;
    if (dash == std::string::npos)
        throw EVersionError("Invalid version string '" + versionString + "'");
    return {versionString.substr(0, blank), versionString.substr(blank, dash - blank), versionString.substr(dash + 1)};
}

std::string trimmed(const std::string& text)
{
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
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
            if (i > 0)
                text += '-';
            text += parts.date;
            break;
        default: break;
        }
    }
    return trimmed(text);
}

std::string VersionText(const std::string& letters)
{
    return VersionTextOf(MORVANE_VERSION_STRING, letters);
}

int ProgramVersionNumberOf(const std::string& versionText)
{
    const std::string digits = versionText.substr(0, 4) + (versionText.size() > 5 ? versionText.substr(5, 2) : "");
    int number = 0;
    const char* begin = digits.data();
    if (!digits.empty() && digits[0] == '+')
        ++begin;
    const auto [end, ec] = std::from_chars(begin, digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw EVersionError("'" + digits + "' is not a valid integer value");
    return number;
}
