/*
 * Builds a GTK menu tree on first use, keeps it for the object's lifetime and shows it as a modal
 * call over a window GTK did not create. popUp refreshes the entries that mirror the game's state,
 * pops the menu up and turns GTK's loop until the menu is down. The signal handlers run inside
 * that loop and reach popUp only through shown_ and choice_, which it sets afresh before each
 * showing.
 */
#include "platform/gtk_menu.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <string>

#include "model/menu_words.h"
#include "platform/gtk_session.h"
#include "platform/gtk_stop_watch.h"

namespace {

constexpr const char* kMenuKey = "tumbix-menu";
constexpr const char* kValueKey = "tumbix-value";
constexpr unsigned int kMeanwhilePeriodMs = 15;

// A plain or a check entry with the words' label.
GtkWidget* labelled(GtkWidget* (*make)(const gchar*), MenuWords words) { return make(menuLabel(words).c_str()); }

void addSubmenu(GtkWidget* parent, MenuWords words, GtkWidget* submenu)
{
    GtkWidget* item = labelled(gtk_menu_item_new_with_label, words);
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), submenu);
    gtk_menu_shell_append(GTK_MENU_SHELL(parent), item);
}

// GTK places and grabs for a menu from the event that asked for it; the
// button release came to GLUT, so GTK is told of it here.
GdkEvent* buttonRelease(GdkWindow* window, int x, int y)
{
    GdkEvent* event = gdk_event_new(GDK_BUTTON_RELEASE);
    // gdk_event_free drops the event's reference to its window, so the event takes one of its own;
    // popUp still holds and releases another.
    event->button.window = GDK_WINDOW(g_object_ref(window));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = x;
    event->button.y = y;
    event->button.button = GDK_BUTTON_SECONDARY;
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window))));
    return event;
}

// The pointer leads to popUp's own parameter, so popUp removes this source before it returns.
gboolean runMeanwhile(void* meanwhile)
{
    (*static_cast<std::function<void()>*>(meanwhile))();
    return G_SOURCE_CONTINUE;
}

}  // namespace

PopupMenu::~PopupMenu()
{
    // Null until popUp first builds the menu; the submenus are destroyed along with the items that
    // hold them.
    if (menu_ != nullptr) {
        gtk_widget_destroy(menu_);
    }
}

GtkWidget* PopupMenu::addEntry(GtkWidget* menu, GtkWidget* entry, MenuId id, int value)
{
    // The integers are packed into the pointers themselves, so nothing needs freeing: Softer
    // stores Sound and 2, and onEntryActivated reads them back as MenuChoice{MenuId::Sound, 2}.
    g_object_set_data(G_OBJECT(entry), kMenuKey, GINT_TO_POINTER(static_cast<int>(id)));
    g_object_set_data(G_OBJECT(entry), kValueKey, GINT_TO_POINTER(value));
    g_signal_connect(entry, "activate", G_CALLBACK(&PopupMenu::onEntryActivated), this);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry);
    return entry;
}

