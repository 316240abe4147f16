#!/usr/bin/env python3
"""How soon a move shows on the other copy of a network game, read from two screens.

    bench/e2e/net_latency.py BUILD/tessarine [--rounds N] [--moves N] [--out DIR]

Every round starts two copies of the game, each on its own Xvfb display (1280x1024, no window
manager) with a fresh HOME and settings: the server plays X, the client connects to "localhost"
on a free port (TESSARINE_NET_PORT). Both are started and watched by screen_probe.c (see
e2e.py). The players take turns: the copy whose turn it is gets a click on an empty cell while
the other copy's probe waits for its field to change. Both probes read CLOCK_MONOTONIC, so for
every move there are three times on one clock:

  press        the click's button press on the clicking copy's display;
  own          the first frame of the mark on the clicking copy's screen;
  other        the first frame of the mark on the other copy's screen.

The table gives the median, p90 and max over every move of every round of other - own (the
network's share: the target is at most 5 ms), own - press and other - press. Results go to
--out: runs.jsonl (every move with both probes' answers), summary.txt and the games' output.
`net_latency.py --summarise OUT/runs.jsonl` prints the table again. Needs cc with the X11, Xext,
Xtst and Xdamage development files (for the probe), Xvfb and xdotool (F12 and Return open the
connection).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from e2e import CELL, FIELD, Probe, build_probe, load_average, start_xvfb
from summary import open_log, quantile

# The test suite's model of the game's network side: free ports and who listens.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "program"))
from net_wire import free_port, listening  # noqa: E402

TARGET_MS = 5.0
# A mark has 20-30 % of its cell's pixels strongly coloured.
MARK_SHARE = 0.15


def cells(count):
    """Cells for `count` alternate moves, X first, that never make five in a row: no two marks
    of one side touch, and they stay clear of the field's edges."""
    moves = []
    for i in range(count):
        j = i // 2
        if i % 2 == 0:
            moves.append((4 + 2 * (j % 8), 4 + 3 * (j // 8)))
        else:
            moves.append((5 + 2 * (j % 8), 5 + 3 * (j // 8)))
    return moves


class Copy:
    """One copy of the game under a probe on its own display."""

    def __init__(self, probe, program, role, port, out, tag):
        self.role = role
        self.xvfb, self.display = start_xvfb(None)
        self.home = tempfile.mkdtemp(prefix=f"tessarine-net-{role}-")
        config = os.path.join(self.home, ".config")
        os.makedirs(os.path.join(config, "Corvantis"))
        with open(os.path.join(config, "Corvantis", "Tessarine.reg"), "w") as f:
            f.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\"
                    "Version 2.4]\n"
                    f'"ConnectionType"="{"Client" if role == "client" else "Server"}"\n'
                    '"Host"="localhost"\n"AskNewGame"=dword:00000000\n'
                    '"AskQuit"=dword:00000000\n')
        for sub in ("run", ".cache", ".local/share"):
            os.makedirs(os.path.join(self.home, sub), mode=0o700, exist_ok=True)
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": self.display,
                    "HOME": self.home, "LANG": "C.UTF-8",
                    "XDG_RUNTIME_DIR": os.path.join(self.home, "run"),
                    "XDG_CONFIG_HOME": config, "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
                    "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
                    "TESSARINE_NET_PORT": str(port), "SDL_AUDIODRIVER": "dummy"}
        self.probe = Probe(probe, program, self.env, os.path.join(out, f"{tag}-{role}.log"))
        start = self.probe.start
        self.origin = (start["x"], start["y"])
        self.main = str(start["window"])

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=10).stdout.split()

    def wait_title(self, title, present, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.xdotool("search", "--onlyvisible", "--name", f"^{title}$")
            if bool(found) == present:
                return found
            time.sleep(0.05)
        raise RuntimeError(f"{self.role}: the window '{title}' did not "
                           f"{'appear' if present else 'close'}")

    def open_internet_play(self):
        self.xdotool("windowfocus", self.main)
        self.xdotool("key", "F12")
        dialog = self.wait_title("InternetPlay", True)[0]
        self.xdotool("windowfocus", dialog)
        self.xdotool("key", "Return")

    def field_args(self):
        return (self.origin[0] + FIELD[0], self.origin[1] + FIELD[1], FIELD[2], FIELD[3], CELL,
                CELL)

    def close(self):
        self.probe.close()
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.home, ignore_errors=True)


def first_event(cells_seen, cell):
    for c in cells_seen:
        if tuple(c["c"]) == tuple(cell):
            return c["ev"][0][0] if c["ev"] else None
    return None


def marked(cells_seen, cell):
    threshold = MARK_SHARE * CELL * CELL
    return any(tuple(c["c"]) == tuple(cell) and c["marks1"] >= threshold for c in cells_seen)


def play_round(probe, program, out, tag, moves, log):
    port = free_port()
    server = client = None
    try:
        server = Copy(probe, program, "server", port, out, tag)
        client = Copy(probe, program, "client", port, out, tag)
        time.sleep(0.5)  # the first new game is posted once the windows are up
        server.open_internet_play()
        deadline = time.monotonic() + 20
        while not listening(port):
            if time.monotonic() > deadline:
                raise RuntimeError("the server does not listen")
            time.sleep(0.05)
        client.open_internet_play()
        server.wait_title("InternetPlay", False)
        client.wait_title("InternetPlay", False)
        time.sleep(0.5)  # both start a new game on their own

        records = []
        for i, cell in enumerate(cells(moves)):
            mover, other = (server, client) if i % 2 == 0 else (client, server)
            fx, fy = mover.field_args()[:2]
            x, y = fx + cell[0] * CELL + CELL // 2, fy + cell[1] * CELL + CELL // 2
            armed = other.probe.ask("await", *other.field_args(), 3000, 150)
            click = mover.probe.ask("click", x, y, *mover.field_args(), 600, 150)
            seen = other.probe.read()
            own = first_event(click["cells"], cell)
            other_first = first_event(seen["cells"], cell)
            record = dict(move=i + 1, cell=list(cell), mover=mover.role, load=load_average(),
                          press=click["t0_abs"],
                          own=None if own is None else click["t0_abs"] + own,
                          other=other_first, own_marked=marked(click["cells"], cell),
                          other_marked=marked(seen["cells"], cell),
                          armed=armed["t0_abs"], click_raw=click, await_raw=seen)
            records.append(record)
            if record["own"] is None or record["other"] is None:
                log(f"    move {i + 1} {cell} by {mover.role}: own mark "
                    f"{'not ' if record['own'] is None else ''}seen, other copy "
                    f"{'un' if record['other'] is None else ''}changed; round ends")
                break
            press = record["press"]
            log(f"    move {i + 1} {cell} by {mover.role}: own {record['own'] - press:.1f} ms, "
                f"other {record['other'] - press:.1f} ms after the press "
                f"(other - own {record['other'] - record['own']:.2f} ms)")
        return records
    finally:
        for c in (client, server):
            if c:
                c.close()


def summarise(records):
    done = [r for r in records if r["own"] is not None and r["other"] is not None]
    rows = [("other copy's first frame - clicking copy's, ms",
             [r["other"] - r["own"] for r in done]),
            ("press -> clicking copy's first frame, ms", [r["own"] - r["press"] for r in done]),
            ("press -> other copy's first frame, ms", [r["other"] - r["press"] for r in done])]
    lines = [f"{len(done)} moves seen on both screens ({len(records)} clicked)",
             f"{'':50}{'median':>10}{'p90':>10}{'max':>10}"]
    for label, values in rows:
        if values:
            lines.append(f"{label:50}" + "".join(f"{quantile(values, q):>10.2f}"
                                                  for q in (0.5, 0.9, 1.0)))
    gaps = rows[0][1]
    if gaps:
        over = sum(1 for g in gaps if g > TARGET_MS)
        lines.append(f"target: the other copy at most {TARGET_MS:g} ms after the clicking one; "
                     f"{over} of {len(gaps)} moves over it")
    unmarked = sum(1 for r in done if not (r["own_marked"] and r["other_marked"]))
    if unmarked:
        lines.append(f"note: {unmarked} moves did not end as a full mark on both screens")
    loads = [r["load"] for r in records]
    if loads:
        lines.append(f"load average: {min(loads):.2f} to {max(loads):.2f} on {os.cpu_count()} "
                     "cores")
    return "\n".join(lines)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("program", nargs="?", help="the tessarine executable to measure")
    ap.add_argument("--rounds", type=int, default=3, help="games, each with new copies (3)")
    ap.add_argument("--moves", type=int, default=20, help="clicks per game (20)")
    ap.add_argument("--out", help="folder for the results (default: a new one under /tmp)")
    ap.add_argument("--summarise", metavar="RUNS_JSONL", help="print the table of an earlier run")
    args = ap.parse_args()
    if args.summarise:
        with open(args.summarise) as f:
            print(summarise([json.loads(line) for line in f if line.strip()]))
        return
    if not args.program:
        ap.error("the path of the tessarine executable is required")
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        ap.error(f"{program} is not an executable")
    if args.rounds < 1 or not 1 <= args.moves <= 64:
        ap.error("--rounds must be positive and --moves between 1 and 64")
    if shutil.which("xdotool") is None:
        sys.exit("net_latency: xdotool is needed to open the connection")
    args.out = os.path.abspath(args.out or tempfile.mkdtemp(
        prefix=time.strftime("tessarine-net-latency-%Y%m%d-%H%M%S-")))
    os.makedirs(args.out, exist_ok=True)
    probe = build_probe()
    log = open_log(args.out)
    log(f"net_latency: {os.cpu_count()} cores, load {load_average():.2f}, results in {args.out}")
    records = []
    with open(os.path.join(args.out, "runs.jsonl"), "a") as runs:
        for round_index in range(args.rounds):
            tag = f"r{round_index + 1}"
            log(f"round {round_index + 1}")
            for r in play_round(probe, program, args.out, tag, args.moves, log):
                r["round"] = round_index + 1
                records.append(r)
                runs.write(json.dumps(r) + "\n")
            runs.flush()
    table = summarise(records)
    with open(os.path.join(args.out, "summary.txt"), "w") as f:
        f.write(table + "\n")
    log(table)


if __name__ == "__main__":
    main()
