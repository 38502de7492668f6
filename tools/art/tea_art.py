#!/usr/bin/env python3
"""The tea pot's and the masala grinder's stations: their sprites (cups with
their four looks and brewing light, the grinder without its crank, the crank,
the cog its turning shows, the fill pictures), the crank's puppet, and the
station and product templates the scene generator writes.

    python3 tools/art/tea_art.py      # sprites, Kitchen atlas entries, puppet

The sprites go to Sprites/Scene/Kitchen/ and are merged into the Kitchen
atlas by name (entries of other generators stay as they are).
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import equipment  # noqa: E402
import food  # noqa: E402
from svgkit import C, INK, WHITE, Svg, d, mix  # noqa: E402
from scenedoc import collider as _collider, comp as _comp, node as _node, sprite as _sprite  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = "Assets/GameRes"
KIT = RES + "/Sprites/Atlas/Scene/Kitchen.spriteatlas"
FOOD = RES + "/Sprites/Atlas/Scene/Food.spriteatlas"
CRANK_PUPPET = RES + "/Skeleton/Equipment/eq_masala_crank.puppet"
LEVELS = (1, 2, 3)
LV = equipment.LV
MASALA = food.MASALA
MASALA_HI = food.MASALA_HI

# grinder frame (256 x 256, pivot bottom centre): the crank's axle
AXLE = (128, 44)
CUP_W, CUP_H = 96, 112


# ---------------------------------------------------------------- cups
def saucer(s, lv):
    fill = C["steel"] if lv == 1 else (C["cream"] if lv == 2 else C["curry"])
    s.ellipse(48, 100, 42, 9, mix(fill, INK, 0.25), sw=4)
    s.ellipse(48, 97, 36, 6, fill, stroke=None)


def cup(lv, look):
    """look: empty, busy (tea pouring in), full (steaming), leave (the saucer
    with a ring where the carried cup stood)."""
    s = Svg(CUP_W, CUP_H, outline=4, inner=2.5)
    saucer(s, lv)
    if look == "leave":
        s.ellipse(48, 96, 24, 5, mix(C["tea"], C["cream"], 0.55), stroke=None, op=0.8)
        s.ellipse(48, 96, 18, 3, mix(C["tea"], C["cream"], 0.3), stroke=None, op=0.8)
        return s
    s.scaled(48, 98, 0.86)
    food.kulhad(s, lv, 48, 40, 58, 32, 24, with_tea=look in ("busy", "full"))
    s.close()
    if look == "busy":
        # the stream from the pot's spout
        s.path(d("M", 52, 0, "C", 54, 12, 50, 22, 50, 38), stroke=INK, sw=14)
        s.path(d("M", 52, 0, "C", 54, 12, 50, 22, 50, 38), stroke=C["tea"], sw=8)
    if look == "full":
        for x0 in (36, 58):
            s.path(d("M", x0, 32, "C", x0 - 8, 22, x0 + 8, 14, x0, 4), stroke=WHITE, sw=4, op=0.85)
    return s


def light(on):
    """The cup's brewing light: amber and glowing while it brews, dark when not."""
    s = Svg(48, 48, outline=3, inner=2)
    if on:
        s.circle(24, 24, 22, C["curry"], stroke=None, op=0.35)
        s.circle(24, 24, 12, C["curry"], sw=3)
        s.shine(d("M", 18, 19, "Q", 20, 15, 25, 15), w=3, op=0.9)
    else:
        # an unlit lamp: a small dim bulb, so it does not read as a wheel
        s.circle(24, 24, 8, mix(C["curry"], C["steel_sh"], 0.7), sw=2.5, op=0.8)
    return s


# ---------------------------------------------------------------- grinder
CRANK_BITS = ("M 128 44 L 200 44", 'cx="128" cy="44" r="10"', 'x="190" y="12"', "M 196 20 L 196 32",
              "M 128 74 L 128 44")


