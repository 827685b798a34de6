/*
 * Writes events as script text with simScriptText, reads them back with parseSimScript and
 * compares the whole lists, so a lost, changed or reordered event fails. The events come from the
 * soak's own choices, from inputChoice, and from small hand-made lists, one of which also pins the
 * exact text. The last two tests look at the choices alone: which kinds of event and which keys
 * they can give.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/input.h"
#include "soak/input_alphabet.h"
#include "soak/script_text.h"

namespace {

// Whatever the soak gives the game, the replay script must give it too.
TEST(ScriptText, EveryInputChoiceReadsBackAsTheSameEvent)
{
    std::vector<SimEvent> events;
    for (unsigned value = 0; value < kInputChoiceCount; ++value) {
        // Each choice gets a tick of its own, rising from 1, so an event read back under a wrong
        // tick also breaks the comparison.
        events.push_back(inputChoice(value, value + 1));
    }
    const SimScript script = parseSimScript(simScriptText(events));
    // The streamed operands are evaluated only when the assertion fails, that is, when there is an
    // error to dereference.
    ASSERT_FALSE(script.error) << script.error->line << ": " << script.error->message;
    EXPECT_EQ(script.events, events);
}

TEST(ScriptText, EventsOfOneTickKeepTheirOrderAndAPathItsBlanks)
{
    const std::vector<SimEvent> events = {
        {3, SimEventKind::KeyUp, 'w', {}},
        {3, SimEventKind::KeyDown, 'w', {}},
        {3, SimEventKind::Open, 0, "my stages/a b.dat"},
        {9, SimEventKind::SoundMenu, 3, {}},
    };
    EXPECT_EQ(simScriptText(events), "3 up w\n3 down w\n3 menu open my stages/a b.dat\n9 menu sound off\n");
    EXPECT_EQ(parseSimScript(simScriptText(events)).events, events);
}

// Every key a script names by a word, and a character, pressed and let go.
TEST(ScriptText, EveryNamedKeyReadsBackAsItself)
{
    std::vector<SimEvent> events;
    for (const SimEventKind kind : {SimEventKind::KeyDown, SimEventKind::KeyUp}) {
        for (const int key : {int{kKeyEnter}, int{' '}, int{kKeyBackspace}, int{kKeyTab}, int{kKeyEscape}, int{'w'}}) {
            // All presses fall on tick 1 and all releases on tick 2, which keeps the list in tick
            // order.
            events.push_back({kind == SimEventKind::KeyDown ? 1 : 2, kind, key, {}});
        }
    }
    const SimScript script = parseSimScript(simScriptText(events));
    ASSERT_FALSE(script.error) << script.error->line << ": " << script.error->message;
    EXPECT_EQ(script.events, events);
}

TEST(ScriptText, TheChoicesCoverEveryKindOfEvent)
{
    std::set<SimEventKind> kinds;
    for (unsigned value = 0; value < kInputChoiceCount; ++value) {
        kinds.insert(inputChoice(value, 1).kind);
    }
    EXPECT_EQ(kinds.size(), 7u);
    // Values past the last choice wrap round, so any number picks a valid one.
    EXPECT_EQ(inputChoice(kInputChoiceCount + 5, 1), inputChoice(5, 1));
}

// The checks must also run on states that undo and restart put back.
TEST(ScriptText, TheChoicesUndoAndRestart)
{
    std::set<int> keys;
    for (unsigned value = 0; value < kInputChoiceCount; ++value) {
        if (const SimEvent event = inputChoice(value, 1); event.kind == SimEventKind::KeyDown) {
            keys.insert(event.code);
        }
    }
    for (const unsigned char key : {kKeyUndo, kKeyBackspace, kKeyRestart}) {
        EXPECT_TRUE(keys.count(key)) << int{key};
    }
}

}  // namespace
