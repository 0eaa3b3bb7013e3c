#pragma once
// TSafeFile: writing a file the program keeps. The content goes to a temporary file beside
// it (".<name>.morvane-XXXXXX"), is checked through to the disk and read back, and only then
// takes the file's place, in one step. On any failure the old file stays as it was and no
// temporary file is left; a failure is an Exception "Cannot create file <path>".

#include <functional>
#include <string>
#include <string_view>

class TSafeFile {
public:
    // Creates the temporary file beside path (in the file system's encoding); a path that
    // is a link writes the file it links to.
    explicit TSafeFile(const std::string& path);
    // Removes the temporary file unless committed.
    ~TSafeFile();
    TSafeFile(const TSafeFile&) = delete;
    TSafeFile& operator=(const TSafeFile&) = delete;

    const std::string& Path() const { return path_; }
    // Where the content is written before it takes the file's place; another writer (a
    // printer engine) may write it too.
    const std::string& TemporaryPath() const { return temporary_; }
    void Write(std::string_view bytes);
    // Flushes the temporary file to the disk, reads it back and hands its bytes to accept;
    // when accepted it gets the old file's permissions (a new file the usual ones) and takes
    // its place. Stray temporary files of earlier saves of this file are removed afterwards.
    void Commit(const std::function<bool(const std::string& written)>& accept);

private:
    [[noreturn]] void fail();

    std::string path_;
    std::string temporary_;
    int descriptor_ = -1;
    bool committed_ = false;
};

// Writes bytes to path through a TSafeFile that accepts only exactly these bytes read back.
void WriteFileSafely(const std::string& path, std::string_view bytes);
