#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

class HeadlessPlatform;
struct Game;
struct Grid;

// Nine significant digits in the shortest of fixed or exponent form: enough
// for every float to read back as itself.
std::string formatFloat(float value);

// A JSON string literal of the text, passed through byte for byte apart from
// the characters JSON must escape.
std::string jsonString(std::string_view text);

// Every cell of the loaded stage that holds a block or carries a lift mark,
// each with its index and every field of its record, in index order.
std::string cellsJson(const Grid& grid);

enum class LineKind {
    Trace,           // after a tick
    TraceWithCells,  // after a tick, with the cells
    Final,           // the last line: with the cells and "final":true
};

// One JSON Lines object for the game's state after `tick` ticks, with the
// sounds and messages the platform has recorded since the previous line,
// and with the moves counted when asked for.
void writeStateLine(std::ostream& out, const Game& game, const HeadlessPlatform& recorded, int64_t tick, LineKind kind,
                    bool withMoves = false);
