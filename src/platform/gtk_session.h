#pragma once

// GTK for the pop-up menu and the dialogs, started on first use. GLUT's loop
// stays the program's main loop: GTK's loop runs only while one of its
// windows is up.
class GtkSession {
public:
    // Starts GTK on the X display the window is on; false when it cannot.
    bool ready();
    // Runs GTK's loop for as long as the condition holds.
    template <typename Condition>
    void runWhile(Condition holds)
    {
        while (holds()) {
            iterate();
        }
    }
    // Lets GTK finish what is pending, so a closed dialog is gone from the
    // screen before the game goes on.
    void settle();

private:
    static void iterate();

    enum class Start { NotTried, Started, Failed };
    Start start_ = Start::NotTried;
};
