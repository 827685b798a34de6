#pragma once

#include "model/vec3f.h"

// Axis-aligned box: the base of every cell and of the ball's neighbourhood.
struct Box {
    Vec3f centre{0.0f, 0.0f, 0.0f};
    Vec3f halfSize{1.0f, 1.0f, 1.0f};
    float epsilon = 0.0001f;  // carried by every box, read by nothing

    friend bool operator==(const Box&, const Box&) = default;
};

// The point of the box nearest to p (p itself when inside).
Vec3f closestPointInBox(const Box& box, Vec3f p);

// Squared distance from p to the box; 0 inside and on the surface.
float squaredDistanceToBox(const Box& box, Vec3f p);
