#!/usr/bin/env python3
"""One real-time game of our team, measured by ground truth: eleven `rovan`
players through the tap against a running real-time server (ground truth on),
the trainer starting the game with (playMode KickOff_Left).

  team_game.py --agent-port 3400 --trainer-port 3500 --seconds 450 --out runs/g1 [--against-itself]

With --against-itself a second team of eleven plays the left side: its
players talk to the server through a relay that swaps the team names
Kestro3D and Kestro3B in both directions, so each side knows its own players
and sees the other one as opponents. That team starts first (the server gives
the first team the left side) and has its own tap.

Ports: tap of our team agent+1, relay agent+2, tap of the other team agent+3.
Writes OUT/tap-D.jsonl (our team), OUT/tap-B.jsonl, the reports of
tapreport.py beside them, the players' logs under OUT/logs-D and OUT/logs-B,
and prints per side the goals and the falls of uniform numbers 1-2, 3-6 and
7-11, and how many falls had another robot within 0.6 m half a second before.
"""

import argparse
import bisect
import json
import math
import os
import signal
import socket
import subprocess
import sys
import threading
import time

from fast_bench import frame, receive
from shared_tools import SHARED_TOOLS as TOOLS

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OURS, THEIRS, SPARE = b"Kestro3D", b"Kestro3B", b"\0estro3D"
NEAR, BEFORE = 0.6, 0.5


def swap_names(payload):
    return payload.replace(OURS, SPARE).replace(THEIRS, OURS).replace(SPARE, THEIRS)


def pump(src, dst):
    """Forward framed messages from src to dst with the team names swapped."""
    try:
        while True:
            dst.sendall(frame(swap_names(receive(src))))
    except OSError:
        pass
    for s in (src, dst):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def relay(listen_port, server_port):
    lsock = socket.socket()
    lsock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    lsock.bind(("127.0.0.1", listen_port))
    lsock.listen(16)

    def accept():
        while True:
            player, _ = lsock.accept()
            server = socket.create_connection(("127.0.0.1", server_port))
            for s in (player, server):
                s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            threading.Thread(target=pump, args=(player, server), daemon=True).start()
            threading.Thread(target=pump, args=(server, player), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()


def start_tap(listen, agent_port, log):
    return subprocess.Popen([sys.executable, os.path.join(TOOLS, "tap.py"), "--listen", str(listen), "--server",
                             "127.0.0.1:%d" % agent_port, "--log", log, "--quiet"])


def team(action, logs, *args):
    subprocess.run(["bash", os.path.join(ROOT, "scripts", action + "-team.sh"), "--logs", logs, *args],
                   check=action == "start", stdout=subprocess.DEVNULL)


def trainer(port, text):
    s = socket.create_connection(("127.0.0.1", port))
    s.sendall(frame(text.encode()))
    return s


def tapreport(*args):
    return subprocess.run([sys.executable, os.path.join(TOOLS, "tapreport.py"), *args], capture_output=True,
                          text=True).stdout


def report(log):
    """Writes the text report beside the log and returns the JSON one (the tool gives one or the other)."""
    with open(log.replace(".jsonl", ".txt").replace("tap-", "report-"), "w") as f:
        f.write(tapreport(log))
    return json.loads(tapreport("--json", log))


def tracks(log, sides):
    """Ground-truth positions per player, (now, x, y) in the left team's frame."""
    out = {}
    with open(log) as f:
        for line in f:
            if '"mypos"' not in line:
                continue
            r = json.loads(line)
            if r.get("dir") != "s2p" or r.get("now") is None:
                continue
            x, y = r["gt"]["mypos"][:2]
            if sides.get(r["player"]) == "right":
                x, y = -x, -y
            out.setdefault(r["player"], []).append((r["now"], x, y))
    return out


def at(track, now):
    i = min(bisect.bisect_left(track, (now,)), len(track) - 1)
    return track[i][1:]


def summary(name, rep, own, others):
    groups = {"1-2": 0, "3-6": 0, "7-11": 0}
    near = total = 0
    for p in rep["players"]:
        unum = p["unum"]
        key = "1-2" if unum <= 2 else "3-6" if unum <= 6 else "7-11"
        for fall in p["falls"]:
            total += 1
            groups[key] += 1
            t = fall["onset"] - BEFORE
            me = at(own[p["player"]], t)
            robots = [tr for q, tr in own.items() if q != p["player"]] + list(others.values())
            if any(math.dist(me, at(tr, t)) < NEAR for tr in robots if tr):
                near += 1
    print("%s: goals %s, falls %d (%s), with another robot within %.1f m: %d" % (
        name, rep["final_score"], total, ", ".join("%s: %d" % kv for kv in groups.items()), NEAR, near))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--agent-port", type=int, default=3100)
    ap.add_argument("--trainer-port", type=int, default=3200)
    ap.add_argument("--seconds", type=float, default=450.0)
    ap.add_argument("--out", required=True)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--against-itself", action="store_true")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    logs = {"D": os.path.join(a.out, "tap-D.jsonl"), "B": os.path.join(a.out, "tap-B.jsonl")}
    for log in logs.values():
        if os.path.exists(log):
            os.remove(log)
    taps = [start_tap(a.agent_port + 1, a.agent_port, logs["D"])]
    sides = ["D"]
    if a.against_itself:
        taps.append(start_tap(a.agent_port + 3, a.agent_port, logs["B"]))
        relay(a.agent_port + 2, a.agent_port + 3)
        sides.insert(0, "B")
    time.sleep(1)
    ports = {"D": a.agent_port + 1, "B": a.agent_port + 2}
    for side in sides:
        team("start", os.path.join(a.out, "logs-" + side), "--port", str(ports[side]), "--build", a.build)
        time.sleep(3)
    time.sleep(5)
    link = trainer(a.trainer_port, "(playMode KickOff_Left)")
    time.sleep(a.seconds)
    link.close()
    for side in sides:
        team("kill", os.path.join(a.out, "logs-" + side))
    for tap in taps:
        tap.send_signal(signal.SIGINT)
        tap.wait(10)
    reps = {s: report(logs[s]) for s in sides}
    pos = {s: tracks(logs[s], {p["player"]: p["side"] for p in reps[s]["players"]}) for s in sides}
    for s in sorted(sides, reverse=True):
        others = {} if len(sides) == 1 else pos["B" if s == "D" else "D"]
        summary("our team" if s == "D" else "the other team", reps[s], pos[s], others)


if __name__ == "__main__":
    main()
