#include "files/SafeFile.h"

#include "files/Descriptor.h"
#include "files/KeptAttributes.h"
#include "files/TemporaryName.h"
#include "model/Errors.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

constexpr int MaxLinkHops = 40;
const std::string NotRegular = "it is not a regular file";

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

std::string systemReason(int code)
{
    return std::generic_category().message(code);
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

bool writeAt(int fd, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool readAll(int fd, std::string* bytes)
{
    bytes->clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes->size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes->append(buffer, static_cast<std::size_t>(got));
    }
}

// Waits for another save's clean-up that holds the file; a file system without locks has none.
void holdLock(int fd)
{
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) { }
}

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
        ::unlink(temporary_.c_str());
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void TSafeFile::fail(const std::string& reason) const
{
    throw Exception("Cannot create file " + path_ + ": " + reason);
}

void TSafeFile::failWithSystemReason() const
{
    fail(systemReason(errno));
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
        fail(NotRegular);
    if (!mayWrite(target_, *status))
        fail("it is read-only");
    return true;
}

void TSafeFile::createTemporary()
{
    folder_ = folderOf(target_);
    const long nameMax = ::pathconf(folder_.c_str(), _PC_NAME_MAX);
    stem_ = TemporaryStem(nameOf(target_), nameMax > 0 ? static_cast<std::size_t>(nameMax) : 255);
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
    if (!writeAll(descriptor_, bytes))
        failWithSystemReason();
}

void TSafeFile::Commit(const std::function<bool(const std::string& written)>& accept)
{
    // Checked through this descriptor, which holds the file also when another writer wrote
    // it by name.
    std::string written;
    if (::fsync(descriptor_) != 0 || !readAll(descriptor_, &written))
        failWithSystemReason();
    if (!sameFile(descriptor_, temporary_))
        fail("its temporary file was replaced");
    if (accept && !accept(written))
        fail(unreadReason(written.size()));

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
        replaceTarget();
    }
    removeStrays();
}

// Why the file did not read back as meant when its writer did not say (a printer engine
// ignores a failed write): a write past its end hears what the disk says.
std::string TSafeFile::unreadReason(std::size_t size) const
{
    const std::string probe(65536, '\0');
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && size + probe.size() > limit.rlim_cur)
        return systemReason(EFBIG);
    if (!writeAt(descriptor_, probe, static_cast<off_t>(size)))
        return systemReason(errno);
    return "it did not read back as written";
}

void TSafeFile::replaceTarget()
{
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        failWithSystemReason();
    ownsTemporary_ = false;
    // The new name on the disk as well as the content.
    const TDescriptor folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

void TSafeFile::writeIntoTarget(const std::string& bytes)
{
    const TDescriptor file(::open(target_.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status { };
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0)
        failWithSystemReason();
    if (!S_ISREG(status.st_mode))
        fail(NotRegular);
    // One save after another: two writing into one file at once would mix their contents.
    if (!takeLockWithin(file.get(), std::chrono::seconds(10)))
        fail("another program holds it");
    // The room first, so that a full disk fails before the old content is touched.
    if (!bytes.empty() && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS)
        failWithSystemReason();
    std::string check;
    const bool written = writeAt(file.get(), bytes, 0) && ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) == 0
                         && ::fsync(file.get()) == 0 && readAll(file.get(), &check);
    if (!written || check != bytes) {
        const std::string reason = written ? "it did not read back as written" : systemReason(errno);
        // The old content is gone: the checked copy stays for the user.
        ownsTemporary_ = false;
        fail(reason + "; its new content is in " + temporary_);
    }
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
