#include "files/SafeFile.h"

#include "files/Descriptor.h"
#include "files/DescriptorIo.h"
#include "files/InPlaceWrite.h"
#include "files/KeptAttributes.h"
#include "files/TemporaryName.h"
#include "model/Errors.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MaxLinkHops = 40;

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file at the end of path's chain of links, also when it does not exist yet: saving
// through a link keeps the link, and a link to a file not there yet creates that file.
bool followLinks(const std::string& path, std::string* target)
{
    std::string current = path;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat status { };
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            *target = current;
            return true;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length <= 0)
            return false;
        link.resize(static_cast<std::size_t>(length));
        current = link.front() == '/' ? link : folderOf(current) + "/" + link;
    }
    errno = ELOOP;
    return false;
}

bool sameFile(int fd, const std::string& path)
{
    struct stat open { };
    struct stat named { };
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev
           && open.st_ino == named.st_ino;
}

bool mayWrite(const std::string& path, const struct stat& status)
{
    // Root may write anything; a file without any write permission is still one its owner
    // made read-only.
    if (::geteuid() == 0)
        return (status.st_mode & 0222) != 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

// Waits for another save's clean-up that holds the file; a file system without locks has none.
void holdLock(int fd)
{
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) { }
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

TSafeFile::TSafeFile(const std::string& path) : path_(path)
{
    if (!followLinks(path_, &target_))
        failWithSystemReason();
    struct stat status { };
    examineTarget(&status);
    createTemporary();
}

TSafeFile::~TSafeFile()
{
    if (ownsTemporary_)
        removeTemporary();
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void TSafeFile::fail(const std::string& reason) const
{
    throw Exception("Cannot create file " + path_ + ": " + reason);
}

void TSafeFile::failWithSystemReason() const
{
    fail(SystemReason(errno));
}

bool TSafeFile::examineTarget(struct stat* status) const
{
    if (::lstat(target_.c_str(), status) != 0) {
        if (errno == ENOENT)
            return false;
        failWithSystemReason();
    }
    // Never opened: a fifo would wait for a reader, and its place is not ours to take.
    if (!S_ISREG(status->st_mode))
        fail(NotRegularFile);
    if (!mayWrite(target_, *status))
        fail("it is read-only");
    return true;
}

void TSafeFile::createTemporary()
{
    folder_ = folderOf(target_);
    const long nameMax = ::pathconf(folder_.c_str(), _PC_NAME_MAX);
    const std::size_t longest = nameMax > 0 ? static_cast<std::size_t>(nameMax) : 255;
    stem_ = TemporaryStem(nameOf(target_), longest);
    backupStem_ = folder_ + "/" + BackupStem(nameOf(target_), longest);
    // Another save's clean-up may find the new file before it is locked and remove it; the
    // name is then gone (or another file's) and a new one is made.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = folder_ + "/" + stem_ + "XXXXXX";
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            failWithSystemReason();
        holdLock(fd);
        if (sameFile(fd, name)) {
            descriptor_ = fd;
            temporary_ = name;
            ownsTemporary_ = true;
            return;
        }
        ::close(fd);
    }
    fail("its temporary file was removed each time");
}

void TSafeFile::Write(std::string_view bytes)
{
    if (!WriteAll(descriptor_, bytes))
        failWithSystemReason();
    Reached(step_, "temporary written");
}

void TSafeFile::Commit(const std::function<bool(const std::string& written)>& accept)
{
    // Checked through this descriptor, which holds the file also when another writer wrote
    // it by name.
    std::string written;
    if (::fsync(descriptor_) != 0)
        failWithSystemReason();
    Reached(step_, "temporary synced");
    if (!ReadAll(descriptor_, &written))
        failWithSystemReason();
    if (!sameFile(descriptor_, temporary_))
        fail("its temporary file was replaced");
    if (accept && !accept(written))
        fail(unreadReason(written.size()));
    Reached(step_, "temporary read back");

    struct stat old { };
    if (!examineTarget(&old)) {
        if (::fchmod(descriptor_, newFileMode()) != 0)
            failWithSystemReason();
        replaceTarget();
    } else if (old.st_nlink > 1 || !KeepOwner(descriptor_, old)) {
        // Replacing would part it from its other names, or give it to this user.
        writeIntoTarget(written);
    } else {
        if (!KeepMode(descriptor_, old))
            failWithSystemReason();
        KeepExtendedAttributes(descriptor_, target_);
        Reached(step_, "attributes kept");
        replaceTarget();
    }
    removeStrays();
    Reached(step_, "strays removed");
}

// Why the file did not read back as meant when its writer did not say (a printer engine
// ignores a failed write): a write past its end hears what the disk says.
std::string TSafeFile::unreadReason(std::size_t size) const
{
    const std::string probe(65536, '\0');
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && size + probe.size() > limit.rlim_cur)
        return SystemReason(EFBIG);
    if (!WriteAt(descriptor_, probe, static_cast<off_t>(size)))
        return SystemReason(errno);
    return "it did not read back as written";
}

void TSafeFile::replaceTarget()
{
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        failWithSystemReason();
    ownsTemporary_ = false;
    Reached(step_, "renamed");
    // The new name on the disk as well as the content.
    SyncFolder(folder_);
    Reached(step_, "folder synced");
}

void TSafeFile::writeIntoTarget(const std::string& bytes)
{
    const std::string failure = WriteInPlace(target_, folder_, backupStem_, bytes, step_);
    if (!failure.empty())
        fail(failure);
    removeTemporary();
    Reached(step_, "temporary removed");
}

void TSafeFile::removeTemporary()
{
    ::unlink(temporary_.c_str());
    ownsTemporary_ = false;
}

void TSafeFile::removeStrays() const
{
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name, stem_))
            continue;
        const std::string stray = folder_ + "/" + entry->d_name;
        // Only one no running save holds: its lock is free.
        const TDescriptor file(::open(stray.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat status { };
        if (file.get() >= 0 && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode)
            && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 && sameFile(file.get(), stray))
            ::unlink(stray.c_str());
    }
    ::closedir(dir);
}

void WriteFileSafely(const std::string& path, std::string_view bytes)
{
    TSafeFile file(path);
    file.Write(bytes);
    file.Commit([&](const std::string& written) { return written == bytes; });
}
