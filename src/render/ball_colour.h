#pragma once

#include "render/material.h"

// White for the direction arrow; alphas and specular carry over.
void setArrowMaterial(Material& material);

// The ball's colour: brightening toward blue-white through the goal
// sequence, pulsing from dark blue to cyan with the blink phase in jump mode,
// red otherwise. Alphas and specular carry over.
void setBallMaterial(Material& material, int goalTimer, int jumpMode, int phase);
