#pragma once
// Reading a file the program opens: only a regular file, checked without blocking, so that a
// fifo, a device or a folder given as a scenario never freezes the program.

#include <cstddef>
#include <string>

// The first maxBytes bytes of a regular file; raises "Cannot open file " + path otherwise.
// The path is in the file system's own encoding.
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes);
