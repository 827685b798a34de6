#include "platform/gtk_stop_watch.h"

#include <glib.h>

#include <utility>

#include "platform/process_end.h"

namespace {

// Short beside the two seconds a stopped game may take to end.
constexpr unsigned int kLookPeriodMs = 50;

}  // namespace

GtkStopWatch::GtkStopWatch(std::function<void()> close)
    : close_(std::move(close)), source_(g_timeout_add(kLookPeriodMs, &GtkStopWatch::look, this))
{
}

GtkStopWatch::~GtkStopWatch() { g_source_remove(source_); }

int GtkStopWatch::look(void* self)
{
    auto* watch = static_cast<GtkStopWatch*>(self);
    if (stopSignalled() && !watch->closed_) {
        watch->closed_ = true;
        watch->close_();
    }
    return G_SOURCE_CONTINUE;
}
