#!/usr/bin/env python3
"""Trials of a dive (or any motion requested as `act:N`) followed by the get-up: the motion runs for
--dive-s seconds from the standing wait, then `g+act:42` (the get-up while the fall detector says
down, else the standing wait).  Reuses trials.py for the tap, trainer, modes and ground truth, and
reports like its fall kind: seconds from the first low head sample to standing (inf: never).

  dive_getup_trials.py --program build/motion-bench --log LOG --n N act:1 act:3 ..."""

import argparse
import time

import shared_tools  # noqa: F401  (puts the shared tools on sys.path)
import trials as T  # noqa: E402
from trial_runs import STAND, Session, session_arguments, spread  # noqa: E402


def run_trials(a, s):
    runs = []
    for kind in a.kinds:
        for i in range(a.n):
            s.mode(STAND)
            s.wait(1.0)
            s.place(-6, 0, 2.5)
            w0 = time.time()
            s.mode(kind)
            s.wait(a.dive_s)
            w1 = time.time()
            s.mode("g+" + STAND)
            s.wait(a.after_s)
            runs.append(dict(kind="fall:" + kind, label=i, mode=kind, w0=w0, w1=w1, w2=time.time()))
    return runs


def main():
    ap = argparse.ArgumentParser()
    session_arguments(ap, n=3)
    ap.add_argument("--dive-s", type=float, default=1.5)
    ap.add_argument("--after-s", type=float, default=12.0)
    a = ap.parse_args()
    with Session(a) as s:
        runs = run_trials(a, s)
    values = {}
    for r in runs:
        m = T.measure(a.log, r)
        print("%-10s %d  %s" % (r["mode"], r["label"], m["text"]))
        if m["value"] is not None:
            values.setdefault(r["mode"], []).append(m["value"])
    for kind, v in values.items():
        print("%-10s %s  (s to stand up (inf: never))" % (kind, spread(v)))


if __name__ == "__main__":
    main()
