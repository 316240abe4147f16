#!/usr/bin/env python3
"""An engine for the match script's tests. It plays the first empty cell in reading order, or
breaks the protocol the way its mode says when it is first asked for a move. The mode is what
follows the last '-' of the name it was started by (match_fake_engine-offboard)."""
import os
import sys
import time

mode = os.path.basename(sys.argv[0]).rsplit("-", 1)[-1]
size = 0
stones = set()

# The "hasty" engine drops a TURN that comes within HASTY_SECONDS of its last answer, reads the
# move that followed as a command and answers ERROR, as some engines do while they wind down.
HASTY_SECONDS = 1.0
answered_at = 0.0


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def answer():
    global answered_at
    answered_at = time.monotonic()
    faults = {
        "offboard": lambda: say("%d,0" % size),
        "occupied": lambda: say("%d,%d" % next(iter(stones))),
        "garbage": lambda: say("I pass"),
        "error": lambda: say("ERROR out of ideas"),
        "crash": lambda: sys.exit(3),
        "slow": lambda: time.sleep(5),
        "overlong": lambda: say("MESSAGE " + "x" * 100000),
    }
    if mode in faults:
        faults[mode]()
    # Log lines the manager must pass over on the way to the move.
    say("MESSAGE thinking")
    say("DEBUG scanning")
    say("")
    say("UNKNOWN nothing")
    for y in range(size):
        for x in range(size):
            if (x, y) not in stones:
                stones.add((x, y))
                say("%d, %d" % (x, y))
                return


in_board = False
for raw in sys.stdin:
    line = raw.strip()
    word = line.split(" ", 1)[0].upper()
    if in_board:
        if word == "DONE":
            in_board = False
            answer()
        else:
            x, y, _ = line.split(",")
            stones.add((int(x), int(y)))
    elif word == "START":
        if mode == "refuse":
            say("ERROR no such board")
        else:
            size = int(line.split()[1])
            say("OK")
    elif word == "BEGIN":
        answer()
    elif word == "TURN":
        if mode == "hasty" and time.monotonic() - answered_at < HASTY_SECONDS:
            say("ERROR Unknown command: %s" % line.split()[1])
            continue
        x, y = line.split()[1].split(",")
        stones.add((int(x), int(y)))
        answer()
    elif word == "BOARD":
        in_board = True
    elif word == "END":
        sys.exit(0)
