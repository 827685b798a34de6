/*
 * Parses a script's text into events sorted by tick, and turns codes back into the script's words.
 * parseSimScript cuts the text into lines; readLine reads the tick and readEvent picks the reader
 * for the rest, all of them taking words from the same Words object. A Problem without a value
 * means success, and the first one with a message ends the whole parse, giving its line number and
 * no events. The name tables serve both directions, so a word and its code stay in step.
 */
#include "script/sim_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>

#include "app/input.h"
#include "app/pad_input.h"
#include "script/whole_number.h"

namespace {

// The carriage return counts as a blank, so lines ending in CR LF read the same as lines ending in
// LF.
constexpr std::string_view kBlanks = " \t\r";

// These phrases complete the messages of notA, as in "expected a path" or "'jump' is not an event
// (...)".
constexpr std::string_view kTick = "a tick (a whole number from 1 to 2147483647)";
constexpr std::string_view kEvent = "an event (down, up, special, menu or pad)";
constexpr std::string_view kKey = "a key (one printable character, enter, space, backspace, tab or escape)";
constexpr std::string_view kSpecialKey = "a special key (left, right, up or down)";
constexpr std::string_view kMenuEntry = "a menu entry (restart, open PATH, open-cancel or sound)";
constexpr std::string_view kSoundEntry = "a sound entry (louder, softer or off)";
constexpr std::string_view kPath = "a path";
constexpr std::string_view kPadEvent = "a pad event (down, up or axis)";
constexpr std::string_view kPadButton = "a pad button (a, b, x, y, back, start, lb, rb, up, down, left or right)";
constexpr std::string_view kPadAxis = "a pad axis (leftx, lefty, rightx, righty, lt or rt)";
constexpr std::string_view kPadValue = "an axis value (a decimal number from -1 to 1)";

struct NamedCode {
    std::string_view name;
    int code;
};

constexpr std::array<NamedCode, 5> kNamedKeys = {
    {{"enter", kKeyEnter}, {"space", ' '}, {"backspace", kKeyBackspace}, {"tab", kKeyTab}, {"escape", kKeyEscape}}};
constexpr std::array<NamedCode, 4> kSpecialKeys = {
    {{"left", kSpecialKeyLeft}, {"right", kSpecialKeyRight}, {"up", kSpecialKeyUp}, {"down", kSpecialKeyDown}}};
// deliverSimEvent hands these codes to onSoundMenu unchanged, so they must match the entries it
// expects.
constexpr std::array<NamedCode, 3> kSoundEntries = {{{"louder", 1}, {"softer", 2}, {"off", 3}}};

// The tables hold plain ints so that one lookup serves them all; deliverSimEvent casts the codes
// back to the enums.
constexpr NamedCode padButton(std::string_view name, PadButton button) { return {name, static_cast<int>(button)}; }
constexpr NamedCode padAxis(std::string_view name, PadAxis axis) { return {name, static_cast<int>(axis)}; }

constexpr std::array<NamedCode, 12> kPadButtons = {
    {padButton("a", PadButton::A), padButton("b", PadButton::B), padButton("x", PadButton::X),
     padButton("y", PadButton::Y), padButton("back", PadButton::Back), padButton("start", PadButton::Start),
     padButton("lb", PadButton::LeftShoulder), padButton("rb", PadButton::RightShoulder),
     padButton("up", PadButton::DpadUp), padButton("down", PadButton::DpadDown), padButton("left", PadButton::DpadLeft),
     padButton("right", PadButton::DpadRight)}};
constexpr std::array<NamedCode, 6> kPadAxes = {
    {padAxis("leftx", PadAxis::LeftX), padAxis("lefty", PadAxis::LeftY), padAxis("rightx", PadAxis::RightX),
     padAxis("righty", PadAxis::RightY), padAxis("lt", PadAxis::LeftTrigger), padAxis("rt", PadAxis::RightTrigger)}};

// A code the table lacks gives an empty view. A name found points at a string literal, so it stays
// valid after the call.
std::string_view nameOf(std::span<const NamedCode> table, int code)
{
    const auto found = std::find_if(table.begin(), table.end(), [code](const NamedCode& n) { return n.code == code; });
    return found == table.end() ? std::string_view() : found->name;
}

std::optional<int> codeNamed(std::span<const NamedCode> table, std::string_view name)
{
    const auto found = std::find_if(table.begin(), table.end(), [name](const NamedCode& n) { return n.name == name; });
    return found == table.end() ? std::nullopt : std::optional<int>(found->code);
}

std::string_view trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // A character that is not blank was found above, so the search from the end finds one too. For
    // " a b " the first is at 1 and the last at 3, which gives the length 3 - 1 + 1 = 3.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// What is wrong with a word that should have been `what`.
std::string notA(std::string_view what, std::string_view word)
{
    // Words::next gives an empty word only when the line has run out, so the message says what was
    // expected there.
    if (word.empty()) {
        return "expected " + std::string(what);
    }
    return "'" + std::string(word) + "' is not " + std::string(what);
}

// Takes the words of one line from the front.
class Words {
public:
    explicit Words(std::string_view line) : rest_(trimmed(line)) {}

