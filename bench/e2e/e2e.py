#!/usr/bin/env python3
"""End-to-end responsiveness of the real game, read from the screen of an Xvfb display.

    bench/e2e/e2e.py BUILD/tessarine [--baseline OTHER/tessarine] [--rounds N] [--moves N]

Every launch starts `tessarine` with a fresh HOME and XDG folders (so the default settings and
skin) and a private session bus, and measures:

  start-up    launch -> the main window first painted (at least half of its pixels changed);
  own mark    click on an empty cell -> the first frame of the player's mark;
  reply       the player's mark's last frame -> the first frame of the computer's reply, and
              the click -> that frame;
  idle CPU    processor time the game uses in 10 s while it waits for the player and X's clock
              runs (from 3 s after the launch), as % of one core; the same for the X server, and
              how many times the main window was drawn in that time.

The clicks are a short game against the computer at Easy (the default level) and, after New and
Good, one at Good. The player blocks the computer's lines and never completes five itself, so a
game usually lasts all the moves asked for. The figures are medians over the launches (start-up,
idle) or over every click of every launch (own mark, reply), with the range beside them.

With --baseline the two programs are launched in turn, round after round, and the table ends with
the ratio of the medians (build / baseline): lower is better for every row. Both share the
machine's load, which is printed with the results. Each run starts its own Xvfb (1280x1024, no
window manager), on --display or on the first free display number.

The screen is read by screen_probe.c, compiled on first use into ~/.cache/tessarine-e2e (cc, the
X11, Xext, Xtst and Xdamage development files). Results go to --out: runs.jsonl (every launch,
every click with the per-cell change times), summary.txt, the game's output and a picture of the
main window at the end of each launch. `e2e.py --summarise OUT/runs.jsonl` prints the table again.
"""
import argparse
import hashlib
import json
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from summary import load_line, open_log, table  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PROBE_SOURCE = os.path.join(HERE, "screen_probe.c")

# The default skin's layout, relative to the main window's top-left corner: the field's visible
# cells (FieldRect's origin, CheckSize 22, 25 x 23 whole cells) and two of the buttons.
TITLE = "Tessarine"
MIN_MAIN_SIZE = (400, 300)  # the start-up status window is smaller
FIELD = (18, 52, 25 * 22, 23 * 22)
CELL = 22
NEW_BUTTON = (648, 213)
GOOD_BUTTON = (750, 441)
# A cell holds a mark when at least this share of its pixels is mark-coloured (a mark has 20-30 %).
MARK_SHARE = 0.15
MARGIN = 4  # the player keeps this many cells from the field's edges so the view never scrolls

IDLE_FROM_S = 3.0
SCREEN = "1280x1024x24"


# ---- the screen probe ----

def probe_path():
    with open(PROBE_SOURCE, "rb") as f:
        digest = hashlib.sha1(f.read()).hexdigest()[:12]
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(cache, "tessarine-e2e", f"screen_probe-{digest}")


def build_probe():
    path = probe_path()
    if os.path.exists(path):
        return path
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = f"{path}.{os.getpid()}"
    cc = os.environ.get("CC", "cc")
    cmd = [cc, "-O2", "-Wall", "-Wextra", "-o", tmp, PROBE_SOURCE,
           "-lXtst", "-lXdamage", "-lXfixes", "-lXext", "-lX11"]
    try:
        subprocess.run(cmd, check=True)
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit(f"e2e: cannot compile the screen probe ({e}); it needs cc and the X11, Xext, "
                 "Xtst and Xdamage development files (scripts/bench-e2e.sh installs them)")
    os.replace(tmp, path)
    for name in os.listdir(os.path.dirname(path)):  # probes built from older sources
        if name.startswith("screen_probe-") and name != os.path.basename(path):
            os.remove(os.path.join(os.path.dirname(path), name))
    return path


