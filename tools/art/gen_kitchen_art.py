#!/usr/bin/env python3
"""Writes the cooking scene's art: the kitchen (backgrounds, storages, tray,
bin, steam, the rice cooker's looks), the customers (parts, faces, bubble,
patience bar) and the customers' puppet rigs.

    python3 tools/art/gen_kitchen_art.py        # from anywhere

  Sprites/Scene/Kitchen/   -> Sprites/Atlas/Scene/Kitchen.spriteatlas
  Sprites/Scene/Customer/  -> Sprites/Atlas/Scene/Customer.spriteatlas
  Skeleton/Role/<kind>.puppet, one per customer kind
The build catalogues every file under Assets/GameRes by itself.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import customer_rigs  # noqa: E402
import customers  # noqa: E402
import kitchen  # noqa: E402
import tea_art  # noqa: E402
from uikit import count_elements  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = "Assets/GameRes"
SPRITES = RES + "/Sprites"
LIMIT = 150  # elements per equipment piece, storage or customer part


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


def atlas(name, entries):
    lines = ["{", '  "name": "%s",' % name, '  "sprites": [']
    lines.append(",\n".join("    " + json.dumps(e, separators=(", ", ": ")) for e in entries))
    lines += ["  ]", "}", ""]
    write("%s/Atlas/Scene/%s.spriteatlas" % (SPRITES, name), "\n".join(lines))


def entry(name, folder, w, h, pivot, border=None):
    e = {"name": name, "file": "%s/Scene/%s/%s.svg" % (SPRITES, folder, name), "size": [w, h], "pivot": pivot}
    if border:
        e["border"] = border
    return e


def main():
    problems = []

    def check(name, text):
        if count_elements(text) > LIMIT and not name.startswith("bg_"):
            problems.append("%s has %d elements" % (name, count_elements(text)))

    # kitchen
    entries = []
    for sp in kitchen.background_sprites():
        write("%s/Scene/Kitchen/%s.svg" % (SPRITES, sp.name), sp.text)
        entries.append(entry(sp.name, "Kitchen", sp.w, sp.h, sp.pivot))
    for name, s, pivot in kitchen.kitchen_sprites():
        text = s.text()
        check(name, text)
        write("%s/Scene/Kitchen/%s.svg" % (SPRITES, name), text)
        entries.append(entry(name, "Kitchen", s.w, s.h, pivot))
    atlas("Kitchen", entries)
    print("Kitchen   %3d sprites" % len(entries))
    # The tea pot's and grinder's sprites join the same atlas.
    tea_art.main()

    # customers
    entries = []
    for name, s, kind in customers.customer_parts():
        text = s.text(customers.pivot_comment(kind))
        check(name, text)
        write("%s/Scene/Customer/%s.svg" % (SPRITES, name), text)
        entries.append(entry(name, "Customer", s.w, s.h, customers.atlas_pivot(kind)))
    for name, s, pivot, border in customers.bubble_sprites():
        text = s.text()
        write("%s/Scene/Customer/%s.svg" % (SPRITES, name), text)
        entries.append(entry(name, "Customer", s.w, s.h, pivot, border))
    atlas("Customer", entries)
    print("Customer  %3d sprites" % len(entries))

    for _, name, text in customer_rigs.puppets():
        write("%s/Skeleton/Role/%s.puppet" % (RES, name), text)
    print("Puppets   %3d" % len(customer_rigs.puppets()))

    if problems:
        print("\n".join(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
