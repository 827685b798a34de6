#include "render/block_marks.h"

#include <array>
#include <cstddef>

#include "render/cube_geometry.h"

namespace {

// Marks stand this far outside the drawn face, so that depth testing keeps
// them in front of it.
constexpr float kLift = 0.04f;

constexpr int kUntouchedRedHits = 2;

// A face's frame: its centre and two unit axes in its plane, `up` the
// world's up (-z) on side faces.
struct FaceFrame {
    Vec3f centre;
    Vec3f right;
    Vec3f up;
};

// The top face and the four side faces; the bottom is seen from below only.
std::array<FaceFrame, 5> visibleFaces(Vec3f centre)
{
    const auto half = static_cast<float>(kDrawnHalfSize) + kLift;
    return {{
        {centre + Vec3f{0, 0, -half}, {1, 0, 0}, {0, 1, 0}},
        {centre + Vec3f{0, -half, 0}, {1, 0, 0}, {0, 0, -1}},
        {centre + Vec3f{0, half, 0}, {-1, 0, 0}, {0, 0, -1}},
        {centre + Vec3f{-half, 0, 0}, {0, -1, 0}, {0, 0, -1}},
        {centre + Vec3f{half, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    }};
}

// Adds the line from (a, b) to (c, d), in units of the face's half-size.
void addLine(std::vector<Vec3f>& lines, const FaceFrame& face, float a, float b, float c, float d)
{
    const auto half = static_cast<float>(kDrawnHalfSize);
    lines.push_back(face.centre + (a * half) * face.right + (b * half) * face.up);
    lines.push_back(face.centre + (c * half) * face.right + (d * half) * face.up);
}

void addCross(std::vector<Vec3f>& lines, const FaceFrame& face, float reach)
{
    addLine(lines, face, -reach, -reach, reach, reach);
    addLine(lines, face, -reach, reach, reach, -reach);
}

// The knock's second cross: upright, so the face shows a star.
void addPlus(std::vector<Vec3f>& lines, const FaceFrame& face, float reach)
{
    addLine(lines, face, -reach, 0, reach, 0);
    addLine(lines, face, 0, -reach, 0, reach);
}

// An arrow along the face's right axis from -reach to reach, heads at both
// ends; turned, along the up axis.
void addDoubleArrow(std::vector<Vec3f>& lines, const FaceFrame& face, float reach, bool turned)
{
    const auto line = [&](float a, float b, float c, float d) {
        turned ? addLine(lines, face, b, a, d, c) : addLine(lines, face, a, b, c, d);
    };
    constexpr float kHead = 0.25f;
    line(-reach, 0, reach, 0);
    for (const float end : {-reach, reach}) {
        const float back = end > 0 ? end - kHead : end + kHead;
        line(end, 0, back, kHead);
        line(end, 0, back, -kHead);
    }
}

void addChevron(std::vector<Vec3f>& lines, const FaceFrame& face, float height)
{
    constexpr float kWidth = 0.45f;
    constexpr float kDrop = 0.35f;
    addLine(lines, face, -kWidth, height - kDrop, 0, height);
    addLine(lines, face, 0, height, kWidth, height - kDrop);
}

void addRing(std::vector<Vec3f>& lines, const FaceFrame& face, float reach)
{
    addLine(lines, face, -reach, -reach, reach, -reach);
    addLine(lines, face, reach, -reach, reach, reach);
    addLine(lines, face, reach, reach, -reach, reach);
    addLine(lines, face, -reach, reach, -reach, -reach);
}

void addRedMarks(std::vector<Vec3f>& lines, const FaceFrame& face, bool knocked)
{
    addCross(lines, face, 0.6f);
    if (knocked) {
        addPlus(lines, face, 0.75f);
    }
}

void addGreenMarks(std::vector<Vec3f>& lines, const FaceFrame& face, bool top)
{
    addDoubleArrow(lines, face, 0.6f, false);
    if (top) {
        addDoubleArrow(lines, face, 0.6f, true);
    }
}

void addBlueMarks(std::vector<Vec3f>& lines, const FaceFrame& face, bool top)
{
    if (top) {
        addRing(lines, face, 0.5f);
        return;
    }
    addChevron(lines, face, 0.1f);
    addChevron(lines, face, 0.55f);
}

}  // namespace

std::vector<Vec3f> blockMarkLines(const Cell& cell)
{
    std::vector<Vec3f> lines;
    const std::array<FaceFrame, 5> faces = visibleFaces(cell.centre);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const bool top = i == 0;
        if (cell.hitsLeft != -1) {
            addRedMarks(lines, faces[i], cell.hitsLeft != kUntouchedRedHits);
        } else if (cell.pushable == 1) {
            addGreenMarks(lines, faces[i], top);
        } else if (cell.elevator != 0) {
            addBlueMarks(lines, faces[i], top);
        }
    }
    return lines;
}
