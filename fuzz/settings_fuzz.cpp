// The settings file: read as it stands, then a whole run from start-up
// through the title's continue entry (which takes the saved stage) and the
// sound menu to the exit, which must write the settings back.
#include <cstdio>
#include <cstdlib>
#include <span>

#include "model/game.h"
#include "app/game_loop.h"
#include "app/input.h"
#include "world/settings_file.h"
#include "fuzz_folder.h"
#include "fuzz_play.h"
#include "headless/headless_platform.h"
#include "soak/stage_collection.h"

namespace {

constexpr size_t kSettingsBytes = 3;

// Two small stages the continue entry can name, and a title: a floor under
// the start with the goal two cells along.
constexpr uint8_t kStage[] = {3, 1, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 1, 1};

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void expectReadAsStored(std::span<const uint8_t> input, const Settings& read)
{
    const int fields[kSettingsBytes] = {read.volume, read.soundOff, read.savedStage};
    for (size_t i = 0; i < kSettingsBytes; ++i) {
        if (fields[i] != (i < input.size() ? input[i] : -1)) {
            fail("a settings field does not read as its byte");
        }
    }
}

void expectWrittenBack(const Settings& settings)
{
    const std::vector<uint8_t> written = fileBytes(fuzzFolder() / "SYS/sys");
    const int fields[kSettingsBytes] = {settings.volume, settings.soundOff, settings.savedStage};
    if (written.size() != kSettingsBytes) {
        fail("the exit did not write three settings bytes");
    }
    for (size_t i = 0; i < kSettingsBytes; ++i) {
        if (written[i] != static_cast<uint8_t>(fields[i])) {
            fail("a settings byte is not its field's low 8 bits");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const char* file : {"SYS/tit", "STAGE/a.dat", "STAGE/b.dat"}) {
        writeFuzzFile(file, kStage, sizeof kStage);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> input(data, size);
    writeFuzzFile("SYS/sys", data, size);
    Settings read;
    if (!readSettings(fuzzFolder() / "SYS/sys", read)) {
        fail("a settings file that exists could not be read");
    }
    expectReadAsStored(input, read);

    const auto [platform, game] = freshFuzzGame();
    initGame(game);
    const std::vector<SimEvent> events = {
        {1, SimEventKind::SpecialKey, kSpecialKeyDown, {}},
        {1, SimEventKind::KeyDown, kKeyEnter, {}},
        {2, SimEventKind::SoundMenu, 1, {}},
        {3, SimEventKind::SoundMenu, 2, {}},
        {4, SimEventKind::KeyDown, 'd', {}},
    };
    playOrAbort(game, platform, events);
    onExit(game);
    expectWrittenBack(game.settings);
    return 0;
}
