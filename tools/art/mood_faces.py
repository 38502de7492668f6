#!/usr/bin/env python3
"""The patience faces of the order bubble: one glyph per mood, beside the
patience bar, so that the bar's colour is never the only cue.

    python3 tools/art/mood_faces.py       # writes the SVGs and their atlas (Mood.spriteatlas)

  Sprites/Scene/Mood/cus_mood_<mood>.svg   64x64, mood happy, normal, sad or angry

Brows and mouth carry the mood in greyscale; the disc's colour follows the
bar's fills (warm yellow going to red).
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import C, INK, WHITE, Svg, d, mix  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = "Assets/GameRes"
OUT = RES + "/Sprites/Scene/Mood"
ATLAS = RES + "/Sprites/Atlas/Scene/Mood.spriteatlas"
MOODS = ["happy", "normal", "sad", "angry"]
SIZE = 64
DISC = {"happy": C["curry"], "normal": mix(C["curry"], C["cream"], 0.45), "sad": mix(C["wood_hi"], C["grey"], 0.3),
        "angry": C["awning"]}
TEAR = "#7FC4E8"


def face(mood):
    s = Svg(SIZE, SIZE, outline=3, inner=2)
    base = DISC[mood]
    fill = s.rad([("0%", mix(base, WHITE, 0.35)), ("100%", mix(base, INK, 0.18))])
    s.circle(32, 33, 27, fill, sw=3)
    s.shine(d("M", 16, 22, "Q", 20, 13, 30, 11), w=3, op=0.7)
    if mood == "happy":
        for x in (23, 41):
            s.line(d("M", x - 5, 29, "Q", x, 22, x + 5, 29), INK, sw=3)
        s.path(d("M", 19, 37, "L", 45, 37, "Q", 45, 51, 32, 51, "Q", 19, 51, 19, 37, "Z"),
               fill=mix(INK, C["curry_red"], 0.3), sw=2)
        s.fillp(d("M", 25, 46, "Q", 32, 41, 39, 46, "Q", 32, 50, 25, 46, "Z"), mix(C["awning"], C["cream"], 0.3))
    elif mood == "normal":
        for x in (23, 41):
            s.ellipse(x, 28, 3, 4, INK, stroke=None)
        for x0, x1 in ((18, 28), (36, 46)):
            s.line(d("M", x0, 20, "L", x1, 20), INK, sw=3)
        s.line(d("M", 22, 42, "L", 42, 42), INK, sw=3.5)
    elif mood == "sad":
        for x in (23, 41):
            s.ellipse(x, 30, 3, 3.5, INK, stroke=None)
        s.line(d("M", 17, 25, "L", 28, 20), INK, sw=3)
        s.line(d("M", 36, 20, "L", 47, 25), INK, sw=3)
        s.line(d("M", 22, 47, "Q", 32, 38, 42, 47), INK, sw=3.5)
        s.path(d("M", 46, 33, "Q", 43, 39, 44, 41, "Q", 46, 44, 48, 41, "Q", 49, 39, 46, 33, "Z"), fill=TEAR, sw=1.5)
    elif mood == "angry":
        for x, k in ((23, 1), (41, -1)):
            s.fillp(d("M", x - 5, 28 - k, "L", x + 5, 28 + k, "Q", x + 4, 34, x, 34, "Q", x - 4, 34, x - 5, 28 - k,
                      "Z"), INK)
        s.path(d("M", 15, 18, "L", 29, 25, "L", 28, 28, "L", 14, 22, "Z"), fill=INK, sw=1.5)
        s.path(d("M", 49, 18, "L", 35, 25, "L", 36, 28, "L", 50, 22, "Z"), fill=INK, sw=1.5)
        s.rect(21, 39, 22, 9, 4, C["cream"], sw=2.5)
        s.line(d("M", 22, 43.5, "L", 42, 43.5), INK, sw=1.5)
        for x in (27.5, 32, 36.5):
            s.line(d("M", x, 40, "L", x, 47), INK, sw=1.5)
    return s.text("patience face: %s" % mood)


def main():
    os.makedirs(os.path.join(ROOT, OUT), exist_ok=True)
    sprites = []
    for mood in MOODS:
        name = "cus_mood_%s" % mood
        rel = "%s/%s.svg" % (OUT, name)
        with open(os.path.join(ROOT, rel), "w", newline="\n") as f:
            f.write(face(mood))
        sprites.append({"name": name, "file": rel, "size": [SIZE, SIZE], "pivot": [0.5, 0.5]})
    with open(os.path.join(ROOT, ATLAS), "w", newline="\n") as f:
        f.write(json.dumps({"name": "Mood", "sprites": sprites}, indent=2) + "\n")
    print("Mood.spriteatlas, %d faces" % len(sprites))
    return 0


if __name__ == "__main__":
    sys.exit(main())
