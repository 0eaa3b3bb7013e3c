#pragma once
// Number texts of the sheets: always a point as decimal separator, whatever the locale.

#include <QString>

bool IsNumberText(const QString& text);
// The number of a text; raises "'%s' is not a valid floating point value" otherwise.
double StrToFloat(const QString& text);
// The same, stored as a 32-bit real (raises an overflow for a number beyond its range).
float StrToSingle(const QString& text);
