"""What the real-time trial drivers share: their options, a session with
motion-bench on a real-time server through ../shared/tools (tap.py between
the program and the server, the trainer, the program's mode file beside the
log, the ground truth from the tap's log), and readings of the tap's log."""

import json
import math
import os
import signal
import subprocess
import sys
import time

import shared_tools  # noqa: F401  (puts the shared tools on sys.path)
import trials as T  # noqa: E402

STAND = "act:42"


def session_arguments(ap, n=None):
    """The program, its working folder, the tap's log and the three ports;
    with n, the trial kinds and the number of trials per kind (default n)."""
    if n is not None:
        ap.add_argument("kinds", nargs="+")
    ap.add_argument("--program", required=True)
    ap.add_argument("--cwd", default=".")
    ap.add_argument("--log", required=True)
    if n is not None:
        ap.add_argument("--n", type=int, default=n)
    ap.add_argument("--agent-port", type=int, default=3100)
    ap.add_argument("--trainer-port", type=int, default=3200)
    ap.add_argument("--listen", type=int, default=3101)


class Session:
    """One program that follows its mode file, behind tap.py, with the
    trainer: started in BeforeKickOff (so that it beams), in PlayOn once
    the `with` block is entered, standing and ended when it is left."""

    def __init__(self, a):
        self.log = a.log
        folder = os.path.dirname(os.path.abspath(a.log))
        os.makedirs(folder, exist_ok=True)
        self.mode_file = os.path.join(folder, "mode")
        self.mode(STAND)
        self.tap = subprocess.Popen([sys.executable, os.path.join(T.HERE, "tap.py"), "--listen", str(a.listen),
                                     "--server", "127.0.0.1:%d" % a.agent_port, "--log", a.log, "--quiet"])
        time.sleep(0.5)
        self.trainer = T.Trainer(a.trainer_port)
        self.send("(playMode BeforeKickOff)")
        time.sleep(0.2)
        self.player_log = open(os.path.join(folder, "player.log"), "w")
        self.player = subprocess.Popen([os.path.abspath(a.program), "--unum", "1", "--port", str(a.listen)],
                                       cwd=a.cwd, env=dict(os.environ, MOTION_MODE_FILE=self.mode_file),
                                       stdout=self.player_log, stderr=subprocess.STDOUT)
        self.truth = T.Truth(a.log)
        self.read_to = 0

    def __enter__(self):
        try:
            self.wait(3.0)
            self.send("(playMode PlayOn)")
            self.wait(1.0)
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        self.mode(STAND)
        self.player.terminate()
        self.player.wait(5)
        self.player_log.close()
        self.tap.send_signal(signal.SIGINT)
        try:
            self.tap.wait(10)
        except subprocess.TimeoutExpired:
            self.tap.terminate()
            self.tap.wait(10)

    def mode(self, request):
        T.set_mode(self.mode_file, request)

    def wait(self, seconds):
        T.wait(self.truth, seconds)

    def send(self, command):
        self.trainer.send(command)

    def move(self, x, y):
        """The robot upright on its feet at (x, y), facing +x."""
        self.send("(agent (unum 1)(team Left)(move %g %g 0.35 -90))" % (x, y))

    def ball(self, x, y):
        """The ball at rest at (x, y) (a moved ball keeps its speed)."""
        self.send("(ball (pos %g %g 0.042))" % (x, y))
        self.send("(ball (vel 0 0 0))")

    def place(self, x, y, seconds, tries=3):
        """The robot moved to (x, y) and left for the given time, again
        until its head is up (at most tries times)."""
        for _ in range(tries):
            self.move(x, y)
            self.wait(seconds)
            if self.truth.me and self.truth.me[2] > T.UP_Z:
                return

    def request_until_sent(self, request, prefixes, limit=4.0):
        """The request until the program has sent a text that starts with
        one of prefixes (at most limit seconds), then the standing wait:
        (wall time of the request, wall time of that text or None)."""
        w0 = time.time()
        self.mode(request)
        seen = None
        while seen is None and time.time() - w0 < limit:
            self.wait(0.02)
            seen, self.read_to = sent_after(self.log, self.read_to, w0, prefixes)
        self.mode(STAND)
        return w0, seen


def sent_after(log, pos, w0, prefixes):
    """(wall of the first text the program sent after w0 that starts with one
    of prefixes, or None; the log's new read position)."""
    with open(log) as f:
        f.seek(pos)
        data = f.read()
        pos = f.tell()
    for ln in data.split("\n"):
        if '"p2s"' not in ln:
            continue
        try:
            r = json.loads(ln)
        except ValueError:
            continue
        if r.get("dir") == "p2s" and r["wall"] >= w0 and r.get("text", "").startswith(prefixes):
            return r["wall"], pos
    return None, pos


def records(path):
    """The tap log's records, passing over a line that is not whole."""
    with open(path) as f:
        for line in f:
            try:
                yield json.loads(line)
            except ValueError:
                continue


def sent_times(recs, prefixes):
    """Server times of the texts the program sent that start with one of prefixes."""
    return [r["now"] for r in recs
            if r.get("dir") == "p2s" and r.get("now") is not None and r.get("text", "").startswith(prefixes)]


def ball_travel(log, w0, w1):
    """(the ground-truth samples with the ball between the wall times w0
    and w1, how far the ball went in m, its bearing in degrees, nan when it
    went 0.05 m or less)."""
    ss = [s for s in T.samples(log, w0, w1) if s[3]]
    b0, b1 = ss[0][3], ss[-1][3]
    d = math.hypot(b1[0] - b0[0], b1[1] - b0[1])
    deg = math.degrees(math.atan2(b1[1] - b0[1], b1[0] - b0[0])) if d > 0.05 else float("nan")
    return ss, d, deg


def spread(values):
    """"n=N median M min A max B" of the values."""
    v = sorted(values)
    return "n=%d median %.3f min %.3f max %.3f" % (len(v), v[len(v) // 2], v[0], v[-1])
