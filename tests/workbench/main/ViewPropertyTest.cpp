// Long random sequences of user actions through the window's controls. After every action the
// controls show the document, and every result shown is a fresh calculation of the inputs
// shown (or nothing when those cannot be calculated). A failing seed prints the actions that
// lead to the failure.

#include "workbench/ShownDocument.h"
#include "workbench/WorkbenchFixture.h"

#include "files/ScenarioCodec.h"
#include "scenario/InputFieldTable.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>

#include <random>

namespace {

// The sheets' buttons by the sheet that holds them; the fields come from the document's table.
const struct {
    // Object name the button is looked up by in the window.
    const char* name;
    // Sheet turned to before the click, so the button is on the sheet shown.
    TSheet sheet;
} Buttons[] = {{"BtnVeestapel", TSheet::Herd},
               {"BtvVoeding", TSheet::Feeding},
               {"BtnGrasland", TSheet::Grassland},
               {"BtnOverig", TSheet::Other}};

// Each instance runs one seed. Every choice in the walk comes from the member engine, so rerunning
// a seed on the same build replays the same actions.
class ViewProperty : public WorkbenchTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
        // The seed is the test parameter, so a failing walk is named by its seed and can be rerun
        // alone.
        random.seed(static_cast<unsigned>(GetParam()));
        // Answer every box with its first button and never block.
        testSeam().clear();
        // Save as and "Open the saved file" share this path, so the walk can reopen what it last
        // wrote.
        saved = dir.filePath(QStringLiteral("saved.mvz"));
        // A copy: the walk answers "Yes" to saving, which writes to the file opened.
        reference = dir.filePath(QStringLiteral("reference.mvz"));
        QFile::copy(QString::fromStdString(TestDataPath("standard.mvz")), reference);
    }

    // Returns a value from 0 to count - 1, for example 0 to 12 for pick(13). Count must be at
    // least 1, since a uniform distribution with its upper bound below its lower bound is
    // undefined.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    // True for picks 0 to percent - 1 out of 100 outcomes, so chance(50) is true half the time.
    bool chance(int percent) { return pick(100) < percent; }

    // A text a user might type in a number field or a cell: mostly numbers of every size,
    // sometimes empty, a sign, a second point or a letter.
    QString typedText()
    {
        // Cases 6 to 9 all fall to the default, so plain numbers below 1500 come 4 times in 10 and
        // each other kind once in 10.
        switch (pick(10)) {
        case 0: return QString();
        case 1: return QStringLiteral("-") + QString::number(pick(50));
        case 2: return QString::number(pick(10)) + QStringLiteral(".") + QString::number(pick(100));
        // Exponents run from 0 to 44, which includes values beyond the largest float.
        case 3: return QStringLiteral("1e") + QString::number(pick(45));
        case 4: return QString::number(pick(9) + 1) + QStringLiteral("a");
        case 5: return QString::number(pick(20000));
        default: return QString::number(pick(1500));
        }
    }

    void toSheet(TSheet sheet)
    {
        // Only a real change of sheet is logged and done, which keeps the failure log short.
        if (sheets()->currentIndex() != static_cast<int>(sheet)) {
            log << QStringLiteral("sheet %1").arg(static_cast<int>(sheet));
            pickSheet(sheet);
        }
    }

    void act()
    {
        // Of the thirteen outcomes, typing in a field, typing in a cell and choosing in a list
        // take two each. The file, graph, detail and undo actions take one each, and outcome 12
        // falls to a plain change of sheet.
        switch (pick(13)) {
        case 0:
        case 1: {
            // Any row of the document's number field table, each equally likely.
            const TNumberFieldRow& field = NumberFieldRows[static_cast<std::size_t>(pick(NumberFieldCount))];
            TSpinEdit* edit = spin(field.Name);
            toSheet(field.Sheet);
            // A field hidden on its sheet cannot be typed in, so the step does nothing and logs
            // nothing.
            if (edit->isHidden())
                return;
            const QString text = typedText();
            log << QStringLiteral("type '%1' into %2").arg(text, QString::fromLatin1(field.Name));
            typeInto(edit, text);
            // Half the time the focus stays in the field, so the next action, an undo key for
            // example, meets a field still being typed in.
            if (chance(50)) {
                log << QStringLiteral("tab");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return;
        }
        case 2:
        case 3: {
            const TGridRow& where = GridRows[static_cast<std::size_t>(pick(GridCount))];
            TStringGrid* cells = grid(where.Name);
            toSheet(where.Sheet);
            // Column 0 is never chosen, since col runs from 1 to columnCount - 1. The row skips
            // the fixed rows: with 1 fixed row of 10, row runs from 1 to 9.
            const int col = 1 + pick(cells->columnCount() - 1);
            const int row = cells->fixedRows() + pick(cells->rowCount() - cells->fixedRows());
            const QString text = typedText();
            log << QStringLiteral("type '%1' into %2 (%3, %4)")
                       .arg(text, QString::fromLatin1(where.Name))
                       .arg(col)
                       .arg(row);
            // A cell is never typed empty; an empty text becomes "0".
            typeInCell(cells, col, row, text.isEmpty() ? QStringLiteral("0") : text);
            return;
        }
        case 4:
        case 5: {
            const TListFieldRow& where = ListFieldRows[static_cast<std::size_t>(pick(ListFieldCount))];
            QComboBox* box = list(where.Name);
            toSheet(where.Sheet);
            // A hidden or empty list is skipped; for an empty list, pick(0) would also break its
            // precondition.
            if (box->isHidden() || box->count() == 0)
                return;
            const int index = pick(box->count());
            log << QStringLiteral("choose %1 in %2").arg(index).arg(QString::fromLatin1(where.Name));
            choose(box, index);
            return;
        }
        case 6: {
            toSheet(TSheet::Grassland);
            // A mix of day-and-month texts, including an empty one, typed as they stand.
            static const char* const days[] = {"1509", "106", "3112", "2902", "", "1513", "2001", "101"};
            const QString day = QString::fromLatin1(days[pick(std::size(days))]);
            log << QStringLiteral("first grazing day '%1', tab").arg(day);
            auto* edit = control<TnxDayEdit>("Cbxdatum");
            typeInto(edit, day);
            QTest::keyClick(edit, Qt::Key_Tab);
            return;
        }
        case 7: {
            const auto& button = Buttons[pick(std::size(Buttons))];
            toSheet(button.sheet);
            log << QStringLiteral("click %1").arg(QString::fromLatin1(button.name));
            control<QPushButton>(button.name)->click();
            return;
        }
        case 8:
            // Each file action is equally likely. The cleared seam answers any question, such as
            // saving first, with its first button and supplies the queued file name.
            switch (pick(4)) {
            case 0:
                log << QStringLiteral("File > New");
                w->MitNieuwClick();
                fileActionDone();
                return;
            case 1:
                log << QStringLiteral("File > Open the reference file");
                testSeam().fileNames.push_back(reference);
                w->MitOpenenClick();
                fileActionDone();
                return;
            case 2:
                log << QStringLiteral("File > Save as");
                testSeam().fileNames.push_back(saved);
                w->MitOpslaanalsClick();
                fileActionDone();
                return;
            default:
                log << QStringLiteral("File > Open the saved file");
                testSeam().fileNames.push_back(saved);
                w->MitOpenenClick();
                fileActionDone();
                return;
            }
        case 9: {
            toSheet(TSheet::Graphs);
            // The graph index runs from -1 to 6; -1 leaves the list with no current item.
            const int graph = pick(8) - 1;
            log << QStringLiteral("graph %1").arg(graph);
            list("CbxGrafiek")->setCurrentIndex(graph);
            const int situation = pick(3);
            log << QStringLiteral("graph situation %1").arg(situation);
            // QButtonGroup::button looks a button up by its id, and ids 0 to 2 are the three
            // situations.
            control<QButtonGroup>("GrpGrafiek")->button(situation)->click();
            return;
        }
        case 10: {
            toSheet(TSheet::Detail);
            const int situation = pick(3);
            log << QStringLiteral("detail situation %1").arg(situation);
            control<QButtonGroup>("GrpDetail")->button(situation)->click();
            return;
        }
        case 11: {
            // Undo and Redo by their keys, wherever the focus is.
            static const struct {
                const char* name;
                QKeyCombination key;
            } keys[] = {{"Ctrl+Z", Qt::CTRL | Qt::Key_Z},
                        {"Ctrl+Z", Qt::CTRL | Qt::Key_Z},
                        {"Ctrl+Y", Qt::CTRL | Qt::Key_Y},
                        {"Ctrl+Shift+Z", Qt::CTRL | Qt::SHIFT | Qt::Key_Z}};
            // Ctrl+Z appears twice in the table, so undo comes 2 times in 4 and each redo key once
            // in 4.
            const auto& key = keys[pick(std::size(keys))];
            log << QString::fromLatin1(key.name);
            // With no widget holding the focus, the key goes to the window itself.
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            QTest::keyClick(focus, key.key.key(), key.key.keyboardModifiers());
            return;
        }
        // Any sheet from 0 to SheetCount - 1, turned to through toSheet so the change is logged.
        default: toSheet(static_cast<TSheet>(pick(SheetCount))); return;
        }
    }

    // New, Open and Save as make the scenario as it stands the saved one.
    void fileActionDone()
    {
        // After a file action that leaves the document unmodified, its file form becomes the new
        // saved state; otherwise the earlier saved state stays.
        if (!doc().Modified())
            clean = doc().ToFile();
    }

    // What must hold after every action.
    void check()
    {
        // ASSERT stops check at the first broken rule, and the walk then reports the seed and the
        // log.
        ASSERT_EQ(ControlsNotShowingTheDocument(*w), QStringList());
        // The caption marks exactly a scenario that is not the saved one; undone back to the
        // saved state it is that state.
        ASSERT_EQ(ShownCaption(*w).contains(QLatin1Char('*')), doc().Modified());
        // An unmodified document must equal the last saved state byte for byte in its file form,
        // even after undoing back to it.
        if (!doc().Modified())
            ASSERT_TRUE(doc().ToFile() == clean);
        const int sheet = sheets()->currentIndex();
        // Sheets 0 to 3 hold only inputs. Result tables are checked from sheet 4 on, and the chart
        // is checked only on sheet 6.
        if (sheet < 4)
            return;
        const std::optional<TMvUitvoer> fresh = FreshResults(*w);
        // When the inputs cannot be calculated, the tables must show an empty result.
        const TMvUitvoer shown = fresh.value_or(TMvUitvoer {});
        ASSERT_EQ(TablesNotShowing(*w, shown), QStringList());
        if (sheet == 6)
            checkChart(shown);
    }

    // A line graph of the chosen situation draws the texts of its detail column.
    void checkChart(const TMvUitvoer& shown)
    {
        // The list index is one below the graph number, so index -1 gives graph 0, which maps to
        // no column.
        const int graph = list("CbxGrafiek")->currentIndex() + 1;
        // Graphs 1, 4, 5 and 7 map to detail columns 1, 7, 8 and 11; every other graph has no line
        // checked here.
        const int column = graph == 4 ? 7 : graph == 5 ? 8 : graph == 7 ? 11 : graph == 1 ? 1 : 0;
        if (column == 0)
            return;
        const int situation = control<QButtonGroup>("GrpGrafiek")->checkedId();
        // Columns are numbered from 1, so column - 1 indexes DetailColumns. Its member pointer
        // picks that column's texts from the result, and situation picks one of the three.
        const auto& texts = (shown.*DetailColumns[static_cast<std::size_t>(column - 1)].Texts)[situation];
        QList<QPointF> expected;
        int last = 0;
        // Finds the last half day with a text; empty texts after it are not drawn.
        for (int h = 0; h <= MaxHalfDay; ++h)
            if (!texts[h].empty())
                last = h;
        // Points run from half day 1 to the last filled one, and an empty text in between is drawn
        // as 0. For example, texts at half days 1 to 3 and 5 give five points, with (4, 0) among
        // them.
        for (int h = 1; h <= last; ++h)
            expected << QPointF(h, texts[h].empty() ? 0.0 : std::stof(texts[h]));
        // The line checked is the chart's third series.
        const auto* line = static_cast<QLineSeries*>(control<QChartView>("Grafiek")->chart()->series().at(2));
        ASSERT_EQ(line->points(), expected);
    }

    std::mt19937 random;
    // File form of the scenario counted as saved, compared with the document whenever it is not
    // modified.
    ScenarioFile clean;
    // Each action is logged before it is done, so the log ends with the action that broke a rule.
    QStringList log;
    QString saved;
    QString reference;
};

TEST_P(ViewProperty, WhatIsShownIsCalculatedFromWhatIsShown)
{
    // Odd seeds start from the standard data opened through File > Open; even seeds start from the
    // start-up scenario.
    if (GetParam() % 2 == 1) {
        log << QStringLiteral("File > Open the reference file");
        testSeam().fileNames.push_back(QString::fromStdString(TestDataPath("standard.mvz")));
        w->MitOpenenClick();
    }
    // The starting scenario counts as the saved one.
    clean = doc().ToFile();
    for (int step = 0; step < 60; ++step) {
        act();
        check();
        // A failed ASSERT only returns from check, so the walk is stopped here and the actions so
        // far are printed.
        if (::testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "seed " << GetParam() << ", after these actions:\n  " << log.join("\n  ").toStdString();
            return;
        }
    }
}

// Seeds 1 through 40, since the end of Range is excluded.
INSTANTIATE_TEST_SUITE_P(Seeds, ViewProperty, ::testing::Range(1, 41));

}  // namespace
