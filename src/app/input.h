#pragma once

struct Game;

// Special key codes as the window system reports them.
inline constexpr int kSpecialKeyLeft = 100;
inline constexpr int kSpecialKeyUp = 101;
inline constexpr int kSpecialKeyRight = 102;
inline constexpr int kSpecialKeyDown = 103;
inline constexpr unsigned char kKeyEnter = 13;

void onKeyDown(Game& game, unsigned char key);
void onKeyUp(Game& game, unsigned char key);
void onSpecialKey(Game& game, int key);

void onMainMenu(Game& game, int value);
void onFileMenu(Game& game, int value);
void onSoundMenu(Game& game, int value);