class Probe:
    """One launch of the game, driven through screen_probe's commands."""

    def __init__(self, probe, program, env, logfile, title=TITLE, min_size=MIN_MAIN_SIZE):
        self.proc = subprocess.Popen(
            [probe, title, str(min_size[0]), str(min_size[1]), logfile, "--", program],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=env,
            cwd=os.path.dirname(program))
        self.start = self.read()

    def read(self):
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("the screen probe ended")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(answer["error"])
        return answer

    def ask(self, *words):
        self.proc.stdin.write(" ".join(str(w) for w in words) + "\n")
        self.proc.stdin.flush()
        return self.read()

    def close(self):
        try:
            self.proc.stdin.close()  # the probe ends the game when its input closes
        except OSError:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


# ---- processes and the machine ----

def cpu_reading(pid):
    """Processor time of a process so far, in ms: from clock ticks (every thread, ended ones
    too) and, finer, summed over its live threads from the scheduler's nanoseconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks_ms = (int(fields[11]) + int(fields[12])) * 1000.0 / os.sysconf("SC_CLK_TCK")
    try:
        tasks = sorted(os.listdir(f"/proc/{pid}/task"))
        ns = 0
        for tid in tasks:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                ns += int(f.read().split()[0])
        return ticks_ms, ns / 1e6, tasks
    except (OSError, ValueError, IndexError):
        return ticks_ms, None, None


def cpu_used_ms(before, after):
    """CPU between two readings: the scheduler's figure unless a thread came or went."""
    if before[1] is not None and after[1] is not None and before[2] == after[2]:
        return after[1] - before[1]
    return after[0] - before[0]


def load_average():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def start_xvfb(display):
    """Starts Xvfb, on `display` or on the first free number; returns (process, display)."""
    read_end, write_end = os.pipe()
    cmd = ["Xvfb"] + ([display] if display else []) + [
        "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"]
    try:
        xvfb = subprocess.Popen(cmd, pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    except OSError as e:
        sys.exit(f"e2e: cannot start Xvfb ({e})")
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        xvfb.wait()
        sys.exit(f"e2e: Xvfb did not start{' on ' + display if display else ''}")
    return xvfb, ":" + number.decode().strip()


def start_session_bus(env):
    try:
        out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], env=env, capture_output=True, text=True,
                             check=True, timeout=10).stdout.split("\n")
        return out[0].strip(), int(out[1])
    except (OSError, subprocess.SubprocessError, ValueError, IndexError):
        return None, None


def end_process(pid):
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass


def ppm_to_png(ppm_path, png_path):
    with open(ppm_path, "rb") as f:
        data = f.read()
    magic, width, height, _maxval, pixels = data.split(maxsplit=4)
    width, height = int(width), int(height)
    if magic != b"P6" or len(pixels) < width * height * 3:
        return
    rows = b"".join(b"\0" + pixels[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))

    with open(png_path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2,
                                                                  0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))
    os.remove(ppm_path)


# ---- the player ----

DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))


def run_through(board, cell, step, who):
    """Marks of `who` next to `cell` along +step and -step, and how many of the two ends are
    open."""
    count, open_ends = 0, 0
    for sign in (1, -1):
        x, y = cell
        while True:
            x, y = x + sign * step[0], y + sign * step[1]
            if board.get((x, y)) != who:
                open_ends += (x, y) not in board
                break
            count += 1
    return count, open_ends


def makes_five(board, cell, who):
    return any(run_through(board, cell, step, who)[0] >= 4 for step in DIRECTIONS)


def line_value(count, open_ends):
    if count >= 4:
        return 100000
    if open_ends == 0:
        return 0
    return (1, 10, 100, 3000)[count] * (3 if open_ends == 2 else 1)


def choose_move(board, cols, rows):
    """Blocks first, builds second, and never completes five: the game should go on."""
    if not board:
        return cols // 2, rows // 2
    centre = ((cols - 1) / 2, (rows - 1) / 2)
    best, best_score = None, None
    for x in range(MARGIN, cols - MARGIN):
        for y in range(MARGIN, rows - MARGIN):
            if (x, y) in board or makes_five(board, (x, y), "player"):
                continue
            if not any((x + dx, y + dy) in board for dx in range(-2, 3) for dy in range(-2, 3)):
                continue
            score = 0.0
            for step in DIRECTIONS:
                score += 1.2 * line_value(*run_through(board, (x, y), step, "computer"))
                score += line_value(*run_through(board, (x, y), step, "player"))
            score -= 0.01 * ((x - centre[0]) ** 2 + (y - centre[1]) ** 2)
            if best_score is None or score > best_score:
                best, best_score = (x, y), score
    return best


