#pragma once

#include <functional>
#include <string>
#include <vector>

struct Game;

// A view to draw: a name and how the game gets there.
struct FrameScene {
    std::string name;
    std::function<void(Game&)> build;
};

// The densest view the culling allows, 17x17x17 blocks of every kind
// around the ball; the title; a shipped stage at its start, in play; the
// same after a walk and with the camera turned.
std::vector<FrameScene> frameScenes();
