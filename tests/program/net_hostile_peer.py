#!/usr/bin/env python3
"""A hostile peer cannot hurt the real program.

    net_hostile_peer.py BUILD/tessarine [SECONDS]

The program waits as the server (F12, Connect). A peer connects and for SECONDS (15 by default)
sends, in random order: random bytes, moves far off the board, floods of requests, new games,
sides and unknown kinds, chat with long texts (some left without their zero byte for a while),
keep-alives and records cut in pieces. It keeps reading what the program answers. Meanwhile:

  - the program must stay responsive: every second the one question it shows ("Confirmation";
    never more than one) is answered No with Esc and must close;
  - its memory (VmRSS) must not grow by more than 200 MB;
  - every request it read must be answered (refused) except the one the question shows, and it
    must send nothing a server does not send.

Then the peer says goodbye properly: "Remote player disconnected" must show within a few
seconds. A second peer connects, floods requests and never reads their answers: the program must
drop it (the same box) instead of keeping the answers. Then, a few times, a peer with a 1 KB
receive buffer sends 50 000 undo requests and resets the connection 20 to 100 ms later, while
the program is still answering them: the program must keep running and show the same box. F10
must then end the program with exit code 0. Every wait scales with TESSARINE_TEST_TIME_SCALE.
Needs Xvfb, xdotool and ImageMagick's import.
"""
import collections
import os
import random
import socket
import statistics
import struct
import sys
import threading
import time

from net_copy import Copy, tools_missing
from net_wire import (ASK_UNDO, CHAT, DISCONNECT, KEEP_ALIVE, MOVE, NEW_GAME, REFUSED, REQUEST,
                      SIDE, RecordReader, StreamModel, free_port, record)
from time_scale import scaled
from x_session import TIMEOUT

