#pragma once
// Writing new content into a file itself, for a file that has to stay the same file (another
// user's file this user may write, a file with other names). Overwriting is not one step, so
// the old content is first copied to a backup beside the file and put on the disk with its
// name; only then is the file overwritten, cut to size and synced, and the backup removed. A
// crash at any moment leaves the old or the new content under the file's name, or else the
// old content whole in the backup.

#include "files/WriteSteps.h"

#include <string>

// Writes bytes into the regular file target, whose folder is folder; the backup is named
// backupStem (a path) followed by six random characters. Returns why it failed, empty when
// written: after a failure the file holds its old content again, or the reason ends with
// "; the old content is kept in <backup>" when that could not be put back.
std::string WriteInPlace(const std::string& target, const std::string& folder, const std::string& backupStem,
                         const std::string& bytes, const TStepHook& step);
