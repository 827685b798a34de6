#include "soak/invariants.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "blocks/support.h"
#include "model/game.h"

namespace {

bool finite(const Vec3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Builds one violation's text from its parts.
template <typename... Parts>
std::optional<std::string> violation(const Parts&... parts)
{
    // The result always holds a value, which is why describe can dereference it directly. The
    // optional is there so that checks can return it as it is.
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

// Holds a reference, so it must not outlive the game whose point it names.
struct NamedPoint {
    const char* name;
    const Vec3f& value;
};

std::optional<std::string> nonFinitePoint(const Game& game)
{
    const NamedPoint points[] = {
        {"ball position", game.ball.position},
        {"ball velocity", game.ball.velocity},
        {"ball grid vertex", game.ball.gridVertex()},
        {"candidate ball position", game.candidateBall.position},
        {"candidate ball velocity", game.candidateBall.velocity},
        {"candidate ball grid vertex", game.candidateBall.gridVertex()},
        {"goal point", game.goalMarker.position},
        {"camera eye", game.camera.cameraEye},
        {"camera target", game.camera.cameraTarget},
    };
    // The first point in table order is reported, so a fault in the ball hides one that has spread
    // to the camera.
    for (const NamedPoint& point : points) {
        if (!finite(point.value)) {
            return violation(point.name, " is not finite");
        }
    }
    return std::nullopt;
}

// A ball's cell references: -1 or a cell of the grid.
std::optional<std::string> ballIndexOutOfRange(const char* name, const Ball& ball, int64_t count)
{
    // With 60 cells, -1 to 59 pass and 60 fails. The bound is the loaded grid, not the capacity of
    // the record array.
    const auto inRange = [count](int index) { return index >= -1 && index < count; };
    for (const int neighbour : ball.neighbourCells) {
        if (!inRange(neighbour)) {
            return violation(name, " neighbour cell ", neighbour, " outside -1..", count - 1);
        }
    }
    if (!inRange(ball.hitCell)) {
        return violation(name, " hit cell ", ball.hitCell, " outside -1..", count - 1);
    }
    return std::nullopt;
}

std::optional<std::string> indexOutOfRange(const Game& game)
{
    const int64_t count = cellCount(game.grid.dims);
    if (auto found = ballIndexOutOfRange("ball", game.ball, count)) {
        return found;
    }
    if (auto found = ballIndexOutOfRange("candidate ball", game.candidateBall, count)) {
        return found;
    }
    const int followed = game.camera.lastBallCell;
    // Held to the whole record array, not to the loaded grid: a number past the grid but below
    // kGridCapacity passes, while -1, allowed for the ball, does not.
    if (followed < 0 || followed >= kGridCapacity) {
        return violation("camera's ball cell ", followed, " outside the records");
    }
    return std::nullopt;
}

// Both ends are included.
bool within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// What can be wrong with one record. The check runs over every record after
// every tick, so it only names the fault; the text is written for the one
// record found wrong.
enum class CellFault {
    None,
    Coordinates,
    LiftMark,
    SlideDir,
    FallState,
    LiftDir,
    FallingNotLoose,
    SlidingNotBlock,
    LiftingNotElevator,
    CentreNotFinite,
    CentreAway,
    OccupancyBit,
    UnmarkedMover,
    UnmarkedFaller,
};

// A record's index and the coordinates of the cell it stands for.
struct CellPlace {
    // Must always agree with the three coordinates, so badCell advances them together.
    int64_t index = 0;
    int32_t ix = 0;
    int32_t iy = 0;
    int32_t iz = 0;
};

bool coordinatesMatch(const Cell& cell, const CellPlace& place)
{
    return cell.ix == place.ix && cell.iy == place.iy && cell.iz == place.iz;
}

CellFault fieldFault(const Cell& cell)
{
    if (!within(cell.liftMark, -1, 1)) {
        return CellFault::LiftMark;
    }
    if (!within(cell.slideDir, -1, 4)) {
        return CellFault::SlideDir;
    }
    if (cell.fallState != -1 && cell.fallState != 1) {
        return CellFault::FallState;
    }
    if (!within(cell.liftDir, -1, 1)) {
        return CellFault::LiftDir;
    }
    // The rest test looks only at the records marked for the block phases,
    // which hold every block that moves; a motion field on any other record
    // would go unseen.
    if (cell.fallState == 1 && (cell.occupied != 1 || cell.falls != 1)) {
        return CellFault::FallingNotLoose;
    }
    if (cell.slideDir > 0 && cell.occupied != 1) {
        return CellFault::SlidingNotBlock;
    }
    if (cell.liftDir != 0 && (cell.occupied != 1 || cell.elevator != 1)) {
        return CellFault::LiftingNotElevator;
    }
    return CellFault::None;
}

// A cell's nominal centre is twice its coordinates, so ix 3 belongs at x 6. Each axis is compared
// on its own, and a distance of exactly kCentreReach still passes.
bool awayFromItsCell(const Cell& cell)
{
    return std::fabs(cell.centre.x - static_cast<float>(2 * cell.ix)) > kCentreReach ||
           std::fabs(cell.centre.y - static_cast<float>(2 * cell.iy)) > kCentreReach ||
           std::fabs(cell.centre.z - static_cast<float>(2 * cell.iz)) > kCentreReach;
}

CellFault centreFault(const Cell& cell)
{
    // Must come first: every comparison with a NaN is false, so awayFromItsCell would let one
    // through.
    if (!finite(cell.centre)) {
        return CellFault::CentreNotFinite;
    }
    return awayFromItsCell(cell) ? CellFault::CentreAway : CellFault::None;
}

// The bits the block phases read instead of the records: the column
// occupancy must say exactly what the record says, and a record that moves
// must carry its phase's mark, or that phase would pass it by.
// Read by the record's coordinates, which cellFault has found to be its
// index's.
bool occupancyBitSet(const Grid& grid, const Cell& cell)
{
    return grid.columnOccupancy.test(occupancyBitAt(grid.dims, cell.ix, cell.iy, cell.iz));
}

CellFault bitsFault(const Grid& grid, const Cell& cell, int64_t index)
{
    if (occupancyBitSet(grid, cell) != (cell.occupied == 1)) {
        return CellFault::OccupancyBit;
    }
    if (steppedByBlockPass(cell) && !grid.movingMarks.test(index)) {
        return CellFault::UnmarkedMover;
    }
    if (isFalling(cell) && !grid.fallingMarks.test(index)) {
        return CellFault::UnmarkedFaller;
    }
    return CellFault::None;
}

// The coordinates come first because the centre check measures from them and the occupancy check
// uses them to find its bit. With wrong ones, those checks would blame the wrong thing or read the
// bit of another cell.
CellFault cellFault(const Grid& grid, const Cell& cell, const CellPlace& place)
{
    if (!coordinatesMatch(cell, place)) {
        return CellFault::Coordinates;
    }
    CellFault fault = fieldFault(cell);
    if (fault == CellFault::None) {
        fault = centreFault(cell);
    }
    if (fault == CellFault::None) {
        fault = bitsFault(grid, cell, place.index);
    }
    return fault;
}

std::string describe(CellFault fault, const Grid& grid, const Cell& cell)
{
    switch (fault) {
    case CellFault::None:
        break;
    case CellFault::Coordinates:
        return "coordinates are not its index's";
    case CellFault::LiftMark:
        return *violation("liftMark ", cell.liftMark, " outside -1..1");
    case CellFault::SlideDir:
        return *violation("slideDir ", cell.slideDir, " outside -1..4");
    case CellFault::FallState:
        return *violation("fallState ", cell.fallState, " is neither -1 nor 1");
    case CellFault::LiftDir:
        return *violation("liftDir ", cell.liftDir, " outside -1..1");
    case CellFault::FallingNotLoose:
        return *violation("falling but not a loose block (occupied ", cell.occupied, ", falls ", cell.falls, ")");
    case CellFault::SlidingNotBlock:
        return "sliding but empty";
    case CellFault::LiftingNotElevator:
        return *violation("lifting but not an elevator (occupied ", cell.occupied, ", elevator ", cell.elevator, ")");
    case CellFault::CentreNotFinite:
        return "centre is not finite";
    case CellFault::CentreAway:
        return *violation("centre (", cell.centre.x, ", ", cell.centre.y, ", ", cell.centre.z,
                          ") more than a cell from its grid position");
    case CellFault::OccupancyBit:
        return *violation("occupancy bit ", occupancyBitSet(grid, cell), " disagrees with occupied ", cell.occupied);
    case CellFault::UnmarkedMover:
        return "moves but is not marked for the block pass";
    case CellFault::UnmarkedFaller:
        return "falls but is not marked for the falling pass";
    }
    return {};
}

// The records in index order, so that each one's place is counted rather
// than computed.
std::optional<std::string> badCell(const Grid& grid)
{
    const GridDims& dims = grid.dims;
    CellPlace place;
    for (place.iz = 0; place.iz < dims.dimZ; ++place.iz) {
        for (place.iy = 0; place.iy < dims.dimY; ++place.iy) {
            // x runs fastest, then y, then z, which must stay the order in which the records are
            // stored. In a grid of 4 by 3 by 2, the cell (1, 2, 1) is reached at index 1 + 4 * (2
            // + 3 * 1) = 21. The index moves on with every x step and isn't reset between rows.
            for (place.ix = 0; place.ix < dims.dimX; ++place.ix, ++place.index) {
                const Cell& cell = grid.cells[static_cast<size_t>(place.index)];
                if (const CellFault fault = cellFault(grid, cell, place); fault != CellFault::None) {
                    // The coordinates printed are the record's own, so after a Coordinates fault
                    // they show the wrong values next to the true index.
                    return violation("cell ", place.index, " (", cell.ix, ", ", cell.iy, ", ", cell.iz,
                                     "): ", describe(fault, grid, cell));
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// An empty result means that every check passed. Only one breach is reported at a time, so others
// may remain once it is gone.
std::optional<std::string> findViolation(const Game& game)
{
    if (auto found = nonFinitePoint(game)) {
        return found;
    }
    if (auto found = indexOutOfRange(game)) {
        return found;
    }
    return badCell(game.grid);
}
