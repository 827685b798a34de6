/*
 * Turns a cell's fields into one colour through a chain of early returns, so the first match
 * decides.
 */
#include "render/block_colour.h"

#include "model/cell.h"

namespace {

constexpr int kUntouchedRedHits = 2;

}  // namespace

Rgb blockColour(const Cell& cell)
{
    // A count of -1 means not red; 2 gives the dark red, 1 or 3 the brighter one.
    if (cell.hitsLeft != -1) {
        // Dark red is the float one step below 0.23.
        return cell.hitsLeft == kUntouchedRedHits ? Rgb{0.22999999f, 0.1f, 0.1f} : Rgb{0.63f, 0.1f, 0.1f};
    }
    if (cell.pushable == 1) {
        return {0.2f, 0.35f, 0.2f};
    }
    if (cell.elevator != 0) {
        return {0.2f, 0.2f, 0.35f};
    }
    return {0.2f, 0.2f, 0.2f};
}