    std::string_view next()
    {
        // The last word has no blank after it; min then turns npos into the length, so the substr
        // below stays in range.
        const size_t end = std::min(rest_.find_first_of(kBlanks), rest_.size());
        const std::string_view word = rest_.substr(0, end);
        rest_ = trimmed(rest_.substr(end));
        return word;
    }

    bool empty() const { return rest_.empty(); }

    // The rest of the line, blanks inside it kept.
    std::string_view takeRest() { return std::exchange(rest_, {}); }

private:
    // Kept trimmed at both ends, so that empty means no word is left. It only views the line,
    // whose text must outlive this object.
    std::string_view rest_;
};

using Problem = std::optional<std::string>;

Problem readTick(std::string_view word, int64_t& tick)
{
    const std::optional<int64_t> number = wholeNumber(word, 1, kLastScriptTick);
    if (!number) {
        return notA(kTick, word);
    }
    tick = *number;
    return std::nullopt;
}

// A character key is one printable character other than the blank.
Problem readKey(std::string_view word, int& code)
{
    if (const std::optional<int> named = codeNamed(kNamedKeys, word)) {
        code = *named;
    } else if (word.size() == 1 && word[0] > ' ' && word[0] <= '~') {
        // The condition lets through '!' to '~', 33 to 126. The blank separates words, so that key
        // has to be written as space.
        code = static_cast<unsigned char>(word[0]);
    } else {
        return notA(kKey, word);
    }
    return std::nullopt;
}

Problem readNamed(std::span<const NamedCode> table, std::string_view what, std::string_view word, int& code)
{
    const std::optional<int> named = codeNamed(table, word);
    if (!named) {
        return notA(what, word);
    }
    code = *named;
    return std::nullopt;
}

// A plain decimal: a minus, digits and a point at most. Read with strtof,
// since the web build's C++ library cannot read floats with from_chars.
Problem readAxisValue(std::string_view word, float& value)
{
    // strtof needs a terminated string, which a string_view does not promise.
    const std::string text(word);
    // strtof alone would also take exponents, hexadecimal, infinity and leading blanks, so the
    // characters are checked first. A minus may stand only at the front: -0.5 passes, 1-0 does
    // not.
    const bool plain = !text.empty() && text.find_first_not_of("-0123456789.") == std::string::npos &&
                       text.find('-', 1) == std::string::npos;
    char* stop = nullptr;
    if (plain) {
        value = std::strtof(text.c_str(), &stop);
    }
    // strtof must have used up the whole text: in 1.2.3 it stops at the second point, and for a
    // lone minus it does not move at all.
    if (!plain || stop != text.c_str() + text.size() || !(value >= -1.0f && value <= 1.0f)) {
        return notA(kPadValue, word);
    }
    return std::nullopt;
}

// "down" and "up" as the kinds of a press and a release; none for another word.
std::optional<SimEventKind> pressKind(std::string_view word, SimEventKind down, SimEventKind up)
{
    if (word == "down") {
        return down;
    }
    if (word == "up") {
        return up;
    }
    return std::nullopt;
}

Problem readPad(Words& words, SimEvent& event)
{
    const std::string_view action = words.next();
    if (const std::optional<SimEventKind> kind = pressKind(action, SimEventKind::PadDown, SimEventKind::PadUp)) {
        // The event may be left half filled when a later word is wrong; readLine drops it then.
        event.kind = *kind;
        return readNamed(kPadButtons, kPadButton, words.next(), event.code);
    }
    if (action == "axis") {
        event.kind = SimEventKind::PadAxis;
        if (Problem problem = readNamed(kPadAxes, kPadAxis, words.next(), event.code)) {
            return problem;
        }
        return readAxisValue(words.next(), event.value);
    }
    return notA(kPadEvent, action);
}

Problem readMenu(Words& words, SimEvent& event)
{
    const std::string_view entry = words.next();
    if (entry == "restart") {
        event.kind = SimEventKind::Restart;
    } else if (entry == "open-cancel") {
        event.kind = SimEventKind::OpenCancel;
    } else if (entry == "open") {
        event.kind = SimEventKind::Open;
        // A path may contain blanks, so it takes the rest of the line, which also leaves no word
        // for readLine to report as unexpected.
        event.path = words.takeRest();
        return event.path.empty() ? Problem(notA(kPath, "")) : std::nullopt;
    } else if (entry == "sound") {
        event.kind = SimEventKind::SoundMenu;
        return readNamed(kSoundEntries, kSoundEntry, words.next(), event.code);
    } else {
        return notA(kMenuEntry, entry);
    }
    return std::nullopt;
}

Problem readEvent(Words& words, SimEvent& event)
{
    const std::string_view name = words.next();
    // The words down and up stand for a key here and for a pad button in readPad, hence the kinds
    // passed in.
    if (const std::optional<SimEventKind> kind = pressKind(name, SimEventKind::KeyDown, SimEventKind::KeyUp)) {
        event.kind = *kind;
        return readKey(words.next(), event.code);
    }
    if (name == "special") {
        event.kind = SimEventKind::SpecialKey;
        return readNamed(kSpecialKeys, kSpecialKey, words.next(), event.code);
    }
    if (name == "menu") {
        return readMenu(words, event);
    }
    if (name == "pad") {
        return readPad(words, event);
    }
    return notA(kEvent, name);
}

// Adds the line's event, if it has one.
Problem readLine(std::string_view line, std::vector<SimEvent>& events)
{
    // The line is cut at the first # before its words are read, so neither a key nor a path can
    // contain one. Without a # the whole line is kept.
    Words words(line.substr(0, line.find('#')));
    if (words.empty()) {
        return std::nullopt;
    }
    SimEvent event;
    Problem problem = readTick(words.next(), event.tick);
    // The event is read only after a good tick, so the message is about the leftmost mistake.
    if (!problem) {
        problem = readEvent(words, event);
    }
    // Leftover words are refused rather than ignored: "5 down a b" fails with "unexpected 'b'
    // after the event".
    if (!problem && !words.empty()) {
        problem = "unexpected '" + std::string(words.next()) + "' after the event";
    }
    if (!problem) {
        events.push_back(std::move(event));
    }
    return problem;
}

}  // namespace

