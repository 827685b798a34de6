#pragma once

#include <functional>

// While a GTK window holds the game up (a dialog's or the menu's own loop
// runs), GLUT's tick, which ends the game on a stop signal or the close of
// its window, does not come. A watch looks for either from inside GTK's
// loop and closes the GTK window, so the game goes back to its tick and ends
// the normal way. The game's own signal handler stays in place: GTK only
// reads its flag.
class GtkStopWatch {
public:
    explicit GtkStopWatch(std::function<void()> close);
    ~GtkStopWatch();
    GtkStopWatch(const GtkStopWatch&) = delete;
    GtkStopWatch& operator=(const GtkStopWatch&) = delete;

private:
    static int look(void* self);

    std::function<void()> close_;
    bool closed_ = false;
    unsigned int source_;
};
