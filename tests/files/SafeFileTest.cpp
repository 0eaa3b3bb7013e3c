// Writing a kept file: all or nothing, also on a full disk and after a crash at any step, with
// no temporary file or backup left; only a regular file is replaced, with its owner, group, mode
// and attributes; saves of one name at the same time all succeed; every failure says why.

#include "files/SafeFile.h"
#include "files/WriteSteps.h"
#include "model/Errors.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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

struct stat statusOf(const fs::path& path)
{
    struct stat status { };
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// The message of the save's failure; empty when it saved.
std::string failureOf(const std::function<void()>& save)
{
    try {
        save();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// Runs body in a child process as user uid of group uid and the given further groups; what the
// body returns.
std::string asUser(uid_t uid, const std::vector<gid_t>& groups, const std::function<std::string()>& body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string message = "cannot change ids";
        if (::setgroups(groups.size(), groups.data()) == 0 && ::setresgid(uid, uid, uid) == 0
            && ::setresuid(uid, uid, uid) == 0)
            message = body();
        const bool sent = ::write(channel[1], message.data(), message.size()) == ssize_t(message.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, std::size_t(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? message : "the child failed";
}

// The failure message of save run as another user, empty when it saved.
std::string failureAsUser(uid_t uid, const std::vector<gid_t>& groups, const std::function<void()>& save)
{
    return asUser(uid, groups, [&] { return failureOf(save); });
}

struct TCrash { };

// Saves content to path and crashes right after the step named crashAt (none: the save ends):
// the steps the save reported, each followed by "; ", then "crashed", "saved" or its failure.
std::string saveUntil(const std::string& path, const std::string& content, const std::string& crashAt,
                      const TStepHook& also = {})
{
    std::string steps;
    try {
        TSafeFile file(path);
        file.SetStepHook([&](std::string_view step) {
            steps += std::string(step) + "; ";
            Reached(also, step);
            if (step == crashAt)
                throw TCrash();
        });
        file.Write(content);
        file.Commit([&](const std::string& written) { return written == content; });
    } catch (const TCrash&) {
        return steps + "crashed";
    } catch (const std::exception& error) {
        return steps + error.what();
    }
    return steps + "saved";
}

// Every character whole: a name cut in the middle of one shows as garbage.
bool isUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i];
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

std::string repeated(const std::string& part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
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

    // The backups of a file beside it.
    std::vector<fs::path> backups() const
    {
        std::vector<fs::path> found;
        for (const std::string& name : entries())
            if (name.find(".morvane-backup-") != std::string::npos)
                found.push_back(folder / name);
        return found;
    }

    // Other users' saves need root to become them; the folder lets them write.
    void needOtherUsers()
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can run a save as another user";
        fs::permissions(folder, fs::perms::all);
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
        EXPECT_EQ(failureOf([&] { WriteFileSafely(file.string(), large); }),
                  "Cannot create file " + file.string() + ": " + std::strerror(EFBIG));
    }
    EXPECT_EQ(contentsOf(file), "the old scenario");
    EXPECT_EQ(entries(), std::vector<std::string> {"scen.mvz"});
}

// Each refusal names the file and the reason, and leaves what was there as it was.
TEST_F(SafeFile, ARefusalSaysWhy)
{
    std::ofstream(folder / "kept.mvz") << "kept";
    fs::permissions(folder / "kept.mvz", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {(folder / "kept.mvz").string(), "it is read-only"},
        {(folder / "missing" / "scen.mvz").string(), std::strerror(ENOENT)},
        {(folder / "kept.mvz" / "scen.mvz").string(), std::strerror(ENOTDIR)},
        {(folder / (std::string(252, 'n') + ".mvz")).string(), std::strerror(ENAMETOOLONG)},
    };
    for (const auto& refused : cases) {
        EXPECT_EQ(failureOf([&] { WriteFileSafely(refused.path, "new"); }),
                  "Cannot create file " + refused.path + ": " + refused.reason);
    }
    EXPECT_EQ(contentsOf(folder / "kept.mvz"), "kept");
    EXPECT_EQ(entries(), std::vector<std::string> {"kept.mvz"});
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

    // A link to a file not there yet, through another link, creates that file.
    fs::create_directory(folder / "sub");
    fs::create_symlink("sub/second.mvz", folder / "first.mvz");
    fs::create_symlink("../new.mvz", folder / "sub" / "second.mvz");
    WriteFileSafely((folder / "first.mvz").string(), "created");
    EXPECT_TRUE(fs::is_symlink(folder / "first.mvz"));
    EXPECT_TRUE(fs::is_symlink(folder / "sub" / "second.mvz"));
    EXPECT_EQ(contentsOf(folder / "new.mvz"), "created");
}

// A fifo, a device or a folder under the name is never replaced, nor opened (a fifo would
// wait for a reader for ever).
TEST_F(SafeFile, OnlyARegularFileIsReplaced)
{
    ASSERT_EQ(::mkfifo((folder / "fifo.csv").c_str(), 0600), 0);
    fs::create_directory(folder / "folder.csv");
    fs::create_symlink("fifo.csv", folder / "link.csv");
    std::vector<std::string> names = {"fifo.csv", "folder.csv", "link.csv"};
    if (::geteuid() == 0) {
        ASSERT_EQ(::mknod((folder / "null.csv").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
        names.push_back("null.csv");
    }
    for (const std::string& name : names) {
        const mode_t kind = statusOf(folder / name).st_mode & S_IFMT;
        const std::string path = (folder / name).string();
        EXPECT_EQ(failureOf([&] { WriteFileSafely(path, "table"); }),
                  "Cannot create file " + path + ": it is not a regular file");
        EXPECT_EQ(statusOf(folder / name).st_mode & S_IFMT, kind) << name;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(entries(), names);
}

// What the user may not write stays as it is: a file made read-only (also for root, who could
// write it anyway) and another user's file in a folder the user may write.
TEST_F(SafeFile, AFileTheUserMayNotWriteIsRefused)
{
    const fs::path own = folder / "own.mvz";
    std::ofstream(own) << "mine";
    ASSERT_EQ(::chmod(own.c_str(), 0444), 0);
    EXPECT_EQ(failureOf([&] { WriteFileSafely(own.string(), "new"); }),
              "Cannot create file " + own.string() + ": it is read-only");
    EXPECT_EQ(contentsOf(own), "mine");

    needOtherUsers();
    const fs::path others = folder / "others.mvz";
    std::ofstream(others) << "theirs";
    ASSERT_EQ(::chown(others.c_str(), 4321, 4321), 0);
    ASSERT_EQ(::chmod(others.c_str(), 0644), 0);
    EXPECT_EQ(failureAsUser(12345, {}, [&] { WriteFileSafely(others.string(), "new"); }),
              "Cannot create file " + others.string() + ": it is read-only");
    EXPECT_EQ(contentsOf(others), "theirs");
    EXPECT_EQ(statusOf(others).st_uid, 4321u);

    // A folder the user may not write.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    const fs::path fresh = folder / "fresh.mvz";
    EXPECT_EQ(failureAsUser(12345, {}, [&] { WriteFileSafely(fresh.string(), "new"); }),
              "Cannot create file " + fresh.string() + ": " + std::strerror(EACCES));
    EXPECT_EQ(entries(), (std::vector<std::string> {"others.mvz", "own.mvz"}));
}

// A saved file keeps its owner, group, mode and extended attributes: a file shared in a group
// saved by another member (written in place, since the user cannot give it away), and a user's
// file saved by root.
TEST_F(SafeFile, ASavedFileKeepsItsOwnerGroupModeAndAttributes)
{
    needOtherUsers();
    const struct {
        const char* name;
        uid_t owner;
        mode_t mode;
        uid_t saver;
        std::vector<gid_t> saverGroups;
    } cases[] = {
        {"shared.mvz", 4321, 0664, 12345, {4321}},
        {"users.mvz", 12345, 0640, 0, {0}},
    };
    for (const auto& saved : cases) {
        const fs::path file = folder / saved.name;
        std::ofstream(file) << "old";
        ASSERT_EQ(::chown(file.c_str(), saved.owner, saved.owner), 0);
        ASSERT_EQ(::chmod(file.c_str(), saved.mode), 0);
        const bool attributes = ::setxattr(file.c_str(), "user.note", "grazed", 6, 0) == 0;
        EXPECT_EQ(failureAsUser(saved.saver, saved.saverGroups, [&] { WriteFileSafely(file.string(), "new"); }), "")
            << saved.name;
        EXPECT_EQ(contentsOf(file), "new") << saved.name;
        const struct stat status = statusOf(file);
        EXPECT_EQ(status.st_mode & 07777, saved.mode) << saved.name;
        EXPECT_EQ(status.st_uid, saved.owner) << saved.name;
        EXPECT_EQ(status.st_gid, saved.owner) << saved.name;
        char note[16] = {};
        if (attributes) {
            const ssize_t got = ::getxattr(file.c_str(), "user.note", note, sizeof note);
            EXPECT_EQ(std::string(note, std::size_t(std::max<ssize_t>(got, 0))), "grazed") << saved.name;
        }
    }
    EXPECT_EQ(entries(), (std::vector<std::string> {"shared.mvz", "users.mvz"}));
}

// A file with a second name is written in place: both names show the new content.
TEST_F(SafeFile, AFileWithAnotherNameIsWrittenInPlace)
{
    std::ofstream(folder / "scen.mvz") << "old";
    fs::create_hard_link(folder / "scen.mvz", folder / "copy.mvz");
    const ino_t inode = statusOf(folder / "scen.mvz").st_ino;
    WriteFileSafely((folder / "scen.mvz").string(), "new content");
    EXPECT_EQ(contentsOf(folder / "copy.mvz"), "new content");
    EXPECT_EQ(statusOf(folder / "scen.mvz").st_ino, inode);
    EXPECT_EQ(entries(), (std::vector<std::string> {"copy.mvz", "scen.mvz"}));
}

// A save stopped after any of its steps, as a crash stops it, leaves under the file's name its
// old content or its new, or else the old content whole in a backup beside it, readable by the
// file's group as the file is; a whole save leaves neither backup nor temporary file. A file
// with another name or of another user is written in place behind the backup; others are
// replaced.
TEST_F(SafeFile, ACrashAtAnyStepLeavesTheOldOrTheNewContentWhole)
{
    enum THolds { Nothing, Old, New, NewWithOldTail };
    struct TStep {
        const char* name;
        THolds holds;   // under the file's name after a crash there
        bool backedUp;  // a backup of the old content is left
    };
    const std::vector<TStep> creating = {{"temporary written", Nothing, false},   {"temporary synced", Nothing, false},
                                         {"temporary read back", Nothing, false}, {"renamed", New, false},
                                         {"folder synced", New, false},           {"strays removed", New, false}};
    const std::vector<TStep> replacing = {
        {"temporary written", Old, false}, {"temporary synced", Old, false}, {"temporary read back", Old, false},
        {"attributes kept", Old, false},   {"renamed", New, false},          {"folder synced", New, false},
        {"strays removed", New, false}};
    const std::vector<TStep> inPlace = {{"temporary written", Old, false},
                                        {"temporary synced", Old, false},
                                        {"temporary read back", Old, false},
                                        {"room reserved", Old, false},
                                        {"backup written", Old, true},
                                        {"backup synced", Old, true},
                                        {"backup made", Old, true},
                                        {"in place written", NewWithOldTail, true},
                                        {"truncated", New, true},
                                        {"synced", New, true},
                                        {"backup removed", New, false},
                                        {"temporary removed", New, false},
                                        {"strays removed", New, false}};
    enum TKind { Free, Own, Linked, Others };
    const struct {
        const char* name;
        TKind kind;
        const std::vector<TStep>& steps;
    } cases[] = {{"a free name", Free, creating},
                 {"a file of the user's", Own, replacing},
                 {"a file with another name", Linked, inPlace},
                 {"another user's file of the user's group", Others, inPlace}};

    const std::string old = "the old scenario, longer than the new";
    const std::string content = "the new scenario";
    const fs::path file = folder / "scen.mvz";
    for (const auto& saved : cases) {
        if (saved.kind == Others && ::geteuid() != 0)
            continue;  // only root can save as another user
        SCOPED_TRACE(saved.name);
        // Lays the file out anew and saves it up to crashAt: the steps reported and the ending.
        const auto run = [&](const std::string& crashAt) {
            fs::remove_all(folder);
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms::all);
            if (saved.kind != Free)
                std::ofstream(file) << old;
            if (saved.kind == Linked)
                fs::create_hard_link(file, folder / "copy.mvz");
            if (saved.kind == Others && (::chown(file.c_str(), 4321, 4321) != 0 || ::chmod(file.c_str(), 0664) != 0))
                return std::string("cannot give the file away");
            const auto save = [&] { return saveUntil(file.string(), content, crashAt); };
            return saved.kind == Others ? asUser(12345, {4321}, save) : save();
        };

        std::string reported;
        for (const TStep& step : saved.steps)
            reported += std::string(step.name) + "; ";
        EXPECT_EQ(run(""), reported + "saved");
        EXPECT_EQ(contentsOf(file), content);
        const std::vector<std::string> names = saved.kind == Linked ? std::vector<std::string> {"copy.mvz", "scen.mvz"}
                                                                    : std::vector<std::string> {"scen.mvz"};
        EXPECT_EQ(entries(), names);

        std::string reached;
        for (const TStep& step : saved.steps) {
            SCOPED_TRACE(step.name);
            reached += std::string(step.name) + "; ";
            EXPECT_EQ(run(step.name), reached + "crashed");
            const std::optional<std::string> held =
                fs::exists(file) ? std::optional<std::string>(contentsOf(file)) : std::nullopt;
            const std::optional<std::string> expected[] = {std::nullopt, old, content,
                                                           content + old.substr(content.size())};
            EXPECT_EQ(held, expected[step.holds]);
            if (saved.kind == Linked) {
                EXPECT_EQ(contentsOf(folder / "copy.mvz"), held);
            }
            const std::vector<fs::path> left = backups();
            EXPECT_EQ(left.size(), step.backedUp ? 1u : 0u);
            for (const fs::path& backup : left) {
                EXPECT_EQ(contentsOf(backup), old);
                EXPECT_EQ(statusOf(backup).st_gid, statusOf(file).st_gid);
                EXPECT_EQ(statusOf(backup).st_mode & 07777, statusOf(file).st_mode & 0666);
            }
            EXPECT_TRUE(held == old || held == content || (saved.kind == Free && !held) || !left.empty());
        }
    }
}

// When writing in place fails, the old content is put back and the backup goes; only when that
// fails too is the backup left, and the message says where.
TEST_F(SafeFile, AFailedWriteInPlacePutsTheOldContentBack)
{
    const fs::path file = folder / "scen.mvz";
    const std::string content(9000, 'n');
    const std::string failure = "Cannot create file " + file.string() + ": " + std::strerror(EFBIG);
    for (const bool putBack : {true, false}) {
        SCOPED_TRACE(putBack);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Past the disk's room too, when it fills up once the backup is made.
        const std::string old = putBack ? "the old scenario" : std::string(8000, 'o');
        std::ofstream(file) << old;
        fs::create_hard_link(file, folder / "copy.mvz");
        std::optional<TFullDisk> full;
        const std::string ended = saveUntil(file.string(), content, "", [&](std::string_view step) {
            if (step == "backup made")
                full.emplace(4096);
        });
        full.reset();
        const std::vector<fs::path> left = backups();
        if (putBack) {
            EXPECT_TRUE(ended.ends_with("; " + failure)) << ended;
            EXPECT_EQ(contentsOf(file), old);
            EXPECT_EQ(entries(), (std::vector<std::string> {"copy.mvz", "scen.mvz"}));
        } else {
            ASSERT_EQ(left.size(), 1u);
            EXPECT_TRUE(ended.ends_with("; " + failure + "; the old content is kept in " + left[0].string())) << ended;
            EXPECT_EQ(contentsOf(left[0]), old);
            EXPECT_EQ(entries().size(), 3u);  // no temporary file
        }
    }
}

// Names up to the file system's limit save, their temporary name fits beside them and keeps
// its characters whole, and their strays are found.
TEST_F(SafeFile, ANameUpToTheLimitIsSaved)
{
    for (const std::string& name : {repeated("草", 80) + ".mvz", repeated("é", 125) + ".mvz",
                                    std::string(251, 'n') + ".mvz", "x" + repeated("é", 124) + ".mvz"}) {
        const fs::path file = folder / name;
        {
            TSafeFile safe(file.string());
            const std::string temporary = fs::path(safe.TemporaryPath()).filename().string();
            EXPECT_LE(temporary.size(), 255u) << name;
            EXPECT_TRUE(isUtf8(temporary)) << temporary;
        }
        WriteFileSafely(file.string(), "saved");
        EXPECT_EQ(contentsOf(file), "saved") << name;
        EXPECT_EQ(entries(), std::vector<std::string> {name});
        // Written in place, behind a backup whose name fits too.
        fs::create_hard_link(file, folder / "link");
        WriteFileSafely(file.string(), "in place");
        EXPECT_EQ(contentsOf(folder / "link"), "in place") << name;
        EXPECT_EQ(entries(), (std::vector<std::string> {"link", name}));  // "link" sorts first
        fs::remove(file);
        fs::remove(folder / "link");
    }
}

// A writer killed before its end leaves its temporary file; the next save removes it.
TEST_F(SafeFile, AKilledWritersStrayGoesAtTheNextSave)
{
    for (const std::string& name : {std::string("scen.mvz"), repeated("草", 82) + ".mvz"}) {
        const std::string path = (folder / name).string();
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                TSafeFile killed(path);
                killed.Write("half");
                ::_exit(0);
            } catch (...) {
                ::_exit(1);
            }
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name;
        ASSERT_EQ(entries().size(), 1u) << name;
        WriteFileSafely(path, "saved");
        EXPECT_EQ(entries(), std::vector<std::string> {name});
        fs::remove(path);
    }
}

// A save in progress keeps its temporary file while another save of the same name ends.
TEST_F(SafeFile, ASaveInProgressKeepsItsTemporaryFile)
{
    const fs::path file = folder / "report.pdf";
    TSafeFile slow(file.string());
    WriteFileSafely(file.string(), "quick");
    EXPECT_TRUE(fs::exists(slow.TemporaryPath()));
    slow.Write("slow");
    slow.Commit({});
    EXPECT_EQ(contentsOf(file), "slow");
    EXPECT_EQ(entries(), std::vector<std::string> {"report.pdf"});
}

// Many programs saving one name at once all succeed; the file is one of them whole. A file with
// a second name is written in place by one save after another, each behind a backup of its own.
TEST_F(SafeFile, SavesOfOneNameAtOnceAllSucceed)
{
    const fs::path file = folder / "report.pdf";
    const auto content = [](int writer) { return std::string(200000, char('a' + writer)); };
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "in place" : "replaced");
        if (linked) {
            std::ofstream(file) << "old";
            fs::create_hard_link(file, folder / "copy.pdf");
        }
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> writers;
        for (int writer = 0; writer < 20; ++writer) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(start[1]);
                char go;
                while (::read(start[0], &go, 1) > 0) { }
                const std::string failure = failureOf([&] { WriteFileSafely(file.string(), content(writer)); });
                ::_exit(failure.empty() ? 0 : 1);
            }
            writers.push_back(child);
        }
        ::close(start[0]);
        ::close(start[1]);
        int succeeded = 0;
        for (const pid_t writer : writers) {
            int status = 0;
            ::waitpid(writer, &status, 0);
            succeeded += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
        }
        EXPECT_EQ(succeeded, 20);
        const std::string saved = contentsOf(file);
        EXPECT_TRUE(saved.size() == 200000 && saved == content(saved[0] - 'a'));
        const std::vector<std::string> names =
            linked ? std::vector<std::string> {"copy.pdf", "report.pdf"} : std::vector<std::string> {"report.pdf"};
        EXPECT_EQ(entries(), names);
        fs::remove(file);
    }
}

}  // namespace
