#pragma once

#include <optional>
#include <string>

#include "model/dialog_answers.h"
#include "script/sim_script.h"

struct Game;

// File/Open with the dialog answering path (nothing: cancelled).
void openFromFileMenu(Game& game, DialogAnswers& answers, const std::optional<std::string>& path);

// Hands one script event to the game as the window would. Every driver of a
// script shares it: the headless runner, the soak, the fuzzers and the
// desktop game's --play.
void deliverSimEvent(Game& game, DialogAnswers& answers, const SimEvent& event);
