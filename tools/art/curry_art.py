#!/usr/bin/env python3
"""Sprites of the vegetable board and the curry pots, and their stations.

    python3 tools/art/curry_art.py        # writes the SVGs and their atlas (Curry.spriteatlas)

  Sprites/Scene/Curry/eq_saucepan_lid_l<L>.svg          lid on the pot, per level
  Sprites/Scene/Curry/eq_saucepan_lid_l<L>_cooking.svg  lid tilted 4 degrees, bubbles under it
  Sprites/Scene/Curry/eq_<kind>_curry_fill_<K>_l<L>.svg  K portions ready in the pot
  Sprites/Scene/Curry/eq_vegetable_board_cut_<N>.svg    vegetables after N chops
  Sprites/Scene/Curry/fx_chop_bit.svg                   a flying piece of the chop effect

The pot pictures share the saucepans' 256x256 frame and level matrix
(eq_*_saucepan_l<L>.svg), so they sit on the pot at the station's origin.
gen_game_scene.py takes the station builders from here.
"""

import json
import os
from scenedoc import collider as _collider, comp as _comp, node as _node, sprite as _sprite  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = "Assets/GameRes"
OUT = RES + "/Sprites/Scene/Curry"
KIT = RES + "/Sprites/Atlas/Scene/Kitchen.spriteatlas"
# our own atlas, so that the shared Kitchen atlas is not rewritten by two generators
CURRY_ATLAS = RES + "/Sprites/Atlas/Scene/Curry.spriteatlas"
FOOD = RES + "/Sprites/Atlas/Scene/Food.spriteatlas"

INK = "#3B2418"
STEEL, STEEL_SH, STEEL_HI = "#AEB9C4", "#6F7E8C", "#EEF3F7"
COPPER, COPPER_SH, COPPER_HI = "#C66B34", "#87411F", "#F4B07A"
GOLD = "#F2A516"
CURRY = {"vegetable": ("#F2A516", "#C98310", "#4E9A2E"), "meat": ("#B23A1A", "#7E2812", "#FFF2D6")}
LEVEL_MATRIX = {1: (0.85, 19.2, 36.6), 2: (0.92, 10.24, 19.52), 3: (1.0, 0.0, 0.0)}
# the pot's mouth in its frame: centre, half width, half height
MX, MY, MRX, MRY = 136, 126, 62, 13


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def leveled(level, body):
    s, tx, ty = LEVEL_MATRIX[level]
    return svg(256, 256, '  <g transform="matrix(%g 0 0 %g %g %g)">\n%s\n  </g>' % (s, s, tx, ty, body))


def lid(level, cooking):
    base, sh, hi = (STEEL, STEEL_SH, STEEL_HI) if level == 1 else (COPPER, COPPER_SH, COPPER_HI)
    parts = []
    if cooking:
        # bubbles peeking out under the raised side
        for i, x in enumerate((96, 118, 150, 176)):
            parts.append('<circle cx="%d" cy="%d" r="%d" fill="#F2A516" stroke="%s" stroke-width="3"/>'
                         % (x, 124 - (i % 2) * 3, 6 + (i % 2) * 2, INK))
    g = []
    g.append('<path d="M %d %d Q %d %d %d %d Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
             % (MX - MRX - 8, MY, MX, MY - 62, MX + MRX + 8, MY, base, INK))
    g.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" stroke="%s" stroke-width="5"/>'
             % (MX, MY, MRX + 8, 9, sh, INK))
    g.append('<path d="M %d %d Q %d %d %d %d" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
             % (MX - 42, MY - 14, MX - 30, MY - 40, MX - 6, MY - 48, hi))
    if level >= 2:
        g.append('<path d="M %d %d Q %d %d %d %d" fill="none" stroke="%s" stroke-width="5"/>'
                 % (MX - MRX, MY - 8, MX, MY - 30, MX + MRX, MY - 8, COPPER_SH if level == 2 else GOLD))
    knob = GOLD if level == 3 else (COPPER_SH if level == 2 else STEEL_SH)
    g.append('<rect x="%d" y="%d" width="28" height="16" rx="7" fill="%s" stroke="%s" stroke-width="5"/>'
             % (MX - 14, MY - 68, knob, INK))
    if level == 3:
        g.append('<path d="M 178 70 L 182 80 L 192 84 L 182 88 L 178 98 L 174 88 L 164 84 L 174 80 Z" '
                 'fill="#FFFFFF" stroke="%s" stroke-width="2"/>' % INK)
    body = "\n".join(parts)
    lid_g = "\n".join(g)
    if cooking:
        lid_g = '<g transform="rotate(-4 %d %d) translate(6 -10)">\n%s\n</g>' % (MX + MRX, MY, lid_g)
    return leveled(level, body + "\n" + lid_g)


