#pragma once
// TGrasslandSheet: the paddock, the grazing with its first day, and the previous rotation,
// whose fields show only where its use asks for them.

#include "workbench/main/InputSheet.h"

class TnxDayEdit;

class TGrasslandSheet : public TInputSheet {
    Q_OBJECT

public:
    explicit TGrasslandSheet(TDocumentEditor& editor, QWidget* parent = nullptr);

    void Show(const TScenario& document) override;
    // The first grazing day's field, which must be left with a date.
    TnxDayEdit* DayField() const { return Cbxdatum; }

private:
    TnxDayEdit* Cbxdatum = nullptr;
    QLabel* LblBloten = nullptr;
    QLabel* LblVorigDagen = nullptr;
    QLabel* LblVorigRest = nullptr;
};
