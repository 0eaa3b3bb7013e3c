/*
 * Compares what the main window shows with the scenario it holds and returns each mismatch as a
 * line of text, so an empty list means the window shows its document. The control check finds
 * every control by the object name its field-table row gives, then compares text, limits, list
 * entries with the current choice, every grid cell, the day and the visibility of two controls.
 * The table check compares the summary grid and the three detail grids with a given set of
 * results. Those results usually come from FreshResults, which recalculates from the inputs shown.
 * PrintTo keeps gtest's failure output short.
 */
#pragma once
// Whether a window shows its document: every control's text, entries and choice, the
// previous-rotation fields' visibility, and the result tables against a fresh calculation of
// the inputs shown.

#include "scenario/InputFieldTable.h"
#include "scenario/ResultTexts.h"
#include "workbench/controls/DayMonthEdit.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/controls/StringGrid.h"
#include "workbench/main/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>

#include <ostream>

// Differences one per line, at most twenty.
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '\n';
    // gtest prints a QStringList through this overload; 25 differences print as 20 lines followed
    // by "... 5 more".
    for (qsizetype i = 0; i < texts.size() && i < 20; ++i)
        *out << "  " << texts[i].toStdString() << '\n';
    if (texts.size() > 20)
        *out << "  ... " << texts.size() - 20 << " more\n";
}

// Every control that does not show what the document holds, as "name: shown != held".
inline QStringList ControlsNotShowingTheDocument(const TFrmHoofdFormulier& w)
{
    QStringList differences;
    const TScenario& doc = w.Scenario();
    // Records a mismatch only, as "name: 'shown' != 'held'".
    const auto differ = [&](const QString& name, const QString& shown, const QString& held) {
        if (shown != held)
            differences << name + QStringLiteral(": '") + shown + QStringLiteral("' != '") + held + QLatin1Char('\'');
    };
    for (const TNumberFieldRow& row : NumberFieldRows) {
        const QString name = QString::fromLatin1(row.Name);
        const auto* edit = w.findChild<const TSpinEdit*>(name);
        const TNumberField& field = doc.Number(row.Id);
        differ(name, edit->text(), QString::fromStdString(field.Text));
        // The limits are compared as "min..max/decimals" on both sides, e.g. "0..500/1", so any
        // difference in range or precision is one line.
        differ(name + QStringLiteral(" limits"),
               QStringLiteral("%1..%2/%3").arg(edit->minValue()).arg(edit->maxValue()).arg(edit->decimals()),
               QStringLiteral("%1..%2/%3").arg(field.Min).arg(field.Max).arg(field.Decimals));
    }
    for (const TListFieldRow& row : ListFieldRows) {
        const QString name = QString::fromLatin1(row.Name);
        const auto* box = w.findChild<const QComboBox*>(name);
        const TListField& field = doc.List(row.Id);
        QStringList items;
        for (int k = 0; k < box->count(); ++k)
            items << box->itemText(k);
        QStringList held;
        for (const std::string& item : field.Items)
            held << QString::fromStdString(item);
        // The entries joined by "|", then "#" and the current index, e.g. "Yes|No#1", so the
        // entries and the choice are compared in one string.
        differ(name, items.join('|') + QLatin1Char('#') + QString::number(box->currentIndex()),
               held.join('|') + QLatin1Char('#') + QString::number(field.Index));
    }
    for (const TGridRow& row : GridRows) {
        const QString name = QString::fromLatin1(row.Name);
        const auto* grid = w.findChild<const TStringGrid*>(name);
        const TTextGrid& texts = doc.Grid(row.Id);
        // The bounds come from the document's grid, and cells are addressed column first, as in
        // name(column,row).
        for (int r = 0; r < texts.Rows(); ++r)
            for (int c = 0; c < texts.Columns(); ++c)
                differ(QStringLiteral("%1(%2,%3)").arg(name).arg(c).arg(r), grid->cell(c, r),
                       QString::fromStdString(texts.Cell(c, r)));
    }
    const auto* day = w.findChild<const TnxDayEdit*>(QString::fromLatin1(DayFieldRow.Name));
    differ(QStringLiteral("Cbxdatum"), QString::number(day->Value()), QString::number(doc.Cbxdatum().Value));
    const auto hidden = [&](const char* name) {
        return w.findChild<const QWidget*>(QString::fromLatin1(name))->isHidden();
    };
    // isHidden counts only the control's own hiding, so a control on a tab that is not shown still
    // counts as shown.
    differ(QStringLiteral("topping shown"), QString::number(!hidden("CbxBloten")),
           QString::number(doc.ToppingVisible()));
    differ(QStringLiteral("residual shown"), QString::number(!hidden("SpeVorigRest")),
           QString::number(doc.ResidualVisible()));
    return differences;
}

// Every cell of the result tables that does not show `results`.
inline QStringList TablesNotShowing(const TFrmHoofdFormulier& w, const TMvUitvoer& results)
{
    QStringList differences;
    const auto* summary = w.findChild<const TStringGrid*>(QStringLiteral("GrdUitvoerSam"));
    // Summary columns 2 to 4 and rows 1 to 29 are compared with the text SummaryCell gives for the
    // same cell.
    for (int c = 2; c <= 4; ++c)
        for (int r = 1; r <= 29; ++r) {
            const QString want = QString::fromStdString(SummaryCell(results, c, r));
            if (summary->cell(c, r) != want)
                differences
                    << QStringLiteral("summary(%1,%2): '%3' != '%4'").arg(c).arg(r).arg(summary->cell(c, r), want);
        }
    for (int s = 0; s < 3; ++s) {
        const auto* detail = w.findChild<const TStringGrid*>(QStringLiteral("GrdUitvoerDet%1").arg(s));
        // Grid column c shows the results member that DetailColumns[c - 1] points to, indexed by
        // grid s and half-day h.
        for (int c = 1; c <= 11; ++c)
            for (int h = 0; h <= MaxHalfDay; ++h) {
                const QString want =
                    QString::fromStdString((results.*DetailColumns[static_cast<std::size_t>(c - 1)].Texts)[s][h]);
                // The detail grids' first data row is 3, so half-day 0 is row 3.
                if (detail->cell(c, h + 3) != want)
                    differences << QStringLiteral("detail%1(%2,%3): '%4' != '%5'")
                                       .arg(s)
                                       .arg(c)
                                       .arg(h)
                                       .arg(detail->cell(c, h + 3), want);
            }
    }
    return differences;
}

// The results a fresh document calculates from the inputs the window shows; nothing when it
// cannot read them.
inline std::optional<TMvUitvoer> FreshResults(const TFrmHoofdFormulier& w)
{
    const TScenario::TCalculation fresh = w.Scenario().Calculate();
    // An unreadable input gives no results at all, so a read failure is kept apart from tables
    // that merely differ.
    if (fresh.ReadError)
        return std::nullopt;
    return fresh.Results;
}
