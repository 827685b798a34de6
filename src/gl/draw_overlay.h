#pragma once

#include <vector>

#include "render/frame_overlay.h"

// The flat see-through batches over the blocks, depth-tested, writing no
// depth, each in its own flat material.
void drawFlatBatches(const std::vector<FlatBatch>& batches);
