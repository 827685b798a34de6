#include "world/settings_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "files/durable_file.h"
#include "files/regular_file.h"

namespace {

constexpr size_t kSettingsLength = 3;

// The byte at offset as 0..255, or -1 past the end of the file.
int field(const std::string& bytes, size_t offset)
{
    return offset < bytes.size() ? static_cast<uint8_t>(bytes[offset]) : -1;
}

}  // namespace

bool readSettings(const std::filesystem::path& file, Settings& settings)
{
    // A file that cannot be read (a folder or a pipe, say) is as good as absent.
    const FileRead read = readRegularFile(file, kSettingsLength);
    if (!read.bytes) {
        return false;
    }
    settings = {field(*read.bytes, 0), field(*read.bytes, 1), field(*read.bytes, 2)};
    return true;
}

bool writeSettings(const std::filesystem::path& file, const Settings& settings, std::string* problem)
{
    const std::array<uint8_t, 3> bytes = {
        static_cast<uint8_t>(settings.volume),
        static_cast<uint8_t>(settings.soundOff),
        static_cast<uint8_t>(settings.savedStage),
    };
    const std::optional<std::string> failed = replaceFileDurably(file, bytes.data(), bytes.size());
    if (failed && problem != nullptr) {
        *problem = *failed;
    }
    return !failed;
}