MAX_GROWTH_KB = 200 * 1024
HUGE = [2_000_000_000, -2_000_000_000, 2**31 - 1, -2**31, 5000, -5000, 16384, -16385, 100_000]
# A peer that stops reading must not hold the program up longer than this.
SEND_TIMEOUT_S = scaled(30)
# Answered one by one, these fill a 1 KB window and the program's send buffer while it works.
RESET_FLOOD_REQUESTS = 50_000
RESET_ROUNDS = 3
# Records the program must not take as a goodbye while the peer floods it.
SAFE_KINDS = {MOVE, NEW_GAME, CHAT, REQUEST, SIDE, KEEP_ALIVE}


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class Peer:
    """The hostile end of the connection. It knows what the program reads of every byte it
    sends, so that its floods never turn into a goodbye by accident and it can tell which
    requests the program must answer."""

    def __init__(self, port, rng):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=TIMEOUT)
        self.sock.settimeout(SEND_TIMEOUT_S)
        self.rng = rng
        self.model = StreamModel()
        self.lock = threading.Lock()
        self.unanswered = collections.Counter()  # (action, spare) of requests read
        self.read_kinds = collections.Counter()  # what the program reads
        self.bytes_sent = 0
        self.received = collections.Counter()  # what the program sends
        self.wrong = []  # records a server never sends to its client
        self.closed = threading.Event()
        self.serial = 0

    # --- reading ---

    def first_record(self):
        data = b""
        while len(data) < 16:
            chunk = self.sock.recv(16 - len(data))
            if not chunk:
                sys.exit("the program closed the connection at once")
            data += chunk
        return RecordReader().feed(data)[0]

    def read_forever(self):
        reader = RecordReader()
        while True:
            try:
                data = self.sock.recv(65536)
            except socket.timeout:
                continue
            except OSError:
                break
            if not data:
                break
            for message in reader.feed(data):
                self.answer_read(message)
        self.closed.set()

    def answer_read(self, message):
        kind = message["kind"]
        self.received[kind] += 1
        if kind == KEEP_ALIVE:
            return
        key = (message["p1"], message["spare"])
        with self.lock:
            asked = self.unanswered[key] > 0
            if asked:
                self.unanswered[key] -= 1
                if not self.unanswered[key]:
                    del self.unanswered[key]
        if kind != REQUEST or message["p2"] != REFUSED or not asked:
            if len(self.wrong) < 20:
                self.wrong.append(message)

    def outstanding(self):
        with self.lock:
            return sum(self.unanswered.values())

    # --- sending ---

    def send(self, data, allow_goodbye=False):
        """Sends bytes unless the program would read a goodbye in them; False then."""
        twin = self.model.copy()
        read = twin.feed(data)
        if not allow_goodbye and any(m["kind"] == DISCONNECT for m in read):
            return False
        self.model = twin
        with self.lock:
            for m in read:
                self.read_kinds[m["kind"]] += 1
                if m["kind"] == REQUEST and m["p2"] == 0:
                    self.unanswered[(m["p1"], m["spare"])] += 1
        self.sock.sendall(data)
        self.bytes_sent += len(data)
        return True

    def align(self):
        """Ends a chat text and completes a partial record, so that the next record is read as
        one. Bytes 0xff give the completed record a negative kind, which the program ignores."""
        if self.model.in_chat_text:
            self.send(b"\0")
        if self.model.partial:
            self.send(b"\xff" * (16 - len(self.model.partial)))

    def records(self, *messages):
        self.align()
        self.send(b"".join(record(*m) for m in messages))

    def next_spare(self):
        self.serial += 1
        return self.serial

    # --- the mix ---

    def random_bytes(self):
        size = self.rng.choice([self.rng.randint(1, 64), self.rng.randint(100, 5000)])
        while not self.send(self.rng.randbytes(size)):
            pass

    def far_moves(self):
        self.records(*[(MOVE, self.rng.choice(HUGE), self.rng.choice(HUGE + [0, 3, -7]))
                       for _ in range(self.rng.randint(1, 200))])

    def request_flood(self):
        actions = [1, 2, 3, 1, 2, 3, 0, 4, -1, 2**31 - 1]
        answers = [0] * 12 + [1, 2, 7, -1]
        self.records(*[(REQUEST, self.rng.choice(actions), self.rng.choice(answers),
                        self.next_spare()) for _ in range(self.rng.randint(200, 2000))])

    def new_game_flood(self):
        self.records(*[(NEW_GAME,)] * self.rng.randint(100, 2000))

    def side_flood(self):
        self.records(*[(SIDE, self.rng.choice([1, 2, 0, 3, -1, 2**31 - 1]))
                       for _ in range(self.rng.randint(100, 1000))])

    def unknown_kinds(self):
        self.records(*[(self.rng.choice([7, 8, 100, -1, -2**31, 2**31 - 1]), 1, 2, 3)
                       for _ in range(self.rng.randint(1, 500))])

    def chat(self):
        text = bytes(self.rng.randint(1, 255) for _ in range(self.rng.randint(1, 2000)))
        text *= self.rng.randint(1, 32)
        self.records((CHAT,))
        self.send(text + b"\0")

    def chat_left_open(self):
        """A chat text that goes on for a while without its zero byte; whatever comes next
        ends it."""
        self.records((CHAT,))
        for _ in range(self.rng.randint(3, 12)):
            self.send(bytes(self.rng.randint(1, 255) for _ in range(self.rng.randint(1, 8192))))
            time.sleep(self.rng.uniform(0.01, 0.1))

    def keep_alives(self):
        self.records(*[(KEEP_ALIVE,)] * self.rng.randint(1, 10))

    def cut_record(self):
        self.align()
        whole = record(*self.rng.choice([(REQUEST, 2, 0, self.next_spare()), (NEW_GAME,),
                                         (KEEP_ALIVE,), (MOVE, 5000, -5000)]))
        if self.rng.random() < 0.3:
            pieces = [whole[i:i + 1] for i in range(16)]
        else:
            cut = self.rng.randint(1, 15)
            pieces = [whole[:cut], whole[cut:]]
        for piece in pieces:
            self.send(piece)
            time.sleep(self.rng.uniform(0.001, 0.05))

    def flood(self, seconds):
        mix = ([self.random_bytes] * 3 + [self.far_moves] * 2 + [self.request_flood] * 4 +
               [self.new_game_flood] * 2 + [self.side_flood, self.unknown_kinds, self.chat,
                                            self.chat_left_open, self.keep_alives] +
               [self.cut_record] * 2)
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.rng.choice(mix)()
            time.sleep(self.rng.uniform(0, 0.01))
        self.align()


