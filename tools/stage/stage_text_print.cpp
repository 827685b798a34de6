/*
 * Turns the bytes of a stage into its text form. printStageText runs checkStage first and returns
 * the first finding's text as the error, so StagePrinter gets only bytes without findings and does
 * no validation of its own. Its constructor reads the header and cells and settles whether goal
 * and start can be drawn as marks in the grid; text() then writes a coordinate line for whichever
 * cannot.
 */
#include <cstdint>
#include <vector>

#include "stage/stage_check.h"
#include "stage/stage_text.h"
#include "model/grid.h"

namespace {

char characterOfType(int type)
{
    for (const CellCharacter& cell : kCellCharacters) {
        if (cell.type == type) {
            return cell.character;
        }
    }
    return '?';  // never reached: checkStage lets only types 0..4 through
}

std::string numbersLine(const char* keyword, int32_t a, int32_t b, int32_t c)
{
    return std::string(keyword) + " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + "\n";
}

// Prints a stage whose header the game accepts and whose cells are all
// present with types 0..4.
class StagePrinter {
public:
    explicit StagePrinter(const StageBytes& bytes)
    {
        std::istringstream in = stageStreamOf(bytes);
        // The stream is read in sequence: the header must come first because its dims give the
        // cell count, and the bytes after it fill types_ in the order cellIndex numbers the cells.
        header_ = readStageHeader(in);
        types_.resize(static_cast<size_t>(cellCount(header_.dims)));
        for (int& type : types_) {
            type = readStageByte(in);
        }
        const GridDims& dims = header_.dims;
        const CellCoords& goal = header_.goal;
        const CellCoords& start = header_.start;
        // The goal is indexed without a bounds test, so this relies on an accepted header placing
        // it inside the grid. The start may lie outside; startMark_ then stays -1.
        goalMark_ = markable(cellIndex(dims, goal.x, goal.y, goal.z));
        if (insideGrid(dims, start.x, start.y, start.z)) {
            const int32_t index = cellIndex(dims, start.x, start.y, start.z);
            // One cell can show only one mark: when both share it the goal wins, and the start
            // gets a coordinate line.
            startMark_ = index != goalMark_ ? markable(index) : -1;
        }
    }

    std::string text() const
    {
        const GridDims& dims = header_.dims;
        std::string text = numbersLine("size", dims.dimX, dims.dimY, dims.dimZ);
        if (startMark_ < 0) {
            text += numbersLine("start", header_.start.x, header_.start.y, header_.start.z);
        }
        if (goalMark_ < 0) {
            text += numbersLine("goal", header_.goal.x, header_.goal.y, header_.goal.z);
        }
        // A 3x2x2 grid prints two layers, each with two rows of three characters.
        for (int32_t iz = 0; iz < dims.dimZ; ++iz) {
            text += "\nlayer " + std::to_string(iz) + "\n";
            for (int32_t iy = 0; iy < dims.dimY; ++iy) {
                for (int32_t ix = 0; ix < dims.dimX; ++ix) {
                    text += cellCharacter(cellIndex(dims, ix, iy, iz));
                }
                text += "\n";
            }
        }
        return text;
    }

private:
    // The index, when a mark can stand for the cell there; -1 otherwise.
    int32_t markable(int32_t index) const { return types_[static_cast<size_t>(index)] == kEmpty ? index : -1; }

    char cellCharacter(int32_t index) const
    {
        // A mark replaces the cell's own character, which loses nothing because markable admits
        // only kEmpty cells.
        if (index == goalMark_) {
            return kGoalMark;
        }
        if (index == startMark_) {
            return kStartMark;
        }
        return characterOfType(types_[static_cast<size_t>(index)]);
    }

    StageHeader header_;
    std::vector<int> types_;
    int32_t goalMark_ = -1;   // the goal's index when it is written as a mark
    int32_t startMark_ = -1;  // likewise for the start
};

}  // namespace

PrintedStage printStageText(const StageBytes& bytes)
{
    const std::vector<StageFinding> findings = checkStage(bytes);
    if (!findings.empty()) {
        return {{}, findings.front().text};
    }
    return {StagePrinter(bytes).text(), std::nullopt};
}
