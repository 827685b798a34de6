#include "platform/gtk_stop_watch.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <glib.h>

#include <utility>

#include "platform/process_end.h"

namespace {

// Short beside the two seconds a stopped game may take to end.
constexpr unsigned int kLookPeriodMs = 50;

// The close of the game's window waits in GLUT's queue, which nothing reads
// while GTK's loop runs; it is taken from there and counts as a stop.
bool gameWindowClosed()
{
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (display == nullptr || window == 0) {
        return false;
    }
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XEvent message;
    while (XCheckTypedWindowEvent(display, window, ClientMessage, &message)) {
        if (static_cast<Atom>(message.xclient.data.l[0]) == deleteWindow) {
            return true;
        }
    }
    return false;
}

}  // namespace

GtkStopWatch::GtkStopWatch(std::function<void()> close)
    : close_(std::move(close)), source_(g_timeout_add(kLookPeriodMs, &GtkStopWatch::look, this))
{
}

GtkStopWatch::~GtkStopWatch() { g_source_remove(source_); }

int GtkStopWatch::look(void* self)
{
    auto* watch = static_cast<GtkStopWatch*>(self);
    if (gameWindowClosed()) {
        requestStop();
    }
    if (stopSignalled() && !watch->closed_) {
        watch->closed_ = true;
        watch->close_();
    }
    return G_SOURCE_CONTINUE;
}
