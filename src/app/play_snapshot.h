#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/game.h"

// What play has changed in a game at rest since its stage was built: the
// cells that differ from the freshly built grid, the two balls and the goal
// point. A search keeps thousands of them, so only the differences are
// stored.
class PlaySnapshot {
public:
    // Taken from a game whose stage is built as `built` left it.
    static PlaySnapshot take(const Game& game, const std::vector<Cell>& built);

    // Puts the game back into the snapshot's state.
    void restore(Game& game, const std::vector<Cell>& built) const;

    // Equal for two snapshots of the same state of play.
    const std::string& key() const { return key_; }

private:
    std::vector<std::pair<int32_t, Cell>> changedCells_;
    Ball ball_;
    Ball candidateBall_;
    Vec3f goalPoint_;
    std::string key_;
};
