#include "gl/draw_hint_arrow.h"

#include <GL/gl.h>

#include "gl/gl_arrays.h"
#include "render/hint_arrow.h"

void drawHintArrow(const Game& game)
{
    const std::vector<Triangle> arrow = hintArrow(game);
    if (arrow.empty()) {
        return;
    }
    // Seen from below too, and in front of every block, so that no wall
    // hides it.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glColor3f(kHintArrowColour[0], kHintArrowColour[1], kHintArrowColour[2]);
    for (const Triangle& triangle : arrow) {
        drawTriangle(triangle);
    }
    glPopAttrib();
}
