/*
 * Compares a point with an axis-aligned box one axis at a time, between the faces at centre minus
 * and plus halfSize.
 */
#include "model/box.h"

namespace {

float clampToInterval(float p, float lo, float hi)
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

// With lo <= hi at most one branch adds: p = 3 against -1..1 gives 4.
float squaredOutside(float p, float lo, float hi)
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

}  // namespace

Vec3f closestPointInBox(const Box& box, Vec3f p)
{
    const Vec3f lo = box.centre - box.halfSize;
    const Vec3f hi = box.centre + box.halfSize;
    return {clampToInterval(p.x, lo.x, hi.x), clampToInterval(p.y, lo.y, hi.y), clampToInterval(p.z, lo.z, hi.z)};
}

float squaredDistanceToBox(const Box& box, Vec3f p)
{
    const Vec3f lo = box.centre - box.halfSize;
    const Vec3f hi = box.centre + box.halfSize;
    // For the default box, the point (2, 3, 0) gives 1 + 4 + 0 = 5.
    float s = 0.0f;
    s += squaredOutside(p.x, lo.x, hi.x);
    s += squaredOutside(p.y, lo.y, hi.y);
    s += squaredOutside(p.z, lo.z, hi.z);
    return s;
}
