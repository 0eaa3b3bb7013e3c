/*
 * Builds the fixed report data that the layout and PDF tests draw and then read back: grazing
 * inputs, feeds, chosen texts, the summary table, version, date, file name and pictures. Pictures
 * are one-colour images at the sizes the layout tests compute with (260 x 169, 107 x 30, 1083 x
 * 162). Summary values are generated from their row and column, so any cell's text can be
 * predicted: row 13, column 3 gives "   133.3".
 */
#include "ReportSample.h"

#include <QPainter>

QImage PlaceholderPicture(int width, int height, const QColor& color)
{
    // The border is drawn in the same colour at half brightness (darker with factor 200). Its
    // rectangle runs to width - 1 and height - 1, so the right and bottom lines fall on the
    // image's last pixels.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setPen(color.darker(200));
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}

ReportData SampleReportData()
{
    ReportData data;
    TMvInvoer& input = data.input;
    input.Cows = 80;
    input.MilkLevel = 8500;
    input.ParityPct[1] = 30;
    // 25.5 is chosen so the report's whole-number rounding of a half can be seen: it prints "26".
    input.ParityPct[2] = 25.5f;
    // 2.25 is exactly representable as a float, so the printed "2.3" shows a one-decimal half
    // rounded up.
    input.PaddockHa = 2.25f;
    input.GrassAllowance = 1300;
    input.GrazingHours = 20;
    input.PrevRotation.PrevGrazingDays = 2.5f;
    input.PrevRotation.PrevResidual = 1700;
    // Concentrates are not fed; maize silage only a little; grass silage in full.
    const float maize[] = {0.04f, 330, 940, 75, 40, 700, 0.5f};
    const float grass[] = {3.0f, 450, 880, 170, 100, 720, 1.04f};
    for (int attribute = 1; attribute <= 7; ++attribute) {
        // Concentrates get an intake of 0 but 900 for every other attribute, so only the intake
        // decides whether a feed's values are shown.
        input.Feeds[fdConcentrate][attribute] = attribute == faIntake ? 0.0f : 900.0f;
        input.Feeds[fdMaizeSilage][attribute] = maize[attribute - 1];
        input.Feeds[fdGrassSilage][attribute] = grass[attribute - 1];
    }
    data.grazingSystem = QStringLiteral("Rotational grazing");
    data.tillerDensity = QStringLiteral("Normal");
    data.goodDrainage = QStringLiteral("Yes");
    data.ryegrassShare = QStringLiteral("> 50");
    data.previousUse = QStringLiteral("Grazing");
    data.toppingApplied = QStringLiteral("No");
    data.firstGrazingDay = 258;  // 15 September
    data.alternative1Kind = QStringLiteral("Paddock size");
    data.alternative1Value = QStringLiteral("3.0");
    data.alternative2Kind = QStringLiteral("Maize silage");
    data.alternative2Value = QStringLiteral("4.0");

    // Slot 0 belongs to the header row and is never read, because the loop starts at 1. Empty
    // labels between sections give blank rows.
    const QStringList labels {QString(),
                              "GRASS ALLOWANCE",
                              "      Number of grazing days",
                              "      Paddock size",
                              "      Residual herbage mass",
                              "      Herbage mass (above stubble)",
                              "      Allowance per cow (above stubble)",
                              QString(),
                              "GRASS INTAKE",
                              "      Av. intake grazing",
                              "      Grass intake day 1",
                              "      Grass intake last day",
                              "      Reduction of grass intake",
                              QString(),
                              "LOSSES",
                              "      Utilisation percentage (above stubble)",
                              QString(),
                              "SUPPLEMENTAL FEEDING",
                              "      Maize silage intake",
                              "      Grass silage intake",
                              "      Concentrates intake",
                              "      Substituted grass",
                              "      Substitution rate (%)",
                              "      Total average dm intake",
                              QString(),
                              "POTENTIAL MILKPRODUCION",
                              "      Average milkyield",
                              "      Milkyield day 1",
                              "      Milkyield last day",
                              "      Decline milkyield"};
    const QStringList units {QString(),
                             QString(),
                             "(days)",
                             "(ha)",
                             "(kg dm/ha)",
                             "(kg dm/ha)",
                             "(kg dm/ha)",
                             QString(),
                             QString(),
                             "(kg dm/cow/day)",
                             "(kg dm/cow)",
                             "(kg dm/cow)",
                             "(% of day 1)",
                             QString(),
                             QString(),
                             "(% of total allowance)",
                             QString(),
                             QString(),
                             "(kg dm/cow/day)",
                             "(kg dm/cow/day)",
                             "(kg dm/cow/day)",
                             "(kg dm/cow/day)",
                             "(% grass without suppl.)",
                             "(kg dm/cow/day)",
                             QString(),
                             QString(),
                             "(kg FPCM/cow/day)",
                             "(kg FPCM/cow/day)",
                             "(kg FPCM/cow/day)",
                             "(kg FPCM/cow/day)"};
    data.summaryTable.append(
        {QString(), QString(), "   Reference situation", "   Alternative 1", "   Alternative 1+2"});
    // Rows 1 to 29 follow the header row. A row whose unit is empty, a section title or a blank
    // row, gets three empty value cells. Other rows get "   " and row x 10 + column, a point and
    // the column, so row 29, column 4 gives "   294.4".
    for (int row = 1; row < 30; ++row) {
        QStringList cells {labels[row], units[row]};
        const bool heading = units[row].isEmpty();
        for (int column = 2; column <= 4; ++column)
            cells << (heading ? QString() : QStringLiteral("   %1.%2").arg(row * 10 + column).arg(column));
        data.summaryTable.append(cells);
    }

    data.versie = QStringLiteral("2011.00");
    data.datum = QStringLiteral("16 augustus 2011");
    // A full path, so the report is seen to print only its base name.
    data.scenarioFileName = QStringLiteral("/home/advisor/scenarios/spring.mvz");
    data.productLogo = PlaceholderPicture(260, 169, QColor(120, 180, 90));
    data.projectLogo = PlaceholderPicture(107, 30, QColor(90, 120, 200));
    data.instituteBanner = PlaceholderPicture(1083, 162, QColor(230, 160, 60));
    data.credits = QStringList {"Morvane was developed by the grazing project team.", "Author: the model builders.",
                                "The project was financed by its partners."};
    data.webAddress = QStringLiteral("www.example.org/morvane");
    // This date gives the footer text "6-9-11".
    data.today = QDate(2011, 9, 6);
    return data;
}
