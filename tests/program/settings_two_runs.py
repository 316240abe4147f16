#!/usr/bin/env python3
"""The player's choices survive a restart of the real program.

    settings_two_runs.py BUILD/tessarine

Starts the game on a private Xvfb display with a fresh configuration folder, makes choices in the
Options dialog with the keyboard as a player would (the computer moves first, level Good, no
animation, no advisor, no move sounds, the Slate skin), and quits with F10. The settings file must
then be a REGEDIT4 text holding those choices. A second run with the same folder is quit at once:
it must have read the choices and written them back unchanged. A third run finds a skin name that
does not exist: Yes to the question and OK in the Options dialog start the game with the first
skin of the list, which is then stored. A last pair of runs finds data of another type ending in a
backslash just above the skin: both write it back so that the next run reads the skin still.
Needs Xvfb and xdotool.
"""
import os
import re
import shutil
import sys
import tempfile
import time

import children
from time_scale import scaled
from x_session import Display, run_game, start_xvfb


def choose_another_skin(display):
    """The question about a skin that does not load, answered Yes; the Options dialog opens on
    the Skins page, where OK takes the skin preselected: the first of the list."""
    display.xdotool("windowfocus", display.window("Tessarine"))
    display.keys("Return")
    display.xdotool("windowfocus", display.window("Options"))
    display.keys("Return")
    display.gone("Options")


def played_sound(audio):
    """Whether the disk driver's output holds anything but silence."""
    data = open(audio, "rb").read()
    return len(set(data[i] for i in range(0, len(data), 2))) > 2


def choose(display):
    display.keys("F9")
    display.window("Options")
    # The tab bar has the focus. Game: the computer moves first, skill Good.
    display.keys("Right", "Tab", "space", "Tab", "Tab", "Tab", "Tab", "space")
    # Back to the tab bar past Master, the Master's time, OK, Cancel and Help. Visualization: no
    # advisor, no animation.
    display.keys(*["Tab"] * 6, "Left")
    display.keys("Tab", "space", "Tab", "Tab", "Tab", "Tab", "space")
    # Sound: no button sounds.
    display.keys(*["Tab"] * 7, "Right", "Right", "Right", "Right")
    display.keys(*["Tab"] * 6, "space")
    # Skins: Slate, the last but one of the list (its larger size, Slate Medium, follows it).
    display.keys(*["Tab"] * 5, "Left", "Tab", "End", "Up", "Return")
    display.gone("Options")
    # The new skin loads beside the running game before the windows come back.
    time.sleep(scaled(1.5))
    display.xdotool("windowfocus", display.window("Tessarine"))


EXPECTED = {
    "Skin": '"Slate"',
    "XPlayer": '"Computer"',
    "OPlayer": '"Human"',
    "Animation Speed": "dword:00000000",
    "Advisor": "dword:00000000",
    "SoundButtonPressed": "dword:00000000",
    "SoundMove": "dword:00000001",
    "Sound": "dword:00000001",
    "Computer Skill": "dword:00000002",
    "AskQuit": "dword:00000000",
}


def read_settings(path, foreign=()):
    """The text and our key's values; a value named in `foreign` may hold any notation, which
    is returned as written, with the lines that continue it."""
    text = open(path, encoding="ascii").read()
    lines = text.splitlines()
    if not lines or lines[0] != "REGEDIT4":
        sys.exit(f"{path} does not start with REGEDIT4:\n{text}")
    key = "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4]"
    if key not in lines:
        sys.exit(f"{path} has no key {key}:\n{text}")
    values = {}
    continued = None
    for line in lines[lines.index(key) + 1:]:
        if continued is not None:
            values[continued] += "\n" + line
            if not line.endswith("\\"):
                continued = None
            continue
        if not line:
            continue
        if line.startswith("["):
            break
        name = next((n for n in foreign if line.startswith(f'"{n}"=')), None)
        if name is not None:
            values[name] = line[len(name) + 3:]
            if line.endswith("\\"):
                continued = name
            continue
        match = re.fullmatch(r'"([^"]+)"=("[^"]*"|dword:[0-9a-f]{8})', line)
        if not match:
            sys.exit(f"{path}: a line a person could not read back: {line!r}")
        values[match.group(1)] = match.group(2)
    return text, values


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    children.end_in_time()
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is not installed")
            return 77
    xvfb, name = start_xvfb()
    config = tempfile.mkdtemp(prefix="tessarine-settings-")
    try:
        display = Display(name)
        settings = os.path.join(config, "Corvantis", "Tessarine.reg")
        audio = os.path.join(config, "audio.raw")
        run_game(program, display, config, choose, audio=audio)
        # The computer's first mark, X's, sounded.
        if not played_sound(audio):
            sys.exit("no sound reached the audio output")
        first, values = read_settings(settings)
        wrong = {k: values.get(k) for k, v in EXPECTED.items() if values.get(k) != v}
        if wrong:
            sys.exit(f"the first run stored {wrong}, expected {EXPECTED}:\n{first}")
        run_game(program, display, config, lambda d: None)
        second, _ = read_settings(settings)
        if second != first:
            sys.exit(f"the second run changed the settings:\n{first}\n---\n{second}")

        # A stored skin that is not there: start-up asks, and the skin chosen instead is kept.
        with open(settings, "w", encoding="ascii") as f:
            f.write(first.replace('"Skin"="Slate"', '"Skin"="NoSuchSkin"'))
        run_game(program, display, config, lambda d: None, before=choose_another_skin)
        third, values = read_settings(settings)
        if values.get("Skin") != '"MainSkin"':
            sys.exit(f"the skin chosen at start-up was not kept:\n{third}")

        # Data ending in a backslash, the line after it blank so that it ends there: written back
        # as it stands it would take the skin's line in at the next run, which then finds no
        # skin. It is kept, and the skin with it, run after run.
        key = "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4]"
        with open(settings, "w", encoding="ascii") as f:
            f.write(f'REGEDIT4\n\n{key}\n"Junk"=hex:01\\\\\n\n"Skin"="Slate"\n')
        for _ in range(2):
            run_game(program, display, config, lambda d: None)
            fourth, values = read_settings(settings, foreign=("Junk",))
            if values.get("Skin") != '"Slate"' or values.get("Junk") != "hex:01\\\\\n":
                sys.exit(f"the skin or the data beside it was lost:\n{fourth}")
        print(first)
        return 0
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(config, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
