/*
 * Makes, fills and deletes a folder of a test's own, so tests can run side by side without sharing
 * files.
 */
#include "support/temp_folder.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tumbix-test-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, which is then the folder's path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& relative, const std::vector<int>& bytes) const
{
    std::string data;
    for (int b : bytes) {
        data.push_back(static_cast<char>(static_cast<uint8_t>(b)));
    }
    write(relative, data);
}

void TempFolder::write(const std::string& relative, const std::string& text) const
{
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
}

void TempFolder::ageFolders(const std::string& relative) const
{
    namespace fs = std::filesystem;
    const fs::path top = path_ / relative;
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(top, past);
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
        // Looks at the entry itself, not a link's target, so a linked folder elsewhere keeps its
        // time.
        if (fs::is_directory(entry.symlink_status())) {
            fs::last_write_time(entry.path(), past);
        }
    }
}
