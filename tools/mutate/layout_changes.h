#pragma once

#include <optional>
#include <random>
#include <string>

#include "mutate/stage_layout.h"

// The small changes a search tries on a layout.
enum class ChangeKind {
    AddBlock,     // a plain, red or green block in an empty cell that stands on a block
    RemoveBlock,  // a block with nothing on it
    MoveBlock,    // a block one cell sideways, onto a block, with nothing on it before or after
    ChangeType,   // a plain, red or green block becomes another of the three
    MoveStart,    // the start to another empty cell that stands on a block
};

struct LayoutChange {
    ChangeKind kind;
    CellCoords at;
    CellCoords to;     // MoveBlock, MoveStart: where to
    uint8_t type = 0;  // AddBlock, ChangeType: the new type
};

// "add green at 3 4 7", for the printed candidates.
std::string changeText(const LayoutChange& change, const StageLayout& before);

StageLayout appliedChange(const StageLayout& layout, const LayoutChange& change);

// A change of a random kind at a random place, never at the start or the
// goal; nothing when no place for it turns up after a bounded number of tries.
std::optional<LayoutChange> randomChange(const StageLayout& layout, std::mt19937& random);
