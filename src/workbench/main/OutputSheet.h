#pragma once
// TOutputSheet: the summary table of the three situations, and above it what each alternative
// changes and its value.

#include "model/Records.h"
#include "workbench/main/FieldBinding.h"

#include <QWidget>

#include <memory>

class QLabel;
class TDocumentEditor;
class TScenario;
class TStringGrid;

class TOutputSheet : public QWidget {
    Q_OBJECT

public:
    explicit TOutputSheet(TDocumentEditor& editor, QWidget* parent = nullptr);
    ~TOutputSheet() override;

    // The alternatives' controls show what the document holds.
    void Show(const TScenario& document);
    // The summary table shows these results.
    void ShowResults(const TMvUitvoer& results);

private:
    void setUpTable();
    void placeAlternativeControls();

    TFieldBinding fields_;
    TStringGrid* GrdUitvoerSam = nullptr;
    QLabel* SttAlt1 = nullptr;
    QLabel* SttAlt2 = nullptr;
    QLabel* LblAlternatives = nullptr;
    std::unique_ptr<TMvUitvoer> shown_;  // what the table shows
};

// A panel on white, as the result sheets are.
QWidget* WhitePanel(QWidget* panel = nullptr);
