#include "platform/gtk_session.h"

#include <gtk/gtk.h>

bool GtkSession::ready()
{
    if (start_ == Start::NotTried) {
        // The menu pops up over GLUT's X window, so GTK must be on X too.
        gdk_set_allowed_backends("x11");
        start_ = gtk_init_check(nullptr, nullptr) ? Start::Started : Start::Failed;
    }
    return start_ == Start::Started;
}

void GtkSession::iterate() { gtk_main_iteration(); }

void GtkSession::settle()
{
    // The window system answers an ungrab or an unmap with events of its
    // own; they are in once the server has caught up, and a menu popped up
    // before they are handled takes them for the end of its own grab.
    gdk_display_sync(gdk_display_get_default());
    while (gtk_events_pending()) {
        gtk_main_iteration();
    }
}
