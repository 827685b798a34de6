/*
 * Checks start-up, exit and the timer on a real Game over a temporary folder and the headless
 * platform. Start-up finds its files in that folder, and the results are read from the game's
 * fields, the platform's records and the settings bytes written at exit. The timer tests run whole
 * ticks, so each step includes the clock, onTimer and the frame's state changes, which together
 * take the ending from drawing through its wait to the title.
 */
#include "app/game_loop.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/input.h"
#include "support/scenario.h"
#include "unit/app/game_files.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCannotOpenFile = "ファイルを開けませんでした。";
// Differs from the width of each other stage used here, so dimX 7 proves that the title was
// loaded.
constexpr int kTitleWidth = 7;

// The references point into this object's own s, so s must be declared first and a GameFolder must
// not be copied.
struct GameFolder {
    Scenario s;
    Game& game = s.game;
    HeadlessPlatform& platform = s.platform;

    fs::path settingsFile() const { return s.folder.path() / "SYS/sys"; }
    void writeTitle() const { s.folder.write("SYS/tit", stageOfWidth(kTitleWidth)); }
};

TEST(InitGame, ReadsTheSettingsLoadsTheSoundsAndShowsTheTitle)
{
    GameFolder f;
    // Volume 128, sound off, saved stage 3: one byte each, in that order.
    f.s.folder.write("SYS/sys", std::vector<int>{128, 1, 3});
    f.writeTitle();
    f.s.folder.write("SE/goal", std::vector<int>{1, 2});
    f.s.folder.write("SE/stop", std::vector<int>{3});
    // An empty file must count as not loaded, like the effects with no file at all.
    f.s.folder.write("SE/jump", std::string());
    // Leftovers that start-up has to reset, to 1 and 0.
    f.game.currentStage = 6;
    f.game.pushBlocked = 1;

    initGame(f.game);

    EXPECT_TRUE(f.game.settingsRead);
    EXPECT_EQ(f.game.settings.volume, 128);
    EXPECT_EQ(f.game.settings.soundOff, 1);
    EXPECT_EQ(f.game.settings.savedStage, 3);
    std::array<bool, kSoundEffectCount> loaded{};
    loaded[static_cast<size_t>(SoundEffect::Goal)] = true;
    loaded[static_cast<size_t>(SoundEffect::Stop)] = true;
    EXPECT_EQ(f.game.soundLoaded, loaded);
    EXPECT_EQ(f.platform.chunkVolume, 128);
    EXPECT_EQ(f.game.currentStage, 1);
    EXPECT_EQ(f.game.pushBlocked, 0);
    EXPECT_EQ(f.game.state, GameState::Title);
    EXPECT_EQ(f.game.grid.dims.dimX, kTitleWidth);
    EXPECT_TRUE(f.platform.playedSounds.empty());  // the title's sound, muted
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(InitGame, AFirstRunStartsFromTheDefaults)
{
    GameFolder f;
    f.writeTitle();

    initGame(f.game);

    // Set even though there was no file; otherwise exit would not write the defaults out.
    EXPECT_TRUE(f.game.settingsRead);
    EXPECT_EQ(f.game.settings.volume, 8);
    EXPECT_EQ(f.game.settings.soundOff, 0);
    EXPECT_EQ(f.game.settings.savedStage, 1);
    EXPECT_EQ(f.platform.chunkVolume, 8);
    EXPECT_EQ(f.platform.playedSounds, std::vector<SoundEffect>{SoundEffect::Goal});
}

TEST(InitGame, AMissingTitleIsReportedAndStartUpGoesOn)
{
    GameFolder f;

    initGame(f.game);

    EXPECT_EQ(f.game.state, GameState::Title);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].text, kCannotOpenFile);
    EXPECT_TRUE(f.game.settingsRead);
}

TEST(OnExit, WritesTheSettingsOnlyAfterStartUpReadThem)
{
    GameFolder f;
    f.s.folder.write("SYS/sys", std::vector<int>{40, 1, 9});
    // Unlike the file, so a write at exit before start-up would show. After start-up the file's
    // 40,1,9 replaces these values, and only the volume, changed to 45, differs at the end.
    f.game.settings = {20, 0, 2};

    onExit(f.game);
    EXPECT_EQ(fileBytes(f.settingsFile()), (std::vector<int>{40, 1, 9}));

    initGame(f.game);
    f.game.settings.volume = 45;
    onExit(f.game);
    EXPECT_EQ(fileBytes(f.settingsFile()), (std::vector<int>{45, 1, 9}));
}

TEST(OnExit, AFirstRunLeavesTheDefaults)
{
    GameFolder f;
    fs::create_directories(f.s.folder.path() / "SYS");

    initGame(f.game);
    onExit(f.game);

    EXPECT_EQ(fileBytes(f.settingsFile()), (std::vector<int>{8, 0, 1}));
}

