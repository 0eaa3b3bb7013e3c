/*
 * Builds the value set a printed report draws from: the program's version texts and built-in
 * pictures, plus, for a scenario, its input record, the list texts, the first grazing day, the
 * alternatives and the summary table, with each std::string turned into a QString. ReportDataOf
 * starts from ReportIdentity and fills in the scenario part.
 */
#include "report/ReportData.h"

#include "resources/Pictures.h"
#include "scenario/ProgramVersion.h"

#include <QFile>

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

}  // namespace

ReportData ReportIdentity()
{
    ReportData data;
    data.versie = text(VersionText("V"));
    data.datum = text(VersionText("D"));
    data.productLogo = QImage(QString::fromLatin1(Pictures::ProductLogo));
    data.projectLogo = QImage(QString::fromLatin1(Pictures::ProjectLogo));
    // Only the farm logo's size is kept; it sets the scale of the project logo on the cover.
    data.farmLogoSize = QImage(QString::fromLatin1(Pictures::FarmLogo)).size();
    data.instituteBanner = QImage(QString::fromLatin1(Pictures::InstituteBanner));
    return data;
}

ReportData ReportDataOf(const TReportValues& values)
{
    ReportData data = ReportIdentity();
    data.input = values.input;
    data.grazingSystem = text(values.grazingSystem);
    data.tillerDensity = text(values.tillerDensity);
    data.goodDrainage = text(values.goodDrainage);
    data.ryegrassShare = text(values.ryegrassShare);
    data.previousUse = text(values.previousUse);
    data.toppingApplied = text(values.toppingApplied);
    data.firstGrazingDay = values.firstGrazingDay;
    data.alternative1Kind = text(values.alternative1Kind);
    data.alternative1Value = text(values.alternative1Value);
    data.alternative2Kind = text(values.alternative2Kind);
    data.alternative2Value = text(values.alternative2Value);
    // Copied row by row as it stands; rows of unequal length stay so, and Cell returns empty text
    // for missing cells.
    for (const std::vector<std::string>& row : values.summaryTable) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << text(cell);
        data.summaryTable << cells;
    }
    // decodeName converts the bytes with the local file system encoding, so names outside ASCII
    // come through as on disk.
    data.scenarioFileName = QFile::decodeName(QByteArray::fromStdString(values.scenarioFileName));
    return data;
}
