#include "files/FileBytes.h"

#include "files/Descriptor.h"
#include "model/Errors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes)
{
    const auto cannotOpen = [&] { return Exception("Cannot open file " + path); };
    // O_NONBLOCK: opening a fifo without a writer returns at once instead of waiting.
    const TDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status { };
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw cannotOpen();
    // Sized to the file as it is now; a file that grows meanwhile is read on, up to the limit.
    std::string bytes;
    std::size_t filled = 0;
    std::size_t room = std::min<std::size_t>(static_cast<std::size_t>(status.st_size) + 1, maxBytes);
    while (filled < maxBytes) {
        if (filled == bytes.size())
            bytes.resize(std::min(maxBytes, filled + room));
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw cannotOpen();
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
        room = filled;
    }
    bytes.resize(filled);
    return bytes;
}
