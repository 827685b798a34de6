#pragma once

#include "render/material.h"

// Puts the whole material in force for both faces.
void applyMaterial(const Material& material);
