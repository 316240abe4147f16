#!/usr/bin/env python3
"""Tests of the engine match script: its Elo arithmetic, its rules, its referee against engines
that break the protocol, and a short match of the real pbrain-tessarine against itself.

Usage: match_test.py PATH_OF_PBRAIN_TESSARINE [unittest arguments]"""
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "tools", "match", "gomocup_match.py")
FAKE_ENGINE = os.path.join(HERE, "match_fake_engine.py")
sys.path.insert(0, os.path.dirname(SCRIPT))
sys.path.insert(0, os.path.join(HERE, "..", "program"))
import gomocup_match as match  # noqa: E402
import children  # noqa: E402
from time_scale import SCALE, scaled  # noqa: E402

PBRAIN = None  # set from the command line


class EloTest(unittest.TestCase):
    def test_known_scores(self):
        # score -> Elo difference: 400*log10(p/(1-p)).
        cases = [(0.5, 0.0), (0.75, 190.85), (0.9, 381.70), (0.25, -190.85), (0.1, -381.70)]
        for score, elo in cases:
            with self.subTest(score=score):
                self.assertAlmostEqual(match.elo_from_score(score), elo, places=2)

    def test_interval_from_per_game_variance(self):
        # 50 wins, 30 losses, 20 draws: mean 0.6, variance of a game's score 0.19, so the
        # mean's 95% interval is 0.6 -/+ 1.959964 * sqrt(0.19 / 100) = 0.514566 .. 0.685434.
        estimate = match.estimate_elo(50, 30, 20)
        self.assertAlmostEqual(estimate.score, 0.6)
        self.assertAlmostEqual(estimate.elo, 70.44, delta=0.01)
        self.assertAlmostEqual(estimate.low, 10.13, delta=0.01)
        self.assertAlmostEqual(estimate.high, 135.30, delta=0.01)
        self.assertAlmostEqual(estimate.error, 62.59, delta=0.01)

    def test_one_sided_results_are_infinite(self):
        cases = [((10, 0, 0), math.inf, "+inf"), ((0, 10, 0), -math.inf, "-inf")]
        for (wins, losses, draws), elo, text in cases:
            with self.subTest(wins=wins, losses=losses):
                estimate = match.estimate_elo(wins, losses, draws)
                self.assertEqual(estimate.elo, elo)
                self.assertEqual(match.format_elo(estimate.elo), text)
        # All draws: no spread at all, the interval is the point itself.
        self.assertEqual(match.estimate_elo(0, 0, 6).error, 0.0)


