/*
 * Splits a version string of the form "name version-date" into three parts and builds texts from
 * letters that pick them: P for the name, V for the version, D for the date. It also turns a
 * version text into a number. A string it cannot parse throws EVersionError.
 */
#include "VersionText.h"

#include "BuildSettings.h"

namespace {

struct VersionParts {
    QString name;
    QString version;  // blanks around it kept: the result is trimmed only at the end
    QString date;
};

VersionParts splitVersionString(const QString& versionString)
{
    const qsizetype blank = versionString.indexOf(QLatin1Char(' '));
    // With "Morvane 2011.00 - 16 augustus 2011", blank is 7 and dash 16, giving name "Morvane",
    // version " 2011.00 " and date " 16 augustus 2011".
    const qsizetype dash = blank > 0 ? versionString.indexOf(QLatin1Char('-'), blank) : -1;
    if (dash < 0)
        throw EVersionError("Invalid version string '" + versionString.toStdString() + "'");
    return {versionString.left(blank), versionString.mid(blank, dash - blank), versionString.mid(dash + 1)};
}

} // namespace

QString VersionTextOf(const QString& versionString, const QString& letters)
{
    const VersionParts parts = splitVersionString(versionString);
    QString text;
    const QString upper = letters.toUpper();
    for (qsizetype i = 0; i < upper.size(); ++i) {
        switch (upper[i].unicode()) {
        case 'P':
            text += parts.name;
            break;
        case 'V':
            text += parts.version;
            break;
        case 'D':
            // A dash goes before the date only when another letter comes first, so "PVD" gives
            // "Morvane 2011.00 - 16 augustus 2011".
            if (i > 0)
                text += QLatin1Char('-');
            text += parts.date;
            break;
        default:
            break;
        }
    }
    return text.trimmed();
}

QString VersionText(const QString& letters)
{
    return VersionTextOf(QStringLiteral(MORVANE_VERSION_STRING), letters);
}

int ProgramVersionNumberOf(const QString& versionText)
{
    // "2011.00" gives "2011" plus "00", so 201100.
    const QString digits = versionText.left(4) + versionText.mid(5, 2);
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok)
        throw EVersionError("'" + digits.toStdString() + "' is not a valid integer value");
    return number;
}
