#pragma once
// Where the file dialogs start and what they propose: the current scenario's folder, else the
// folder used last (kept in the settings), else the home folder; names after the scenario's.

#include <QString>

// The folder a dialog starts in for the scenario file `scenarioFile` (empty for a new one).
QString StartFolder(const QString& scenarioFile);
// `fileName` in the start folder: the name proposed for a file of the scenario.
QString ProposedFile(const QString& scenarioFile, const QString& fileName);
// The scenario's name with another suffix ("farm.mvz" gives "farm.csv"); `fallback` when new.
QString NameAfterScenario(const QString& scenarioFile, const QString& suffix, const QString& fallback);
// A file was chosen in a dialog: its folder is the one used last.
void RememberFolder(const QString& chosenFile);
