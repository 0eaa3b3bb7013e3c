// Draws the README's picture of the Compare window, headless, with the program's own windows:
//   QT_QPA_PLATFORM=offscreen build/tests/workbench/morvane_compare_screenshot docs/screenshots/compare.png
// The main window holds the reference scenario with a larger herd; beside it the reference file
// itself, two variations written for the picture and a damaged file.

#include "files/ScenarioCodec.h"
#include "files/SettingsFile.h"
#include "scenario/Scenario.h"
#include "support/GoldenData.h"
#include "support/ScriptedSeam.h"
#include "workbench/compare/CompareWindow.h"
#include "workbench/main/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Returns true only when the file opens and all of bytes is written in one call. A short write
// counts as a failure, which lets the callers below chain the three writes with &&.
bool write(const QString& path, const std::string& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
           && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

}  // namespace

int main(int argc, char** argv)
{
    // Exactly one argument is taken, the path of the picture; any other count exits with 3 before
    // a QApplication exists.
    if (argc != 2) {
        std::fputs("usage: morvane_compare_screenshot OUT.png\n", stderr);
        return 3;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    // Message and file dialogs go to the same seam the window tests script, so a headless run
    // never stops on a real dialog.
    Dialogs::setSeam(&testSeam());
    QTemporaryDir dir;
    // Settings go to a file in the temporary directory, which is removed with dir when main
    // returns.
    SetSettingsFileOverride(dir.filePath(QStringLiteral("morvane.ini")));

    const QString standard = QString::fromStdString(TestDataPath("standard.mvz"));
    const QString smaller = dir.filePath(QStringLiteral("smaller-paddock.mvz"));
    const QString herd = dir.filePath(QStringLiteral("sixty-cows.mvz"));
    const QString damaged = dir.filePath(QStringLiteral("damaged.mvz"));
    // Each variation starts again from the start-up state, so it differs from that state only in
    // its own inputs; here that is only the paddock area.
    TScenario scenario = TScenario::StartUp();
    scenario.SetText(TNumberId::SpePerceelOpp, "1.8");
    bool written = write(smaller, WriteScenario(scenario.ToFile()));
    // The scenario is reset before the herd edits; otherwise the herd file would also carry the
    // 1.8 paddock.
    scenario = TScenario::StartUp();
    scenario.SetText(TNumberId::SpenKoe, "60");
    scenario.SetText(TNumberId::SpeMelknivo, "9000");
    scenario.PickItem(TListId::CbxAlt1, 1);
    scenario.SetText(TNumberId::SpeAlt1, "2.0");
    written = written && write(herd, WriteScenario(scenario.ToFile()));
    // The start-up file is cut to its first 2200 bytes, so the Compare window is given a file it
    // cannot read in full.
    written = written && write(damaged, WriteScenario(TScenario::StartUp().ToFile()).substr(0, 2200));
    // The && chain stops writing at the first failure, which then exits with 4, as a picture that
    // cannot be saved does.
    if (!written) {
        std::fputs("morvane_compare_screenshot: cannot write the scenario files\n", stderr);
        return 4;
    }

    TFrmHoofdFormulier main;
    main.show();
    // Exits with 2 when the reference file itself cannot be opened.
    if (!main.Files().OpenScenario(standard))
        return 2;
    // The change is made after opening, so the current scenario differs from the standard.mvz
    // column added beside it.
    main.Scenario().SetText(TNumberId::SpenKoe, "65");
    main.MitCompareClick();
    auto* compare = main.findChild<TFrmCompare*>(QStringLiteral("FrmCompare"));
    // Order matters here. The reference file goes first, because each later column carries its
    // difference to the first one, and the current scenario comes second.
    compare->AddFiles({standard});
    compare->AddCurrentScenario();
    compare->AddFiles({smaller, herd, damaged});
    // Picks the chart's quantity by its position in the list.
    compare->findChild<QComboBox*>(QStringLiteral("CbxQuantity"))->setCurrentIndex(8);
    compare->SelectScenario(0);  // scrolled to the first column
    // -1 comes after the call with 0, so the view keeps the scroll position that call set.
    compare->SelectScenario(-1);
    compare->resize(1100, 780);
    // Lets the queued resize, layout and paint events run before the window is grabbed.
    QTest::qWait(200);
    // grab() renders the window into a pixmap, and save() takes the image format from the path's
    // suffix; a failed save exits with 4.
    if (!compare->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("morvane_compare_screenshot: cannot write the picture\n", stderr);
        return 4;
    }
    return 0;
}
