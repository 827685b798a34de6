/*
 * Shows two modal GTK dialogs, a message box and a stage file chooser, each holding its caller
 * until answered. Both check that the GTK session is ready before creating a widget; without it
 * the message goes to standard error and the chooser returns no file. A created dialog is handed
 * to a ModalDialog, which runs it and destroys it on leaving scope, so an answer has to be read
 * while that object lives.
 */
#include "platform/gtk_dialogs.h"

#include <cstdio>

#include <gtk/gtk.h>

#include "platform/gtk_session.h"
#include "platform/gtk_stop_watch.h"

namespace {

constexpr const char* kDefaultCaption = "Tumbix";
constexpr const char* kChooserTitle = "ファイルを選択";
constexpr const char* kDefaultExtension = ".dat";

GtkFileFilter* addFilter(GtkFileChooser* chooser, const char* name, const char* pattern)
{
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, name);
    gtk_file_filter_add_pattern(filter, pattern);
    gtk_file_chooser_add_filter(chooser, filter);
    return filter;
}

// A choice of "level" becomes "level.dat" only when "level" does not exist and "level.dat" does;
// otherwise it is returned unchanged. With the error_code overloads a failed lookup counts as
// missing instead of throwing.
std::filesystem::path withDefaultExtension(const std::filesystem::path& chosen)
{
    std::error_code error;
    if (chosen.has_extension() || std::filesystem::exists(chosen, error)) {
        return chosen;
    }
    std::filesystem::path extended = chosen;
    extended += kDefaultExtension;
    return std::filesystem::exists(extended, error) ? extended : chosen;
}

// A dialog that is taken off the screen when it goes out of scope, once its
// answer has been read.
class ModalDialog {
public:
    ModalDialog(GtkSession& gtk, GtkWidget* dialog) : gtk_(gtk), dialog_(dialog) {}
    ~ModalDialog()
    {
        gtk_widget_destroy(dialog_);
        gtk_.settle();
    }
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // A stop signal answers as closing the dialog would.
    gint run()
    {
        // The watch is local to this call, so it is gone before the destructor destroys the dialog
        // its callback uses.
        const GtkStopWatch watch([this] { gtk_dialog_response(GTK_DIALOG(dialog_), GTK_RESPONSE_DELETE_EVENT); });
        return gtk_dialog_run(GTK_DIALOG(dialog_));
    }

private:
    GtkSession& gtk_;
    GtkWidget* dialog_;
};

// The file chooser's own first size runs past a small screen's edges.
constexpr int kChooserWidth = 800;
constexpr int kChooserHeight = 600;

// Sizes and moves the dialog as placeDialog says, within the work area of
// the monitor under the game window's centre.
void fitOnScreen(GtkWidget* dialog, const ScreenRect& gameWindow)
{
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) {
        return;
    }
    GdkMonitor* monitor = gdk_display_get_monitor_at_point(display, gameWindow.x + gameWindow.width / 2,
                                                           gameWindow.y + gameWindow.height / 2);
    // With no monitor to measure, the dialog keeps the size and position GTK gives it.
    if (monitor == nullptr) {
        return;
    }
    GdkRectangle area{};
    gdk_monitor_get_workarea(monitor, &area);
    const ScreenRect placed =
        placeDialog(kChooserWidth, kChooserHeight, gameWindow, {area.x, area.y, area.width, area.height});
    gtk_window_set_default_size(GTK_WINDOW(dialog), placed.width, placed.height);
    gtk_window_move(GTK_WINDOW(dialog), placed.x, placed.y);
}

}  // namespace

void showMessageDialog(GtkSession& gtk, const std::string& caption, const std::string& text)
{
    const char* title = caption.empty() ? kDefaultCaption : caption.c_str();
    if (!gtk.ready()) {
        std::fprintf(stderr, "%s: %s\n", title, text.c_str());
        return;
    }
    // The "%s" format keeps a percent sign in the text from being read as a conversion.
    GtkWidget* dialog =
        gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER, GTK_BUTTONS_OK, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), title);
    // The temporary lives to the end of this statement, so the box is destroyed once run returns;
    // the response is ignored.
    ModalDialog(gtk, dialog).run();
}

std::optional<std::string> chooseStageFileDialog(GtkSession& gtk, const std::filesystem::path& folder,
                                                 const ScreenRect& gameWindow)
{
    if (!gtk.ready()) {
        return std::nullopt;
    }
    GtkWidget* dialog =
        gtk_file_chooser_dialog_new(kChooserTitle, nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "キャンセル(_C)",
                                    GTK_RESPONSE_CANCEL, "開く(_O)", GTK_RESPONSE_ACCEPT, nullptr);
    fitOnScreen(dialog, gameWindow);
    ModalDialog shown(gtk, dialog);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    // The chooser owns a filter once it is added, so the returned pointer is still valid here;
    // setting it makes DAT the initial choice.
    gtk_file_chooser_set_filter(chooser, addFilter(chooser, "DAT(*.dat)", "*.dat"));
    // Every file, with or without a dot in its name.
    addFilter(chooser, "All files(*.*)", "*");
    gtk_file_chooser_set_current_folder(chooser, folder.c_str());
    // Cancelling, closing the dialog and a stop signal all end here with no file.
    if (shown.run() != GTK_RESPONSE_ACCEPT) {
        return std::nullopt;
    }
    gchar* name = gtk_file_chooser_get_filename(chooser);
    if (name == nullptr) {
        return std::nullopt;
    }
    // The path copies the name, so GTK's buffer can be freed at once.
    const std::filesystem::path chosen(name);
    g_free(name);
    return withDefaultExtension(chosen).string();
}
