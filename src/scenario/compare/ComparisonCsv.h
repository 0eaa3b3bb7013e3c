#pragma once
// A comparison as a CSV text, in the form of the exported result tables.

#include "scenario/compare/Comparison.h"

#include <string>

// A comparison: "Quantity", "Unit", each scenario's name and, beside each after the first, its
// difference to the first and that as a percentage. Headings are lines of their own.
std::string ComparisonCsv(const TComparison& comparison);
