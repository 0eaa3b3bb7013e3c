#pragma once
// THerdSheet: the herd's livestock fields and its production per stage of lactation.

#include "workbench/main/InputSheet.h"

class THerdSheet : public TInputSheet {
    Q_OBJECT

public:
    explicit THerdSheet(TDocumentEditor& editor, QWidget* parent = nullptr);
};
