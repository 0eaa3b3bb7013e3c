/*
 * Gives a replacement file, through its open descriptor, the old file's owner, group, mode and
 * extended attributes. It also narrows a backup's permissions to the old file's readers.
 */
#include "files/KeptAttributes.h"

#include <sys/xattr.h>
#include <unistd.h>

bool KeepOwner(int copy, const struct stat& old)
{
    struct stat now { };
    if (::fstat(copy, &now) != 0)
        return false;
    // Chowning is skipped when the ids already match, so a user saving their own file succeeds
    // without any right to chown.
    return (now.st_uid == old.st_uid && now.st_gid == old.st_gid) || ::fchown(copy, old.st_uid, old.st_gid) == 0;
}

bool KeepMode(int copy, const struct stat& old)
{
    // The mask 07777 keeps the permission, set-id and sticky bits and drops the file-type bits
    // that st_mode also holds; for example, 0100644 becomes 0644.
    return ::fchmod(copy, old.st_mode & 07777) == 0;
}

// When the old group cannot be given, 0606 clears the group bits so the backup's own group cannot
// read it; for example, mode 0640 becomes 0600.
void KeepReaders(int backup, const struct stat& old)
{
    // Only root gives it the file's owner; a member of the file's group gives it that group.
    const bool group = KeepOwner(backup, old) || ::fchown(backup, static_cast<uid_t>(-1), old.st_gid) == 0;
    ::fchmod(backup, old.st_mode & (group ? 0666 : 0606));
}

void KeepExtendedAttributes(int copy, const std::string& oldPath)
{
    // The l-variant reads the attributes of a link itself, not its target. Called with a null
    // buffer, it only reports the list's size.
    const ssize_t listed = ::llistxattr(oldPath.c_str(), nullptr, 0);
    if (listed <= 0)
        return;
    std::string names(static_cast<std::size_t>(listed), '\0');
    const ssize_t length = ::llistxattr(oldPath.c_str(), names.data(), names.size());
    if (length <= 0)
        return;
    names.resize(static_cast<std::size_t>(length));
    // The names sit back to back, each ending in NUL; c_str from start reads one name, and its
    // length plus one steps to the next, so the continue below still advances.
    for (std::size_t start = 0; start < names.size();) {
        const std::string name = names.c_str() + start;
        start += name.size() + 1;
        const ssize_t size = ::lgetxattr(oldPath.c_str(), name.c_str(), nullptr, 0);
        if (size < 0)
            continue;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::lgetxattr(oldPath.c_str(), name.c_str(), value.data(), value.size());
        if (got >= 0)
            ::fsetxattr(copy, name.c_str(), value.data(), static_cast<std::size_t>(got), 0);
    }
}
