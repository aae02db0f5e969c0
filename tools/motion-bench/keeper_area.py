#!/usr/bin/env python3
"""Does the shoot-out keeper stay in its penalty area?  `rovan-keeper`
number 1 keeps the right goal of a real-time server in shoot-out mode
(`PenaltyShootout` on), which gives the left side a goal as soon as the
keeper's torso leaves its area: more than 1.8 m out from its goal line or
beyond |y| 3.0.  A goal ends shoot-out mode for the server's life, so every
try runs on a fresh server, started with --server-start and stopped with
--server-stop (shell commands, run as given).  The server needs shoot-out
mode and ground truth on (../shared/server/README.md); the programs come
from --build (default build/).

  keeper_area.py --server-start "START" --server-stop "STOP" --agent-port 3300 \\
      --trainer-port 3400 --tries 5 --out runs/area-taker taker
  keeper_area.py ... --out runs/area-edge edge

Set-ups (both kinds end a try at the first goal):
  taker  `rovan-penalty` number 9 takes the kick (left side), the ball at the
         centre; 120 s of play from (playMode PlayOn).
  edge   the left side a `motion-bench` standing in its own half; from
         (playMode PlayOn) the trainer holds the ball at (14.0, -2.9) for 30 s,
         then at (14.0, 2.9) for 30 s (global frame; (-14.0, 2.9) and
         (-14.0, -2.9) in the keeper's).

Both programs announce the team name Kestro3D: the left side talks to the
server through team_game.py's relay, which renames it.  Ports: the server's
agent port A, the keeper's tap A+1, the relay A+2, the left side's tap A+3.

Per try OUT/tryN/ holds tap-D.jsonl (the keeper), tap-B.jsonl (the left
side), their tapreport.py reports and the players' logs.  One line per try:
how it ended (the keeper left its area: the server's Goal_Left with the ball
outside the goal; a goal; no goal), when, where the ball was, the head's
widest |y| and furthest x in the keeper's own frame (ground truth) up to
then, and the keeper's falls; for the edge set-up also where the keeper
stood at the end of each held spot: its head's (x, y) and whether it stood on
the ball's side, ON_BALL_SIDE m or more from the goal axis toward the ball.
Then the counts.  With --report the tries already under OUT are read again
and nothing is run.
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import threading
import time

from fast_bench import frame, set_mode
from team_game import ROOT, relay, report, start_tap, trainer

KEEPER, TAKER, LEFT_UNUM = "keeper", "taker", 9
TAKER_SECONDS, HOLD_SECONDS, HOLD_EVERY = 120.0, 30.0, 0.05
HOLD_SPOTS = ((14.0, -2.9), (14.0, 2.9))
# Seconds for the left side to connect first, and for both to beam.
FIRST_SIDE, BEAMED = 3.0, 6.0
# A ball this near the goal mouth when the goal is given scored it (its centre
# at the line already touches the goal's box).
GOAL_LINE, GOAL_HALF_WIDTH = 14.9, 1.1
# At the end of a held spot the keeper should stand this far from the goal
# axis toward the ball; a ball this far off the axis is at a held spot.
ON_BALL_SIDE, HELD_OFF_AXIS = 1.0, 1.5


def drain(sock):
    try:
        while sock.recv(65536):
            pass
    except OSError:
        pass


class Trainer:
    """The monitor port, read all along so that the server never waits on it."""

    def __init__(self, port, first):
        self.link = trainer(port, first)
        threading.Thread(target=drain, args=(self.link,), daemon=True).start()

    def send(self, text):
        self.link.sendall(frame(text.encode()))

    def close(self):
        self.link.close()


class GoalWatch:
    """Reads a tap log as it grows; `scored()` once a Goal_Left has come."""

    def __init__(self, path):
        self.path, self.offset, self.goal = path, 0, False

    def scored(self):
        if not self.goal and os.path.exists(self.path):
            with open(self.path) as f:
                f.seek(self.offset)
                chunk = f.read()
            end = chunk.rfind("\n") + 1
            self.offset += end
            self.goal = '"pm":"Goal_Left"' in chunk[:end]
        return self.goal


def penalty_side(role, port, logs, build):
    subprocess.run(["bash", os.path.join(ROOT, "scripts", "start-penalty.sh"), role, "--port", str(port),
                    "--logs", logs, "--build", build], check=True, stdout=subprocess.DEVNULL)


def stop_side(logs):
    subprocess.run(["bash", os.path.join(ROOT, "scripts", "kill-team.sh"), "--logs", logs],
                   stdout=subprocess.DEVNULL)


def play_taker(watch, seconds):
    end = time.time() + seconds
    while time.time() < end and not watch.scored():
        time.sleep(0.5)


def play_edge(t, watch, seconds):
    for x, y in HOLD_SPOTS:
        end = time.time() + seconds
        while time.time() < end and not watch.scored():
            t.send("(ball (pos %.3f %.3f 0.042)(vel 0 0 0))" % (x, y))
            time.sleep(HOLD_EVERY)


def one_try(a, out):
    os.makedirs(out, exist_ok=True)
    logs = {s: os.path.join(out, "tap-%s.jsonl" % s) for s in "DB"}
    taps = [start_tap(a.agent_port + 1, a.agent_port, logs["D"]), start_tap(a.agent_port + 3, a.agent_port, logs["B"])]
    time.sleep(1)
    bench = mode_file = None
    if a.setup == TAKER:
        penalty_side(TAKER, a.agent_port + 2, os.path.join(out, "logs-B"), a.build)
    else:
        mode_file = os.path.join(out, "motion-bench.mode")
        set_mode(mode_file, "g+act:42")
        with open(os.path.join(out, "motion-bench.log"), "w") as log:
            bench = subprocess.Popen([os.path.join(a.build, "motion-bench"), "--unum", str(LEFT_UNUM), "--port",
                                      str(a.agent_port + 2)], cwd=ROOT, stdout=log, stderr=subprocess.STDOUT,
                                     env=dict(os.environ, MOTION_MODE_FILE=mode_file))
    time.sleep(FIRST_SIDE)
    penalty_side(KEEPER, a.agent_port + 1, os.path.join(out, "logs-D"), a.build)
    time.sleep(BEAMED)
    t = Trainer(a.trainer_port, "(playMode PlayOn)")
    watch = GoalWatch(logs["D"])
    try:
        if a.setup == TAKER:
            play_taker(watch, a.seconds or TAKER_SECONDS)
        else:
            play_edge(t, watch, a.seconds or HOLD_SECONDS)
        time.sleep(1)
    finally:
        t.close()
        stop_side(os.path.join(out, "logs-D"))
        if bench:
            bench.terminate()
            bench.wait(10)
            os.unlink(mode_file)
        else:
            stop_side(os.path.join(out, "logs-B"))
        for tap in taps:
            tap.send_signal(signal.SIGINT)
            tap.wait(10)
    report(logs["B"])
    return outcome(logs["D"], report(logs["D"]), a.setup != TAKER)


class HalfEnds:
    """Where the keeper stood when the ball left each held spot (or the try
    ended): one (ball y, keeper x, keeper y) per spot, in the keeper's frame."""

    def __init__(self):
        self.ends, self.ball_y, self.keeper = [], None, None

    def see(self, gt):
        if "ballpos" in gt and abs(gt["ballpos"][1]) > HELD_OFF_AXIS:
            y = gt["ballpos"][1]
            if self.ball_y is not None and (y > 0) != (self.ball_y > 0):
                self.close()
            self.ball_y = y
        if "mypos" in gt:
            self.keeper = gt["mypos"][:2]

    def close(self):
        if self.ball_y is not None and self.keeper is not None:
            self.ends.append((self.ball_y, self.keeper[0], self.keeper[1]))
        self.ball_y = None


