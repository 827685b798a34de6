#pragma once

#include <string>

struct Game;

// What the pop-up menu shows of the game as it opens, on the desktop and on
// the page alike.
struct MenuState {
    bool soundOff;
    int volume;
};

MenuState menuStateOf(const Game& game);

// The sound menu's inactive line: "音量 8 / 128".
std::string volumeLine(MenuState state);
