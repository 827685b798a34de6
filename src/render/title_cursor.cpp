/*
 * Picks one of two fixed triangles, the lower being the upper moved by -15 in y.
 */
#include "render/title_cursor.h"

std::array<Vec3f, 3> titleCursorTriangle(int titleSelection)
{
    if (titleSelection == 0) {
        return {{{72, 17, 20}, {77, 22, 20}, {77, 12, 20}}};
    }
    return {{{72, 2, 20}, {77, 7, 20}, {77, -3, 20}}};
}
