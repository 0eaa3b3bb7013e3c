// What the window adds to the document: edits through its controls reach the document, its
// rules' results are shown, and its messages come in boxes.

#include "workbench/ShownDocument.h"
#include "workbench/WorkbenchFixture.h"

#include "workbench/explore/ExploreWindow.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace {

class Binding : public WorkbenchTest {
protected:
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
    }
    void TearDown() override
    {
        EXPECT_EQ(ControlsNotShowingTheDocument(*w), QStringList());
        WorkbenchTest::TearDown();
    }
};

TEST_F(Binding, TypingInAFieldRunsItsRuleAndShowsWhatItDerived)
{
    pickSheet(TSheet::Herd);
    typeInto(spin("SpePercPar1"), "100");
    EXPECT_EQ(spin("SpePercPar2")->text(), "0");
    EXPECT_EQ(spin("SpePercPar3")->text(), "0");
    EXPECT_EQ(doc().Number(SpePercPar1).Text, "100");
    typeInto(spin("SpeMelknivo"), "9000");
    EXPECT_EQ(spin("SpePercRas1")->text(), "66");
}

TEST_F(Binding, TypingInACellRunsItsRuleWhileTyping)
{
    pickSheet(TSheet::Herd);
    typeInCell(grid("GrdProductie"), 1, 2, "35");
    EXPECT_EQ(column(grid("GrdProductie"), 1, 1, 5), QStringList({"21", "35", "18", "20", "6"}));
    EXPECT_TRUE(grid("GrdProductie")->isEditingCell());
    pickSheet(TSheet::Feeding);
    typeInCell(grid("GrdVoeders"), 1, 3, "3");
    EXPECT_EQ(spin("SpeUrenWeidegang")->text(), "16");  // 20 - 3.84, shown on the Grassland sheet
}

TEST_F(Binding, ANonNumberInAnAnalysisShowsOneBoxAndTheCellIsCorrected)
{
    pickSheet(TSheet::Feeding);
    typeInCell(grid("GrdVoeders"), 3, 3, "12a");
    ASSERT_EQ(testSeam().messages.size(), 1);
    EXPECT_EQ(testSeam().messages[0].kind, Dialogs::Kind::Plain);
    EXPECT_EQ(testSeam().messages[0].text, "12a is no valid value");
    EXPECT_EQ(grid("GrdVoeders")->cell(3, 3), "12");
    EXPECT_TRUE(grid("GrdVoeders")->isEditingCell());  // the user goes on typing
}

// A letter typed inside a number is taken back where it was typed: one box, the number as it
// was, the cursor before the place of the letter.
TEST_F(Binding, ALetterTypedInsideANumberIsTakenBack)
{
    pickSheet(TSheet::Feeding);
    TStringGrid* feeds = grid("GrdVoeders");
    typeInCell(feeds, 2, 3, "");  // selects the maize silage's DM, 337
    QTest::keyClick(feeds, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(1);
    QTest::keyClick(editor, 'a');
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"3a37 is no valid value"}));
    EXPECT_EQ(feeds->cell(2, 3), "337");
    EXPECT_EQ(editor->text(), "337");
    EXPECT_EQ(editor->cursorPosition(), 1);
}

// While a refusal's box is open the cell takes no further key; after it, the cell is as it
// was.
TEST_F(Binding, ACellTakesNoKeyWhileItsBoxIsOpen)
{
    pickSheet(TSheet::Feeding);
    TStringGrid* feeds = grid("GrdVoeders");
    typeInCell(feeds, 3, 3, "9");
    testSeam().whileMessageShown = [] { QTest::keyClicks(QApplication::focusWidget(), "12"); };
    QTest::keyClick(QApplication::focusWidget(), 'x');
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"9x is no valid value"}));
    EXPECT_EQ(feeds->cell(3, 3), "9");
    EXPECT_EQ(doc().Grid(TGridId::GrdVoeders).Cell(3, 3), "9");
}

TEST_F(Binding, APastedTextIsTakenOrRefusedWhole)
{
    pickSheet(TSheet::Feeding);
    TStringGrid* concentrate = grid("GrdKrachtvoer");
    typeInCell(concentrate, 1, 2, "7");
    pasteInCell(concentrate, 1, 2, QStringLiteral("12\t34\n56"));
    EXPECT_EQ(testSeam().messageTexts().size(), 1);
    EXPECT_EQ(concentrate->cell(1, 2), "7");
    pasteInCell(concentrate, 1, 2, QStringLiteral("6,5"));
    EXPECT_EQ(concentrate->cell(1, 2), "6.5");
    EXPECT_EQ(grid("GrdVoeders")->cell(1, 2).toStdString(),
              doc().Grid(TGridId::GrdVoeders).Cell(1, 2));  // its rule ran
}

