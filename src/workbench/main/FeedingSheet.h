#pragma once
// TFeedingSheet: the concentrate per stage of lactation and the analyses of the feeds.

#include "workbench/main/InputSheet.h"

class TFeedingSheet : public TInputSheet {
    Q_OBJECT

public:
    explicit TFeedingSheet(TDocumentEditor& editor, QWidget* parent = nullptr);
};
