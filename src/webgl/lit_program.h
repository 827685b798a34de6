#pragma once

#include <GLES2/gl2.h>

#include "model/vec3f.h"
#include "render/material.h"
#include "webgl/view_matrices.h"

// The shader pair that lights every vertex as the desktop's fixed-function
// pipeline does with its one light: a positional light given in eye
// coordinates, white in all three colours, the default scene ambient,
// materials for both faces, optionally the colour array standing for the
// ambient and diffuse material, and normals used at the length they come in.
class LitProgram {
public:
    // Attribute slots, fixed before linking.
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kNormal = 1;
    static constexpr GLuint kColour = 2;

    // Compiles and links; false, with the log on stderr, when WebGL refuses.
    bool build();

    void use() const;
    void setMatrices(const Matrix4& projection, const Matrix4& modelView) const;
    void setLightInEye(Vec3f position) const;
    // The whole material for what follows; with colourArray the colour
    // attribute gives the ambient and diffuse colours instead.
    void setMaterial(const Material& material, bool colourArray) const;

private:
    GLuint program_ = 0;
    GLint projection_ = -1;
    GLint modelView_ = -1;
    GLint light_ = -1;
    GLint ambient_ = -1;
    GLint diffuse_ = -1;
    GLint specular_ = -1;
    GLint shininess_ = -1;
    GLint colourArray_ = -1;
};
