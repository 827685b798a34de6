#pragma once

#include <array>

#include "model/directions.h"

struct Game;

// Special key codes as the window system reports them.
inline constexpr int kSpecialKeyLeft = 100;
inline constexpr int kSpecialKeyUp = 101;
inline constexpr int kSpecialKeyRight = 102;
inline constexpr int kSpecialKeyDown = 103;
inline constexpr int kSpecialKeyF1 = 1;
inline constexpr unsigned char kKeyEnter = 13;
inline constexpr unsigned char kKeyBackspace = 8;

inline constexpr unsigned char kKeyJumpMode = 'x';
inline constexpr unsigned char kKeyRestart = 'r';  // as the main menu's restart
inline constexpr unsigned char kKeyUndo = 'u';     // Backspace too
inline constexpr unsigned char kKeyHint = 'h';

// The moveDir each walk key asks for, by viewQuadrant. The keys are
// screen-relative: w away from the viewer, s toward them, a to the left and
// d to the right.
inline constexpr std::array<unsigned char, 4> kWalkKeys = {'w', 's', 'a', 'd'};
inline constexpr std::array<std::array<int, 4>, 4> walkKeyTable = {{
    // kViewPlusY  kViewMinusY  kViewPlusX   kViewMinusX
    {kMovePlusY,  kMoveMinusY, kMovePlusX,  kMoveMinusX},  // w
    {kMoveMinusY, kMovePlusY,  kMoveMinusX, kMovePlusX},   // s
    {kMovePlusX,  kMoveMinusX, kMoveMinusY, kMovePlusY},   // a
    {kMoveMinusX, kMovePlusX,  kMovePlusY,  kMoveMinusY},  // d
}};

void onKeyDown(Game& game, unsigned char key);
void onKeyUp(Game& game, unsigned char key);
void onSpecialKey(Game& game, int key);

void onMainMenu(Game& game, int value);
void onFileMenu(Game& game, int value);
void onSoundMenu(Game& game, int value);
