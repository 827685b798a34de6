#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The largest tick a script can name.
inline constexpr int64_t kLastScriptTick = 2147483647;

// What one script line asks the runner to do just before a tick.
enum class SimEventKind {
    KeyDown,     // code: the character
    KeyUp,       // code: the character
    SpecialKey,  // code: the window system's special key code
    Restart,     // the main menu's restart entry
    Open,        // File/Open, the dialog answering path
    OpenCancel,  // File/Open, the dialog cancelled
    SoundMenu,   // code: the sound menu entry's value
    PadDown,     // code: the PadButton pressed
    PadUp,       // code: the PadButton let go
    PadAxis,     // code: the PadAxis moved, value: where to
};

struct SimEvent {
    int64_t tick = 0;
    SimEventKind kind = SimEventKind::KeyDown;
    int code = 0;
    std::string path;
    float value = 0.0f;

    friend bool operator==(const SimEvent&, const SimEvent&) = default;
};

struct ScriptError {
    int line = 0;  // from 1
    std::string message;

    friend bool operator==(const ScriptError&, const ScriptError&) = default;
};

struct SimScript {
    // In the order they are delivered: by tick, in file order within a tick.
    std::vector<SimEvent> events;
    // The first malformed line; no events come with it.
    std::optional<ScriptError> error;
};

// Reads "T EVENT [ARG]" lines; '#' starts a comment and blank lines count
// for nothing.
SimScript parseSimScript(std::string_view text);

// The script's words for what its events name: a key (the character itself
// unless it has a name), a special key, a sound menu entry, the controller's
// buttons and axes. Empty for a code the script has no word for.
std::string keyWord(int key);
std::string_view specialKeyWord(int key);
std::string_view soundEntryWord(int entry);
std::string_view padButtonWord(int button);
std::string_view padAxisWord(int axis);

// The tick of the last event, 0 without events.
int64_t lastEventTick(const std::vector<SimEvent>& events);
