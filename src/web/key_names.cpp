/*
 * Turns browser key names into the game's key codes, and hands presses and releases to the handler
 * for their kind.
 */
#include "web/key_names.h"

#include <array>

#include "app/input.h"

namespace {

struct NamedKey {
    std::string_view name;
    GameKey key;
};

// No name here is a single character, so the table never competes with the printable test in
// gameKeyFor.
constexpr std::array<NamedKey, 9> kNamedKeys = {{
    {"Enter", {false, kKeyEnter}},
    {"Backspace", {false, kKeyBackspace}},
    {"Tab", {false, kKeyTab}},
    {"Escape", {false, kKeyEscape}},
    {"ArrowLeft", {true, kSpecialKeyLeft}},
    {"ArrowUp", {true, kSpecialKeyUp}},
    {"ArrowRight", {true, kSpecialKeyRight}},
    {"ArrowDown", {true, kSpecialKeyDown}},
    {"F1", {true, kSpecialKeyF1}},
}};

constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';

}  // namespace

std::optional<GameKey> gameKeyFor(std::string_view keyName)
{
    // A single printable ASCII character is its own code: "w" gives 119. Case is kept, so "W"
    // gives 87.
    if (keyName.size() == 1 && keyName[0] >= kFirstPrintable && keyName[0] <= kLastPrintable) {
        return GameKey{false, static_cast<unsigned char>(keyName[0])};
    }
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == keyName) {
            return named.key;
        }
    }
    // Names such as "Shift" end here, longer than one character and not in the table.
    return std::nullopt;
}

void deliverKey(Game& game, bool pressed, GameKey key)
{
    if (key.special) {
        if (pressed) {
            onSpecialKey(game, key.code);
        }
    } else if (pressed) {
        onKeyDown(game, static_cast<unsigned char>(key.code));
    } else {
        onKeyUp(game, static_cast<unsigned char>(key.code));
    }
}
