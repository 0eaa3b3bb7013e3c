/*
 * Looks for the desktop program first in the command's own folder and then in ../libexec/morvane
 * beside it, and returns the first path this process may execute.
 */
#include "app/Launcher.h"

#include <unistd.h>

namespace {

bool isExecutable(const std::string& path)
{
    return ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string DesktopProgramBeside(const std::string& command)
{
    const std::size_t slash = command.rfind('/');
    // A command given without a slash is taken to lie in the current folder.
    const std::string folder = slash == std::string::npos ? std::string(".") : command.substr(0, slash);
    for (const std::string& candidate : {folder + "/morvane-desktop", folder + "/../libexec/morvane/morvane-desktop"})
        if (isExecutable(candidate))
            return candidate;
    return std::string();
}
