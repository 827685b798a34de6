/*
 * Counts the ticks due at each clock reading and carries the leftover part of a tick over to the
 * next.
 */
#include "app/tick_pacer.h"

#include "app/game_loop.h"

int TickPacer::ticksDue(double nowMs)
{
    if (!nextTickMs_) {
        restart(nowMs);
        return 0;
    }
    int due = 0;
    while (nowMs >= *nextTickMs_ && due < maxCatchUp_) {
        ++due;
        *nextTickMs_ += kTickMs;
    }
    if (nowMs >= *nextTickMs_) {
        restart(nowMs);
    }
    return due;
}

void TickPacer::restart(double nowMs) { nextTickMs_ = nowMs + kTickMs; }
