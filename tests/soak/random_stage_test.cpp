/*
 * Puts the bytes from randomStage through the header reader and check, then weighs the header
 * against the bytes after it. One test draws 400 stages from a single seeded generator and counts
 * the rarer shapes as it goes; the other steps two generators of equal seed together and compares
 * their bytes.
 */
#include <gtest/gtest.h>

#include "soak/random_stage.h"
#include "world/stage_file.h"

namespace {

std::istringstream streamOf(const std::vector<uint8_t>& bytes)
{
    return std::istringstream(std::string(bytes.begin(), bytes.end()));
}

// Over many stages: every one is built by the game, and the shapes, starts
// and file lengths the soak promises all turn up.
TEST(RandomStage, EveryStageIsOneTheGameBuilds)
{
    SoakRandom random(11);
    int large = 0;
    int startOutside = 0;
    int cutShort = 0;
    int runOn = 0;
    for (int n = 0; n < 400; ++n) {
        const std::vector<uint8_t> bytes = randomStage(random);
        std::istringstream in = streamOf(bytes);
        const StageHeader header = readStageHeader(in);
        ASSERT_EQ(checkStageHeader(header), StageRefusal::None) << "stage " << n;
        const int64_t cells = cellCount(header.dims);
        // The header takes the first 9 bytes, so this is how many cells the file really holds: 27
        // bytes for a 3x3x2 stage give 18, a full grid.
        const int64_t length = static_cast<int64_t>(bytes.size()) - 9;
        large += cells > 8000 ? 1 : 0;
        cutShort += length < cells ? 1 : 0;
        runOn += length > cells ? 1 : 0;
        if (!insideGrid(header.dims, header.start.x, header.start.y, header.start.z)) {
            ++startOutside;
        } else if (const int64_t start = cellIndex(header.dims, header.start.x, header.start.y, header.start.z);
                   start < length) {
            // Reached only when the file holds the start cell; a stage cut short before it has no
            // byte here to read.
            EXPECT_EQ(bytes[static_cast<size_t>(9 + start)], kEmpty) << "stage " << n << ": the ball starts in a block";
        }
    }
    EXPECT_GT(large, 0);
    EXPECT_GT(startOutside, 0);
    EXPECT_GT(cutShort, 0);
    EXPECT_GT(runOn, 0);
}

TEST(RandomStage, ASeedGivesTheSameStagesEveryTime)
{
    SoakRandom first(5);
    SoakRandom second(5);
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(randomStage(first), randomStage(second));
    }
}

}  // namespace
