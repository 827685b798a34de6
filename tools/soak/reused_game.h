#pragma once

#include <cstdint>
#include <filesystem>

#include "model/game.h"

// One game that a process plays input after input in, as the fuzzers do.
// Constructing a Game allocates and fills its 64,000 records, which costs
// far more than a short play; restore() instead copies a game kept as it
// was constructed into the one in use, into the storage it already has.
class ReusedGame {
public:
    ReusedGame(Platform& platform, const std::filesystem::path& root);
    ReusedGame(const ReusedGame&) = delete;
    ReusedGame& operator=(const ReusedGame&) = delete;

    // The game: every field as a newly constructed one over the same
    // platform and folder has it, until played, and again after restore().
    // initGame is still the caller's.
    Game& game() { return game_; }

    // Puts the game back as constructed. What a play made it hold is freed
    // here, not kept for the next: libFuzzer takes an input that leaves more
    // allocations than frees behind for a leak and runs it again, so a
    // harness restores the game before its input's run ends.
    void restore();

    // As restore(), for a game whose every load since the last restore read
    // the same stage: the grid has had two shapes at most, the one it was
    // built with and the one it has now. Only the records a load or a play
    // of either shape can write are copied back, and a small stage's are a
    // sliver of the 64,000.
    void restoreAfterOneStage();

private:
    void restoreRecords(int64_t records);

    // The record as constructed, its grid moved out into pristineGrid_ and
    // left empty, so that copying the record does not copy the 64,000.
    GameRecord pristine_;
    Grid pristineGrid_;
    Game game_;
};
