/*
 * Draws each face as its own triangle fan under one flat normal, so a face's corners must lie
 * together in the buffer.
 */
#include "render/gl/draw_cube.h"

#include "render/gl/gl_arrays.h"

void drawCube(CubeVertexBuffer& buffer, Vec3f centre)
{
    fillCubeVertices(centre, buffer);
    withVertexArray(buffer.data(), [] {
        for (int face = 0; face < kCubeFaceCount; ++face) {
            const Vec3f& normal = cubeNormalTable[face];
            glNormal3f(normal.x, normal.y, normal.z);
            glDrawArrays(GL_TRIANGLE_FAN, face * kCubeCornersPerFace, kCubeCornersPerFace);
        }
    });
}
