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

// The grid vertex (odd coordinates) of the cell containing p on p's side of
// that cell's centre, using the same truncation toward zero as cellIndexAt.
Vec3f nearestGridVertex(Vec3f p);
