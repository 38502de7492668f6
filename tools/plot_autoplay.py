#!/usr/bin/env python3
"""Plots the auto-player's days: coins held and the day's revenue, per day.

    build/bin/chaatara-sim --autoplay --days 30 --autoplay-upgrade ... > days.log
    python3 tools/plot_autoplay.py days.log economy.png

Reads the "autoplay: day=N served=S lost=L revenue=R coins=C ..." lines and
writes a PNG (no third-party modules): coins in gold, revenue in teal, the
days along the bottom, a grid line at every round step of the coins.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngplot import Canvas  # noqa: E402

W, H = 960, 540
LEFT, RIGHT, TOP, BOTTOM = 90, 30, 40, 60
INK = (59, 36, 24)
GRID = (226, 212, 190)
PAPER = (255, 248, 236)
COINS = (242, 165, 22)
REVENUE = (23, 112, 107)


def parse(lines):
    days = []
    for line in lines:
        m = re.search(r"autoplay: day=(\d+) .*revenue=(-?\d+) coins=(-?\d+)", line)
        if m:
            days.append((int(m.group(1)), int(m.group(2)), int(m.group(3))))
    return days


def short(v):
    return "%dk" % (v // 1000) if v >= 10000 else str(v)


def plot(days):
    c = Canvas(W, H, PAPER)
    top = max(max(r, k) for _, r, k in days) or 1
    step = 1
    while top / step > 8:
        step *= 5 if str(step)[0] == "2" else 2
    top = (top // step + 1) * step
    first, last = days[0][0], days[-1][0]
    span = max(1, last - first)

    def at(day, value):
        return (LEFT + (day - first) * (W - LEFT - RIGHT) / span, H - BOTTOM - value * (H - TOP - BOTTOM) / top)

    for v in range(0, top + 1, step):
        _, y = at(first, v)
        c.line(LEFT, y, W - RIGHT, y, GRID)
        c.text(8, y - 7, short(v), INK)
    for d, _, _ in days:
        x, _ = at(d, 0)
        if d == first or d == last or d % 5 == 0:
            c.text(x - 6, H - BOTTOM + 12, str(d), INK)
    c.line(LEFT, TOP, LEFT, H - BOTTOM, INK)
    c.line(LEFT, H - BOTTOM, W - RIGHT, H - BOTTOM, INK)
    for index, colour in ((2, COINS), (1, REVENUE)):
        points = [at(row[0], row[index]) for row in days]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            c.line(x0, y0, x1, y1, colour, 2)
        for x, y in points:
            c.dot(x, y, colour, 4)
    c.dot(LEFT + 20, 18, COINS, 5)
    c.text(LEFT + 32, 11, "coins", INK)
    c.dot(LEFT + 150, 18, REVENUE, 5)
    c.text(LEFT + 162, 11, "revenue", INK)
    c.text(W - RIGHT - 150, H - 26, "day", INK)
    return c.png()


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    with open(argv[1], encoding="utf-8", errors="replace") as f:
        days = parse(f)
    if not days:
        print("no 'autoplay: day=' lines in " + argv[1])
        return 1
    with open(argv[2], "wb") as f:
        f.write(plot(days))
    print("%d days plotted into %s" % (len(days), argv[2]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
