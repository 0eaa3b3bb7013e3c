#include "files/TemporaryName.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

const std::string Marker = ".morvane-";
const std::string BackupMarker = ".morvane-backup-";
constexpr std::size_t RandomLength = 6;

std::string hashOf(const std::string& name)
{
    std::uint32_t hash = 2166136261u;  // FNV-1a: the same in every process and version
    for (const char byte : name)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(hash));
    return text;
}

// At most `bytes` of name, never ending inside a UTF-8 character; a name in another encoding
// loses at most three bytes more.
std::string cutAt(const std::string& name, std::size_t bytes)
{
    std::size_t end = std::min(bytes, name.size());
    for (int back = 0; back < 3 && end > 0 && end < name.size(); ++back) {
        if ((static_cast<unsigned char>(name[end]) & 0xC0) != 0x80)
            break;
        --end;
    }
    return name.substr(0, end);
}

// lead, the name and the marker, the name cut to fit when it must.
std::string stemOf(const std::string& lead, const std::string& name, const std::string& marker, std::size_t nameMax)
{
    const std::string whole = lead + name + marker;
    if (whole.size() + RandomLength <= nameMax)
        return whole;
    const std::string mark = "~" + hashOf(name) + marker;
    const std::size_t fixed = lead.size() + mark.size() + RandomLength;
    return lead + cutAt(name, nameMax > fixed ? nameMax - fixed : 0) + mark;
}

}  // namespace

std::string TemporaryStem(const std::string& name, std::size_t nameMax)
{
    return stemOf(".", name, Marker, nameMax);
}

std::string BackupStem(const std::string& name, std::size_t nameMax)
{
    return stemOf("", name, BackupMarker, nameMax);
}

bool IsTemporaryName(const std::string& entry, const std::string& stem)
{
    return entry.size() == stem.size() + RandomLength && entry.compare(0, stem.size(), stem) == 0;
}
