/*
 * Builds the herd sheet: a form of livestock number fields and the production grid, stacked above
 * the "Standard" button, whose click runs BtnVeestapelClick as one edit.
 */
#include "workbench/main/HerdSheet.h"

#include "scenario/InputFieldTable.h"
#include "scenario/Scenario.h"
#include "workbench/controls/StringGrid.h"

#include <QGroupBox>
#include <QVBoxLayout>

using enum TNumberId;

THerdSheet::THerdSheet(TDocumentEditor& editor, QWidget* parent) : TInputSheet(editor, parent)
{
    auto* livestock = new QGroupBox(QStringLiteral("Livestock"));
    QFormLayout* form = formOf(livestock);
    for (TNumberId id :
         {SpenKoe, SpeMelknivo, SpePercPar1, SpePercPar2, SpePercPar3, SpePercRas1, SpePercRas2, SpeTkt, SpeGewicht})
        addNumberRow(form, id);

    auto* production = new QGroupBox(QString::fromLatin1(RowOf(TGridId::GrdProductie).Label));
    auto* box = new QVBoxLayout(production);
    box->addWidget(fields_.Grid(TGridId::GrdProductie));
    // One width per column from the first; setUpGrid widens any column whose texts need more.
    setUpGrid(TGridId::GrdProductie, {150, 100, 100, 100, 100});

    stack({livestock, production}, standardButton("BtnVeestapel", &TScenario::BtnVeestapelClick));
}
