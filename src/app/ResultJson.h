#pragma once
// The results of a calculation as the command line prints them: "error", "arsam" (columns 2..4,
// rows 1..29) and the eleven half-day arrays, all as the result record holds them.

#include "model/Records.h"

#include <optional>
#include <string>

std::string ResultJson(const TMvUitvoer& results, const std::optional<std::string>& error);
std::string JsonString(const std::string& text);
