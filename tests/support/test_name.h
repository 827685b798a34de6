#pragma once

#include <cctype>
#include <string>
#include <string_view>

// A case's description as a test name: letters and digits kept, the rest '_'.
inline std::string asTestName(std::string_view description)
{
    std::string name;
    for (const char c : description) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}