def grinder_body(lv):
    """The level's grinder without its crank; the shaft reaches the axle at
    every level, where the turning crank sits."""
    whole = equipment.masala_grinder(lv)
    s = Svg(whole.w, whole.h, outline=whole.ow, inner=whole.iw)
    s.defs = list(whole.defs)
    s.els = [e for e in whole.els if not any(bit in e for bit in CRANK_BITS)]
    top = 244 - (244 - 74) * LV[lv]
    s.path(d("M", AXLE[0], top, "L", AXLE[0], AXLE[1]), stroke=INK, sw=14)
    s.path(d("M", AXLE[0], top, "L", AXLE[0], AXLE[1]), stroke=C["steel"], sw=6)
    # the cog window the turning shows through
    s.circle(92, 146, 17, equipment.EMPTY, sw=4)
    return s


def crank(lv):
    """The arm and its knob, to the right of the axle (the rotation pivot)."""
    s = Svg(160, 64, outline=5, inner=3)
    ax, ay = 32, 32
    k = LV[lv]
    reach = 72 * k + 8
    s.path(d("M", ax, ay, "L", ax + reach, ay), stroke=INK, sw=14)
    s.path(d("M", ax, ay, "L", ax + reach, ay), stroke=C["steel_hi"] if lv < 3 else C["curry"], sw=6)
    s.circle(ax, ay, 10, C["steel"] if lv < 3 else C["curry"])
    knob = C["wood"] if lv == 1 else (C["awning"] if lv == 2 else C["teal"])
    s.rect(ax + reach - 12, ay - 18, 24, 36, 11, knob)
    s.shine(d("M", ax + reach - 5, ay - 10, "L", ax + reach - 5, ay + 2), w=4, op=0.7)
    return s, [round(ax / 160, 4), 0.5]


def cog():
    s = Svg(32, 32, outline=3, inner=2)
    s.path(s.star(16, 16, 14, 10, n=8), fill=C["steel_hi"], sw=2.5)
    s.circle(16, 16, 4, C["steel_sh"], sw=2)
    return s


def fill_picture(lv, portions):
    """Masala heaped in the grinder's dish: one heap per portion ready."""
    s = Svg(192, 64, outline=4, inner=2.5)
    dish = C["wood"] if lv == 1 else (C["copper"] if lv == 2 else C["curry"])
    s.ellipse(96, 46, 88, 15, mix(dish, INK, 0.3), sw=4)
    s.ellipse(96, 42, 80, 10, dish, stroke=None)
    for i in range(portions):
        x = 36 + i * 40
        heap = d("M", x - 18, 44, "C", x - 12, 30, x - 6, 20, x, 20, "C", x + 6, 20, x + 12, 30, x + 18, 44, "Z")
        s.path(heap, fill=MASALA, sw=3)
        s.fillp(d("M", x - 10, 38, "C", x - 8, 30, x - 4, 24, x, 24, "C", x - 3, 30, x - 5, 34, x - 10, 38, "Z"),
                MASALA_HI)
    return s


def sprites():
    """[(name, svg, pivot)]"""
    out = [("eq_tea_light_on", light(True), [0.5, 0.5]), ("eq_tea_light_off", light(False), [0.5, 0.5]),
           ("eq_masala_cog", cog(), [0.5, 0.5])]
    for lv in LEVELS:
        for look in ("empty", "busy", "full", "leave"):
            out.append(("eq_tea_cup_l%d_%s" % (lv, look), cup(lv, look), [0.5, 0.0]))
        out.append(("eq_masala_grinder_body_l%d" % lv, grinder_body(lv), [0.5, 0.0]))
        c, pivot = crank(lv)
        out.append(("eq_masala_crank_l%d" % lv, c, pivot))
        for n in (1, 2, 3, 4):
            out.append(("eq_masala_fill_%d_l%d" % (n, lv), fill_picture(lv, n), [0.5, 0.0]))
    return out


