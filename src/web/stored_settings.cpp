#include "web/stored_settings.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "web/page_calls.h"
#include "world/settings_file.h"

namespace {

// The settings file's size, with room to spare for a damaged longer one.
constexpr int kStoredCapacity = 16;

bool sameSettings(const Settings& a, const Settings& b)
{
    return a.volume == b.volume && a.soundOff == b.soundOff && a.savedStage == b.savedStage;
}

}  // namespace

void StoredSettings::restore() const
{
    uint8_t bytes[kStoredCapacity];
    const int length = pageStoredSettings(bytes, kStoredCapacity);
    if (length == 0) {
        return;
    }
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream(file_, std::ios::binary).write(reinterpret_cast<const char*>(bytes), length);
}

// The bytes stored are the settings file's, written by the game's own code.
void StoredSettings::storeIfChanged(const Settings& settings)
{
    if (stored_ && sameSettings(*stored_, settings)) {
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
