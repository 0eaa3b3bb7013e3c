#include "files/InPlaceWrite.h"

#include "files/Descriptor.h"
#include "files/DescriptorIo.h"
#include "files/KeptAttributes.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A lock another program may hold for long: given up after a while rather than waiting for ever.
bool takeLockWithin(int fd, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true;  // no locks on this file system
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The content, cut to its size, on the disk and read back as written; the reason otherwise.
std::string overwrite(int fd, const std::string& bytes, const TStepHook& step)
{
    if (!WriteAt(fd, bytes, 0))
        return SystemReason(errno);
    Reached(step, "in place written");
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        return SystemReason(errno);
    Reached(step, "truncated");
    std::string check;
    if (::fsync(fd) != 0 || !ReadAll(fd, &check))
        return SystemReason(errno);
    return check == bytes ? std::string() : "it did not read back as written";
}

// A copy of the old content beside the file, on the disk under its name before the file is
// touched; its path, or empty with the reason.
std::string makeBackup(const std::string& folder, const std::string& stem, const std::string& old,
                       const struct stat& file, const TStepHook& step, std::string* reason)
{
    std::string path = stem + "XXXXXX";
    const TDescriptor backup(::mkostemp(path.data(), O_CLOEXEC));
    if (backup.get() < 0) {
        *reason = SystemReason(errno);
        return {};
    }
    KeepReaders(backup.get(), file);
    std::string check;
    bool made = WriteAll(backup.get(), old);
    if (made) {
        Reached(step, "backup written");
        made = ::fsync(backup.get()) == 0 && ReadAll(backup.get(), &check);
    }
    if (made && check == old) {
        Reached(step, "backup synced");
        made = SyncFolder(folder);
    }
    if (!made || check != old) {
        *reason = made ? "its backup did not read back as written" : SystemReason(errno);
        ::unlink(path.c_str());
        return {};
    }
    Reached(step, "backup made");
    return path;
}

}  // namespace

std::string WriteInPlace(const std::string& target, const std::string& folder, const std::string& backupStem,
                         const std::string& bytes, const TStepHook& step)
{
    const TDescriptor file(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status { };
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0)
        return SystemReason(errno);
    if (!S_ISREG(status.st_mode))
        return NotRegularFile;
    // One save after another: two writing into one file at once would mix their contents, and
    // the backup is of the content no other save is changing.
    if (!takeLockWithin(file.get(), std::chrono::seconds(10)))
        return "another program holds it";
    std::string old;
    if (!ReadAll(file.get(), &old))
        return SystemReason(errno);
    // The room first, so that a full disk fails before the old content is touched.
    if (!bytes.empty() && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS)
        return SystemReason(errno);
    Reached(step, "room reserved");
    std::string reason;
    const std::string backup = makeBackup(folder, backupStem, old, status, step, &reason);
    if (backup.empty())
        return reason;

    reason = overwrite(file.get(), bytes, step);
    if (!reason.empty()) {
        // Put back from the copy in memory, which is the backup's content: the backup goes only
        // once the old content is on the disk again.
        if (!overwrite(file.get(), old, {}).empty())
            return reason + "; the old content is kept in " + backup;
        ::unlink(backup.c_str());
        return reason;
    }
    Reached(step, "synced");
    ::unlink(backup.c_str());
    Reached(step, "backup removed");
    return {};
}
