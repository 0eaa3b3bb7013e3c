#pragma once
// Everything the printed report shows: the scenario's values, the program's identity and the
// pictures.

#include "model/Records.h"
#include "scenario/ReportValues.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// The credits lines and web address of the build settings.
QStringList DefaultReportCredits();
QString DefaultReportWebAddress();

struct ReportData {
    TMvInvoer input;  // input record of the last calculation
    // Texts of the list controls as shown.
    QString grazingSystem;    // CbxSysteem
    QString tillerDensity;    // CbxZode
    QString goodDrainage;     // CbxOntwatering
    QString ryegrassShare;    // CbxEngelsraai
    QString previousUse;      // CbxVorigGebruik
    QString toppingApplied;   // CbxBloten
    int firstGrazingDay = 0;  // day of the year (Cbxdatum's DayOfYear); 0: none
    // Texts of CbxAlt1, SpeAlt1, CbxAlt2 and SpeAlt2.
    QString alternative1Kind;
    QString alternative1Value;
    QString alternative2Kind;
    QString alternative2Value;
    QList<QStringList> summaryTable;               // cells of GrdUitvoerSam, [row][column]; row 0 is the header
    QString versie;                                // e.g. "2011.00"
    QString datum;                                 // e.g. "16 augustus 2011"
    QString scenarioFileName;                      // with its folder; empty for a new scenario
    QImage productLogo;                            // ImgMorvane, 260 x 169
    QImage projectLogo;                            // ImgProjectLogo, 107 x 30
    QSize farmLogoSize {397, 64};                  // ImgBedrijf: only its size is used
    QImage instituteBanner;                        // ImgInstituteBanner, 1083 x 162
    QStringList credits = DefaultReportCredits();  // three lines
    QString webAddress = DefaultReportWebAddress();
    QDate today = QDate::currentDate();
};

// The report of a scenario: its values, the program's version texts, the built-in pictures.
ReportData ReportDataOf(const TReportValues& values);
// What every page shows whatever it reports: the version texts and the built-in pictures.
ReportData ReportIdentity();