SimScript parseSimScript(std::string_view text)
{
    SimScript script;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        // The last line may lack its newline; end is then the length of the text.
        const size_t end = std::min(text.find('\n'), text.size());
        if (Problem problem = readLine(text.substr(0, end), script.events)) {
            return {{}, ScriptError{lineNumber, std::move(*problem)}};
        }
        // The newline is removed with its line. The min matters for a last line without one, where
        // end + 1 would be more than the text holds.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    // Lines may give their ticks in any order. The sort must be stable so that events of one tick
    // keep the order of their lines, and ScriptPlayer needs it, since it stops at the first event
    // that is not for the current tick.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const SimEvent& a, const SimEvent& b) { return a.tick < b.tick; });
    return script;
}

std::string keyWord(int key)
{
    const std::string_view named = nameOf(kNamedKeys, key);
    // A key without a name is written as its own character, the reverse of readKey: 97 gives "a",
    // while 32 gives "space".
    return named.empty() ? std::string(1, static_cast<char>(key)) : std::string(named);
}

// Like the three lookups below, this gives an empty view for a code that has no word.
std::string_view specialKeyWord(int key) { return nameOf(kSpecialKeys, key); }

std::string_view soundEntryWord(int entry) { return nameOf(kSoundEntries, entry); }

std::string_view padButtonWord(int button) { return nameOf(kPadButtons, button); }

std::string_view padAxisWord(int axis) { return nameOf(kPadAxes, axis); }

int64_t lastEventTick(const std::vector<SimEvent>& events)
{
    // Every event is looked at, so the list need not be sorted. An empty list gives 0, which is
    // below the first tick a script can name.
    int64_t last = 0;
    for (const SimEvent& event : events) {
        last = std::max(last, event.tick);
    }
    return last;
}
