#pragma once

// Makes a WebGL 1 context on the page's canvas current: opaque, with a depth
// buffer, no antialiasing (the desktop has none either) and a drawing buffer
// kept after the frame, so that a picture of it can be read. False when the
// browser has no WebGL.
bool openWebGl();
