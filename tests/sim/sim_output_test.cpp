/*
 * Checks the text the runner prints, by calling formatFloat, jsonString, writeStateLine and
 * cellsJson directly instead of starting the binary. Numbers must read back as the same float, and
 * whole lines are compared character by character, so a change in member order or number format
 * fails here. The game behind the state lines is filled in by hand and never ticks.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "model/game.h"
#include "headless/headless_platform.h"
#include "sim/sim_output.h"

namespace {

// The float the text reads back as, through the C library's own reader.
float readBack(const std::string& text)
{
    // strtof leaves end at the first character it did not use, so anything but the terminator
    // there means that part of the text is not a number.
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << text;
    return value;
}

void expectRoundTrip(float value)
{
    const std::string text = formatFloat(value);
    // Compares bits because == takes 0 and -0 as equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(readBack(text)), std::bit_cast<uint32_t>(value)) << text;
}

TEST(FormatFloat, PrintsNineSignificantDigitsAtMost)
{
    // Nine significant digits are enough to tell any two floats apart. Trailing zeros are dropped,
    // so 2.0f gives "2", while 0.1f shows its stored value. 0.0001f is stored slightly below 1e-4,
    // which is why it comes out in exponent form.
    const std::vector<std::pair<float, std::string>> cases{
        {0.0f, "0"},
        {-0.0f, "-0"},
        {2.0f, "2"},
        {-0.5f, "-0.5"},
        {0.1f, "0.100000001"},
        {0.14142f, "0.141420007"},
        {0.0001f, "9.99999975e-05"},
        {16777216.0f, "16777216"},
        {123456792.0f, "123456792"},
        {1e10f, "1e+10"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatFloat(value), text);
    }
}

TEST(FormatFloat, EveryFloatReadsBackAsItself)
{
    // The ends of the range, the smallest subnormal, and the two neighbours of 1, which differ
    // from it only in the last digits printed.
    for (const float value : {FLT_MIN, -FLT_MIN, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN, std::nextafter(1.0f, 2.0f),
                              std::nextafter(1.0f, 0.0f), 0.14142f, 0.0875f, 0.8f}) {
        expectRoundTrip(value);
    }
    // A spread of bit patterns over every exponent and sign.
    for (uint64_t bits = 0; bits <= UINT32_MAX; bits += 65521) {
        // The counter has 64 bits because a 32-bit one would wrap and never pass UINT32_MAX. Each
        // exponent spans 2^23 patterns, so a step of 65521 lands in it about 128 times for each
        // sign.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        if (std::isfinite(value)) {
            expectRoundTrip(value);
        }
    }
}

TEST(JsonString, EscapesOnlyWhatJsonRequires)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "\"\""},
        {"plain text", "\"plain text\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"line\nnext\ttab\r", "\"line\\u000anext\\u0009tab\\u000d\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
        {"ファイルを開けませんでした。", "\"ファイルを開けませんでした。\""},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(jsonString(text), json);
    }
}

// A game whose printed values all differ, with nothing run.
class StateLine : public testing::Test {
protected:
    StateLine()
    {
        game.state = GameState::OpenedStage;
        game.currentStage = 3;
        game.settings.savedStage = 4;
        game.ball.position = {2.0f, -0.5f, 0.1f};
        game.ball.velocity = {0.14142f, 0.0f, -0.0f};
        game.goalMarker.position = {4.0f, 6.0f, 8.0f};
        game.goalTimer = 5;
        game.moveDir = 4;
        game.moving = 1;
        game.keyReleased = 0;
        game.jumpMode = 1;
        game.jumpState = 2;
        game.pushBlocked = 1;
        game.camera.viewQuadrant = 3;
        platform.playedSounds = {SoundEffect::Jump, SoundEffect::Stop};
        // One message has a caption and one has none; the expected line holds only their texts.
        platform.messages = {{"caption", "first"}, {"", "second"}};
        initGrid(game.grid, 1, 1, 1);
        makeRedBlock(game.grid, 0, 0, 0);
    }

    std::string line(LineKind kind) const
    {
        // Tests call this several times and expect the same sounds each time, so writeStateLine
        // must not clear the platform's lists.
        std::ostringstream out;
        writeStateLine(out, game, platform, 12, kind);
        return out.str();
    }

    // Has to stay above game, which is constructed from it: members are initialised in the order
    // of declaration.
    HeadlessPlatform platform;
    Game game{platform, "."};
};

const std::string kStateMembers =
    R"({"tick":12,"state":"OpenedStage","currentStage":3,"savedStage":4,"pos":[2,-0.5,0.100000001],)"
    R"("vel":[0.141420007,0,-0],"goal":[4,6,8],"goalTimer":5,"moveDir":4,"moving":1,"keyReleased":0,)"
    R"("jumpMode":1,"jumpState":2,"pushBlocked":1,"viewQuadrant":3,"sounds":["Jump","Stop"],)"
    R"("messages":["first","second"])";

// The fractions are the stored floats in nine digits: 0.8f prints as 0.800000012 and 0.0001f as
// 9.99999975e-05.
const std::string kRedBlockCells =
    R"([{"index":0,"centre":[0,0,0],"halfSize":[1,1,1],"epsilon":9.99999975e-05,"occupied":1,"ix":0,"iy":0,)"
    R"("iz":0,"bounce":0.800000012,"hitsLeft":2,"falls":1,"pushable":0,"elevator":0,"liftMark":0,"ghost":0,)"
    R"("slideDir":-1,"fallState":-1,"liftDir":0}])";

// The three kinds share the same start and differ in the tail: Trace adds nothing, TraceWithCells
// adds the cells, and Final adds the cells and the closing "final" member.
TEST_F(StateLine, HasEveryMemberInItsOrder)
{
    EXPECT_EQ(line(LineKind::Trace), kStateMembers + "}\n");
    EXPECT_EQ(line(LineKind::TraceWithCells), kStateMembers + ",\"cells\":" + kRedBlockCells + "}\n");
    EXPECT_EQ(line(LineKind::Final), kStateMembers + ",\"cells\":" + kRedBlockCells + ",\"final\":true}\n");
}

TEST_F(StateLine, NamesEachStateAndEachSound)
{
    const std::vector<std::pair<GameState, std::string>> states{{GameState::Title, "\"state\":\"Title\""},
                                                                {GameState::Stage, "\"state\":\"Stage\""},
                                                                {GameState::Ending, "\"state\":\"Ending\""}};
    for (const auto& [state, member] : states) {
        game.state = state;
        EXPECT_NE(line(LineKind::Trace).find(member), std::string::npos) << member;
    }
    platform.playedSounds = {SoundEffect::Goal,     SoundEffect::Red1,  SoundEffect::Red2, SoundEffect::Elevator,
                             SoundEffect::Fall,     SoundEffect::Green, SoundEffect::Jump, SoundEffect::ModeNormal,
                             SoundEffect::ModeJump, SoundEffect::Stop};
    EXPECT_NE(line(LineKind::Trace)
                  .find(R"("sounds":["Goal","Red1","Red2","Elevator","Fall","Green","Jump",)"
                        R"("ModeNormal","ModeJump","Stop"])"),
              std::string::npos);
}

TEST(CellsJson, ListsBlocksAndLiftMarksOfTheLoadedGridOnly)
{
    // A 2x2x1 grid uses cells 0 to 3. A cell is listed when it is occupied or has a lift mark, so
    // 1 and 2 appear, 3 does not despite its hitsLeft, and 4 lies outside the grid though the
    // array holds it.
    Grid grid;
    initGrid(grid, 2, 2, 1);
    makeGoalCell(grid, 1, 0, 0);
    grid.cells[2].liftMark = -1;  // an empty cell a sinking elevator enters
    grid.cells[3].hitsLeft = 7;   // empty, whatever else it holds
    grid.cells[4].occupied = 1;   // a leftover past the grid's last cell
    const std::string json = cellsJson(grid);
    // Eleven characters reach just past the first index, which shows that the empty cell 0 was
    // skipped.
    EXPECT_EQ(json.substr(0, 11), R"([{"index":1)");
    EXPECT_NE(json.find(R"(},{"index":2,"centre":[0,2,0],)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("liftMark":-1,)"), std::string::npos) << json;
    EXPECT_EQ(json.find(R"("index":3)"), std::string::npos) << json;
    EXPECT_EQ(json.find(R"("index":4)"), std::string::npos) << json;

    initGrid(grid, 0, 0, 0);
    EXPECT_EQ(cellsJson(grid), "[]");
}

}  // namespace
