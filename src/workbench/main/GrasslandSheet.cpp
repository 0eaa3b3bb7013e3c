/*
 * Lays out the grassland sheet in a grid of three groups and a "Standard" button, and adds the
 * first grazing day as a date control wired here by hand, beside the fields made through the
 * binding. The date control sends its value as one edit when it is left. Each showing first
 * refreshes the bound fields, then the date, then hides or shows the previous-rotation rows as the
 * document says.
 */
#include "workbench/main/GrasslandSheet.h"

#include "scenario/InputFieldTable.h"
#include "scenario/Scenario.h"
#include "workbench/controls/DayMonthEdit.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/main/DocumentEditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using enum TNumberId;
using enum TListId;

TGrasslandSheet::TGrasslandSheet(TDocumentEditor& editor, QWidget* parent) : TInputSheet(editor, parent)
{
    auto* paddock = new QGroupBox(QStringLiteral("Paddock"));
    QFormLayout* form = formOf(paddock);
    addNumberRow(form, SpePerceelOpp);
    for (TListId id : {CbxSysteem, CbxZode, CbxOntwatering, CbxEngelsraai, CbxGrondsoort, CbxJaargift})
        addListRow(form, id);

    auto* grazing = new QGroupBox(QStringLiteral("Grazing"));
    form = formOf(grazing);
    Cbxdatum = new TnxDayEdit;
    // Named from DayFieldRow, as the bound fields are named from their rows, since the binding
    // makes only number, list and grid controls.
    Cbxdatum->setObjectName(QString::fromLatin1(DayFieldRow.Name));
    Cbxdatum->setAlignment(Qt::AlignLeft);
    Cbxdatum->setMaximumWidth(110);
    form->addRow(QString::fromLatin1(DayFieldRow.Label), Cbxdatum);
    connect(Cbxdatum, &TnxDayEdit::exited, this,
            [this] { editor_.Edit([this](TScenario& document) { return document.CbxdatumExit(Cbxdatum->Value()); }); });
    for (TNumberId id : {SpeHergroei, SpeGrasaanbod, SpeUrenWeidegang, SpeBiomassa05})
        addNumberRow(form, id);

    auto* previous = new QGroupBox(QStringLiteral("Previous rotation"));
    form = formOf(previous);
    addListRow(form, CbxVorigGebruik);
    // The returned labels are kept so Show can hide them together with their controls.
    LblBloten = addListRow(form, CbxBloten);
    LblVorigDagen = addNumberRow(form, SpeVorigDagen);
    LblVorigRest = addNumberRow(form, SpeVorigRest);
    LblBloten->setObjectName(QStringLiteral("LblBloten"));
    LblVorigDagen->setObjectName(QStringLiteral("LblVorigDagen"));
    LblVorigRest->setObjectName(QStringLiteral("LblVorigRest"));

    // Column 2 and row 3 hold nothing and take all the stretch, so the groups keep their size at
    // the top left.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(paddock, 0, 0, Qt::AlignTop);
    layout->addWidget(grazing, 0, 1, Qt::AlignTop);
    layout->addWidget(previous, 1, 0, Qt::AlignTop);
    layout->addWidget(standardButton("BtnGrasland", &TScenario::BtnGraslandClick), 2, 0, Qt::AlignLeft);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(2, 1);
}

void TGrasslandSheet::Show(const TScenario& document)
{
    TInputSheet::Show(document);
    // Compared first, so an unchanged date is not set again.
    if (Cbxdatum->Value() != document.Cbxdatum().Value)
        Cbxdatum->setValue(document.Cbxdatum().Value);
    // fields_.List and fields_.Number return the controls made in the constructor; nothing new is
    // made here.
    for (QWidget* widget : std::initializer_list<QWidget*> {LblBloten, fields_.List(CbxBloten), LblVorigDagen,
                                                            fields_.Number(SpeVorigDagen)})
        widget->setHidden(!document.ToppingVisible());
    for (QWidget* widget : std::initializer_list<QWidget*> {LblVorigRest, fields_.Number(SpeVorigRest)})
        widget->setHidden(!document.ResidualVisible());
}
