#pragma once

// A drag with the left mouse button: the pixels moved that have not yet
// made a whole camera step, carried to the next movement.
struct MouseDrag {
    int pendingX = 0;
    int pendingY = 0;

    friend bool operator==(const MouseDrag&, const MouseDrag&) = default;
};
