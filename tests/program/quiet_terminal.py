#!/usr/bin/env python3
"""A player's terminal stays clean, and nothing an engine started outlives the game.

    quiet_terminal.py BUILD/tessarine FAKE_ENGINE

Starts the real program on a private Xvfb display the way a player's desktop would: SDL looks
for the system's sound itself and finds no sound card (ALSA is given a configuration without
one), and the desktop has no mail program (its xdg-mime names none, its xdg-open would chatter
on both outputs). O is played by FAKE_ENGINE, which forks a helper and then never answers nor
ends by itself. The test plays X's first move, waits until the engine thinks, asks to send the
address by e-mail, closes the box that says no mail program was found, and quits with F10 while
the engine thinks. The program must end with 0 having written nothing at all, and neither the
engine nor its helper may still run. Needs Xvfb and xdotool.
"""
import os
import shutil
import signal
import sys
import tempfile
import time

from net_copy import Copy
from net_wire import free_port
from x_session import TIMEOUT

# The Internet play dialog's size and its "Send by e-mail" button's centre, in dialog units.
DIALOG_UNITS = (238, 145)
MAIL_BUTTON = (172 + 59 / 2, 48 + 14 / 2)


def gone(pid):
    """Ended, or a zombie nobody reaped yet."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return True


def write_program(folder, name, body):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body)
    os.chmod(path, 0o755)


def helpers_started(path):
    try:
        with open(path) as f:
            return [int(line) for line in f.read().split("\n")[:-1]]
    except FileNotFoundError:
        return []


def click_mail_button(game, dialog):
    shape = game.geometry(dialog)
    if not shape:
        game.fail("the Internet play dialog has no geometry")
    x = shape["X"] + round(MAIL_BUTTON[0] * shape["WIDTH"] / DIALOG_UNITS[0])
    y = shape["Y"] + round(MAIL_BUTTON[1] * shape["HEIGHT"] / DIALOG_UNITS[1])
    game.display.xdotool("mousemove", str(x), str(y), "click", "1")


def run(program, engine, folder):
    helpers = os.path.join(folder, "helpers")
    desktop = os.path.join(folder, "desktop")
    os.makedirs(desktop)
    write_program(desktop, "xdg-mime", "exit 0\n")
    write_program(desktop, "xdg-open", "for i in 1 2 3 4 5 6 7 8; do\n"
                  "  echo xdg-open: no method available; echo xdg-open: no method >&2\ndone\n")
    alsa = os.path.join(folder, "alsa.conf")
    open(alsa, "w").close()
    # A desktop session has a runtime folder; without one Qt says so on standard error.
    runtime = os.path.join(folder, "runtime")
    os.makedirs(runtime, mode=0o700)
    env = {"FAKE_ENGINE_HELPERS": helpers, "ALSA_CONFIG_PATH": alsa, "XDG_RUNTIME_DIR": runtime,
           "PATH": desktop + os.pathsep + os.environ.get("PATH", "")}
    settings = [f'"Engine"="{engine}"', '"EngineO"=dword:00000001',
                '"EngineTurnMs"=dword:0000ea60']
    engine_groups = []
    game = Copy(program, "game", free_port(), env=env, settings=settings, sound_driver=None)
    try:
        game.wait_main()
        game.click(12, 11)
        deadline = time.monotonic() + TIMEOUT
        while not helpers_started(helpers):
            if time.monotonic() > deadline:
                game.fail("the engine did not start its helper")
            game.check_running()
            time.sleep(0.05)
        helper = helpers_started(helpers)[0]
        engine_pid = os.getpgid(helper)
        if engine_pid == os.getpgid(game.game.pid):
            game.fail("the engine's helper is in the game's process group")
        engine_groups.append(engine_pid)

        game.key("F12")
        dialog = game.wait_window("InternetPlay")
        click_mail_button(game, dialog)
        # Without an address of its own the game says so instead; either box is closed.
        deadline = time.monotonic() + TIMEOUT
        titles = ("Send by e-mail", "Error")
        while not (shown := [(t, w) for t in titles for w in game.windows(t)]):
            if time.monotonic() > deadline:
                game.fail("no box told the player what became of the e-mail")
            game.check_running()
            time.sleep(0.05)
        title, box = shown[0]
        game.key("Return", box)
        game.wait_gone(title)
        game.key("Escape", dialog)
        game.wait_gone("InternetPlay")

        game.quit()
        output = game.output()
        if output.strip():
            game.fail("it wrote to its terminal")
        deadline = time.monotonic() + TIMEOUT
        while not (gone(helper) and gone(engine_pid)):
            if time.monotonic() > deadline:
                game.fail(f"the engine ({engine_pid}) or its helper ({helper}) still runs")
            time.sleep(0.05)
        return 0
    finally:
        game.close()
        for group in engine_groups:
            if not gone(group):
                os.killpg(group, signal.SIGKILL)
        for pid in helpers_started(helpers):
            if not gone(pid):
                os.kill(pid, signal.SIGKILL)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print(f"{tool} is not installed", file=sys.stderr)
            return 77
    folder = tempfile.mkdtemp(prefix="tessarine-quiet-")
    try:
        return run(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
