#pragma once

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

// v scaled to length 1; the zero vector stays zero.
Vec3f normalise(Vec3f v);

// v turned right-handedly about axis by angle (radians); the axis is used as
// given, not normalised.
Vec3f rotateAboutAxis(Vec3f v, Vec3f axis, float angle);

// The grid vertex (odd coordinates) of the cell containing p on p's side of
// that cell's centre, using the same truncation toward zero as cellIndexAt.
Vec3f nearestGridVertex(Vec3f p);
