/*
 * Produces the game's sound files: an effect is synthesised, encoded as WAV, scrambled and written
 * to its path under the game folder. Writing stops at the first failure, and files already written
 * stay.
 */
#include "sfx/effect_files.h"

#include <fstream>
#include <system_error>

#include "sound/sound.h"
#include "sfx/fixed_point.h"
#include "sfx/scramble.h"
#include "sfx/sfx_synth.h"
#include "sfx/wav_writer.h"

std::vector<uint8_t> effectFileBytes(SoundEffect effect)
{
    std::vector<uint8_t> bytes = encodeWav(synthesizeEffect(effect), kSampleRate);
    // Scrambling comes last because it covers the WAV header as well as the samples.
    scramble(bytes, kSoundKey);
    return bytes;
}

namespace {

bool writeFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the result.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

bool writeEffectFiles(const std::filesystem::path& gameFolder, std::string& message)
{
    for (int i = 0; i < kSoundEffectCount; ++i) {
        const std::filesystem::path file = gameFolder / kSoundEffectFiles[static_cast<size_t>(i)];
        std::error_code error;
        // With the error code a failure becomes a message instead of an exception; a folder that
        // already exists is no error.
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            message = "cannot create " + file.parent_path().string() + ": " + error.message();
            return false;
        }
        if (!writeFile(file, effectFileBytes(static_cast<SoundEffect>(i)))) {
            message = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}
