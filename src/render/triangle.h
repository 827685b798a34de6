#pragma once

#include <array>

#include "model/vec3f.h"

using Triangle = std::array<Vec3f, 3>;
