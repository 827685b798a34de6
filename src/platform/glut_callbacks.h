#pragma once

struct DesktopSession;

// Reshape, display, the mouse (the left button drags the camera, the wheel
// zooms it, the pop-up menu opens on the right button once it comes up), key
// down, key up, special key, then the first tick and
// the polling of the controllers and the hint's search. A scripted run gets
// reshape, display and its ticks alone: the script is its only player.
void registerGameCallbacks(DesktopSession& session);

// The next game tick, 10 ms from now.
void armTick(DesktopSession& session);
