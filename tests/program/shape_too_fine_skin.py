#!/usr/bin/env python3
"""A skin whose window shape is too finely patterned for the window system is refused; the game
goes on.

    shape_too_fine_skin.py BUILD/tessarine

The test writes a skin "Stripes" whose main window is 2048 by 2048 pixels, shaped by a mask of
one-pixel diagonal stripes: two million rectangles, more than one request to the X server may
carry. Started with that skin, the game must ask for another one, as for any skin it cannot
load: Yes, then MainSkin chosen in the Options dialog, start it with that skin. Chosen later in
the Options dialog, the skin must leave the game running with the skin it had. Both times the
game must end normally with F10, and keep the skin it used. Needs Xvfb and xdotool.
"""
import os
import shutil
import sys
import tempfile
import time

from skin_archive import checkerboard, write_skin
from x_session import TIMEOUT, Display, run_game, start_xvfb

TITLE = "^Tessarine$"
MIN_MAIN_WIDTH = 400  # MainSkin's main window is 800 pixels wide


def write_settings(folder, skin):
    os.makedirs(os.path.join(folder, "Corvantis"), exist_ok=True)
    lines = ["REGEDIT4", "", "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4]",
             f'"Skin"="{skin}"', '"AskQuit"=dword:00000000', ""]
    with open(os.path.join(folder, "Corvantis", "Tessarine.reg"), "w", newline="") as f:
        f.write("\r\n".join(lines))


def stored_skin(folder):
    text = open(os.path.join(folder, "Corvantis", "Tessarine.reg"), encoding="ascii").read()
    for line in text.splitlines():
        if line.startswith('"Skin"='):
            return line.split("=", 1)[1].strip('"')
    return None


def visible_main(display):
    """The shown windows titled as the main window (the question boxes are titled so too)."""
    return display.xdotool("search", "--onlyvisible", "--name", TITLE)


def shown_main(display):
    """The main window once it is shown: the question boxes are narrower."""
    for window in visible_main(display):
        geometry = display.xdotool("getwindowgeometry", window)
        width = int(geometry[geometry.index("Geometry:") + 1].split("x")[0])
        if width >= MIN_MAIN_WIDTH:
            return window
    return None


def wait_for(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.05)
    sys.exit(f"the game never {what}")


def refuse_at_start(display):
    """The question about the skin that cannot be used, answered Yes; the Options dialog opens
    on the Skins page with Stripes chosen, and MainSkin, the first of the list, is taken
    instead. Nothing else is shown while the skin loads, so the first window shown is the
    question."""
    wait_for(lambda: visible_main(display), "asked for another skin")
    display.xdotool("windowfocus", visible_main(display)[0])
    display.keys("Return")
    display.xdotool("windowfocus", display.window("Options"))
    # The tab bar has the focus; the skin list follows it.
    display.keys("Tab", "Home", "Return")
    display.gone("Options")
    wait_for(lambda: shown_main(display), "showed its main window with the skin chosen instead")


def choose_stripes(display):
    """Stripes, the last skin of the sorted list, chosen on the Skins page of the Options
    dialog. The windows hide while it loads and come back with the skin the game had."""
    display.keys("F9")
    display.xdotool("windowfocus", display.window("Options"))
    # The tab bar has the focus, on the page shown last; the Skins page is the fourth.
    display.keys("Left", "Left", "Left", "Left", "Right", "Right", "Right", "Tab", "End", "Return")
    display.gone("Options")
    wait_for(lambda: not shown_main(display), "hid its windows to load the new skin")
    wait_for(lambda: shown_main(display), "showed its windows again")
    display.xdotool("windowfocus", shown_main(display))


def check_run(config):
    skin = stored_skin(config)
    if skin != "MainSkin":
        sys.exit(f"the game stored the skin {skin!r}, expected 'MainSkin'")
    log = open(os.path.join(config, "game.log"), errors="replace").read()
    if "connection broke" in log or "requested length" in log:
        sys.exit(f"the window system refused a request:\n{log[-3000:]}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is not installed")
            return 77
    xvfb, name = start_xvfb()
    config = tempfile.mkdtemp(prefix="tessarine-stripes-")
    try:
        display = Display(name)
        # The game looks for skins in the folder it starts in, then beside the program.
        write_skin(config, "Stripes", 2048, checkerboard(2048))

        write_settings(config, "Stripes")
        run_game(program, display, config, lambda d: None, before=refuse_at_start)
        check_run(config)

        run_game(program, display, config, choose_stripes)
        check_run(config)
        print("the Stripes skin was refused at start-up and in the Options dialog")
        return 0
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(config, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
