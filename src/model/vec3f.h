#pragma once

#include <cmath>
#include <cstdint>

#include "model/truncation.h"

// Positions, velocities and directions in world units. Stored values are
// single precision; the few operations that must round in a particular way
// say so where they are defined.
struct Vec3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const Vec3f&, const Vec3f&) = default;
};

// Component-wise float arithmetic: each result is rounded to float once,
// which is also what double arithmetic rounded back to float gives.
inline Vec3f operator+(Vec3f a, Vec3f b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3f operator-(Vec3f a, Vec3f b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3f operator*(float s, Vec3f v) { return {s * v.x, s * v.y, s * v.z}; }

// Dot product with every product and partial sum rounded to float.
inline float dot(Vec3f a, Vec3f b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// v scaled to length 1; the zero vector stays zero. Inline, as every tick
// takes the ball's heading.
inline Vec3f normalise(Vec3f v)
{
    const float squaredLength = static_cast<float>(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y +
                                                   static_cast<double>(v.z) * v.z);
    const float length = std::sqrt(squaredLength);
    if (length == 0.0f) {
        return 0.0f * v;
    }
    const float inverse = 1.0f / length;
    return inverse * v;
}

// A turn about an axis with its cosine and sine taken once, for turning many
// points by the same angle.
struct Rotation {
    Vec3f axis;
    float cosAngle = 1.0f;
    float sinAngle = 0.0f;
};

// The right-handed turn about axis by angle (radians); the axis is used as
// given, not normalised.
Rotation rotationAbout(Vec3f axis, float angle);

// v turned by the rotation.
Vec3f rotate(Vec3f v, const Rotation& rotation);

// v turned right-handedly about axis by angle (radians).
inline Vec3f rotateAboutAxis(Vec3f v, Vec3f axis, float angle) { return rotate(v, rotationAbout(axis, angle)); }

// One coordinate of nearestGridVertex.
inline float nearestVertexCoordinate(float c)
{
    const int64_t g = truncateTowardZero(static_cast<double>(c) + 1.0) / 2;
    const double offset = static_cast<double>(c) - 2.0 * static_cast<double>(g);
    return static_cast<float>(offset >= 0.0 ? 2 * g + 1 : 2 * g - 1);
}

// The grid vertex (odd coordinates) of the cell containing p on p's side of
// that cell's centre, using the same truncation toward zero as cellIndexAt.
// Inline, as every tick asks it.
inline Vec3f nearestGridVertex(Vec3f p)
{
    return {nearestVertexCoordinate(p.x), nearestVertexCoordinate(p.y), nearestVertexCoordinate(p.z)};
}
