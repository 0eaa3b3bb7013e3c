#pragma once
// The reference scenario and its expected results.

#include "model/Records.h"
#include "support/MiniJson.h"

TMvInvoer InputFromJson(const JsonValue& input);
const JsonValue& StandardGolden();  // the whole of standard.json
TMvInvoer StandardInput();
// Texts of one result array (or "arsam") of a result record as [situation][index].
std::vector<std::vector<std::string>> ResultTexts(const TMvUitvoer& result, const std::string& name);
std::vector<std::vector<std::string>> GoldenTexts(const JsonValue& results, const std::string& name);
// Every text of a result record that differs from the reference results, as
// "name[situation][index] got != want".
std::vector<std::string> DifferencesFromGolden(const TMvUitvoer& results);
