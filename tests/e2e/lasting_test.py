"""How the game ends and what it refuses: stop signals, a kill, and pipes in
place of its files. The settings must survive every end.

Usage: lasting_test.py GAME_BINARY SCREENSHOT_FOLDER
"""

import itertools
import os
import signal
import sys
import unittest

import window_test
from desktop import count_white
from window_test import PIPE, STAGE, TITLE, ball_in_view, title_drawn


class LastingTest(window_test.WindowTest):
    """Runs beside the window tests, on a display of its own; only the tests
    written here run, not the ones it inherits."""

    def test_a_stop_signal_ends_the_game_cleanly_with_the_stage_kept(self):
        for stop in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=stop.name):
                files = {"SYS/tit": TITLE, "SYS/sys": bytes([20, 0, 3]), "STAGE/01.dat": STAGE}
                with self.start(files) as game:
                    window = game.game_window()
                    game.wait_for_frame("the title screen", title_drawn)
                    self.enter_stage(game, window)
                    self.desktop.xdotool("keydown", "w")

                    game.process.send_signal(stop)
                    self.assertEqual(game.process.wait(timeout=20), 0)
                    self.desktop.xdotool("keyup", "w")
                    self.assertEqual(game.read("SYS/sys"), bytes([20, 0, 1]))

    def test_a_stop_or_a_close_ends_the_game_cleanly_while_gtk_shows_a_window(self):
        def message_box(game, window):
            self.choose_in_file_dialog(game, window, "STAGE/missing.dat")
            self.read_gtk_window(game, "the message box", ("ファイルを開けませんでした。",))

        shows = {"open dialog": self.open_file_dialog, "message box": message_box, "menu": self.open_menu}
        stops = {"SIGTERM": lambda game, window: game.process.send_signal(signal.SIGTERM),
                 "window closed": lambda game, window: self.desktop.close_window(window[0])}
        for (shown, show), (stopped, stop) in itertools.product(shows.items(), stops.items()):
            with self.subTest(shown=shown, stopped=stopped):
                files = {"SYS/tit": TITLE, "SYS/sys": bytes([20, 0, 3]), "STAGE/01.dat": STAGE}
                with self.start(files) as game:
                    window = game.game_window()
                    game.wait_for_frame("the title screen", title_drawn)
                    self.enter_stage(game, window)
                    show(game, window)

                    stop(game, window)
                    self.assertEqual(game.process.wait(timeout=2), 0)
                    self.assertEqual(game.read("SYS/sys"), bytes([20, 0, 1]))

    def test_a_kill_keeps_the_newest_settings(self):
        files = {"SYS/tit": TITLE, "SYS/sys": bytes([20, 1, 3]), "STAGE/01.dat": STAGE}
        with self.start(files) as game:
            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            self.choose_louder(game, window)
            game.wait_for_file("SYS/sys", bytes([25, 0, 3]))
            self.enter_stage(game, window)
            game.wait_for_file("SYS/sys", bytes([25, 0, 1]))

            game.process.kill()
            game.process.wait(timeout=20)
            self.assertEqual(game.read("SYS/sys"), bytes([25, 0, 1]))
            self.assertFalse(os.path.exists(os.path.join(game.folder, "SYS/sys.tmp")))

    def test_pipes_in_place_of_the_game_files_are_refused_without_a_hang(self):
        files = {"SYS/tit": PIPE, "SYS/sys": PIPE, "SE/goal": PIPE, "SE/jump": PIPE,
                 "STAGE/01.dat": STAGE, "STAGE/pipe.dat": PIPE}
        with self.start(files) as game:
            dialog, _ = self.read_gtk_window(game, "the title's message box", ("ファイルを開けませんでした。",))
            self.dismiss(game, dialog)
            window = game.game_window()
            game.wait_for_frame("the title cursor over the empty title", lambda f: count_white(f) > 200)
            # The pipe is no stage of the list: Enter plays the one stage.
            self.enter_stage(game, window)

            self.choose_in_file_dialog(game, window, "STAGE/pipe.dat")
            dialog, _ = self.read_gtk_window(game, "the opened file's message box", ("ファイルを開けませんでした。",))
            self.dismiss(game, dialog)
            game.wait_for_frame("the stage, still there", ball_in_view)

            self.assertEqual(game.close(window), 0)
            # The pipe gave no settings; the defaults were saved over it.
            self.assertEqual(game.read("SYS/sys"), bytes([8, 0, 1]))


if __name__ == "__main__":
    window_test.binary, window_test.screenshot_folder = (os.path.abspath(path) for path in sys.argv[1:3])
    names = sorted(name for name in vars(LastingTest) if name.startswith("test_"))
    result = unittest.TextTestRunner(verbosity=2).run(unittest.TestSuite(LastingTest(name) for name in names))
    sys.exit(0 if result.wasSuccessful() else 1)
