#pragma once

#include "render/material.h"

struct Cell;

// The ambient and diffuse colour of a block by its kind. Red wins over every
// other kind, green over blue; falling blocks keep the plain grey.
Rgb blockColour(const Cell& cell);
