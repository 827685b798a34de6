#include "solver/state_coder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "solver/in_play.h"
#include "support/stage_rows.h"
#include "support/test_name.h"

namespace {

// A red, a green and a blue block in a row on a floor, the ball beside them.
const std::vector<int> kStage = stageRows({"....", "rgb.", "####"}, {3, 0, 1});
constexpr int kRed = 0;
constexpr int kGreen = 1;
constexpr int kBlue = 2;

// The grid's records as they stand now.
std::vector<Cell> cellsOf(const Grid& grid)
{
    return {grid.cells.begin(), grid.cells.begin() + static_cast<std::ptrdiff_t>(cellCount(grid.dims))};
}

// A game on the stage at rest on its start, and the coder of its states.
// Only the ball moves as the stage settles, so the records at rest are the
// records as built.
class CodedStage {
public:
    CodedStage() : coder_(cellsOf(play_.game().grid), play_.game()) {}

    Game& game() { return play_.game(); }
    Cell& blockAt(int x) { return game().grid.cells[static_cast<size_t>(cellIndex(game().grid.dims, x, 0, 1))]; }

    std::vector<uint8_t> pack()
    {
        std::vector<int32_t> changed;
        coder_.findChanged(game().grid, changed);
        std::vector<uint8_t> packed;
        coder_.pack(game(), changed, packed);
        return packed;
    }

    std::vector<uint8_t> key()
    {
        const std::vector<uint8_t> packed = pack();
        const std::span<const uint8_t> bytes = packedKey(packed);
        return {bytes.begin(), bytes.end()};
    }

    // Restores a packed state into this game, which stands on the start.
    void unpack(const std::vector<uint8_t>& packed)
    {
        std::vector<int32_t> changed;
        coder_.findChanged(game().grid, changed);
        coder_.unpack(packed, game(), changed);
    }

private:
    InPlay play_{kStage};
    StateCoder coder_;
};

struct StateChange {
    std::string name;
    std::function<void(CodedStage&)> apply;
};

void PrintTo(const StateChange& change, std::ostream* out) { *out << change.name; }

// Each changes one thing a state of rest can differ in.
const std::vector<StateChange> kChanges = {
    {"a red block knocked once", [](CodedStage& s) { s.blockAt(kRed).hitsLeft = 1; }},
    {"a green block sliding", [](CodedStage& s) { s.blockAt(kGreen).slideDir = kSlidePlusX; }},
    {"a block falling", [](CodedStage& s) { s.blockAt(kGreen).fallState = 1; }},
    {"an elevator rising", [](CodedStage& s) { s.blockAt(kBlue).liftDir = -1; }},
    {"a block off its centre", [](CodedStage& s) { s.blockAt(kRed).centre.z -= 0.5f; }},
    {"the ball in jump mode", [](CodedStage& s) { s.game().jumpMode = 1; }},
    {"the ball a cell along", [](CodedStage& s) { s.game().ball.position.y += 2.0f; }},
};

class StateCoderTest : public testing::TestWithParam<StateChange> {};

TEST_P(StateCoderTest, ARestoreWritesBackWhatTheStateDiffersIn)
{
    CodedStage changed;
    GetParam().apply(changed);
    CodedStage restored;
    restored.unpack(changed.pack());
    const GridDims dims = changed.game().grid.dims;
    for (size_t i = 0; i < static_cast<size_t>(cellCount(dims)); ++i) {
        EXPECT_EQ(restored.game().grid.cells[i], changed.game().grid.cells[i]) << "cell " << i;
    }
    EXPECT_EQ(restored.game().ball.position, changed.game().ball.position);
    EXPECT_EQ(restored.game().jumpMode, changed.game().jumpMode);
}

// A block already moved from where it was built is in every key; what else
// it differs in must still tell two states apart.
TEST_P(StateCoderTest, TheKeyTellsTheChangeFromAStateWithoutIt)
{
    CodedStage without;
    CodedStage with;
    for (CodedStage* stage : {&without, &with}) {
        stage->blockAt(kRed).centre.y += 0.25f;
    }
    GetParam().apply(with);
    EXPECT_NE(with.key(), without.key());
}

INSTANTIATE_TEST_SUITE_P(Changes, StateCoderTest, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<StateChange>& change) {
                             return asTestName(change.param.name);
                         });

}  // namespace
