// The desktop program and the report command: everything of morvane that needs Qt. The
// morvane command starts it for all but the calculation.

#include "app/ReportCommand.h"
#include "app/Startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// The report paints without a display, nor a session's runtime folder.
int report(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.emplace().isValid()) {
        QFile::setPermissions(runtimeDir->path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    QGuiApplication app(argc, argv);
    NameApplication();
    // The arguments as given, not QGuiApplication's texts: those cannot name a file whose name
    // is not text. Qt has taken its own options out of argv.
    return RunReport(std::vector<std::string>(argv + 2, argv + argc));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--report") == 0)
        return report(argc, argv);

    QApplication app(argc, argv);
    NameApplication();
    FixNumberFormats();
    // The first argument in the file system's own bytes: QApplication's texts cannot name a
    // file whose name is not text.
    return RunDesktop(argc > 1 ? QByteArray(argv[1]) : QByteArray());
}
