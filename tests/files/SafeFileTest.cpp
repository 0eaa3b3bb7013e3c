// Writing a kept file: all or nothing, also on a full disk, with no temporary file left.

#include "files/SafeFile.h"
#include "model/Errors.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SafeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path()
                 / ("morvane-safefile-" + std::to_string(::getpid()) + "-"
                    + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

TEST_F(SafeFile, ReplacesTheFileKeepingItsPermissions)
{
    const fs::path file = folder / "scen.mvz";
    std::ofstream(file) << "old";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteFileSafely(file.string(), "new content");
    EXPECT_EQ(contentsOf(file), "new content");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), std::vector<std::string> {"scen.mvz"});

    // A new file gets the permissions any new file gets, not those of a temporary file.
    const mode_t mask = ::umask(022);
    WriteFileSafely((folder / "fresh.mvz").string(), "x");
    ::umask(mask);
    EXPECT_EQ(fs::status(folder / "fresh.mvz").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(SafeFile, OnAFullDiskTheOldFileStaysAndNothingIsLeft)
{
    const fs::path file = folder / "scen.mvz";
    std::ofstream(file) << "the old scenario";
    const std::string large(8549, 'x');
    {
        TFullDisk full(4096);
        try {
            WriteFileSafely(file.string(), large);
            ADD_FAILURE() << "the write should fail";
        } catch (const Exception& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot create file " + file.string());
        }
    }
    EXPECT_EQ(contentsOf(file), "the old scenario");
    EXPECT_EQ(entries(), std::vector<std::string> {"scen.mvz"});
}

TEST_F(SafeFile, AWriteThatIsNotReadBackAsWrittenIsRefused)
{
    const fs::path file = folder / "report.pdf";
    std::ofstream(file) << "%PDF old";
    TSafeFile pdf(file.string());
    pdf.Write("not a pdf");
    EXPECT_THROW(pdf.Commit([](const std::string& written) { return written.rfind("%PDF", 0) == 0; }), Exception);
    EXPECT_EQ(contentsOf(file), "%PDF old");
}

TEST_F(SafeFile, StraysOfAnInterruptedSaveGoAtTheNextOneAndOthersStay)
{
    const fs::path file = folder / "scen.mvz";
    std::ofstream(folder / ".scen.mvz.morvane-Ab12Cd") << "left by a kill";
    std::ofstream(folder / "scen.mvz.backup") << "the user's";
    std::ofstream(folder / ".other.mvz.morvane-Ab12Cd") << "another file's";
    WriteFileSafely(file.string(), "saved");
    EXPECT_EQ(entries(), (std::vector<std::string> {".other.mvz.morvane-Ab12Cd", "scen.mvz", "scen.mvz.backup"}));
}

TEST_F(SafeFile, ThroughALinkTheLinkedFileIsWritten)
{
    const fs::path real = folder / "real.mvz";
    std::ofstream(real) << "old";
    fs::create_symlink(real, folder / "link.mvz");
    WriteFileSafely((folder / "link.mvz").string(), "new");
    EXPECT_TRUE(fs::is_symlink(folder / "link.mvz"));
    EXPECT_EQ(contentsOf(real), "new");
}

TEST_F(SafeFile, AFolderThatDoesNotExistIsAnError)
{
    EXPECT_THROW(WriteFileSafely((folder / "missing" / "scen.mvz").string(), "x"), Exception);
}

}  // namespace
