// A stage file as every loader of the game flow meets it: the title, the one
// listed stage, the ending and a file opened from the menu, all the same
// bytes. Enter starts the stage from the title; the bytes after its cells
// steer the play.
#include <span>

#include "model/game.h"
#include "app/game_loop.h"
#include "app/input.h"
#include "fuzz_folder.h"
#include "fuzz_play.h"
#include "soak/input_alphabet.h"
#include "headless/headless_platform.h"

// The title, the one listed stage and the ending are the file opened from
// the menu under other names, so that an input writes one file.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    writeFuzzFile(kCaseStageFile, nullptr, 0);
    for (const char* alias : {"SYS/tit", "SYS/tha", "STAGE/a.dat"}) {
        linkFuzzFile(kCaseStageFile, alias);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> input(data, size);
    const size_t stageLength = stageFileLength(input);
    writeFuzzFile(kCaseStageFile, data, stageLength);
    const auto [platform, game] = freshFuzzGame();
    initGame(game);
    std::vector<SimEvent> events{{1, SimEventKind::KeyDown, kKeyEnter, {}}};
    const std::vector<SimEvent> played = eventsFromBytes(input.subspan(stageLength));
    events.insert(events.end(), played.begin(), played.end());
    playOrAbort(game, platform, events);
    return 0;
}
