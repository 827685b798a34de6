#pragma once

#include <set>

// Which of a stage's mechanics a search leaves out: block kinds built as
// plain blocks instead, jumps never tried, and moves in which a block falls
// never taken.
struct Without {
    std::set<int> kinds;  // stage type values: 2 red, 3 green, 4 blue
    bool jumps = false;
    bool falls = false;
};
