/*
 * Asks for the summary's CSV name, then writes each path and text that ExportedTables derives from
 * it, passing the name in the file system's bytes and showing each path back as a Qt string.
 */
#include "workbench/main/TableExport.h"

#include "scenario/CsvTables.h"
#include "ui/CsvFiles.h"

#include <QFile>

bool ExportTables(QWidget* parent, const TMvUitvoer& results, const TAlternativeHeaders& headers,
                  const QString& proposed)
{
    const QString summary = AskCsvFileName(parent, QStringLiteral("Tabellen exporteren"), proposed);
    if (summary.isEmpty())
        return false;
    for (const auto& [path, csv] : ExportedTables(results, headers, QFile::encodeName(summary).toStdString()))
        if (!WriteCsvFile(parent, QFile::decodeName(QByteArray::fromStdString(path)), csv))
            return false;
    return true;
}
