#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "blocks/block_pass.h"
#include "support/scenario.h"
#include "support/stage_rows.h"

// A tick in which the watched column's elevator entered another layer.
struct Crossing {
    int tick;       // counted from 1
    int32_t layer;  // the layer it entered
    long sounds;    // Elevator sounds in that tick
    friend bool operator==(const Crossing&, const Crossing&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Crossing& c)
{
    return out << "{tick " << c.tick << ", layer " << c.layer << ", " << c.sounds << " sounds}";
}

// A stage drawn as one string per layer, top layer first, whose column x 0,
// y 0 the block tests watch. Without a goal given, the goal cell rests out
// of the way in the stage's extra row.
struct ColumnStage : Scenario {
    explicit ColumnStage(const std::vector<std::string>& layers, std::array<int, 3> start = {0, 0, 0},
                         std::optional<std::array<int, 3>> goal = std::nullopt)
    {
        loadStage(stageRows(layers, start, goal));
    }

    Cell& at(int32_t iz) { return cell(0, 0, iz); }
    int32_t indexOf(int32_t iz) const { return cellIndex(game.grid.dims, 0, 0, iz); }

    // The layer of the column's elevator, -1 when it holds none.
    int32_t elevatorLayer()
    {
        for (int32_t iz = 0; iz < game.grid.dims.dimZ; ++iz) {
            if (at(iz).elevator == 1) {
                return iz;
            }
        }
        return -1;
    }

    Cell& elevator() { return at(elevatorLayer()); }

    void stepElevator(int onGround = 0, int32_t belowCell = -1)
    {
        elevatorStep(game, indexOf(elevatorLayer()), onGround, belowCell);
    }

    // Steps the elevator with the ball standing on it, as the ball phase
    // hands the contact on.
    void rideElevator()
    {
        const Cell& lift = elevator();
        game.ball.position = {lift.centre.x, lift.centre.y, lift.centre.z - 1.5f};
        stepElevator(1, indexOf(elevatorLayer()));
    }

    long elevatorSounds() const
    {
        return std::count(platform.playedSounds.begin(), platform.playedSounds.end(), SoundEffect::Elevator);
    }

    // Runs n ticks, each by runTick, and lists the elevator's crossings.
    std::vector<Crossing> elevatorCrossings(int n, const std::function<void()>& runTick)
    {
        std::vector<Crossing> crossings;
        int32_t layer = elevatorLayer();
        for (int tick = 1; tick <= n; ++tick) {
            const long soundsBefore = elevatorSounds();
            runTick();
            if (elevatorLayer() != layer) {
                layer = elevatorLayer();
                crossings.push_back({tick, layer, elevatorSounds() - soundsBefore});
            }
        }
        return crossings;
    }
};
