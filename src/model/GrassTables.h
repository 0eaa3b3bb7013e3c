#pragma once
// GehalteGras: composition and feeding value of fresh grass by grazing month and herbage allowance.

#include <string>

enum TGrassLevel { glLow, glMiddle, glHigh };
constexpr int GrassTableRows = 10;   // ref, DS, RE, RC, RAS, FOS, SUI, VEM, DVE, OEB
constexpr int GrassTableMonths = 7;  // April .. October

extern const float GrassCompositionTable[3][GrassTableRows][GrassTableMonths];
extern const char* const GrassTableRowNames[GrassTableRows];

// Kind: "DS", "RE", "RC", "RAS", "FOS", "SUI", "VEM", "DVE", "OEB" or "VOS" (case-sensitive).
// Reduced: poor drainage or less than 50 % perennial ryegrass.
float GehalteGras(const std::string& kind, int dayNumber, bool reduced, float allowance);
