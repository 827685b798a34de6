/*
 * Keeps one temporary folder for the life of the process and writes a fuzz target's files into it.
 * The folder is made during static initialisation, before main, and removed by the destructor at
 * normal exit. The other functions take paths relative to it.
 */
#include "fuzz_folder.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class FuzzFolder {
public:
    FuzzFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumbix-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
    }
    ~FuzzFolder()
    {
        // With an error code remove_all reports a failure instead of throwing, which in a
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time.
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The harness's one process-wide object; the game itself keeps none.
FuzzFolder folder;

}  // namespace

const std::filesystem::path& fuzzFolder() { return folder.path(); }

void writeFuzzFile(const std::string& relative, const uint8_t* data, size_t size)
{
    const std::filesystem::path file = folder.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    // Truncating keeps the same file on disk, so hard links to it see the new bytes.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void linkFuzzFile(const std::string& relative, const std::string& alias)
{
    const std::filesystem::path link = folder.path() / alias;
    std::filesystem::create_directories(link.parent_path());
    // Throws if the file does not exist yet or the alias already does.
    std::filesystem::create_hard_link(folder.path() / relative, link);
}