GtkWidget* PopupMenu::build()
{
    GtkWidget* fileMenu = gtk_menu_new();
    addEntry(fileMenu, labelled(gtk_menu_item_new_with_label, kOpenWords), MenuId::File, 1);

    GtkWidget* soundMenu = gtk_menu_new();
    addEntry(soundMenu, labelled(gtk_menu_item_new_with_label, kLouderWords), MenuId::Sound, 1);
    addEntry(soundMenu, labelled(gtk_menu_item_new_with_label, kSofterWords), MenuId::Sound, 2);
    soundOffEntry_ = addEntry(soundMenu, labelled(gtk_check_menu_item_new_with_label, kOffWords), MenuId::Sound, 3);
    gtk_menu_shell_append(GTK_MENU_SHELL(soundMenu), gtk_separator_menu_item_new());
    // Blank until show() fills it in; being insensitive it cannot be chosen, so it carries no menu
    // or value.
    volumeEntry_ = gtk_menu_item_new_with_label("");
    gtk_widget_set_sensitive(volumeEntry_, FALSE);
    gtk_menu_shell_append(GTK_MENU_SHELL(soundMenu), volumeEntry_);

    GtkWidget* mainMenu = gtk_menu_new();
    addSubmenu(mainMenu, kFileWords, fileMenu);
    addSubmenu(mainMenu, kSoundWords, soundMenu);
    addEntry(mainMenu, labelled(gtk_menu_item_new_with_label, kRestartWords), MenuId::Main, 1);
    addEntry(mainMenu, labelled(gtk_menu_item_new_with_label, kTitleWords), MenuId::Main, 2);

    // Only the main menu ends the wait; a submenu that closes on its own leaves the rest open.
    g_signal_connect(mainMenu, "deactivate", G_CALLBACK(&PopupMenu::onMenuClosed), this);
    gtk_widget_show_all(mainMenu);
    return mainMenu;
}

void PopupMenu::show(MenuState state)
{
    // Setting the mark activates the entry; that is no choice of the player's.
    g_signal_handlers_block_by_func(soundOffEntry_, reinterpret_cast<void*>(&PopupMenu::onEntryActivated), this);
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(soundOffEntry_), state.soundOff);
    g_signal_handlers_unblock_by_func(soundOffEntry_, reinterpret_cast<void*>(&PopupMenu::onEntryActivated), this);
    gtk_menu_item_set_label(GTK_MENU_ITEM(volumeEntry_), volumeLine(state).c_str());
}

void PopupMenu::onEntryActivated(GtkWidget* entry, void* self)
{
    const auto id = static_cast<MenuId>(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(entry), kMenuKey)));
    const int value = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(entry), kValueKey));
    static_cast<PopupMenu*>(self)->choice_ = MenuChoice{id, value};
}

void PopupMenu::onMenuClosed(GtkWidget*, void* self) { static_cast<PopupMenu*>(self)->shown_ = false; }

std::optional<MenuChoice> PopupMenu::popUp(unsigned long xWindow, int x, int y, MenuState state,
                                           std::function<void()> meanwhile)
{
    if (!gtk_.ready()) {
        return std::nullopt;
    }
    if (menu_ == nullptr) {
        menu_ = build();
    }
    show(state);
    // The wrapper comes with a reference that is dropped at the end; null means the X window does
    // not exist.
    GdkWindow* window = gdk_x11_window_foreign_new_for_display(gdk_display_get_default(), xWindow);
    if (window == nullptr) {
        return std::nullopt;
    }
    // A choice left from an earlier call would otherwise be returned when this menu is dismissed.
    choice_.reset();
    shown_ = true;
    // With both gravities north-west, the menu's top-left corner goes to the top-left of this
    // one-pixel box: x 200, y 150 puts it there if the screen has room.
    const GdkRectangle at{x, y, 1, 1};
    GdkEvent* trigger = buttonRelease(window, x, y);
    gtk_menu_popup_at_rect(GTK_MENU(menu_), window, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, trigger);
    gdk_event_free(trigger);
    // An entry's activation follows the menu's closing in the same turn of
    // GTK's loop, so the choice is in once the menu is down.
    // A menu that could not take the pointer never comes up, and so never
    // closes either.
    const guint meanwhileSource = g_timeout_add(kMeanwhilePeriodMs, runMeanwhile, &meanwhile);
    {
        // A stop signal closes the menu with nothing chosen.
        const GtkStopWatch watch([this] { gtk_menu_popdown(GTK_MENU(menu_)); });
        // A turn of the loop can block until something happens; the timers keep the turns coming,
        // and the condition is tested again after each.
        gtk_.runWhile([this] { return shown_ && gtk_widget_get_visible(menu_); });
    }
    g_source_remove(meanwhileSource);
    gtk_.settle();
    g_object_unref(window);
    return choice_;
}