def on_ball_side(end):
    ball_y, _, y = end
    return y * (1 if ball_y > 0 else -1) >= ON_BALL_SIDE


def outcome(log, rep, edge):
    """How the try ended, from the keeper's tap log (its own frame): at a
    goal, the ball's first ground-truth position from the goal on says
    whether it lay in the goal.  For the edge set-up, where the keeper
    stood at the end of each held spot."""
    play = goal = ball = widest = furthest = None
    halves = HalfEnds()
    with open(log) as f:
        for line in f:
            r = json.loads(line)
            if r.get("dir") != "s2p":
                continue
            if play is None and r.get("pm") == "PlayOn":
                play = r["now"]
            if play is None:
                continue
            gt = r.get("gt", {})
            if goal is None and r.get("pm") == "Goal_Left":
                goal = r["now"]
            if goal is not None:
                if "ballpos" in gt:
                    ball = gt["ballpos"]
                    break
                continue
            halves.see(gt)
            if "mypos" in gt:
                x, y = gt["mypos"][:2]
                widest = abs(y) if widest is None else max(widest, abs(y))
                furthest = x if furthest is None else max(furthest, x)
    halves.close()
    if goal is None:
        kind = "no goal"
    elif ball and ball[0] <= -GOAL_LINE and abs(ball[1]) <= GOAL_HALF_WIDTH:
        kind = "goal"
    else:
        kind = "LEFT THE AREA"
    falls = sum(len(p["falls"]) for p in rep["players"])
    return dict(kind=kind, at=None if goal is None else goal - play, ball=ball, widest=widest, furthest=furthest,
                falls=falls, halves=halves.ends if edge else [])


