#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/sound_effect.h"

// The stored bytes of one effect: its WAV file, scrambled for the loader.
std::vector<uint8_t> effectFileBytes(SoundEffect effect);

// Writes all ten effects into SE/ of the game folder, creating it as needed.
// On failure says why in the message and returns false.
bool writeEffectFiles(const std::filesystem::path& gameFolder, std::string& message);
