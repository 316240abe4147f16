#!/usr/bin/env python3
"""A short tournament in the real program, and the champions file it leaves.

    tournament_run.py BUILD/tessarine

Starts the game on a private Xvfb display in a fresh folder, starts a tournament under the name
"Tester" (F5), then loses a game to the computer at Easy by playing scattered marks that block
nothing. The new-champion box must appear; after it, F6 stops the tournament, which must show the
hi-score dialog and write HiScore.dat: the 44-byte header and one 80-byte record of one lost
game with the player's time. Needs Xvfb and xdotool.
"""
import os
import shutil
import struct
import sys
import tempfile
import time

from x_session import Display, run_game, start_xvfb

# The default skin's field: its corner in the main window and the size of a cell, in pixels.
FIELD_CORNER = (18, 52)
CELL = 22
# Far apart, so that the computer's line is never in the way of one of them.
SCATTERED = [(x, y) for y in (0, 6, 12, 18) for x in (0, 6, 12, 18, 24)]


def cell_on_screen(display, main, cell):
    geometry = display.xdotool("getwindowgeometry", "--shell", main)
    values = dict(item.split("=") for item in geometry if "=" in item)
    x = int(values["X"]) + FIELD_CORNER[0] + cell[0] * CELL + CELL // 2
    y = int(values["Y"]) + FIELD_CORNER[1] + cell[1] * CELL + CELL // 2
    return str(x), str(y)


def lose_a_tournament_game(display):
    main = display.window("Tessarine")
    display.keys("F5")
    display.xdotool("windowfocus", display.window("Start tournament"))
    display.xdotool("type", "--delay", "50", "Tester")
    display.keys("Return")
    display.gone("Start tournament")
    time.sleep(0.5)
    for cell in SCATTERED:
        display.xdotool("mousemove", *cell_on_screen(display, main, cell), "click", "1")
        time.sleep(0.6)
        if display.xdotool("search", "--name", "^New champion$"):
            break
    box = display.window("New champion")
    display.xdotool("windowfocus", box)
    display.keys("Return")
    display.gone("New champion")
    display.xdotool("windowfocus", main)
    display.keys("F6")
    scores = display.window("HI-Scores of Tessarine")
    display.xdotool("windowfocus", scores)
    display.keys("Return")
    display.gone("HI-Scores of Tessarine")
    display.xdotool("windowfocus", main)


def check_champions(path):
    data = open(path, "rb").read()
    if len(data) != 44 + 80:
        sys.exit(f"HiScore.dat holds {len(data)} bytes, not a header and one record")
    if data[:21] != b"Tessarine[Corvantis]\0" or struct.unpack_from("<i", data, 40)[0] != 230:
        sys.exit(f"HiScore.dat has a wrong header: {data[:44]!r}")
    record = data[44:]
    name = record[:40].split(b"\0")[0]
    won, lost = struct.unpack_from("<ii", record, 44)
    skill = record[64]
    human_seconds = struct.unpack_from("<i", record, 72)[0]
    if (name, record[40], won, lost, skill) != (b"Tester", 1, 0, 1, 0) or human_seconds <= 0:
        sys.exit(f"HiScore.dat holds the wrong record: {record!r}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is not installed")
            return 77
    xvfb, name = start_xvfb()
    folder = tempfile.mkdtemp(prefix="tessarine-tournament-")
    try:
        run_game(program, Display(name), folder, lose_a_tournament_game)
        check_champions(os.path.join(folder, "HiScore.dat"))
        return 0
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
