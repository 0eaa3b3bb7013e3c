// morvane: the command a user runs. The calculation (--calc), exploring (--sweep, --seek,
// --map), comparing (--compare), the help and the version run here on the scenario document
// alone, without starting Qt; the windows and the report are the desktop program's, which
// this command becomes.

#include "app/Commands.h"
#include "app/Launcher.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    if (const std::optional<int> status = RunCommand(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr))
        return *status;

#ifdef MORVANE_NO_DESKTOP
    std::fprintf(stderr, "morvane: this build has no desktop program: the window and --report are not available\n");
    return 127;
#endif
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string command = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string(argv[0]);
    const std::string desktop = DesktopProgramBeside(command);
    if (desktop.empty()) {
        std::fprintf(stderr, "morvane: the desktop program morvane-desktop is not installed beside %s\n",
                     command.c_str());
        return 127;
    }
    // The settings file lies beside the command the user runs, not beside the program it becomes.
    ::setenv("MORVANE_PROGRAM", command.c_str(), 1);
    std::vector<char*> arguments(argv, argv + argc + 1);
    arguments[0] = const_cast<char*>(desktop.c_str());
    ::execv(desktop.c_str(), arguments.data());
    std::fprintf(stderr, "morvane: cannot start %s: %s\n", desktop.c_str(), std::strerror(errno));
    return 127;
}
