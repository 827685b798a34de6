#pragma once

#include <string>

// Names each case of a parameterised table after its name field, so a test
// keeps one readable name from build to build.
inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };
