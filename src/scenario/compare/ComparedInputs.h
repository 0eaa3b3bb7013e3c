#pragma once
// TComparedInput: every input of the four sheets and of the alternatives, one entry per field
// and per grid cell a user types in, in the order the sheets show them, with the label and unit
// the sheet gives it and the text it holds in a document. Comparing scenarios walks these.

#include "scenario/InputFields.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TScenario;

struct TComparedInput {
    enum TKind { Number, List, Day, Cell };
    TKind Kind = Number;
    int Id = 0;  // the TNumberId, TListId or TGridId
    int Col = 0;
    int Row = 0;
    std::string Label;
    std::string Unit;  // in parentheses, as the summary table writes units; empty when none
    // The alternative value's unit is that of the kind chosen: the index of the kind's entry.
    int KindEntry = -1;

    // The text as the sheet shows it; the first grazing day as the report writes it.
    std::string Text(const TScenario& scenario) const;
};

const std::vector<TComparedInput>& ComparedInputs();

// "Paddock size (ha)" gives "Paddock size" and "(ha)": the unit is the parenthesised group that
// ends the label, if any.
std::pair<std::string, std::string> SplitUnit(std::string_view label);
