#!/usr/bin/env python3
"""Writes the UI and scene art (SVG) and the atlas documents that list them.

    python3 tools/art/gen_ui_scene_art.py        # from anywhere

Atlases written (each SVG lands in a folder named after its atlas):
  UI/Common.spriteatlas       frames, buttons, toggles, bars, counters, stars, glyphs, effects
  UI/Loading.spriteatlas      the loading screen background and the logo
  Scene/MainScene.spriteatlas the main scene background (inside the truck)
  Scene/OutSide.spriteatlas   the street scene, the truck and every surroundings level
The build catalogues every file under Assets/GameRes by itself.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scene_art  # noqa: E402
import ui_common  # noqa: E402
from uikit import count_elements  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = "Assets/GameRes/Sprites"

ATLASES = [
    ("UI/Common", "UI/Common", ui_common.sprites),
    ("UI/Loading", "UI/Loading", scene_art.loading_sprites),
    ("Scene/MainScene", "Scene/MainScene", scene_art.main_sprites),
    ("Scene/OutSide", "Scene/OutSide", scene_art.outside_sprites),
]


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


def main():
    problems = []
    for atlas, folder, make in ATLASES:
        entries = []
        names = set()
        for s in make():
            if s.name in names:
                problems.append("%s: %s twice" % (atlas, s.name))
            names.add(s.name)
            if s.name.startswith("ico_") and count_elements(s.text) > 40:
                problems.append("%s: %s has %d elements" % (atlas, s.name, count_elements(s.text)))
            rel = "%s/%s/%s.svg" % (SPRITES, folder, s.name)
            write(rel, s.text)
            e = {"name": s.name, "file": rel, "size": [round(s.w * s.scale), round(s.h * s.scale)]}
            if s.scale != 1:
                e["pixelsPerUnit"] = 100 * s.scale
            if s.pivot:
                e["pivot"] = s.pivot
            if s.border:
                e["border"] = s.border
            entries.append(e)
        name = atlas.split("/")[-1]
        lines = ["{", '  "name": "%s",' % name, '  "sprites": [']
        lines.append(",\n".join("    " + json.dumps(e, separators=(", ", ": ")) for e in entries))
        lines += ["  ]", "}", ""]
        write("%s/Atlas/%s.spriteatlas" % (SPRITES, atlas), "\n".join(lines))
        print("%-18s %3d sprites" % (atlas, len(entries)))
    if problems:
        print("\n".join(problems))
        return 1
    return 0


def listing():
    """The sprite list as a table (for notes)."""
    for atlas, _, make in ATLASES:
        for s in make():
            b = "" if not s.border else "[%s]" % ",".join(str(v) for v in s.border)
            size = "%dx%d" % (s.w, s.h) if s.scale == 1 else "%dx%d (drawn %dx%d, ppu %g)" % (
                s.w * s.scale, s.h * s.scale, s.w, s.h, 100 * s.scale)
            print("%s | %s | %s | %s | %s" % (atlas, s.name, size, b, s.use))


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--list":
        listing()
        sys.exit(0)
    sys.exit(main())
