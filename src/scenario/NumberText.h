#pragma once
// Numbers in the texts fields and grid cells hold and the scenario file stores: a point as
// decimal separator. What a user types is read by TNumberField::FromTyped first, which takes a
// comma as a point.

#include <string>

bool IsNumberText(const std::string& text);
// The number of a text; raises "'%s' is not a valid floating point value" otherwise.
double StrToFloat(const std::string& text);
// The same, stored as a 32-bit real (raises an overflow for a number beyond its range).
float StrToSingle(const std::string& text);
// The number in a grid cell as the calculation reads it: 0 when empty or not a number.
double GridValue(const std::string& text);
