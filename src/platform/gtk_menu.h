#pragma once

#include <functional>
#include <optional>

#include "platform/menu_choice.h"
#include "platform/menu_state.h"

class GtkSession;
using GtkWidget = struct _GtkWidget;

// The game's pop-up menu, drawn by GTK so that its Japanese labels are
// readable, each with its English beside it (model/menu_words.h): File >
// Open; Sound > Louder, Softer, Off (checked while sound is off), the volume
// as an inactive entry; Restart; Title.
class PopupMenu {
public:
    explicit PopupMenu(GtkSession& gtk) : gtk_(gtk) {}
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    // Shows the menu at (x, y) inside the X window and waits until it closes;
    // the entry chosen, if any. Call it once the button that asked for the
    // menu is up, since until then the window system holds the pointer.
    // meanwhile runs every few milliseconds while the menu is open.
    std::optional<MenuChoice> popUp(unsigned long xWindow, int x, int y, MenuState state,
                                    std::function<void()> meanwhile);

private:
    GtkWidget* build();
    GtkWidget* addEntry(GtkWidget* menu, GtkWidget* entry, MenuId id, int value);
    void show(MenuState state);
    static void onEntryActivated(GtkWidget* entry, void* self);
    static void onMenuClosed(GtkWidget* menu, void* self);

    GtkSession& gtk_;
    GtkWidget* menu_ = nullptr;
    GtkWidget* soundOffEntry_ = nullptr;
    GtkWidget* volumeEntry_ = nullptr;
    bool shown_ = false;
    std::optional<MenuChoice> choice_;
};
