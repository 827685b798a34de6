#pragma once

#include <filesystem>
#include <string>

#include "model/settings.h"

// Reads the three settings bytes; a missing byte reads -1. False when the
// file cannot be opened or is not a regular file, leaving the settings as
// they were.
bool readSettings(const std::filesystem::path& file, Settings& settings);

// Replaces the file with the low 8 bits of each field, durably (see
// files/durable_file.h), so that a failure or a crash part-way never leaves a
// damaged or empty file. False when it cannot be written, with the reason in
// problem when one is given.
bool writeSettings(const std::filesystem::path& file, const Settings& settings, std::string* problem = nullptr);
