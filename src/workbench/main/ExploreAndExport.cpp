// The main window's Explore window and its tables taken away as CSV files.

#include "workbench/main/MainWindow.h"

#include "ui/BusyCursor.h"
#include "ui/DialogSeam.h"
#include "ui/FileFolders.h"
#include "workbench/explore/ExploreWindow.h"
#include "workbench/main/TableExport.h"

#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

void TFrmHoofdFormulier::MitExploreClick()
{
    // The window explores the inputs as they are: a field being typed in is taken first.
    if (!commitFocusedField())
        return;
    if (!FrmExplore) {
        FrmExplore = new TFrmExplore(scenario_, this);
        connect(FrmExplore, &TFrmExplore::useAsAlternative1, this,
                [this](int kind, const QString& value) { command([&] { UseAsAlternative1(kind, value); }); });
        connect(FrmExplore, &TFrmExplore::useAsAlternatives, this,
                [this](int kind1, const QString& value1, int kind2, const QString& value2) {
                    command([&] { UseAsAlternatives(kind1, value1, kind2, value2); });
                });
        // The window follows the inputs: each time the main window shows its document.
        connect(this, &TFrmHoofdFormulier::documentShown, FrmExplore, &TFrmExplore::Follow);
    }
    FrmExplore->show();
    FrmExplore->raise();
    FrmExplore->activateWindow();
}

void TFrmHoofdFormulier::MitExportTablesClick()
{
    if (!commitFocusedField())
        return;
    // What is written was calculated from the inputs as they are now, as the report's pages are,
    // and its headers name the alternatives as they are now; what that calculation says is
    // said first.
    const TMessages said = calculationToSay(false);
    if (const std::optional<std::string>& error = scenario_.Calculation().ReadError) {
        // Inputs that cannot be read have no tables to export.
        Dialogs::showError(QString::fromStdString(*error), this);
        return;
    }
    showMessages(said);
    const TMvUitvoer& results = scenario_.Calculation().Results;
    const TAlternativeHeaders headers = AlternativeHeaders(scenario_);
    // Beside the scenario file, under its name.
    const QString proposed = ProposedFile(
        files_->FileName(), NameAfterScenario(files_->FileName(), QStringLiteral("csv"), QStringLiteral("tables.csv")));
    ExportTables(this, results, headers, proposed);
    ShowDocument();
}
