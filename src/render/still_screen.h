#pragma once

#include <optional>

#include "model/game.h"

// What a frame of the title or the ending is drawn from. Nothing on those
// screens moves by itself and their blocks change only when a screen is
// built, so two frames with equal looks are the same picture and the second
// need not be drawn. A resized or uncovered window is redrawn by the window
// system, whatever the look.
struct StillScreenLook {
    GameState state;
    int titleSelection;
    bool helpShown;
    int stageLoads;  // the build the blocks stand from
    bool chooserShown;
    int chooserSelected;

    friend bool operator==(const StillScreenLook&, const StillScreenLook&) = default;
};

// The look of the screen; none while a stage is in play, where every frame
// moves, and none for an ending no frame has shown yet, since its wait starts
// only once one has.
std::optional<StillScreenLook> stillScreenLook(const Game& game);

// The frames a screen needs: every one in play, and on the title or the
// ending only one whose look differs from that of the last one let through.
class StillScreenFrames {
public:
    // Whether a frame asked for now would show anything new; one let
    // through counts as shown.
    bool showsNew(const Game& game);
    // The picture shown is lost (a resized canvas): the next frame is new.
    void forget() { shown_.reset(); }

private:
    std::optional<StillScreenLook> shown_;
};
