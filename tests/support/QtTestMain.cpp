// main() of the Qt test binaries: a headless application with the scripted dialog seam.

#include "support/ScriptedSeam.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    // The offscreen platform's own screen (800 x 800) is smaller than the program's windows: the
    // tests run on a desktop's screen unless the environment gives one of its own.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string_view(platform) == "offscreen")
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" MORVANE_TEST_DATA "/screens/1600x1000.json", 1);
    QTemporaryDir runtimeDir(QDir::tempPath() + "/morvane-test-XXXXXX");
    if (!std::getenv("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Morvane");
    Dialogs::setSeam(&testSeam());
    return RUN_ALL_TESTS();
}
