#pragma once
// The one table of the sheets' input fields: for each its control's name, its sheet and label,
// the scenario file's item that stores it and how the calculation reads it into the input
// record. The window binds its controls, the file mapping writes and reads the items, and the
// calculation reads the record by walking these rows: a new input is added here once.

#include "files/ScenarioCodec.h"
#include "model/Records.h"
#include "scenario/InputFields.h"
#include "scenario/Sheets.h"

#include <array>

struct TNumberFieldRow {
    TNumberId Id;
    const char* Name;
    TSheet Sheet;
    const char* Label;  // as the sheet shows it, with its unit
    ScenarioItem Item;  // its kind (real or integer) says how the file stores the value
    void (*Read)(TMvInvoer& input, const TNumberField& field);
};

struct TListFieldRow {
    TListId Id;
    const char* Name;
    TSheet Sheet;
    const char* Label;
    ScenarioItem Item;  // the chosen entry's index
    // What it says of an entry that is no known choice goes to `said`.
    void (*Read)(TMvInvoer& input, const TListField& field, std::vector<std::string>& said);
};

struct TGridRow {
    TGridId Id;
    const char* Name;
    TSheet Sheet;
    const char* Label;  // the group the grid stands in
    ScenarioItem Item;
    void (*Read)(TMvInvoer& input, const TTextGrid& grid);
};

struct TDayFieldRow {
    const char* Name;
    TSheet Sheet;
    const char* Label;
    ScenarioItem Item;
};

// In the order of the identifiers.
extern const std::array<TNumberFieldRow, NumberFieldCount> NumberFieldRows;
// In the order the calculation reads them, which is the order of the messages about entries
// that are no known choice.
extern const std::array<TListFieldRow, ListFieldCount> ListFieldRows;
extern const std::array<TGridRow, GridCount> GridRows;
extern const TDayFieldRow DayFieldRow;

const TNumberFieldRow& RowOf(TNumberId id);
const TListFieldRow& RowOf(TListId id);
const TGridRow& RowOf(TGridId id);
