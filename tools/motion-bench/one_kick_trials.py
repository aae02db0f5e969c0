#!/usr/bin/env python3
"""Trials of a single general kick: the kick is requested until its stop command shows in the tap log, then
the robot stands (act:42) for 3 s.  Places robot and ball like trials.py's kick kind and reuses it for the
tap, trainer and ground truth.  Per trial: ball travel and direction, and whether the robot fell during the
kick or within 2 s after it.

  one_kick_trials.py --program build/motion-bench --log LOG --n N kick:TYPE:LEFTHOLD[:DX:DY] ...

DX, DY: the robot's torso is placed DX behind the ball and DY to its left (defaults 0.30 and +-0.05 on
the kicking foot's side)."""

import argparse
import time

import shared_tools  # noqa: F401  (puts the shared tools on sys.path)
import trials as T  # noqa: E402
from fast_bench import STOP_PREFIX  # noqa: E402
from trial_runs import STAND, Session, ball_travel, session_arguments, spread  # noqa: E402


def run_trials(a, s):
    runs = []
    for kind in a.kinds:
        parts = kind.split(":")
        ktype, left = parts[1], parts[2]
        dx = float(parts[3]) if len(parts) > 3 else 0.30
        dy = float(parts[4]) if len(parts) > 4 else (0.05 if left == "1" else -0.05)
        for i in range(a.n):
            s.mode(STAND)
            s.move(-dx, dy)
            s.ball(0, -3)
            s.wait(1.5)
            # The ball comes once the robot has landed: a robot dropped onto its feet beside a
            # close ball nudges it with the toes.
            s.ball(0, 0)
            s.wait(1.0)
            w0, stop = s.request_until_sent("kick:%s:%s" % (ktype, left), STOP_PREFIX)
            s.wait(3.0)
            runs.append((kind, i, w0, stop, time.time()))
    return runs


def main():
    ap = argparse.ArgumentParser()
    session_arguments(ap, n=3)
    a = ap.parse_args()
    with Session(a) as s:
        runs = run_trials(a, s)
    values = {}
    for kind, i, w0, stop, w1 in runs:
        ss, d, deg = ball_travel(a.log, w0, w1)
        fall = T.first_fall(ss)
        late = fall is not None and stop is not None and fall[0] > stop + 2.0
        state = "no stop seen" if stop is None else ("standing" if fall is None or late else "FELL")
        print("%-22s %d  ball moved %.2f m at %+.0f deg; %s 2 s after the kick" % (kind, i, d, deg, state))
        values.setdefault(kind, []).append((d, deg, state == "standing"))
    for kind, v in values.items():
        straight = sum(1 for x in v if abs(x[1]) <= 15)
        print("%-22s %s m; within 15 deg %d, standing %d of %d"
              % (kind, spread(x[0] for x in v), straight, sum(x[2] for x in v), len(v)))


if __name__ == "__main__":
    main()