TEST(OnExit, KeepsWhatTheRunChanged)
{
    GameFolder f;
    f.s.folder.write("SYS/sys", std::vector<int>{128, 1, 3});
    f.writeTitle();
    for (int n = 1; n <= 4; ++n) {
        // Stage n is n cells wide, so dimX names the stage that was loaded.
        f.s.folder.write("STAGE/" + std::to_string(n) + ".dat", stageOfWidth(n));
    }
    initGame(f.game);

    onSpecialKey(f.game, kSpecialKeyDown);  // continue
    onKeyDown(f.game, kKeyEnter);
    // The restart from the main menu loads this stage and exit saves it: the saved 3 becomes 4,
    // while the sound menu turns the off flag from 1 to 0.
    f.game.currentStage = 4;
    onMainMenu(f.game, 1);
    onSoundMenu(f.game, 1);
    onExit(f.game);

    EXPECT_EQ(f.game.grid.dims.dimX, 4);
    EXPECT_EQ(fileBytes(f.settingsFile()), (std::vector<int>{128, 0, 4}));
}

struct CellSnapshot {
    int32_t occupied;
    Vec3f centre;
    friend bool operator==(const CellSnapshot&, const CellSnapshot&) = default;
};

std::vector<CellSnapshot> snapshot(const Grid& grid)
{
    std::vector<CellSnapshot> cells;
    for (int64_t i = 0; i < cellCount(grid.dims); ++i) {
        const Cell& cell = grid.cells[static_cast<size_t>(i)];
        cells.push_back({cell.occupied, cell.centre});
    }
    return cells;
}

// 2x1x3: the ball starts two cells above a block, the goal beside that block.
const std::vector<int> kDropStage{2, 1, 3, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 1, 0};

TEST(OnTimer, OnlyAStageInPlayMovesAnything)
{
    struct Case {
        GameState state;
        bool moves;
    };
    for (const Case c : {Case{GameState::Title, false}, Case{GameState::Ending, false}, Case{GameState::Stage, true},
                         Case{GameState::OpenedStage, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // A new game for each state, so the platform's counts start from zero.
        Scenario s;
        s.loadStage(kDropStage, c.state);
        const Vec3f start = s.game.ball.position;
        const std::vector<CellSnapshot> cells = snapshot(s.game.grid);

        s.tick(30);

        EXPECT_EQ(s.game.ball.position != start, c.moves);
        // The drop moves the ball alone; no cell may shift even in play.
        EXPECT_EQ(snapshot(s.game.grid), cells);
        EXPECT_EQ(s.platform.redisplayRequests, 30);
        EXPECT_EQ(s.platform.armedTicks, 30);
        EXPECT_EQ(s.platform.waitedMs, 0u);
    }
}

TEST(OnTimer, TheEndingWaitsThenReturnsToTheTitle)
{
    GameFolder f;
    f.writeTitle();
    f.s.loadStage(kDropStage, GameState::Ending);
    // Set by hand to stand for an ending already entered and drawn, so the very next tick may
    // begin the wait.
    f.game.endingCounter = 1;
    f.game.endingDrawn = true;

    f.s.tick();

    EXPECT_EQ(f.platform.redisplayRequests, 1);
    EXPECT_EQ(f.platform.armedTicks, 1);
    // The headless platform lets waits pass at once here, so the full six seconds and the return
    // to the title fit in one tick.
    EXPECT_EQ(f.platform.waitedMs, 6000u);
    EXPECT_EQ(f.game.state, GameState::Title);
    EXPECT_EQ(f.game.endingCounter, 0);
    EXPECT_EQ(f.game.grid.dims.dimX, kTitleWidth);
    EXPECT_EQ(f.platform.playedSounds, std::vector<SoundEffect>{SoundEffect::Goal});

    f.s.tick();
    EXPECT_EQ(f.platform.waitedMs, 6000u);
    EXPECT_EQ(f.game.state, GameState::Title);
}

TEST(OnTimer, OnARealClockTheEndingKeepsDrawingThroughItsWait)
{
    GameFolder f;
    f.platform.waitsPassAtOnce = false;
    f.writeTitle();
    f.s.loadStage(kDropStage, GameState::Ending);
    f.game.endingCounter = 1;
    f.game.endingDrawn = true;

    // The first tick starts the wait, so at 10 ms a tick the 600th is 5990 ms into it and the
    // 601st completes 6000.
    f.s.tick(600);

    EXPECT_EQ(f.platform.redisplayRequests, 600);
    EXPECT_EQ(f.platform.armedTicks, 600);
    EXPECT_EQ(f.game.state, GameState::Ending);
    EXPECT_TRUE(f.platform.playedSounds.empty());

    f.s.tick();
    EXPECT_EQ(f.game.state, GameState::Title);
    EXPECT_EQ(f.game.grid.dims.dimX, kTitleWidth);
    EXPECT_EQ(f.platform.waitedMs, 6000u);
}

TEST(OnTimer, TheEndingIsDrawnBeforeItsWaitEvenWhenEnteredFromTheTitle)
{
    // With no stages, Enter on the title goes straight to the ending; the
    // key asks for no frame, so the first tick after it must not wait yet.
    GameFolder f;
    f.writeTitle();
    f.s.folder.write("SYS/tha", stageOfWidth(kTitleWidth + 1));
    initGame(f.game);
    f.s.tick();
    onKeyDown(f.game, kKeyEnter);
    ASSERT_EQ(f.game.state, GameState::Ending);

    f.s.tick();
    EXPECT_EQ(f.platform.waitedMs, 0u);
    EXPECT_TRUE(f.game.endingDrawn);

    // The ending was drawn by the tick before, so now the wait may start.
    f.s.tick();
    EXPECT_EQ(f.platform.waitedMs, 6000u);
    EXPECT_EQ(f.game.state, GameState::Title);
}

}  // namespace
