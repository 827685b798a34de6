#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "world/stage_bytes.h"
#include "world/stage_file.h"

// The text form of a stage: a header ("size X Y Z", optionally "start X Y Z"
// and "goal X Y Z"), then "layer 0" to the bottom layer, each with one row
// per y and one character per cell. README.md describes it in full.

inline constexpr char kCommentMark = ';';
// Marks a cell of type 0 as the start or the goal; a start or goal on any
// other type, or outside the grid, is written as a header line instead.
inline constexpr char kStartMark = 'S';
inline constexpr char kGoalMark = '*';

struct CellCharacter {
    char character;
    StageType type;
};

inline constexpr std::array<CellCharacter, 5> kCellCharacters{{
    {'.', kEmpty},
    {'#', kPlainBlock},
    {'R', kRedBlock},
    {'G', kGreenBlock},
    {'B', kBlueBlock},
}};

// Where and why a text cannot be compiled. Lines and columns count from 1;
// line 0 means the text ended before the stage was complete.
struct StageTextError {
    int line = 0;
    int column = 0;
    std::string message;
};

struct ParsedStage {
    StageBytes bytes;  // the stage file, when error is empty
    std::optional<StageTextError> error;
};

ParsedStage parseStageText(std::string_view text);

// A text error as editors read them: "path:line:column: message".
std::string errorText(const std::string& path, const StageTextError& error);

struct PrintedStage {
    std::string text;  // when error is empty
    std::optional<std::string> error;
};

// The text of a stage file that the game loads without any finding of
// checkStage; any finding is refused, since the text could not give the
// same bytes back.
PrintedStage printStageText(const StageBytes& bytes);
