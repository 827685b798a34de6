#include "solver/hint_request_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/input.h"
#include "solver/hint_search.h"
#include "solver/in_play.h"
#include "support/stage_rows.h"

namespace {

// Three cells along x, the goal at the far end.
const std::vector<int> kPath = stageRows({"...", "###"}, {0, 0, 0}, {{2, 0, 0}});
// A green block to push into a gap on the way to the goal.
const std::vector<int> kPush = stageRows({"..g..", "##.##"}, {0, 0, 0}, {{4, 0, 0}});
// Two pillars too far apart to jump: every move falls out of the world.
const std::vector<int> kPillars = stageRows({"......", "#....#"}, {0, 0, 0}, {{5, 0, 0}});

// The request's answer found elsewhere is the one the player's own game
// finds, from the state of play as it stands.
TEST(HintRequestBytes, AnswerAsTheSearchInThePlayersGameDoes)
{
    struct Case {
        std::string name;
        const std::vector<int>& stage;
        std::function<void(InPlay&)> play;
    };
    const std::vector<Case> cases = {
        {"at the start", kPath, [](InPlay&) {}},
        {"in jump mode, seen from the side", kPath,
         [](InPlay& t) {
             onKeyDown(t.game(), kKeyJumpMode);
             t.game().camera.viewQuadrant = 3;
         }},
        {"a block pushed on the way", kPush,
         [](InPlay& t) {
             onKeyDown(t.game(), 'd');
             t.tick(3);
             onKeyUp(t.game(), 'd');
             t.tick(200);
         }},
        {"no way", kPillars, [](InPlay&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InPlay t(c.stage);
        c.play(t);
        onKeyDown(t.game(), kKeyHint);
        ASSERT_EQ(t.game().hint.status, HintStatus::Wanted);
        const std::vector<uint8_t> bytes = hintRequestBytes(t.game());

        const std::optional<Hint> elsewhere = searchHintRequest(bytes, HintLimits{});
        runWantedHintNow(t.game());

        ASSERT_TRUE(elsewhere);
        EXPECT_EQ(elsewhere->status, t.game().hint.status);
        EXPECT_EQ(elsewhere->moveDir, t.game().hint.moveDir);
        EXPECT_EQ(elsewhere->jump, t.game().hint.jump);
    }
}

TEST(HintRequestBytes, AreRefusedCutShortOrWithMoreAfterThem)
{
    InPlay t(kPath);
    onKeyDown(t.game(), kKeyHint);
    const std::vector<uint8_t> bytes = hintRequestBytes(t.game());
    for (const size_t length : {size_t{0}, size_t{11}, bytes.size() - 1}) {
        EXPECT_FALSE(searchHintRequest(std::span(bytes).first(length), HintLimits{})) << length;
    }
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(searchHintRequest(longer, HintLimits{}));
    EXPECT_TRUE(searchHintRequest(bytes, HintLimits{}));
}

}  // namespace
