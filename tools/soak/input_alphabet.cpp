/*
 * Maps a number to one player input, so that a stream of numbers can stand for a play session.
 * Each row of kChoices owns as many consecutive values as its weight, and inputChoice finds the
 * row and stamps it with the tick. The same value always gives the same input, so reordering rows
 * or changing weights alters what existing numbers mean.
 */
#include "soak/input_alphabet.h"

#include <array>

#include "app/input.h"

namespace {

struct Choice {
    unsigned weight;
    SimEventKind kind;
    int code;
};

constexpr int kLouder = 1;
constexpr int kSofter = 2;
constexpr int kOff = 3;

constexpr std::array<Choice, 27> kChoices = {{
    {6, SimEventKind::KeyDown, 'w'},
    {6, SimEventKind::KeyDown, 'a'},
    {6, SimEventKind::KeyDown, 's'},
    {6, SimEventKind::KeyDown, 'd'},
    {5, SimEventKind::KeyUp, 'w'},
    {5, SimEventKind::KeyUp, 'a'},
    {5, SimEventKind::KeyUp, 's'},
    {5, SimEventKind::KeyUp, 'd'},
    {3, SimEventKind::KeyDown, 'x'},
    {1, SimEventKind::KeyUp, 'x'},
    {2, SimEventKind::SpecialKey, kSpecialKeyLeft},
    {2, SimEventKind::SpecialKey, kSpecialKeyRight},
    {1, SimEventKind::SpecialKey, kSpecialKeyUp},
    {1, SimEventKind::SpecialKey, kSpecialKeyDown},
    {1, SimEventKind::KeyDown, '.'},
    {1, SimEventKind::KeyDown, ','},
    {1, SimEventKind::KeyDown, ' '},
    {1, SimEventKind::KeyDown, kKeyEnter},
    // Undo and restart put back a state the checks then run on.
    {2, SimEventKind::KeyDown, kKeyUndo},
    {1, SimEventKind::KeyDown, kKeyBackspace},
    {1, SimEventKind::KeyDown, kKeyRestart},
    {1, SimEventKind::Restart, 0},
    {1, SimEventKind::Open, 0},
    {1, SimEventKind::OpenCancel, 0},
    {1, SimEventKind::SoundMenu, kLouder},
    {1, SimEventKind::SoundMenu, kSofter},
    {1, SimEventKind::SoundMenu, kOff},
}};

constexpr unsigned totalWeight()
{
    unsigned total = 0;
    for (const Choice& choice : kChoices) {
        total += choice.weight;
    }
    return total;
}

// Ties the table to the constant in the header: a changed weight or a new row does not compile
// until kInputChoiceCount matches the sum.
static_assert(totalWeight() == kInputChoiceCount);

// Walks the rows, taking off each weight passed. For 25, the four key-down rows take off 24, and
// the remaining 1 is below 5, so 'w' is released.
const Choice& choiceAt(unsigned value)
{
    value %= kInputChoiceCount;
    for (const Choice& choice : kChoices) {
        if (value < choice.weight) {
            return choice;
        }
        value -= choice.weight;
    }
    // Not reached while the weights add up to kInputChoiceCount, since the reduced value then
    // always falls within a row.
    return kChoices.back();
}

}  // namespace

SimEvent inputChoice(unsigned value, int64_t tick)
{
    const Choice& choice = choiceAt(value);
    SimEvent event{tick, choice.kind, choice.code, {}};
    if (choice.kind == SimEventKind::Open) {
        event.path = kCaseStageFile;
    }
    return event;
}
