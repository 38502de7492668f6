"""A small canvas for the tools' plots: dots, lines and a 3x5 pixel font,
written as an RGB PNG with the standard library alone (no plotting modules)."""

import struct
import zlib

# 3x5 glyphs, one string of rows each: the digits and the letters the plots use.
GLYPHS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001010010010",
    "8": "111101111101111", "9": "111101111001111", "k": "100101110101101", " ": "000000000000000",
    "c": "000111100100111", "o": "000111101101111", "i": "010000010010010", "n": "000110101101101",
    "s": "000111110011111", "r": "000111100100100", "e": "000111111100111", "v": "000101101101010",
    "u": "000101101101111", "d": "001001111101111", "a": "000111011101111", "y": "000101111001111",
    "m": "000111111101101", "t": "010111010010011", "l": "010010010010011",
}


class Canvas:
    def __init__(self, width, height, paper=(255, 255, 255)):
        self.w, self.h = width, height
        self.px = bytearray(bytes(paper) * (width * height))

    def dot(self, x, y, colour, r=1):
        """A square of side 2r-1 (r=1: one pixel) around (x, y)."""
        for yy in range(int(y) - r + 1, int(y) + r):
            for xx in range(int(x) - r + 1, int(x) + r):
                if 0 <= xx < self.w and 0 <= yy < self.h:
                    i = (yy * self.w + xx) * 3
                    self.px[i:i + 3] = bytes(colour)

    def line(self, x0, y0, x1, y1, colour, r=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, colour, r)

    def text(self, x, y, s, colour, scale=3):
        for ch in s:
            for i, bit in enumerate(GLYPHS.get(ch, GLYPHS[" "])):
                if bit == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            self.dot(x + (i % 3) * scale + dx, y + (i // 3) * scale + dy, colour)
            x += 4 * scale

    def png(self):
        row = self.w * 3
        raw = b"".join(b"\x00" + bytes(self.px[y * row:(y + 1) * row]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

    def save(self, path):
        with open(path, "wb") as f:
            f.write(self.png())
