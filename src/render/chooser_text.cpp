/*
 * Builds the stage chooser's text from the game's entries, progress and records. A window of rows
 * is picked around the selection, and each row is put together from fixed-width columns so that
 * the rows line up.
 */
#include "render/chooser_text.h"

#include <algorithm>
#include <optional>

#include "model/game.h"

namespace {

constexpr size_t kWorldWidth = 10;
constexpr size_t kNameWidth = 22;

// The text cut or padded with blanks to the width.
std::string fitted(const std::string& text, size_t width)
{
    // The min keeps the unsigned subtraction from wrapping when the text is longer than the width.
    return text.substr(0, width) + std::string(width - std::min(width, text.size()), ' ');
}

// A number in a column three wide, "-" for none.
std::string alignedRight(std::optional<int> value)
{
    // Numbers of four or more digits are not cut; they push the rest of the row right.
    const std::string text = value ? std::to_string(*value) : "-";
    return std::string(3 - std::min<size_t>(3, text.size()), ' ') + text;
}

std::string count(const char* label, std::optional<int> value) { return label + (" " + alignedRight(value)); }

std::string entryLine(const Game& game, int index)
{
    const StageChooser& chooser = game.chooser;
    const ChooserEntry& entry = chooser.entries[static_cast<size_t>(index)];
    std::string line = std::string(index == chooser.selected ? "> " : "  ") + alignedRight(index + 1) + "  " +
                       fitted(entry.world, kWorldWidth) + "  " + fitted(entry.name, kNameWidth) + "  ";
    // Indices start at 0, so a reached of 3 opens rows 0 to 2.
    if (index >= chooser.reached) {
        return line + "locked";
    }
    const auto best = game.records.bests.find(entry.path);
    const bool solved = best != game.records.bests.end();
    line += count("par", entry.par) + "  " + count("best", solved ? std::optional(best->second) : std::nullopt);
    return solved ? line + "  solved" : line;
}

}  // namespace

std::vector<std::string> chooserLines(const Game& game)
{
    const StageChooser& chooser = game.chooser;
    std::vector<std::string> lines = {"STAGES   Up, Down: choose   Enter: play   Esc: close", ""};
    const int count = static_cast<int>(chooser.entries.size());
    if (count == 0) {
        lines.push_back("no stages in STAGE/");
        return lines;
    }
    // Keeps the selection mid-window except near the ends: of 50 stages, selecting 30 starts at
    // 20, selecting 45 at 30. The max keeps the upper bound from going negative in short lists.
    const int first = std::clamp(chooser.selected - kChooserRows / 2, 0, std::max(count - kChooserRows, 0));
    for (int index = first; index < std::min(count, first + kChooserRows); ++index) {
        lines.push_back(entryLine(game, index));
    }
    return lines;
}
