#pragma once

#include "render/material.h"

// White for the direction arrow; alphas and specular carry over.
void setArrowMaterial(Material& material);

// The ball's colour: brightening toward blue-white through the goal
// sequence, pulsing from dark blue to cyan with the blink phase in jump mode,
// red otherwise. Alphas and specular carry over.
void setBallMaterial(Material& material, int goalTimer, int jumpMode, int phase);

// The see-through outline the ball shows where blocks stand between it and
// the eye: a light red in walk mode, a light cyan in jump mode, so that the
// mode reads through a wall as it does in the open.
inline constexpr float kBallSilhouetteAlpha = 0.6f;
Rgb ballSilhouetteColour(int jumpMode);
