#pragma once

#include <array>

// Lighting colours applied whole to both faces of what is drawn next.
struct Material {
    std::array<float, 4> ambient;
    std::array<float, 4> diffuse;
    std::array<float, 4> specular;
    float shininess;
};

using Rgb = std::array<float, 3>;

// The shininess every writer of the shared material uses.
inline constexpr float kSharedShininess = 76.8f;

// Grey metal; every block overwrites only its ambient and diffuse RGB.
inline constexpr Material kInitialBlockMaterial{
    {0.19225f, 0.19225f, 0.19225f, 1.0f},
    {0.50754f, 0.50754f, 0.50754f, 1.0f},
    {0.508273f, 0.508273f, 0.508273f, 1.0f},
    51.2f,
};

// Ruby; the title cursor, the line colour, the arrow and the ball each
// overwrite some of its slots, and the others carry over from whoever wrote
// them last, possibly in an earlier frame.
inline constexpr Material kInitialSharedMaterial{
    {0.1745f, 0.01175f, 0.01175f, 1.0f},
    {0.61424f, 0.04136f, 0.04136f, 1.0f},
    {0.727811f, 0.626959f, 0.626959f, 1.0f},
    kSharedShininess,
};

// Overwrites the RGB of ambient and diffuse; the alphas stay.
void setAmbientDiffuse(Material& material, const Rgb& ambient, const Rgb& diffuse);

// White in every colour slot, so that the ambient term alone saturates the
// unlit title cursor.
void setTitleCursorMaterial(Material& material);

// The yellow of the goal star and the guide line, all thirteen slots.
void setLineMaterial(Material& material);
