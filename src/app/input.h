#pragma once

#include <array>

#include "model/directions.h"
#include "model/key_codes.h"

struct Game;

// The moveDir each walk key asks for, by viewQuadrant. The keys are
// screen-relative: w away from the viewer, s toward them, a to the left and
// d to the right.
inline constexpr std::array<unsigned char, 4> kWalkKeys = {'w', 's', 'a', 'd'};
inline constexpr std::array<std::array<int, 4>, 4> walkKeyTable = {{
    // kViewPlusY  kViewMinusY  kViewPlusX   kViewMinusX
    {kMovePlusY, kMoveMinusY, kMovePlusX, kMoveMinusX},  // w
    {kMoveMinusY, kMovePlusY, kMoveMinusX, kMovePlusX},  // s
    {kMovePlusX, kMoveMinusX, kMoveMinusY, kMovePlusY},  // a
    {kMoveMinusX, kMovePlusX, kMovePlusY, kMoveMinusY},  // d
}};

void onKeyDown(Game& game, unsigned char key);
void onKeyUp(Game& game, unsigned char key);
void onSpecialKey(Game& game, int key);

void onMainMenu(Game& game, int value);
void onFileMenu(Game& game, int value);
void onSoundMenu(Game& game, int value);
