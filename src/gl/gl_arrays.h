#pragma once

#include <array>

#include <GL/gl.h>

#include "model/vec3f.h"

// Runs draw with the packed xyz floats at vertices as the vertex array,
// switching the array on only for that time.
template <typename Draw>
void withVertexArray(const float* vertices, Draw draw)
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    draw();
    glDisableClientState(GL_VERTEX_ARRAY);
}

// One triangle with whatever normal and material are in force.
inline void drawTriangle(const std::array<Vec3f, 3>& corners)
{
    glBegin(GL_TRIANGLES);
    for (const Vec3f& corner : corners) {
        glVertex3f(corner.x, corner.y, corner.z);
    }
    glEnd();
}