TEST_F(Binding, DeleteClearsASelectedCellAndEscapeGivesBackWhatWasTyped)
{
    pickSheet(TSheet::Feeding);
    TStringGrid* feeds = grid("GrdVoeders");
    typeInCell(feeds, 1, 3, "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(feeds->cell(1, 3), "0.0");
    EXPECT_EQ(doc().Grid(TGridId::GrdVoeders).Cell(1, 3), "0.0");
    EXPECT_EQ(spin("SpeUrenWeidegang")->text(), "20");  // its rule ran again
    QTest::keyClick(feeds, Qt::Key_Delete);
    EXPECT_EQ(feeds->cell(1, 3), "");
    EXPECT_EQ(doc().Grid(TGridId::GrdVoeders).Cell(1, 3), "");
    QTest::keyClick(feeds, Qt::Key_Down);
    QTest::keyClick(feeds, Qt::Key_Backspace);
    EXPECT_EQ(doc().Grid(TGridId::GrdVoeders).Cell(1, 4), "");
}

TEST_F(Binding, DerivedCellsCannotBeEditedAndCellsHintTheirLimits)
{
    pickSheet(TSheet::Feeding);
    typeInCell(grid("GrdVoeders"), 1, 2, "9");
    EXPECT_EQ(grid("GrdVoeders")->cell(1, 2), "4.20");
    EXPECT_FALSE(grid("GrdVoeders")->isEditingCell());
    typeInCell(grid("GrdVoeders"), 1, 3, "1");
    EXPECT_TRUE(grid("GrdVoeders")->isEditingCell());
    EXPECT_EQ(grid("GrdVoeders")->hint(), "Minimum: 0 - Maximum: 20");
    typeInCell(grid("GrdVoeders"), 3, 5, "");
    EXPECT_EQ(grid("GrdVoeders")->hint(), "Minimum: 500 - Maximum: 1500");
}

TEST_F(Binding, AChoiceInAListRunsItsRuleAndFieldsShowOrHide)
{
    pickSheet(TSheet::Grassland);
    choose(list("CbxSysteem"), 1);
    EXPECT_EQ(list("CbxZode")->itemText(0), "Normal");
    EXPECT_EQ(list("CbxZode")->currentText(), "Dense");
    EXPECT_EQ(spin("SpeBiomassa05")->text(), "1500");
    choose(list("CbxVorigGebruik"), 1);  // Grazing
    choose(list("CbxBloten"), 1);        // No topping
    EXPECT_FALSE(spin("SpeVorigRest")->isHidden());
    EXPECT_FALSE(control<QLabel>("LblVorigRest")->isHidden());
    EXPECT_EQ(spin("SpeVorigRest")->text(), "300");
    choose(list("CbxVorigGebruik"), 0);
    EXPECT_TRUE(list("CbxBloten")->isHidden());
    EXPECT_TRUE(control<QLabel>("LblVorigDagen")->isHidden());
}

TEST_F(Binding, LeavingTheFirstGrazingDaySetsTheAllowanceAndEnterMovesOn)
{
    pickSheet(TSheet::Grassland);
    auto* day = control<TnxDayEdit>("Cbxdatum");
    typeInto(day, "106");
    QTest::keyClick(day, Qt::Key_Tab);
    EXPECT_EQ(spin("SpeGrasaanbod")->text(), "1700");
    EXPECT_EQ(doc().Cbxdatum().Value, 106);
    typeInto(day, "2001");
    QTest::keyClick(day, Qt::Key_Return);  // Enter moves on as Tab does
    EXPECT_EQ(spin("SpeGrasaanbod")->text(), "1400");
    EXPECT_NE(QApplication::focusWidget(), day);
}

// What a field shows is what the calculation uses: a field left empty (or with no number)
// shows the value it counts as, also when the user turns to a result sheet from it.
TEST_F(Binding, AFieldLeftWithoutANumberShowsTheValueUsed)
{
    pickSheet(TSheet::Herd);
    typeInto(spin("SpenKoe"), "");
    QTest::keyClick(spin("SpenKoe"), Qt::Key_Backspace);
    QTest::keyClick(spin("SpenKoe"), Qt::Key_Tab);
    EXPECT_EQ(spin("SpenKoe")->text(), "1");
    typeInto(spin("SpeGewicht"), "-");
    pickSheet(TSheet::Output);
    EXPECT_EQ(spin("SpeGewicht")->text(), "400");
    EXPECT_EQ(doc().Calculation().Input.Weight, 400);
    EXPECT_EQ(doc().Calculation().Input.Cows, 1);
}

// A comma is the decimal point wherever a number is typed; a whole number takes none.
TEST_F(Binding, ACommaIsTheDecimalPointAndWholeNumbersTakeNone)
{
    pickSheet(TSheet::Grassland);
    typeInto(spin("SpePerceelOpp"), "2,5");
    EXPECT_EQ(spin("SpePerceelOpp")->text(), "2.5");
    pickSheet(TSheet::Herd);
    typeInto(spin("SpenKoe"), "5.5");
    EXPECT_EQ(spin("SpenKoe")->text(), "55");
    EXPECT_EQ(spin("SpenKoe")->toolTip(), "Minimum: 1.0  -  Maximum: 300.0");
    pickSheet(TSheet::Output);
    choose(list("CbxAlt1"), 4);
    typeInto(spin("SpeAlt1"), "2,5");
    EXPECT_EQ(spin("SpeAlt1")->text(), "2.5");
    EXPECT_EQ(grid("GrdUitvoerSam")->cell(3, 18), "   2.5");
    choose(list("CbxAlt1"), 3);  // allowance: whole numbers
    typeInto(spin("SpeAlt1"), "12.5");
    EXPECT_EQ(spin("SpeAlt1")->text(), "125");
}

TEST_F(Binding, PassingThroughTheFirstGrazingDayKeepsATypedAllowance)
{
    pickSheet(TSheet::Grassland);
    typeInto(spin("SpeGrasaanbod"), "2500");
    auto* day = control<TnxDayEdit>("Cbxdatum");
    day->setFocus(Qt::TabFocusReason);
    QTest::keyClick(day, Qt::Key_Tab);
    EXPECT_EQ(spin("SpeGrasaanbod")->text(), "2500");
}

// A day that does not exist keeps the user on it: one box, the sheet stays, the focus too.
TEST_F(Binding, ARefusedFirstGrazingDayKeepsTheSheet)
{
    pickSheet(TSheet::Grassland);
    auto* day = control<TnxDayEdit>("Cbxdatum");
    typeInto(day, "3102");
    pickSheet(TSheet::Output);
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Ongeldige dag ingegeven"}));
    EXPECT_EQ(shownSheet(), TSheet::Grassland);
    EXPECT_EQ(QApplication::focusWidget(), day);
}

// Commands that use the inputs take the day being typed first; a refused day brings the user
// back to it on its own sheet, even from the Explore window, and nothing locks them out.
TEST_F(Binding, ARefusedDayBeingTypedStopsEveryCommandAndCanBeCorrected)
{
    show();
    control<QToolButton>("BtnExplore")->click();
    auto* explore = w->findChild<TFrmExplore*>(QStringLiteral("FrmExplore"));
    ASSERT_NE(explore, nullptr);
    QApplication::setActiveWindow(w);
    pickSheet(TSheet::Grassland);
    auto* day = control<TnxDayEdit>("Cbxdatum");
    typeInto(day, "3102");

    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"Use as Alternative 1", [&] { emit explore->useAsAlternative1(1, QStringLiteral("3.0")); }},
        {"Explore", [&] { w->MitExploreClick(); }},
        {"Export", [&] { w->MitExportTablesClick(); }},
        {"Print preview", [&] { w->MitAfdrukvoorbeeldClick(); }},
        {"Print", [&] { w->MitAfdrukkenClick(); }},
        {"Save", [&] { w->MitOpslaanClick(); }},
    };
    for (const auto& c : commands) {
        testSeam().clear();
        c.run();
        EXPECT_EQ(testSeam().messageTexts(), QStringList({"Ongeldige dag ingegeven"})) << c.command;
        EXPECT_TRUE(testSeam().fileRequests.isEmpty()) << c.command;
        EXPECT_EQ(shownSheet(), TSheet::Grassland) << c.command;
        EXPECT_EQ(w->focusWidget(), day) << c.command;
        EXPECT_EQ(list("CbxAlt1")->currentText(), "Intake DM maize silage") << c.command;
    }

    // The day can be corrected, and the command then does its work.
    testSeam().clear();
    day->setFocus();
    typeInto(day, "0105");
    emit explore->useAsAlternative1(1, QStringLiteral("3.0"));
    EXPECT_TRUE(testSeam().messageTexts().isEmpty());
    EXPECT_EQ(shownSheet(), TSheet::Output);
    EXPECT_EQ(list("CbxAlt1")->currentText(), "Paddock size");
}

TEST_F(Binding, StandardButtonsFillTheirSheet)
{
    pickSheet(TSheet::Herd);
    typeInto(spin("SpenKoe"), "80");
    control<QPushButton>("BtnVeestapel")->click();
    EXPECT_EQ(spin("SpenKoe")->text(), "50");
    pickSheet(TSheet::Grassland);
    choose(list("CbxSysteem"), 1);
    control<QPushButton>("BtnGrasland")->click();
    EXPECT_EQ(list("CbxZode")->currentText(), "Normal");
}

}  // namespace
