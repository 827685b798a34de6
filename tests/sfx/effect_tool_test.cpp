/*
 * Checks that the effect tool writes the same files whenever and wherever it runs, and that it
 * refuses bad arguments. The bytes come from three sources: files written by running the tool,
 * files already in the game folder, and the library called directly in this process. All are
 * gathered into arrays in SoundEffect order, so whole sets can be compared at once. Recorded
 * digests tie the library's output to fixed values, which comparing fresh runs with each other
 * could not do.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/sound_effect.h"
#include "sfx/effect_files.h"
#include "support/shell_run.h"
#include "sfx/read_bytes.h"
#include "support/temp_folder.h"

namespace {

// Runs the tool built beside the tests; its exit code, or -1 when it did not
// exit normally.
int runTool(const std::string& arguments)
{
    // The arguments go to the shell as they are, so callers must quote paths themselves. Error
    // output is dropped because some cases fail on purpose.
    const std::string command = shellQuoted(TUMBIX_SFX_TOOL) + " " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using EffectBytes = std::array<std::vector<uint8_t>, kSoundEffectCount>;

// Calls bytesOf with each effect's index; the same index picks the file name, the enum value and
// the slot in the result.
template <typename BytesOf>
EffectBytes collect(BytesOf bytesOf)
{
    EffectBytes all;
    for (size_t i = 0; i < kSoundEffectNames.size(); ++i) {
        all[i] = bytesOf(i);
    }
    return all;
}

EffectBytes filesIn(const std::filesystem::path& gameFolder)
{
    return collect([&](size_t i) { return readBytes(gameFolder / kSoundEffectFiles[i]); });
}

EffectBytes freshlySynthesised()
{
    return collect([](size_t i) { return effectFileBytes(static_cast<SoundEffect>(i)); });
}

TEST(EffectTool, WritesTheSameBytesOnEveryRun)
{
    const TempFolder first;
    const TempFolder second;
    ASSERT_EQ(runTool(shellQuoted(first.path())), 0);
    ASSERT_EQ(runTool(shellQuoted(second.path())), 0);
    EXPECT_EQ(filesIn(first.path()), filesIn(second.path()));
    // Two runs could agree on the same wrong or missing files, as an unreadable file reads as
    // empty; the library's own bytes rule that out.
    EXPECT_EQ(filesIn(first.path()), freshlySynthesised());
}

// 64-bit FNV-1a: a fingerprint of the exact bytes.
uint64_t digestOf(const std::vector<uint8_t>& bytes)
{
    uint64_t hash = 0xcbf29ce484222325u;
    for (uint8_t b : bytes) {
        // The product wraps modulo 2^64, as the hash intends, and the xor must come before the
        // multiplication.
        hash = (hash ^ b) * 0x100000001b3u;
    }
    return hash;
}

// Recorded from one build. Every build type and machine must reproduce them;
// after a deliberate change to a voice, record the new value here.
const std::array<uint64_t, kSoundEffectCount> kRecordedDigests = {
    0x73463279e25b6159u,  // Goal
    0x4e959119f9a33efcu,  // Red1
    0xb16972de791a3218u,  // Red2
    0x1a19c1c4c1904d3cu,  // Elevator
    0x25da840facc09aa2u,  // Fall
    0x0bea0fc0c4959041u,  // Green
    0x70d3e2c7fc746ce5u,  // Jump
    0x938e383f0246c13eu,  // ModeNormal
    0x4acd3faf3fce7ef4u,  // ModeJump
    0x886001bd62d59b83u,  // Stop
};

TEST(EffectTool, EveryBuildWritesTheRecordedBytes)
{
    const auto files = freshlySynthesised();
    for (size_t i = 0; i < kSoundEffectNames.size(); ++i) {
        // A mismatch prints the new digest in hex, ready to be recorded, though without leading
        // zeros.
        EXPECT_EQ(digestOf(files[i]), kRecordedDigests[i])
            << kSoundEffectNames[i] << std::hex << " digest 0x" << digestOf(files[i]);
    }
}

TEST(EffectTool, TheBuildLaidTheCurrentEffectsIntoTheGameFolder)
{
    EXPECT_EQ(filesIn(TUMBIX_GAME_DIR), freshlySynthesised());
}

TEST(EffectTool, FailsWithoutWritingOnABadCommandLineOrFolder)
{
    const TempFolder folder;
    // A plain file at this path keeps the tool from using it as a folder.
    folder.write("occupied", std::string("a file where the game folder should be"));
    struct Case {
        std::string arguments;
        int exitCode;
    };
    const Case cases[] = {
        {"", 2},
        {shellQuoted(folder.path()) + " " + shellQuoted(folder.path()), 2},
        {shellQuoted(folder.path() / "occupied"), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runTool(c.arguments), c.exitCode) << "arguments: " << c.arguments;
    }
    // The case with two arguments names a usable folder, so a tool that merely ignored the second
    // would leave its output here.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "SE"));
}

}  // namespace
