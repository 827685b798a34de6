/*
 * Makes small random edits to a stage layout. randomChange draws a kind of edit and then tries
 * random cells until changeAt accepts one; the LayoutChange it returns only describes the edit.
 * appliedChange carries it out on a copy, and changeText puts it into words from the layout as it
 * was before. The random draws all come from the caller's generator, which each draw moves on.
 */
#include "mutate/layout_changes.h"

#include <array>

#include "world/stage_file.h"

namespace {

// Bounds the search, as a layout may have no place at all for the kind drawn.
constexpr int kPlacesTried = 200;
// Has to match changeable() below. The blue block, called elevator in the texts, is in neither, so
// an edit never places, moves or retypes one.
constexpr std::array<uint8_t, 3> kChangeableTypes = {kPlainBlock, kRedBlock, kGreenBlock};
// Steps in x and y only: a moved block stays in its layer.
constexpr std::array<std::array<int32_t, 2>, 4> kSideways = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

bool sameCell(const CellCoords& a, const CellCoords& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The start and goal cells are kept out of block edits, so no block is put into them or taken from
// them.
bool reserved(const StageLayout& layout, const CellCoords& cell)
{
    return sameCell(cell, layout.start) || sameCell(cell, layout.goal);
}

uint8_t typeAt(const StageLayout& layout, const CellCoords& cell) { return layout.typeAt(cell.x, cell.y, cell.z); }

// Layers count down from the top: the cell above has the smaller z.
bool emptyAbove(const StageLayout& layout, const CellCoords& cell)
{
    return cell.z == 0 || layout.typeAt(cell.x, cell.y, cell.z - 1) == kEmpty;
}

// The bottom layer has nothing under it, so the answer there is no: with dimZ = 2 and z = 1, z + 1
// is not below 2. Blocks are therefore never added to that layer, nor the start moved into it.
bool standsOnBlock(const StageLayout& layout, const CellCoords& cell)
{
    return cell.z + 1 < layout.dims.dimZ && layout.typeAt(cell.x, cell.y, cell.z + 1) != kEmpty;
}

bool emptyAndStanding(const StageLayout& layout, const CellCoords& cell)
{
    // The test for being inside has to come first: a sideways step can leave the grid, for example
    // to x = -1, and the type must not be looked up there.
    return layout.inside(cell.x, cell.y, cell.z) && !reserved(layout, cell) && typeAt(layout, cell) == kEmpty &&
           standsOnBlock(layout, cell);
}

bool changeable(uint8_t type) { return type == kPlainBlock || type == kRedBlock || type == kGreenBlock; }

CellCoords randomCell(const StageLayout& layout, std::mt19937& random)
{
    // The braces fix the order of the draws as x, y, z, which the arguments of a function call
    // would not. Every dimension must be at least 1, or the range given to the distribution is
    // invalid.
    return {std::uniform_int_distribution<int32_t>(0, layout.dims.dimX - 1)(random),
            std::uniform_int_distribution<int32_t>(0, layout.dims.dimY - 1)(random),
            std::uniform_int_distribution<int32_t>(0, layout.dims.dimZ - 1)(random)};
}

template <typename T, size_t N>
T randomOf(const std::array<T, N>& choices, std::mt19937& random)
{
    return choices[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

// The result may lie outside the grid; the caller has to check it.
CellCoords sideways(const CellCoords& cell, std::mt19937& random)
{
    const auto step = randomOf(kSideways, random);
    return {cell.x + step[0], cell.y + step[1], cell.z};
}

// The change of the kind at this place, if the place suits it.
std::optional<LayoutChange> changeAt(const StageLayout& layout, ChangeKind kind, const CellCoords& cell,
                                     std::mt19937& random)
{
    // Applies to every kind. For MoveStart it also rules out the cell where the start already is.
    if (reserved(layout, cell)) {
        return std::nullopt;
    }
    const uint8_t type = typeAt(layout, cell);
    switch (kind) {
    case ChangeKind::AddBlock:
        if (emptyAndStanding(layout, cell)) {
            return LayoutChange{kind, cell, cell, randomOf(kChangeableTypes, random)};
        }
        break;
    case ChangeKind::RemoveBlock:
        // A block that carries another one stays, so no block loses the one beneath it.
        if (changeable(type) && emptyAbove(layout, cell)) {
            return LayoutChange{kind, cell, cell, kEmpty};
        }
        break;
    case ChangeKind::MoveBlock: {
        const CellCoords to = sideways(cell, random);
        // The target is in the same layer, so the block it will stand on cannot be the one being
        // moved.
        if (changeable(type) && emptyAbove(layout, cell) && emptyAndStanding(layout, to)) {
            return LayoutChange{kind, cell, to, type};
        }
        break;
    }
    case ChangeKind::ChangeType: {
        const uint8_t other = randomOf(kChangeableTypes, random);
        // Drawing the type the block already has would change nothing, so the place is given up
        // and another one tried.
        if (changeable(type) && other != type) {
            return LayoutChange{kind, cell, cell, other};
        }
        break;
    }
    case ChangeKind::MoveStart:
        if (emptyAndStanding(layout, cell)) {
            // Here the drawn cell is the destination, and the place left is the old start. The
            // type goes unused, as no block changes.
            return LayoutChange{kind, layout.start, cell, kEmpty};
        }
        break;
    }
    return std::nullopt;
}

std::string typeName(uint8_t type)
{
    switch (type) {
    case kPlainBlock:
        return "plain";
    case kRedBlock:
        return "red";
    case kGreenBlock:
        return "green";
    case kBlueBlock:
        return "elevator";
    default:
        return "empty";
    }
}

std::string cellText(const CellCoords& cell)
{
    return std::to_string(cell.x) + " " + std::to_string(cell.y) + " " + std::to_string(cell.z);
}

}  // namespace

// Needs the layout from before the change: afterwards the cell of a removed or moved block would
// read as empty. A move reads like "move red 2 0 1 to 3 0 1".
std::string changeText(const LayoutChange& change, const StageLayout& before)
{
    const std::string was = typeName(typeAt(before, change.at));
    switch (change.kind) {
    case ChangeKind::AddBlock:
        return "add " + typeName(change.type) + " at " + cellText(change.at);
    case ChangeKind::RemoveBlock:
        return "remove " + was + " at " + cellText(change.at);
    case ChangeKind::MoveBlock:
        return "move " + was + " " + cellText(change.at) + " to " + cellText(change.to);
    case ChangeKind::ChangeType:
        return was + " to " + typeName(change.type) + " at " + cellText(change.at);
    case ChangeKind::MoveStart:
        return "start " + cellText(change.at) + " to " + cellText(change.to);
    }
    return {};
}

StageLayout appliedChange(const StageLayout& layout, const LayoutChange& change)
{
    StageLayout changed = layout;
    // The start is kept apart from the cell types, so this kind returns before any type is
    // written.
    if (change.kind == ChangeKind::MoveStart) {
        changed.start = change.to;
        return changed;
    }
    if (change.kind == ChangeKind::MoveBlock) {
        // Only a move has two different cells, so only it needs the old one emptied. For the other
        // block edits both places are the same, and a removal carries kEmpty as its type, so the
        // write below does the whole job.
        changed.setType(change.at.x, change.at.y, change.at.z, kEmpty);
    }
    changed.setType(change.to.x, change.to.y, change.to.z, change.type);
    return changed;
}

// The kind is drawn once and kept for all tries, so a kind that fits nowhere ends in no change,
// not in another kind.
std::optional<LayoutChange> randomChange(const StageLayout& layout, std::mt19937& random)
{
    const auto kind =
        static_cast<ChangeKind>(std::uniform_int_distribution<int>(0, static_cast<int>(ChangeKind::MoveStart))(random));
    for (int tries = 0; tries < kPlacesTried; ++tries) {
        if (auto change = changeAt(layout, kind, randomCell(layout, random), random)) {
            return change;
        }
    }
    return std::nullopt;
}
