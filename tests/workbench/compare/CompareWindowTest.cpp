// The Compare window, driven through its controls: its columns show what the main window shows
// after opening each file, it follows the main window's scenario, and it exports, prints and
// opens what it compares.

#include "workbench/WorkbenchFixture.h"

#include "files/ScenarioCodec.h"
#include "report/ComparisonPage.h"
#include "scenario/CsvTables.h"
#include "scenario/ResultTexts.h"
#include "scenario/compare/ComparedInputs.h"
#include "scenario/compare/ComparisonCsv.h"
#include "support/PdfInfo.h"
#include "workbench/compare/CompareChart.h"
#include "workbench/compare/CompareTableModel.h"
#include "workbench/compare/CompareWindow.h"
#include "workbench/controls/FrozenColumnTable.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLineSeries>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QUrl>
#include <QValueAxis>

namespace {

// Each test starts with the main window shown. compare stays null until open() has created the
// Compare window.
class CompareWindow : public WorkbenchTest {
protected:
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    // A scenario file of the start-up state changed by `edit`.
    QString scenarioFile(const QString& name, void (*edit)(TScenario&)) const
    {
        // Builds the start-up state changed by edit. A failure to open the file is only an EXPECT,
        // so the test goes on.
        TScenario scenario = TScenario::StartUp();
        edit(scenario);
        const std::string bytes = WriteScenario(scenario.ToFile());
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path(name);
    }
    // The order of this list is fixed, and the tests index into it: 0 is the standard file, 1 has
    // eighty cows and a higher milk level, 2 is the damaged file, and 3 changes the paddock and
    // both alternatives.
    QStringList variedFiles() const
    {
        const QString standard = QString::fromStdString(TestDataPath("standard.mvz"));
        QFile damaged(path("damaged.mvz"));
        EXPECT_TRUE(damaged.open(QIODevice::WriteOnly));
        // The damaged file is the start-up file cut to its first 2200 bytes.
        damaged.write(WriteScenario(TScenario::StartUp().ToFile()).substr(0, 2200).c_str(), 2200);
        damaged.close();
        return {standard,
                scenarioFile(QStringLiteral("herd.mvz"),
                             [](TScenario& s) {
                                 s.SetText(SpenKoe, "80");
                                 s.SetText(SpeMelknivo, "9000");
                             }),
                path("damaged.mvz"), scenarioFile(QStringLiteral("alternatives.mvz"), [](TScenario& s) {
                    s.SetText(SpePerceelOpp, "3.1");
                    s.PickItem(CbxAlt1, 1);
                    s.SetText(SpeAlt1, "1.7");
                    s.PickItem(CbxAlt2, 6);
                    s.SetText(SpeAlt2, "6.5");
                })};
    }

    // File > Compare scenarios...
    void open()
    {
        // Triggering the menu action creates the window as a child of the main window, where it is
        // found by its object name. The test waits until it is exposed, so that later clicks and
        // grabs reach a shown window.
        control<QAction>("MitCompare")->trigger();
        compare = w->findChild<TFrmCompare*>(QStringLiteral("FrmCompare"));
        ASSERT_NE(compare, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(compare));
    }
    void addByDialog(const QStringList& files)
    {
        // The seam hands this list back to the next request for several files, which the Add files
        // button makes.
        testSeam().fileLists.push_back(files);
        part<QPushButton>("BtnAddFiles")->click();
    }
    template <typename T = QWidget> T* part(const char* name) const
    {
        // Works as control() does, but searches under the Compare window.
        T* found = compare->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAbstractItemModel* table() const { return part<QTableView>("GrdCompare")->model(); }
    QString header(int column) const { return table()->headerData(column, Qt::Horizontal).toString(); }
    // The table's rows by their label: the texts of one scenario's column.
    QString cell(const QString& label, int scenario) const
    {
        // Looks for the first row whose label column holds label. When there is none, a marked
        // text is returned, so the expectation fails showing a readable value instead of reading
        // an invalid index.
        for (int row = 0; row < table()->rowCount(); ++row)
            if (table()->index(row, 0).data().toString() == label)
                return table()->index(row, TCompareTableModel::ColumnOfScenario(scenario)).data().toString();
        return QStringLiteral("<no row %1>").arg(label);
    }
    QStringList inputLabels() const
    {
        QStringList labels;
        // Takes only the Input rows. The tests expect none while all scenarios hold the same
        // inputs, and one row once the number of cows differs.
        for (const TComparisonRow& row : compare->Shown().Rows)
            if (row.Kind == TComparisonRow::Input)
                labels << QString::fromStdString(row.Label);
        return labels;
    }
    // The summary column the main window's Output sheet shows, without its indent.
    QStringList outputColumn(int situation) const
    {
        QStringList texts;
        // Only the summary rows that carry a label and are not headings hold values, as the
        // comparison's result rows do.
        for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row)
            if (!SummaryLabel(row).empty() && !IsSummaryHeading(row))
                texts << grid("GrdUitvoerSam")->cell(SummaryColumnOf(situation), row).trimmed();
        return texts;
    }
    QStringList comparedColumn(int scenario) const
    {
        QStringList texts;
        // results latches at the first row whose label starts with "RESULTS: ", so only Result
        // rows from that heading on are counted. Shown().Rows is read by the model's row numbers,
        // so both must keep the same order.
        bool results = false;
        for (int row = 0; row < table()->rowCount(); ++row) {
            const TComparisonRow& shown = compare->Shown().Rows[static_cast<std::size_t>(row)];
            results = results || shown.Label.starts_with("RESULTS: ");
            if (results && shown.Kind == TComparisonRow::Result)
                texts << table()->index(row, TCompareTableModel::ColumnOfScenario(scenario)).data().toString();
        }
        return texts;
    }

