#pragma once

// The hint the player asked for with h: the next move of a shortest way to
// the goal from the present state of rest, shown for a few seconds.
enum class HintStatus {
    Off,        // nothing asked for or shown
    Waiting,    // asked for while something still moves
    Wanted,     // at rest: a search is to start
    Searching,  // a search runs on a copy of the game
    Shown,      // moveDir and jump name the move
    NoWay,      // the goal can no longer be reached from here
    TooLarge,   // the search gave up before it found a way
};

struct Hint {
    HintStatus status = HintStatus::Off;
    int request = 0;  // counts the requests; an answer to an older one is dropped
    int moveDir = 0;  // a kMove code from model/directions.h
    bool jump = false;
    int ticksLeft = 0;  // how long an answer is still shown

    friend bool operator==(const Hint&, const Hint&) = default;
};