def fill(kind, k, level):
    base, sh, fleck = CURRY[kind]
    heap = 4 + 7 * k  # the surface rises with the portions
    parts = ['<path d="M %d %d Q %d %d %d %d Q %d %d %d %d Z" fill="%s" stroke="%s" stroke-width="4" '
             'stroke-linejoin="round"/>' % (MX - MRX + 2, MY, MX, MY - heap - 12, MX + MRX - 2, MY, MX, MY + MRY,
                                             MX - MRX + 2, MY, base, INK)]
    parts.append('<path d="M %d %d Q %d %d %d %d" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                 % (MX - 36, MY - 2, MX - 20, MY - heap + 2, MX + 4, MY - heap - 2, "#FFFFFF"))
    # one garnish fleck per portion, so the count reads in greyscale too
    for i in range(k):
        x = MX - 30 + i * 20
        parts.append('<ellipse cx="%d" cy="%d" rx="7" ry="4" fill="%s" stroke="%s" stroke-width="2"/>'
                     % (x, MY - heap // 2 - 2 + (i % 2) * 4, fleck, INK))
        parts.append('<circle cx="%d" cy="%d" r="4" fill="%s" stroke="%s" stroke-width="2"/>'
                     % (x + 9, MY - heap // 2 + 6, sh, INK))
    return leveled(level, "\n".join(parts))


def board_cut(n):
    """Vegetables on the board after n chops: halves, then chunks (128x96)."""
    parts = ['<ellipse cx="64" cy="86" rx="54" ry="7" fill="%s" opacity="0.25"/>' % INK]
    if n == 1:
        pieces = [(28, 58, "#E8702A", 18, 14), (50, 54, "#E8702A", 16, 14), (82, 58, "#4E9A2E", 18, 12),
                  (102, 60, "#4E9A2E", 14, 12), (66, 72, "#D8402F", 16, 10)]
    else:
        pieces = [(20 + (i % 5) * 22, 52 + (i // 5) * 18, ("#E8702A", "#4E9A2E", "#D8402F", "#F2A516")[i % 4], 9, 8)
                  for i in range(10)]
    for x, y, c, rx, ry in pieces:
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="3" fill="%s" stroke="%s" stroke-width="4" '
                     'stroke-linejoin="round"/>' % (x - rx, y - ry, 2 * rx, 2 * ry, c, INK))
    # the knife's last cut
    parts.append('<path d="M 64 20 L 64 %d" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>' % (40 + 8 * n))
    return svg(128, 96, "\n".join(parts))


def chop_bit():
    return svg(32, 32, '<rect x="6" y="6" width="20" height="20" rx="4" fill="#4E9A2E" stroke="%s" '
                       'stroke-width="4"/>' % INK)


def sprites():
    """name -> (svg text, size, pivot)"""
    out = {}
    for lv in (1, 2, 3):
        out["eq_saucepan_lid_l%d" % lv] = (lid(lv, False), (256, 256), (0.5, 0.0))
        out["eq_saucepan_lid_l%d_cooking" % lv] = (lid(lv, True), (256, 256), (0.5, 0.0))
        for kind in CURRY:
            for k in (1, 2, 3, 4):
                out["eq_%s_curry_fill_%d_l%d" % (kind, k, lv)] = (fill(kind, k, lv), (256, 256), (0.5, 0.0))
    for n in (1, 2):
        out["eq_vegetable_board_cut_%d" % n] = (board_cut(n), (128, 96), (0.5, 0.5))
    out["fx_chop_bit"] = (chop_bit(), (32, 32), (0.5, 0.5))
    return out


def write_sprites():
    atlas_path = os.path.join(ROOT, CURRY_ATLAS)
    atlas = {"name": "Curry", "sprites": []}
    names = set()
    os.makedirs(os.path.join(ROOT, OUT), exist_ok=True)
    for name, (text, size, pivot) in sprites().items():
        rel = "%s/%s.svg" % (OUT, name)
        with open(os.path.join(ROOT, rel), "w", newline="\n") as f:
            f.write(text)
        if name not in names:
            atlas["sprites"].append({"name": name, "file": rel, "size": list(size), "pivot": list(pivot)})
    with open(atlas_path, "w", newline="\n") as f:
        f.write('{\n  "name": %s,\n  "sprites": [\n' % json.dumps(atlas["name"]))
        f.write(",\n".join("    " + json.dumps(s, ensure_ascii=False) for s in atlas["sprites"]))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    write_sprites()


# ---------------------------------------------------------------- station templates
def _look(path, eid, atlas, stem, order, active=True, pos=None, scale=None):
    """A sprite that takes the station's current level's look."""
    names = [stem % lv for lv in (1, 2, 3)]
    return _node(path.split("/")[-1], pos=pos, scale=scale, active=active, comps=[
        _sprite(atlas, names[0], "Equipment", order),
        _comp("FoodSpriteSkin", skinType="Equipment", id=eid, spriteRenderer=path, initType="Item",
              items=[{"Level": lv, "SpriteAtlas": atlas, "Sprite": n} for lv, n in enumerate(names, 1)]),
    ])


def _food(path, ingredient, spr, order, pos=None, scale=None, active=True):
    """A food picture that follows its ingredient's level."""
    return _node(path.split("/")[-1], pos=pos, scale=scale, active=active, comps=[
        _sprite(FOOD, spr, "Equipment", order),
        _comp("FoodSpriteSkin", skinType="Ingredient", id=ingredient, spriteRenderer=path, initType="Table"),
    ])


# The board stands a little left of its place, so that the wide level-3 board
# stays inside the screen in the right-hand column.
BOARD_DX = -0.22
BOARD_AT = (-0.55 + BOARD_DX, 1.25)  # where the vegetables lie while being chopped
STACK_AT = (0.95 + BOARD_DX, 1.2)    # where the chopped portions wait


def vegetable_chopper():
    r = "VegetableChopper"
    b = r + "/Board"
    raw, chopped = 100015, 100012
    pics = [
        _food(b + "/Whole", raw, "food_raw_vegetables_l1", 3, pos=BOARD_AT, scale=1.3, active=False),
        _node("Cut1", pos=BOARD_AT, scale=1.2, active=False,
              comps=[_sprite(CURRY_ATLAS, "eq_vegetable_board_cut_1", "Equipment", 3)]),
        _node("Cut2", pos=BOARD_AT, scale=1.2, active=False,
              comps=[_sprite(CURRY_ATLAS, "eq_vegetable_board_cut_2", "Equipment", 3)]),
        _node("Stack2", active=False, children=[
            _food(b + "/Stack2/Back", chopped, "food_vegetable_l1", 3, pos=(STACK_AT[0] - 0.3, STACK_AT[1] + 0.22),
                  scale=1.35),
            _food(b + "/Stack2/Front", chopped, "food_vegetable_l1", 4, pos=(STACK_AT[0] + 0.1, STACK_AT[1] - 0.1),
                  scale=1.35),
        ]),
        _food(b + "/Stack1", chopped, "food_vegetable_l1", 3, pos=STACK_AT, scale=1.35, active=False),
    ]
    names = ["Whole", "Cut1", "Cut2", "Stack2", "Stack1"]
    board = _node("Board", comps=[_comp("VegetableStateItem", vegetableStateList=[b + "/" + n for n in names])],
                  children=pics)
    place = _node("Place", comps=[
        _comp("VegetablePlace", vegetableStateItem=b),
        # taps on the chopped stack send a portion to the saucepan
        _collider(1.5, 1.3, STACK_AT[0], STACK_AT[1]),
    ])
    fx = _node("ChopFx", pos=(BOARD_AT[0], BOARD_AT[1] + 0.3), comps=[_comp(
        "ParticleEmitter", spriteAtlas=CURRY_ATLAS, spriteName="fx_chop_bit", sortingLayerName="Equipment",
        sortingOrder=6, playOnEnable=False, looping=False, duration=0.2, burstCount=8, rate=0, lifetimeMin=0.35,
        lifetimeMax=0.55, speedMin=2, speedMax=4, direction=90, spread=140, gravity=[0, -12], startSize=1.0,
        endSize=0.6, maxParticles=24, worldSpace=True)])
    body = _look(r + "/Body", 1001, FOOD, "eq_vegetable_chopper_l%d", 1, pos=(BOARD_DX, 0))
    return _node(r, comps=[
        _comp("ChopVegetableEquipment", equipmentId=1001, vegetablePlace=r + "/Place", vegetableStateItem=b,
              chopFx=r + "/ChopFx"),
        # the whole board answers the chopping taps
        _collider(3.6, 2.4, BOARD_DX, 1.2),
    ], children=[body, board, place, fx])


def saucepan(name, eid, kind, input_pics):
    """input_pics: (ingredient id, food sprite) shown in the pot once added."""
    r = name
    mouth = (0.07, 1.18)
    items = []
    kids = [_look(r + "/Body", eid, FOOD, "eq_%s_saucepan_l%%d" % kind, 1)]
    for i, (iid, spr) in enumerate(input_pics):
        leaf = "In%d" % iid
        items.append({"Id": iid, "IngredientGo": r + "/" + leaf})
        kids.append(_food(r + "/" + leaf, iid, spr, 2, pos=(mouth[0] + 0.3 * i, mouth[1] + 0.08), scale=0.9,
                          active=False))
    fills = []
    for k in (1, 2, 3, 4):
        leaf = "Curry%d" % k
        fills.append(r + "/" + leaf)
        kids.append(_look(r + "/" + leaf, eid, CURRY_ATLAS, "eq_%s_curry_fill_%d_l%%d" % (kind, k), 2,
                          active=False))
    kids.append(_node("Lid", comps=[_comp("SwitchItem", on=r + "/Lid/On", off=r + "/Lid/Cooking", isOn=True)],
                      children=[
                          _look(r + "/Lid/On", eid, CURRY_ATLAS, "eq_saucepan_lid_l%d", 3),
                          _look(r + "/Lid/Cooking", eid, CURRY_ATLAS, "eq_saucepan_lid_l%d_cooking", 3,
                                active=False),
                      ]))
    kids.append(_node("Steam", active=False, children=[
        _node("Wisps", pos=(mouth[0], mouth[1] + 0.2), comps=[_sprite(KIT, "fx_steam", "Equipment", 4)]),
        _node("Sparkle", pos=(mouth[0] + 0.75, mouth[1] + 0.7), scale=0.8,
              comps=[_sprite(KIT, "fx_sparkle", "Equipment", 5)]),
    ]))
    kids.append(_node("CurryParent", pos=(mouth[0], mouth[1] + 0.3)))
    return _node(r, comps=[
        _comp("SaucepanEquipment", equipmentId=eid, curryParent=r + "/CurryParent",
              showIngredientItems={"IngredientItemList": items}, lid=r + "/Lid", curryList=fills,
              hotSmokeGo=r + "/Steam"),
        # taps, drops of inputs and the drag of a portion
        _collider(2.4, 2.5, 0, 1.25),
    ], children=kids)


def vegetable_saucepan():
    return saucepan("VegetableSaucepan", 1003, "vegetable", [(100012, "food_vegetable_l1")])


def meat_saucepan():
    return saucepan("MeatSaucepan", 1005, "meat", [(100013, "food_meat_block_l1")])


def raw_vegetable_storage():
    r = "RawVegetables"
    return _node(r, comps=[_comp("ClickStorage", ingredientId=100015, targetList=[]), _collider(1.9, 1.4, 0, 0.7)],
                 children=[
                     _food(r + "/Pile", 100015, "food_raw_vegetables_l1", 1, pos=(0, 0.7), scale=1.6),
                 ])


def curry_portion(name, iid, spr):
    return _node(name, comps=[
        _comp(name, id=iid),
        _sprite(FOOD, spr, "Food", 0),
        _comp("FoodSpriteSkin", skinType="Ingredient", id=iid, spriteRenderer=name, initType="Table"),
        _collider(1.1, 0.9),
    ])


def chopped_vegetable():
    return _node("Vegetable", comps=[
        _comp("Vegetable", id=100012),
        _sprite(FOOD, "food_vegetable_l1", "Food", 0),
        _comp("FoodSpriteSkin", skinType="Ingredient", id=100012, spriteRenderer="Vegetable", initType="Table"),
        _collider(1.1, 0.9),
    ])


# equipment id -> station builder, for gen_game_scene.py
STATION_BUILDERS = {1001: vegetable_chopper, 1003: vegetable_saucepan, 1005: meat_saucepan}


def templates():
    """path under Assets/GameRes -> node, besides the stations."""
    return {
        "Prefabs/Game/Storage/RawVegetables.prefab": raw_vegetable_storage(),
        "Prefabs/Food/VegetableCurry.prefab": curry_portion("VegetableCurry", 100101, "food_vegetable_curry_l1"),
        "Prefabs/Food/MeatCurry.prefab": curry_portion("MeatCurry", 100102, "food_meat_curry_l1"),
        "Prefabs/Food/Vegetable.prefab": chopped_vegetable(),
    }
