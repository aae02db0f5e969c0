"""Per kick trial in a trials.py tap log: the end of the first kick (its stop command) and whether the
robot fell within 2 s after it.  Usage: first_kick.py LOG"""
import sys

from fast_bench import STOP_PREFIX
from trial_runs import records, sent_times

rows = list(records(sys.argv[1]))
trials = []  # the end of each trial's first kick
prev_stop = -99
for t in sent_times(rows, STOP_PREFIX):
    if t - prev_stop > 6.0:
        trials.append(t)
    prev_stop = t
gt = [(r["now"], r["gt"]["mypos"][2]) for r in rows if r.get("dir") == "s2p" and r.get("gt", {}).get("mypos")]
stood = 0
for ts in trials:
    fell = any(ts <= t <= ts + 2.0 and z < 0.33 for t, z in gt)
    stood += not fell
    print("first kick ends at %.2f: %s within 2 s" % (ts, "FELL" if fell else "standing"))
print("standing 2 s after the first kick: %d of %d" % (stood, len(trials)))
