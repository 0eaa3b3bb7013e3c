/*
 * Wraps the POSIX read, write and fsync calls so that each one either moves the whole byte range
 * or reports failure. A call interrupted by a signal (EINTR) is retried. On failure, errno is left
 * from the failing call, so a caller can pass it to SystemReason.
 */
#include "files/DescriptorIo.h"

#include "files/Descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

std::string SystemReason(int code)
{
    return std::generic_category().message(code);
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // A short write only advances the view, and the loop writes the rest. A write that returns
        // zero counts as failure, which ends the loop instead of repeating it.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAt(int fd, std::string_view bytes, long long offset)
{
    while (!bytes.empty()) {
        // pwrite leaves the descriptor's own offset untouched, so the offset is advanced here by
        // the amount written.
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

bool ReadAll(int fd, std::string* bytes)
{
    bytes->clear();
    char buffer[65536];
    for (;;) {
        // Using the bytes gathered so far as the offset makes each pass continue where the last
        // one stopped. The descriptor's position is never read or moved.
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

bool SyncFolder(const std::string& folder)
{
    const TDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The folder is opened only to fsync it, and the descriptor closes when this function returns.
    return descriptor.get() >= 0 && (::fsync(descriptor.get()) == 0 || errno == EINVAL);
}
