#pragma once

#include <optional>

// The perspective every frame is seen through.
inline constexpr double kFieldOfViewDegrees = 45.0;
inline constexpr double kNearPlane = 0.5;
inline constexpr double kFarPlane = 100.0;

// Width over height of the window, or none while it has no height (a
// minimised window), when the projection in force is kept until the next
// real size.
std::optional<double> perspectiveAspect(int width, int height);

// The part of a screen the picture takes in fullscreen: the largest 4:3
// area, centred, with black bars beside or above and below it.
struct ScreenArea {
    int x;
    int y;
    int width;
    int height;

    friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};
ScreenArea fourByThreeArea(int width, int height);
