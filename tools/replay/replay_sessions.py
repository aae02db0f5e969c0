#!/usr/bin/env python3
"""Replays the recorded perception sessions to the player programs and keeps
everything they answer, so that two builds can be compared frame for frame.

For every recording under tests/fixtures/perception/, program and uniform
number, a stand-in server on 127.0.0.1 accepts the player, sends the
recording's messages as frames, then closes its sending side; the player
ends on that. The frames the player sent (one per line), its standard output
and its standard error go to OUT/<program>-<recording>-<unum>-<variant>.*.

Variants: "recorded" sends the messages as they are; "modes" replaces the
play mode of every message after the 150th by each play mode in turn, ten
messages each, so that every handler of every role runs on real vision.

    python3 tools/replay/replay_sessions.py --out BEFORE
    ... change, rebuild ...
    python3 tools/replay/replay_sessions.py --out AFTER
    diff -r BEFORE AFTER && echo same
"""
import argparse
import os
import re
import socket
import struct
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RECORDINGS = os.path.join(ROOT, "tests", "fixtures", "perception")
PROGRAMS = ["rovan", "rovan-penalty", "rovan-keeper"]
UNUMS = [1, 2, 3, 5, 7, 9, 11]
PLAY_MODES = ["KickIn_Left", "KickIn_Right", "free_kick_left", "free_kick_right", "goal_kick_left",
              "goal_kick_right", "corner_kick_left", "corner_kick_right", "offside_left", "offside_right",
              "KickOff_Right", "PlayOn", "Goal_Right", "PlayOn", "GameOver"]
PM = re.compile(r"\(pm [A-Za-z_]+\)")


def read_recording(name):
    with open(os.path.join(RECORDINGS, name + ".txt"), encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip()]


def with_modes(messages):
    out = []
    for i, m in enumerate(messages):
        if i >= 150:
            mode = PLAY_MODES[((i - 150) // 10) % len(PLAY_MODES)]
            m = PM.sub("(pm %s)" % mode, m)
        out.append(m)
    return out


def frame(text):
    data = text.encode("utf-8")
    return struct.pack("!I", len(data)) + data


def read_frames(conn, frames):
    buf = b""
    while True:
        chunk = conn.recv(65536)
        if not chunk:
            return
        buf += chunk
        while len(buf) >= 4:
            (n,) = struct.unpack("!I", buf[:4])
            if len(buf) < 4 + n:
                break
            frames.append(buf[4:4 + n].decode("utf-8", "replace"))
            buf = buf[4 + n:]


def replay(build, out, program, recording, unum, variant):
    messages = read_recording(recording)
    if variant == "modes":
        messages = with_modes(messages)
    stem = os.path.join(out, "%s-%s-%d-%s" % (program, recording, unum, variant))
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    listener.settimeout(10)
    port = listener.getsockname()[1]
    with open(stem + ".out", "wb") as so, open(stem + ".err", "wb") as se:
        player = subprocess.Popen([os.path.join(build, program), "--unum", str(unum), "--port", str(port)],
                                  cwd=ROOT, stdout=so, stderr=se)
        conn, _ = listener.accept()
        listener.close()
        frames = []
        reader = threading.Thread(target=read_frames, args=(conn, frames))
        reader.start()
        conn.sendall(b"".join(frame(m) for m in messages))
        conn.shutdown(socket.SHUT_WR)
        status = player.wait(timeout=60)
        reader.join(timeout=10)
        conn.close()
    # The port changes from run to run; the rest must not.
    for suffix in (".out", ".err"):
        with open(stem + suffix, "rb") as f:
            text = f.read()
        with open(stem + suffix, "wb") as f:
            f.write(text.replace(b"127.0.0.1:%d" % port, b"127.0.0.1:PORT"))
    with open(stem + ".frames", "w", encoding="utf-8") as f:
        for fr in frames:
            f.write(fr + "\n")
        f.write("exit %d\n" % status)
    return stem, len(frames), status


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", required=True, help="folder for the results (created)")
    ap.add_argument("--build", default=os.path.join(ROOT, "build"), help="build folder (default build/)")
    ap.add_argument("--programs", nargs="+", default=PROGRAMS)
    ap.add_argument("--unums", nargs="+", type=int, default=UNUMS)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    recordings = sorted(f[:-4] for f in os.listdir(RECORDINGS) if f.endswith(".txt") and ".events" not in f)
    jobs = [(p, r, u, v) for p in args.programs for r in recordings for u in args.unums
            for v in ("recorded", "modes")]
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        results = list(pool.map(lambda j: replay(os.path.abspath(args.build), args.out, *j), jobs))
    total = sum(n for _, n, _ in results)
    print("%d runs, %d frames, written to %s" % (len(results), total, args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
