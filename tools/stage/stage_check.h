#pragma once

#include <string>
#include <vector>

#include "world/stage_bytes.h"

enum class FindingKind {
    Refusal,  // the game will not build the stage
    Warning,  // the game builds it, but not as the bytes may mean
};

struct StageFinding {
    FindingKind kind;
    std::string text;

    bool operator==(const StageFinding&) const = default;
};

// Everything about a stage file that keeps the game from loading it, or
// that the game quietly works around, in this order: the header's refusal,
// a missing end of the cells, type values other than 0..4, trailing bytes.
std::vector<StageFinding> checkStage(const StageBytes& bytes);

// The most cells of unknown type one finding names.
inline constexpr int kListedUnknownCells = 20;
