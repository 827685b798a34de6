#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/game.h"

// Whether two records of one cell are alike in everything play changes; the
// record's own coordinates and box size never change.
bool sameInPlay(const Cell& a, const Cell& b);

// What play has changed in a game at rest since its stage was built: the
// cells that differ from the freshly built grid, the two balls, the goal
// point, jump mode, the refused-push flag and the moves counted. A search keeps thousands of
// them, so only the differences are stored. Any grid of the stage's size
// can stand for `built`, as long as take and restore are given the same.
class PlaySnapshot {
public:
    // Taken from a game whose stage is built as `built` left it.
    static PlaySnapshot take(const Game& game, const std::vector<Cell>& built);

    // Puts the game back into the snapshot's state. The walk and jump
    // requests are cleared, as they are at rest; the camera is left alone.
    void restore(Game& game, const std::vector<Cell>& built) const;

    // Equal for two snapshots of the same state of play.
    const std::string& key() const { return key_; }

private:
    std::vector<std::pair<int32_t, Cell>> changedCells_;
    Ball ball_;
    Ball candidateBall_;
    Vec3f goalPoint_;
    int jumpMode_ = 0;
    int pushBlocked_ = 0;
    int moves_ = 0;  // not part of the key: the same state reached in more moves is the same state
    std::string key_;

    friend bool operator==(const PlaySnapshot&, const PlaySnapshot&) = default;
};
