#pragma once

// Special key codes as the window system reports them.
inline constexpr int kSpecialKeyLeft = 100;
inline constexpr int kSpecialKeyUp = 101;
inline constexpr int kSpecialKeyRight = 102;
inline constexpr int kSpecialKeyDown = 103;
inline constexpr int kSpecialKeyF1 = 1;
inline constexpr int kSpecialKeyF11 = 11;  // fullscreen on and off
inline constexpr unsigned char kKeyEnter = 13;
inline constexpr unsigned char kKeyBackspace = 8;
inline constexpr unsigned char kKeyTab = 9;      // the stage chooser on the title
inline constexpr unsigned char kKeyEscape = 27;  // closes the chooser and the pause card

inline constexpr unsigned char kKeyJumpMode = 'x';
inline constexpr unsigned char kKeyRestart = 'r';  // as the main menu's restart
inline constexpr unsigned char kKeyUndo = 'u';     // Backspace too
inline constexpr unsigned char kKeyHint = 'h';
inline constexpr unsigned char kKeyPause = 'p';
inline constexpr unsigned char kKeyQuit = 'q';  // on the title and the pause card
