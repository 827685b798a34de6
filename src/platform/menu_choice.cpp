/*
 * Routes a chosen menu entry to the input handler for its menu, passing the value on unread.
 */
#include "platform/menu_choice.h"

#include "app/input.h"

void dispatchMenuChoice(Game& game, MenuChoice choice)
{
    switch (choice.menu) {
    case MenuId::Main:
        onMainMenu(game, choice.value);
        break;
    case MenuId::File:
        onFileMenu(game, choice.value);
        break;
    case MenuId::Sound:
        onSoundMenu(game, choice.value);
        break;
    }
}
