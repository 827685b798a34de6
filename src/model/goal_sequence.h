#pragma once

// The goal sequence, counted by goalTimer: the ball shrinks and fades at the
// goal over this many ticks, and the next stage follows once they are over.
inline constexpr int kGoalSequenceTicks = 200;
