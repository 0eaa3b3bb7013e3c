/*
 * Asks for a CSV file name through the dialog seam and writes the text with WriteFileSafely,
 * turning a write failure into an error box instead of letting it propagate.
 */
#include "ui/CsvFiles.h"

#include "files/SafeFile.h"
#include "ui/BusyCursor.h"
#include "ui/DialogSeam.h"
#include "ui/FileFolders.h"

#include <QFile>
#include <QFileInfo>

QString AskCsvFileName(QWidget* parent, const QString& title, const QString& proposed)
{
    Dialogs::FileRequest request;
    request.save = true;
    request.title = title;
    request.filter = QStringLiteral("CSV-bestand (*.csv)");
    request.defaultSuffix = QStringLiteral("csv");
    // The proposed path is split: its absolute folder becomes the start folder and its last part
    // the proposed name.
    const QFileInfo proposal(proposed);
    request.directory = proposal.absolutePath();
    request.fileName = proposal.fileName();
    const QString chosen = Dialogs::seam().fileName(parent, request);
    if (!chosen.isEmpty())
        RememberFolder(chosen);
    return chosen;
}

bool WriteCsvFile(QWidget* parent, const QString& fileName, const std::string& csv)
{
    try {
        // The busy cursor lives inside the try block, so it is restored before the error box
        // appears.
        TBusyCursor busy;
        WriteFileSafely(QFile::encodeName(fileName).toStdString(), csv);
    } catch (const std::exception& error) {
        Dialogs::showError(QFile::decodeName(error.what()), parent);
        return false;
    }
    return true;
}
