"""One copy of the real game for network play: its own Xvfb display (two copies on one display
would lie on top of each other), its own settings folder and the port the test chose."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import owned_processes
from net_wire import listening
from screen_cells import Screen, centre
from time_scale import scaled
from x_session import SYSTEM_LEAKS, TIMEOUT, Display, start_xvfb

MAIN_TITLE = "Tessarine"
MIN_MAIN_WIDTH = 400  # the start-up status window and the question boxes are narrower


def tools_missing():
    """The first tool the network tests need that is not installed, or None."""
    for tool in ("Xvfb", "xdotool", "import"):
        if shutil.which(tool) is None:
            return tool
    return None


def write_settings(folder, client=False, extra=()):
    """The settings file a player leaves behind: the connection last made and, so that the test
    meets only the network's questions, no question before a new game or the end."""
    os.makedirs(os.path.join(folder, "Corvantis"), exist_ok=True)
    lines = ["REGEDIT4", "", "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4]",
             f'"ConnectionType"="{"Client" if client else "Server"}"', '"Host"="localhost"',
             '"AskNewGame"=dword:00000000', '"AskQuit"=dword:00000000', *extra, ""]
    with open(os.path.join(folder, "Corvantis", "Tessarine.reg"), "w", newline="") as f:
        f.write("\r\n".join(lines))


class Copy:
    def __init__(self, program, name, port, client=False, env=None, settings=(),
                 sound_driver="dummy"):
        """`sound_driver` None leaves SDL to find the system's sound as a player's game does."""
        self.name = name
        self.folder = tempfile.mkdtemp(prefix=f"tessarine-net-{name}-")
        write_settings(self.folder, client, settings)
        self.xvfb, display = start_xvfb()
        self.display = Display(display)
        # A sanitizer build reports what system libraries keep, and its quarantine of freed
        # memory would look like growth to a test that watches the memory used.
        asan = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "quarantine_size_mb=16"]))
        self.env = dict(self.display.env, XDG_CONFIG_HOME=self.folder, QT_QPA_PLATFORM="xcb",
                        SDL_AUDIODRIVER=sound_driver, TESSARINE_NET_PORT=str(port),
                        LSAN_OPTIONS=f"suppressions={SYSTEM_LEAKS}:print_suppressions=0", ASAN_OPTIONS=asan,
                        **(env or {}))
        if sound_driver is None:
            del self.env["SDL_AUDIODRIVER"]
        self.log = open(os.path.join(self.folder, "game.log"), "w+")
        self.game = owned_processes.start([program], env=self.env, cwd=self.folder,
                                          stdout=self.log, stderr=self.log)
        self.main = None
        self.origin = None

    def wait_main(self):
        """Waits for the main window; its top-left corner is where the field is read from."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            for window in self.display.xdotool("search", "--onlyvisible", "--name",
                                               f"^{MAIN_TITLE}$"):
                shape = self.geometry(window)
                if shape and shape["WIDTH"] >= MIN_MAIN_WIDTH:
                    self.main, self.origin = window, (shape["X"], shape["Y"])
                    # The first new game is posted once the windows are up.
                    time.sleep(0.5)
                    return
            self.check_running()
            time.sleep(0.1)
        self.fail("its main window did not appear")

    def geometry(self, window):
        shape = {}
        for line in self.display.xdotool("getwindowgeometry", "--shell", window):
            key, _, value = line.partition("=")
            if value.lstrip("-").isdigit():
                shape[key] = int(value)
        return shape if {"X", "Y", "WIDTH", "HEIGHT"} <= shape.keys() else None

    def windows(self, title):
        return self.display.xdotool("search", "--onlyvisible", "--name", f"^{title}$")

    def wait_window(self, title, timeout=TIMEOUT, besides=()):
        """A window with that title other than those in `besides`, waited for."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = [w for w in self.windows(title) if w not in besides]
            if found:
                return found[0]
            self.check_running()
            time.sleep(0.05)
        self.fail(f"no window '{title}' appeared")

    def wait_gone(self, title, window=None, timeout=TIMEOUT):
        """Until no window has that title (or that one window of it is gone)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.windows(title)
            if (window is None and not found) or (window is not None and window not in found):
                return
            self.check_running()
            time.sleep(0.05)
        self.fail(f"the window '{title}' did not close")

    def key(self, name, window=None):
        """A key pressed in `window`, the main window by default."""
        self.display.xdotool("windowfocus", window or self.main)
        self.display.xdotool("key", name)

    def click(self, column, row):
        x, y = centre(self.origin, column, row)
        self.display.xdotool("mousemove", str(x), str(y), "click", "1")

    def screen(self):
        return Screen(self.display.env)

    def board(self, cells=None):
        return self.screen().board(self.origin, cells)

    def open_internet_play(self):
        """F12 and Connect (the dialog's default button): starts the server or connects,
        whichever the settings chose."""
        self.key("F12")
        dialog = self.wait_window("InternetPlay")
        self.key("Return", dialog)
        return dialog

    def start_server(self, port):
        """F12 and Connect as the server, until the port listens."""
        self.open_internet_play()
        deadline = time.monotonic() + TIMEOUT
        while not listening(port):
            if time.monotonic() > deadline:
                self.fail(f"nothing listens on port {port}")
            self.check_running()
            time.sleep(0.05)

    def quit(self):
        """F10; the program must end on its own with exit code 0."""
        self.key("F10")
        try:
            code = self.game.wait(timeout=TIMEOUT * 2)
        except subprocess.TimeoutExpired:
            self.fail("it did not end after F10")
        if code != 0:
            self.fail(f"it ended with {code}")

    def check_running(self):
        if self.game.poll() is not None:
            self.fail(f"it ended with {self.game.returncode}")

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()[-6000:]

    def fail(self, why):
        sys.exit(f"{self.name}: {why}\n--- {self.name}'s output:\n{self.output()}")

    def close(self):
        """Ends the game, whatever it started, and its display; also after a failure."""
        owned_processes.end(self.game)
        owned_processes.end(self.xvfb, timeout=scaled(5))
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)