class RulesTest(unittest.TestCase):
    def test_five_and_exact_five(self):
        # A row of `run` stones ending on the one just played: (free-style wins, exact wins).
        cases = {4: (False, False), 5: (True, True), 6: (True, False), 9: (True, False)}
        for run, (free_style, exact) in cases.items():
            board = match.Board(15)
            for x in range(run):
                board.place(x, 3, match.X)
            board.place(run, 3, match.O)
            with self.subTest(run=run):
                self.assertEqual(board.makes_five(run - 1, 3, exact_five=False), free_style)
                self.assertEqual(board.makes_five(run - 1, 3, exact_five=True), exact)

    def test_openings_are_repeatable_balanced_and_central(self):
        for size, seed, pair in [(15, 1, 0), (15, 1, 7), (20, 99, 3), (6, 5, 1)]:
            with self.subTest(size=size, seed=seed, pair=pair):
                opening = match.opening_for_pair(seed, pair, (3, 4), size)
                self.assertEqual(opening, match.opening_for_pair(seed, pair, (3, 4), size))
                self.assertIn(len(opening), (3, 4))
                self.assertEqual(len(set(opening)), len(opening))
                for x, y in opening:
                    self.assertLessEqual(abs(x - size // 2), match.OPENING_RADIUS)
                    self.assertLessEqual(abs(y - size // 2), match.OPENING_RADIUS)
                board = match.Board(size)
                for index, (x, y) in enumerate(opening):
                    board.place(x, y, match.X if index % 2 == 0 else match.O)
                self.assertEqual(match.count_twos(board, match.X), match.count_twos(board, match.O))
        self.assertNotEqual(match.opening_for_pair(1, 0, (4, 4), 15),
                            match.opening_for_pair(1, 1, (4, 4), 15))


def replay(record_text):
    """Plays a saved record on a fresh board and returns (board, last move), failing on any
    illegal move."""
    lines = record_text.split("\n")
    size = int(re.match(r"Piskvorky (\d+)x\1, 0:0, 0$", lines[0]).group(1))
    board = match.Board(size)
    assert lines[-2:] == ["-1", ""], "the record ends with -1"
    last = None
    for index, line in enumerate(lines[1:-2]):
        x, y, _ = (int(part) for part in line.split(","))
        x, y = x - 1, y - 1
        assert board.contains(x, y) and board.at(x, y) == 0, "illegal move %s" % line
        board.place(x, y, match.X if index % 2 == 0 else match.O)
        last = (x, y)
    return board, last


class RefereeTest(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.addCleanup(self.directory.cleanup)

    def engine(self, mode):
        path = os.path.join(self.directory.name, "match_fake_engine-" + mode)
        os.symlink(FAKE_ENGINE, path)
        return path

    def play(self, engine_a, engine_b, number=1, settle_ms=0):
        # The scripted engines are Python programs: a busy machine delays their answers. The
        # slow one sleeps 5 s, longer than any margin a test run is given.
        settings = match.MatchSettings(engine_a, engine_b, "faulty", "fair", size=10,
                                       turn_ms=50, margin_ms=int(400 * min(SCALE, 10)),
                                       match_ms=0, start_ms=int(5000 * SCALE),
                                       settle_ms=settle_ms)
        opening = match.opening_for_pair(3, 0, (4, 4), settings.size)
        return match.Game(settings, number, opening, a_is_x=(number % 2 == 1)).play()

    def test_a_faulty_engine_loses_and_is_told_why(self):
        cases = {
            "offboard": "off the board",
            "occupied": "an occupied cell",
            "garbage": "not a move",
            "error": "answered ERROR",
            "crash": "exit status 3",
            "slow": "no answer to its move in time",
            "overlong": "longer than 4096 bytes",
            "refuse": "answered ERROR to START",
        }
        fair = self.engine("fair")
        for mode, why in cases.items():
            faulty = self.engine(mode)
            for number in (1, 2):  # the faulty engine as X, then as O
                with self.subTest(mode=mode, faulty_is_x=number == 1):
                    result = self.play(faulty, fair, number)
                    self.assertEqual(result.winner, "B")
                    self.assertTrue(result.reason.startswith("A faulty "), result.reason)
                    self.assertIn(why, result.reason)

    def test_settling_lets_an_engine_that_drops_hasty_commands_play(self):
        hasty, fair = self.engine("hasty"), self.engine("fair")
        # The fair engine answers at once, well within the hasty one's second.
        dropped = self.play(hasty, fair)
        self.assertEqual(dropped.winner, "B")
        self.assertIn("answered ERROR", dropped.reason)
        settled = self.play(hasty, fair, settle_ms=1200)
        self.assertEqual(settled.reason, "five in a row")

    def test_fair_engines_play_to_five_past_log_lines(self):
        result = self.play(self.engine("one"), self.engine("two"))
        self.assertEqual(result.reason, "five in a row")
        path = os.path.join(self.directory.name, "game.psq")
        match.write_psq(path, 10, result)
        with open(path, encoding="ascii") as record:
            board, last = replay(record.read())
        self.assertTrue(board.makes_five(*last, exact_five=False))
        mover = "A" if board.at(*last) == match.X else "B"  # A was X
        self.assertEqual(result.winner, mover)


class MatchOfPbrainTessarineTest(unittest.TestCase):
    def test_short_match_ends_legally_with_a_table(self):
        if PBRAIN is None:
            self.skipTest("needs the path of pbrain-tessarine")
        pbrain = PBRAIN
        with tempfile.TemporaryDirectory() as records:
            output = subprocess.run(
                [sys.executable, SCRIPT, pbrain, pbrain, "--games", "2", "--time", "100",
                 "--seed", "7", "--a-info", "tessarine_level 0", "--b-info",
                 "tessarine_level 2", "--a-name", "easy", "--b-name", "good",
                 "--psq-dir", records],
                capture_output=True, text=True, timeout=scaled(120), check=True).stdout
            game_lines = [line for line in output.splitlines() if line.startswith("game ")]
            self.assertEqual(len(game_lines), 2, output)
            for line in game_lines:
                self.assertRegex(line, r"\((five in a row|the board is full)\)$")
            for label in ("as X", "as O", "total"):
                self.assertRegex(output, r"\n%s +1 +\d+ +\d+ +\d+ +\d+\.\d%%" % label
                                 if label != "total" else r"\ntotal +2 ")
            self.assertIn("Elo difference (A - B): ", output)
            for letter in "AB":
                self.assertRegex(output, r"\n%s's moves: \d+, median \d+ ms, 99th percentile "
                                 r"\d+ ms, longest \d+ ms, \d+ over 100 ms" % letter)
            for name in ("game-001.psq", "game-002.psq"):
                with open(os.path.join(records, name), encoding="ascii") as record:
                    board, last = replay(record.read())
                self.assertTrue(board.makes_five(*last, exact_five=False) or board.is_full())


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        PBRAIN = sys.argv.pop(1)
    children.end_in_time()
    unittest.main()
