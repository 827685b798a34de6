#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>

#include "model/grid.h"

struct Ball;
struct GoalMarker;

// The nine header bytes of a stage file; a byte past the end reads -1.
struct StageHeader {
    GridDims dims;
    CellCoords start;
    CellCoords goal;
};

// Why a header cannot be built into the grid.
enum class StageRefusal {
    None,
    MissingDimensions,  // a dimension is 0 or past the end of the file
    TooLarge,           // more cells than the grid holds
    GoalOutsideGrid,
};

// The next byte of the stream as 0..255, or -1 past its end.
int readStageByte(std::istream& in);

StageHeader readStageHeader(std::istream& in);

StageRefusal checkStageHeader(const StageHeader& header);

// Sets the grid's dimensions from an accepted header and reads one type value
// per cell (-1 for each byte past the end) into stageTypes. Does not fill the
// cells: rebuildStage does.
void readStage(Grid& grid, const StageHeader& header, std::istream& in);

// Reads a whole stage file into the grid's dimensions and kept values,
// clearing the old stage's region first when asked. A header that cannot be
// built is refused before anything of the current stage is touched; the
// result says so.
bool loadStageValues(Grid& grid, std::istream& in, bool clearOldRegion);

// No stage the grid can hold has more bytes than this; the rest of a longer
// file is ignored, so it is never read.
inline constexpr size_t kStageFileLimit = 9 + kGridCapacity;

// loadStageValues on a file, which must be a regular file that opens.
bool loadStageFile(Grid& grid, const std::filesystem::path& file, bool clearOldRegion);

// Empties every cell and builds the stage again from the kept values; puts
// the ball on the start point and the goal marker on the goal point.
void rebuildStage(Grid& grid, Ball& ball, GoalMarker& marker);

// Stage type values.
enum StageType : int32_t {
    kEmpty = 0,
    kPlainBlock = 1,
    kRedBlock = 2,
    kGreenBlock = 3,
    kBlueBlock = 4,
};
