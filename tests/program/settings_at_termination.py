#!/usr/bin/env python3
"""A logout, a kill or Ctrl+C loses neither the player's choices nor a tournament's record.

    settings_at_termination.py BUILD/tessarine

Every run starts the real program on a private Xvfb display with a fresh configuration folder:
- SIGTERM, SIGHUP and SIGINT end an untouched game with 0, and the settings file is written
  whole, as F10 writes it.
- A choice made in the Options dialog (the computer moves first) reaches the file while the game
  runs; SIGKILL then leaves the file holding it, whole.
- SIGTERM while the Options dialog stands open ends the game with 0, the choice kept.
- SIGTERM during a tournament that goes on from a stored record stores the record, as F10 does.
Needs Xvfb and xdotool.
"""
import os
import shutil
import signal
import struct
import sys
import tempfile
import time

from settings_two_runs import read_settings
from x_session import TIMEOUT, Display, launch_game, start_xvfb

SETTINGS = os.path.join("Corvantis", "Tessarine.reg")


class Game:
    """The program running in a fresh folder; ended, whatever happens, when the block ends."""

    def __init__(self, program, display):
        self.display = display
        self.config = tempfile.mkdtemp(prefix="tessarine-end-")
        self.settings = os.path.join(self.config, SETTINGS)
        self.program = program
        self.process = None
        self.log = None

    def __enter__(self):
        return self

    def start(self):
        self.process, self.log = launch_game(self.program, self.display, self.config)
        try:
            main = self.display.window("Tessarine")
        except SystemExit as failure:
            status = self.process.poll()
            state = "was still running" if status is None else f"had ended with {status}"
            self.fail(f"{failure.code}; the game {state}")
        time.sleep(0.5)  # the first new game is posted once the windows are up
        self.display.xdotool("windowfocus", main)

    def fail(self, message):
        self.log.seek(0)
        sys.exit(f"{message}\nThe game wrote:\n{self.log.read()[-6000:]}")

    def end_with(self, number):
        """Sends the signal; the game must end with 0 by itself."""
        self.process.send_signal(number)
        try:
            code = self.process.wait(timeout=TIMEOUT)
        except Exception:
            self.fail(f"the game did not end on {signal.Signals(number).name}")
        if code != 0:
            self.fail(f"the game ended with {code} on {signal.Signals(number).name}")

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.log:
            self.log.close()
        shutil.rmtree(self.config, ignore_errors=True)
        return False


def computer_moves_first(display):
    """On the Options dialog's Game page, the computer takes X; OK."""
    display.keys("F9")
    display.window("Options")
    display.keys("Right", "Tab", "space", "Return")
    display.gone("Options")


def wait_for_value(game, name, value):
    """Waits until the settings file holds the value, as the saver writes it."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if os.path.exists(game.settings):
            _, values = read_settings(game.settings)
            if values.get(name) == value:
                return
        time.sleep(0.05)
    game.fail(f"the settings file never held {name}={value} while the game ran")


def expect_value(game, name, value):
    if not os.path.exists(game.settings):
        game.fail("no settings file was written")
    text, values = read_settings(game.settings)
    if values.get(name) != value:
        game.fail(f"the settings file holds {name}={values.get(name)}, not {value}:\n{text}")


# One record of the champions file: the name, in use, won, lost, the streaks, the skill, the
# score and both players' seconds (see tournament/champion_record.h).
RECORD = struct.Struct("<40sB3x5iB3x3i")
HEADER = b"Tessarine[Corvantis]".ljust(40, b"\0") + struct.pack("<i", 230)


def tournament_stored_at_sigterm(program, display):
    """A tournament goes on from Tester's stored record; the one the game stores has its own
    score and streaks, which start again, and the totals it went on from."""
    with Game(program, display) as game:
        champions = os.path.join(game.config, "HiScore.dat")
        seeded = RECORD.pack(b"Tester", 1, 3, 1, 2, 0, 0, 0, 7, 95, 40)
        with open(champions, "wb") as f:
            f.write(HEADER + seeded)
        game.start()
        display.keys("F5")
        display.window("Start tournament")
        display.xdotool("type", "--delay", "50", "Tester")
        display.keys("Return")
        display.gone("Start tournament")
        game.end_with(signal.SIGTERM)
        data = open(champions, "rb").read()
        if len(data) != len(HEADER) + RECORD.size or not data.startswith(HEADER):
            game.fail(f"the champions file is not one whole record: {data!r}")
        stored = RECORD.unpack(data[len(HEADER):])
        expected = (b"Tester".ljust(40, b"\0"), 1, 3, 1, 0, 0, 0, 0, 0, 95, 40)
        if stored != expected:
            game.fail(f"the tournament stored {stored}, expected {expected}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is not installed")
            return 77
    xvfb, name = start_xvfb()
    try:
        display = Display(name)
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with Game(program, display) as game:
                game.start()
                game.end_with(number)
                expect_value(game, "XPlayer", '"Human"')

        with Game(program, display) as game:
            game.start()
            computer_moves_first(display)
            wait_for_value(game, "XPlayer", '"Computer"')
            game.process.kill()
            game.process.wait()
            expect_value(game, "XPlayer", '"Computer"')
            expect_value(game, "OPlayer", '"Human"')

        with Game(program, display) as game:
            game.start()
            computer_moves_first(display)
            wait_for_value(game, "XPlayer", '"Computer"')
            display.keys("F9")
            display.window("Options")
            game.end_with(signal.SIGTERM)
            expect_value(game, "XPlayer", '"Computer"')

        tournament_stored_at_sigterm(program, display)
        return 0
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
