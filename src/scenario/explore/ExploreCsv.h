#pragma once
// The Explore window's tables as CSV texts, in the form of the exported result tables.

#include "scenario/explore/LeverMap.h"
#include "scenario/explore/LeverSweep.h"

#include <string>
#include <vector>

// A sweep: the lever ("Lever: " and its title), every outcome row and the error of a point
// that raised one.
std::string SweepCsv(int kind, const std::vector<TLeverPoint>& points);

// A map: both levers ("Lever 1: " and "Lever 2: " and their titles), every outcome row of the
// Alternative 1+2 column and the error of a cell that raised one; one line per cell.
std::string MapCsv(int kind1, int kind2, const std::vector<TMapCell>& cells);
