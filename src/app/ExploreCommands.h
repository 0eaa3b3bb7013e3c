#pragma once
// morvane --sweep, --seek and --map: levers of the scenario explored from the command line, on
// the scenario document alone (no Qt), with the exit statuses of --calc.
//   --sweep KIND FROM TO POINTS [FILE.mvz]  the sweep table as CSV; status 1 when a point raised
//                                           an error (its row holds the message)
//   --seek KIND ROW TARGET [FILE.mvz]       the value found and its outcome as CSV, and on
//                                           standard error the runs of values as close; status
//                                           1 with the message when the target is out of reach
//   --map KIND1 FROM1 TO1 POINTS1 KIND2 FROM2 TO2 POINTS2 [FILE.mvz]
//                                           the map's cells as CSV, lever 2 fastest; status 1
//                                           when a cell raised an error
// KIND is the item index 0..6 of the alternative lists or the item's text; ROW a summary row
// by its number or its label, with or without its unit. A limit of the range beyond the
// kind's counts as that limit. A wrong argument is status 3 with the usage text; an empty
// FILE.mvz names no file (status 2).

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

int RunSweep(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* messages);
int RunSeek(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* messages);
int RunMap(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* messages);

// What KIND, ROW and the sweep's range may be, as the usage texts list them.
std::string KindsText();
std::string RowsText();
std::string RangeText();

// The arguments' meaning; nothing for a text that names none. Blanks around them are ignored.
std::optional<int> KindArgument(const std::string& text);
std::optional<int> OutcomeRowArgument(const std::string& text);
