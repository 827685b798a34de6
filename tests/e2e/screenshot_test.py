"""Pictures on demand: the game opened on a stage, a script played in its
window and the window's picture written at a tick, with no one at the keys.

Usage: screenshot_test.py GAME_BINARY
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from PIL import Image, ImageChops

from desktop import DisplayTest
from window_test import STAGE, TITLE, WINDOW_HEIGHT, WINDOW_WIDTH, ball_in_view

binary = None


class ScreenshotTest(DisplayTest):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tumbix-shot-")
        self.write("SYS/tit", TITLE)
        self.write("STAGE/01.dat", STAGE)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def write(self, relative, content):
        path = os.path.join(self.folder, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(content.encode() if isinstance(content, str) else content)
        return path

    def run_game(self, *arguments):
        environment = self.desktop.environment(LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy",
                                               GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="1",
                                               XDG_DATA_HOME=os.path.join(self.folder, "user"))
        return subprocess.run([binary, *arguments], cwd=self.folder, env=environment, capture_output=True,
                              timeout=120)

    def shot(self, tick, *arguments):
        """The picture after tick `tick`, the stage opened and the arguments given."""
        out = os.path.join(self.folder, f"shot-{len(os.listdir(self.folder))}.png")
        run = self.run_game("--open", "STAGE/01.dat", *arguments, "--screenshot", out, "--at", str(tick))
        self.assertEqual(run.returncode, 0, run.stderr.decode())
        return Image.open(out).convert("RGB")

    def test_a_screenshot_shows_the_opened_stage_at_the_window_size(self):
        picture = self.shot(40)
        self.assertEqual(picture.size, (WINDOW_WIDTH, WINDOW_HEIGHT))
        self.assertTrue(ball_in_view(picture))

    def test_script_events_come_before_the_tick_they_name(self):
        # x switches to jump mode, which recolours the ball; tick 1 is the
        # first tick after the stage opened.
        script = self.write("jump.sim", "5 down x\n6 up x\n")
        still = self.shot(4)
        self.assertIsNone(ImageChops.difference(self.shot(4, "--play", script), still).getbbox())
        self.assertIsNotNone(ImageChops.difference(self.shot(5, "--play", script), still).getbbox())

    def test_bad_arguments_are_refused_before_a_window_opens(self):
        cases = [
            (["--at", "40"], "--at needs --screenshot OUT.png"),
            (["--screenshot", "x.png"], "--screenshot needs --at TICK"),
            (["--screenshot", "x.png", "--at", "0"], "'0' is not a tick for --at"),
            (["--play", "missing.sim"], "cannot read script missing.sim"),
            (["--fly"], "unknown argument '--fly'; usage: tumbix [--open STAGE.dat]"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                run = self.run_game(*arguments)
                self.assertEqual(run.returncode, 2)
                self.assertIn("tumbix: " + message, run.stderr.decode())

    def test_a_picture_that_cannot_be_written_ends_with_status_1(self):
        run = self.run_game("--open", "STAGE/01.dat", "--screenshot", "no/such/folder/x.png", "--at", "3")
        self.assertEqual(run.returncode, 1)
        self.assertIn("tumbix: cannot write no/such/folder/x.png", run.stderr.decode())

    def test_a_stage_that_cannot_be_opened_is_reported_on_stderr_not_in_a_box(self):
        run = self.run_game("--open", "STAGE/none.dat", "--screenshot", "x.png", "--at", "3")
        self.assertEqual(run.returncode, 0)
        self.assertIn("ファイルを開けませんでした。", run.stderr.decode())


if __name__ == "__main__":
    binary = os.path.abspath(sys.argv[1])
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(ScreenshotTest)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
