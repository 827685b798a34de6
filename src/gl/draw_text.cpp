/*
 * Draws text panels in window pixels: an optional translucent black box, then white bitmap
 * characters over it. inWindowPixels swaps in a flat projection around the drawing and puts the
 * matrices and attributes back afterwards.
 */
#include "gl/draw_text.h"

#include <GL/freeglut.h>

// The cell size of GLUT_BITMAP_9_BY_15, which drawLine uses; the two must change together.
const FontMetrics kScreenFont{9, 15};

namespace {

constexpr GLfloat kBackdropAlpha = 0.75f;

void drawBackdrop(const TextBox& box)
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.0f, 0.0f, 0.0f, kBackdropAlpha);
    glRecti(box.x, box.y, box.x + box.width, box.y + box.height);
    glDisable(GL_BLEND);
}

void drawLine(const TextLine& line)
{
    // Comes before glRasterPos2i, which latches the current colour for the bitmaps that follow.
    glColor3f(1.0f, 1.0f, 1.0f);
    glRasterPos2i(line.x, line.baseline);
    for (const char c : line.text) {
        glutBitmapCharacter(GLUT_BITMAP_9_BY_15, static_cast<unsigned char>(c));
    }
}

// Window pixels with the origin at the top left, over everything drawn.
template <typename Draw>
void inWindowPixels(int width, int height, Draw draw)
{
    // The current normal and colour are part of what the next frame finds.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Bottom is height and top is 0, so y grows downwards: y = 0 is the top edge.
    glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    draw();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    // The matrix mode is not among the attributes pushed above, so it is set back by hand.
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

}  // namespace

void drawTextPanels(const std::vector<TextPanel>& panels, int windowWidth, int windowHeight)
{
    if (panels.empty()) {
        return;
    }
    inWindowPixels(windowWidth, windowHeight, [&panels] {
        for (const TextPanel& panel : panels) {
            if (panel.backdrop) {
                drawBackdrop(panel.box);
            }
            for (const TextLine& line : panel.lines) {
                drawLine(line);
            }
        }
    });
}
