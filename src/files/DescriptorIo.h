#pragma once
// Whole reads and writes of an open file, retried when a signal interrupts them, and the
// reasons the safe writer gives when a call fails.

#include <string>
#include <string_view>

inline constexpr const char* NotRegularFile = "it is not a regular file";

// What the system says of an errno value: "No space left on device".
std::string SystemReason(int code);

bool WriteAll(int fd, std::string_view bytes);
bool WriteAt(int fd, std::string_view bytes, long long offset);
// The whole file from its start, whatever the descriptor's position.
bool ReadAll(int fd, std::string* bytes);
// Puts the folder's entries on the disk: a new name there outlives a crash. A file system that
// cannot sync a folder (EINVAL) counts as done.
bool SyncFolder(const std::string& folder);
