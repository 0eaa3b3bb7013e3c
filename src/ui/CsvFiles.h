#pragma once
// Saving tables as CSV files from the windows: the name asked through the dialog seam, each
// file written as a scenario file is (whole or not at all), a failure said as a scenario
// file's is.

#include <QString>

#include <string>

class QWidget;

// Asks for a CSV file's name, proposing `proposed` (a path); empty when cancelled. The folder
// chosen is remembered as the one used last.
QString AskCsvFileName(QWidget* parent, const QString& title, const QString& proposed);
// Writes one file; false after showing "Cannot create file <name>: <reason>".
bool WriteCsvFile(QWidget* parent, const QString& fileName, const std::string& csv);
