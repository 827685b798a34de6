#include "web/stored_settings.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "web/page_calls.h"
#include "web/stored_settings_text.h"
#include "world/settings_file.h"

namespace {

// Room for the longest good text, "255,255,255"; longer text is junk.
constexpr int kStoredCapacity = 16;

}  // namespace

// Junk leaves the game on its defaults and stays stored until a setting
// changes: the defaults count as stored, so they are not written over it.
void StoredSettings::restore()
{
    char text[kStoredCapacity];
    const int length = pageStoredSettings(text, kStoredCapacity);
    const std::optional<Settings> settings =
        length < kStoredCapacity ? parseStoredSettings({text, static_cast<size_t>(length)}) : std::nullopt;
    stored_ = settings.value_or(Settings{});
    if (settings) {
        std::filesystem::create_directories(file_.parent_path());
        writeSettings(file_, *settings);
    }
}

// The bytes stored are the settings file's, written by the game's own code.
void StoredSettings::storeIfChanged(const Settings& settings)
{
    if (stored_ == settings) {
        return;
    }
    if (!writeSettings(file_, settings)) {
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    pageStoreSettings(bytes.data(), static_cast<int>(bytes.size()));
    stored_ = settings;
}
