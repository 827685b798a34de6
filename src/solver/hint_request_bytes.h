#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/hint.h"

struct Game;
struct HintLimits;

// A hint's search handed to another module (the page's hint worker): the
// stage as built and the state of play the search starts from, as bytes,
// for a module built by the same compiler.
std::vector<uint8_t> hintRequestBytes(const Game& game);

// The answer the search finds from the request's state of play, as it would
// in the player's game; none when the bytes are not a whole request.
std::optional<Hint> searchHintRequest(std::span<const uint8_t> bytes, const HintLimits& limits);
