/*
 * Builds the view matrix, which puts the eye at the origin looking along -z, and the projection
 * that takes that space to clip coordinates. The entry in column c and row r is at index c * 4 +
 * r, and entries not set stay 0.
 */
#include "webgl/view_matrices.h"

#include <cmath>
#include <numbers>

namespace {

struct Vec3d {
    double x, y, z;
};

Vec3d toDouble(Vec3f v) { return {v.x, v.y, v.z}; }
Vec3d cross(Vec3d a, Vec3d b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double dotD(Vec3d a, Vec3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3d normalised(Vec3d v)
{
    const double length = std::sqrt(dotD(v, v));
    // Happens when eye and centre coincide or up lies along the line of sight; dividing would give
    // NaN.
    if (length == 0.0) {
        return v;
    }
    return {v.x / length, v.y / length, v.z / length};
}

float f(double value) { return static_cast<float>(value); }

}  // namespace

Matrix4 perspectiveMatrix(double fieldOfViewDegrees, double aspect, double nearPlane, double farPlane)
{
    const double halfAngle = fieldOfViewDegrees / 2.0 * std::numbers::pi / 180.0;
    // 90 degrees gives a cotangent of 1; an aspect of 2 then makes m[0] 0.5, fitting twice the
    // width.
    const double cotangent = std::cos(halfAngle) / std::sin(halfAngle);
    const double depth = farPlane - nearPlane;
    Matrix4 m{};
    m[0] = f(cotangent / aspect);
    m[5] = f(cotangent);
    // Near 1 and far 3 give -2 here and -3 in m[14]: z = -1 lands on depth -1, and z = -3 on 3 / 3
    // = 1.
    m[10] = f(-(farPlane + nearPlane) / depth);
    m[11] = -1.0f;
    m[14] = f(-2.0 * nearPlane * farPlane / depth);
    return m;
}

// The rows are side, up and the reversed line of sight, then the eye is
// moved to the origin.
Matrix4 lookAtMatrix(Vec3f eye, Vec3f centre, Vec3f up)
{
    const Vec3d e = toDouble(eye);
    const Vec3d forward = normalised({centre.x - e.x, centre.y - e.y, centre.z - e.z});
    const Vec3d side = normalised(cross(forward, toDouble(up)));
    const Vec3d trueUp = cross(side, forward);
    Matrix4 m{};
    const Vec3d rows[3] = {side, trueUp, {-forward.x, -forward.y, -forward.z}};
    for (size_t row = 0; row < 3; ++row) {
        m[0 * 4 + row] = f(rows[row].x);
        m[1 * 4 + row] = f(rows[row].y);
        m[2 * 4 + row] = f(rows[row].z);
        // An eye at (0, 0, 5) looking at the origin gets -5 in m[14], so the origin lies 5 ahead.
        m[3 * 4 + row] = f(-dotD(rows[row], e));
    }
    m[15] = 1.0f;
    return m;
}
