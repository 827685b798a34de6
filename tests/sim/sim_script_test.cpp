/*
 * Feeds script texts to parseSimScript and compares the outcome as a whole: either the full list
 * of events in delivery order, or the one error with its line number. Small builders write the
 * expected events, and two tables of cases each drive one parameterised test, the first for texts
 * that parse and the second for texts that are refused. The error wordings are compared exactly,
 * so the parts that several cases share are kept as constants, and a change of wording in the
 * parser has to be made here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/pad_input.h"
#include "script/sim_script.h"
#include "support/case_name.h"

namespace {

// Serves characters and special keys alike. Code 100 is both the letter d and the special key
// left, so the kind is what tells those two events apart.
SimEvent key(int64_t tick, SimEventKind kind, int code) { return {tick, kind, code, ""}; }
// Restart and open-cancel carry no detail and keep code 0; the sound entries use 1 for louder, 2
// for softer and 3 for off.
SimEvent menu(int64_t tick, SimEventKind kind, int code = 0) { return {tick, kind, code, ""}; }
SimEvent open(int64_t tick, std::string path) { return {tick, SimEventKind::Open, 0, std::move(path)}; }
// The button travels as its enumerator's number, in the same field that holds a key's code.
SimEvent pad(int64_t tick, SimEventKind kind, PadButton button) { return {tick, kind, static_cast<int>(button), ""}; }
SimEvent axis(int64_t tick, PadAxis which, float value)
{
    // The path stays empty and the position goes into the fifth value, which the other builders
    // leave out.
    return {tick, SimEventKind::PadAxis, static_cast<int>(which), "", value};
}

struct ValidScript {
    const char* name;
    std::string text;
    // In order of tick, which need not be the order of the text.
    std::vector<SimEvent> events;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValidScript; without it a failure would print the struct's raw bytes.
void PrintTo(const ValidScript& c, std::ostream* os) { *os << c.name; }

class ScriptReads : public testing::TestWithParam<ValidScript> {};

TEST_P(ScriptReads, IntoTheEventsInDeliveryOrder)
{
    const SimScript script = parseSimScript(GetParam().text);
    // The message is evaluated only when the assertion fails, which is just when there is an error
    // to dereference.
    ASSERT_FALSE(script.error) << script.error->message;
    EXPECT_EQ(script.events, GetParam().events);
}

using K = SimEventKind;

// Some cases pin down a rule that is easy to lose. An empty text is a valid script with no events.
// The path of an open keeps its inner space but loses the spaces around it and the comment, so "
// STAGE/my stage.dat  # mine" gives "STAGE/my stage.dat". A # ends the word before it even without
// a space, a carriage return counts as blank, and 007 is tick 7. The axis values -1, -0.5, 0,
// 0.25, 0.75 and 1 have exact float forms, so they can be compared without a tolerance.
INSTANTIATE_TEST_SUITE_P(
    SimScript, ScriptReads,
    testing::Values(
        ValidScript{"Empty", "", {}}, ValidScript{"OnlyCommentsAndBlanks", "# a comment\n\n   \t\n  # another\n", {}},
        ValidScript{"CharacterKeys",
                    "1 down w\n2 up w\n3 down W\n4 down !\n5 down ~\n6 down .\n",
                    {key(1, K::KeyDown, 'w'), key(2, K::KeyUp, 'w'), key(3, K::KeyDown, 'W'), key(4, K::KeyDown, '!'),
                     key(5, K::KeyDown, '~'), key(6, K::KeyDown, '.')}},
        ValidScript{"NamedKeys",
                    "1 down enter\n1 up enter\n2 down space\n2 up space\n3 down backspace\n4 down tab\n"
                    "5 down escape\n",
                    {key(1, K::KeyDown, 13), key(1, K::KeyUp, 13), key(2, K::KeyDown, ' '), key(2, K::KeyUp, ' '),
                     key(3, K::KeyDown, 8), key(4, K::KeyDown, 9), key(5, K::KeyDown, 27)}},
        ValidScript{"PadButtons",
                    "1 pad down a\n1 pad up a\n2 pad down b\n2 pad down x\n2 pad down y\n3 pad down back\n"
                    "3 pad down start\n4 pad down lb\n4 pad up rb\n5 pad down up\n5 pad down down\n"
                    "5 pad down left\n5 pad up right\n",
                    {pad(1, K::PadDown, PadButton::A), pad(1, K::PadUp, PadButton::A), pad(2, K::PadDown, PadButton::B),
                     pad(2, K::PadDown, PadButton::X), pad(2, K::PadDown, PadButton::Y),
                     pad(3, K::PadDown, PadButton::Back), pad(3, K::PadDown, PadButton::Start),
                     pad(4, K::PadDown, PadButton::LeftShoulder), pad(4, K::PadUp, PadButton::RightShoulder),
                     pad(5, K::PadDown, PadButton::DpadUp), pad(5, K::PadDown, PadButton::DpadDown),
                     pad(5, K::PadDown, PadButton::DpadLeft), pad(5, K::PadUp, PadButton::DpadRight)}},
        ValidScript{"PadAxes",
                    "1 pad axis leftx -1\n1 pad axis lefty 0.75\n2 pad axis rightx 1.0\n"
                    "2 pad axis righty -0.5\n3 pad axis lt 0\n3 pad axis rt .25\n",
                    {axis(1, PadAxis::LeftX, -1.0f), axis(1, PadAxis::LeftY, 0.75f), axis(2, PadAxis::RightX, 1.0f),
                     axis(2, PadAxis::RightY, -0.5f), axis(3, PadAxis::LeftTrigger, 0.0f),
                     axis(3, PadAxis::RightTrigger, 0.25f)}},
        ValidScript{"SpecialKeys",
                    "1 special left\n1 special up\n1 special right\n1 special down\n",
                    {key(1, K::SpecialKey, 100), key(1, K::SpecialKey, 101), key(1, K::SpecialKey, 102),
                     key(1, K::SpecialKey, 103)}},
        ValidScript{"MenuEntries",
                    "1 menu restart\n2 menu open-cancel\n3 menu sound louder\n3 menu sound softer\n3 menu sound off\n",
                    {menu(1, K::Restart), menu(2, K::OpenCancel), menu(3, K::SoundMenu, 1), menu(3, K::SoundMenu, 2),
                     menu(3, K::SoundMenu, 3)}},
        ValidScript{"OpenTakesTheRestOfTheLineAsThePath",
                    "7 menu open  STAGE/my stage.dat  # mine\n",
                    {open(7, "STAGE/my stage.dat")}},
        ValidScript{
            "CommentsAfterAnEvent", "5 down w# walk\n6 up w # stop\n", {key(5, K::KeyDown, 'w'), key(6, K::KeyUp, 'w')}},
        ValidScript{"TabsCarriageReturnsAndSpaces",
                    "  1\tdown \t w \r\n2 up w\r\n",
                    {key(1, K::KeyDown, 'w'), key(2, K::KeyUp, 'w')}},
        ValidScript{"LeadingZerosAndTheLastTick",
                    "007 down a\n2147483647 up a\n",
                    {key(7, K::KeyDown, 'a'), key(2147483647, K::KeyUp, 'a')}},
        // Ticks given out of order are delivered by tick, each tick's events
        // in the order the file gives them.
        ValidScript{"SortedByTickStably",
                    "5 down a\n2 down b\n5 up a\n2 up b\n",
                    {key(2, K::KeyDown, 'b'), key(2, K::KeyUp, 'b'), key(5, K::KeyDown, 'a'), key(5, K::KeyUp, 'a')}}),
    caseName);

struct BadScript {
    const char* name;
    std::string text;
    // The line number counts from 1 and takes in comment and blank lines.
    ScriptError error;
};

void PrintTo(const BadScript& c, std::ostream* os) { *os << c.name; }

class ScriptRefuses : public testing::TestWithParam<BadScript> {};

TEST_P(ScriptRefuses, TheFirstMalformedLineWithItsNumber)
{
    const SimScript script = parseSimScript(GetParam().text);
    // Has to end the test on failure, because the next line dereferences the error.
    ASSERT_TRUE(script.error);
    EXPECT_EQ(*script.error, GetParam().error);
    EXPECT_TRUE(script.events.empty());
}

// Starts with a space because it follows the quoted word directly. The upper bound is 2^31 - 1.
const std::string kNotATick = " is not a tick (a whole number from 1 to 2147483647)";
// Completes two messages: "expected " when the word is missing, and the quoted word with " is not
// " when it is there but wrong.
const std::string kKeys = "a key (one printable character, enter, space, backspace, tab or escape)";
const std::string kPadButtons = "a pad button (a, b, x, y, back, start, lb, rb, up, down, left or right)";
const std::string kPadAxes = "a pad axis (leftx, lefty, rightx, righty, lt or rt)";
const std::string kAxisValue = "an axis value (a decimal number from -1 to 1)";

// Several cases sit right at a limit. 2147483648 is one past the last tick, and
// 99999999999999999999 does not even fit in 64 bits, so the parser has to notice overflow and not
// wrap round to a valid tick. 1e-1 would be 0.1, well within range, and is refused for its form
// alone. In "5 down #" the # opens a comment, so the key is reported as missing and not as wrong;
// "3 up" before a carriage return is missing its key in the same way. With two bad lines, the
// first is the one reported.
INSTANTIATE_TEST_SUITE_P(
    SimScript, ScriptRefuses,
    testing::Values(
        BadScript{"WordForATick", "x down w", {1, "'x'" + kNotATick}},
        BadScript{"TickZero", "0 down w", {1, "'0'" + kNotATick}},
        BadScript{"NegativeTick", "-3 down w", {1, "'-3'" + kNotATick}},
        BadScript{"SignedTick", "+3 down w", {1, "'+3'" + kNotATick}},
        BadScript{"FractionalTick", "1.5 down w", {1, "'1.5'" + kNotATick}},
        BadScript{"TickPastTheLast", "2147483648 down w", {1, "'2147483648'" + kNotATick}},
        BadScript{"TickOverflowing", "99999999999999999999 down w", {1, "'99999999999999999999'" + kNotATick}},
        BadScript{"NoEvent", "5", {1, "expected an event (down, up, special, menu or pad)"}},
        BadScript{"UnknownEvent", "5 press w", {1, "'press' is not an event (down, up, special, menu or pad)"}},
        BadScript{"UpperCaseEvent", "5 DOWN w", {1, "'DOWN' is not an event (down, up, special, menu or pad)"}},
        BadScript{"NoKey", "5 up", {1, "expected " + kKeys}},
        BadScript{"TwoCharacters", "5 down ww", {1, "'ww' is not " + kKeys}},
        BadScript{"NonAsciiKey", "5 down \xc3\xa9", {1, "'\xc3\xa9' is not " + kKeys}},
        BadScript{"ControlCharacterKey", "5 down \x01", {1, "'\x01' is not " + kKeys}},
        BadScript{"HashStartsAComment", "5 down #", {1, "expected " + kKeys}},
        BadScript{"ExtraWordAfterAKey", "5 down w x", {1, "unexpected 'x' after the event"}},
        BadScript{"UnknownSpecialKey", "5 special home", {1, "'home' is not a special key (left, right, up or down)"}},
        BadScript{"NoSpecialKey", "5 special", {1, "expected a special key (left, right, up or down)"}},
        BadScript{"NoMenuEntry", "5 menu", {1, "expected a menu entry (restart, open PATH, open-cancel or sound)"}},
        BadScript{"UnknownMenuEntry",
                  "5 menu quit",
                  {1, "'quit' is not a menu entry (restart, open PATH, open-cancel or sound)"}},
        BadScript{"OpenWithoutAPath", "5 menu open   # nothing", {1, "expected a path"}},
        BadScript{"RestartWithAWord", "5 menu restart now", {1, "unexpected 'now' after the event"}},
        BadScript{"OpenCancelWithAPath", "5 menu open-cancel a.dat", {1, "unexpected 'a.dat' after the event"}},
        BadScript{"UnknownSoundEntry", "5 menu sound loud", {1, "'loud' is not a sound entry (louder, softer or off)"}},
        BadScript{"SoundEntryWithAWord", "5 menu sound off now", {1, "unexpected 'now' after the event"}},
        BadScript{"NoPadEvent", "5 pad", {1, "expected a pad event (down, up or axis)"}},
        BadScript{"UnknownPadButton", "5 pad down z", {1, "'z' is not " + kPadButtons}},
        BadScript{"UpperCasePadButton", "5 pad up A", {1, "'A' is not " + kPadButtons}},
        BadScript{"UnknownPadAxis", "5 pad axis left 1", {1, "'left' is not " + kPadAxes}},
        BadScript{"AxisWithoutAValue", "5 pad axis lt", {1, "expected " + kAxisValue}},
        BadScript{"AxisValueBeyondOne", "5 pad axis leftx 1.01", {1, "'1.01' is not " + kAxisValue}},
        BadScript{"AxisValueBelowMinusOne", "5 pad axis leftx -2", {1, "'-2' is not " + kAxisValue}},
        BadScript{"AxisValueWithAnExponent", "5 pad axis leftx 1e-1", {1, "'1e-1' is not " + kAxisValue}},
        BadScript{"AxisValueNotANumber", "5 pad axis leftx nan", {1, "'nan' is not " + kAxisValue}},
        BadScript{"AxisValueWithAWordAfter", "5 pad axis leftx 0.5 now", {1, "unexpected 'now' after the event"}},
        BadScript{"CountsCommentAndBlankLines",
                  "# start\n\n1 down enter\n2 jump\n3 down x\n",
                  {4, "'jump' is not an event (down, up, special, menu or pad)"}},
        BadScript{"CountsCarriageReturnLines", "1 down w\r\n2 up w\r\n3 up\r\n", {3, "expected " + kKeys}},
        BadScript{"OnlyTheFirstError", "1 down\n2 up\n", {1, "expected " + kKeys}}),
    caseName);

TEST(SimScript, LastEventTickIsTheLargestTickOrZero)
{
    // 0 cannot be mistaken for a real tick, since a script's ticks start at 1.
    EXPECT_EQ(lastEventTick({}), 0);
    // The list is out of order, so reading its last element would give 3 and not 9.
    EXPECT_EQ(lastEventTick({key(9, K::KeyDown, 'w'), key(3, K::KeyUp, 'w')}), 9);
}

}  // namespace
