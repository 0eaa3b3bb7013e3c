/*
 * Runs pdfinfo with UTF-8 output on a file and splits each output line at its first colon into a
 * name and a trimmed value; a run that fails to finish within 30 seconds or exits non-zero yields
 * an empty map.
 */
#include "support/PdfInfo.h"

#include <QProcess>
#include <QStandardPaths>

bool HasPdfInfo()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QMap<QString, QString> PdfInfo(const QString& pdfPath)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QMap<QString, QString> fields;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}
