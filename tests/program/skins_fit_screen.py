#!/usr/bin/env python3
"""Every installed skin opens where a player can use it, on a large and on a small screen.

    skins_fit_screen.py BUILD/tessarine [SCREENSHOT_FOLDER]

For each screen (1920x1080 and 1366x768, each on its own Xvfb display with the openbox window
manager, which gives the program its work area) and each skin beside the program, the game
starts with that skin chosen in its settings file. Its main window must lie whole on the screen
where it fits, and otherwise on the screen across its top edge, where the skins drag the window,
covering the screen on every side it is too large for; every other window of the game it shows
(the mini map) must lie whole on the screen and off the main window, and the main window must
have the size the skin gives it: the stored skin is the one shown. The game then ends by F10.
Last on each screen, a first start without a stored skin shows the largest size of MainSkin whose
window fits the screen with its docked mini map (MainSkin Medium on 1920x1080, MainSkin on
1366x768) and stores that choice.
With SCREENSHOT_FOLDER, a picture of each screen is kept there as fit-<skin>-<size>.png.
Needs Xvfb, xdotool, xprop and openbox; a missing one skips the test (exit code 77).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

import owned_processes
from net_copy import write_settings
from x_session import TIMEOUT, Display, launch_game, start_xvfb

# Each screen and the size of MainSkin a first start on it chooses.
SCREENS = [((1920, 1080), "MainSkin Medium"), ((1366, 768), "MainSkin")]
MAIN_TITLE = "Tessarine"
MIN_MAIN_WIDTH = 400  # the start-up status window is narrower
HANDLE_HEIGHT = 16  # what of the handle must show at least to drag the window
# The places must stay the same this long: the mini map docks once the windows are up.
SETTLE = 0.5


def tools_missing():
    for tool in ("Xvfb", "xdotool", "xprop", "openbox"):
        if shutil.which(tool) is None:
            return tool
    return None


def start_openbox(display):
    """openbox on the display, once it manages the screen and tells its work area."""
    wm = owned_processes.start(["openbox", "--sm-disable"], env=display.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if wm.poll() is not None:
            sys.exit("openbox ended at once")
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK", "_NET_WORKAREA"],
                              env=display.env, capture_output=True, text=True, timeout=10).stdout
        if "window id" in root and "_NET_WORKAREA(CARDINAL)" in root:
            return wm
        time.sleep(0.1)
    owned_processes.end(wm)
    sys.exit("openbox did not take the screen")


def geometry(display, window):
    shape = {}
    for line in display.xdotool("getwindowgeometry", "--shell", window):
        key, _, value = line.partition("=")
        if value.lstrip("-").isdigit():
            shape[key] = int(value)
    if not {"X", "Y", "WIDTH", "HEIGHT"} <= shape.keys():
        return None
    return shape["X"], shape["Y"], shape["WIDTH"], shape["HEIGHT"]


def program_windows(display):
    """The visible windows of the game (its own client windows, not the window manager's
    frames): the main window's place and the others'."""
    main, others = None, []
    for window in display.xdotool("search", "--onlyvisible", "--class", "tessarine"):
        shape = geometry(display, window)
        if shape is None:
            continue
        names = display.xdotool("getwindowname", window)
        if names == [MAIN_TITLE] and shape[2] >= MIN_MAIN_WIDTH:
            main = (window, shape)
        else:
            others.append(shape)
    return main, sorted(others)


def faults(screen, main, others):
    """What is wrong with the places of the windows on a screen of that size; empty if none."""
    width, height = screen
    x, y, w, h = main
    found = []
    for start, length, side, what in ((x, w, width, "across"), (y, h, height, "down")):
        if length <= side and not (0 <= start and start + length <= side):
            found.append(f"the main window fits {what} but is not whole on the screen")
        if length > side and not (start <= 0 and start + length >= side):
            found.append(f"the main window is too large {what} but leaves part of the screen bare")
    if not 0 <= y <= height - HANDLE_HEIGHT:
        found.append("the main window's top edge, where it is dragged, is off the screen")
    for ox, oy, ow, oh in others:
        if not (0 <= ox and 0 <= oy and ox + ow <= width and oy + oh <= height):
            found.append(f"a window at {ox},{oy} ({ow}x{oh}) is not whole on the screen")
        if ox < x + w and x < ox + ow and oy < y + h and y < oy + oh:
            found.append(f"a window at {ox},{oy} ({ow}x{oh}) lies over the main window")
    return found


def settled_places(display, screen, game, log):
    """The windows' places once they stay put and are right, or the last seen and what is wrong
    with them once the time is up."""
    deadline = time.monotonic() + TIMEOUT
    seen, since, wrong = None, None, ["the main window did not appear"]
    while time.monotonic() < deadline:
        if game.poll() is not None:
            log.seek(0)
            sys.exit(f"the game ended with {game.returncode}:\n{log.read()[-4000:]}")
        main, others = program_windows(display)
        places = (main, others)
        if places != seen:
            seen, since = places, time.monotonic()
        if main is not None:
            wrong = faults(screen, main[1], others)
            if not wrong and time.monotonic() - since >= SETTLE:
                return main[0], main[1], others, []
        time.sleep(0.1)
    main, others = seen or (None, [])
    return (main[0] if main else None), (main[1] if main else None), others, wrong


def window_size(skins_folder, skin):
    """The main window's size as the skin's skin.ini gives it."""
    with zipfile.ZipFile(os.path.join(skins_folder, skin + ".skn")) as archive:
        text = archive.read("skin.ini").decode("latin-1")
    section, keys = "", {}
    for line in text.replace("\r", "").split("\n"):
        if line.startswith("["):
            section = line[1:line.find("]")]
        elif section == "XOSkin" and "=" in line:
            key, _, value = line.partition("=")
            keys.setdefault(key, value)
    return int(keys["Width"]), int(keys["Height"])


def stored_skin(folder):
    with open(os.path.join(folder, "Corvantis", "Tessarine.reg"), newline="") as f:
        for line in f.read().splitlines():
            if line.startswith('"Skin"='):
                return line.partition("=")[2].strip('"')
    return None


def check_skin(program, display, screen, skin, size, shots, stored=True):
    """`skin` shown at `size`; with `stored` false the settings name no skin and the game must
    choose `skin` itself and store it."""
    folder = tempfile.mkdtemp(prefix="tessarine-fit-")
    write_settings(folder, extra=[f'"Skin"="{skin}"'] if stored else [])
    game, log = launch_game(program, display, folder)
    what = f"{skin} on {screen[0]}x{screen[1]}" + ("" if stored else " (a first start)")
    try:
        window, main, others, wrong = settled_places(display, screen, game, log)
        if shots and stored:
            name = skin.replace(" ", "-")
            subprocess.run(["import", "-window", "root",
                            os.path.join(shots, f"fit-{name}-{screen[0]}x{screen[1]}.png")],
                           env=display.env, timeout=TIMEOUT, check=False)
        if main is not None and main[2:] != size:
            wrong.append(f"the main window is {main[2]}x{main[3]}, not {size[0]}x{size[1]}")
        if wrong:
            return [f"{what}: main window {main}, others {others}: " + "; ".join(wrong)]
        display.xdotool("windowfocus", window)
        display.xdotool("key", "F10")
        code = game.wait(timeout=TIMEOUT)
        if code != 0:
            log.seek(0)
            return [f"{what}: the game ended with {code}:\n{log.read()[-4000:]}"]
        if stored_skin(folder) != skin:
            return [f"{what}: the settings name {stored_skin(folder)!r} afterwards"]
        return []
    finally:
        owned_processes.end(game)
        log.close()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    missing = tools_missing()
    if missing:
        print(f"skipped: {missing} is not installed")
        sys.exit(77)
    program = os.path.abspath(sys.argv[1])
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    skins_folder = os.path.join(os.path.dirname(os.path.abspath(program)), "Skins")
    skins = sorted(n[:-4] for n in os.listdir(skins_folder) if n.endswith(".skn"))
    if not skins:
        sys.exit(f"no skins in {skins_folder}")
    problems = []
    for screen, first in SCREENS:
        xvfb, name = start_xvfb(f"{screen[0]}x{screen[1]}x24")
        wm = None
        try:
            display = Display(name)
            wm = start_openbox(display)
            for skin in skins:
                problems += check_skin(program, display, screen, skin,
                                       window_size(skins_folder, skin), shots)
            problems += check_skin(program, display, screen, first,
                                   window_size(skins_folder, first), shots, stored=False)
        finally:
            if wm is not None:
                owned_processes.end(wm)
            owned_processes.end(xvfb)
    if problems:
        sys.exit("\n".join(problems))
    print(f"{len(skins)} skins fit both screens: {', '.join(skins)}")


if __name__ == "__main__":
    main()
