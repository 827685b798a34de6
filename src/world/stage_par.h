#pragma once

#include <filesystem>
#include <optional>

// The par of a stage: the length of its shortest solution, which the build
// writes beside each shipped stage as a file of the stage's name with the
// extension ".par" holding the number. None when there is no such file or
// it holds anything but a number from 1 to 999999 (and a line break).
std::optional<int> readStagePar(const std::filesystem::path& stageFile);
