#!/usr/bin/env python3
"""Plots the auto-player's days: coins held and the day's revenue, per day.

    build/bin/chaatara-sim --autoplay --days 30 --autoplay-upgrade ... > days.log
    python3 tools/plot_autoplay.py days.log economy.png

Reads the "autoplay: day=N served=S lost=L revenue=R coins=C ..." lines and
writes a PNG (no third-party modules): coins in gold, revenue in teal, the
days along the bottom, a grid line at every round step of the coins.
"""

import re
import struct
import sys
import zlib

W, H = 960, 540
LEFT, RIGHT, TOP, BOTTOM = 90, 30, 40, 60
INK = (59, 36, 24)
GRID = (226, 212, 190)
PAPER = (255, 248, 236)
COINS = (242, 165, 22)
REVENUE = (23, 112, 107)

# 3x5 digits and the few letters of the legend, one string of rows each.
GLYPHS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001010010010",
    "8": "111101111101111", "9": "111101111001111", "k": "100101110101101", " ": "000000000000000",
    "c": "000111100100111", "o": "000111101101111", "i": "010000010010010", "n": "000110101101101",
    "s": "000111110011111", "r": "000111100100100", "e": "000111111100111", "v": "000101101101010",
    "u": "000101101101111", "d": "001001111101111", "a": "000111011101111", "y": "000101111001111",
}


def parse(lines):
    days = []
    for line in lines:
        m = re.search(r"autoplay: day=(\d+) .*revenue=(-?\d+) coins=(-?\d+)", line)
        if m:
            days.append((int(m.group(1)), int(m.group(2)), int(m.group(3))))
    return days


class Canvas:
    def __init__(self):
        self.px = [list(PAPER) * W for _ in range(H)]

    def dot(self, x, y, c, r=1):
        for yy in range(int(y) - r + 1, int(y) + r):
            for xx in range(int(x) - r + 1, int(x) + r):
                if 0 <= xx < W and 0 <= yy < H:
                    self.px[yy][xx * 3:xx * 3 + 3] = c

    def line(self, x0, y0, x1, y1, c, r=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, c, r)

    def text(self, x, y, s, c, scale=3):
        for ch in s:
            rows = GLYPHS.get(ch, GLYPHS[" "])
            for i, bit in enumerate(rows):
                if bit == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            self.dot(x + (i % 3) * scale + dx, y + (i // 3) * scale + dy, c)
            x += 4 * scale

    def png(self):
        raw = b"".join(b"\x00" + bytes(row) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def short(v):
    return "%dk" % (v // 1000) if v >= 10000 else str(v)


def plot(days):
    c = Canvas()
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
