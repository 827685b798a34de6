/*
 * Collects block faces into client-side arrays and sends them to GL in as few glDrawElements calls
 * as the arrays' room allows. A frame runs begin, then add for each block, then end; begin sets
 * the material that every flush in between relies on.
 */
#include "gl/block_batch.h"

#include <GL/gl.h>

#include "gl/gl_material.h"

void BlockBatch::begin(const Game& game, const Material& blockMaterial, Vec3f eye, bool culling)
{
    faces_.begin(game, eye, culling);
    anyDrawn_ = false;
    applyMaterial(blockMaterial);
    // Chosen before draw enables GL_COLOR_MATERIAL, because enabling it copies the current colour
    // into whichever properties are selected at that moment.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

void BlockBatch::add(const Cell& cell, const CubeVertexBuffer& corners, const Material& colour)
{
    // A block whose faces are all left out still counts as drawn.
    anyDrawn_ = true;
    if (faces_.add(cell, corners, colour)) {
        draw();
    }
}

void BlockBatch::end()
{
    draw();
    if (anyDrawn_) {
        // Drawing from a normal array leaves the current normal undefined, so it is set by hand.
        const Vec3f& last = cubeNormalTable.back();
        glNormal3f(last.x, last.y, last.z);
    }
}

void BlockBatch::draw()
{
    if (faces_.faces() == 0) {
        return;
    }
    glEnable(GL_COLOR_MATERIAL);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, faces_.positions().data());
    glNormalPointer(GL_FLOAT, 0, faces_.normals().data());
    glColorPointer(BlockFaces::kColourParts, GL_FLOAT, 0, faces_.colours().data());
    glDrawElements(GL_TRIANGLES, faces_.indexCount(), GL_UNSIGNED_SHORT, faces_.indices().data());
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_COLOR_MATERIAL);
    faces_.clear();
}