def crank_puppet():
    """One bone, the cog; "crank" turns it one full turn clockwise in 2 seconds."""
    return {
        "pixelsPerUnit": 100,
        "atlas": KIT,
        "bones": [{"name": "root"}, {"name": "cog", "parent": "root"}],
        "slots": [{"name": "cog", "bone": "cog", "attachment": "eq_masala_cog"}],
        "attachments": {},
        "animations": {"crank": {"duration": 2, "bones": {"cog": {"rotate": [
            {"time": 0, "angle": 0}, {"time": 0.5, "angle": -90}, {"time": 1, "angle": -180},
            {"time": 1.5, "angle": -270}, {"time": 2, "angle": -360}]}}}},
    }


# ---------------------------------------------------------------- templates
def _look(path, eid, stem, order, layer="Equipment", **kw):
    names = [stem % lv for lv in LEVELS]
    return _node(path.split("/")[-1], comps=[
        _sprite(KIT, names[0], layer, order),
        _comp("FoodSpriteSkin", skinType="Equipment", id=eid, spriteRenderer=path, initType="Item",
              items=[{"Level": lv, "SpriteAtlas": KIT, "Sprite": n} for lv, n in zip(LEVELS, names)]),
    ], **kw)


CUP_X = [-0.9, 0.0, 0.9]
CUP_Y = 0.0
CUP_SCALE = 0.88


def tea_pot_station():
    """The pot on its burner behind a row of three cups; the level's capacity
    shows that many of them."""
    r = "TeaPot"
    cups = []
    for i, x in enumerate(CUP_X):
        c = "%s/Cups/Cup%d" % (r, i)
        looks = []
        for look in ("empty", "busy", "full", "leave"):
            looks.append(_look("%s/%s" % (c, look.capitalize()), 1006, "eq_tea_cup_l%%d_%s" % look, 6,
                               active=look == "empty"))
        lamp = _node("Light", pos=(0.46, 0.62), scale=1.1, comps=[
            _comp("SwitchItem", on=c + "/Light/On", off=c + "/Light/Off", isOn=False)], children=[
            _node("On", active=False, comps=[_sprite(KIT, "eq_tea_light_on", "Equipment", 7)]),
            _node("Off", comps=[_sprite(KIT, "eq_tea_light_off", "Equipment", 7)]),
        ])

        def style(shown):
            return {"items": [{"Item": "%s/%s" % (c, lk.capitalize()), "IsVisible": lk == shown}
                              for lk in ("empty", "busy", "full", "leave")]}

        cups.append(_node("Cup%d" % i, pos=(x, CUP_Y), scale=CUP_SCALE, comps=[
            _comp("TeaCupItem", lightItem=c + "/Light", emptyStyle=style("empty"), busyStyle=style("busy"),
                  fullStyle=style("full"), leaveStyle=style("leave")),
        ], children=looks + [lamp]))
    pot = _node("Pot", pos=(-0.1, 0.62), scale=0.9, comps=[
        _sprite(FOOD, "eq_tea_pot_l1", "Equipment", 1),
        _comp("FoodSpriteSkin", skinType="Equipment", id=1006, spriteRenderer=r + "/Pot", initType="Item",
              items=[{"Level": lv, "SpriteAtlas": FOOD, "Sprite": "eq_tea_pot_l%d" % lv} for lv in LEVELS]),
    ])
    place = _node("TeaPlace", comps=[
        _comp("TeaPlace", teaGenTrans=r + "/TeaPlace/Gen", teaEquip=r),
        # the row of cups: a tap on a full one takes its tea
        _collider(2.5, 1.0, 0, 0.45),
    ], children=[_node("Gen", pos=(0, 0.5))])
    return _node(r, comps=[
        _comp("TeaEquipment", equipmentId=1006, cups=["%s/Cups/Cup%d" % (r, i) for i in range(len(CUP_X))]),
        # the pot above the cups: a tap brews, masala is dropped on it
        _collider(2.3, 1.7, -0.1, 1.95),
    ], children=[pot, _node("Cups", children=cups), place])


