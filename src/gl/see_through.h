#pragma once

#include <GL/gl.h>

// Runs draw with blending on and depth writes off; the enables, the depth
// state and the current colour and normal come back afterwards.
template <typename Draw>
void withSeeThrough(Draw draw)
{
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    draw();
    glPopAttrib();
}
