#!/usr/bin/env python3
"""Plots coins and diamonds held per working day, from the timeline's output
and from the auto-player's lines, into one PNG (no plotting library needed).

  plot_progress.py OUT.png [--timeline NAME=FILE]... [--autoplay NAME=FILE]...

Each series is drawn in its own colour: coins in the upper panel, diamonds
(timeline only: the auto-player does not print them) in the lower one; a grey
tick marks every tenth day, and the left numbers give each panel's top.
"""
import re
import struct
import sys
import zlib

W, H, PAD = 1000, 640, 60
COLOURS = [(200, 60, 40), (40, 110, 190), (40, 150, 70), (150, 80, 170), (220, 150, 20)]
# A 3x5 font for the digits of the axes.
DIGITS = {"0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
          "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
          "8": "111101111101111", "9": "111101111001111"}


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
        m = re.search(r"autoplay: day=(\d+) .*coins=(\d+)", line)
        if m:
            days.append((int(m.group(1)), float(m.group(2)), None))
    return days


class Canvas:
    def __init__(self):
        self.px = bytearray(b"\xff" * (W * H * 3))

    def dot(self, x, y, c, r=1):
        for dx in range(-r, r + 1):
            for dy in range(-r, r + 1):
                xx, yy = int(x) + dx, int(y) + dy
                if 0 <= xx < W and 0 <= yy < H:
                    i = (yy * W + xx) * 3
                    self.px[i:i + 3] = bytes(c)

    def line(self, a, b, c):
        steps = int(max(abs(b[0] - a[0]), abs(b[1] - a[1]), 1))
        for s in range(steps + 1):
            t = s / steps
            self.dot(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, c)

    def text(self, x, y, s, c=(60, 60, 60), scale=3):
        for n, ch in enumerate(s):
            bits = DIGITS.get(ch)
            if not bits:
                continue
            for i, bit in enumerate(bits):
                if bit == "1":
                    for dx in range(scale):
                        for dy in range(scale):
                            self.dot(x + n * 4 * scale + (i % 3) * scale + dx, y + (i // 3) * scale + dy, c, 0)

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[y * W * 3:(y + 1) * W * 3]) for y in range(H))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(argv):
    out, series = argv[1], []
    args = argv[2:]
    for flag, value in zip(args[::2], args[1::2]):
        name, path = value.split("=", 1)
        series.append((name, timeline(path) if flag == "--timeline" else autoplay(path)))
    last = max(d for _, s in series for d, _, _ in s)
    panels = [(PAD, H // 2 - 20, 1), (H // 2 + 20, H - PAD, 2)]  # (top, bottom, field)
    c = Canvas()
    for top, bottom, field in panels:
        values = [v[field] for _, s in series for v in s if v[field] is not None]
        most = max(values) if values else 1
        c.line((PAD, bottom), (W - PAD, bottom), (120, 120, 120))
        c.line((PAD, top), (PAD, bottom), (120, 120, 120))
        c.text(4, top, str(int(most)))
        for d in range(10, last + 1, 10):
            x = PAD + (W - 2 * PAD) * d / last
            c.line((x, bottom), (x, bottom + 8), (120, 120, 120))
            c.text(x - 8, bottom + 12, str(d))
        for n, (_, s) in enumerate(series):
            pts = [(PAD + (W - 2 * PAD) * d / last, bottom - (bottom - top) * v[field] / most) for d, *_ in s
                   for v in [(d,) + tuple(_)] if v[field] is not None]
            for a, b in zip(pts, pts[1:]):
                c.line(a, b, COLOURS[n % len(COLOURS)])
    c.png(out)
    for n, (name, s) in enumerate(series):
        print(f"{name}: colour {COLOURS[n % len(COLOURS)]}, {len(s)} days")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
