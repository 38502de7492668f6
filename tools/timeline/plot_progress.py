#!/usr/bin/env python3
"""Plots coins and diamonds held per working day, from the timeline's output
and from the auto-player's lines, into one PNG (no plotting library needed).

  plot_progress.py OUT.png [--timeline NAME=FILE]... [--autoplay NAME=FILE]...

Each series is drawn in its own colour: coins in the upper panel, diamonds
in the lower one (auto-player lines without them leave that panel out); a grey
tick marks every tenth day, and the left numbers give each panel's top.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngplot import Canvas  # noqa: E402

W, H, PAD = 1000, 640, 60
COLOURS = [(200, 60, 40), (40, 110, 190), (40, 150, 70), (150, 80, 170), (220, 150, 20)]
GREY = (120, 120, 120)
TEXT = (60, 60, 60)


def timeline(path):
    days = []
    for line in open(path, encoding="utf-8"):
        parts = line.split()
        if len(parts) >= 9 and parts[0].isdigit():
            days.append((int(parts[0]), float(parts[7]), float(parts[8])))
    return days


def autoplay(path):
    days = []
    for line in open(path, encoding="utf-8"):
        m = re.search(r"autoplay: day=(\d+) .*coins=(\d+)(?: diamonds=(\d+))?", line)
        if m:
            diamonds = float(m.group(3)) if m.group(3) is not None else None
            days.append((int(m.group(1)), float(m.group(2)), diamonds))
    return days


def main(argv):
    out, series = argv[1], []
    args = argv[2:]
    for flag, value in zip(args[::2], args[1::2]):
        name, path = value.split("=", 1)
        series.append((name, timeline(path) if flag == "--timeline" else autoplay(path)))
    last = max(d for _, s in series for d, _, _ in s)
    panels = [(PAD, H // 2 - 20, 1), (H // 2 + 20, H - PAD, 2)]  # (top, bottom, field)
    c = Canvas(W, H)
    for top, bottom, field in panels:
        values = [v[field] for _, s in series for v in s if v[field] is not None]
        most = max(values) if values else 1
        c.line(PAD, bottom, W - PAD, bottom, GREY)
        c.line(PAD, top, PAD, bottom, GREY)
        c.text(4, top, str(int(most)), TEXT)
        for d in range(10, last + 1, 10):
            x = PAD + (W - 2 * PAD) * d / last
            c.line(x, bottom, x, bottom + 8, GREY)
            c.text(x - 8, bottom + 12, str(d), TEXT)
        for n, (_, s) in enumerate(series):
            pts = [(PAD + (W - 2 * PAD) * d / last, bottom - (bottom - top) * v[field] / most) for d, *_ in s
                   for v in [(d,) + tuple(_)] if v[field] is not None]
            for a, b in zip(pts, pts[1:]):
                c.line(a[0], a[1], b[0], b[1], COLOURS[n % len(COLOURS)], 2)
    c.save(out)
    for n, (name, s) in enumerate(series):
        print(f"{name}: colour {COLOURS[n % len(COLOURS)]}, {len(s)} days")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
