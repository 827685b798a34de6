#pragma once

#include <array>

#include "model/vec3f.h"

// Column-major 4x4 matrices as GL takes them.
using Matrix4 = std::array<float, 16>;

// The matrices the fixed-function desktop builds with its perspective and
// look-at helpers, worked out the same way in double and stored as floats.
Matrix4 perspectiveMatrix(double fieldOfViewDegrees, double aspect, double nearPlane, double farPlane);
Matrix4 lookAtMatrix(Vec3f eye, Vec3f centre, Vec3f up);
