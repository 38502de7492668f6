#!/usr/bin/env python3
"""The pace of a working day in the real game under Xvfb: frames run and drawn in its first N seconds.

The game's frame report counts its whole life, so the game is run twice on new saves: once quit as the
first day starts, once N seconds later; the difference of the two reports is the day's share.

    python3 tools/idle_cpu/day_pace.py [--binary build/bin/chaatara] [--seconds 30] [--out DIR]
"""
import argparse
import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure as m  # noqa: E402

NUMBERS = re.compile(r"run=(\d+) drawn=(\d+)")


def run_day(args, x, display, xvfb_pid, templates, seconds, label):
    run = m.Run(args, x, display, "day", label, ["--frame-report"], xvfb_pid, templates)
    run.start()
    try:
        run.wait_window(args.boot_timeout)
        run.reach_main()
        run.tap_node("MainView/BtnStartANewDay")
        deadline = time.monotonic() + 60
        while not run.stdout_has("starts,"):  # "[Day]: day 1 starts, 90 seconds"
            run._check_alive()
            if time.monotonic() > deadline:
                raise m.MeasureError("the day did not start")
            time.sleep(0.1)
        c0, t0 = m.proc_cpu(run.proc.pid), time.monotonic()
        time.sleep(seconds)
        c1, t1 = m.proc_cpu(run.proc.pid), time.monotonic()
        run.shot("day.png")
    except BaseException:
        run.stop()
        raise
    _, frames = run.stop()
    found = NUMBERS.search(frames)
    if not found:
        raise m.MeasureError("no frame report from the game (%s)" % run.stderr_path)
    return int(found.group(1)), int(found.group(2)), t1 - t0, c1 - c0


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--binary", default=os.path.join(m.REPO, "build", "bin", "chaatara"))
    p.add_argument("--seconds", type=float, default=30)
    p.add_argument("--out", default=None)
    a = p.parse_args(argv)
    out = a.out or tempfile.mkdtemp(prefix="chaatara-day-pace-")
    args = m.parse_args(["--binary", a.binary, "--out", out])
    xvfb = m.Xvfb(args.screen_size)
    x = m.X(xvfb.display)
    roots = [os.path.join(os.path.dirname(args.binary), "Assets"), os.path.join(m.REPO, "Assets")]
    templates = m.Templates(roots)
    try:
        run0, drawn0, _, _ = run_day(args, x, xvfb.display, xvfb.proc.pid, templates, 0, "start")
        run1, drawn1, wall, cpu = run_day(args, x, xvfb.display, xvfb.proc.pid, templates, a.seconds, "day")
    finally:
        x.close()
        xvfb.stop()
    run, drawn = run1 - run0, drawn1 - drawn0
    print("day: %.1f s: %d frames run, %d drawn (%.1f drawn a second), %.1f%% of a core; pictures in %s"
          % (wall, run, drawn, drawn / wall, 100 * cpu / wall, out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
