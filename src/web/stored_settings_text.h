#pragma once

#include <optional>
#include <string_view>

#include "model/settings.h"

// The browser keeps the settings as their three bytes in decimal, joined by
// commas ("8,0,1"). Anything else there (a hand edit, another page's junk)
// reads as nothing stored, so the game starts from its defaults.
std::optional<Settings> parseStoredSettings(std::string_view text);
