#pragma once
// A comparison as a CSV text, in the form of the exported result tables.

#include "scenario/compare/Comparison.h"

#include <string>
#include <vector>

// A comparison: "Quantity", "Unit", each scenario's name and, beside each after the first, its
// difference to the first and that as a percentage. Headings are lines of their own.
std::string ComparisonCsv(const TComparison& comparison);
// Its lines one at a time: the header of the scenarios named, then each row's.
std::string ComparisonCsvHeader(const std::vector<std::string>& names);
std::string ComparisonCsvLine(const TComparisonRow& row);
