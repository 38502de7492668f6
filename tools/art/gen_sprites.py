#!/usr/bin/env python3
"""Writes the generated sprites (SVG) and the atlas documents that list them.

    python3 tools/art/gen_sprites.py            # from the repository root

Icons go to Assets/GameRes/Sprites/UI/Icon/, dishes and kitchen food to
Sprites/Scene/Food/, equipment to Sprites/Scene/Equipment/. The tables look
every dish, ingredient and equipment picture up in the "Food" atlas, so all
three families are listed in Food.spriteatlas; the icons in Icon.spriteatlas.
ico_coin, ico_diamond and ico_energy are hand-drawn and kept as they are.
The build catalogues every file under Assets/GameRes by itself.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import equipment  # noqa: E402
import food  # noqa: E402
import icons  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = "Assets/GameRes/Sprites"
HAND_DRAWN_ICONS = ["ico_coin", "ico_diamond", "ico_energy"]

# A decoration's level picture is the street's own drawing, as rich as it is there.
LIMITS = {"icon": 40, "level_icon": 150, "food": 150, "equipment": 150}


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


def entry(name, rel, w, h, pivot):
    return {"name": name, "file": rel, "size": [w, h], "pivot": pivot}


def atlas_text(name, entries):
    lines = ['{', '  "name": "%s",' % name, '  "sprites": [']
    rows = []
    for e in entries:
        rows.append('    {"name": "%s", "file": "%s", "size": [%d, %d], "pivot": [%s, %s]}' % (
            e["name"], e["file"], e["size"][0], e["size"][1], fmt(e["pivot"][0]), fmt(e["pivot"][1])))
    lines.append(",\n".join(rows))
    lines += ['  ]', '}']
    return "\n".join(lines) + "\n"


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".") if v != int(v) else "%.1f" % v


def emit(name, svg, folder, limit, pivot, comment=None):
    n = svg.count()
    if n > limit:
        raise SystemExit("%s has %d elements (at most %d)" % (name, n, limit))
    rel = "%s/%s/%s.svg" % (SPRITES, folder, name)
    write(rel, svg.text(comment))
    return entry(name, rel, svg.w, svg.h, pivot)


def main():
    icon_entries = []
    for name in HAND_DRAWN_ICONS:
        icon_entries.append(entry(name, "%s/UI/Icon/%s.svg" % (SPRITES, name), 96, 96, [0.5, 0.5]))
    for name, make in icons.ICONS.items():
        icon_entries.append(emit(name, make(), "UI/Icon", LIMITS["icon"], [0.5, 0.5]))
    for name, make in icons.LEVEL_ICONS.items():
        icon_entries.append(emit(name, make(), "UI/Icon", LIMITS["level_icon"], [0.5, 0.5]))

    food_entries = []
    for name, make in food.DISHES.items():
        for lv in (1, 2, 3):
            food_entries.append(emit("%s_l%d" % (name, lv), make(lv), "Scene/Food", LIMITS["food"], [0.5, 0.5]))
    for name, make in food.FOODS.items():
        for lv in (1, 2, 3):
            food_entries.append(emit("%s_l%d" % (name, lv), make(lv), "Scene/Food", LIMITS["food"], [0.5, 0.5]))
    for name, make in equipment.EQUIPMENT.items():
        for lv in (1, 2, 3):
            # equipment stands on the counter: anchored at its bottom centre
            food_entries.append(emit("%s_l%d" % (name, lv), make(lv), "Scene/Equipment", LIMITS["equipment"],
                                     [0.5, 0.0]))

    write(SPRITES + "/Atlas/UI/Icon.spriteatlas", atlas_text("Icon", icon_entries))
    write(SPRITES + "/Atlas/Scene/Food.spriteatlas", atlas_text("Food", food_entries))
    print("%d icons, %d food and equipment sprites" % (len(icon_entries), len(food_entries)))


if __name__ == "__main__":
    main()
