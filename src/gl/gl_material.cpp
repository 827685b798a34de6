/*
 * Sets ambient, diffuse, specular and shininess together, so none of these carries over from the
 * material applied before; emission is not touched.
 */
#include "gl/gl_material.h"

#include <GL/gl.h>

void applyMaterial(const Material& material)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material.ambient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material.diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material.specular.data());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, material.shininess);
}
