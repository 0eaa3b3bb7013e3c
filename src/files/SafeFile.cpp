#include "files/SafeFile.h"

#include "model/Errors.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string Pattern = ".morvane-";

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

// The file a link points to, so that saving through a link keeps the link.
std::string resolvedTarget(const std::string& path)
{
    struct stat status { };
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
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

bool readAll(const std::string& path, std::string* bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bytes->clear();
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ok = false;
        if (got <= 0)
            break;
        bytes->append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ok;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Removes ".<name>.morvane-XXXXXX" beside path: what a save interrupted before its end left.
void removeStrays(const std::string& path, const std::string& keep)
{
    const std::string folder = folderOf(path);
    const std::string prefix = "." + nameOf(path) + Pattern;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            const std::string stray = folder + "/" + name;
            if (stray != keep)
                ::unlink(stray.c_str());
        }
    }
    ::closedir(dir);
}

}  // namespace

TSafeFile::TSafeFile(const std::string& path) : path_(path)
{
    const std::string target = resolvedTarget(path);
    std::string name = folderOf(target) + "/." + nameOf(target) + Pattern + "XXXXXX";
    descriptor_ = ::mkstemp(name.data());
    if (descriptor_ < 0)
        throw Exception("Cannot create file " + path_);
    temporary_ = name;
}

TSafeFile::~TSafeFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    if (!committed_ && !temporary_.empty())
        ::unlink(temporary_.c_str());
}

void TSafeFile::fail()
{
    throw Exception("Cannot create file " + path_);
}

void TSafeFile::Write(std::string_view bytes)
{
    if (!writeAll(descriptor_, bytes))
        fail();
}

void TSafeFile::Commit(const std::function<bool(const std::string& written)>& accept)
{
    // Another writer may have replaced the temporary file: reopen it by name for the checks.
    if (descriptor_ >= 0) {
        const int result = ::fsync(descriptor_);
        const int closed = ::close(descriptor_);
        descriptor_ = -1;
        if (result != 0 || closed != 0)
            fail();
    }
    const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail();
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    std::string written;
    if (!synced || !readAll(temporary_, &written) || (accept && !accept(written)))
        fail();

    const std::string target = resolvedTarget(path_);
    struct stat old { };
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
    if (::chmod(temporary_.c_str(), mode) != 0 || ::rename(temporary_.c_str(), target.c_str()) != 0)
        fail();
    committed_ = true;
    // The new name on the disk as well as the content.
    const int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    removeStrays(target, temporary_);
}

void WriteFileSafely(const std::string& path, std::string_view bytes)
{
    TSafeFile file(path);
    file.Write(bytes);
    file.Commit([&](const std::string& written) { return written == bytes; });
}
