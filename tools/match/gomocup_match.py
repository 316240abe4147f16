#!/usr/bin/env python3
"""Plays two Gomocup (pbrain) engines against each other and reports who is stronger.

Each pair of games starts from the same random opening, once with each engine as X, so that
neither the opening nor the first move favours one engine over the match. Every answer is
refereed: an engine that plays off the board or on a stone, answers something that is not a
move, says ERROR, dies, or thinks longer than it was allowed loses that game, and the line of
the game says why. One process per engine per game, so no state leaks from one game into the
next. Python 3 standard library only.

Example:
    gomocup_match.py build/tools/pbrain/pbrain-tessarine /path/to/pbrain-other \\
        --games 20 --time 100 --a-info "tessarine_level 2" --psq-dir games/
"""

import argparse
import concurrent.futures
import math
import os
import random
import re
import select
import statistics
import subprocess
import sys
import threading
import time
from dataclasses import dataclass, field

# A move or an OK is a few bytes; anything longer than this is not an answer we wait for.
MAX_LINE_BYTES = 4096
# Lines an engine may write for its manager's log, which are never an answer.
SKIPPED_WORDS = ("MESSAGE", "DEBUG", "UNKNOWN")
# Time an engine gets to leave after END before it is killed.
END_GRACE_SECONDS = 0.5
# Stones of the opening lie at most this far (in rows and columns) from the centre.
OPENING_RADIUS = 2
# Tries at drawing a balanced opening before the last one drawn is taken as it is.
OPENING_TRIES = 1000

X, O = 1, 2
DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))
MOVE_PATTERN = re.compile(r"^\s*(-?\d{1,9})\s*,\s*(-?\d{1,9})\s*$")


def other(side):
    return O if side == X else X


# ---------------------------------------------------------------------------------------------
# Scores and Elo


def elo_from_score(score):
    """The Elo difference that makes the expected score `score` (0..1); ±inf at the ends."""
    if score <= 0.0:
        return -math.inf
    if score >= 1.0:
        return math.inf
    return -400.0 * math.log10(1.0 / score - 1.0)


@dataclass
class EloEstimate:
    score: float  # mean points per game, 0..1
    elo: float
    low: float  # 95% interval of the Elo difference
    high: float
    error: float  # half the width of that interval; inf when a bound is infinite


def estimate_elo(wins, losses, draws, confidence=0.95):
    """Elo difference and its interval from the variance of the per-game scores (1, ½, 0).

    The interval is that of the mean score under a normal approximation, mapped through the
    logistic Elo curve; a bound at or beyond 0% or 100% is infinite."""
    games = wins + losses + draws
    if games == 0:
        return EloEstimate(math.nan, math.nan, math.nan, math.nan, math.nan)
    score = (wins + 0.5 * draws) / games
    variance = (
        wins * (1.0 - score) ** 2 + draws * (0.5 - score) ** 2 + losses * (0.0 - score) ** 2
    ) / games
    spread = statistics.NormalDist().inv_cdf(0.5 + confidence / 2) * math.sqrt(variance / games)
    low = elo_from_score(score - spread)
    high = elo_from_score(score + spread)
    error = (high - low) / 2 if math.isfinite(low) and math.isfinite(high) else math.inf
    return EloEstimate(score, elo_from_score(score), low, high, error)


def format_elo(value):
    if math.isnan(value):
        return "n/a"
    if math.isinf(value):
        return "+inf" if value > 0 else "-inf"
    return "%+.1f" % value


# ---------------------------------------------------------------------------------------------
# The board and its rules


