#include "model/vec3f.h"

#include <cmath>
#include <cstdint>

#include "model/truncation.h"

Vec3f normalise(Vec3f v)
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

Rotation rotationAbout(Vec3f axis, float angle)
{
    return {axis, static_cast<float>(std::cos(static_cast<double>(angle))),
            static_cast<float>(std::sin(static_cast<double>(angle)))};
}

Vec3f rotate(Vec3f v, const Rotation& rotation)
{
    const Vec3f axis = rotation.axis;
    const float d = static_cast<float>(static_cast<double>(axis.x) * v.x + static_cast<double>(axis.y) * v.y +
                                       static_cast<double>(axis.z) * v.z);
    const auto crossComponent = [](float a1, float b2, float a2, float b1) {
        return static_cast<float>(static_cast<double>(a1) * b2 - static_cast<double>(a2) * b1);
    };
    const Vec3f c{crossComponent(axis.y, v.z, axis.z, v.y), crossComponent(axis.z, v.x, axis.x, v.z),
                  crossComponent(axis.x, v.y, axis.y, v.x)};
    const double k = (1.0 - rotation.cosAngle) * d;
    const auto component = [&](float a, float vi, float ci) {
        return static_cast<float>(a * k + static_cast<double>(vi) * rotation.cosAngle +
                                  static_cast<double>(ci) * rotation.sinAngle);
    };
    return {component(axis.x, v.x, c.x), component(axis.y, v.y, c.y), component(axis.z, v.z, c.z)};
}

namespace {

float nearestVertexCoordinate(float c)
{
    const int64_t g = truncateTowardZero(static_cast<double>(c) + 1.0) / 2;
    const double offset = static_cast<double>(c) - 2.0 * static_cast<double>(g);
    return static_cast<float>(offset >= 0.0 ? 2 * g + 1 : 2 * g - 1);
}

}  // namespace

Vec3f nearestGridVertex(Vec3f p)
{
    return {nearestVertexCoordinate(p.x), nearestVertexCoordinate(p.y), nearestVertexCoordinate(p.z)};
}
