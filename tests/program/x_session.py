"""Running the real program on a private Xvfb display and playing it with xdotool, as a player
would with the keyboard and the mouse."""
import os
import random
import shutil
import subprocess
import sys
import time

import owned_processes
from time_scale import scaled

# Generous: a sanitizer build under load can take many seconds to show its first window.
TIMEOUT = scaled(60.0)
# A sanitizer build of the program reports what system libraries keep until the end.
SYSTEM_LEAKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "system_leaks.supp")


def start_xvfb(screen="1280x1024x24"):
    """A new Xvfb server with one screen of that size and depth and its display name, once a
    client can connect to it. A server that lost a race for its display number (one that an
    ending server still held) is started again."""
    for _ in range(3):
        xvfb, display = _launch_xvfb(screen)
        if _accepts_clients(xvfb, display):
            return xvfb, display
        owned_processes.end(xvfb)
    sys.exit("Xvfb did not accept clients")


def _accepts_clients(xvfb, display):
    if shutil.which("xdpyinfo") is None:
        return xvfb.poll() is None
    deadline = time.monotonic() + scaled(10)
    while time.monotonic() < deadline:
        if xvfb.poll() is not None:
            return False
        try:
            probe = subprocess.run(["xdpyinfo"], env=dict(os.environ, DISPLAY=display),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   timeout=scaled(10))
        except subprocess.TimeoutExpired:
            continue
        if probe.returncode == 0:
            return True
        time.sleep(0.1)
    return False


def _unused_display_number():
    """A display number no server holds now, drawn from a wide range rather than the lowest free
    one, so that a test never contends for a number with a server another test or program is just
    starting or ending."""
    while True:
        number = random.randrange(200, 30000)
        if not any(os.path.exists(path) for path in (f"/tmp/.X{number}-lock",
                                                      f"/tmp/.X11-unix/X{number}")):
            return number


def _launch_xvfb(screen):
    read_end, write_end = os.pipe()
    # -noreset: by default the server resets when its last client leaves, and a game started
    # then (after the readiness probe, or after the previous game of the same test) finds no
    # display to connect to.
    xvfb = owned_processes.start(["Xvfb", f":{_unused_display_number()}", "-displayfd",
                                  str(write_end), "-noreset", "-screen", "0", screen,
                                  "-nolisten", "tcp"], pass_fds=(write_end,),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        sys.exit("Xvfb did not start")
    return xvfb, ":" + number.decode().strip()


class Display:
    def __init__(self, name):
        # No session bus: without one, the accessibility bridge of each program started here
        # would autolaunch one by forking, which can hang a sanitizer build's child.
        self.env = dict(os.environ, DISPLAY=name, DBUS_SESSION_BUS_ADDRESS="disabled:")

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=10).stdout.split()

    def window(self, title):
        """The id of a window with exactly that title, waited for."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            found = self.xdotool("search", "--name", f"^{title}$")
            if found:
                return found[0]
            time.sleep(0.1)
        sys.exit(f"no window '{title}' appeared")

    def gone(self, title):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            if not self.xdotool("search", "--name", f"^{title}$"):
                return
            time.sleep(0.1)
        sys.exit(f"the window '{title}' did not close")

    def keys(self, *names):
        for name in names:
            self.xdotool("key", name)
            time.sleep(0.15)


def launch_game(program, display, config, audio=None):
    """The game started in `config` (its settings folder and working folder) and its log file
    opened for reading back; the caller ends both. `audio` is a file that SDL's disk driver
    writes the sound output to."""
    env = dict(display.env, XDG_CONFIG_HOME=config, QT_QPA_PLATFORM="xcb",
               SDL_AUDIODRIVER="dummy", LSAN_OPTIONS=f"suppressions={SYSTEM_LEAKS}:print_suppressions=0")
    if audio:
        env.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=audio)
    log = open(os.path.join(config, "game.log"), "w+")
    game = owned_processes.start([program], env=env, cwd=config, stdout=log, stderr=log)
    return game, log


def run_game(program, display, config, steps, before=None, audio=None):
    """Runs the game until F10 ends it. `before` answers what start-up asks; `audio` is a file
    that SDL's disk driver writes the sound output to."""
    game, log = launch_game(program, display, config, audio)
    try:
        if before:
            before(display)
        main = display.window("Tessarine")
        time.sleep(0.5)  # the first new game is posted once the windows are up
        display.xdotool("windowfocus", main)
        steps(display)
        display.keys("F10")
        code = game.wait(timeout=TIMEOUT)
        if code != 0:
            log.seek(0)
            sys.exit(f"the game ended with {code}:\n{log.read()[-6000:]}")
    except SystemExit as failure:
        # A window that never came may be a game that ended: say so, with what it wrote.
        if not isinstance(failure.code, str) or failure.code.startswith("the game ended"):
            raise
        status = game.poll()
        state = "was still running" if status is None else f"had ended with {status}"
        log.seek(0)
        sys.exit(f"{failure.code}\nThe game {state}; it wrote:\n{log.read()[-6000:]}")
    finally:
        owned_processes.end(game)
        log.close()
