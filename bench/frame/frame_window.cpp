/*
 * Opens a GLUT window for callers that draw frames themselves, and copies its back buffer into
 * memory for them.
 */
#include "frame/frame_window.h"

#include <GL/freeglut.h>

#include <cstddef>

#include "gl/scene_frame.h"

void openFrameWindow(int& argc, char** argv, int width, int height, const char* title)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(width, height);
    glutInitWindowPosition(0, 0);
    glutCreateWindow(title);
    // GLUT requires a display callback before it processes a window's events; this one draws
    // nothing, as the caller draws.
    glutDisplayFunc([] {});
    for (int i = 0; i < 10; ++i) {
        glutMainLoopEvent();  // let the window be mapped before drawing
    }
    // Needs the GL context that glutCreateWindow made current.
    initSceneGl();
    onReshape(width, height);
}

std::vector<unsigned char> backBufferPixels(int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    // The default alignment of 4 would pad rows: 2 pixels take 6 bytes but would fill 8, running
    // past a vector sized without padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
