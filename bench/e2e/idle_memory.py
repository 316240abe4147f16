#!/usr/bin/env python3
"""What the real game costs while nothing moves, and the memory it keeps, read under Xvfb.

    bench/e2e/idle_memory.py BUILD/tessarine [--baseline OTHER/tessarine] [--rounds N] [--moves N]

A sibling of e2e.py, sharing its screen probe, its fresh HOME per launch and its alternation of
two builds. Each round launches each program twice.

The first launch plays against the computer (the default settings) and measures:

  start-up    launch -> the main window first painted;
  playing     10 s while the game waits for the player and X's clock runs (from 3 s after the
              launch): processor time of the game and of the X server as % of one core, their
              wake-ups (context switches of every thread, from /proc), and how many times the
              main window was drawn;
  memory      RSS and PSS after the first move, after 10 and after 100 moves (a game the
              computer wins is followed by New, the count goes on);
  skin        RSS before the Options dialog (F9, by the keyboard) changes the skin to
              "MainSkin Large" (once the dialog has been opened and closed, which loads what
              any dialog needs), after it changes it back to "MainSkin", and the peak (VmHWM);
  covered     a window over the whole screen (xev), then 10 s as for playing;
  minimised   the Minimize button pressed, then 10 s as for playing.

The second launch finds both sides played by the computer in its settings, so it starts with no
game running, and measures 10 s of it as for playing.

With --bovo PATH, KDE's Bovo is launched in turn too, once a round, for the rows both games have:
start-up (its main window first painted) and playing (New pressed in its toolbar, so that it waits
for the player after its opening demo game, then 10 s from 3 s after the launch). Bovo needs a
session bus; with --bovo every program gets a private one (as with --bus), so that all start alike.

With --baseline or --bovo the table ends with build / baseline and build / bovo for every row;
lower is better. The load of the machine is printed with the results. Needs Xvfb, xdotool and
xev, and what e2e.py needs.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e  # noqa: E402
from summary import load_line, open_log, table  # noqa: E402

MINIMIZE_BUTTON = (738 + 11, 26 + 11)  # MainSkin's Minimize, relative to the main window
# Bovo's main window, found by its class; its default size is 360 x 385, and New is the first
# button of its toolbar.
BOVO_WINDOW = "class:bovo"
BOVO_MIN_SIZE = (300, 300)
BOVO_NEW_BUTTON = (26, 38)
IDLE_SECONDS = 10.0
SETTINGS_KEY = "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4]"


# ---- readings of a process ----

def wakeups(pid):
    """Context switches of every live thread of a process so far: each is the thread going to
    sleep or being put aside, so their growth counts the wake-ups."""
    total = 0
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return None
    for tid in tasks:
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


def memory(pid):
    """RSS, PSS and the peak RSS of a process, in MB."""
    found = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(("VmRSS:", "VmHWM:")):
                found[line.split(":")[0]] = int(line.split()[1]) / 1024
    try:
        with open(f"/proc/{pid}/smaps_rollup") as f:
            for line in f:
                if line.startswith("Pss:"):
                    found["Pss"] = int(line.split()[1]) / 1024
    except OSError:
        pass
    return dict(rss=found.get("VmRSS"), pss=found.get("Pss"), peak=found.get("VmHWM"))


def idle(probe, pid, xvfb_pid, seconds):
    """Processor time and wake-ups of the game and of X over `seconds`, and the main window's
    paints."""
    game_cpu, x_cpu = e2e.cpu_reading(pid), e2e.cpu_reading(xvfb_pid)
    game_wake, x_wake = wakeups(pid), wakeups(xvfb_pid)
    t0 = time.monotonic()
    watch = probe.ask("watch", int(seconds * 1000))
    wall = (time.monotonic() - t0) * 1000
    per_10s = 10000 / wall
    return dict(
        game_cpu=100 * e2e.cpu_used_ms(game_cpu, e2e.cpu_reading(pid)) / wall,
        x_cpu=100 * e2e.cpu_used_ms(x_cpu, e2e.cpu_reading(xvfb_pid)) / wall,
        game_wakeups=(wakeups(pid) - game_wake) * per_10s,
        x_wakeups=(wakeups(xvfb_pid) - x_wake) * per_10s,
        paints=watch["frames"] * 1000 / wall)


# ---- the keyboard ----

def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display),
                          capture_output=True, text=True, timeout=30).stdout


def wait_for_window(display, name, present=True, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = xdotool(display, "search", "--onlyvisible", "--name", f"^{name}$").split()
        if bool(found) == present:
            return found[0] if found else None
        time.sleep(0.1)
    raise RuntimeError(f"the window {name!r} did not {'come' if present else 'go'}")


def keys(display, *names):
    for name in names:
        xdotool(display, "key", name)
        time.sleep(0.05)


def open_and_cancel_options(display):
    xdotool(display, "windowfocus", wait_for_window(display, "Tessarine"))
    keys(display, "F9")
    xdotool(display, "windowfocus", wait_for_window(display, "Options"))
    keys(display, "Escape")
    wait_for_window(display, "Options", present=False)
    time.sleep(0.5)


def change_skin(display, steps):
    """F9, the Skins page, the skin `steps` down from the first of the list, OK; returns when the
    main window is back."""
    main = wait_for_window(display, "Tessarine")
    xdotool(display, "windowfocus", main)
    keys(display, "F9")
    options = wait_for_window(display, "Options")
    xdotool(display, "windowfocus", options)
    # The tab bar has the focus, on the page the dialog last showed; it does not wrap round, so
    # four steps left reach the first page whichever it was, and three right the Skins page.
    keys(display, *["Left"] * 4, *["Right"] * 3, "Tab", "Home", *["Down"] * steps, "Return")
    wait_for_window(display, "Options", present=False)
    time.sleep(0.5)
    main = wait_for_window(display, "Tessarine")
    xdotool(display, "windowfocus", main)
    time.sleep(1.0)


# ---- playing ----

def play_moves(probe, window, counts, log):
    """Plays until the largest of `counts` moves were answered, pressing New after a game
    ends; the memory after each count."""
    fx, fy, fw, fh = e2e.FIELD
    left, top = window[0] + fx, window[1] + fy
    cols, rows = fw // e2e.CELL, fh // e2e.CELL
    threshold = e2e.MARK_SHARE * e2e.CELL * e2e.CELL
    field_args = (left, top, fw, fh, e2e.CELL, e2e.CELL)
    readings = {}
    played = 0
    board = None
    while played < max(counts):
        if board is None:
            start = probe.ask("marks", *field_args)
            board = {tuple(c[:2]): "computer" for c in start["marks"] if c[2] >= threshold}
        move = e2e.choose_move(board, cols, rows)
        seen = None
        if move is not None:
            x, y = left + move[0] * e2e.CELL + e2e.CELL // 2, top + move[1] * e2e.CELL + e2e.CELL // 2
            seen = e2e.read_click(probe.ask("click", x, y, *field_args, 15000, 400), board,
                                  threshold)
        if seen is None or seen["reply_cell"] is None or seen["cells_changed"] > 40:
            # The game is over, or the view moved: a new game on a fresh board.
            probe.ask("press", window[0] + e2e.NEW_BUTTON[0], window[1] + e2e.NEW_BUTTON[1])
            time.sleep(1.0)
            board = None
            continue
        played += 1
        board[move] = "player"
        board[tuple(seen["reply_cell"])] = "computer"
        if e2e.makes_five(board, tuple(seen["reply_cell"]), "computer"):
            board = None
            probe.ask("press", window[0] + e2e.NEW_BUTTON[0], window[1] + e2e.NEW_BUTTON[1])
            time.sleep(1.0)
        if played in counts:
            readings[str(played)] = memory(probe.pid)
            log(f"    {played} moves: RSS {readings[str(played)]['rss']:.1f} MB, "
                f"PSS {readings[str(played)]['pss']:.1f} MB")
    return readings


# ---- launches ----

def new_home(computer_plays_both):
    home = tempfile.mkdtemp(prefix="tessarine-idle-home-")
    for sub in ("run", ".config/Corvantis", ".cache", ".local/share"):
        os.makedirs(os.path.join(home, sub), mode=0o700, exist_ok=True)
    if computer_plays_both:
        with open(os.path.join(home, ".config/Corvantis/Tessarine.reg"), "w") as f:
            f.write(f'REGEDIT4\n\n{SETTINGS_KEY}\n"Skin"="MainSkin"\n"XPlayer"="Computer"\n'
                    '"OPlayer"="Computer"\n\n')
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home, "LANG": "C.UTF-8",
           "XDG_RUNTIME_DIR": os.path.join(home, "run"),
           "XDG_CONFIG_HOME": os.path.join(home, ".config"),
           "XDG_CACHE_HOME": os.path.join(home, ".cache"),
           "XDG_DATA_HOME": os.path.join(home, ".local/share")}
    return home, env


def launch(program, role, tag, args, probe_path, display, xvfb_pid, log, kind):
    home, env = new_home(kind == "stopped")
    env["DISPLAY"] = display
    bus_pid = None
    if args.bus:
        address, bus_pid = e2e.start_session_bus(env)
        if address:
            env["DBUS_SESSION_BUS_ADDRESS"] = address
    record = dict(role=role, program=program, tag=tag, kind=kind, load=e2e.load_average())
    probe = None
    try:
        t_launch = time.monotonic()
        if role == "bovo":
            probe = e2e.Probe(probe_path, program, env, os.path.join(args.out, f"{tag}.log"),
                              BOVO_WINDOW, BOVO_MIN_SIZE)
        else:
            probe = e2e.Probe(probe_path, program, env, os.path.join(args.out, f"{tag}.log"))
        start = probe.start
        probe.pid = start["pid"]
        window = (start["x"], start["y"])
        record["startup_ms"] = start["paint_ms"]
        if role == "bovo":
            # Bovo opens with a game the computer plays against itself; New ends it.
            time.sleep(0.5)
            probe.ask("press", window[0] + BOVO_NEW_BUTTON[0], window[1] + BOVO_NEW_BUTTON[1])
        time.sleep(max(0.0, t_launch + e2e.IDLE_FROM_S - time.monotonic()))
        record["idle"] = idle(probe, probe.pid, xvfb_pid, IDLE_SECONDS)
        log(f"  {tag} ({kind}): start-up {start['paint_ms']:.0f} ms, idle {record['idle']}")
        if kind == "stopped" or role == "bovo":
            return record
        record["moves"] = play_moves(probe, window, sorted({1, 10, args.moves}), log)
        # The Options dialog's first opening loads fonts and styles kept for the run; the
        # reading before the change comes after it, so that the rows weigh the skins alone.
        open_and_cancel_options(display)
        record["skin_before"] = memory(probe.pid)
        change_skin(display, 2)  # MainSkin Large
        change_skin(display, 0)  # MainSkin
        record["skin_after"] = memory(probe.pid)
        log(f"    skin change and back: RSS {record['skin_before']['rss']:.1f} -> "
            f"{record['skin_after']['rss']:.1f} MB, peak {record['skin_after']['peak']:.1f} MB")
        cover = subprocess.Popen(["xev", "-geometry", "1280x1024+0+0"],
                                 env=dict(os.environ, DISPLAY=display),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(1.0)
            record["covered"] = idle(probe, probe.pid, xvfb_pid, IDLE_SECONDS)
        finally:
            cover.terminate()
            cover.wait()
        log(f"    covered: {record['covered']}")
        time.sleep(1.0)
        window_now = wait_for_window(display, "Tessarine")
        geometry = xdotool(display, "getwindowgeometry", "--shell", window_now)
        at = dict(line.split("=") for line in geometry.split() if "=" in line)
        probe.ask("press", int(at["X"]) + MINIMIZE_BUTTON[0], int(at["Y"]) + MINIMIZE_BUTTON[1])
        time.sleep(1.0)
        record["minimised"] = idle(probe, probe.pid, xvfb_pid, IDLE_SECONDS)
        log(f"    minimised: {record['minimised']}")
    finally:
        if probe:
            probe.close()
        if bus_pid:
            e2e.end_process(bus_pid)
        shutil.rmtree(home, ignore_errors=True)
    return record


# ---- results ----

def of(kind, *path):
    def values(records):
        found = []
        for r in records:
            if r["kind"] != kind:
                continue
            value = r
            for key in path:
                value = value.get(key) if isinstance(value, dict) else None
                if value is None:
                    break
            if value is not None:
                found.append(value)
        return found
    return values


ROWS = [("start-up: launch -> main window painted, ms", 1, of("play", "startup_ms"))]
for _state, _kind, _key in (("playing", "play", "idle"), ("no game", "stopped", "idle"),
                            ("covered", "play", "covered"), ("minimised", "play", "minimised")):
    ROWS += [
        (f"idle {_state}: game CPU, % of a core", 3, of(_kind, _key, "game_cpu")),
        (f"idle {_state}: game wake-ups per 10 s", 0, of(_kind, _key, "game_wakeups")),
        (f"idle {_state}: X server CPU, % of a core", 3, of(_kind, _key, "x_cpu")),
        (f"idle {_state}: X server wake-ups per 10 s", 0, of(_kind, _key, "x_wakeups")),
        (f"idle {_state}: main window drawn per second", 2, of(_kind, _key, "paints")),
    ]


def summarise(records, moves):
    rows = list(ROWS)
    for count in sorted({1, 10, moves}):
        for what in ("rss", "pss"):
            rows.append((f"memory after {count} moves: {what.upper()}, MB", 1,
                         lambda rs, c=str(count), w=what: [
                             r["moves"][c][w] for r in rs
                             if r["kind"] == "play" and c in r.get("moves", {})]))
    rows += [
        ("memory: growth from move 1 to the last, MB", 2,
         lambda rs: [r["moves"][str(moves)]["rss"] - r["moves"]["1"]["rss"] for r in rs
                     if r["kind"] == "play" and str(moves) in r.get("moves", {})]),
        ("skin change: RSS before, MB", 1, of("play", "skin_before", "rss")),
        ("skin change: RSS after it and back, MB", 1, of("play", "skin_after", "rss")),
        ("skin change: RSS after - before, MB", 2,
         lambda rs: [r["skin_after"]["rss"] - r["skin_before"]["rss"] for r in rs
                     if r["kind"] == "play" and "skin_after" in r]),
        ("skin change: peak RSS, MB", 1, of("play", "skin_after", "peak")),
    ]
    lines = []
    for role in ("build", "baseline", "bovo"):
        programs = [r["program"] for r in records if r["role"] == role]
        if programs:
            lines.append(f"{role}: {programs[0]}")
    lines.append("median (min to max) over the launches")
    lines += table(records, rows, label_width=48, cell_width=28)
    lines.append(load_line([r["load"] for r in records]))
    return "\n".join(lines)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("program", nargs="?")
    ap.add_argument("--baseline")
    ap.add_argument("--bovo", help="KDE's Bovo, launched in turn for start-up and playing")
    ap.add_argument("--bus", action="store_true", help="a private session bus for every launch")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--moves", type=int, default=100, help="moves played before the last reading")
    ap.add_argument("--display")
    ap.add_argument("--out")
    ap.add_argument("--summarise", metavar="RUNS_JSONL")
    args = ap.parse_args()
    if args.summarise:
        with open(args.summarise) as f:
            records = [json.loads(line) for line in f if line.strip()]
        print(summarise(records, args.moves))
        return
    if not args.program:
        ap.error("the path of the tessarine executable is required")
    for tool in ("xdotool", "xev"):
        if shutil.which(tool) is None:
            sys.exit(f"idle_memory: {tool} is needed")
    programs = [("build", os.path.abspath(args.program))]
    if args.baseline:
        programs.append(("baseline", os.path.abspath(args.baseline)))
    if args.bovo:
        bovo = shutil.which(args.bovo)
        if bovo is None:
            ap.error(f"{args.bovo} is not an executable (scripts/bench-e2e.sh --with-bovo "
                     "installs it)")
        programs.append(("bovo", bovo))
        args.bus = True
    args.out = os.path.abspath(args.out or tempfile.mkdtemp(
        prefix=time.strftime("tessarine-idle-%Y%m%d-%H%M%S-")))
    os.makedirs(args.out, exist_ok=True)
    probe = e2e.build_probe()
    xvfb, display = e2e.start_xvfb(args.display)
    log = open_log(args.out)
    log(f"idle_memory: display {display}, load {e2e.load_average():.2f}, results in {args.out}")
    records = []
    try:
        with open(os.path.join(args.out, "runs.jsonl"), "a") as runs:
            for round_index in range(args.rounds):
                order = programs if round_index % 2 == 0 else programs[::-1]
                for role, path in order:
                    for kind in ("play",) if role == "bovo" else ("play", "stopped"):
                        tag = f"r{round_index + 1}-{role}-{kind}"
                        record = launch(path, role, tag, args, probe, display, xvfb.pid, log,
                                        kind)
                        records.append(record)
                        runs.write(json.dumps(record) + "\n")
                        runs.flush()
    finally:
        xvfb.terminate()
        xvfb.wait()
    table = summarise(records, args.moves)
    with open(os.path.join(args.out, "summary.txt"), "w") as f:
        f.write(table + "\n")
    log(table)


if __name__ == "__main__":
    main()