class Board:
    def __init__(self, size):
        self.size = size
        self.cells = [[0] * size for _ in range(size)]
        self.stones = 0

    def contains(self, x, y):
        return 0 <= x < self.size and 0 <= y < self.size

    def at(self, x, y):
        return self.cells[y][x]

    def place(self, x, y, side):
        self.cells[y][x] = side
        self.stones += 1

    def is_full(self):
        return self.stones == self.size * self.size

    def run_through(self, x, y, dx, dy):
        """Length of the run of x,y's colour through x,y along (dx, dy)."""
        side = self.at(x, y)
        length = 1
        for step in (1, -1):
            cx, cy = x + step * dx, y + step * dy
            while self.contains(cx, cy) and self.at(cx, cy) == side:
                length += 1
                cx, cy = cx + step * dx, cy + step * dy
        return length

    def makes_five(self, x, y, exact_five):
        """Whether the stone at x,y completes a winning line: five or more, or with
        exact_five a run of exactly five (six or more then wins nothing)."""
        for dx, dy in DIRECTIONS:
            length = self.run_through(x, y, dx, dy)
            if length == 5 or (length > 5 and not exact_five):
                return True
        return False


def count_twos(board, side):
    """Pairs of `side`'s stones within one stretch of five cells of a line with no other
    stone between them: the beginnings of a threat."""
    twos = 0
    for y in range(board.size):
        for x in range(board.size):
            if board.at(x, y) != side:
                continue
            for dx, dy in DIRECTIONS:
                for step in range(1, 5):
                    cx, cy = x + step * dx, y + step * dy
                    if not board.contains(cx, cy) or board.at(cx, cy) == other(side):
                        break
                    if board.at(cx, cy) == side:
                        twos += 1
                        break
    return twos


def random_opening(size, stones, rng):
    """`stones` stones in play order (X first) near the centre, drawn until neither side has
    more beginnings of a threat than the other; a position where one side starts with a head
    start only wastes the pair of games played from it."""
    centre = size // 2
    low, high = max(0, centre - OPENING_RADIUS), min(size - 1, centre + OPENING_RADIUS)
    cells = [(x, y) for y in range(low, high + 1) for x in range(low, high + 1)]
    stones = min(stones, len(cells))
    moves = []
    for _ in range(OPENING_TRIES):
        moves = rng.sample(cells, stones)
        board = Board(size)
        for index, (x, y) in enumerate(moves):
            board.place(x, y, X if index % 2 == 0 else O)
        if count_twos(board, X) == count_twos(board, O):
            break
    return moves


# ---------------------------------------------------------------------------------------------
# One engine process


class EngineFault(Exception):
    """The engine broke the protocol or its time; it loses the game for the reason given."""