def read_click(answer, board, threshold):
    """The player's mark and the computer's reply in one click's record; None when the click
    drew no mark."""
    cells = {tuple(c["c"]): c for c in answer["cells"]}
    clicked = tuple(answer["clicked"])
    own = cells.get(clicked)
    if own is None or own["marks1"] < threshold or not own["ev"]:
        return None
    own_first = own["ev"][0][0]
    # The reply: a cell with no mark before the click that has one now. Nothing draws in an
    # empty cell before the player's mark shows, so its first change from then on is the
    # reply's first frame.
    replies = []
    for cell, c in cells.items():
        if cell == clicked or cell in board or c["marks0"] >= threshold or c["marks1"] < threshold:
            continue
        later = [t for t, _ in c["ev"] if t >= own_first]
        if later:
            replies.append((later[0], cell))
    replies.sort()
    # The computer's move never redraws the player's cell (only its own previous mark loses
    # its last-move look), so the cell's last change is the player's last frame. A reply that
    # starts before it gives a negative gap.
    own_last = own["ev"][-1][0]
    result = dict(own_first=own_first, own_last=own_last, reply_first=None, reply_cell=None,
                  gap=None, cells_changed=len(cells), late=answer["late"])
    if replies:
        reply_first, reply_cell = replies[0]
        result.update(reply_first=reply_first, reply_cell=list(reply_cell),
                      gap=reply_first - own_last, extra_marks=len(replies) - 1)
    return result


def play(probe, window, moves, timeout_ms, log):
    fx, fy, fw, fh = FIELD
    left, top = window[0] + fx, window[1] + fy
    cols, rows = fw // CELL, fh // CELL
    threshold = MARK_SHARE * CELL * CELL
    field_args = (left, top, fw, fh, CELL, CELL)
    start = probe.ask("marks", *field_args)
    board = {tuple(c[:2]): "computer" for c in start["marks"] if c[2] >= threshold}
    clicks = []
    for i in range(moves):
        move = choose_move(board, cols, rows)
        if move is None:
            log("    no move left for the player")
            break
        x, y = left + move[0] * CELL + CELL // 2, top + move[1] * CELL + CELL // 2
        answer = probe.ask("click", x, y, *field_args, timeout_ms, 400)
        seen = read_click(answer, board, threshold)
        clicks.append(dict(move=list(move), seen=seen, load=load_average(), raw=answer))
        if seen is None:
            log(f"    move {i + 1} {move}: no mark drawn (the game is over); series ends")
            break
        if seen["cells_changed"] > 40:
            log(f"    move {i + 1} {move}: {seen['cells_changed']} cells changed; the view "
                "scrolled, series ends")
            clicks[-1]["seen"] = None
            break
        if seen["reply_cell"] is None:
            log(f"    move {i + 1} {move}: own mark at {seen['own_first']:.1f} ms, no reply")
            break
        board[move] = "player"
        reply = tuple(seen["reply_cell"])
        board[reply] = "computer"
        log(f"    move {i + 1} {move}: own mark {seen['own_first']:.1f} ms, last frame "
            f"{seen['own_last']:.1f} ms; reply {reply} {seen['reply_first']:.1f} ms "
            f"(gap {seen['gap']:.1f} ms)")
        if makes_five(board, reply, "computer"):
            log("    the computer has five; series ends")
            break
    return clicks


# ---- one launch ----

