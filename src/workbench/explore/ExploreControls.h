#pragma once
// The controls the Explore window's pages share: captions, lists of outcome rows, the range
// fields of a lever and tables as wide as their headings.

#include <QString>

class QComboBox;
class QLabel;
class QTableView;
class TSpinEdit;
struct TNumberField;

namespace ExploreControls {

QLabel* Caption(const QString& text, bool bold = false);
// The outcome rows by their titles, each item's data its row; "(none)" first when offered.
void FillOutcomeList(QComboBox* list, bool offerNone);
void SelectRow(QComboBox* list, int row);
// Sets the range fields up as the lever's value field: its type, decimals, step and limits.
// The range becomes the field's whole range when asked; otherwise what was typed stays, within
// the new limits and at the new decimals. Says nothing of the change.
void SetUpRange(TSpinEdit* from, TSpinEdit* to, const TNumberField& field, bool resetRange);
// Each column as wide as its heading's lines.
void FitColumnsToHeadings(QTableView* table);

}  // namespace ExploreControls