def describe(r):
    text = r["kind"]
    if r["at"] is not None:
        text += " after %.1f s, ball at (%.2f, %.2f)" % (r["at"], r["ball"][0], r["ball"][1])
    if r["widest"] is not None:
        text += "; head: widest |y| %.2f, furthest x %.2f" % (r["widest"], r["furthest"])
    text += "; falls %d" % r["falls"]
    for end in r["halves"]:
        text += "; ball y %+.2f: keeper (%.2f, %+.2f) %s" % (end + ("ball side" if on_ball_side(end) else "SHORT",))
    return text


def run_try(a, out):
    shutil.rmtree(out, ignore_errors=True)
    subprocess.run(a.server_start, shell=True, check=True, stdout=subprocess.DEVNULL)
    try:
        return one_try(a, out)
    finally:
        subprocess.run(a.server_stop, shell=True, stdout=subprocess.DEVNULL)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("setup", choices=(TAKER, "edge"))
    ap.add_argument("--server-start", default="", help="shell command that starts a fresh server")
    ap.add_argument("--server-stop", default="", help="shell command that stops it")
    ap.add_argument("--agent-port", type=int, default=3300)
    ap.add_argument("--trainer-port", type=int, default=3400)
    ap.add_argument("--tries", type=int, default=5)
    ap.add_argument("--seconds", type=float, help="play time of a try (taker) or of each held spot (edge)")
    ap.add_argument("--out", required=True)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--report", action="store_true", help="only read the tries already under OUT again")
    a = ap.parse_args()
    a.build = os.path.abspath(a.build)
    if not a.report and not (a.server_start and a.server_stop):
        ap.error("--server-start and --server-stop are needed to run tries")
    if not a.report:
        relay(a.agent_port + 2, a.agent_port + 3)
    results = []
    for i in range(a.tries):
        out = os.path.join(a.out, "try%d" % i)
        if a.report:
            log = os.path.join(out, "tap-D.jsonl")
            r = outcome(log, report(log), a.setup != TAKER)
        else:
            r = run_try(a, out)
        results.append(r)
        print("try %d: %s" % (i, describe(r)), flush=True)
    left = [r for r in results if r["kind"] == "LEFT THE AREA"]
    print("%s: %d tries, the keeper left its area in %d, goals %d, no goal %d; widest |y| %.2f, furthest x %.2f" % (
        a.setup, len(results), len(left), sum(r["kind"] == "goal" for r in results),
        sum(r["kind"] == "no goal" for r in results), max(r["widest"] or 0 for r in results),
        max(r["furthest"] or -99 for r in results)))
    if a.setup != TAKER:
        ends = [e for r in results for e in r["halves"]]
        print("at the end of %d of %d held spots the keeper stood on the ball's side, %.1f m or more from the axis" % (
            sum(on_ball_side(e) for e in ends), len(ends), ON_BALL_SIDE))


if __name__ == "__main__":
    main()
