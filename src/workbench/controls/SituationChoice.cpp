/*
 * Fills a layout row with three radio buttons in one exclusive group, their ids 0 to 2 in list
 * order, and checks the first.
 */
#include "workbench/controls/SituationChoice.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

QButtonGroup* SituationChoice(QWidget* owner, QBoxLayout* row)
{
    auto* group = new QButtonGroup(owner);
    int id = 0;
    for (const char* item : {"Reference", "Alt 1", "Alt 1+2"}) {
        auto* button = new QRadioButton(QString::fromLatin1(item));
        group->addButton(button, id++);
        row->addWidget(button);
    }
    // Id 0 is "Reference", so the group starts with one choice already made.
    group->button(0)->setChecked(true);
    return group;
}
