#pragma once
// TOtherSheet: the grass composition, the dung pats and the urinations.

#include "workbench/main/InputSheet.h"

class TOtherSheet : public TInputSheet {
    Q_OBJECT

public:
    explicit TOtherSheet(TDocumentEditor& editor, QWidget* parent = nullptr);
};
