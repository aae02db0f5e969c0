#!/usr/bin/env python3
"""Starting, stopping and switching the omnidirectional walk: a random sequence of requests
(omni:TYPE:SPEED for forward, backward, left, right, the two turns, and the standing wait), each
held --hold seconds, with the robot never re-placed in between.  Counts switches and falls (head
below 0.33 m); after a fall the robot is placed upright again and the sequence goes on.  Reuses
trials.py for the tap, trainer, modes and ground truth.

  switch_trials.py --program build/motion-bench --log LOG --switches 20"""

import argparse
import random
import time

import shared_tools  # noqa: F401  (puts the shared tools on sys.path)
import trials as T  # noqa: E402
from trial_runs import STAND, Session, session_arguments  # noqa: E402

REQUESTS = ["omni:1:1.0", "omni:2:1.0", "omni:6:1.0", "omni:7:1.0", "omni:4:1.0", "omni:5:1.0", STAND]


def run_switches(a, s):
    rnd = random.Random(a.seed)
    current, falls, lines = STAND, 0, []
    s.place(-6, 0, 2.0)
    for i in range(a.switches):
        nxt = rnd.choice([r for r in REQUESTS if r != current])
        s.mode(nxt)
        w0 = time.time()
        s.wait(a.hold)
        fell = T.first_fall(T.samples(a.log, w0, time.time()))
        lines.append("%2d %-11s -> %-11s %s" % (i + 1, current, nxt, "FELL" if fell else "up"))
        current = nxt
        if fell:
            falls += 1
            s.mode(STAND)
            current = STAND
            s.wait(1.0)
            s.place(-6, 0, 2.0)
    return falls, lines


def main():
    ap = argparse.ArgumentParser()
    session_arguments(ap)
    ap.add_argument("--switches", type=int, default=20)
    ap.add_argument("--hold", type=float, default=2.0)
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    with Session(a) as s:
        falls, lines = run_switches(a, s)
    print("\n".join(lines))
    print("switches %d, falls %d (hold %.1f s, seed %d)" % (a.switches, falls, a.hold, a.seed))


if __name__ == "__main__":
    main()
