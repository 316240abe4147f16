#!/usr/bin/env python3
"""The keyboard focus follows the boxes under a window manager: a box or dialog that opens has
it, Esc closes it, and the main window has the focus again once it is gone, in the real program
on an X display with openbox.

    focus_after_boxes.py BUILD/tessarine

The help window (F1) and the Options dialog (F9) each open, take the focus, close on Esc and
hand the focus back to the main window; F1 pressed then opens the help again, which it does only
from the game's windows. Needs Xvfb, xdotool, xprop and openbox; a missing one skips the test.
"""
import subprocess
import sys
import tempfile
import time

import owned_processes
from skins_fit_screen import start_openbox, tools_missing
from x_session import TIMEOUT, Display, launch_game, start_xvfb

MAIN_TITLE = "Tessarine"


def wait_active(display, window_title, game, log):
    """Until the window with that title is the active one; its id."""
    deadline = time.monotonic() + TIMEOUT
    active_name = None
    while time.monotonic() < deadline:
        if game.poll() is not None:
            log.seek(0)
            sys.exit(f"the game ended with {game.returncode}:\n{log.read()[-4000:]}")
        active = display.xdotool("getactivewindow")
        if active:
            active_name = " ".join(display.xdotool("getwindowname", active[0]))
            if active_name == window_title:
                return active[0]
        time.sleep(0.1)
    sys.exit(f"'{window_title}' does not have the focus; '{active_name}' has it")


def run(program):
    xvfb, name = start_xvfb()
    display = Display(name)
    wm = game = None
    try:
        wm = start_openbox(display)
        with tempfile.TemporaryDirectory(prefix="tessarine-focus-") as config:
            game, log = launch_game(program, display, config)
            try:
                display.window(MAIN_TITLE)
                wait_active(display, MAIN_TITLE, game, log)
                for key, title in (("F1", "Tessarine help"), ("F9", "Options"),
                                   ("F1", "Tessarine help")):
                    display.xdotool("key", key)
                    wait_active(display, title, game, log)
                    display.xdotool("key", "Escape")
                    display.gone(title)
                    wait_active(display, MAIN_TITLE, game, log)
                display.xdotool("key", "F10")
                game.wait(timeout=TIMEOUT * 2)
            finally:
                owned_processes.end(game)
                log.close()
    finally:
        if wm is not None:
            owned_processes.end(wm)
        owned_processes.end(xvfb)
    return 0


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    missing = tools_missing()
    if missing:
        print(f"{missing} is not installed", file=sys.stderr)
        return 77
    return run(sys.argv[1])


if __name__ == "__main__":
    sys.exit(main())
