/*
 * Turns vectors by Rodrigues' formula: rotationAbout takes the cosine and sine once, and rotate
 * combines them with v's dot and cross products with the axis.
 */
#include "model/vec3f.h"

#include <cmath>
#include <cstdint>

Rotation rotationAbout(Vec3f axis, float angle)
{
    return {axis, static_cast<float>(std::cos(static_cast<double>(angle))),
            static_cast<float>(std::sin(static_cast<double>(angle)))};
}

Vec3f rotate(Vec3f v, const Rotation& rotation)
{
    const Vec3f axis = rotation.axis;
    // Summed in double and rounded to float once, unlike dot(), which rounds at each step.
    const float d = static_cast<float>(static_cast<double>(axis.x) * v.x + static_cast<double>(axis.y) * v.y +
                                       static_cast<double>(axis.z) * v.z);
    const auto crossComponent = [](float a1, float b2, float a2, float b1) {
        return static_cast<float>(static_cast<double>(a1) * b2 - static_cast<double>(a2) * b1);
    };
    // Axis cross v, in that order; swapped, the turn would be left-handed. Axis (0, 0, 1) and v
    // (1, 0, 0) give (0, 1, 0), where a quarter turn takes v.
    const Vec3f c{crossComponent(axis.y, v.z, axis.z, v.y), crossComponent(axis.z, v.x, axis.x, v.z),
                  crossComponent(axis.x, v.y, axis.y, v.x)};
    const double k = (1.0 - rotation.cosAngle) * d;
    const auto component = [&](float a, float vi, float ci) {
        return static_cast<float>(a * k + static_cast<double>(vi) * rotation.cosAngle +
                                  static_cast<double>(ci) * rotation.sinAngle);
    };
    return {component(axis.x, v.x, c.x), component(axis.y, v.y, c.y), component(axis.z, v.z, c.z)};
}