def refuse_questions(game, latencies):
    """Esc to the question shown; it must close. None when no question is shown."""
    questions = game.windows("Confirmation")
    if len(questions) > 1:
        game.fail(f"{len(questions)} questions are open at once")
    if not questions:
        return
    question = questions[0]
    start = time.monotonic()
    last_key = 0.0
    while question in game.windows("Confirmation"):
        now = time.monotonic()
        if now - start > scaled(15):
            game.fail(f"the question did not close after Esc for {scaled(15):.0f} s: the window "
                      "does not respond")
        if now - last_key > 1.0:  # a key that went to a window about to close is sent again
            game.key("Escape", question)
            last_key = now
        time.sleep(0.02)
    latencies.append(time.monotonic() - start)


def flood_phase(game, port, seconds, rng):
    game.start_server(port)
    peer = Peer(port, rng)
    side = peer.first_record()
    if side["kind"] != SIDE or side["p1"] != 2:
        game.fail(f"the server's first record is {side}, not the side O for its client")
    game.wait_gone("InternetPlay")
    pid = game.game.pid
    rss_start = rss_kb(pid)
    rss_max = rss_start

    reader = threading.Thread(target=peer.read_forever, daemon=True)
    reader.start()
    failure = []

    def flood():
        try:
            peer.flood(seconds)
        except OSError as e:
            failure.append(e)

    sender = threading.Thread(target=flood, daemon=True)
    t0 = time.monotonic()
    sender.start()
    latencies = []
    while sender.is_alive():
        game.check_running()
        if peer.closed.is_set():
            game.fail("the program closed the connection during the flood")
        refuse_questions(game, latencies)
        rss_max = max(rss_max, rss_kb(pid))
        if rss_max - rss_start > MAX_GROWTH_KB:
            game.fail(f"its memory grew from {rss_start} kB to {rss_max} kB")
        sender.join(timeout=1.0)
    elapsed = time.monotonic() - t0
    if failure:
        game.fail(f"the peer could not send for {SEND_TIMEOUT_S} s: {failure[0]}")
    if len(latencies) < seconds / scaled(3):
        game.fail(f"only {len(latencies)} questions were shown in {elapsed:.0f} s")

    # Every request read is answered, but the one the question shows.
    deadline = time.monotonic() + TIMEOUT
    while peer.outstanding() > 1 and time.monotonic() < deadline:
        time.sleep(0.1)
    if peer.outstanding() > 1:
        game.fail(f"{peer.outstanding()} requests were never answered")
    if peer.wrong:
        game.fail(f"the program sent records a server does not send: {peer.wrong}")

    peer.send(record(DISCONNECT), allow_goodbye=True)
    t_bye = time.monotonic()
    box = game.wait_window("InternetPlay", timeout=scaled(10))
    box_s = time.monotonic() - t_bye
    if not peer.closed.wait(scaled(10)):
        game.fail("the program kept the connection after the goodbye")
    peer.sock.close()
    game.key("Return", box)
    game.wait_gone("InternetPlay")

    read = peer.read_kinds
    print(f"flood: {elapsed:.1f} s, {peer.bytes_sent / 1e6:.1f} MB sent; the program read "
          f"{sum(read.values())} records ({read[REQUEST]} requests, {read[NEW_GAME]} new games, "
          f"{read[MOVE]} moves, {read[SIDE]} sides, {read[CHAT]} chats, {read[KEEP_ALIVE]} "
          f"keep-alives, {sum(n for k, n in read.items() if k not in SAFE_KINDS)} of unknown "
          f"kinds) and answered {peer.received[REQUEST]} requests")
    print(f"questions refused with Esc: {len(latencies)}, closed after median "
          f"{1000 * statistics.median(latencies):.0f} ms, max {1000 * max(latencies):.0f} ms")
    print(f"memory: {rss_start / 1024:.1f} MB at the start, at most {rss_max / 1024:.1f} MB")
    print(f"goodbye -> 'Remote player disconnected': {box_s:.2f} s")


