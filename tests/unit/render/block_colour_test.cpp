/*
 * Sets the fields of a cell by hand and compares the colour that blockColour picks with exact
 * constants. Several fields can be set at once and the first match wins: a hit count of 0 or more
 * makes the block red, then pushable makes it green, then elevator blue, and a block with none of
 * these is grey.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "render/block_colour.h"
#include "model/cell.h"
#include "support/case_name.h"

namespace {

// The largest float below 0.23f. Colours are compared exactly, so even this last rounding step
// counts.
const Rgb kDarkRed{std::nextafter(0.23f, 0.0f), 0.1f, 0.1f};
const Rgb kBrightRed{0.63f, 0.1f, 0.1f};
const Rgb kGreen{0.2f, 0.35f, 0.2f};
const Rgb kBlue{0.2f, 0.2f, 0.35f};
const Rgb kGrey{0.2f, 0.2f, 0.2f};

struct ColourCase {
    std::string name;
    int hitsLeft;
    int pushable;
    int elevator;
    int fallState;
    Rgb colour;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class BlockColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(BlockColours, FollowTheBlockKindWithRedFirstThenGreenThenBlue)
{
    const ColourCase& c = GetParam();
    Cell cell;
    cell.occupied = 1;
    cell.hitsLeft = c.hitsLeft;
    cell.pushable = c.pushable;
    cell.elevator = c.elevator;
    cell.fallState = c.fallState;
    EXPECT_EQ(blockColour(cell), c.colour);
}

// A hit count of -1 marks a block that is not red, while 0 still gives red, in the same bright
// shade as 1; 2 gives the dark one.
INSTANTIATE_TEST_SUITE_P(ByKind, BlockColours,
                         ::testing::Values(ColourCase{"untouchedRed", 2, 0, 0, -1, kDarkRed},
                                           ColourCase{"redLandedOnOnce", 1, 0, 0, -1, kBrightRed},
                                           ColourCase{"redWithNoHitsLeft", 0, 0, 0, -1, kBrightRed},
                                           ColourCase{"redThatIsAlsoGreenAndBlue", 2, 1, 1, -1, kDarkRed},
                                           ColourCase{"green", -1, 1, 0, -1, kGreen},
                                           ColourCase{"greenThatIsAlsoBlue", -1, 1, 1, -1, kGreen},
                                           ColourCase{"blue", -1, 0, 1, -1, kBlue},
                                           ColourCase{"plain", -1, 0, 0, -1, kGrey},
                                           ColourCase{"fallingPlainStaysGrey", -1, 0, 0, 1, kGrey}),
                         caseName);

}  // namespace
