#include "sound/sound.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "files/regular_file.h"
#include "model/game.h"

namespace {

constexpr int kVolumeStep = 5;

// Reads a whole file, unscrambling each byte. False, with the buffer empty,
// when the file cannot be opened, is not a regular file or is too long for
// the game to hold.
bool readScrambledFile(const std::filesystem::path& file, std::vector<uint8_t>& buffer)
{
    buffer.clear();
    const FileRead read = readRegularFile(file, kSoundFileLimit);
    if (!read.bytes || read.longer) {
        return false;
    }
    buffer.assign(read.bytes->begin(), read.bytes->end());
    for (uint8_t& byte : buffer) {
        // The cast wraps modulo 256, so a stored 0x10 becomes 0xB6.
        byte = static_cast<uint8_t>(byte - kSoundKey);
    }
    return true;
}

}  // namespace

void playSound(Game& game, SoundEffect effect)
{
    if (game.settings.soundOff != 0) {
        return;
    }
    game.platform.playChunk(effect);
}

void loadSound(Game& game, SoundEffect effect)
{
    const auto index = static_cast<size_t>(effect);
    std::vector<uint8_t>& buffer = game.soundBuffers[index];
    // The platform is handed the buffer only if the file was read whole.
    game.soundLoaded[index] = readScrambledFile(game.root / kSoundEffectFiles[index], buffer) &&
                              game.platform.loadSoundChunk(effect, buffer.data(), buffer.size());
}

void changeVolume(Game& game, int menuValue)
{
    Settings& settings = game.settings;
    switch (menuValue) {
    case 1:  // louder
        // The step is clamped: 126 goes to 128, not 131. Either volume entry also turns sound back
        // on, even when the volume is already at its limit.
        settings.volume = std::min(settings.volume + kVolumeStep, kMaxVolume);
        settings.soundOff = 0;
        break;
    case 2:  // softer
        settings.volume = std::max(settings.volume - kVolumeStep, 0);
        settings.soundOff = 0;
        break;
    case 3:  // off
        // The volume is kept, so a later louder or softer continues from it.
        settings.soundOff = 1;
        break;
    default:
        return;
    }
    game.platform.setChunkVolume(settings.volume);
}
