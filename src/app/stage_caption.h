#pragma once

#include <string>
#include <string_view>

struct Game;

// The line shown as a stage starts: "5 / 60  First hop" for stage 5 of a
// list of 60, the file name for an opened stage, nothing on the title and
// the ending.
std::string stageCaption(const Game& game);

// A stage's name as its file name spells it: "05-first-hop.dat" is "First
// hop". The number in front (when a dash, underscore or blank ends it), the
// extension and the dashes or underscores between words go; empty when
// nothing else is left.
std::string stageNameOfFile(std::string_view fileName);