class Engine:
    """One engine process, spoken to through its standard input and output. Every read has a
    deadline and a bound on the length of a line."""

    def __init__(self, path, name, log):
        self.name = name
        self.log = log  # list of dialogue lines, or None
        self.buffer = bytearray()
        self.process = subprocess.Popen(
            [path],
            cwd=os.path.dirname(path) or None,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            bufsize=0,
            start_new_session=True,
        )
        self.out_fd = self.process.stdout.fileno()

    def _note(self, text):
        if self.log is not None:
            self.log.append("%s %s" % (self.name, text))

    def send(self, line):
        self._note("< " + line)
        try:
            self.process.stdin.write((line + "\n").encode())
        except (BrokenPipeError, OSError):
            raise EngineFault(self._exit_reason()) from None

    def _exit_reason(self):
        try:
            code = self.process.wait(timeout=0.2)
        except subprocess.TimeoutExpired:
            return "closed its output"
        return "crashed or quit (exit status %d)" % code

    def _take_line(self):
        newline = self.buffer.find(b"\n")
        if newline < 0:
            if len(self.buffer) > MAX_LINE_BYTES:
                raise EngineFault("wrote a line longer than %d bytes" % MAX_LINE_BYTES)
            return None
        if newline > MAX_LINE_BYTES:
            raise EngineFault("wrote a line longer than %d bytes" % MAX_LINE_BYTES)
        raw = bytes(self.buffer[:newline])
        del self.buffer[: newline + 1]
        return raw.decode("utf-8", errors="replace").rstrip("\r")

    def read_answer(self, deadline, waiting_for):
        """The next line that is an answer (not a log line, not blank), or an EngineFault when
        none comes before `deadline` (a time.monotonic() value)."""
        while True:
            line = self._take_line()
            if line is not None:
                self._note("> " + line)
                words = line.split(None, 1)
                if not words or words[0].upper() in SKIPPED_WORDS:
                    continue
                if words[0].upper() == "ERROR":
                    raise EngineFault("answered ERROR to %s: %s" % (waiting_for, line[:200]))
                return line
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise EngineFault("gave no answer to %s in time" % waiting_for)
            ready, _, _ = select.select([self.out_fd], [], [], remaining)
            if not ready:
                continue
            chunk = os.read(self.out_fd, 65536)
            if not chunk:
                raise EngineFault(self._exit_reason() + " while asked for " + waiting_for)
            self.buffer += chunk

    def close(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.write(b"END\n")
            except (BrokenPipeError, OSError):
                pass
            try:
                self.process.wait(timeout=END_GRACE_SECONDS)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except OSError:
                pass


# ---------------------------------------------------------------------------------------------
# One game


@dataclass
class MatchSettings:
    engine_a: str
    engine_b: str
    name_a: str
    name_b: str
    size: int = 15
    turn_ms: int = 100
    margin_ms: int = 1000
    match_ms: int = 0  # 0: no limit for the whole game
    start_ms: int = 10000
    max_memory: int = 268435456
    settle_ms: int = 0
    exact_five: bool = False
    info_a: list = field(default_factory=list)
    info_b: list = field(default_factory=list)
    keep_log: bool = False


@dataclass
class GameResult:
    number: int
    a_is_x: bool
    winner: str  # "A", "B" or "" for a draw
    reason: str
    opening: list  # (x, y) stones given to both engines
    moves: list  # (x, y, milliseconds) after the opening
    log: list = None

    @property
    def score_a(self):
        return {"A": 1.0, "B": 0.0, "": 0.5}[self.winner]


def parse_move(line):
    match = MOVE_PATTERN.match(line)
    return (int(match.group(1)), int(match.group(2))) if match else None


class Game:
    def __init__(self, settings, number, opening, a_is_x):
        self.settings = settings
        self.number = number
        self.opening = opening
        self.a_is_x = a_is_x
        self.board = Board(settings.size)
        self.history = []  # (x, y) in play order, opening included
        self.moves = []
        self.log = [] if settings.keep_log else None
        self.letters = {X: "A" if a_is_x else "B", O: "B" if a_is_x else "A"}

    def _info_lines(self, letter):
        s = self.settings
        lines = [
            "timeout_turn %d" % s.turn_ms,
            "timeout_match %d" % s.match_ms,
            "max_memory %d" % s.max_memory,
            "game_type 1",
            "rule %d" % (1 if s.exact_five else 0),
        ]
        return lines + list(s.info_a if letter == "A" else s.info_b)

    def _start(self, side):
        s = self.settings
        letter = self.letters[side]
        path, name = (s.engine_a, s.name_a) if letter == "A" else (s.engine_b, s.name_b)
        try:
            engine = Engine(path, "%s %s" % (letter, name), self.log)
        except OSError as error:
            raise EngineFault("could not be started: %s" % error) from None
        self.engines[side] = engine
        engine.send("START %d" % s.size)
        answer = engine.read_answer(time.monotonic() + s.start_ms / 1000.0, "START")
        if answer.strip().upper() != "OK":
            raise EngineFault("answered %r to START" % answer[:80])
        for line in self._info_lines(letter):
            engine.send("INFO " + line)

    def _ask(self, side, first_request, used_ms):
        """Sends the position to the engine of `side` and returns its move (x, y, ms)."""
        s = self.settings
        engine = self.engines[side]
        # Some engines print their move before they are ready for the next command and drop a
        # command that comes in between; --settle gives them that moment.
        delay = self.answered_at.get(side, 0.0) + s.settle_ms / 1000.0 - time.monotonic()
        if delay > 0:
            time.sleep(delay)
        if s.match_ms > 0:
            engine.send("INFO time_left %d" % max(0, s.match_ms - used_ms))
        if not first_request:
            engine.send("TURN %d,%d" % self.history[-1])
        elif not self.history:
            engine.send("BEGIN")
        else:
            # In play order: some engines ignore the owner field and alternate colours.
            engine.send("BOARD")
            for index, (x, y) in enumerate(self.history):
                owner = X if index % 2 == 0 else O
                engine.send("%d,%d,%d" % (x, y, 1 if owner == side else 2))
            engine.send("DONE")
        sent = time.monotonic()
        limit_ms = s.turn_ms + s.margin_ms
        answer = engine.read_answer(sent + limit_ms / 1000.0, "its move")
        self.answered_at[side] = time.monotonic()
        elapsed_ms = int(round((self.answered_at[side] - sent) * 1000))
        if elapsed_ms > limit_ms:
            raise EngineFault("took %d ms for a move, allowed %d" % (elapsed_ms, limit_ms))
        if s.match_ms > 0 and used_ms + elapsed_ms > s.match_ms + s.margin_ms:
            raise EngineFault(
                "used %d ms in the game, allowed %d" % (used_ms + elapsed_ms, s.match_ms)
            )
        cell = parse_move(answer)
        if cell is None:
            raise EngineFault("answered %r, which is not a move" % answer[:80])
        if not self.board.contains(*cell):
            raise EngineFault("played %d,%d, off the board" % cell)
        if self.board.at(*cell) != 0:
            raise EngineFault("played %d,%d, an occupied cell" % cell)
        return cell[0], cell[1], elapsed_ms

    def play(self):
        self.engines = {}
        self.answered_at = {}
        side = X
        try:
            for index, (x, y) in enumerate(self.opening):
                self.board.place(x, y, X if index % 2 == 0 else O)
                self.history.append((x, y))
            first = X if len(self.opening) % 2 == 0 else O
            # `side` names the engine at fault when a start fails; it loses the game.
            for side in (first, other(first)):
                self._start(side)
            side = first
            asked = set()
            used = {X: 0, O: 0}
            while True:
                if self.board.is_full():
                    return self._result("", "the board is full")
                x, y, ms = self._ask(side, side not in asked, used[side])
                asked.add(side)
                used[side] += ms
                self.board.place(x, y, side)
                self.history.append((x, y))
                self.moves.append((x, y, ms))
                if self.board.makes_five(x, y, self.settings.exact_five):
                    return self._result(self.letters[side], "five in a row")
                side = other(side)
        except EngineFault as fault:
            letter = self.letters[side]
            name = self.settings.name_a if letter == "A" else self.settings.name_b
            return self._result(self.letters[other(side)], "%s %s %s" % (letter, name, fault))
        finally:
            for engine in self.engines.values():
                engine.close()

    def _result(self, winner, reason):
        return GameResult(
            self.number, self.a_is_x, winner, reason, self.opening, self.moves, self.log
        )


# ---------------------------------------------------------------------------------------------
# Records and report


def write_psq(path, size, result):
    """A Piskvork record: 1-based x,y and the milliseconds each move took (0 for the
    opening's stones), ended by -1."""
    lines = ["Piskvorky %dx%d, 0:0, 0" % (size, size)]
    lines += ["%d,%d,0" % (x + 1, y + 1) for x, y in result.opening]
    lines += ["%d,%d,%d" % (x + 1, y + 1, ms) for x, y, ms in result.moves]
    lines.append("-1")
    with open(path, "w", encoding="ascii") as record:
        record.write("\n".join(lines) + "\n")


def game_line(result, settings, total):
    x_letter, o_letter = ("A", "B") if result.a_is_x else ("B", "A")
    names = {"A": settings.name_a, "B": settings.name_b}
    if result.winner == "":
        outcome = "1/2-1/2 draw"
    else:
        outcome = "%s %s wins" % ("1-0" if result.winner == x_letter else "0-1", result.winner)
    return "game %*d/%d  X=%s %s  O=%s %s  %s  %d moves after %d opening stones  (%s)" % (
        len(str(total)),
        result.number,
        total,
        x_letter,
        names[x_letter],
        o_letter,
        names[o_letter],
        outcome,
        len(result.moves),
        len(result.opening),
        result.reason,
    )


def tally(results):
    wins = sum(1 for r in results if r.winner == "A")
    losses = sum(1 for r in results if r.winner == "B")
    return wins, losses, len(results) - wins - losses


def report(results, settings):
    name_a, name_b = settings.name_a, settings.name_b
    lines = [
        "",
        "%s (A) against %s (B): %d games, %dx%d, %d ms a move, %s"
        % (
            name_a,
            name_b,
            len(results),
            settings.size,
            settings.size,
            settings.turn_ms,
            "exactly five" if settings.exact_five else "five or more",
        ),
        "%-10s %6s %6s %6s %6s %8s" % ("A", "games", "wins", "losses", "draws", "score"),
    ]
    rows = (
        ("as X", [r for r in results if r.a_is_x]),
        ("as O", [r for r in results if not r.a_is_x]),
        ("total", results),
    )
    for label, subset in rows:
        wins, losses, draws = tally(subset)
        score = "%.1f%%" % (100.0 * (wins + 0.5 * draws) / len(subset)) if subset else "-"
        lines.append(
            "%-10s %6d %6d %6d %6d %8s" % (label, len(subset), wins, losses, draws, score)
        )
    estimate = estimate_elo(*tally(results))
    if math.isinf(estimate.elo):
        lines.append("Elo difference (A - B): %s" % format_elo(estimate.elo))
    else:
        error = "inf" if math.isinf(estimate.error) else "%.1f" % estimate.error
        lines.append(
            "Elo difference (A - B): %s +/- %s (95%% interval %s .. %s)"
            % (format_elo(estimate.elo), error, format_elo(estimate.low), format_elo(estimate.high))
        )
    forfeits = {
        letter: sum(1 for r in results if r.winner == letter and r.reason != "five in a row")
        for letter in "AB"
    }
    lines.append(
        "games won on a fault of the other: A %d, B %d" % (forfeits["A"], forfeits["B"])
    )
    times = move_times(results)
    for letter in "AB":
        ms = sorted(times[letter])
        if not ms:
            continue
        over = sum(1 for t in ms if t > settings.turn_ms)
        lines.append(
            "%s's moves: %d, median %d ms, 99th percentile %d ms, longest %d ms, %d over %d ms"
            % (letter, len(ms), ms[len(ms) // 2], ms[min(len(ms) - 1, len(ms) * 99 // 100)],
               ms[-1], over, settings.turn_ms)
        )
    return "\n".join(lines)


def move_times(results):
    """The time each engine took for each of its moves, as the referee measured it."""
    times = {"A": [], "B": []}
    for result in results:
        # The side to move after the opening: X after an even number of stones.
        side_is_x = len(result.opening) % 2 == 0
        for _x, _y, ms in result.moves:
            times["A" if side_is_x == result.a_is_x else "B"].append(ms)
            side_is_x = not side_is_x
    return times


# ---------------------------------------------------------------------------------------------
# Command line


def opening_range(text):
    match = re.fullmatch(r"(\d{1,2})(?:-(\d{1,2}))?", text)
    if not match:
        raise argparse.ArgumentTypeError("expected N or MIN-MAX, for example 3-4")
    low = int(match.group(1))
    high = int(match.group(2) or low)
    if low > high:
        raise argparse.ArgumentTypeError("MIN is larger than MAX")
    return low, high


def bounded(low, high):
    def parse(text):
        try:
            value = int(text)
        except ValueError:
            raise argparse.ArgumentTypeError("expected a whole number") from None
        if not low <= value <= high:
            raise argparse.ArgumentTypeError("expected %d to %d" % (low, high))
        return value

    return parse


DESCRIPTION = """\
Plays engine A against engine B (Gomocup/pbrain engines, one process per engine per game)
and prints a line per game and a table of A's wins, losses, draws, score and Elo difference.

Openings: games are played in pairs from one random opening of a few stones within two rows
and columns of the centre, once with each engine as X. The opening of pair k is drawn from
--seed and k alone (so it does not depend on --jobs), redrawn while one side has more pairs of
stones on a common line than the other, and given to each engine with BOARD, in play order,
on its first move.

Time: each engine gets INFO timeout_turn (--time), timeout_match and, before every move,
time_left (its share of the game's time not yet used), max_memory, game_type 1 and rule
(0: five or more, 1: exactly five).

Referee: an engine loses the game when it plays off the board or on a stone, answers
anything but a move (MESSAGE, DEBUG, UNKNOWN and blank lines are skipped), answers ERROR,
exits, writes a line longer than 4096 bytes, or answers later than the time per move plus
--time-margin. Five in a row wins (with --exact-five, exactly five); a full board is a draw.

Elo: the difference that A's mean score implies, with the 95% interval of that mean from the
variance of the per-game scores (1, 1/2, 0); +inf or -inf when A won or lost every game."""


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        description=DESCRIPTION, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("engine_a", help="path of engine A (the one the results are for)")
    parser.add_argument("engine_b", help="path of engine B")
    parser.add_argument("-n", "--games", type=bounded(1, 100000), default=10,
                        help="number of games (default 10); an odd number plays the last "
                        "opening once")
    parser.add_argument("-s", "--size", type=bounded(5, 100), default=15,
                        help="board size S, for an S x S board sent as START S (default 15)")
    parser.add_argument("-t", "--time", type=bounded(0, 3600000), default=100, metavar="MS",
                        help="time per move in milliseconds, INFO timeout_turn (default 100)")
    parser.add_argument("--time-margin", type=bounded(0, 3600000), default=1000, metavar="MS",
                        help="milliseconds a move may take beyond --time before the engine "
                        "loses, for process and pipe delays; also allowed beyond the game's "
                        "time (default 1000)")
    parser.add_argument("--match-time", type=bounded(0, 2**31 - 1), metavar="MS",
                        help="time for all of an engine's moves in one game, INFO "
                        "timeout_match; 0 for no limit. Default: --time times S*S, more than "
                        "a game can need, so that the time per move is what binds")
    parser.add_argument("--start-timeout", type=bounded(1, 3600000), default=10000,
                        metavar="MS", help="time an engine gets to start and answer START "
                        "(default 10000)")
    parser.add_argument("--max-memory", type=bounded(0, 2**62), default=268435456,
                        metavar="BYTES", help="INFO max_memory, 0 for no limit "
                        "(default 268435456)")
    parser.add_argument("--settle", type=bounded(0, 10000), default=0, metavar="MS",
                        help="wait this long after an engine's answer before sending it the "
                        "next command, for engines that drop a command arriving while they "
                        "finish their search (default 0)")
    parser.add_argument("--exact-five", action="store_true",
                        help="exactly five wins and six or more does not (INFO rule 1); "
                        "without it five or more wins (INFO rule 0)")
    parser.add_argument("--opening-stones", type=opening_range, default=(3, 4),
                        metavar="N|MIN-MAX",
                        help="stones in each opening, X first (default 3-4). 0 starts from "
                        "an empty board with BEGIN; from three stones on, an engine that "
                        "plays its first moves at random has to search from the start")
    parser.add_argument("--seed", type=bounded(0, 2**63), metavar="N",
                        help="seed of the openings (default: drawn at random and printed, so "
                        "that the match can be repeated)")
    parser.add_argument("--a-info", action="append", default=[], metavar="'KEY VALUE'",
                        help="an extra INFO line for engine A, sent after the standard ones; "
                        "repeat for more, for example --a-info 'tessarine_level 2'")
    parser.add_argument("--b-info", action="append", default=[], metavar="'KEY VALUE'",
                        help="an extra INFO line for engine B")
    parser.add_argument("--a-name", metavar="NAME",
                        help="engine A's name in the output (default: its file name)")
    parser.add_argument("--b-name", metavar="NAME",
                        help="engine B's name in the output (default: its file name)")
    parser.add_argument("-j", "--jobs", type=bounded(1, 64), default=1,
                        help="games played at once (default 1); engines are timed by the "
                        "wall clock, so keep this at most the number of idle cores")
    parser.add_argument("--psq-dir", "--pgn-dir", dest="psq_dir", metavar="DIR",
                        help="save each game as DIR/game-NNN.psq, a Piskvork record: the "
                        "header 'Piskvorky SxS, 0:0, 0', a line 'x,y,time' per stone (1-based, "
                        "time in ms, 0 for the opening's stones), then -1")
    parser.add_argument("--log-dir", metavar="DIR",
                        help="save everything said to and by the engines in each game as "
                        "DIR/game-NNN.log")
    args = parser.parse_args(argv)
    for text in args.a_info + args.b_info:
        if not text.strip() or "\n" in text or "\r" in text:
            parser.error("an --a-info or --b-info value is one line 'KEY VALUE'")
    for path in (args.engine_a, args.engine_b):
        if not os.access(path, os.X_OK) or os.path.isdir(path):
            parser.error("%s is not an executable file" % path)
    return args


def settings_from(args):
    match_ms = args.match_time if args.match_time is not None else args.time * args.size**2
    return MatchSettings(
        engine_a=os.path.abspath(args.engine_a),
        engine_b=os.path.abspath(args.engine_b),
        name_a=args.a_name or os.path.basename(args.engine_a),
        name_b=args.b_name or os.path.basename(args.engine_b),
        size=args.size,
        turn_ms=args.time,
        margin_ms=args.time_margin,
        match_ms=match_ms,
        start_ms=args.start_timeout,
        max_memory=args.max_memory,
        settle_ms=args.settle,
        exact_five=args.exact_five,
        info_a=[line.strip() for line in args.a_info],
        info_b=[line.strip() for line in args.b_info],
        keep_log=args.log_dir is not None,
    )


def opening_for_pair(seed, pair, stones_range, size):
    # Seeded by the pair alone, so that a pair's opening does not depend on the number of jobs
    # or on the other pairs.
    rng = random.Random("%d/%d" % (seed, pair))
    return random_opening(size, rng.randint(*stones_range), rng)


def main(argv=None):
    args = parse_arguments(sys.argv[1:] if argv is None else argv)
    settings = settings_from(args)
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**31)
    print(
        "%s (A) against %s (B), %d games, seed %d, %d ms a move (+%d ms margin)"
        % (settings.name_a, settings.name_b, args.games, seed, settings.turn_ms,
           settings.margin_ms),
        flush=True,
    )
    for directory in (args.psq_dir, args.log_dir):
        if directory:
            os.makedirs(directory, exist_ok=True)

    printing = threading.Lock()
    width = max(3, len(str(args.games)))

    def run(number):
        pair = (number - 1) // 2
        opening = opening_for_pair(seed, pair, args.opening_stones, settings.size)
        result = Game(settings, number, opening, a_is_x=(number % 2 == 1)).play()
        stem = "game-%0*d" % (width, number)
        if args.psq_dir:
            write_psq(os.path.join(args.psq_dir, stem + ".psq"), settings.size, result)
        if args.log_dir:
            with open(os.path.join(args.log_dir, stem + ".log"), "w", encoding="utf-8") as log:
                log.write("\n".join(result.log) + "\n")
        with printing:
            print(game_line(result, settings, args.games), flush=True)
        return result

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(run, range(1, args.games + 1)))
    print(report(results, settings))
    return 0


if __name__ == "__main__":
    sys.exit(main())
