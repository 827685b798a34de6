#pragma once

#include <array>
#include <string>

// The pop-up menu's entries as the player reads them: the Japanese and,
// beside it, the English. The desktop's menu, the page's and the help card
// all word them from here.
struct MenuWords {
    const char* japanese;
    const char* english;
};

inline constexpr MenuWords kFileWords{"ファイル", "File"};
inline constexpr MenuWords kOpenWords{"開く", "Open\u2026"};
inline constexpr MenuWords kSoundWords{"効果音", "Sound"};
inline constexpr MenuWords kLouderWords{"大", "Louder"};
inline constexpr MenuWords kSofterWords{"小", "Softer"};
inline constexpr MenuWords kOffWords{"なし", "Off"};
inline constexpr MenuWords kRestartWords{"リスタート", "Restart"};
inline constexpr MenuWords kTitleWords{"タイトル", "Title"};

inline constexpr std::array<MenuWords, 8> kAllMenuWords = {kFileWords,   kOpenWords, kSoundWords,   kLouderWords,
                                                           kSofterWords, kOffWords,  kRestartWords, kTitleWords};

// An entry's label: "ファイル  File".
inline std::string menuLabel(MenuWords words) { return std::string(words.japanese) + "  " + words.english; }
