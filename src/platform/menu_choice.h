#pragma once

struct Game;

// Which of the three pop-up menus an entry belongs to.
enum class MenuId { Main, File, Sound };

// The entry the player chose: its menu and its value.
struct MenuChoice {
    MenuId menu;
    int value;
};

// Hands the choice to the game's handler for that menu.
void dispatchMenuChoice(Game& game, MenuChoice choice);
