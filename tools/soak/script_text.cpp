/*
 * Turns events into script text: simScriptText puts each event's tick before the words eventText
 * picks for its kind, and axisValueText spells out the value a pad axis event carries.
 */
#include "soak/script_text.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

// Fixed notation, as the script reads it: the value's exact decimal
// expansion (no float needs more than 149 places), without trailing zeros.
// The web build's C++ library has no floating-point to_chars.
std::string axisValueText(float value)
{
    // The longest text is a sign, 39 digits, the point, 149 places and the terminator: 191
    // characters.
    char text[192];
    std::snprintf(text, sizeof text, "%.149f", static_cast<double>(value));
    std::string fixed(text);
    // 1.5 is cut back to "1.5", while 2 leaves "2." and then loses its point too. The point stops
    // the search, so 10 keeps its own zero.
    fixed.erase(fixed.find_last_not_of('0') + 1);
    if (fixed.back() == '.') {
        fixed.pop_back();
    }
    return fixed;
}

std::string eventText(const SimEvent& event)
{
    switch (event.kind) {
    case SimEventKind::KeyDown:
        return "down " + keyWord(event.code);
    case SimEventKind::KeyUp:
        return "up " + keyWord(event.code);
    case SimEventKind::SpecialKey:
        return "special " + std::string(specialKeyWord(event.code));
    case SimEventKind::Restart:
        return "menu restart";
    case SimEventKind::Open:
        return "menu open " + event.path;
    case SimEventKind::OpenCancel:
        return "menu open-cancel";
    case SimEventKind::SoundMenu:
        return "menu sound " + std::string(soundEntryWord(event.code));
    case SimEventKind::PadDown:
        return "pad down " + std::string(padButtonWord(event.code));
    case SimEventKind::PadUp:
        return "pad up " + std::string(padButtonWord(event.code));
    case SimEventKind::PadAxis:
        return "pad axis " + std::string(padAxisWord(event.code)) + ' ' + axisValueText(event.value);
    }
    // Reached only by a kind outside the cases above.
    return {};
}

}  // namespace

std::string simScriptText(const std::vector<SimEvent>& events)
{
    std::string text;
    for (const SimEvent& event : events) {
        text += std::to_string(event.tick) + ' ' + eventText(event) + '\n';
    }
    return text;
}
