/*
 * Fits the picture to a window or a screen.
 */
#include "render/projection.h"

std::optional<double> perspectiveAspect(int width, int height)
{
    if (height <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(width) / static_cast<double>(height);
}

ScreenArea fourByThreeArea(int width, int height)
{
    // Compared in whole numbers: width / height against 4 / 3.
    if (3 * width > 4 * height) {
        // 1920 by 1080 gives 1440 wide, starting at x 240.
        const int fitted = height * 4 / 3;
        return {(width - fitted) / 2, 0, fitted, height};
    }
    // 1280 by 1024 gives 960 high, starting at y 32.
    const int fitted = width * 3 / 4;
    return {0, (height - fitted) / 2, width, fitted};
}
