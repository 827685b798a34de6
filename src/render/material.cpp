/*
 * Fills the slots of a material: setAmbientDiffuse changes only some, while the cursor and line
 * setters write them all, so nothing from an earlier writer shows through.
 */
#include "render/material.h"

namespace {

// Copies three values one by one because the slot's fourth, the alpha, must keep what it holds.
void setRgb(std::array<float, 4>& slot, const Rgb& rgb)
{
    slot[0] = rgb[0];
    slot[1] = rgb[1];
    slot[2] = rgb[2];
}

}  // namespace

void setAmbientDiffuse(Material& material, const Rgb& ambient, const Rgb& diffuse)
{
    setRgb(material.ambient, ambient);
    setRgb(material.diffuse, diffuse);
}

void setTitleCursorMaterial(Material& material)
{
    material.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    material.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    material.specular = {1.0f, 1.0f, 1.0f, 1.0f};
    material.shininess = kSharedShininess;
}

void setLineMaterial(Material& material)
{
    material.ambient = {1.0f, 1.0f, 0.0f, 1.0f};
    material.diffuse = {1.0f, 1.0f, 0.0f, 1.0f};
    material.specular = {0.7f, 0.6f, 0.6f, 1.0f};
    material.shininess = kSharedShininess;
}
