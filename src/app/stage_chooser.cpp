/*
 * Runs the title's stage list: openChooser rebuilds the entries and works out how far the player
 * may go, and the two key handlers move the selection, play it or close the list. Entries and the
 * selection count from 0, while savedStage and currentStage count from 1. The selection is clamped
 * to 0 through reached - 1, which keeps locked stages from being played.
 */
#include "app/stage_chooser.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "app/stage_caption.h"
#include "model/game.h"
#include "model/key_codes.h"
#include "sound/sound.h"
#include "world/game_flow.h"
#include "world/stage_par.h"

namespace {

ChooserEntry entryFor(const Game& game, const std::string& path)
{
    const std::filesystem::path file(path);
    return {path, stageNameOfFile(file.parent_path().filename().string()), stageNameOfFile(file.filename().string()),
            readStagePar(game.root / path)};
}

// Entry i is stage i + 1, so solving it opens stage i + 2: a best for entry 4 gives 6. Solving the
// last of 60 gives 61, clamped to 60. The list must not be empty, or the clamp's bounds would
// cross.
int reachedCount(const Game& game, const std::vector<ChooserEntry>& entries)
{
    int reached = game.settings.savedStage;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (game.records.bests.count(entries[i].path) != 0) {
            reached = std::max(reached, static_cast<int>(i) + 2);
        }
    }
    return std::clamp(reached, 1, static_cast<int>(entries.size()));
}

void playSelected(Game& game)
{
    game.chooser.shown = false;
    game.currentStage = game.chooser.selected + 1;
    playSound(game, SoundEffect::Jump);
    loadCurrentStage(game);
}

}  // namespace

void openChooser(Game& game)
{
    StageChooser& chooser = game.chooser;
    const int count = searchStages(game);
    chooser.entries.clear();
    for (int i = 0; i < count; ++i) {
        chooser.entries.push_back(entryFor(game, game.stageList[static_cast<size_t>(i)]));
    }
    chooser.reached = chooser.entries.empty() ? 0 : reachedCount(game, chooser.entries);
    chooser.selected = std::clamp(game.settings.savedStage - 1, 0, std::max(chooser.reached - 1, 0));
    chooser.shown = true;
    game.platform.requestRedisplay();
}

bool chooserKeyDown(Game& game, unsigned char key)
{
    StageChooser& chooser = game.chooser;
    if (!chooser.shown) {
        return false;
    }
    if (key == kKeyEscape || key == kKeyTab) {
        chooser.shown = false;
    } else if (key == kKeyEnter && chooser.reached > 0) {
        playSelected(game);
    }
    // Keys with no use here still return true while the chooser is open.
    game.platform.requestRedisplay();
    return true;
}

bool chooserSpecialKey(Game& game, int key)
{
    StageChooser& chooser = game.chooser;
    if (!chooser.shown || (key != kSpecialKeyUp && key != kSpecialKeyDown)) {
        return chooser.shown;
    }
    const int step = key == kSpecialKeyUp ? -1 : 1;
    const int selected = std::clamp(chooser.selected + step, 0, std::max(chooser.reached - 1, 0));
    // At either end of the list the clamp leaves the selection where it is, and no sound plays.
    if (selected != chooser.selected) {
        chooser.selected = selected;
        playSound(game, SoundEffect::Red1);
    }
    game.platform.requestRedisplay();
    return true;
}
