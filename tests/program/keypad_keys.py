#!/usr/bin/env python3
"""The keypad plays as the README and the help say: Keypad 8, 2, 4 and 6 move the cursor and
Keypad Enter places a mark, in the real program on an X display.

    keypad_keys.py BUILD/tessarine

Both sides are played by people. Ctrl+Down shows the cursor and Keypad Enter places X there;
every later cursor starts from the latest move, so each keypad move then places the next mark
beside the one before, and the test reads each from the screen. Needs Xvfb, xdotool and
ImageMagick's import.
"""
import sys
import time

from net_copy import Copy, tools_missing
from net_wire import free_port
from x_session import TIMEOUT


def wait_for_mark(game, cell, mark):
    """Until `cell` of the visible field shows `mark`."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        seen = game.board([cell]).get(cell)
        if seen == mark:
            return
        if time.monotonic() > deadline:
            game.fail(f"cell {cell} shows {seen!r}, not {mark}; the board: {game.board()}")
        game.check_running()
        time.sleep(0.1)


def only_mark(game):
    deadline = time.monotonic() + TIMEOUT
    while not (marks := game.board()):
        if time.monotonic() > deadline:
            game.fail("Keypad Enter placed no mark")
        game.check_running()
        time.sleep(0.1)
    if len(marks) != 1:
        game.fail(f"one mark expected, the board shows {marks}")
    return next(iter(marks))


def run(program):
    game = Copy(program, "keypad", free_port(), settings=['"OPlayer"="Human"'])
    try:
        game.wait_main()
        game.key("ctrl+Down")
        game.key("KP_Enter")
        column, row = only_mark(game)
        # (keys, where the cursor ends from the latest move, the mark placed there)
        steps = [
            (["KP_8"], (column, row - 1), "O"),
            (["KP_4"], (column - 1, row - 1), "X"),
            (["KP_2"], (column - 1, row), "O"),
            (["KP_6", "KP_6"], (column + 1, row), "X"),
        ]
        for keys, cell, mark in steps:
            for key in keys:
                game.key(key)
            game.key("KP_Enter")
            wait_for_mark(game, cell, mark)
        game.quit()
        return 0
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
