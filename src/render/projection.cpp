/*
 * Gives the aspect ratio, 1.5 for 1200 by 800, and avoids dividing by zero.
 */
#include "render/projection.h"

std::optional<double> perspectiveAspect(int width, int height)
{
    if (height <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(width) / static_cast<double>(height);
}
