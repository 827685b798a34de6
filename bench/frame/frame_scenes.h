#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct BenchGame;

// A view to draw: a name and how a started game gets there.
struct FrameScene {
    std::string name;
    std::function<void(BenchGame&)> build;
};

// Every cell of a 17x17x17 grid a block, the kinds in turn, the ball in the
// middle: as many blocks as the frame ever draws.
std::vector<uint8_t> densestStage();

// The camera angles every stage is seen from: as it starts, turned aside
// and up, from above, and from behind and low.
struct CameraTurn {
    std::string name;
    std::vector<int> keys;  // special keys pressed once each, in order
};
const std::vector<CameraTurn>& cameraTurns();

// The stage seen from each camera angle, named name_angle.
void addTurnedScenes(std::vector<FrameScene>& scenes, const std::string& name, const std::vector<uint8_t>& stage);

// Every shipped stage from every camera angle.
std::vector<FrameScene> shippedViews();

// The densest view the culling allows, 17x17x17 blocks of every kind
// around the ball; the title and the ending; the worst grid in motion; the
// last shipped stage at its start, and again with the camera turned.
std::vector<FrameScene> frameScenes();