    TFrmCompare* compare = nullptr;
};

TEST_F(CompareWindow, EachColumnShowsWhatTheMainWindowShowsAfterOpeningItsFile)
{
    open();
    // The & marks m as the menu entry's access key.
    EXPECT_EQ(control<QAction>("MitCompare")->text(), "Co&mpare scenarios...");
    const QStringList files = variedFiles();
    addByDialog(files);
    // One dialog asked for all four files, offering the scenario file filter first.
    ASSERT_EQ(testSeam().fileRequests.size(), 1);
    EXPECT_EQ(testSeam().fileRequests[0].filter, "exc-bestand (*.mvz);;alle bestanden (*)");
    // The damaged file still gets a column, so there are four scenarios.
    ASSERT_EQ(compare->Scenarios().size(), 4u);
    // Columns 0 and 1 are fixed, and the first scenario has no difference column, so the second
    // scenario sits at column 3 with its difference at column 4.
    EXPECT_EQ(header(2), "standard.mvz");
    EXPECT_EQ(header(3), "herd.mvz");
    EXPECT_EQ(header(4), "Difference");
    // The read error is shown in the damaged file's column, not in a message box, as the check on
    // messages below asserts.
    EXPECT_EQ(cell("Message", 2), "Stream read error in " + files[2]);
    EXPECT_EQ(cell("Number of cows", 1), "80");
    EXPECT_TRUE(testSeam().messages.isEmpty()) << testSeam().messageTexts().join('\n').toStdString();

    auto* situation = part<QComboBox>("CbxSituation");
    // The situation values are used as the list's indexes.
    for (int s : {siReference, siAlternative1, siAlternative12}) {
        situation->setCurrentIndex(s);
        for (int k : {0, 1, 3}) {
            SCOPED_TRACE(files[k].toStdString());
            // The column is read before the main window opens the same file; the main window's
            // Output sheet must then show the same values for that situation.
            const QStringList compared = comparedColumn(k);
            ASSERT_TRUE(w->Files().OpenScenario(files[k]));
            EXPECT_EQ(compared, outputColumn(s)) << s;
        }
        // The damaged file still has all 20 result rows, each of them empty.
        EXPECT_EQ(comparedColumn(2), QStringList(20, QString())) << "the damaged file has no results";
    }
    EXPECT_EQ(compare->Shown().Rows.back().Label, "Decline milkyield");
}

TEST_F(CompareWindow, TheCurrentScenarioIsMarkedAndFollowsTheMainWindow)
{
    const QString standard = QString::fromStdString(TestDataPath("standard.mvz"));
    // The main window holds standard.mvz before the Compare window opens, so the current scenario
    // and the file added next have the same inputs.
    ASSERT_TRUE(w->Files().OpenScenario(standard));
    open();
    part<QPushButton>("BtnAddCurrent")->click();
    addByDialog({standard});
    EXPECT_EQ(header(2), "standard.mvz (current)");
    // The current scenario can be in the comparison only once.
    EXPECT_FALSE(part<QPushButton>("BtnAddCurrent")->isEnabled());
    // Identical inputs give no Input rows.
    EXPECT_EQ(inputLabels(), QStringList());

    // The number of cows is typed on the Herd sheet.
    pickSheet(TSheet::Herd);
    typeInto(spin("SpenKoe"), "70");
    // The current column follows the typed value at once, without saving, and the Input row
    // appears because the two scenarios now differ.
    EXPECT_EQ(cell("Number of cows", 0), "70");
    EXPECT_EQ(inputLabels(), QStringList({"Number of cows"}));
    const QStringList followed = comparedColumn(0);
    // The Output sheet is shown before its summary grid is read.
    pickSheet(TSheet::Output);
    EXPECT_EQ(followed, outputColumn(siReference));

    // Its column moves with it; the others' order follows the buttons.
    compare->SelectScenario(0);
    part<QPushButton>("BtnMoveRight")->click();
    EXPECT_EQ(compare->CurrentScenarioColumn(), 1);
    EXPECT_EQ(header(3), "standard.mvz (current)");
    EXPECT_EQ(compare->SelectedScenario(), 1);
    EXPECT_FALSE(part<QPushButton>("BtnOpenInMain")->isEnabled());
    // Removing the selected current scenario leaves one file, clears the current column and
    // enables Add current again.
    part<QPushButton>("BtnRemove")->click();
    EXPECT_EQ(compare->CurrentScenarioColumn(), -1);
    EXPECT_EQ(compare->Scenarios().size(), 1u);
    EXPECT_TRUE(part<QPushButton>("BtnAddCurrent")->isEnabled());
    typeInto(spin("SpenKoe"), "75");  // no longer followed
    // With a single scenario no input differs, so there is no Number of cows row at all.
    EXPECT_EQ(cell("Number of cows", 0), "<no row Number of cows>");
}

TEST_F(CompareWindow, FilesDroppedOnTheWindowAreAdded)
{
    open();
    const QStringList files = variedFiles();
    QMimeData data;
    // The data holds two local files and a web address. The address is not a local file and adds
    // nothing, so two scenarios result.
    data.setUrls({QUrl::fromLocalFile(files[1]), QUrl::fromLocalFile(files[3]), QUrl(QStringLiteral("https://x.y/z"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(compare, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(compare, &drop);
    ASSERT_EQ(compare->Scenarios().size(), 2u);
    // The columns follow the order of the dropped URLs.
    EXPECT_EQ(header(2), "herd.mvz");
    EXPECT_EQ(header(3), "alternatives.mvz");

    QMimeData text;
    text.setText(QStringLiteral("no files"));
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(compare, &refused);
    // Plain text without URLs is refused at the enter event.
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(CompareWindow, OpeningAColumnsFileAsksFirstAsFileOpenDoes)
{
    open();
    const QStringList files = variedFiles();
    addByDialog({files[0], files[1]});
    pickSheet(TSheet::Herd);
    typeInto(spin("SpenKoe"), "70");
    // The main document is modified, so opening another file asks first.
    ASSERT_TRUE(doc().Modified());
    testSeam().clear();

    compare->SelectScenario(1);
    // Cancel stops the opening, and the unnamed document stays.
    testSeam().answers = {Dialogs::Cancel};
    part<QPushButton>("BtnOpenInMain")->click();
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Save file  ?"}));
    EXPECT_EQ(doc().FileName(), "");

    // No discards the changes and opens the selected column's file, the eighty-cow one.
    testSeam().answers = {Dialogs::No};
    part<QPushButton>("BtnOpenInMain")->click();
    EXPECT_EQ(QString::fromStdString(doc().FileName()), files[1]);
    EXPECT_EQ(doc().Number(SpenKoe).Text, "80");

    // Not modified: a double click on the column's title opens it at once.
    testSeam().clear();
    auto* title = part<QTableView>("GrdCompare")->horizontalHeader();
    // The header's signal is emitted directly at scenario 0's column. The document just opened is
    // unmodified, so no question comes.
    emit title->sectionDoubleClicked(TCompareTableModel::ColumnOfScenario(0));
    EXPECT_TRUE(testSeam().messages.isEmpty());
    EXPECT_EQ(QString::fromStdString(doc().FileName()), files[0]);
}

TEST_F(CompareWindow, ExportWritesTheComparisonShown)
{
    open();
    const QStringList files = variedFiles();
    addByDialog(files);
    part<QComboBox>("CbxSituation")->setCurrentIndex(siAlternative12);
    // This is the name the save dialog will return.
    testSeam().fileNames.push_back(path("comparison.csv"));
    part<QPushButton>("BtnExport")->click();
    QFile written(path("comparison.csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray csv = written.readAll();
    // The file holds exactly the CSV of the shown comparison. Its header has an absolute and a
    // percent difference column for each scenario after the first.
    EXPECT_EQ(csv.toStdString(), ComparisonCsv(compare->Shown()));
    EXPECT_TRUE(csv.startsWith("Quantity,Unit,standard.mvz,herd.mvz,Difference herd.mvz,Difference herd.mvz (%),"));
    // The chosen situation names the results heading.
    EXPECT_TRUE(csv.contains("\nRESULTS: Alternative 1+2,"));
}

TEST_F(CompareWindow, DifferencesAreColouredByTheWayTheyGo)
{
    open();
    const QStringList files = variedFiles();
    // Column 4 is the herd's difference column. Differences[1] holds that scenario's difference to
    // the first and is empty for rows without one.
    addByDialog({files[0], files[1]});  // eighty cows against fifty: less grass each
    const TComparison& shown = compare->Shown();
    QSet<QString> colours[3];  // lower, equal, higher
    for (int row = 0; row < table()->rowCount(); ++row) {
        const std::optional<TDifference>& difference = shown.Rows[static_cast<std::size_t>(row)].Differences[1];
        if (!difference)
            continue;
        const QModelIndex index = table()->index(row, 4);
        EXPECT_TRUE(index.data().toString().startsWith(QString::fromStdString(difference->Absolute)));
        // Direction runs from -1 to 1, so Direction + 1 picks the set: lower, equal or higher.
        colours[difference->Direction + 1] << index.data(Qt::ForegroundRole).value<QBrush>().color().name();
    }
    // Lower rows share exactly one colour and higher rows another, the two differ, and no equal
    // row uses the lower colour.
    ASSERT_EQ(colours[0].size(), 1);
    ASSERT_EQ(colours[2].size(), 1);
    EXPECT_NE(*colours[0].begin(), *colours[2].begin());
    EXPECT_FALSE(colours[1].contains(*colours[0].begin()));
    // The Av. intake grazing row has a value in the herd column.
    EXPECT_EQ(cell("Av. intake grazing", 1).isEmpty(), false);
}

TEST_F(CompareWindow, TheChartHasALinePerScenarioWithHalfDays)
{
    open();
    const QStringList files = variedFiles();
    addByDialog(files);
    auto* quantity = part<QComboBox>("CbxQuantity");
    // The list offers nine quantities.
    EXPECT_EQ(quantity->count(), 9);
    quantity->setCurrentIndex(quantity->findText(QStringLiteral("Milkprod FPCM (kg/cow)")));
    const QList<QLineSeries*> lines = part<TCompareChart>("ChtCompare")->Lines();
    // There are three lines for four scenarios because the damaged file has no results, so
    // lines[2] belongs to scenario 3.
    ASSERT_EQ(lines.size(), 3);  // not the damaged file
    EXPECT_EQ(lines[2]->name(), "alternatives.mvz");
    const std::vector<TGraphPoint> expected =
        HalfDaySeries(compare->Scenarios()[3].Results, ComparedQuantities()[8], siReference);
    ASSERT_EQ(lines[2]->count(), static_cast<int>(expected.size()));
    // Only one point, the fourth, is compared exactly.
    EXPECT_EQ(lines[2]->at(3), QPointF(expected[3].X, expected[3].Y));
}

// The value axis holds every line and zero, on round steps (1, 2 or 5 times a power of ten),
// five at most.
TEST(CompareChart, TheValueAxisEndsOnRoundSteps)
{
    // Worked cases: 0..21 on steps of 5 gives 0..25 with ticks 0, 5, 10, 15, 20 and 25, six in
    // all. -3..10 on steps of 5 gives -5..10 with four ticks, and 1234 on steps of 500 gives
    // 0..1500 with four ticks.
    const struct {
        std::vector<double> values;
        double low, high;
        int ticks;
    } cases[] = {
        {{0.4}, 0, 1, 6},            // an empty-looking line still gets 0..1
        {{3.2, 21}, 0, 25, 6},       // a step of 5, not 10 with room to spare
        {{-3, 10}, -5, 10, 4},       // below zero on the same steps
        {{1234, 27.5}, 0, 1500, 4},  // a step of 500
    };
    // Each case draws one line with x values 0, 1, 2 and its values as y. A failure message names
    // the case by its last value.
    for (const auto& c : cases) {
        TCompareChart chart;
        TCompareChart::TLine line {QStringLiteral("line"), {}};
        for (double y : c.values)
            line.Points.push_back({static_cast<double>(line.Points.size()), y});
        chart.Draw({line}, QStringLiteral("title"), QStringLiteral("unit"));
        // The first vertical axis must be a QValueAxis.
        const auto* vertical = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).first());
        ASSERT_NE(vertical, nullptr);
        EXPECT_DOUBLE_EQ(vertical->min(), c.low) << c.values.back();
        EXPECT_DOUBLE_EQ(vertical->max(), c.high) << c.values.back();
        EXPECT_EQ(vertical->tickCount(), c.ticks) << c.values.back();
    }
}

// Fifty columns: the label and unit stay in place over the scrolling columns.
TEST_F(CompareWindow, ALabelColumnFrozenOverFiftyScenarios)
{
    open();
    // 49 files plus the current scenario make fifty, so there are 1 + 49 × 2 = 99 scenario columns
    // after the label and unit.
    addByDialog(QStringList(49, QString::fromStdString(TestDataPath("standard.mvz"))));
    part<QPushButton>("BtnAddCurrent")->click();
    auto* grid = part<TFrozenColumnTable>("GrdCompare");
    ASSERT_EQ(table()->columnCount(), 2 + 99);
    QTableView* frozen = grid->frozenView();
    EXPECT_TRUE(frozen->isVisible());
    // The frozen view keeps columns 0 and 1, hides every scenario column, and is exactly as wide
    // as those two.
    EXPECT_FALSE(frozen->isColumnHidden(1));
    EXPECT_TRUE(frozen->isColumnHidden(2));
    EXPECT_EQ(frozen->width(), grid->columnWidth(0) + grid->columnWidth(1));
    const QPoint place = frozen->pos();
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    // Scrolling to the last column leaves the frozen view in place, and scrolling down moves it by
    // the same amount as the grid.
    EXPECT_EQ(frozen->pos(), place);
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    EXPECT_EQ(frozen->verticalScrollBar()->value(), grid->verticalScrollBar()->value());
    // A cell beside the frozen columns is brought out from under them.
    grid->scrollTo(table()->index(3, 2));
    EXPECT_GE(grid->visualRect(table()->index(3, 2)).left(), grid->frozenWidth());
}

// The printed comparison: the differences to the first as the table shows them, a page for
// each two scenarios after the first.
TEST_F(CompareWindow, PrintsThePagesOfTheComparisonShown)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    open();
    const QStringList files = variedFiles();
    addByDialog(files);
    // The print answer stands in for the print dialog: it sends the job to a PDF in the temporary
    // directory and confirms.
    testSeam().printAnswers.push_back([this](QPrinter& printer, Dialogs::PrintRange&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path("comparison.pdf"));
        return true;
    });
    part<QPushButton>("BtnPrint")->click();
    ASSERT_EQ(testSeam().printRequests.size(), 1);
    // The dialog's last page equals the page count. Three scenarios after the first make two
    // pages.
    EXPECT_EQ(testSeam().printRequests[0].maxPage, ComparisonPageCount(compare->Shown()));
    EXPECT_GE(testSeam().printRequests[0].maxPage, 2);
    ASSERT_TRUE(QFile::exists(path("comparison.pdf")));
    // The title is checked only where the PDF info tool exists. The skip below comes after every
    // check on the job itself, so those checks still count.
    if (HasPdfInfo()) {
        EXPECT_EQ(PdfInfo(path("comparison.pdf")).value("Title"), "Morvane comparison");
    }
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), path("comparison.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // Keeps the last row labelled Av. intake grazing.
    const TComparisonRow* intake = nullptr;
    for (const TComparisonRow& row : compare->Shown().Rows)
        if (row.Label == "Av. intake grazing")
            intake = &row;
    ASSERT_NE(intake, nullptr);
    // This is the printed line for that row: the standard and herd values, then the herd's
    // absolute difference with its percent in brackets. simplified() collapses the layout's
    // spacing.
    const QString expected =
        QStringLiteral("%1 %2 %3 (%4%)")
            .arg(QString::fromStdString(intake->Cells[0]), QString::fromStdString(intake->Cells[1]),
                 QString::fromStdString(intake->Differences[1]->Absolute),
                 QString::fromStdString(intake->Differences[1]->Percent));
    EXPECT_TRUE(printed.simplified().contains(expected)) << expected.toStdString();
    // The damaged file's read error is printed after its name.
    EXPECT_TRUE(printed.contains(QStringLiteral("damaged.mvz: Stream read error in")));
}

// A job runs from the print dialog until it is sent; the progress box lets events through
// meanwhile. Nothing started then may print again or change what is being printed.
TEST_F(CompareWindow, ACommandWaitsWhileAJobRuns)
{
    const QStringList files = variedFiles();
    // The main window holds the standard before the Compare window opens, so column 0 is the
    // current scenario and column 1 is the herd file.
    ASSERT_TRUE(w->Files().OpenScenario(files[0]));
    open();
    part<QPushButton>("BtnAddCurrent")->click();
    addByDialog({files[1]});
    pickSheet(TSheet::Herd);
    // These are the window's commands, each of which the running job must hold.
    const char* const commands[] = {"BtnAddFiles",   "BtnAddCurrent", "BtnRemove", "BtnMoveLeft", "BtnMoveRight",
                                    "BtnOpenInMain", "CbxSituation",  "BtnExport", "BtnPreview",  "BtnPrint"};
    QStringList enabledDuringJob;
    // The print answer runs while the job is open, so everything it tries happens during the job.
    testSeam().printAnswers.push_back([&](QPrinter& printer, Dialogs::PrintRange&) {
        EXPECT_TRUE(compare->Printing());
        // Any command still enabled is collected; the list must stay empty.
        for (const char* name : commands)
            if (part<QWidget>(name)->isEnabled())
                enabledDuringJob << QString::fromLatin1(name);
        // These calls go straight to the commands, past the disabled buttons, and must have no
        // effect: no second print request, no request for an export file and no change of
        // scenarios.
        compare->PrintComparison();
        compare->PreviewComparison();
        compare->ExportComparison();
        compare->AddFiles({files[3]});
        compare->RemoveScenario(1);
        compare->MoveScenario(0, 1);
        // Typing in the main window still works, but the current column keeps 50 until the job is
        // sent.
        typeInto(spin("SpenKoe"), "70");  // the main window goes on; its column waits
        EXPECT_EQ(cell("Number of cows", 0), "50");
        // The main window must stay open, as checked after the job.
        w->close();  // which would close the Compare window with it
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path("comparison.pdf"));
        return true;
    });
    part<QPushButton>("BtnPrint")->click();

    EXPECT_EQ(testSeam().printRequests.size(), 1);
    // The one file request is the one addByDialog made.
    EXPECT_TRUE(testSeam().fileRequests.size() == 1) << "no export was asked for";
    EXPECT_EQ(enabledDuringJob, QStringList());
    EXPECT_FALSE(compare->Printing());
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(compare->Scenarios().size(), 2u);
    EXPECT_EQ(header(2), "standard.mvz (current)");
    // After the job, the change that waited reaches the current column.
    EXPECT_EQ(cell("Number of cows", 0), "70") << "followed once the job was sent";
    EXPECT_TRUE(part<QPushButton>("BtnPrint")->isEnabled());
    EXPECT_TRUE(part<QPushButton>("BtnAddFiles")->isEnabled());
}

// The main window's report job holds its commands; opening a compared file is one of them.
TEST_F(CompareWindow, NoFileOpensInTheMainWindowWhileItsReportPrints)
{
    open();
    const QStringList files = variedFiles();
    addByDialog({files[0], files[1]});
    // Scenario 1 is the herd file.
    compare->SelectScenario(1);
    testSeam().printAnswers.push_back([&](QPrinter& printer, Dialogs::PrintRange&) {
        // A click on Open in main window during the main window's report job does nothing.
        part<QPushButton>("BtnOpenInMain")->click();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path("report.pdf"));
        return true;
    });
    // Starts the main window's print command.
    w->MitAfdrukkenClick();
    EXPECT_EQ(testSeam().printRequests.size(), 1);
    EXPECT_EQ(doc().FileName(), "");
    // After the job the same click opens the herd file.
    part<QPushButton>("BtnOpenInMain")->click();
    EXPECT_EQ(QString::fromStdString(doc().FileName()), files[1]);
}

}  // namespace
