/*
 * Maps each script event to a call of the input handler for its kind. Key, pad and sound codes and
 * the axis value pass on as the event holds them, while both open events share openFromFileMenu
 * and differ only in whether a path is given.
 */
#include "script/script_delivery.h"

#include "app/input.h"
#include "app/pad_input.h"
#include "model/game.h"

namespace {

// The values the menus give their entries.
constexpr int kRestartEntry = 1;
constexpr int kOpenEntry = 1;

}  // namespace

void openFromFileMenu(Game& game, DialogAnswers& answers, const std::optional<std::string>& path)
{
    // The answer is queued before onFileMenu, so it is already there when the menu entry runs. A
    // cancelled dialog adds nothing to the queue.
    if (path) {
        answers.push_back(*path);
    }
    onFileMenu(game, kOpenEntry);
}

void deliverSimEvent(Game& game, DialogAnswers& answers, const SimEvent& event)
{
    switch (event.kind) {
    case SimEventKind::KeyDown:
        onKeyDown(game, static_cast<unsigned char>(event.code));
        break;
    case SimEventKind::KeyUp:
        onKeyUp(game, static_cast<unsigned char>(event.code));
        break;
    case SimEventKind::SpecialKey:
        onSpecialKey(game, event.code);
        break;
    case SimEventKind::Restart:
        onMainMenu(game, kRestartEntry);
        break;
    case SimEventKind::Open:
        openFromFileMenu(game, answers, event.path);
        break;
    case SimEventKind::OpenCancel:
        openFromFileMenu(game, answers, std::nullopt);
        break;
    case SimEventKind::SoundMenu:
        onSoundMenu(game, event.code);
        break;
    case SimEventKind::PadDown:
    case SimEventKind::PadUp:
        // Press and release share one handler; the comparison gives its pressed argument.
        onPadButton(game, static_cast<PadButton>(event.code), event.kind == SimEventKind::PadDown);
        break;
    case SimEventKind::PadAxis:
        onPadAxis(game, static_cast<PadAxis>(event.code), event.value);
        break;
    }
}
