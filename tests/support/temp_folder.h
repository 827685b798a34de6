#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed again with
// everything in it when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file (creating its folders) below the folder.
    void write(const std::string& relative, const std::vector<int>& bytes) const;
    void write(const std::string& relative, const std::string& text) const;

    // Sets the folder below and every folder in it an hour back, as folders
    // look that have stood a while; links are not followed.
    void ageFolders(const std::string& relative) const;

private:
    std::filesystem::path path_;
};
