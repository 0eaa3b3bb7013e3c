#pragma once
// TSafeFile: writing a file the program keeps. The content goes to a temporary file beside
// it (".<name>.morvane-XXXXXX", see files/TemporaryName.h), is checked through to the disk
// and read back, and only then takes the file's place in one step, with the file's owner,
// group, mode and extended attributes. A file that has to stay the same file (another user's
// file this user may write, a file with other names) gets the checked content written into
// it instead, behind a backup of its old content (files/InPlaceWrite.h). Only a regular file
// or a name not taken yet is replaced; a link writes the file at the end of its chain. On any
// failure the old file stays as it was and no temporary file is left; a failure is an
// Exception "Cannot create file <path>: <reason>", whose reason names the backup in the one
// case the old content could not be put back in place.
//
// Each save holds a lock on its temporary file until its end, so that saves of one name at
// the same time all succeed: the clean-up after a save removes only the temporary files no
// save holds, those of saves that were killed.

#include "files/WriteSteps.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

class TSafeFile {
public:
    // Refuses a file it may not replace and creates the temporary file beside path (in the
    // file system's encoding).
    explicit TSafeFile(const std::string& path);
    // Removes the temporary file unless committed.
    ~TSafeFile();
    TSafeFile(const TSafeFile&) = delete;
    TSafeFile& operator=(const TSafeFile&) = delete;

    const std::string& Path() const { return path_; }
    // Where the content is written before it takes the file's place; another writer (a
    // printer engine) may write it too, by name.
    const std::string& TemporaryPath() const { return temporary_; }
    void Write(std::string_view bytes);
    // Flushes the temporary file to the disk, reads it back and hands its bytes to accept
    // (an empty one takes anything); when accepted they take the file's place (a new file gets the
    // usual permissions). Stray temporary files of this file are removed afterwards.
    void Commit(const std::function<bool(const std::string& written)>& accept);
    // Told of each step as it is done; for tests, which stop the writer there.
    void SetStepHook(TStepHook hook) { step_ = std::move(hook); }

private:
    [[noreturn]] void fail(const std::string& reason) const;
    [[noreturn]] void failWithSystemReason() const;
    // False when there is no file of the target's name yet; refuses what may not be replaced.
    bool examineTarget(struct stat* status) const;
    void createTemporary();
    std::string unreadReason(std::size_t size) const;
    void replaceTarget();
    void writeIntoTarget(const std::string& bytes);
    void removeTemporary();
    void removeStrays() const;

    std::string path_;
    std::string target_;
    std::string folder_;
    std::string stem_;
    std::string backupStem_;  // a path
    std::string temporary_;
    int descriptor_ = -1;
    bool ownsTemporary_ = false;
    TStepHook step_;
};

// Writes bytes to path through a TSafeFile that accepts only exactly these bytes read back.
void WriteFileSafely(const std::string& path, std::string_view bytes);
