#include <cmath>
#include <cstddef>
#include <optional>

#include "model/game.h"
#include "sound/sound.h"
#include "blocks/block_kind.h"
#include "blocks/block_pass.h"
#include "blocks/block_speed.h"
#include "blocks/column.h"

namespace {

bool isFixedBlock(const Cell& cell) { return cell.occupied == 1 && cell.falls == 0; }

// The record of the ball's cell when the ball stands on this elevator and
// its cell lies in the elevator's column; nullptr when it does not ride.
Cell* riderCell(Game& game, int32_t index, const Cell& lift, int onGround, int32_t belowCell)
{
    if (onGround != 1 || belowCell != index) {
        return nullptr;
    }
    const int32_t c = cellIndexAt(game.grid, game.ball.position);
    if (c == -1) {
        return nullptr;
    }
    Cell& cell = game.grid.cells[static_cast<size_t>(c)];
    if (std::fabs(cell.centre.x - lift.centre.x) < 0.5f && std::fabs(cell.centre.y - lift.centre.y) < 0.5f) {
        return &cell;
    }
    return nullptr;
}

// One elevator's step, with the stops of its column computed at most once.
class Elevator {
public:
    Elevator(Game& game, Cell& lift) : game_(game), lift_(lift), column_(game.grid, lift.ix, lift.iy), iz_(lift.iz) {}

    // Loaded, ridden or free, in that order of precedence.
    void step(bool ridden, int onGround, int32_t belowCell);

private:
    float height() const { return lift_.centre.z; }
    bool settlesOnBlockBelow();
    bool atTop() const { return height() <= static_cast<float>(2 * upperStopLayer() + 4); }

    // Each stop is searched for when a rule first asks for it: most steps
    // ask for one of the two, and the searches are most of a step's cost.
    // No step changes which cells are occupied before it asks.
    int32_t lowerStopLayer() const
    {
        if (!lower_) {
            lower_ = occupiedLayerBelow(game_.grid, lift_.ix, lift_.iy, iz_ + 1);
        }
        return *lower_;
    }
    // The first occupied layer from two above on upward, or -1 when there is
    // none. Above layer 2 there is no search: the stop is taken two layers
    // up, which leaves such an elevator at its top.
    int32_t upperStop() const
    {
        return iz_ < 2 ? iz_ - 2 : occupiedLayerAbove(game_.grid, lift_.ix, lift_.iy, iz_ - 2);
    }
    int32_t upperStopLayer() const
    {
        if (!upper_) {
            upper_ = upperStop();
        }
        return *upper_;
    }
    bool onGridHeight() const { return height() == static_cast<float>(2 * iz_); }
    bool crossedUp() const { return height() <= static_cast<float>(2 * iz_ - 2); }

    void stepUnloaded();
    void stepLoaded(int onGround, int32_t belowCell);
    void stepRidden();
    void riseMove();
    bool sinkMove();
    void leaveCellAbove();
    void crossUp();
    void crossDown();
    void riseWithoutLoad();
    void finishSink();
    void riseWithLoad();
    bool catchFallingColumn();
    void carryLoadUp();

