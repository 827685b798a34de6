#pragma once

#include <map>
#include <string>

// What the player has done, kept between runs in the records file beside
// the settings.
struct Records {
    // Each solved stage of the list, by its path as the list names it, with
    // the fewest moves it was solved in.
    std::map<std::string, int> bests;
    bool fullscreen = false;

    friend bool operator==(const Records&, const Records&) = default;
};
