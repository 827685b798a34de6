#pragma once

#include <cstdint>
#include <vector>

#include "model/vec3f.h"
#include "render/buried_faces.h"
#include "render/cube_geometry.h"
#include "render/material.h"

// Whether a face whose centre and outward normal are given can be seen from
// the eye: a face turned away lies behind its own block's front faces and
// is never seen. Faces shared with a neighbour stay, since the gap between
// the shrunken blocks shows them.
bool faceTurnedToEye(Vec3f eye, Vec3f faceCentre, Vec3f normal);

// The frame's block faces gathered into vertex, normal and colour arrays
// for the drawing code to hand to GL a batch at a time: each face as the
// two triangles of its fan, in the fan's order, blocks in the order they
// are added and faces in their table order, so the picture is the one
// block-by-block drawing gives. Faces turned away from the eye, and faces
// that no gap between resting blocks can show, are left out unless culling
// is switched off.
class BlockFaces {
public:
    // 16-bit indices reach this many corners.
    static constexpr int kFacesPerDraw = 2048 * kCubeFaceCount;
    static constexpr int kColourParts = 4;

    BlockFaces();

    // Starts a frame of game's blocks seen from eye, with no faces gathered.
    void begin(const Game& game, Vec3f eye, bool culling);

    // Adds the faces of cell's block that can be seen, its corners given, in
    // colour's diffuse colour; true when the arrays have no room for another
    // block and must be drawn and cleared first.
    bool add(const Cell& cell, const CubeVertexBuffer& corners, const Material& colour);

    void clear() { faces_ = 0; }

    int faces() const { return faces_; }
    int indexCount() const { return faces_ * kIndicesPerFace; }
    const std::vector<float>& positions() const { return positions_; }
    const std::vector<float>& normals() const { return normals_; }
    const std::vector<float>& colours() const { return colours_; }
    // The triangles of kFacesPerDraw faces; the first indexCount() are this
    // batch's.
    const std::vector<uint16_t>& indices() const { return indices_; }

private:
    static constexpr int kIndicesPerFace = 6;

    void addFace(const float* corners, Vec3f normal, const Material& colour);

    std::vector<float> positions_;
    std::vector<float> normals_;
    std::vector<float> colours_;
    std::vector<uint16_t> indices_;
    BuriedFaces buried_;
    Vec3f eye_{};
    bool culling_ = true;
    int faces_ = 0;
};
