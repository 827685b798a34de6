#pragma once

#include "model/pad_buttons.h"

struct Game;

// A stick or trigger counts as pushed beyond this deflection and as let go
// below the second, so that a stick resting near the edge does not chatter.
inline constexpr float kPadPushed = 0.5f;
inline constexpr float kPadLetGo = 0.35f;

// A held camera input repeats its step every this many ticks.
inline constexpr int kPadRepeatTicks = 3;

// The pad plays through the keyboard's handlers, so it follows every rule
// the keys do:
// - the d-pad and the left stick are w, s, a, d (screen-relative walks; Up
//   and Down on the title);
// - the buttons of kPadButtonRoles are the keys it names, one on the title
//   and one in play;
// - the right stick and the shoulders turn and tilt the camera like the
//   arrow keys, the left trigger moves it away (.) and the right one nearer
//   (,); each repeats while held.
void onPadButton(Game& game, PadButton button, bool down);

// value: -1..1 for the sticks (negative left and up, as controllers report
// them), 0..1 for the triggers.
void onPadAxis(Game& game, PadAxis axis, float value);

// A pulled-out controller lets go of every button and axis, so that no walk
// or camera turn goes on by itself.
void releasePad(Game& game);

// Once per tick: steps the camera for each held camera input that is due.
void repeatHeldPadKeys(Game& game);
