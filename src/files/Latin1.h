#pragma once
// The scenario file's texts are single-byte (Latin-1) characters; the program's are UTF-8.

#include <string>
#include <string_view>

std::string Latin1ToUtf8(std::string_view latin1);
// A character that Latin-1 cannot hold, or a byte that is not UTF-8, becomes '?'.
std::string Utf8ToLatin1(std::string_view utf8);
