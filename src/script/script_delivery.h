#pragma once

#include <deque>
#include <optional>
#include <string>

#include "script/sim_script.h"

struct Game;

// The answers a platform's open-file dialog gives next, in order, instead of
// asking anyone; nothing: the dialog is cancelled.
using DialogAnswers = std::deque<std::optional<std::string>>;

// File/Open with the dialog answering path (nothing: cancelled).
void openFromFileMenu(Game& game, DialogAnswers& answers, const std::optional<std::string>& path);

// Hands one script event to the game as the window would. Every driver of a
// script shares it: the headless runner, the soak, the fuzzers and the
// desktop game's --play.
void deliverSimEvent(Game& game, DialogAnswers& answers, const SimEvent& event);
