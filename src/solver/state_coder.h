#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/game.h"

// States of rest packed as what differs from the stage's start: the cells
// whose blocks moved, broke or changed, each as the fields that differ from
// the cell as built, and the ball and the goal as the words that differ
// from the start's. A packed state is its key, which tells states apart,
// followed by the rest of what a restore writes back (the ball's velocity,
// say, which at rest is only the floor's small bounce and no part of which
// state it is).
class StateCoder {
public:
    // For a stage built as `built` leaves it, whose states are told from
    // the game `start` at rest.
    StateCoder(std::vector<Cell> built, const Game& start);

    // The cells of a grid of the stage that differ in play from the built
    // ones, in index order.
    void findChanged(const Grid& grid, std::vector<int32_t>& changed) const;

    // Appends the game's state of rest, whose changed cells are `changed`.
    // The key comes first and is keyLength(packed) bytes long.
    void pack(const Game& game, std::span<const int32_t> changed, std::vector<uint8_t>& out) const;

    // Puts the game back into a packed state. Its grid must differ from the
    // built one only in the cells `changed`, which then holds the state's.
    void unpack(std::span<const uint8_t> packed, Game& game, std::vector<int32_t>& changed) const;

    const std::vector<Cell>& built() const { return built_; }

private:
    std::vector<Cell> built_;
    std::vector<int32_t> builtMovers_;  // the built records a block pass steps
    uint32_t startKeyWords_[7];
    uint32_t startRestWords_[21];
    uint32_t startCandidateWords_[23];
};

// The key of a packed state: equal for two packings of the same state.
std::span<const uint8_t> packedKey(std::span<const uint8_t> packed);
