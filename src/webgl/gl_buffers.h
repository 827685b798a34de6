#pragma once

#include <GLES2/gl2.h>

#include <initializer_list>

// A new buffer name into each of these handles.
inline void generateBuffers(std::initializer_list<GLuint*> handles)
{
    for (GLuint* handle : handles) {
        glGenBuffers(1, handle);
    }
}
