#!/usr/bin/env python3
"""The installed game is complete and starts from its menu entry.

    installed_game_starts.py --cmake CMAKE --build BUILD --bindir BIN --datadir DATA --id ID
                             [--program NAME]...

Installs BUILD into a fresh temporary prefix with `cmake --install`, then checks that every file a
desktop needs is where it looks for it: the programs in BIN, the skins and the translations (each
one the build made) and the sound archive in DATA/tessarine, the menu entry, the icon at every
size of the icon theme, and the software-centre description. The menu entry and the description must pass
desktop-file-validate and appstreamcli where those are installed.

Then it starts the program the menu entry names on a private Xvfb display, from an unrelated
current folder with a fresh configuration folder: the main window must open with the default
skin from the installed data folder, a click on the board must place a mark and sound through
the installed sound archive, and F10 must end the program with 0. A second run, whose stored skin
does not exist, must offer the installed skins in the Options dialog and start with the first.
Needs Xvfb and xdotool; exits with 77 (skipped) without them, after the file checks.
"""
import argparse
import configparser
import os
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "program"))
import children  # noqa: E402
from screen_cells import Screen, centre  # noqa: E402
from time_scale import scaled  # noqa: E402
from x_session import SYSTEM_LEAKS, TIMEOUT, Display, start_xvfb  # noqa: E402

ICON_SIZES = (16, 32, 48, 64, 128, 256)
MIN_MAIN_WIDTH = 400  # the start-up status window and the question boxes are narrower
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def fail(why):
    sys.exit(f"FAIL: {why}")


def install(cmake, build, prefix):
    done = subprocess.run([cmake, "--install", build, "--prefix", prefix], capture_output=True,
                          text=True, timeout=scaled(120))
    if done.returncode != 0:
        fail(f"cmake --install ended with {done.returncode}:\n{done.stdout}\n{done.stderr}")


