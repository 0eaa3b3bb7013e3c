#pragma once
// The three radio buttons "Reference", "Alt 1", "Alt 1+2" that choose a situation.

class QBoxLayout;
class QButtonGroup;
class QWidget;

// The three in a row, the first one chosen; their ids are the situations.
QButtonGroup* SituationChoice(QWidget* owner, QBoxLayout* row);
