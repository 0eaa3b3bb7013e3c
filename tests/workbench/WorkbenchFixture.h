#pragma once
// A main window per test, shown offscreen, with helpers that act as the user does. The
// window's controls are found by their names; what it holds is checked on its document.

#include "files/SettingsFile.h"
#include "support/Caption.h"
#include "support/GoldenData.h"
#include "support/ScriptedSeam.h"
#include "workbench/controls/DayMonthEdit.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/controls/StringGrid.h"
#include "workbench/main/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using enum TNumberId;
using enum TListId;
using enum TGridId;

class WorkbenchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetSettingsFileOverride(dir.filePath(QStringLiteral("morvane.ini")));
        testSeam().clear();
        window = std::make_unique<TFrmHoofdFormulier>();
        w = window.get();
    }
    void TearDown() override
    {
        window.reset();
        SetSettingsFileOverride(QString());
    }

    void show()
    {
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // A control of the window by its name; fails the test when there is none.
    template <typename T = QWidget> T* control(const char* name) const
    {
        T* found = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    TSpinEdit* spin(const char* name) const { return control<TSpinEdit>(name); }
    TStringGrid* grid(const char* name) const { return control<TStringGrid>(name); }
    QComboBox* list(const char* name) const { return control<QComboBox>(name); }
    QTabWidget* sheets() const { return control<QTabWidget>("TabMorvane"); }
    const TScenario& doc() const { return w->Scenario(); }

    // The user clicks a sheet's tab.
    void pickSheet(TSheet sheet)
    {
        QTabBar* bar = sheets()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(static_cast<int>(sheet)).center());
    }
    TSheet shownSheet() const { return static_cast<TSheet>(sheets()->currentIndex()); }

    // Selects a field's text and types over it.
    static void typeInto(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    // Clicks a cell and types into it, key by key, as the user would.
    static void typeInCell(TStringGrid* grid, int col, int row, const QString& text)
    {
        grid->scrollTo(grid->model()->index(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid->visualRect(grid->model()->index(row, col)).center());
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    // Clicks a cell, opens its editor and pastes a text over what it holds.
    static void pasteInCell(TStringGrid* grid, int col, int row, const QString& text)
    {
        typeInCell(grid, col, row, QString());
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }

    // Steps through a drop-down list with the arrow keys to an entry.
    static void choose(QComboBox* box, int index)
    {
        box->setFocus();
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }

    static QStringList cells(const TStringGrid* grid, int row, int from, int to)
    {
        QStringList texts;
        for (int c = from; c <= to; ++c)
            texts << grid->cell(c, row);
        return texts;
    }

    static QStringList column(const TStringGrid* grid, int col, int from, int to)
    {
        QStringList texts;
        for (int r = from; r <= to; ++r)
            texts << grid->cell(col, r);
        return texts;
    }

    QTemporaryDir dir;
    std::unique_ptr<TFrmHoofdFormulier> window;
    TFrmHoofdFormulier* w = nullptr;
};
