#pragma once
// Where the program keeps its settings (an INI file).

#include <QString>

// The program's own path with the extension ".ini". When the program's folder cannot be
// written (an installed program), the user's configuration folder instead, so that
// settings are never lost without notice.
QString SettingsFile();

// The choice behind SettingsFile(): the settings file of the program at programPath, or
// fallbackFile when that one cannot be written.
QString SettingsFileFor(const QString& programPath, const QString& fallbackFile);

// Makes SettingsFile() return `fileName` (tests); an empty name restores the normal choice.
void SetSettingsFileOverride(const QString& fileName);
