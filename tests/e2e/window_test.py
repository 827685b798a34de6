"""The game binary in a window: title, play, menu, message box and exit.

Usage: window_test.py GAME_BINARY SCREENSHOT_FOLDER
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from desktop import (DisplayTest, changed_fraction, count_tinted, count_white, read_text, wait_for)

RED, GREEN, BLUE = 0, 1, 2

# A 3x2x1 title: plain, red, green, then blue, plain and the goal cell.
TITLE = bytes([3, 2, 1, 0, 0, 0, 2, 1, 0, 1, 2, 3, 4, 1, 1])
# A floor of 2x10 plain blocks under an empty layer; the ball starts at one
# end, the goal sits in the other column at the far end.
STAGE = bytes([2, 10, 2, 0, 0, 0, 1, 9, 0] + [0] * 20 + [1] * 20)

# Stands for a named pipe in a game folder's files: a plain open of one waits
# for a writer for ever.
PIPE = object()

WINDOW_WIDTH, WINDOW_HEIGHT = 800, 600
MENU_AT = (300, 200)
# Where the move counter with the stage caption below it and the title's
# hint line are drawn.
TOP_BAND = (0, 0, WINDOW_WIDTH, 120)
BOTTOM_BAND = (0, WINDOW_HEIGHT - 80, WINDOW_WIDTH, WINDOW_HEIGHT)

binary = None
screenshot_folder = None


class GameRun:
    """The game started in a game folder of its own; stopped if still running at the end."""

    def __init__(self, desktop, files, audio_driver="dummy"):
        self.desktop = desktop
        self.folder = tempfile.mkdtemp(prefix="tumbix-e2e-")
        for relative, content in files.items():
            path = os.path.join(self.folder, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            if content is PIPE:
                os.mkfifo(path)
                continue
            with open(path, "wb") as file:
                file.write(content)
        self.log = open(os.path.join(self.folder, "game.log"), "wb")
        # The per-user folder too stays inside the test's folder.
        self.environment = desktop.environment(LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER=audio_driver,
                                               GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="1",
                                               XDG_DATA_HOME=os.path.join(self.folder, "user"))
        self.restart()

    def restart(self):
        """Starts the game (again, once it has ended) in the same folder."""
        self.process = subprocess.Popen([binary], cwd=self.folder, env=self.environment,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)
        self.log.close()
        shutil.rmtree(self.folder)

    def wait_for_file(self, relative, content, timeout=10.0):
        path = os.path.join(self.folder, relative)

        def holds():
            try:
                with open(path, "rb") as file:
                    return file.read() == content
            except FileNotFoundError:
                return False
        wait_for(f"{relative} to hold {list(content)}", holds, timeout)

    def read(self, relative):
        with open(os.path.join(self.folder, relative), "rb") as file:
            return file.read()

    def game_window(self):
        return self.desktop.game_window()

    def gtk_windows(self):
        return self.desktop.gtk_windows()

    def frame(self):
        return self.desktop.screenshot(0, 0, WINDOW_WIDTH, WINDOW_HEIGHT)

    def wait_for_frame(self, what, accept, timeout=20.0):
        def probe():
            picture = self.frame()
            return picture if accept(picture) else None
        return wait_for(what, probe, timeout)

    def wait_for_still_frame(self, what, timeout=20.0):
        """A frame equal to the one before it: the camera and the ball have come to rest, and
        a walk key pressed now is taken, not dropped as during a move."""
        last = [self.frame()]

        def probe():
            time.sleep(0.2)
            picture = self.frame()
            still = changed_fraction(picture, last[0]) == 0
            last[0] = picture
            return picture if still else None
        return wait_for(what, probe, timeout)

    def wait_for_words(self, what, words, band=None, timeout=20.0):
        """A frame whose text, read in English in the band (or all of it), holds every word; on
        a time-out the error tells what was read last."""
        seen = {"text": ""}

        def accept(picture):
            seen["text"] = read_text(picture.crop(band) if band else picture, "eng")
            return all(word in seen["text"] for word in words)
        try:
            return self.wait_for_frame(what, accept, timeout)
        except AssertionError as error:
            raise AssertionError(f"{error}; it read {seen['text']!r}") from None

    def focus(self, window):
        self.desktop.xdotool("windowfocus", "--sync", window[0])

    def close(self, window):
        self.desktop.close_window(window[0])
        return self.process.wait(timeout=20)


def save(picture, name):
    os.makedirs(screenshot_folder, exist_ok=True)
    picture.save(os.path.join(screenshot_folder, name + ".png"))


def title_drawn(picture):
    # The white cursor and the green block of the title stage.
    return count_white(picture) > 200 and count_tinted(picture, GREEN, RED) > 50


def ball_in_view(picture):
    # The camera looks at the red ball, so it sits in the middle.
    middle = picture.crop((WINDOW_WIDTH // 2 - 30, WINDOW_HEIGHT // 2 - 30,
                           WINDOW_WIDTH // 2 + 30, WINDOW_HEIGHT // 2 + 30))
    return count_tinted(middle, RED, GREEN) > 100


class WindowTest(DisplayTest):
    def start(self, files, **options):
        return GameRun(self.desktop, files, **options)

    def enter_stage(self, game, window):
        """Starts the stage from the title; its frame once the camera has settled on the ball."""
        self.focus_and_key(game, window, "Return")
        game.wait_for_frame("stage 1 with the ball", ball_in_view)
        return game.wait_for_still_frame("the stage's opening to settle")

    def focus_and_key(self, game, window, *keys):
        game.focus(window)
        self.desktop.xdotool("key", *keys)

    def read_gtk_window(self, game, what, texts):
        """Waits for one of GTK's windows to show all the texts; the window and its picture."""
        seen = {"text": ""}

        def probe():
            shown = game.gtk_windows()
            if not shown:
                return None
            _, _, _, x, y, width, height = shown[0]
            picture = self.desktop.screenshot(x, y, width, height)
            seen["text"] = read_text(picture)
            return (shown[0], picture) if all(text in seen["text"] for text in texts) else None

        try:
            return wait_for(what, probe)
        except AssertionError as error:
            raise AssertionError(f"{error}; it read {seen['text']!r}") from None

    def wait_for_gtk_windows_gone(self, game, what):
        wait_for(what, lambda: not game.gtk_windows())

    def open_menu(self, game, window):
        self.desktop.xdotool("mousemove", "--window", window[0], *MENU_AT, "click", "3")
        _, picture = self.read_gtk_window(game, "the pop-up menu with its entries",
                                          ("ファイルFile", "Sound", "リスタートRestart", "タイトルTitle"))
        return picture

    def choose_louder(self, game, window):
        self.open_menu(game, window)
        # Sound effects, then its first entry: louder, which also turns sound on.
        self.desktop.xdotool("key", "Down", "Down", "Right", "Return")
        self.wait_for_gtk_windows_gone(game, "the pop-up menu to close")

    def dismiss(self, game, dialog):
        self.focus_and_key(game, dialog, "Return")
        self.wait_for_gtk_windows_gone(game, "the message box to close")

    def test_the_window_shows_the_title_and_its_hint(self):
        with self.start({"SYS/tit": TITLE, "STAGE/01.dat": STAGE}) as game:
            window = game.game_window()
            self.assertEqual(window[3:], (0, 0, WINDOW_WIDTH, WINDOW_HEIGHT))
            save(game.wait_for_frame("the title screen", title_drawn), "title")
            # The font's 1 reads much like an i.
            wait_for("the hint line at the bottom", lambda: all(word in read_text(
                game.frame().crop(BOTTOM_BAND), "eng") for word in ("Enter:start", ":help")))

    def test_a_stage_start_shows_its_caption_for_a_few_seconds(self):
        with self.start({"SYS/tit": TITLE, "STAGE/05-first-hop.dat": STAGE}) as game:
            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            self.focus_and_key(game, window, "Return")
            save(game.wait_for_frame("the move counter and the stage caption", lambda f: all(
                word in read_text(f.crop(TOP_BAND), "eng") for word in ("moves", "Firsthop"))), "stage-caption")

            def counter_alone(frame):
                text = read_text(frame.crop(TOP_BAND), "eng")
                return "moves" in text and "Firsthop" not in text
            game.wait_for_frame("the caption to go after a few seconds, the counter to stay", counter_alone,
                                timeout=10)

    def test_h_shows_the_next_move_as_an_arrow_and_a_line(self):
        with self.start({"SYS/tit": TITLE, "STAGE/01.dat": STAGE}) as game:
            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            start = self.enter_stage(game, window)
            self.focus_and_key(game, window, "h")

            # The arrow is orange: much more green than blue, unlike the grey blocks.
            def orange(picture):
                return count_tinted(picture, GREEN, BLUE, margin=100)
            save(game.wait_for_frame("the hint's arrow and line", lambda f: orange(f) > orange(start) + 100 and
                                     "hint:" in read_text(f.crop(BOTTOM_BAND), "eng")), "hint")

    def test_f1_shows_and_hides_the_help_card(self):
        with self.start({"SYS/tit": TITLE, "STAGE/01.dat": STAGE}) as game:
            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            self.enter_stage(game, window)

            self.desktop.xdotool("key", "F1")
            card = game.wait_for_frame("the help card", lambda f: all(
                word in read_text(f, "eng") for word in ("KEYS", "GAMEPAD", "MENU", "Backspace", "Title", "BLOCKS")))
            save(card, "help-card")
            self.desktop.xdotool("key", "F1")
            game.wait_for_frame("the help card to close", lambda f: "KEYS" not in read_text(f, "eng"))

    def test_tab_shows_the_stages_reached_and_enter_plays_the_one_chosen(self):
        files = {"SYS/tit": TITLE, "SYS/sys": bytes([8, 0, 3]), "STAGE/01-walk/01-first.dat": STAGE,
                 "STAGE/01-walk/02-second.dat": STAGE, "STAGE/02-jump/03-third-one.dat": STAGE,
                 "STAGE/02-jump/04-fourth.dat": STAGE, "STAGE/02-jump/03-third-one.par": b"12\n"}
        with self.start(files) as game:
            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            self.focus_and_key(game, window, "Tab")
            chooser = game.wait_for_words("the stage chooser",
                                          ("STAGES", "Firstpar-best-", "Thirdonepar12", "Fourthlocked"))
            save(chooser, "stage-chooser")
            # The saved third stage is selected; Down stops at it, the last reached.
            self.desktop.xdotool("key", "Down", "Return")
            game.wait_for_words("stage 3 with its caption", ("3/4Thirdone",), TOP_BAND)

    def test_a_goal_shows_moves_par_and_best_and_the_best_outlives_the_game(self):
        # The goal is the next cell away from the camera.
        short = bytes([1, 2, 2, 0, 0, 0, 0, 1, 0] + [0] * 2 + [1] * 2)
        files = {"SYS/tit": TITLE, "STAGE/01-short.dat": short, "STAGE/01-short.par": b"1\n"}
        with self.start(files) as game:
            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            self.focus_and_key(game, window, "Return")
            game.wait_for_words("the move counter", ("moves",), TOP_BAND)
            time.sleep(1)
            self.desktop.xdotool("keydown", "w")
            time.sleep(0.1)
            self.desktop.xdotool("keyup", "w")
            # Below the counter and the caption, which still shows.
            goal_band = (0, 90, WINDOW_WIDTH, 140)
            save(game.wait_for_words("the goal's line", ("1move", "par1", "best1"), goal_band), "goal-line")
            game.wait_for_file("SYS/records", b"tumbix records 1\nfullscreen 0\nbest 1 STAGE/01-short.dat\n")
            self.assertEqual(game.close(window), 0)

            game.restart()
            window = game.game_window()
            game.wait_for_frame("the title screen again", title_drawn)
            self.focus_and_key(game, window, "Tab")
            game.wait_for_words("the stage solved in the chooser", ("best1solved",))

    def test_f11_fills_the_screen_at_four_by_three_and_is_remembered(self):
        screen = (1280, 1024)
        with self.start({"SYS/tit": TITLE, "STAGE/01.dat": STAGE}) as game:
            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            self.focus_and_key(game, window, "F11")
            wait_for("the window to fill the screen", lambda: game.game_window()[5:] == screen)
            game.wait_for_file("SYS/records", b"tumbix records 1\nfullscreen 1\n")

            # 1280x1024 is taller than 4:3: a bar of 32 rows above and below the picture.
            def between_bars():
                picture = self.desktop.screenshot(0, 0, *screen)
                bars_black = all(count_white(picture.crop(bar)) == 0 and count_tinted(picture.crop(bar), GREEN, RED) == 0
                                 for bar in ((0, 0, 1280, 32), (0, 992, 1280, 1024)))
                return picture if bars_black and title_drawn(picture.crop((0, 32, 1280, 992))) else None
            save(wait_for("the picture between black bars", between_bars), "fullscreen")
            self.assertEqual(game.close(game.game_window()), 0)

            game.restart()

            def fills_the_screen():
                shown = game.game_window()
                return shown if shown[5:] == screen else None
            window = wait_for("the game to start fullscreen as it was left", fills_the_screen)
            self.focus_and_key(game, window, "F11")
            wait_for("the window back at its size", lambda: game.game_window()[5:] == (WINDOW_WIDTH, WINDOW_HEIGHT))
            game.wait_for_file("SYS/records", b"tumbix records 1\nfullscreen 0\n")

    def test_q_on_the_pause_card_quits_and_saves(self):
        with self.start({"SYS/tit": TITLE, "SYS/sys": bytes([20, 1, 3]), "STAGE/01.dat": STAGE}) as game:
            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            self.enter_stage(game, window)
            self.focus_and_key(game, window, "p")
            game.wait_for_words("the pause card", ("paused", "q:quit"))
            self.desktop.xdotool("key", "q")
            self.assertEqual(game.process.wait(timeout=20), 0)
            self.assertEqual(game.read("SYS/sys"), bytes([20, 1, 1]))

    def test_walking_moves_the_ball_and_the_menu_restarts_the_stage(self):
        with self.start({"SYS/tit": TITLE, "STAGE/01.dat": STAGE}) as game:
            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            start = self.enter_stage(game, window)
            save(start, "stage-start")

            self.desktop.xdotool("keydown", "w")
            walked = game.wait_for_frame("the ball to walk", lambda f: changed_fraction(f, start) > 0.02)
            self.desktop.xdotool("keyup", "w")
            save(walked, "stage-walked")

            save(self.open_menu(game, window), "menu")
            # Up from the top of the menu comes round to its last entries: title, restart.
            self.desktop.xdotool("key", "Up", "Up", "Return")
            self.wait_for_gtk_windows_gone(game, "the pop-up menu to close")
            restarted = game.wait_for_frame("the stage to restart", lambda f: changed_fraction(f, start) < 0.005)
            save(restarted, "stage-restarted")

    def test_the_menu_opens_on_every_right_click(self):
        with self.start({"SYS/tit": TITLE, "STAGE/01.dat": STAGE}) as game:
            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            for click in range(1, 21):
                self.desktop.xdotool("mousemove", "--window", window[0], *MENU_AT, "click", "3")
                wait_for(f"the menu to open on right click {click}", game.gtk_windows, timeout=5)
                # A menu that loses its grab at once is gone again within milliseconds.
                time.sleep(0.1)
                self.assertTrue(game.gtk_windows(), f"the menu closed by itself on right click {click}")
                self.desktop.xdotool("key", "Escape")
                self.wait_for_gtk_windows_gone(game, f"the menu to close after right click {click}")

    def test_a_closed_submenu_leaves_nothing_painted(self):
        with self.start({"SYS/tit": TITLE, "STAGE/01.dat": STAGE}) as game:
            window = game.game_window()
            before = game.wait_for_frame("the title screen", title_drawn)
            self.open_menu(game, window)
            # Sound effects: its submenu opens beside it.
            self.desktop.xdotool("key", "Down", "Down")
            menus = wait_for("the sound submenu", lambda: len(game.gtk_windows()) == 2 and game.gtk_windows())
            main, submenu = sorted(menus, key=lambda w: w[3])
            # The part of the submenu clear of the main menu, which it overlaps a little.
            x = main[3] + main[5]
            _, _, _, _, y, width, height = submenu
            width -= x - submenu[3]
            # Restart has no submenu, so the sound one closes.
            self.desktop.xdotool("key", "Down")
            wait_for("the submenu to close", lambda: len(game.gtk_windows()) == 1)
            wait_for("the game window to be drawn again where the submenu was", lambda: changed_fraction(
                self.desktop.screenshot(x, y, width, height), before.crop((x, y, x + width, y + height))) < 0.01)
            self.desktop.xdotool("key", "Escape")
            self.wait_for_gtk_windows_gone(game, "the menu to close")

    def test_closing_the_window_writes_the_settings_and_ends_cleanly(self):
        files = {"SYS/tit": TITLE, "SYS/sys": bytes([20, 1, 3]), "STAGE/01.dat": STAGE}
        with self.start(files) as game:
            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            self.open_menu(game, window)
            self.desktop.xdotool("key", "Down", "Down")
            wait_for("the sound submenu", lambda: len(game.gtk_windows()) == 2)
            _, _, _, x, y, width, height = max(game.gtk_windows(), key=lambda w: w[3])
            seen = {"text": ""}

            def volume_shown():
                seen["text"] = read_text(self.desktop.screenshot(x, y, width, height))
                return all(word in seen["text"] for word in ("Louder", "Softer", "20/128"))
            try:
                wait_for("the volume in the sound submenu", volume_shown)
            except AssertionError as error:
                raise AssertionError(f"{error}; it read {seen['text']!r}") from None
            # Its first entry: louder, which also turns sound on.
            self.desktop.xdotool("key", "Right", "Return")
            self.wait_for_gtk_windows_gone(game, "the pop-up menu to close")
            self.enter_stage(game, window)

            self.assertEqual(game.close(window), 0)
            self.assertEqual(game.read("SYS/sys"), bytes([25, 0, 1]))

    def test_a_missing_title_is_reported_and_the_game_goes_on(self):
        with self.start({"STAGE/01.dat": STAGE}) as game:
            dialog, picture = self.read_gtk_window(game, "the message box", ("ファイルを開けませんでした。",))
            save(picture, "message-box")
            self.dismiss(game, dialog)

            window = game.game_window()
            game.wait_for_frame("the title cursor over the empty title", lambda f: count_white(f) > 200)
            self.enter_stage(game, window)
            self.assertEqual(game.close(window), 0)

    def open_file_dialog(self, game, window):
        self.open_menu(game, window)
        # File, then its only entry.
        self.desktop.xdotool("key", "Down", "Right", "Return")
        return wait_for("the open dialog", lambda: next(
            (w for w in game.gtk_windows() if w[1] == "ファイルを選択"), None))

    def choose_in_file_dialog(self, game, window, typed_name):
        chooser = self.open_file_dialog(game, window)
        self.focus_and_key(game, chooser, "ctrl+l")
        self.desktop.xdotool("type", "--delay", "20", typed_name)
        self.desktop.xdotool("key", "Return")
        wait_for("the open dialog to close", lambda: chooser not in game.gtk_windows())

    def test_the_file_menu_opens_a_stage_and_reports_a_missing_one(self):
        # Two names beginning alike, so that the dialog cannot complete the
        # typed name by itself.
        with self.start({"SYS/tit": TITLE, "STAGE/01.dat": STAGE, "STAGE/01b.dat": STAGE}) as game:
            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            # A name typed without its extension gets ".dat".
            self.choose_in_file_dialog(game, window, "STAGE/01")
            save(game.wait_for_frame("the opened stage with the ball", ball_in_view), "opened-stage")

            self.choose_in_file_dialog(game, window, "STAGE/missing.dat")
            dialog, _ = self.read_gtk_window(game, "the message box", ("ファイルを開けませんでした。",))
            self.dismiss(game, dialog)
            game.wait_for_frame("the opened stage, still there", ball_in_view)

            # The menu's last entry leads back to the title, and from there to the campaign.
            self.open_menu(game, window)
            self.desktop.xdotool("key", "Up", "Return")
            self.wait_for_gtk_windows_gone(game, "the pop-up menu to close")
            game.wait_for_frame("the title screen", title_drawn)
            self.enter_stage(game, window)
            self.assertEqual(game.close(window), 0)

    def test_without_an_audio_device_the_game_reports_it_and_plays_silently(self):
        files = {"SYS/tit": TITLE, "SYS/sys": bytes([20, 1, 3]), "STAGE/01.dat": STAGE}
        with self.start(files, audio_driver="no-such-driver") as game:
            dialog, picture = self.read_gtk_window(game, "the message box", ("初期化に失敗しました。", "Nosounddevice"))
            save(picture, "audio-failure")
            self.assertEqual(dialog[1], "Mix_OpenAudio")
            self.dismiss(game, dialog)

            window = game.game_window()
            game.wait_for_frame("the title screen", title_drawn)
            start = self.enter_stage(game, window)
            self.desktop.xdotool("keydown", "w")
            game.wait_for_frame("the ball to walk", lambda f: changed_fraction(f, start) > 0.02)
            self.desktop.xdotool("keyup", "w")

            self.assertEqual(game.close(window), 0)
            self.assertEqual(game.read("SYS/sys"), bytes([20, 1, 1]))
            notes = [line for line in game.read("game.log").decode().splitlines() if "without sound" in line]
            self.assertEqual(len(notes), 1, notes)


if __name__ == "__main__":
    binary, screenshot_folder = (os.path.abspath(path) for path in sys.argv[1:3])
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
