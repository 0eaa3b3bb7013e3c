/*
 * Lays out one input sheet: a group box titled with the GrdGras grid's label holds that grid and a
 * form of four number rows, stacked above a button that runs TScenario::BtnOverigClick.
 */
#include "workbench/main/OtherSheet.h"

#include "scenario/InputFieldTable.h"
#include "scenario/Scenario.h"
#include "workbench/controls/StringGrid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using enum TNumberId;

TOtherSheet::TOtherSheet(TDocumentEditor& editor, QWidget* parent) : TInputSheet(editor, parent)
{
    auto* detailed = new QGroupBox(QString::fromLatin1(RowOf(TGridId::GrdGras).Label));
    auto* box = new QVBoxLayout(detailed);
    // Left alignment keeps the grid at its own width instead of stretching across the box.
    box->addWidget(fields_.Grid(TGridId::GrdGras), 0, Qt::AlignLeft);
    setUpGrid(TGridId::GrdGras, {155, 80, 80, 80, 80, 80, 80, 80});
    auto* form = new QFormLayout;
    // The number fields keep their natural width rather than filling the form's row.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(24);
    for (TNumberId id : {SpenMestflat, SpenUrlozing, SpeOppMestflat, SpeOppUrplek})
        addNumberRow(form, id);
    box->addLayout(form);
    stack({detailed}, standardButton("BtnOverig", &TScenario::BtnOverigClick));
}
