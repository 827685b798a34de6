#pragma once

#include <vector>

// A GLUT window of the given size, mapped, with the scene's fixed GL state
// and projection set, for drawing frames into outside the game's loop.
void openFrameWindow(int& argc, char** argv, int width, int height, const char* title);

// The back buffer's RGB pixels, bottom row first.
std::vector<unsigned char> backBufferPixels(int width, int height);
