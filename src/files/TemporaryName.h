#pragma once
// The hidden name a file is written under beside it before it takes the file's place:
// ".<name>.morvane-XXXXXX", and the visible name its old content is kept under while it is
// written in place: "<name>.morvane-backup-XXXXXX". A name too long for either within the
// folder's limit is cut at a character and marked with a short hash of the whole name, so that
// every name the folder takes has names beside it that fit, and one file's strays are told
// from another's.

#include <cstddef>
#include <string>

// The temporary name up to the six characters mkstemp fills in; nameMax is the folder's
// longest name in bytes.
std::string TemporaryStem(const std::string& name, std::size_t nameMax);
// The backup's name up to the six characters mkstemp fills in. Never a temporary name: a
// backup is no stray.
std::string BackupStem(const std::string& name, std::size_t nameMax);
// Whether a folder entry is a temporary name of that stem.
bool IsTemporaryName(const std::string& entry, const std::string& stem);
