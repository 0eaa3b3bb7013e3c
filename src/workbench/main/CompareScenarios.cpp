// The main window's Compare window, and its files opened in the main window.

#include "workbench/main/MainWindow.h"

#include "workbench/compare/CompareWindow.h"

void TFrmHoofdFormulier::MitCompareClick()
{
    // The main window's scenario is compared as it is: a field being typed in is taken first.
    if (!commitFocusedField())
        return;
    if (!FrmCompare) {
        FrmCompare = new TFrmCompare(scenario_, this);
        connect(FrmCompare, &TFrmCompare::openInMainWindow, this,
                [this](const QByteArray& path) { command([&] { OpenComparedScenario(path); }); });
        connect(this, &TFrmHoofdFormulier::documentShown, FrmCompare, &TFrmCompare::Follow);
    }
    FrmCompare->show();
    FrmCompare->raise();
    FrmCompare->activateWindow();
}

bool TFrmHoofdFormulier::OpenComparedScenario(const QByteArray& nativePath)
{
    if (!files_->AskToSave())
        return false;
    const bool opened = files_->OpenScenarioFile(nativePath);
    if (opened) {
        raise();
        activateWindow();
    }
    return opened;
}