    Game& game_;
    Cell& lift_;
    Column column_;
    int32_t iz_;
    mutable std::optional<int32_t> lower_;
    mutable std::optional<int32_t> upper_;
};

void Elevator::step(bool ridden, int onGround, int32_t belowCell)
{
    if (column_.at(iz_ - 1).falls == 1) {
        stepLoaded(onGround, belowCell);
    } else if (ridden) {
        stepRidden();
    } else {
        stepUnloaded();
    }
}

void Elevator::riseMove()
{
    lift_.centre.z = movedBy(lift_.centre.z, -kLiftSpeed);
    playSound(game_, SoundEffect::Elevator);
}

// True when the move has crossed into the cell below.
bool Elevator::sinkMove()
{
    lift_.centre.z = movedBy(lift_.centre.z, kLiftSpeed);
    playSound(game_, SoundEffect::Elevator);
    column_.setLiftMark(iz_ + 1, -1);
    leaveCellAbove();
    return height() >= static_cast<float>(2 * iz_ + 2);
}

// An elevator stopped part of the way up sinks back out of the cell above.
// Once it is down to its own cell, the mark of its rise there is dropped: a
// block falling into that cell would otherwise wait for a rising block that
// sinks away from it as fast as it falls, and fall on inside its own record.
void Elevator::leaveCellAbove()
{
    const Cell& above = column_.at(iz_ - 1);
    if (height() >= static_cast<float>(2 * iz_) && above.occupied == 0 && above.liftMark == 1) {
        column_.setLiftMark(iz_ - 1, 0);
    }
}

void Elevator::crossUp()
{
    makeBlueBlock(column_.grid(), lift_.ix, lift_.iy, iz_ - 1);
    column_.reset(iz_);
}

void Elevator::crossDown()
{
    makeBlueBlock(column_.grid(), lift_.ix, lift_.iy, iz_ + 1);
    column_.reset(iz_);
}

// True when the elevator rests on the block below, on top of it. A block
// that came into the cell below while the elevator was sinking reaches into
// the elevator's own cell; the elevator then comes to stand on it rather
// than stay sunk into it, so that whatever it lifts next sits on it.
bool Elevator::settlesOnBlockBelow()
{
    const auto rest = static_cast<float>(2 * lowerStopLayer() - 2);
    if (height() < rest) {
        return false;
    }
    lift_.centre.z = rest;
    return true;
}

// One rise with the ball or with nothing on it, marking the cell it rises
// into.
void Elevator::riseWithoutLoad()
{
    riseMove();
    column_.setLiftMark(iz_ - 1, 1);
    if (crossedUp()) {
        crossUp();
    } else {
        lift_.liftDir = -1;
    }
}

// Sinking when something came onto it: goes on down to its rest.
void Elevator::finishSink()
{
    if (settlesOnBlockBelow()) {
        lift_.liftDir = 0;
        return;
    }
    if (sinkMove()) {
        crossDown();
    }
}

void Elevator::stepUnloaded()
{
    if (settlesOnBlockBelow()) {
        return;
    }
    if (lift_.liftDir == -1) {  // its load or rider left: it completes the cell it had started
        if (atTop()) {
            lift_.liftDir = 0;
        } else {
            riseWithoutLoad();
        }
        return;
    }
    if (!sinkMove()) {
        lift_.liftDir = 1;
        return;
    }
    if (!isFixedBlock(column_.at(iz_ + 2))) {
        column_.setLiftMark(iz_ + 2, -1);
    }
    crossDown();
}

void Elevator::stepLoaded(int onGround, int32_t belowCell)
{
    if (onGround == 1 && belowCell == column_.index(iz_ - 1)) {
        column_.setLiftMark(iz_ - 2, 1);  // the ball stands on the load: hold
        return;
    }
    if (column_.at(iz_ - 2).falls == 1) {  // two loose blocks stacked: hold
        if (column_.at(iz_ - 3).occupied == 1) {
            return;
        }
        if (!onGridHeight()) {
            column_.setLiftMark(iz_ - 3, 1);
        }
        return;
    }
    if (atTop()) {
        return;
    }
    if (lift_.liftDir == 1) {
        finishSink();  // the load stays behind
        return;
    }
    riseWithLoad();
}

void Elevator::riseWithLoad()
{
    riseMove();
    Cell& load = column_.record(iz_ - 1);
    load.centre.z = movedBy(load.centre.z, -kLiftSpeed);
    column_.setLiftMark(iz_ - 2, 1);
    if (catchFallingColumn()) {
        return;
    }
    if (!crossedUp()) {
        lift_.liftDir = -1;
        return;
    }
    carryLoadUp();
}

// A block falling toward the load lands on it once its centre is no more
// than 2 above the load's: the falling column is stacked directly on the
// load and the elevator stops.
bool Elevator::catchFallingColumn()
{
    const Cell& falling = column_.at(iz_ - 3);
    if (falling.fallState != 1 || falling.centre.z + 2.0f < column_.at(iz_ - 1).centre.z) {
        return false;
    }
    int32_t layer = iz_ - 3;
    for (; layer >= 0; --layer) {
        Cell& from = column_.record(layer);
        if (from.occupied == 0 || from.falls == 0) {
            break;
        }
        Cell& to = column_.record(layer + 1);
        copyBlockKind(column_.grid(), from, to);
        column_.reset(layer);
        to.centre.z = column_.at(layer + 2).centre.z - 2.0f;
    }
    const int32_t aboveStack = layer + 1;
    if (column_.at(aboveStack).occupied != 1 && !onGridHeight()) {
        column_.setLiftMark(aboveStack, 1);
    }
    column_.setLiftMark(iz_ - 2, 0);
    lift_.liftDir = 0;
    return true;
}

// The crossing with a load: the load moves up one record and the elevator
// takes the load's old one.
void Elevator::carryLoadUp()
{
    if (!isFixedBlock(column_.at(iz_ - 3))) {
        column_.setLiftMark(iz_ - 3, 1);
    }
    Cell& target = column_.record(iz_ - 2);
    copyBlockKind(column_.grid(), column_.record(iz_ - 1), target);
    target.liftMark = 0;
    column_.reset(iz_ - 1);
    crossUp();
}

void Elevator::stepRidden()
{
    if (atTop()) {
        return;
    }
    if (lift_.liftDir == 1) {
        finishSink();
        return;
    }
    riseWithoutLoad();
}

}  // namespace

void elevatorStep(Game& game, int32_t index, int onGround, int32_t belowCell)
{
    Cell& lift = game.grid.cells[static_cast<size_t>(index)];
    if (lift.elevator == 0) {
        return;
    }
    Elevator elevator(game, lift);
    Cell* rider = riderCell(game, index, lift, onGround, belowCell);
    if (rider != nullptr) {
        rider->centre.x = lift.centre.x;
        rider->centre.y = lift.centre.y;
    }
    elevator.step(rider != nullptr, onGround, belowCell);
}