def launch(program, role, tag, args, probe, display, xvfb_pid, log):
    home = tempfile.mkdtemp(prefix="tessarine-e2e-home-")
    for sub in ("run", ".config", ".cache", ".local/share"):
        os.makedirs(os.path.join(home, sub), mode=0o700, exist_ok=True)
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display, "HOME": home,
           "LANG": "C.UTF-8", "XDG_RUNTIME_DIR": os.path.join(home, "run"),
           "XDG_CONFIG_HOME": os.path.join(home, ".config"),
           "XDG_CACHE_HOME": os.path.join(home, ".cache"),
           "XDG_DATA_HOME": os.path.join(home, ".local/share")}
    bus_pid = None
    if not args.no_bus:
        address, bus_pid = start_session_bus(env)
        if address:
            env["DBUS_SESSION_BUS_ADDRESS"] = address
    record = dict(role=role, program=program, tag=tag, load=load_average())
    game = None
    try:
        t_launch = time.monotonic()
        game = Probe(probe, program, env, os.path.join(args.out, f"{tag}.log"))
        start = game.start
        pid, window = start["pid"], (start["x"], start["y"])
        record["startup"] = start
        log(f"  {tag}: main window {start['w']}x{start['h']} mapped {start['map_ms']:.0f} ms, "
            f"painted {start['paint_ms']:.0f} ms")

        time.sleep(max(0.0, t_launch + IDLE_FROM_S - time.monotonic()))
        game_before = cpu_reading(pid)
        x_before = cpu_reading(xvfb_pid)
        t_before = time.monotonic()
        watch = game.ask("watch", int(args.idle_seconds * 1000))
        wall_ms = (time.monotonic() - t_before) * 1000
        game_used = cpu_used_ms(game_before, cpu_reading(pid))
        x_used = cpu_used_ms(x_before, cpu_reading(xvfb_pid))
        record["idle"] = dict(wall_ms=wall_ms, game_cpu_ms=game_used, x_cpu_ms=x_used,
                              frames=watch["frames"], damage_events=watch["damage_events"],
                              drawn_box=watch.get("drawn_box"))
        log(f"    idle {args.idle_seconds:g} s: game CPU {100 * game_used / wall_ms:.2f} %, "
            f"X server {100 * x_used / wall_ms:.2f} %, "
            f"main window drawn {watch['frames']} times")
        if watch["frames"] == 0:
            log("    warning: nothing drawn while idle; is X's clock running?")

        record["levels"] = {}
        for level in args.levels:
            if level == "good":
                game.ask("press", window[0] + NEW_BUTTON[0], window[1] + NEW_BUTTON[1])
                time.sleep(0.5)
                game.ask("press", window[0] + GOOD_BUTTON[0], window[1] + GOOD_BUTTON[1])
                time.sleep(0.5)
            log(f"    level {level}:")
            timeout = 15000 if level == "easy" else 30000
            record["levels"][level] = play(game, window, args.moves, timeout, log)
        ppm = os.path.join(args.out, f"{tag}.ppm")
        game.ask("shot", ppm)
        ppm_to_png(ppm, os.path.join(args.out, f"{tag}.png"))
    finally:
        if game:
            game.close()
        if bus_pid:
            end_process(bus_pid)
        shutil.rmtree(home, ignore_errors=True)
    return record


# ---- results ----

# (label, decimals, values of one program's launches)
ROWS = [
    ("start-up: launch -> main window mapped, ms", 1,
     lambda rs: [r["startup"]["map_ms"] for r in rs]),
    ("start-up: launch -> main window painted, ms", 1,
     lambda rs: [r["startup"]["paint_ms"] for r in rs]),
]
for _level in ("easy", "good"):
    ROWS += [
        (f"{_level}: click -> own mark first frame, ms", 1,
         lambda rs, lv=_level: [c["seen"]["own_first"] for c in clicks_of(rs, lv)]),
        (f"{_level}: own mark last frame -> reply first frame, ms", 1,
         lambda rs, lv=_level: [c["seen"]["gap"] for c in clicks_of(rs, lv)]),
        (f"{_level}: click -> reply first frame, ms", 1,
         lambda rs, lv=_level: [c["seen"]["reply_first"] for c in clicks_of(rs, lv)]),
    ]
ROWS += [
    ("idle: game CPU, % of a core", 2,
     lambda rs: [100 * r["idle"]["game_cpu_ms"] / r["idle"]["wall_ms"] for r in rs]),
    ("idle: X server CPU, % of a core", 2,
     lambda rs: [100 * r["idle"]["x_cpu_ms"] / r["idle"]["wall_ms"] for r in rs]),
    ("idle: main window drawn, times per second", 1,
     lambda rs: [r["idle"]["frames"] * 1000 / r["idle"]["wall_ms"] for r in rs]),
]


