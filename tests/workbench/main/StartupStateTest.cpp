/*
 * Checks the window as it first comes up, before any user action. The controls show the standard
 * start-up scenario, and the result sheets carry their fixed labels and the golden first results.
 * The sheets share the window's font and design widths, the two alternative fields fit their
 * widest values under their lists, and the controls carry their range hints. Each test gets a
 * fresh window from the WorkbenchTest fixture, and the tests that look at layout or result sheets
 * call show() first.
 */
#include "workbench/ShownDocument.h"
#include "workbench/WorkbenchFixture.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QScreen>

namespace {

using StartupState = WorkbenchTest;

TEST_F(StartupState, TheControlsShowTheStartUpScenario)
{
    // An empty list means every control agrees with the document; on failure the names of the
    // controls that differ appear in the message.
    EXPECT_EQ(ControlsNotShowingTheDocument(*w), QStringList());
    EXPECT_EQ(doc().Calculation().Input, StandardInput());
    EXPECT_EQ(spin("SpenKoe")->text(), "50");
    EXPECT_EQ(spin("SpePercRas1")->text(), "26");
    // The day field holds day and month run together, and "1509" is what the start-up scenario
    // shows.
    EXPECT_EQ(control<TnxDayEdit>("Cbxdatum")->text(), "1509");
    // Seven values are expected, so both ends of the range given to cells are included.
    EXPECT_EQ(cells(grid("GrdGras"), 2, 1, 7), QStringList({"140", "1002", "256", "226", "605", "723", "0.91"}));
    EXPECT_EQ(list("CbxAlt1")->currentText(), "Intake DM maize silage");
    EXPECT_EQ(spin("SpeAlt2")->text(), "0.0");
    EXPECT_TRUE(spin("SpeVorigDagen")->isHidden());
    EXPECT_EQ(shownSheet(), TSheet::Herd);
    EXPECT_TRUE(control<QLabel>("PnlStatusBar")->isHidden());
    EXPECT_EQ(ShownCaption(*w), "Morvane");
    // The seam collects every message box the window would have shown; printing their texts on
    // failure tells which one appeared.
    EXPECT_TRUE(testSeam().messages.isEmpty()) << testSeam().messageTexts().join('\n').toStdString();
}

TEST_F(StartupState, ResultTablesCarryTheirFixedTextsAndTheFirstResults)
{
    // The window is shown before turning to the output sheet, as a user would see it.
    show();
    pickSheet(TSheet::Output);
    EXPECT_EQ(TablesNotShowing(*w, doc().Calculation().Results), QStringList());
    // The first results are compared with stored golden values; an empty vector means no value
    // differs.
    EXPECT_EQ(DifferencesFromGolden(doc().Calculation().Results), std::vector<std::string> {});
    TStringGrid* sum = grid("GrdUitvoerSam");
    EXPECT_EQ(cells(sum, 0, 2, 4), QStringList({"   Reference situation", "   Alternative 1", "   Alternative 1+2"}));
    EXPECT_EQ(sum->cell(0, 6), "      Allowance per cow (above stubble)");
    EXPECT_EQ(sum->cell(1, 6), "(kg dm/cow)");
    EXPECT_EQ(sum->cell(0, 25), "POTENTIAL MILKPRODUCION");
    EXPECT_EQ(sum->cell(2, 2), "   4.0");
    EXPECT_EQ(sum->cell(2, 7), "   ");  // never written
    EXPECT_EQ(cells(grid("GrdUitvoerDet0"), 0, 1, 3), QStringList({"Biomass", "Biomass", "Allowance"}));
    EXPECT_EQ(cells(grid("GrdUitvoerDet2"), 2, 9, 11), QStringList({"(m2)", "(m2)", "(kg/cow)"}));
    EXPECT_EQ(grid("GrdUitvoerDet1")->cell(0, 4), "Day 0.5");
    // Taking the half-day row 3 as half day 0, row 4 is half day 1 ("Day 0.5") and row 63 is half
    // day 60, which is day 30.0.
    EXPECT_EQ(grid("GrdUitvoerDet0")->cell(0, 63), "Day 30.0");
    EXPECT_EQ(cells(grid("GrdUitvoerDet0"), 3, 7, 11), QStringList({"", "", "", "", ""}));  // half day 0
}

// The sheets are drawn in the window's font, so the design sizes hold: a column is wider than
// its design width only where its texts would be cut.
TEST_F(StartupState, TheSheetsUseTheWindowsFontAndTheDesignWidths)
{
    show();
    // QFontInfo reports the family actually resolved for a font, so this compares the fonts used
    // rather than the families asked for.
    const QString family = QFontInfo(w->font()).family();
    // One control of each kind, a spin field, a grid and a list, stands for the rest.
    for (QWidget* control : {static_cast<QWidget*>(spin("SpenKoe")), static_cast<QWidget*>(grid("GrdUitvoerSam")),
                             static_cast<QWidget*>(list("CbxSysteem"))})
        EXPECT_EQ(QFontInfo(control->font()).family(), family) << control->objectName().toStdString();
    TStringGrid* summary = grid("GrdUitvoerSam");
    const int design[3] = {210, 120, 120};  // the alternatives' columns also carry their lists
    // Each width must be the larger of the design width and Qt's size hint for that column's
    // texts. For example, if column 0's texts need 230 pixels the column is 230 wide; if they need
    // 180, it stays 210.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(summary->columnWidth(c),
                  std::max(design[c], static_cast<QAbstractItemView*>(summary)->sizeHintForColumn(c)))
            << c;
    // The window must open centred on the screen's available area, off by at most two pixels
    // summed over both axes.
    const QPoint off = w->frameGeometry().center() - w->screen()->availableGeometry().center();
    EXPECT_LE(off.manhattanLength(), 2);
}

// An alternative's value field shows the largest value of every kind whole.
TEST_F(StartupState, TheAlternativeFieldsShowTheirLargestValues)
{
    show();
    pickSheet(TSheet::Output);
    // SpeAlt1 sits under CbxAlt1 and SpeAlt2 under CbxAlt2; the name comparison below picks the
    // matching list.
    for (const char* name : {"SpeAlt1", "SpeAlt2"}) {
        TSpinEdit* field = spin(name);
        const QLineEdit* text = field->findChild<QLineEdit*>();
        // Each of the three widest texts must fit the field's line edit with 4 pixels to spare.
        for (const char* largest : {"3000", "20.00", "100.0"})
            EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(QString::fromLatin1(largest)) + 4)
                << largest;
        // Right-aligned under its list.
        const QComboBox* box = list(name == std::string("SpeAlt1") ? "CbxAlt1" : "CbxAlt2");
        EXPECT_EQ(field->geometry().right(), box->geometry().right());
    }
}

TEST_F(StartupState, HintsOfTheControls)
{
    // The decimals in each hint follow the field: one for the cow count, none for the grass offer.
    EXPECT_EQ(spin("SpenKoe")->toolTip(), "Minimum: 1.0  -  Maximum: 300.0");
    EXPECT_EQ(spin("SpePerceelOpp")->toolTip(), "Minimum: 0.1  -  Maximum: 50.0");
    EXPECT_EQ(spin("SpeGrasaanbod")->toolTip(), "Minimum: 100  -  Maximum: 4000");
    EXPECT_EQ(list("CbxGrondsoort")->toolTip(), "Sand - Clay - Peat");
    // The alternative fields keep the hint of their starting range.
    EXPECT_EQ(spin("SpeAlt1")->toolTip(), "Minimum: 1.0  -  Maximum: 100.0");
}

}  // namespace
