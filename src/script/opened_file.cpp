/*
 * Makes a path absolute against the current folder, without checking that the file exists, and
 * turns a failure into a message.
 */
#include "script/opened_file.h"

#include <filesystem>
#include <system_error>

OpenedFile resolveOpenedFile(const std::string& given)
{
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(given, error);
    if (error) {
        return {{}, "cannot resolve " + given + ": " + error.message()};
    }
    return {file.string(), std::nullopt};
}
