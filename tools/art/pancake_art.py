#!/usr/bin/env python3
"""Sprites of the oven and the pancake board, and their stations.

    python3 tools/art/pancake_art.py        # writes the SVGs and their atlas (Pancake.spriteatlas)

  Sprites/Scene/Pancake/eq_oven_lid_l<L>_open.svg       the lid hinged open behind the mouth
  Sprites/Scene/Pancake/eq_oven_lid_l<L>_cooking.svg    the lid on the mouth, tilted 4 degrees, wisps
  Sprites/Scene/Pancake/eq_oven_pancake_l<L>_<state>.svg what lies in the mouth: empty, raw, done, burnt
  Sprites/Scene/Pancake/food_big_pancake_<cut>_l<L>.svg  the big pancake cut across or lengthwise
  Sprites/Scene/Pancake/food_big_pancake_l<L>_burnt.svg  burnt in the oven
  Sprites/Scene/Pancake/food_big_pancake_piece_<N>_l<L>.svg a quarter (0 top left, 1 top right,
                                                          2 bottom left, 3 bottom right)
  Sprites/Scene/Pancake/fx_pancake_crumb.svg            a crumb of the cut effect

The oven pictures share the oven's 256x320 frame and level matrix
(eq_oven_l<L>.svg), so they sit on it at the station's origin; the cut looks
and the quarters share the big pancake's 192x128 frame (food_big_pancake_l<L>),
so its pieces lie where they were cut. gen_game_scene.py takes the station
builders, the dough storage and the templates from here.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import C, INK, WHITE, Svg, d, mix  # noqa: E402
import food  # noqa: E402
from scenedoc import collider as _collider, comp as _comp, node as _node, sprite as _sprite  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = "Assets/GameRes"
OUT = RES + "/Sprites/Scene/Pancake"
KIT = RES + "/Sprites/Atlas/Scene/Kitchen.spriteatlas"
PANCAKE_ATLAS = RES + "/Sprites/Atlas/Scene/Pancake.spriteatlas"
FOOD = RES + "/Sprites/Atlas/Scene/Food.spriteatlas"

LEVELS = (1, 2, 3)
OVEN_FLOOR = 308
# the oven's mouth in its frame: centre, half width, half height
MX, MY, MRX, MRY = 128, 100, 76, 20
EMPTY = mix(INK, C["wood_sh"], 0.35)
SMOKE = mix(C["grey"], C["grey_text"], 0.45)
BURNT = mix(C["wood_sh"], INK, 0.45)
BURNT_HI = mix(C["wood_sh"], C["tea"], 0.4)
# the big pancake in its frame: centre and radii of the flatbread
PX, PY, PRX, PRY = 96, 64, 86, 42


def material(lv):
    """base, shade, highlight and trim of the lid at a level"""
    if lv == 1:
        return C["wood"], C["wood_sh"], C["wood_hi"], C["wood_sh"]
    if lv == 2:
        return C["steel"], C["steel_sh"], C["steel_hi"], C["copper"]
    return C["copper"], C["copper_sh"], C["copper_hi"], C["curry"]


def oven_svg(lv):
    s = Svg(256, 320, outline=5, inner=3)
    s.scaled(128, OVEN_FLOOR, food.LV[lv])
    return s


def lid(s, lv):
    """A shallow dome over the mouth, its knob on top."""
    base, sh, hi, trim = material(lv)
    fill = base if lv == 1 else s.lin([("0%", hi), ("100%", sh)])
    s.path(d("M", MX - MRX - 6, MY, "Q", MX, MY - 70, MX + MRX + 6, MY, "Z"), fill=fill)
    s.ellipse(MX, MY, MRX + 6, 9, sh)
    s.shine(d("M", MX - 46, MY - 14, "Q", MX - 32, MY - 40, MX - 8, MY - 48), w=7, op=0.75, color=hi)
    if lv >= 2:
        s.path(d("M", MX - MRX + 6, MY - 8, "Q", MX, MY - 34, MX + MRX - 6, MY - 8), stroke=trim, sw=5)
    if lv == 2:
        s.rivets([(MX - 40, MY - 18), (MX + 40, MY - 18)], r=3)
    s.rect(MX - 16, MY - 48, 32, 16, 8, C["curry"] if lv == 3 else sh)
    if lv == 3:
        s.scallops(MX - MRX + 2, MX + MRX - 2, MY + 4, 9, 5, fill=C["curry"], sw=2.5)


def oven_lid(lv, cooking):
    s = oven_svg(lv)
    if cooking:
        # wisps out under the raised side, then the lid tilted on the mouth
        for i, x in enumerate((80, 118, 160)):
            s.line(d("M", x, 62, "C", x - 10, 48, x + 12, 40, x, 26, "C", x - 8, 16, x + 6, 10, x + 2, 2),
                   C["cream"], sw=6, op=0.85)
            s.line(d("M", x, 62, "C", x - 10, 48, x + 12, 40, x, 26), INK, sw=2, op=0.35)
        s.open("rotate(-4 %d %d) translate(0 -4)" % (MX + MRX, MY))
        lid(s, lv)
        s.close()
    else:
        # hinged open at the back right, lifted off the mouth
        s.open("rotate(24 %d %d) translate(0 -10)" % (MX + MRX, MY))
        lid(s, lv)
        s.close()
    if lv == 3:
        s.glint(40, 60, 10)
    s.close()
    return s.text()


def oven_pancake(lv, state):
    """What the mouth shows: a dark empty inside, raw dough, the baked pancake
    on the rim, or a burnt one with smoke."""
    s = oven_svg(lv)
    if state == "empty":
        s.ellipse(MX, MY + 1, MRX - 16, MRY - 7, EMPTY, sw=3)
        s.ellipse(MX, MY + 4, MRX - 34, MRY - 12, INK, stroke=None, op=0.35)
    elif state == "raw":
        # a pale, angular sheet of dough pressed over the mouth
        s.path(d("M", MX - 62, MY + 2, "L", MX - 44, MY - 14, "L", MX - 8, MY - 20, "L", MX + 30, MY - 18,
                 "L", MX + 60, MY - 6, "L", MX + 54, MY + 8, "L", MX + 14, MY + 14, "L", MX - 34, MY + 12, "Z"),
               fill=food.DOUGH)
        s.line(d("M", MX - 30, MY - 6, "L", MX - 8, MY - 10, "M", MX + 10, MY + 2, "L", MX + 32, MY - 2),
               food.DOUGH_SH, sw=3)
    elif state == "done":
        cx, cy, rx, ry = MX, MY - 10, 66, 24
        s.ellipse(cx, cy + 6, rx, ry, C["wood"])
        fill = food.BREAD if lv == 1 else s.rad([("0%", mix(food.BREAD, C["cream"], 0.45)), ("65%", food.BREAD),
                                                 ("100%", C["wood_hi"])], cx="40%", cy="35%", r="70%")
        s.ellipse(cx, cy, rx, ry, fill)
        for fx, fy, fr in ((-0.45, -0.2, 0.12), (0.2, -0.35, 0.1), (0.5, 0.15, 0.11), (-0.1, 0.3, 0.1)):
            s.ellipse(cx + fx * rx, cy + fy * ry, fr * rx, fr * rx * 0.5, food.CHAR, stroke=None, op=0.85)
        s.shine(d("M", cx - 44, cy - 6, "Q", cx - 30, cy - 20, cx - 6, cy - 22), w=5, op=0.7)
        if lv >= 2:
            food.flecks(s, [(cx - 20, cy + 4), (cx + 22, cy - 6), (cx + 4, cy + 12)], C["chutney"], r=2.4)
        s.sparkle(cx + 58, cy - 30, 12)
    else:
        # shrunken and cracked, with spiky grey smoke
        cx, cy, rx, ry = MX, MY - 6, 50, 16
        s.path(d("M", cx - 44, cy - 14, "L", cx - 36, cy - 34, "L", cx - 28, cy - 22, "L", cx - 16, cy - 48,
                 "L", cx - 4, cy - 26, "L", cx + 10, cy - 52, "L", cx + 20, cy - 28, "L", cx + 34, cy - 42,
                 "L", cx + 40, cy - 14, "Z"), fill=SMOKE, sw=3)
        s.ellipse(cx, cy + 4, rx, ry, INK)
        s.ellipse(cx, cy, rx, ry, BURNT)
        s.line(d("M", cx - 30, cy - 2, "L", cx - 12, cy + 4, "L", cx + 2, cy - 6, "M", cx + 10, cy + 6,
                 "L", cx + 24, cy - 2, "L", cx + 36, cy + 4), C["grey"], sw=2.5)
        s.ellipse(cx - 16, cy - 6, 8, 3, BURNT_HI, stroke=None)
    s.close()
    return s.text()


def pancake_svg(lv):
    s = Svg(192, 128, outline=4, inner=2.5)
    s.scaled(96, 118, food.LV[lv])
    return s


def cut_line(s, path):
    """A cut through the bread: the board shows in the gap."""
    s.line(path, INK, sw=7)
    s.line(path, C["wood_hi"], sw=3)


def big_pancake_cut(lv, cut):
    """The whole pancake with the cut of one slide; the art of the uncut one
    (food_big_pancake_l<L>) lies under the line."""
    s = food.big_pancake_food(lv)
    s.scaled(96, 118, food.LV[lv])
    if cut == "across":
        cut_line(s, d("M", PX - PRX + 6, PY + 1, "Q", PX, PY + 5, PX + PRX - 6, PY + 1))
    else:
        cut_line(s, d("M", PX, PY - PRY + 4, "L", PX, PY + PRY - 2))
    s.close()
    return s.text()


def big_pancake_burnt(lv):
    s = pancake_svg(lv)
    s.shadow(PX, 108, 66, 6)
    rx, ry = PRX * 0.8, PRY * 0.8
    s.ellipse(PX, PY + 8, rx, ry, INK)
    s.path(d("M", PX - rx, PY + 2, "Q", PX - rx + 4, PY - ry + 4, PX - 20, PY - ry, "L", PX - 8, PY - ry + 6,
             "L", PX + 6, PY - ry - 1, "Q", PX + rx - 4, PY - ry + 6, PX + rx, PY, "Q", PX + rx - 6, PY + ry,
             PX, PY + ry, "Q", PX - rx + 6, PY + ry, PX - rx, PY + 2, "Z"), fill=BURNT)
    s.line(d("M", PX - 40, PY - 8, "L", PX - 18, PY + 2, "L", PX - 24, PY + 16, "M", PX + 6, PY - 20, "L", PX + 14, PY,
             "L", PX + 38, PY + 8, "M", PX + 14, PY, "L", PX + 4, PY + 20), C["grey"], sw=2.5)
    for fx, fy in ((-0.5, -0.3), (0.4, -0.35), (0.55, 0.3), (-0.2, 0.45)):
        s.ellipse(PX + fx * rx, PY + fy * ry, 7, 3.5, INK, stroke=None, op=0.6)
    s.close()
    return s.text()


# the quarters by position: (sign x, sign y), 0 top left, 1 top right, 2 bottom left, 3 bottom right
QUARTERS = [(-1, -1), (1, -1), (-1, 1), (1, 1)]
GAP = 5


def piece(lv, n):
    """One quarter of the cut pancake, drawn where it lies in the whole."""
    sx, sy = QUARTERS[n]
    s = pancake_svg(lv)
    cx, cy = PX + sx * GAP, PY + sy * GAP * 0.6
    if sy > 0:
        s.shadow(cx + sx * PRX * 0.5, 104, PRX * 0.42, 4)
    ex, ey = cx + sx * PRX, cy + sy * PRY
    sweep = 1 if sx * sy > 0 else 0
    edge = d("M", cx, cy, "L", ex, cy, "A", PRX, PRY, 0, 0, sweep, cx, ey, "Z")
    s.path(d("M", cx, cy + 5, "L", ex, cy + 5, "A", PRX, PRY, 0, 0, sweep, cx, ey + 5, "Z"), fill=C["wood"])
    fill = food.BREAD if lv == 1 else s.rad([("0%", mix(food.BREAD, C["cream"], 0.45)), ("65%", food.BREAD),
                                             ("100%", C["wood_hi"])], cx="50%" if sx > 0 else "70%",
                                            cy="50%" if sy > 0 else "70%", r="80%")
    s.path(edge, fill=fill)
    for fx, fy, fr in ((0.35, 0.3, 0.1), (0.65, 0.45, 0.08), (0.3, 0.7, 0.07))[:1 + lv]:
        s.ellipse(cx + sx * fx * PRX, cy + sy * fy * PRY, fr * PRX, fr * PRX * 0.55, food.CHAR, stroke=None, op=0.85)
    if sy < 0:
        s.shine(d("M", cx + sx * PRX * 0.7, cy - 10, "Q", cx + sx * PRX * 0.5, cy - PRY * 0.7,
                  cx + sx * PRX * 0.2, cy - PRY * 0.85), w=4, op=0.6)
    if lv >= 2:
        food.flecks(s, [(cx + sx * 30, cy + sy * 14), (cx + sx * 52, cy + sy * 24)], C["chutney"], r=2.2)
    if lv == 3:
        food.flecks(s, [(cx + sx * 20, cy + sy * 24), (cx + sx * 62, cy + sy * 12)], C["cream"], r=2.6)
        if n == 1:
            s.glint(168, 34, 10)
    s.close()
    return s.text()


def crumb():
    s = Svg(32, 32, outline=3, inner=2)
    s.path(d("M", 6, 20, "L", 14, 6, "L", 26, 14, "L", 20, 26, "Z"), fill=food.BREAD, sw=3)
    return s.text()


def dough_bowl():
    """A wooden bowl for the dough (128x96); the dough heaped in it is its own sprite."""
    s = Svg(128, 96, outline=5, inner=3)
    s.shadow(64, 88, 50, 5)
    body = d("M", 10, 44, "Q", 14, 84, 64, 86, "Q", 114, 84, 118, 44, "Z")
    s.path(body, fill=s.lin([("0%", C["wood_hi"]), ("100%", C["wood_sh"])]))
    s.ellipse(64, 44, 54, 12, C["wood_sh"])
    s.ellipse(64, 45, 44, 8, EMPTY, stroke=None)
    s.line(d("M", 22, 60, "Q", 64, 72, 106, 60), C["wood_sh"], sw=3)
    s.shine(d("M", 22, 54, "Q", 26, 68, 38, 76), w=5, op=0.6)
    return s.text()


def sprites():
    """name -> (svg text, size, pivot)"""
    out = {}
    for lv in LEVELS:
        out["eq_oven_lid_l%d_open" % lv] = (oven_lid(lv, False), (256, 320), (0.5, 0.0))
        out["eq_oven_lid_l%d_cooking" % lv] = (oven_lid(lv, True), (256, 320), (0.5, 0.0))
        for state in ("empty", "raw", "done", "burnt"):
            out["eq_oven_pancake_l%d_%s" % (lv, state)] = (oven_pancake(lv, state), (256, 320), (0.5, 0.0))
        for cut in ("across", "lengthwise"):
            out["food_big_pancake_%s_l%d" % (cut, lv)] = (big_pancake_cut(lv, cut), (192, 128), (0.5, 0.5))
        out["food_big_pancake_l%d_burnt" % lv] = (big_pancake_burnt(lv), (192, 128), (0.5, 0.5))
        for n in range(4):
            out["food_big_pancake_piece_%d_l%d" % (n, lv)] = (piece(lv, n), (192, 128), (0.5, 0.5))
    out["fx_pancake_crumb"] = (crumb(), (32, 32), (0.5, 0.5))
    out["st_dough_bowl"] = (dough_bowl(), (128, 96), (0.5, 0.0))
    return out


def write_sprites():
    os.makedirs(os.path.join(ROOT, OUT), exist_ok=True)
    entries = []
    for name, (text, size, pivot) in sprites().items():
        rel = "%s/%s.svg" % (OUT, name)
        with open(os.path.join(ROOT, rel), "w", newline="\n") as f:
            f.write(text)
        entries.append({"name": name, "file": rel, "size": list(size), "pivot": list(pivot)})
    with open(os.path.join(ROOT, PANCAKE_ATLAS), "w", newline="\n") as f:
        f.write('{\n  "name": "Pancake",\n  "sprites": [\n')
        f.write(",\n".join("    " + json.dumps(e, ensure_ascii=False) for e in entries))
        f.write("\n  ]\n}\n")


# ---------------------------------------------------------------- station templates
def _leveled(path, skin_type, id_, atlas, stem, layer, order, active=True, pos=None, scale=None):
    """A sprite that takes the look of the level of its equipment or ingredient."""
    names = [stem % lv for lv in LEVELS]
    return _node(path.split("/")[-1], pos=pos, scale=scale, active=active, comps=[
        _sprite(atlas, names[0], layer, order),
        _comp("FoodSpriteSkin", skinType=skin_type, id=id_, spriteRenderer=path, initType="Item",
              items=[{"Level": lv, "SpriteAtlas": atlas, "Sprite": n} for lv, n in enumerate(names, 1)]),
    ])


def _style(root, names, shown):
    return {"items": [{"Item": "%s/%s" % (root, n), "IsVisible": n == shown} for n in names]}


OVEN, BOARD, DOUGH = 1009, 1010, 100005
BIG, PIECE = 100006, 100007
OVEN_LOOKS = ["Empty", "Raw", "Normal", "Over"]


def oven_station():
    r = "Oven"
    window = r + "/Window"
    looks = [_leveled("%s/%s" % (window, name), "Equipment", OVEN, PANCAKE_ATLAS, "eq_oven_pancake_l%%d_%s" % state,
                      "Equipment", 2, active=name == "Empty")
             for name, state in zip(OVEN_LOOKS, ("empty", "raw", "done", "burnt"))]
    window_node = _node("Window", comps=[_comp(
        "BigPancakeInOven", **{"%sStyle" % k.lower(): _style(window, OVEN_LOOKS, k) for k in OVEN_LOOKS})],
        children=looks)
    lid = _node("Lid", comps=[_comp("SwitchItem", on=r + "/Lid/Open", off=r + "/Lid/Baking", isOn=True)], children=[
        _leveled(r + "/Lid/Open", "Equipment", OVEN, PANCAKE_ATLAS, "eq_oven_lid_l%d_open", "Equipment", 0),
        _leveled(r + "/Lid/Baking", "Equipment", OVEN, PANCAKE_ATLAS, "eq_oven_lid_l%d_cooking", "Equipment", 3,
                 active=False),
    ])
    body = _leveled(r + "/Body", "Equipment", OVEN, FOOD, "eq_oven_l%d", "Equipment", 1)
    return _node(r, comps=[
        _comp("OvenEquipment", equipmentId=OVEN, bigPancakeParent=r + "/BigPancakeParent", lid=r + "/Lid",
              bigPancakeInOven=window),
        # taps take the baked pancake out of the oven's mouth
        _collider(2.3, 2.9, 0, 1.45),
    ], children=[lid, body, window_node, _node("BigPancakeParent", pos=(0, 2.3))])


# board places, in the board's frame: the first one is used from level 1
BOARD_PLACES = [(-0.85, 0.98), (0.62, 0.98)]
BIG_ON_BOARD = 0.9


def pancake_board_station():
    r = "PancakeBoard"
    places = [_node("Place%d" % i, pos=p, scale=BIG_ON_BOARD) for i, p in enumerate(BOARD_PLACES)]
    body = _leveled(r + "/Body", "Equipment", BOARD, FOOD, "eq_pancake_board_l%d", "Equipment", 0)
    return _node(r, comps=[
        _comp("CutPancakeEquipment", equipmentId=BOARD,
              inputPlaceTransList=[r + "/Place%d" % i for i in range(len(BOARD_PLACES))]),
        # big pancakes from the oven are dropped on the board's face
        _collider(3.2, 1.5, -0.1, 0.95),
    ], children=[body] + places)


# the dough bowl stands in the oven's cell, at its right-hand edge
DOUGH_AT = (1.05, 0.0)


def dough_storage_template():
    r = "Dough"
    return _node(r, comps=[_comp("ClickStorage", ingredientId=DOUGH, targetList=[]), _collider(1.5, 1.3, 0, 0.55)],
                 children=[
                     _node("Bowl", comps=[_sprite(PANCAKE_ATLAS, "st_dough_bowl", "Equipment", 4)]),
                     _leveled(r + "/Pile", "Ingredient", DOUGH, FOOD, "food_dough_l%d", "Equipment", 5,
                              pos=(0, 0.52), scale=0.75),
                 ])


BIG_LOOKS = ["Full", "Across", "Lengthwise", "Burnt"]


def big_pancake_template():
    r = "BigPancake"
    looks = [
        _leveled(r + "/Full", "Ingredient", BIG, FOOD, "food_big_pancake_l%d", "Food", 0),
        _leveled(r + "/Across", "Ingredient", BIG, PANCAKE_ATLAS, "food_big_pancake_across_l%d", "Food", 0,
                 active=False),
        _leveled(r + "/Lengthwise", "Ingredient", BIG, PANCAKE_ATLAS, "food_big_pancake_lengthwise_l%d", "Food", 0,
                 active=False),
        _leveled(r + "/Burnt", "Ingredient", BIG, PANCAKE_ATLAS, "food_big_pancake_l%d_burnt", "Food", 0,
                 active=False),
    ]
    pieces = [_leveled("%s/Pieces/Piece%d" % (r, n), "Ingredient", PIECE, PANCAKE_ATLAS,
                       "food_big_pancake_piece_%d_l%%d" % n, "Food", 1 + (n // 2), active=False) for n in range(4)]
    # cut both ways, the four pieces are the picture
    styles = {"fullStyle": "Full", "horizontalStyle": "Across", "verticalStyle": "Lengthwise",
              "crossStyle": None, "overTimeStyle": "Burnt"}
    fx = _node("SlideFx", comps=[_comp(
        "ParticleEmitter", spriteAtlas=PANCAKE_ATLAS, spriteName="fx_pancake_crumb", sortingLayerName="Food",
        sortingOrder=6, playOnEnable=False, looping=False, duration=0.2, burstCount=8, rate=0, lifetimeMin=0.3,
        lifetimeMax=0.5, speedMin=2, speedMax=4, direction=90, spread=160, gravity=[0, -12], startSize=1.0,
        endSize=0.6, maxParticles=24, worldSpace=True)])
    return _node(r, comps=[
        _comp("BigPancake", id=BIG, pancakeParent=r + "/PieceParent",
              pancakes=["%s/Pieces/Piece%d" % (r, n) for n in range(4)], slideFx=r + "/SlideFx",
              **{k: _style(r, BIG_LOOKS, v) for k, v in styles.items()}),
        # at least a thumb wide on the board
        _collider(1.9, 1.3),
    ], children=looks + [_node("Pieces", children=pieces), _node("PieceParent"), fx])


def pancake_piece_template():
    r = "Pancake"
    return _node(r, comps=[
        _comp("Pancake", id=PIECE),
        _sprite(FOOD, "food_pancake_l1", "Food", 0),
        _comp("FoodSpriteSkin", skinType="Ingredient", id=PIECE, spriteRenderer=r, initType="Table"),
        _collider(1.1, 0.9),
    ])


def dough_template():
    """A lump of dough; the storage sends dough to the oven by tap, so it is
    seen only in the bowl."""
    r = "Dough"
    return _node(r, comps=[
        _comp("DragIngredient", id=DOUGH),
        _sprite(FOOD, "food_dough_l1", "Food", 0),
        _comp("FoodSpriteSkin", skinType="Ingredient", id=DOUGH, spriteRenderer=r, initType="Table"),
        _collider(1.1, 0.9),
    ])


# for gen_game_scene.py: the oven's cell is (0, 2), the board's (1, 2)
STATION_BUILDERS = {OVEN: oven_station, BOARD: pancake_board_station}
EQUIPMENT = [{"Id": OVEN, "Equipment": "Kitchen/Stations/Oven"},
             {"Id": BOARD, "Equipment": "Kitchen/Stations/PancakeBoard"}]


def _dough_storage():
    import gen_game_scene as scene
    x, y, z = scene.place(0, 2)
    return scene.instance(RES + "/Prefabs/Game/Storage/Dough.prefab", "Dough",
                          (round(x + DOUGH_AT[0] * scene.STATION_SCALE, 4), round(y + DOUGH_AT[1], 4), z),
                          scale=scene.STATION_SCALE,
                          overrides=[{"node": "", "type": "ClickStorage",
                                      "fields": {"targetList": ["Kitchen/Stations/Oven"]}}])


STORAGES = [_dough_storage]
# a piece on the tray lies where rice would (a tray holds one or the other)
TRAY_PICTURES = [("Pancake", PIECE, "food_pancake_l1", (-0.6, 0.95), 1)]


def templates():
    """path under Assets/GameRes -> node, besides the stations."""
    return {
        "Prefabs/Game/Storage/Dough.prefab": dough_storage_template(),
        "Prefabs/Food/BigPancake.prefab": big_pancake_template(),
        "Prefabs/Food/Pancake.prefab": pancake_piece_template(),
        "Prefabs/Food/Dough.prefab": dough_template(),
    }


if __name__ == "__main__":
    write_sprites()