def masala_grinder_station():
    r = "MasalaGrinder"
    k = 1 / 100
    axle = (0, (256 - AXLE[1]) * k)
    fills = [_look("%s/Fill%d" % (r, n), 1002, "eq_masala_fill_%d_l%%d" % n, 4, active=False) for n in (1, 2, 3, 4)]
    for f in fills:
        f["transform"] = {"position": [0, -0.1], "scale": [1.15, 1.15, 1]}
    body = _look(r + "/Body", 1002, "eq_masala_grinder_body_l%d", 1)
    cog = _node("Cog", pos=((92 - 128) * k, (256 - 146) * k), comps=[
        _comp("Puppet", dataAddress=CRANK_PUPPET, sortingLayerName="Equipment", sortingOrder=2)])
    crank = _node("Crank", pos=axle, comps=[
        _comp("Rocker", anim=r + "/Cog", topTrans=r + "/Crank/Handle", masalaEquip=r),
        # the crank's reach: a finger turns it about the axle
        _collider(1.7, 1.6),
    ], children=[
        _look(r + "/Crank/Arm", 1002, "eq_masala_crank_l%d", 3),
        _node("Handle", pos=(0.72, 0)),
    ])
    return _node(r, comps=[
        _comp("MasalaEquipment", equipmentId=1002, masalaList=["%s/Fill%d" % (r, n) for n in (1, 2, 3, 4)],
              rocker=r + "/Crank", amountPerAngle=0.001, outputTime=1),
        # the drum and the dish, below the crank's reach: a tap pulls out a portion
        _collider(2.2, 1.25, 0, 0.6),
    ], children=[body, cog] + fills + [crank])


def masala_portion():
    r = "Masala"
    return _node(r, comps=[
        _comp("Masala", id=100011),
        _sprite(FOOD, "food_masala_l1", "Food", 0),
        _comp("FoodSpriteSkin", skinType="Ingredient", id=100011, spriteRenderer=r, initType="Table"),
        _collider(0.9, 0.9),
    ])


def masala_tea():
    r = "MasalaTea"
    return _node(r, comps=[
        _comp("MasalaTea", id=100009),
        _sprite(FOOD, "food_masala_tea_l1", "Food", 0),
        _comp("FoodSpriteSkin", skinType="Ingredient", id=100009, spriteRenderer=r, initType="Table"),
        _collider(0.9, 1.0),
    ])


# station name -> builder, and the product templates, for gen_game_scene.py
STATIONS = {"TeaPot": tea_pot_station, "MasalaGrinder": masala_grinder_station}
PRODUCTS = {RES + "/Prefabs/Food/Masala.prefab": masala_portion, RES + "/Prefabs/Food/MasalaTea.prefab": masala_tea}
EQUIPMENT = [{"Id": 1006, "Equipment": "Kitchen/Stations/TeaPot"},
             {"Id": 1002, "Equipment": "Kitchen/Stations/MasalaGrinder"}]


# ---------------------------------------------------------------- writing
def _write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


def main():
    atlas_path = os.path.join(ROOT, KIT)
    with open(atlas_path) as f:
        doc = json.load(f)
    mine = sprites()
    names = {n for n, _, _ in mine}
    entries = [e for e in doc["sprites"] if e["name"] not in names]
    for name, s, pivot in mine:
        rel = "%s/Sprites/Scene/Kitchen/%s.svg" % (RES, name)
        _write(rel, s.text())
        entries.append({"name": name, "file": rel, "size": [s.w, s.h], "pivot": pivot})
    lines = ["{", '  "name": "%s",' % doc["name"], '  "sprites": [']
    lines.append(",\n".join("    " + json.dumps(e, separators=(", ", ": ")) for e in entries))
    lines += ["  ]", "}", ""]
    _write(KIT, "\n".join(lines))
    _write(CRANK_PUPPET, json.dumps(crank_puppet(), indent=1) + "\n")
    print("tea and masala: %d sprites, the crank's puppet" % len(mine))
    return 0


if __name__ == "__main__":
    sys.exit(main())
