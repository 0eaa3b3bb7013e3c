#pragma once
// What a file keeps when a new copy takes its place: its owner and group, its mode and its
// extended attributes, given to the copy (an open descriptor) before it is renamed; and who may
// read a backup of its old content.

#include <string>
#include <sys/stat.h>

// Gives the copy the old file's owner and group; false when this user may not (only root
// gives a file to another user, a user gives it only a group of their own).
bool KeepOwner(int copy, const struct stat& old);
// After KeepOwner, since a change of owner clears the set-id bits.
bool KeepMode(int copy, const struct stat& old);
// Copies the attributes of the file at oldPath; what this user may not set (security.*
// without the right, say) or the file system does not take is left out.
void KeepExtendedAttributes(int copy, const std::string& oldPath);
// A backup of the file's content: readable by those who may read the file and, as far as this
// user can make it so, by no one else.
void KeepReaders(int backup, const struct stat& old);
