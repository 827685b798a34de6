#pragma once

#include <optional>
#include <string>
#include <vector>

// The stage chooser the title opens: the stages of the list with what it
// shows of each, worked out when it opens.
struct ChooserEntry {
    std::string path;   // as the stage list names it, which the records use too
    std::string world;  // the stage's folder, worded: "01-walk" is "Walk"
    std::string name;   // as the caption words it
    std::optional<int> par;

    friend bool operator==(const ChooserEntry&, const ChooserEntry&) = default;
};

struct StageChooser {
    bool shown = false;
    int selected = 0;  // index into entries
    int reached = 0;   // how many entries, from the first, may be played
    std::vector<ChooserEntry> entries;

    friend bool operator==(const StageChooser&, const StageChooser&) = default;
};