def clicks_of(records, level):
    return [c for r in records for c in r.get("levels", {}).get(level, []) if c["seen"] and
            c["seen"]["reply_first"] is not None]


def summarise(records):
    lines = []
    for role in ("build", "baseline"):
        rs = [r for r in records if r["role"] == role]
        if rs:
            n_clicks = sum(len(clicks_of(rs, lv)) for lv in ("easy", "good"))
            lines.append(f"{role}: {rs[0]['program']} ({len(rs)} launches, {n_clicks} answered "
                         "clicks)")
    lines.append("median (min to max): start-up and idle over the launches, clicks over every "
                 "answered click")
    lines += table(records, ROWS)
    lines.append(load_line([r["load"] for r in records]))
    late = sum(c["seen"]["late"] for r in records for lv in r.get("levels", {}).values()
               for c in lv if c["seen"])
    if late:
        lines.append(f"note: {late} changes were found by the probe's read every 25 ms, not "
                     "through a damage event; their times may be late by up to 25 ms")
    return "\n".join(lines)


# ---- main ----

def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("program", nargs="?", help="the tessarine executable to measure")
    ap.add_argument("--baseline", help="a second tessarine executable, launched in turn")
    ap.add_argument("--rounds", type=int, default=5, help="launches of each program (5)")
    ap.add_argument("--moves", type=int, default=10, help="clicks per level and launch (10)")
    ap.add_argument("--levels", default="easy,good",
                    help="levels played, in order: easy (the default one), good (easy,good)")
    ap.add_argument("--idle-seconds", type=float, default=10.0)
    ap.add_argument("--display", help="start Xvfb on this display (default: a free one)")
    ap.add_argument("--no-bus", action="store_true", help="no private session bus")
    ap.add_argument("--out", help="folder for the results (default: a new one under /tmp)")
    ap.add_argument("--summarise", metavar="RUNS_JSONL", help="print the table of an earlier run")
    args = ap.parse_args()
    if args.summarise:
        with open(args.summarise) as f:
            print(summarise([json.loads(line) for line in f if line.strip()]))
        return
    if not args.program:
        ap.error("the path of the tessarine executable is required")
    args.levels = [lv.strip() for lv in args.levels.split(",") if lv.strip()]
    if not args.levels or any(lv not in ("easy", "good") for lv in args.levels) or \
            args.levels.count("easy") > 1 or args.levels.count("good") > 1:
        ap.error("--levels takes easy, good or easy,good")
    programs = [("build", os.path.abspath(args.program))]
    if args.baseline:
        programs.append(("baseline", os.path.abspath(args.baseline)))
    for _, path in programs:
        if not os.access(path, os.X_OK):
            ap.error(f"{path} is not an executable")
    if args.rounds < 1 or args.moves < 0 or args.idle_seconds <= 0:
        ap.error("--rounds, --moves and --idle-seconds must be positive")
    args.out = os.path.abspath(args.out or tempfile.mkdtemp(
        prefix=time.strftime("tessarine-e2e-%Y%m%d-%H%M%S-")))
    os.makedirs(args.out, exist_ok=True)

    probe = build_probe()
    xvfb, display = start_xvfb(args.display)
    log = open_log(args.out)
    log(f"e2e: display {display}, {os.cpu_count()} cores, load {load_average():.2f}, "
        f"results in {args.out}")
    records = []
    try:
        with open(os.path.join(args.out, "runs.jsonl"), "a") as runs:
            for round_index in range(args.rounds):
                # Alternate which program goes first, so a change of load spreads over both.
                order = programs if round_index % 2 == 0 else programs[::-1]
                for role, path in order:
                    tag = f"r{round_index + 1}-{role}"
                    log(f"round {round_index + 1}: {role}")
                    record = launch(path, role, tag, args, probe, display, xvfb.pid, log)
                    records.append(record)
                    runs.write(json.dumps(record) + "\n")
                    runs.flush()
    finally:
        xvfb.terminate()
        xvfb.wait()
    table = summarise(records)
    with open(os.path.join(args.out, "summary.txt"), "w") as f:
        f.write(table + "\n")
    log(table)


if __name__ == "__main__":
    main()
