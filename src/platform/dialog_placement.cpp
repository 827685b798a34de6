/*
 * Computes a dialog's rectangle one axis at a time: the size is capped to the work area, then the
 * start is centred and clamped.
 */
#include "platform/dialog_placement.h"

#include <algorithm>

namespace {

// The start of a span centred on another, kept inside the room.
int centredWithin(int span, int centreStart, int centreSpan, int roomStart, int roomSpan)
{
    const int centred = centreStart + (centreSpan - span) / 2;
    return std::clamp(centred, roomStart, roomStart + roomSpan - span);
}

}  // namespace

ScreenRect placeDialog(int wantedWidth, int wantedHeight, const ScreenRect& gameWindow, const ScreenRect& workArea)
{
    // Capping comes first: std::clamp in centredWithin needs a span no larger than roomSpan, or
    // its bounds would cross.
    const int width = std::min(wantedWidth, workArea.width);
    const int height = std::min(wantedHeight, workArea.height);
    return {centredWithin(width, gameWindow.x, gameWindow.width, workArea.x, workArea.width),
            centredWithin(height, gameWindow.y, gameWindow.height, workArea.y, workArea.height), width, height};
}
