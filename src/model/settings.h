#pragma once

// What the game keeps between runs in its settings file.
struct Settings {
    int volume = 8;      // effect volume on the mixer's 0..128 scale
    int soundOff = 0;    // any value but 0 mutes the effects
    int savedStage = 1;  // the last stage of the list that was entered, from 1
};
