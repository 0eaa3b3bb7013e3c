// The whole report printed to a PDF file and read back as text.

#include "ReportSample.h"
#include "report/PrintComponent.h"
#include "report/ReportLayout.h"
#include "support/PdfInfo.h"
#include "support/ScriptedSeam.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The text of each page of a PDF file, as pdftotext lays it out.
QStringList PdfPages(const QString& pdfPath)
{
    QProcess process;
    // Layout mode keeps each printed row on one text line, with columns padded by spaces. The "-"
    // argument sends the text to standard output.
    process.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", pdfPath, "-"});
    // A run that does not finish within 30 seconds, or that exits with an error, gives an empty
    // list. The test's page count check then fails.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    // pdftotext ends each page with a form feed, which leaves an empty piece after the last one.
    // That piece is dropped, so three pages give three entries.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The words of a line that contains the given text.
QStringList LineWith(const QString& page, const QString& text)
{
    // Only the first line that contains the text is used. Simplifying collapses the padding
    // between columns, so a line compares as a plain list of words.
    for (const QString& line : page.split('\n')) {
        if (line.contains(text))
            return line.simplified().split(' ');
    }
    return {};
}

}  // namespace

TEST(ReportPdf, ThreePagesWithTheirTexts)
{
    // Without the tool the test is skipped rather than failed.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("report.pdf");
    const ReportData data = SampleReportData();

    SeamScope scope;
    TNxPreview preview;
    preview.SetPageCount(3);
    // The callback draws each page by its number, exactly as the layout tests draw a single page.
    preview.SetOnPaint([&](TPreviewCanvas& canvas, int page) { DrawReportPage(canvas, page, data); });
    ASSERT_TRUE(preview.PrintToFile(pdf)) << preview.FailureMessage().toStdString();
    // Printing must not leave any message in the scope.
    EXPECT_TRUE(scope.seam.messages.isEmpty());

    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);

    EXPECT_TRUE(pages[0].contains("Report Morvane"));
    EXPECT_TRUE(pages[0].contains("version 2011.00"));
    EXPECT_TRUE(pages[0].contains(data.credits[1]));
    EXPECT_TRUE(pages[0].contains("www.example.org/morvane"));
    EXPECT_FALSE(pages[0].contains("versie"));

    EXPECT_TRUE(pages[1].contains("Input Morvane"));
    EXPECT_TRUE(pages[1].contains("Inputfile"));
    EXPECT_TRUE(pages[1].contains("spring.mvz"));
    // Only the scenario file's base name is printed, not the folder from the sample's path.
    EXPECT_FALSE(pages[1].contains("scenarios/"));
    EXPECT_EQ(LineWith(pages[1], "Number of cows"), (QStringList {"Number", "of", "cows", "(#)", "80"}));
    // Dropping the first four words, the label, leaves the date as printed.
    EXPECT_EQ(LineWith(pages[1], "Date first grazing day").mid(4), (QStringList {"15", "09"}));
    EXPECT_EQ(LineWith(pages[1], "Maize silage"),
              (QStringList {"Maize", "silage", "0.0", "330", "940", "75", "700", "0.50"}));
    EXPECT_EQ(LineWith(pages[1], "Concentrates"), QStringList {"Concentrates"});
    // The footer of the second PDF page carries the number 1.
    EXPECT_EQ(LineWith(pages[1], "versie"),
              (QStringList {"6-9-11", "1", "versie", "2011.00", "-", "16", "augustus", "2011"}));

    EXPECT_TRUE(pages[2].contains("Results Morvane"));
    EXPECT_EQ(LineWith(pages[2], "Alternative 2"), (QStringList {"Alternative", "2", "Maize", "silage", "4.0"}));
    EXPECT_EQ(LineWith(pages[2], "Utilisation percentage"),
              (QStringList {"Utilisation", "percentage", "(above", "stubble)", "(%", "of", "total", "allowance)",
                            "152.2", "153.3", "154.4"}));
    // On the third page the footer number is 2.
    EXPECT_EQ(LineWith(pages[2], "versie").mid(0, 2), (QStringList {"6-9-11", "2"}));
}

// The PDF names the report and the scenario's file (without its folder), and the program and
// its version as its creator.
TEST(ReportPdf, NamedAfterTheReportAndTheScenarioAndMadeByTheProgram)
{
    if (!HasPdfInfo())
        GTEST_SKIP() << "pdfinfo is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ReportData data = SampleReportData();
    const struct {
        const char* scenarioFile;
        const char* title;
    } cases[] = {
        {"/home/advisor/farms/spring.mvz", "Morvane report - spring.mvz"},
        {"", "Morvane report"},
    };
    // With a file, the title is the report name, " - " and the file's base name. With an empty
    // file name, the dash part is left out.
    for (const auto& c : cases) {
        // Both cases write to the same path, so the second PDF replaces the first.
        const QString pdf = dir.filePath("report.pdf");
        SeamScope scope;
        TNxPreview preview;
        preview.SetPageCount(3);
        preview.SetOnPaint([&](TPreviewCanvas& canvas, int page) { DrawReportPage(canvas, page, data); });
        NameReportDocument(preview.printer(), QString::fromUtf8(c.scenarioFile));
        ASSERT_TRUE(preview.PrintToFile(pdf)) << preview.FailureMessage().toStdString();
        const QMap<QString, QString> info = PdfInfo(pdf);
        EXPECT_EQ(info.value("Title"), c.title);
        EXPECT_EQ(info.value("Creator"), "Morvane 2011.00");
        EXPECT_EQ(info.value("Pages"), "3");
    }
}
