#pragma once

#include "model/vec3f.h"

// Axis-aligned box: the base of every cell and of the ball's neighbourhood.
struct Box {
    Vec3f centre{0.0f, 0.0f, 0.0f};
    Vec3f halfSize{1.0f, 1.0f, 1.0f};
    float epsilon = 0.0001f;  // carried by every box, read by nothing

    friend bool operator==(const Box&, const Box&) = default;
};

// Inline, as the ball measures itself against up to eight boxes a tick.

namespace box_axis {

inline float clampToInterval(float p, float lo, float hi)
{
    float q = p;
    if (p < lo) {
        q = lo;
    }
    if (p > hi) {
        q = hi;
    }
    return q;
}

inline float squaredOutside(float p, float lo, float hi)
{
    float s = 0.0f;
    if (lo > p) {
        s += (lo - p) * (lo - p);
    }
    if (p > hi) {
        s += (p - hi) * (p - hi);
    }
    return s;
}

}  // namespace box_axis

// The point of the box nearest to p (p itself when inside).
inline Vec3f closestPointInBox(const Box& box, Vec3f p)
{
    const Vec3f lo = box.centre - box.halfSize;
    const Vec3f hi = box.centre + box.halfSize;
    using box_axis::clampToInterval;
    return {clampToInterval(p.x, lo.x, hi.x), clampToInterval(p.y, lo.y, hi.y), clampToInterval(p.z, lo.z, hi.z)};
}

// Squared distance from p to the box; 0 inside and on the surface.
inline float squaredDistanceToBox(const Box& box, Vec3f p)
{
    const Vec3f lo = box.centre - box.halfSize;
    const Vec3f hi = box.centre + box.halfSize;
    using box_axis::squaredOutside;
    float s = 0.0f;
    s += squaredOutside(p.x, lo.x, hi.x);
    s += squaredOutside(p.y, lo.y, hi.y);
    s += squaredOutside(p.z, lo.z, hi.z);
    return s;
}
