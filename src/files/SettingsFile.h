#pragma once
// Where the program keeps its settings (an INI file).

#include "files/IniFile.h"

#include <QString>

// The settings file beside the program the user runs, with the extension ".ini": the
// command named by MORVANE_PROGRAM (set by the morvane command before it becomes the desktop
// program), else this program. When that file cannot be written (an installed program),
// it is still read, and the first write goes to a copy in the user's configuration folder.
TIniFile SettingsFile();
// (The file is read once a run: every TIniFile SettingsFile() gives shares what was read.)

// The choice behind SettingsFile(): the settings file of the program at programPath; when
// that one cannot be written, fallbackFile, read from the one beside the program until it
// exists.
TIniFile SettingsFileFor(const QString& programPath, const QString& fallbackFile);

// Makes SettingsFile() use `fileName` (tests), read anew; an empty name restores the normal
// choice.
void SetSettingsFileOverride(const QString& fileName);
