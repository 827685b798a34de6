/*
 * Sets a material's ambient, diffuse and shininess from the ball's state, with the goal sequence
 * ahead of jump mode and plain red last.
 */
#include "render/ball_colour.h"

#include "model/goal_sequence.h"

namespace {

// A colour slot lit further the longer the goal sequence runs.
float goalRise(float base, double rate, int goalTimer)
{
    // Halfway through the sequence, base 0.1745 with rate 0.5 gives 0.4245.
    return static_cast<float>(base + rate * static_cast<float>(goalTimer) / static_cast<double>(kGoalSequenceTicks));
}

// A colour slot that climbs by 0.01 per frame of the blink cycle.
float pulseRise(float base, int phase)
{
    return static_cast<float>(base + 0.01f * static_cast<double>(static_cast<float>(phase)));
}

// The bases are the plain red's values, so the colour leaves red without a jump; blue rises faster
// than green.
void setGoalColour(Material& material, int t)
{
    setAmbientDiffuse(material, {goalRise(0.1745f, 0.5, t), goalRise(0.01175f, 0.7f, t), goalRise(0.01175f, 0.9f, t)},
                      {0.61424f, goalRise(0.04136f, 0.7f, t), goalRise(0.04136f, 0.9f, t)});
    material.shininess = goalRise(kSharedShininess, 23.0, t);
}

// Green and blue climb together, blue staying 0.1 ahead, while red is fixed.
void setJumpColour(Material& material, int m)
{
    setAmbientDiffuse(material, {0.0745f, pulseRise(0.01175f, m), pulseRise(0.11175f, m)},
                      {0.01424f, pulseRise(0.04136f, m), pulseRise(0.14136f, m)});
    material.shininess = kSharedShininess;
}

}  // namespace

void setArrowMaterial(Material& material)
{
    setAmbientDiffuse(material, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f});
    material.shininess = kSharedShininess;
}

void setBallMaterial(Material& material, int goalTimer, int jumpMode, int phase)
{
    if (goalTimer > 0) {
        setGoalColour(material, goalTimer);
    } else if (jumpMode == 1) {
        setJumpColour(material, phase);
    } else {
        setAmbientDiffuse(material, {0.1745f, 0.01175f, 0.01175f}, {0.61424f, 0.04136f, 0.04136f});
        // Each branch sets the shininess, as the goal's raised value would otherwise stay in the
        // material.
        material.shininess = kSharedShininess;
    }
}

Rgb ballSilhouetteColour(int jumpMode) { return jumpMode == 1 ? Rgb{0.35f, 0.9f, 1.0f} : Rgb{1.0f, 0.45f, 0.45f}; }
