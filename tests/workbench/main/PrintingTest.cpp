/*
 * Prints and previews the report through the window's menu handlers without a real print dialog:
 * printToFile queues an answer on the test seam that sends the job to a PDF with a page range. The
 * seam records each request with its page limits, so tests can count dialogs and check the range
 * offered. Tests then look at the written file, its title when PdfInfo is available, the printer's
 * orientation, the window's state while a job runs and, through pdftotext, the printed values.
 */
#include "workbench/WorkbenchFixture.h"

#include "report/PreviewWindow.h"
#include "report/PrintComponent.h"
#include "support/PdfInfo.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace {

class Printing : public WorkbenchTest {
protected:
    // Places a file in the fixture's folder, so each test writes its PDFs apart from the others.
    QString path(const QString& name) const { return dir.filePath(name); }
    // The print dialog answered with "Print to File (PDF)".
    void printToFile(const QString& pdf, int from = 0, int to = 0)
    {
        // Answers are used in the order queued, one per request; a request with none left counts
        // as cancelled, as the third print in the first test shows.
        testSeam().printAnswers.push_back([pdf, from, to](QPrinter& printer, Dialogs::PrintRange& range) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // A from of 0 means the whole report; any other value asks for the range from..to.
            range.allPages = from == 0;
            range.fromPage = from;
            range.toPage = to;
            return true;
        });
    }
};

TEST_F(Printing, PrintAsksForPrinterAndRangeAndPrintsTheReport)
{
    printToFile(path("all.pdf"));
    w->MitAfdrukkenClick();
    // The dialog offers pages 1 to 3, the report's full length.
    ASSERT_EQ(testSeam().printRequests.size(), 1);
    EXPECT_EQ(testSeam().printRequests[0].minPage, 1);
    EXPECT_EQ(testSeam().printRequests[0].maxPage, 3);
    QFile all(path("all.pdf"));
    ASSERT_TRUE(all.open(QIODevice::ReadOnly));
    EXPECT_TRUE(all.read(5) == "%PDF-");
    if (HasPdfInfo()) {
        EXPECT_EQ(PdfInfo(path("all.pdf")).value("Title"), "Morvane report");
    }

    // Once saved, the document is named after the scenario's file.
    ASSERT_TRUE(w->Files().SaveScenario(path("farm.mvz")));
    // Page 9 lies beyond the three pages: the preview ends the job at 3.
    printToFile(path("two.pdf"), 2, 9);
    w->MitAfdrukkenClick();
    EXPECT_EQ(w->PrintPreview().FromPage(), 2);
    EXPECT_EQ(w->PrintPreview().ToPage(), 3);
    EXPECT_TRUE(QFile::exists(path("two.pdf")));
    if (HasPdfInfo()) {
        EXPECT_EQ(PdfInfo(path("two.pdf")).value("Title"), "Morvane report - farm.mvz");
    }

    // A cancelled dialog prints nothing.
    w->MitAfdrukkenClick();
    // Three requests but only two queued answers: the last dialog was cancelled and printed
    // nothing, and no message was shown.
    EXPECT_EQ(testSeam().printRequests.size(), 3);
    EXPECT_TRUE(testSeam().messages.isEmpty()) << testSeam().messageTexts().join('\n').toStdString();
}

TEST_F(Printing, PreviewShowsThePagesAndItsPrintButtonLeadsToPrinting)
{
    show();
    QString label;
    // The preview is modal, so the click below only returns after it closes; this timer runs
    // inside its event loop. If no preview is up, the label stays empty and the check below fails.
    QTimer::singleShot(100, [&label] {
        auto* preview = qobject_cast<TPrintPreview*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        preview->BtnNext->click();
        label = preview->LblPage->text();
        preview->bPrint->click();
    });
    // Queued before the preview opens, so the preview's print button finds an answer.
    printToFile(path("from-preview.pdf"));
    w->MitAfdrukvoorbeeldClick();
    EXPECT_EQ(label, "Voorbeeld: Pagina 2 van 3");
    EXPECT_EQ(testSeam().printRequests.size(), 1);
    EXPECT_TRUE(QFile::exists(path("from-preview.pdf")));
}

