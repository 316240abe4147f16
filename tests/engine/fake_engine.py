#!/usr/bin/env python3
"""A scripted engine for the tests: it speaks the protocol far enough to be started and asked
for a move, then answers the way its mode says. The mode is the first argument or, when there is
none, what follows the last '-' of the name it was started by (fake_engine-hang).

The fork modes start a helper process first, as engines that think in several processes do; it
sleeps until it is ended and appends its process id to the file FAKE_ENGINE_HELPERS names. Then
"forkexit" exits at once, "fork" plays as "good" does, and "forkstubborn" ignores SIGTERM (so
does its helper) and everything it is sent, END and the end of its input included."""
import os
import signal
import sys
import time

mode = sys.argv[1] if len(sys.argv) > 1 else os.path.basename(sys.argv[0]).rsplit("-", 1)[-1]
size = 20
stones = []  # (x, y) in the order received


def fork_helper():
    if os.fork() == 0:
        with open(os.environ["FAKE_ENGINE_HELPERS"], "a") as helpers:
            helpers.write("%d\n" % os.getpid())
        while True:
            time.sleep(60)


if mode == "forkstubborn":
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
if mode.startswith("fork"):
    fork_helper()
if mode == "forkexit":
    sys.exit(0)
if mode == "forkstubborn":
    while True:
        time.sleep(60)


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def answer():
    if mode == "garbage":
        say("I think I will pass")
    elif mode == "offboard":
        say("%d,0" % size)
    elif mode == "occupied":
        say("%d,%d" % stones[-1])
    elif mode == "error":
        say("ERROR out of ideas")
    elif mode == "crash":
        sys.exit(3)
    elif mode == "hang":
        while True:
            time.sleep(60)
    else:
        say("MESSAGE fake engine thinking")
        say("DEBUG scanning from the top left")
        for y in range(size):
            for x in range(size):
                if (x, y) not in stones:
                    stones.append((x, y))
                    say("%d,%d" % (x, y))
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
            stones.append((int(x), int(y)))
    elif word == "START":
        size = int(line.split()[1])
        stones = []
        say("OK")
    elif word == "ABOUT":
        say('name="fake-%s", version="1"' % mode)
    elif word in ("RESTART",):
        stones = []
        say("OK")
    elif word == "TAKEBACK":
        x, y = line.split()[1].split(",")
        stones.remove((int(x), int(y)))
        say("OK")
    elif word == "BEGIN":
        answer()
    elif word == "TURN":
        x, y = line.split()[1].split(",")
        stones.append((int(x), int(y)))
        answer()
    elif word == "BOARD":
        stones = []
        in_board = True
    elif word == "END":
        sys.exit(0)
    elif word == "INFO":
        pass
    else:
        say("UNKNOWN " + line)
