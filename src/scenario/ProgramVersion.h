#pragma once
// Version texts composed from the built-in version string "<name> <version> - <date>".

#include <stdexcept>
#include <string>

// A version string that is not of the form "<name> <version> - <date>", or a version text
// that gives no version number.
class EVersionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// For each letter, in upper case: P appends the name, V the version, D "-" and the date (no "-"
// when D is the first letter); other letters are ignored. The result is trimmed.
// Throws EVersionError when versionString lacks the blank after the name or the "-".
std::string VersionTextOf(const std::string& versionString, const std::string& letters);

// The same on the program's own version string (MORVANE_VERSION_STRING).
std::string VersionText(const std::string& letters);

// The number written into scenario files: the first four characters of a version text such as
// "2011.00" followed by its 6th and 7th, read as an integer (201100). Throws EVersionError when
// those characters are not a number.
int ProgramVersionNumberOf(const std::string& versionText);