def png_size(path):
    """Width and height from the header of a PNG file, or None when it is not one."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or not head.startswith(PNG_SIGNATURE) or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_files(prefix, build, app_id, programs, datadir):
    """Every installed file a desktop or the game needs under `prefix`: the `programs` (paths
    below the prefix) and what lies in `datadir`; returns the menu entry's and the description's
    paths."""
    data = os.path.join(prefix, datadir)
    missing = []

    def expect(path):
        if not os.path.isfile(path):
            missing.append(os.path.relpath(path, prefix))
        return path

    for name in programs:
        program = expect(os.path.join(prefix, name))
        if os.path.isfile(program) and not os.access(program, os.X_OK):
            fail(f"{program} is not executable")
    expect(os.path.join(data, "tessarine", "Quorlin.snd"))
    built_skins = sorted(f for f in os.listdir(os.path.join(build, "Skins"))
                         if f.endswith(".skn"))
    if "MainSkin.skn" not in built_skins:
        fail(f"the build made no default skin, only {built_skins}")
    for skin in built_skins:
        expect(os.path.join(data, "tessarine", "Skins", skin))
    built_translations = os.path.join(build, "translations")
    if os.path.isdir(built_translations):
        for translation in os.listdir(built_translations):
            if translation.endswith(".qm"):
                expect(os.path.join(data, "tessarine", "translations", translation))
    entry = expect(os.path.join(data, "applications", f"{app_id}.desktop"))
    metainfo = expect(os.path.join(data, "metainfo", f"{app_id}.metainfo.xml"))
    icons = {size: expect(os.path.join(data, "icons", "hicolor", f"{size}x{size}", "apps",
                                       f"{app_id}.png")) for size in ICON_SIZES}
    if missing:
        fail("not installed: " + ", ".join(missing))
    for size, icon in icons.items():
        if png_size(icon) != (size, size):
            fail(f"{icon} is not a {size} by {size} PNG picture: {png_size(icon)}")
    component = ElementTree.parse(metainfo).getroot()
    if component.findtext("id") != app_id or \
            component.findtext("launchable") != f"{app_id}.desktop":
        fail(f"{metainfo} does not describe {app_id} launched by {app_id}.desktop")
    return entry, metainfo


def validate(entry, metainfo, prefix):
    checks = [("desktop-file-validate", [entry]),
              ("appstreamcli", ["validate", "--no-net", metainfo]),
              ("appstreamcli", ["validate-tree", "--no-net", prefix])]
    for tool, arguments in checks:
        if shutil.which(tool) is None:
            print(f"note: {tool} is not installed; not run")
            continue
        done = subprocess.run([tool, *arguments], capture_output=True, text=True,
                              timeout=scaled(60))
        if done.returncode != 0:
            fail(f"{tool} {' '.join(arguments)}:\n{done.stdout}{done.stderr}")


def read_entry(entry):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(entry, encoding="utf-8")
    return parser["Desktop Entry"]


def check_entry(entry, app_id, program):
    """The menu entry's keys: it must start `program` by its full path; returns the window class
    it expects."""
    keys = read_entry(entry)
    if keys.get("Icon") != app_id:
        fail(f"the menu entry shows the icon {keys.get('Icon')!r}, not {app_id!r}")
    categories = keys.get("Categories", "").split(";")
    if "Game" not in categories or "BoardGame" not in categories:
        fail(f"the menu entry's categories {categories} leave out Game or BoardGame")
    command = shlex.split(keys.get("Exec", ""))
    if command != [program]:
        fail(f"the menu entry runs {command}, not the installed program {program}")
    return keys.get("StartupWMClass")


class Game:
    """One run of the installed program, from `folder` as its current and configuration folder.
    `audio` receives the sound output through SDL's disk driver."""

    def __init__(self, program, display, folder):
        self.display = display
        self.audio = os.path.join(folder, "audio.raw")
        env = dict(display.env, XDG_CONFIG_HOME=folder, QT_QPA_PLATFORM="xcb",
                   SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=self.audio,
                   LSAN_OPTIONS=f"suppressions={SYSTEM_LEAKS}:print_suppressions=0")
        self.log = open(os.path.join(folder, "game.log"), "w+")
        self.game = subprocess.Popen([program], env=env, cwd=folder, stdout=self.log,
                                     stderr=self.log)

    def fail(self, why):
        self.log.flush()
        self.log.seek(0)
        fail(f"{why}\n--- the game's output:\n{self.log.read()[-6000:]}")

    def wait(self, what, condition):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            found = condition()
            if found:
                return found
            if self.game.poll() is not None:
                self.fail(f"the game ended with {self.game.returncode} before {what}")
            time.sleep(0.1)
        self.fail(f"no {what} within {TIMEOUT} s")

    def geometry(self, window):
        shape = {}
        for line in self.display.xdotool("getwindowgeometry", "--shell", window):
            key, _, value = line.partition("=")
            if value.lstrip("-").isdigit():
                shape[key] = int(value)
        return shape if {"X", "Y", "WIDTH", "HEIGHT"} <= shape.keys() else None

    def main_window(self):
        """The main window: the skin's, wide, unlike an error box of the same title."""
        def found():
            for window in self.display.xdotool("search", "--onlyvisible", "--name",
                                               "^Tessarine$"):
                shape = self.geometry(window)
                if shape and shape["WIDTH"] >= MIN_MAIN_WIDTH:
                    return window, (shape["X"], shape["Y"])
            return None
        main = self.wait("main window", found)
        time.sleep(0.5)  # the first new game is posted once the windows are up
        return main

    def sounded(self):
        """Whether the sound output holds anything but silence."""
        try:
            with open(self.audio, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            return False
        return len(set(data[i] for i in range(0, len(data), 2))) > 2

    def quit(self, window):
        # F10 again every few seconds: a key that came before the game took the focus is lost.
        deadline = time.monotonic() + TIMEOUT
        code = None
        while code is None and time.monotonic() < deadline:
            self.display.xdotool("windowfocus", window)
            self.display.keys("F10")
            try:
                code = self.game.wait(timeout=scaled(5))
            except subprocess.TimeoutExpired:
                pass
        if code is None:
            self.fail("the game did not end after F10")
        if code != 0:
            self.fail(f"the game ended with {code}")

    def close(self):
        if self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        self.log.close()


def stored_skin(folder):
    path = os.path.join(folder, "Corvantis", "Tessarine.reg")
    if not os.path.isfile(path):
        return None
    for line in open(path, encoding="ascii").read().splitlines():
        if line.startswith('"Skin"='):
            return line.split("=", 1)[1].strip('"')
    return None


def window_class(display, window):
    """The WM_CLASS class name, by which a desktop ties a window to its menu entry."""
    if shutil.which("xprop") is None:
        return None
    out = subprocess.run(["xprop", "-id", window, "WM_CLASS"], env=display.env,
                         capture_output=True, text=True, timeout=scaled(10)).stdout
    names = shlex.split(out.partition("=")[2].replace(",", " "))
    return names[-1] if names else ""


def first_run(program, display, folder, wm_class):
    """A fresh start: the default skin, a mark placed by a click, a sound, F10."""
    game = Game(program, display, folder)
    try:
        window, origin = game.main_window()
        if wm_class is not None:
            actual = window_class(display, window)
            if actual is not None and actual != wm_class:
                game.fail(f"the window's class is {actual!r}, the menu entry expects {wm_class!r}")
        display.xdotool("windowfocus", window)
        x, y = centre(origin, 12, 11)
        # Clicked again every few seconds until the mark is there: a click that came before the
        # game had begun is not a move. A click on the placed mark changes nothing.
        clicked = [0.0]

        def placed(condition):
            if condition():
                return True
            if time.monotonic() - clicked[0] > scaled(3):
                display.xdotool("mousemove", str(x), str(y), "click", "1")
                clicked[0] = time.monotonic()
            return False
        if shutil.which("import"):
            game.wait("X mark in the clicked cell", lambda: placed(
                lambda: Screen(display.env).board(origin, [(12, 11)]) == {(12, 11): "X"}))
        game.wait("sound of the move", lambda: placed(game.sounded))
        game.quit(window)
    finally:
        game.close()
    if stored_skin(folder) != "MainSkin":
        fail(f"the first run stored the skin {stored_skin(folder)!r}, not MainSkin")


def run_with_missing_skin(program, display, folder, installed_skins):
    """The stored skin is gone: Yes to the question, OK in the Options dialog on its Skins page,
    which must list the installed skins and start with the first."""
    path = os.path.join(folder, "Corvantis", "Tessarine.reg")
    text = open(path, encoding="ascii").read()
    with open(path, "w", encoding="ascii", newline="") as f:
        f.write(text.replace('"Skin"="MainSkin"', '"Skin"="NoSuchSkin"'))
    game = Game(program, display, folder)
    try:
        question = game.wait("question about the skin", lambda: display.xdotool(
            "search", "--onlyvisible", "--name", "^Tessarine$"))[0]
        display.xdotool("windowfocus", question)
        display.keys("Return")
        options = game.wait("Options dialog", lambda: display.xdotool(
            "search", "--onlyvisible", "--name", "^Options$"))[0]
        display.xdotool("windowfocus", options)
        display.keys("Return")
        window, _ = game.main_window()
        game.quit(window)
    finally:
        game.close()
    if stored_skin(folder) not in installed_skins:
        fail(f"the skin chosen at start-up, {stored_skin(folder)!r}, is none of the installed "
             f"{sorted(installed_skins)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--bindir", required=True)
    parser.add_argument("--datadir", required=True)
    parser.add_argument("--id", required=True)
    parser.add_argument("--program", action="append", default=["tessarine"])
    args = parser.parse_args()
    children.end_in_time()

    prefix = tempfile.mkdtemp(prefix="tessarine-install-")
    folder = tempfile.mkdtemp(prefix="tessarine-home-")
    try:
        install(args.cmake, args.build, prefix)
        entry, metainfo = check_files(prefix, args.build, args.id,
                                      [os.path.join(args.bindir, p) for p in args.program],
                                      args.datadir)
        validate(entry, metainfo, prefix)
        program = os.path.join(prefix, args.bindir, "tessarine")
        wm_class = check_entry(entry, args.id, program)
        for tool in ("Xvfb", "xdotool"):
            if shutil.which(tool) is None:
                print(f"SKIP: {tool} is not installed; the installed files are complete")
                return 77
        skins = {f[:-4] for f in os.listdir(os.path.join(prefix, args.datadir, "tessarine",
                                                         "Skins")) if f.endswith(".skn")}
        xvfb, name = start_xvfb()
        try:
            display = Display(name)
            first_run(program, display, folder, wm_class)
            run_with_missing_skin(program, display, folder, skins)
        finally:
            xvfb.terminate()
            xvfb.wait()
        return 0
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
