// Edit > Undo and Redo in the window: by the menu and by their keys, also where a field being
// typed in has an undo of its own; the caption marks exactly a scenario that differs from the
// one saved, and what a result sheet shows is always calculated from the inputs shown.

#include "workbench/ShownDocument.h"
#include "workbench/WorkbenchFixture.h"

#include <QAction>

namespace {

class UndoMenu : public WorkbenchTest {
protected:
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
    }
    QAction* undo() const { return control<QAction>("MitOngedaanMaken"); }
    QAction* redo() const { return control<QAction>("MitOpnieuw"); }
    bool marked() const { return ShownCaption(*w).contains(QLatin1Char('*')); }
    void expectResultsOfTheInputsShown() const
    {
        EXPECT_EQ(ControlsNotShowingTheDocument(*w), QStringList());
        const std::optional<TMvUitvoer> fresh = FreshResults(*w);
        ASSERT_TRUE(fresh.has_value());
        EXPECT_EQ(TablesNotShowing(*w, *fresh), QStringList());
    }
};

TEST_F(UndoMenu, TheKeysUndoAndRedoWhatWasTypedInAField)
{
    EXPECT_FALSE(undo()->isEnabled());
    EXPECT_EQ(undo()->text(), "&Undo");
    pickSheet(TSheet::Grassland);
    TSpinEdit* paddock = spin("SpePerceelOpp");
    typeInto(paddock, "3.5");
    EXPECT_TRUE(undo()->isEnabled());
    EXPECT_EQ(undo()->text(), "&Undo Paddock size");
    EXPECT_TRUE(marked());

    // The focus is still in the field: its own undo does not take the key.
    QTest::keyClick(paddock, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(paddock->text(), "2.3");
    EXPECT_EQ(doc().Number(TNumberId::SpePerceelOpp).Text, "2.3");
    EXPECT_FALSE(marked());
    EXPECT_EQ(redo()->text(), "&Redo Paddock size");

    QTest::keyClick(paddock, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(paddock->text(), "3.5");
    EXPECT_TRUE(marked());
    undo()->trigger();
    EXPECT_EQ(paddock->text(), "2.3");
    QTest::keyClick(paddock, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(paddock->text(), "3.5");
    EXPECT_FALSE(redo()->isEnabled());
}

TEST_F(UndoMenu, ACellBeingTypedInIsUndoneWhole)
{
    pickSheet(TSheet::Feeding);
    TStringGrid* feeds = grid("GrdVoeders");
    const QString before = feeds->cell(2, 3);
    typeInCell(feeds, 2, 3, "350");
    EXPECT_EQ(undo()->text(), "&Undo DM Maize silage");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(feeds->cell(2, 3), before);
    EXPECT_EQ(ControlsNotShowingTheDocument(*w), QStringList());
    EXPECT_FALSE(marked());
}

// Opened with two alternatives, the paddock changed and saved: turning to the Detail sheet puts
// the alternatives back to the new reference. That is a change the file does not hold yet: the
// caption says so, Close asks, and undoing it gives back the saved alternatives.
TEST_F(UndoMenu, AlternativesPutBackAfterASaveAreAChangeToSave)
{
    TScenario file = TScenario::StartUp();
    file.TurnToResultSheet();
    file.PickItem(TListId::CbxAlt1, 1);
    file.SetText(TNumberId::SpeAlt1, "3.0");
    file.PickItem(TListId::CbxAlt2, 6);
    file.SetText(TNumberId::SpeAlt2, "2.00");
    const QString path = dir.filePath(QStringLiteral("two-alternatives.mvz"));
    file.Save(path.toStdString());
    ASSERT_TRUE(w->Files().OpenScenario(path));

    pickSheet(TSheet::Grassland);
    typeInto(spin("SpePerceelOpp"), "4");
    QTest::keyClick(spin("SpePerceelOpp"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(marked());

    const std::string saved = doc().Number(TNumberId::SpeAlt1).Text;
    pickSheet(TSheet::Detail);
    EXPECT_EQ(doc().Number(TNumberId::SpeAlt1).Text, "4.0");  // the new reference
    EXPECT_TRUE(marked());
    EXPECT_EQ(undo()->text(), "&Undo Alternative values");
    expectResultsOfTheInputsShown();

    testSeam().clear();
    testSeam().answers = {Dialogs::Cancel};
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Save file " + path + " ?"}));

    undo()->trigger();
    EXPECT_EQ(doc().Number(TNumberId::SpeAlt1).Text, saved);
    EXPECT_FALSE(marked());
    expectResultsOfTheInputsShown();
}

}  // namespace