TEST_F(Printing, ALandscapePrinterIsTurnedWithAWarning)
{
    // The printer is set to landscape before printing to check that the job turns it back.
    w->ReportPrinter().setPageOrientation(QPageLayout::Landscape);
    printToFile(path("turned.pdf"));
    w->MitAfdrukkenClick();
    EXPECT_TRUE(QFile::exists(path("turned.pdf")));
    EXPECT_EQ(w->ReportPrinter().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(testSeam().messageTexts(),
              QStringList({"Printer orientation was landscape, \n\nbut will be changed to Portrait"}));
    // The sheets are enabled again once the job is done.
    EXPECT_TRUE(sheets()->isEnabled());
}

// A job draws its pages with the event loop running (its box can cancel it): a second job, a
// new scenario or closing the window between two pages would mix scenarios or pull the pages
// from under the job.
TEST_F(Printing, NothingRunsWhileTheReportPrints)
{
    show();
    pickSheet(TSheet::Herd);
    typeInto(spin("SpenKoe"), "80");
    // Index 0 is the new-scenario item and index 8 the print item of the file menu.
    const QList<QAction*> menu = control<QMenu>("MitBestand")->actions();
    QAction* newScenario = menu.at(0);
    QAction* print = menu.at(8);
    bool held = false;
    // A zero timer fires inside the job's event loop, while its pages are being drawn; every
    // action it tries must be refused.
    QTimer::singleShot(0, w, [&] {
        held = !print->isEnabled() && !newScenario->isEnabled() && !control<QWidget>("PnlSpeedbar")->isEnabled();
        print->trigger();
        newScenario->trigger();
        w->MitAfdrukkenClick();
        w->MitAfdrukvoorbeeldClick();
        w->close();
    });
    printToFile(path("once.pdf"));
    w->MitAfdrukkenClick();

    // The controls were disabled while the job ran.
    EXPECT_TRUE(held);
    EXPECT_EQ(testSeam().printRequests.size(), 1);
    EXPECT_TRUE(testSeam().messages.isEmpty()) << testSeam().messageTexts().join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(path("once.pdf")));
    // The new-scenario attempt did not reset the herd, and the close attempt left the window open.
    EXPECT_EQ(spin("SpenKoe")->text(), "80");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(print->isEnabled() && newScenario->isEnabled());
}

// What the report prints was calculated from the inputs as they are when it prints, also when
// the Output sheet was not opened after a change.
TEST_F(Printing, TheReportPrintsTheResultsOfTheInputsShown)
{
    // The content check needs pdftotext, and the test is skipped without it.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    show();
    pickSheet(TSheet::Herd);
    typeInto(spin("SpenKoe"), "80");
    printToFile(path("eighty.pdf"));
    w->MitAfdrukkenClick();
    QProcess text;
    // -layout keeps each table row on one line, and "-" sends the text to standard output.
    text.start(pdftotext, {QStringLiteral("-layout"), path("eighty.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Returns the first line containing the label with its runs of spaces made single, so endsWith
    // can compare values; a missing label gives an empty string, which fails the check.
    const auto line = [&](const QString& label) {
        for (const QString& l : lines)
            if (l.contains(label))
                return l.simplified();
        return QString();
    };
    EXPECT_TRUE(line(QStringLiteral("Number of cows (#)")).endsWith(QStringLiteral(" 80")));
    // Three equal values are expected for the allowance per cow.
    EXPECT_TRUE(line(QStringLiteral("Allowance per cow")).endsWith(QStringLiteral("(kg dm/cow) 37 37 37")))
        << line(QStringLiteral("Allowance per cow")).toStdString();
}

}  // namespace
