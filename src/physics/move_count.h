#pragma once

struct Game;

// A walk or jump the game has accepted: one move.
void countMoveStart(Game& game);

// After each ball step: a walk that goes on into a further column is one
// move more for each.
void countWalkedColumn(Game& game);
