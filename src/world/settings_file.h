#pragma once

#include <filesystem>

#include "model/settings.h"

// Reads the three settings bytes; a missing byte reads -1. False when the
// file cannot be opened, leaving the settings as they were.
bool readSettings(const std::filesystem::path& file, Settings& settings);

// Replaces the file with the low 8 bits of each field, so that a failure
// part-way never leaves a damaged or empty file. False when it cannot be
// written.
bool writeSettings(const std::filesystem::path& file, const Settings& settings);
