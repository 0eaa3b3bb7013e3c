/*
 * Writes edited copies of the start-up scenario as files in a folder of the temporary directory
 * and returns their paths, keeping each folder's list for the rest of the process. A later call
 * with a larger count writes only the missing files, numbered on from the list's end, so earlier
 * paths keep their place. A smaller or equal count returns the kept list untouched, which may then
 * hold more than count paths.
 */
#include "VariedScenarios.h"

#include "files/ScenarioCodec.h"
#include "scenario/Scenario.h"

#include <filesystem>
#include <fstream>
#include <map>

const std::vector<std::string>& VariedScenarioFiles(const std::string& folderName, std::size_t count, bool withFeed)
{
    // Keyed by folder name alone, so a second call for the same folder returns the files written
    // before, whatever its withFeed.
    static std::map<std::string, std::vector<std::string>> written;
    std::vector<std::string>& files = written[folderName];
    if (files.size() >= count)
        return files;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::create_directories(folder);
    const TScenario scenario = TScenario::StartUp();
    for (std::size_t i = files.size(); i < count; ++i) {
        TScenario varied = scenario;
        // Each field cycles with its own period: i = 14 gives a paddock of "3.4" (1 + 14 % 3, 14 %
        // 10), a herd of 54, an allowance of 1500 and the list items 0 and 2.
        varied.SetText(TNumberId::SpePerceelOpp, std::to_string(1 + i % 3) + "." + std::to_string(i % 10));
        varied.SetText(TNumberId::SpenKoe, std::to_string(40 + i % 30));
        varied.SetText(TNumberId::SpeGrasaanbod, std::to_string(1100 + 100 * (i % 5)));
        if (withFeed)
            varied.GrdSetEditText(TGridId::GrdVoeders, 3, 3, std::to_string(900 + i % 80));
        varied.PickItem(TListId::CbxAlt1, static_cast<int>(i % 7));
        varied.PickItem(TListId::CbxAlt2, static_cast<int>((i / 7) % 7));
        const std::string path = (folder / ("scenario" + std::to_string(i) + ".mvz")).string();
        std::ofstream(path, std::ios::binary) << WriteScenario(varied.ToFile());
        files.push_back(path);
    }
    return files;
}
