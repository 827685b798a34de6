#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/column_stage.h"

// A loose block for an elevator to carry.
struct LoadCase {
    const char* name;
    char block;        // its stage letter; the goal cell has none and is placed as the goal
    int32_t hitsLeft;  // written over the block's count before the ride
    int32_t ghost;
    int32_t pushable;
};

inline void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

inline const std::vector<LoadCase> kLoadCases = {
    {"GreenBlock", 'g', -1, 0, 1},
    {"RedBlockWithOneHitLeft", 'r', 1, 0, 0},
    {"GoalCell", '.', -1, 1, 0},
};

// A column stage whose layers mark the load's cell with 'L'.
struct LoadedStage : ColumnStage {
    LoadedStage(const LoadCase& load, const std::vector<std::string>& layers, std::array<int, 3> start)
        : ColumnStage(drawn(layers, load), start, load.ghost == 1 ? std::optional(cellOfLoad(layers)) : std::nullopt),
          load_(load)
    {
        const std::array<int, 3> c = cellOfLoad(layers);
        cell(c[0], c[1], c[2]).hitsLeft = load.hitsLeft;
    }

    // The load has arrived in the column's layer iz with its kind and count,
    // at rest on its grid position.
    void expectLoadIn(int32_t iz)
    {
        const Cell& cell = at(iz);
        EXPECT_EQ(cell.occupied, 1);
        EXPECT_EQ(cell.falls, 1);
        EXPECT_EQ(cell.hitsLeft, load_.hitsLeft);
        EXPECT_EQ(cell.ghost, load_.ghost);
        EXPECT_EQ(cell.pushable, load_.pushable);
        EXPECT_EQ(cell.fallState, -1);
        EXPECT_EQ(cell.liftMark, 0);
        EXPECT_EQ(cell.centre.z, static_cast<float>(2 * iz));
    }

private:
    static std::array<int, 3> cellOfLoad(const std::vector<std::string>& layers)
    {
        for (size_t iz = 0; iz < layers.size(); ++iz) {
            const size_t ix = layers[iz].find('L');
            if (ix != std::string::npos) {
                return {static_cast<int>(ix), 0, static_cast<int>(iz)};
            }
        }
        ADD_FAILURE() << "no load drawn";
        return {0, 0, 0};
    }

    static std::vector<std::string> drawn(std::vector<std::string> layers, const LoadCase& load)
    {
        const std::array<int, 3> c = cellOfLoad(layers);
        layers[static_cast<size_t>(c[2])][static_cast<size_t>(c[0])] = load.block;
        return layers;
    }

    LoadCase load_;
};
