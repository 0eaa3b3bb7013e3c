// Morvane: the desktop program, or with --calc / --report its command-line modes.

#include "CommandLine.h"
#include "Startup.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <cstring>

int main(int argc, char** argv)
{
    // This test runs on the raw argv before QApplication exists, because the platform plugin is
    // chosen when QApplication is built. Only the first argument is looked at here.
    const bool commandLine = argc > 1 && (std::strcmp(argv[1], "--calc") == 0 || std::strcmp(argv[1], "--report") == 0);
    // The command-line modes need no display, nor a session's runtime folder.
    std::optional<QTemporaryDir> runtimeDir;
    if (commandLine) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // A private folder is made only when XDG_RUNTIME_DIR is unset or empty. runtimeDir lives
        // until main returns, so the folder outlasts the application, and it is limited to its
        // owner.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.emplace().isValid()) {
            QFile::setPermissions(runtimeDir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
        }
    }

    // This must come after the qputenv calls, since QApplication reads the environment when it is
    // constructed.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    FixNumberFormats();
    RouteModelMessages();

    // mid(1) drops the program name, so both modes see only the user's arguments.
    const QStringList arguments = QApplication::arguments().mid(1);
    if (IsCommandLineMode(arguments))
        return RunCommandLine(arguments, stdout);
    return RunDesktop(arguments);
}
