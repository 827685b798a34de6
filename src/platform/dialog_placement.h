#pragma once

// Rectangles on the screen, in pixels.
struct ScreenRect {
    int x;
    int y;
    int width;
    int height;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Where a dialog of the wanted size goes: no larger than the work area (the
// screen less its panels), centred on the game window, and moved inside the
// work area where centring would put a part of it outside.
ScreenRect placeDialog(int wantedWidth, int wantedHeight, const ScreenRect& gameWindow, const ScreenRect& workArea);
