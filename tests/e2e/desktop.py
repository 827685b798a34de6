"""A virtual X display and what a test needs to look at it and act on it."""

import io
import os
import select
import subprocess
import time
import unittest

from PIL import Image, ImageChops
from Xlib import X, display as xdisplay
from Xlib.protocol import event


def wait_for(what, probe, timeout=20.0):
    """Polls probe until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


class VirtualDisplay:
    """An Xvfb server on a display number of its own choosing."""

    def __init__(self, width=1280, height=1024):
        reader, writer = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writer), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writer)
        try:
            self.name = ":" + self._read_display_number(reader)
        finally:
            os.close(reader)
        self._x = xdisplay.Display(self.name)
        self._net_wm_name = self._x.intern_atom("_NET_WM_NAME")
        self._utf8 = self._x.intern_atom("UTF8_STRING")

    def _read_display_number(self, reader):
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            if not select.select([reader], [], [], max(0.0, deadline - time.monotonic()))[0]:
                raise AssertionError("Xvfb did not start")
            chunk = os.read(reader, 16)
            if not chunk:
                raise AssertionError("Xvfb stopped before naming its display")
            number += chunk
        return number.decode().strip()

    def stop(self):
        self._x.close()
        self._server.terminate()
        self._server.wait(timeout=10)

    def environment(self, **extra):
        env = dict(os.environ, DISPLAY=self.name)
        env.update(extra)
        return env

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.environment(), check=True)

    def windows(self):
        """The mapped top-level windows: (id, name, class, x, y, width, height)."""
        found = []
        for window in self._x.screen().root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                geometry = window.get_geometry()
                found.append((window.id, self._window_name(window), window.get_wm_class(),
                              geometry.x, geometry.y, geometry.width, geometry.height))
            except Exception:  # the window went away while being looked at
                continue
        return found

    def _window_name(self, window):
        # GTK gives its titles in UTF-8 as well; GLUT only in the old property.
        utf8_name = window.get_full_property(self._net_wm_name, self._utf8)
        return utf8_name.value.decode() if utf8_name else window.get_wm_name()

    # The game's window has no window class of its own; GTK's windows do.
    def game_window(self, timeout=20.0):
        return wait_for("the game window", lambda: next(
            (w for w in self.windows() if w[1] == "Tumbix" and w[2] is None), None), timeout)

    def gtk_windows(self):
        return [w for w in self.windows() if w[2] is not None and w[2][0] == "tumbix"]

    def close_window(self, window_id):
        """Asks the window to close, as a window manager's close button does."""
        window = self._x.create_resource_object("window", window_id)
        protocols = self._x.intern_atom("WM_PROTOCOLS")
        delete = self._x.intern_atom("WM_DELETE_WINDOW")
        window.send_event(event.ClientMessage(window=window, client_type=protocols,
                                              data=(32, [delete, X.CurrentTime, 0, 0, 0])), event_mask=0)
        self._x.flush()

    def screenshot(self, x, y, width, height):
        png = subprocess.run(["import", "-window", "root", "png:-"], env=self.environment(),
                             check=True, capture_output=True).stdout
        return Image.open(io.BytesIO(png)).convert("RGB").crop((x, y, x + width, y + height))


class DisplayTest(unittest.TestCase):
    """Tests that share one virtual display for the whole class."""

    desktop = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = VirtualDisplay()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()


def changed_fraction(a, b, threshold=40):
    """The share of pixels whose colour differs clearly between two pictures."""
    difference = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v > threshold else 0)
    return difference.histogram()[255] / (a.width * a.height)


def count_white(image):
    return image.convert("L").point(lambda v: 255 if v > 240 else 0).histogram()[255]


def count_tinted(image, strong, weak, margin=40):
    """Pixels in which band strong exceeds band weak clearly (0 red, 1 green, 2 blue)."""
    bands = image.split()
    return ImageChops.subtract(bands[strong], bands[weak]).point(lambda v: 255 if v > margin else 0).histogram()[255]


def read_text(image, language="jpn"):
    """Text in a picture, Japanese unless told, with the white space taken out."""
    enlarged = image.convert("L").resize((image.width * 3, image.height * 3), Image.LANCZOS)
    png = io.BytesIO()
    enlarged.save(png, format="PNG")
    text = subprocess.run(["tesseract", "stdin", "stdout", "-l", language, "--psm", "6"], input=png.getvalue(),
                          env=dict(os.environ, OMP_THREAD_LIMIT="1"),
                          check=True, capture_output=True).stdout.decode()
    return "".join(text.split())
