#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/dialog_placement.h"

class GtkSession;

// A modal message with one OK button and no owner window; an empty caption
// gives the game's name. Without a display the message goes to stderr.
void showMessageDialog(GtkSession& gtk, const std::string& caption, const std::string& text);

// The modal open-file dialog for stage files, starting in folder. Nothing
// when cancelled. A typed name without an extension gets ".dat" when only
// that file exists; a name that names no file is handed on as it is, so that
// opening it fails as any unreadable file does. The dialog is centred on the
// game window and no larger than the work area of the screen it stands on.
std::optional<std::string> chooseStageFileDialog(GtkSession& gtk, const std::filesystem::path& folder,
                                                 const ScreenRect& gameWindow);
