#pragma once
// Scenario files of the start-up state with paddock, herd, allowance and alternatives varied
// around it, so that their simulations are of the size of the start-up scenario's; written
// once a run into a folder of the temporary directory and kept for the next call.

#include <cstddef>
#include <string>
#include <vector>

// At least count files in folderName; withFeed varies the maize silage's energy value as well.
const std::vector<std::string>& VariedScenarioFiles(const std::string& folderName, std::size_t count, bool withFeed);
