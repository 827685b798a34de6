#pragma once

#include <filesystem>

#include "model/game.h"
#include "headless/headless_platform.h"

// One game that a process plays input after input in, as the fuzzers do.
// Constructing a Game allocates and fills its 64,000 records, which costs
// far more than a short play; fresh() instead copies a game kept as it was
// constructed into the one in use, into the storage it already has.
class ReusedGame {
public:
    ReusedGame(Platform& platform, const std::filesystem::path& root);
    ReusedGame(const ReusedGame&) = delete;
    ReusedGame& operator=(const ReusedGame&) = delete;

    // The game, every field as a newly constructed one over the same
    // platform and folder has it; initGame is still the caller's.
    Game& fresh();

private:
    HeadlessPlatform pristinePlatform_;
    Game pristine_;
    Game game_;
};
