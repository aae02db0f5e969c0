#!/usr/bin/env python3
"""Trials of a kick motion requested as `act:N` with the ball placed next to the robot (trials.py
puts it far away for act kinds).  Reuses trials.py for the tap, trainer, modes and ground truth.
The kick is requested until it has started (a side kick's approach or an angled kick's first frame
shows in the tap log, at most 4 s), then the robot stands (act:42) for --after seconds; a fall in
that time counts.

  act_kick_trials.py --program build/motion-bench --log LOG --n N act:N:DX:DY ...

DX, DY: ball offset from the robot's torso (robot at (-6, 0) facing +x)."""

import argparse
import math
import time

import shared_tools  # noqa: F401  (puts the shared tools on sys.path)
import trials as T  # noqa: E402
from fast_bench import KICK_STARTS, ON_COURSE, kick_direction, on_course  # noqa: E402
from trial_runs import STAND, Session, ball_travel, session_arguments, spread  # noqa: E402


def run_trials(a, s):
    runs = []
    for kind in a.kinds:
        _, n, dx, dy = kind.split(":")
        for i in range(a.n):
            s.mode(STAND)
            s.move(-6, 0)
            s.ball(-6 + float(dx), float(dy))
            s.wait(2.5)
            w0, _ = s.request_until_sent("act:" + n, KICK_STARTS)
            s.wait(a.after)
            runs.append((kind, i, w0, time.time()))
    return runs


def main():
    ap = argparse.ArgumentParser()
    session_arguments(ap, n=3)
    ap.add_argument("--after", type=float, default=6.0)
    a = ap.parse_args()
    with Session(a) as s:
        runs = run_trials(a, s)
    values = {}
    for kind, i, w0, w1 in runs:
        ss, d, deg = ball_travel(a.log, w0, w1)
        fell = T.first_fall(ss)
        print("%-20s %d  ball moved %.2f m at %+.0f deg%s" % (kind, i, d, deg, "; FELL" if fell else ""))
        values.setdefault(kind, []).append((d, None if math.isnan(deg) else deg, not fell))
    for kind, v in values.items():
        motion = kind.split(":")[1]
        course = sum(1 for x in v if on_course(x[1], motion))
        print("%-20s %s m; within %g deg of %+g %d, standing %d of %d"
              % (kind, spread(x[0] for x in v), ON_COURSE, kick_direction(motion), course,
                 sum(x[2] for x in v), len(v)))


if __name__ == "__main__":
    main()