def deaf_peer_phase(game, port):
    """A peer that floods requests and never reads the answers."""
    game.start_server(port)
    sock = socket.socket()
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    sock.connect(("127.0.0.1", port))
    sock.settimeout(0.5)
    game.wait_gone("InternetPlay")
    # What a full buffer leaves unsent goes first the next time, so that the records stay whole.
    burst = b"".join(record(REQUEST, 1, 0, i) for i in range(1024))
    unsent = b""
    sent = 0
    start = time.monotonic()
    box = None
    last_look = 0.0
    while box is None:
        if time.monotonic() - start > scaled(60):
            game.fail(f"a peer that does not read was not dropped; {sent / 1e6:.1f} MB sent")
        try:
            unsent = unsent or burst
            n = sock.send(unsent)
            unsent = unsent[n:]
            sent += n
        except socket.timeout:
            pass
        except OSError:
            pass  # dropped: the box follows
        if time.monotonic() - last_look > 0.5:
            last_look = time.monotonic()
            game.check_running()
            found = game.windows("InternetPlay")
            box = found[0] if found else None
    dropped_s = time.monotonic() - start
    sock.close()
    game.key("Return", box)
    game.wait_gone("InternetPlay")
    print(f"a peer that does not read: dropped after {dropped_s:.1f} s and {sent / 1e6:.1f} MB "
          "of requests")


def reset_peer_phase(game, port, rng):
    """A peer that floods undo requests without reading the answers, then resets the
    connection while the program is still answering them."""
    flood = b"".join(record(REQUEST, ASK_UNDO, 0, i) for i in range(RESET_FLOOD_REQUESTS))
    for round_ in range(RESET_ROUNDS):
        game.start_server(port)
        sock = socket.socket()
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 1024)
        sock.connect(("127.0.0.1", port))
        sock.settimeout(SEND_TIMEOUT_S)
        game.wait_gone("InternetPlay")
        try:
            sock.sendall(flood)
        except OSError as e:
            game.fail(f"round {round_}: the requests could not be sent: {e}")
        # The attack's own timing, not a wait for the program.
        time.sleep(rng.uniform(0.02, 0.1))
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        sock.close()
        start = time.monotonic()
        box = game.wait_window("InternetPlay", timeout=scaled(10))
        game.check_running()
        game.key("Return", box)
        game.wait_gone("InternetPlay")
        print(f"reset after {RESET_FLOOD_REQUESTS} undo requests, round {round_}: "
              f"'Remote player disconnected' after {time.monotonic() - start:.2f} s")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    missing = tools_missing()
    if missing:
        print(f"SKIP: {missing} is not installed")
        return 77
    program = os.path.abspath(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) == 3 else 15.0
    seed = int(os.environ.get("TESSARINE_TEST_SEED", time.time_ns() % 1_000_000))
    print(f"seed {seed} (TESSARINE_TEST_SEED repeats it)")
    port = free_port()
    game = Copy(program, "server", port)
    try:
        game.wait_main()
        flood_phase(game, port, seconds, random.Random(seed))
        deaf_peer_phase(game, port)
        reset_peer_phase(game, port, random.Random(seed))
        game.quit()
        return 0
    finally:
        game.close()


if __name__ == "__main__":
    sys.exit(main())
