#!/usr/bin/env python3
"""A player chooses Master on the Level plate and loses to it, in the real program on an X
display.

    master_plays.py BUILD/tessarine

The person plays X, the computer O. After a click on the Master button, X's marks go apart from
every mark on the field, so that they never threaten anything; the Master must answer every one
of them and make five in a row within twenty moves. Needs Xvfb, xdotool and
ImageMagick's import.
"""
import configparser
import os
import sys
import time
import zipfile

from net_copy import Copy, tools_missing
from net_wire import free_port
from screen_cells import COLUMNS, ROWS
from x_session import TIMEOUT

DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))


def master_button(program):
    """The centre of the default skin's Master button, from the main window's top-left."""
    archive = os.path.join(os.path.dirname(program), "Skins", "MainSkin.skn")
    ini = configparser.ConfigParser(interpolation=None, strict=False)
    ini.read_string(zipfile.ZipFile(archive).read("skin.ini").decode("latin-1"))
    for section in ini.sections():
        if ini[section].get("Operation") == "MASTER":
            x, y = (int(v) for v in ini[section]["Position"].split(","))
            return x + int(ini[section]["Width"]) // 2, y + int(ini[section]["Height"]) // 2
    sys.exit("the default skin has no Master button")


def five_in_a_row(marks, mark):
    cells = {cell for cell, seen in marks.items() if seen == mark}
    return any(all((c + dx * i, r + dy * i) in cells for i in range(5))
               for c, r in cells for dx, dy in DIRECTIONS)


def next_cell_for_x(marks):
    """The first cell along the top rows, away from the field's edge (where a click scrolls the
    board), with no mark beside it: X never makes a line."""
    for row in range(3, ROWS - 3, 3):
        for column in range(3, COLUMNS - 3, 3):
            if not any((column + dx, row + dy) in marks for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                return column, row
    return None


def wait_for_answer(game, os_before):
    deadline = time.monotonic() + TIMEOUT
    while True:
        marks = game.board()
        if sum(1 for seen in marks.values() if seen == "O") > os_before:
            return marks
        if time.monotonic() > deadline:
            game.fail(f"the Master did not answer; the board: {marks}")
        game.check_running()
        time.sleep(0.2)


def run(program):
    # Half a second a move keeps the game short.
    game = Copy(program, "master", free_port(), settings=['"MasterMoveMs"=dword:000001f4'])
    try:
        game.wait_main()
        x, y = master_button(program)
        game.display.xdotool("mousemove", str(game.origin[0] + x), str(game.origin[1] + y),
                             "click", "1")
        marks = {}
        for _ in range(20):
            cell = next_cell_for_x(marks)
            if cell is None:
                game.fail(f"no cell left for X; the board: {marks}")
            os_before = sum(1 for seen in marks.values() if seen == "O")
            game.click(*cell)
            marks = wait_for_answer(game, os_before)
            if five_in_a_row(marks, "O"):
                game.quit()
                # The strength the button chose is the one stored.
                stored = open(os.path.join(game.folder, "Corvantis", "Tessarine.reg"),
                              encoding="ascii").read()
                if '"Computer Skill"=dword:00000003' not in stored:
                    game.fail(f"the Master is not the stored strength:\n{stored}")
                return 0
        game.fail(f"the Master did not win in twenty moves; the board: {marks}")
    finally:
        game.close()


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
