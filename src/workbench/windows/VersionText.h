#pragma once
// The version texts of the program's identity, as the windows show them.

#include "scenario/ProgramVersion.h"

#include <QString>

inline QString VersionTextOf(const QString& versionString, const QString& letters)
{
    return QString::fromStdString(VersionTextOf(versionString.toStdString(), letters.toStdString()));
}

inline QString VersionText(const QString& letters)
{
    return QString::fromStdString(VersionText(letters.toStdString()));
}

inline int ProgramVersionNumberOf(const QString& versionText)
{
    return ProgramVersionNumberOf(versionText.toStdString());
}
