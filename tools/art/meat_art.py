#!/usr/bin/env python3
"""Sprites of the meat board, the skewers and the grill, and their stations.

    python3 tools/art/meat_art.py        # writes the SVGs and their atlas (Meat.spriteatlas)

  Sprites/Scene/Meat/food_skewer_<look>_l<L>.svg   a skewer: stick, raw or burnt (cooked is food_skewer_l<L>)
  Sprites/Scene/Meat/eq_meat_board_cut_<N>.svg     raw meat on the board after N chops
  Sprites/Scene/Meat/eq_barbecue_serving_l<L>.svg  the warming tray on the grill's front
  Sprites/Scene/Meat/fx_meat_chop_bit.svg          a flying piece of the chop effect
  Sprites/Scene/Meat/fx_grill_smoke.svg            the smoke over skewers on the fire

The skewers share food_skewer_l<L>'s 208x48 frame, stick and chunk positions,
so the four looks of one skewer sit on one another. gen_game_scene.py takes
the station builders, the raw-meat storage and the templates from here.
"""

import json
import os
from scenedoc import collider as _collider, comp as _comp, node as _node, sprite as _sprite  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = "Assets/GameRes"
OUT = RES + "/Sprites/Scene/Meat"
# our own atlas, so that the shared atlases are not rewritten by two generators
MEAT_ATLAS = RES + "/Sprites/Atlas/Scene/Meat.spriteatlas"
FOOD = RES + "/Sprites/Atlas/Scene/Food.spriteatlas"
KIT = RES + "/Sprites/Atlas/Scene/Kitchen.spriteatlas"

INK = "#3B2418"
STEEL, STEEL_SH, STEEL_HI = "#AEB9C4", "#6F7E8C", "#EEF3F7"
COPPER, COPPER_SH, COPPER_HI = "#C66B34", "#87411F", "#F4B07A"
WOOD_HI = "#E2AE74"
GOLD = "#F2A516"
CHUTNEY = "#4E9A2E"
CREAM = "#FFF2D6"
RAW, RAW_SH, RAW_HI = "#E8827A", "#B9544E", "#F7B7AE"
CHAR, CHAR_SH = "#4A2A1E", "#2A1710"
SMOKE = "#8C8C8C"
LEVELS = (1, 2, 3)
# the chunks along the stick per level, as the cooked skewer has them
CHUNKS = {1: 4, 2: 7, 3: 7}
STEP = {1: 38, 2: 22, 3: 22}
LEVEL_SCALE = {1: 0.85, 2: 0.92, 3: 1.0}


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def leveled(level, w, h, ax, ay, body):
    """The body scaled about the anchor (ax, ay) by the level's size."""
    s = LEVEL_SCALE[level]
    return svg(w, h, '  <g transform="matrix(%g 0 0 %g %g %g)">\n%s\n  </g>' % (s, s, ax * (1 - s), ay * (1 - s), body))


def stick(level):
    parts = ['<ellipse cx="104" cy="43" rx="86" ry="3" fill="%s" opacity="0.25"/>' % INK,
             '<path d="M 6 24 L 202 24" stroke="%s" stroke-width="8.5" stroke-linecap="round"/>' % INK,
             '<path d="M 6 24 L 202 24" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % WOOD_HI,
             # the point
             '<path d="M 8 20 L 1 24 L 8 28 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
             % (WOOD_HI, INK)]
    if level == 3:
        parts.append('<rect x="178" y="17" width="22" height="14" rx="5" fill="%s" stroke="%s" stroke-width="2.5"/>'
                     % (GOLD, INK))
    elif level == 2:
        parts.append('<rect x="182" y="18" width="16" height="12" rx="4" fill="%s" stroke="%s" stroke-width="2.5"/>'
                     % (COPPER, INK))
    return parts


def chunk_xs(level):
    n, step = CHUNKS[level], STEP[level]
    return [90 - step * (n - 1) / 2 + i * step for i in range(n)]


def raw_chunks(level):
    """Pale, angular chunks: raw meat, then raw pepper and onion from level 2."""
    parts = []
    r = 14 if level == 1 else 13.5
    for i, x in enumerate(chunk_xs(level)):
        kind = "meat" if level == 1 or i % 2 == 0 else ("pepper" if (i // 2) % 2 == 0 else "onion")
        if kind == "meat":
            pts = (x - r, 23 - r * 0.7, x - r * 0.3, 23 - r, x + r, 23 - r * 0.8, x + r * 0.9, 23 + r * 0.8,
                   x - r * 0.2, 23 + r, x - r * 0.95, 23 + r * 0.6)
            parts.append('<path d="M %g %g L %g %g L %g %g L %g %g L %g %g L %g %g Z" fill="%s" stroke="%s" '
                         'stroke-width="4" stroke-linejoin="round"/>' % (pts + (RAW, INK)))
            parts.append('<path d="M %g %g L %g %g" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                         % (x - r * 0.5, 23 - r * 0.2, x + r * 0.4, 23 + r * 0.3, CREAM))
            parts.append('<path d="M %g %g L %g %g" stroke="%s" stroke-width="3" stroke-linecap="round" '
                         'opacity="0.7"/>' % (x - r * 0.6, 23 - r * 0.6, x + r * 0.1, 23 - r * 0.7, RAW_HI))
        elif kind == "pepper":
            parts.append('<rect x="%g" y="%g" width="%g" height="%g" rx="2" fill="%s" stroke="%s" stroke-width="3"/>'
                         % (x - r * 0.5, 23 - r * 0.85, r, r * 1.7, "#7DBE55", INK))
        else:
            parts.append('<rect x="%g" y="%g" width="%g" height="%g" rx="2" fill="%s" stroke="%s" stroke-width="3"/>'
                         % (x - r * 0.45, 23 - r * 0.8, r * 0.9, r * 1.6, CREAM, INK))
    return parts


def burnt_chunks(level):
    """Shrunken, cracked and ink-dark chunks with a grey puff."""
    parts = []
    r = 11 if level == 1 else 10.5
    for i, x in enumerate(chunk_xs(level)):
        pts = (x - r, 24 - r * 0.5, x - r * 0.4, 24 - r * 0.9, x + r * 0.2, 24 - r * 0.6, x + r, 24 - r * 0.85,
               x + r * 0.8, 24 + r * 0.7, x + r * 0.1, 24 + r * 0.9, x - r * 0.9, 24 + r * 0.7)
        parts.append('<path d="M %g %g L %g %g L %g %g L %g %g L %g %g L %g %g L %g %g Z" fill="%s" stroke="%s" '
                     'stroke-width="4" stroke-linejoin="round"/>' % (pts + (CHAR, INK)))
        # the crack
        parts.append('<path d="M %g %g L %g %g L %g %g" fill="none" stroke="%s" stroke-width="2.5" '
                     'stroke-linecap="round" stroke-linejoin="round"/>'
                     % (x - r * 0.5, 24 - r * 0.3, x, 24 + r * 0.1, x + r * 0.3, 24 + r * 0.6, "#E8702A"))
        parts.append('<path d="M %g %g L %g %g" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
                     % (x + r * 0.2, 24 - r * 0.5, x + r * 0.6, 24 - r * 0.1, CHAR_SH))
    # a puff of grey smoke drawn as one path
    x = chunk_xs(level)[len(chunk_xs(level)) // 2]
    parts.append('<path d="M %g 14 Q %g 2 %g 8 Q %g 0 %g 9 Q %g 14 %g 14 Z" fill="%s" fill-opacity="0.75" '
                 'stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
                 % (x - 18, x - 12, x - 4, x + 6, x + 16, x + 20, x + 10, SMOKE, INK))
    return parts


def skewer(look, level):
    parts = stick(level)
    if look == "raw":
        parts += raw_chunks(level)
    elif look == "burnt":
        parts += burnt_chunks(level)
    return leveled(level, 208, 48, 104, 46, "\n".join(parts))


def board_cut(n):
    """Raw meat on the board after n chops: two halves, then four chunks (128x96)."""
    parts = ['<ellipse cx="64" cy="86" rx="54" ry="7" fill="%s" opacity="0.25"/>' % INK]
    if n == 1:
        pieces = [(40, 58, 24, 18), (90, 58, 24, 18)]
    else:
        pieces = [(30, 52, 15, 12), (66, 50, 15, 12), (100, 54, 15, 12), (48, 72, 15, 11), (84, 72, 15, 11)]
    for x, y, rx, ry in pieces:
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="%s" stroke="%s" stroke-width="4" '
                     'stroke-linejoin="round"/>' % (x - rx, y - ry, 2 * rx, 2 * ry, RAW, INK))
        # the fat edge along the top
        parts.append('<path d="M %d %d L %d %d" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                     % (x - rx + 5, y - ry + 5, x + rx - 5, y - ry + 5, CREAM))
        parts.append('<path d="M %d %d L %d %d" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
                     % (x - rx + 6, y + 2, x, y + ry - 6, RAW_SH))
    # the cleaver's last cut
    parts.append('<path d="M 64 14 L 64 %d" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>' % (36 + 10 * n))
    return svg(128, 96, "\n".join(parts))


def serving_tray(level):
    """A shallow tray clipped to the grill's front, where cooked skewers wait (384x112)."""
    base, sh, hi = (STEEL, STEEL_SH, STEEL_HI) if level < 3 else (COPPER, COPPER_SH, COPPER_HI)
    parts = ['<ellipse cx="192" cy="104" rx="150" ry="6" fill="%s" opacity="0.25"/>' % INK,
             '<defs><linearGradient id="tray" x1="0%%" y1="0%%" x2="0%%" y2="100%%"><stop offset="0%%" stop-color="%s"/>'
             '<stop offset="100%%" stop-color="%s"/></linearGradient></defs>' % (hi, sh),
             # the rim seen from above, then the dark floor of the tray
             '<path d="M 44 16 L 340 16 Q 356 16 358 30 L 364 86 Q 366 100 350 100 L 34 100 Q 18 100 20 86 L 26 30 '
             'Q 28 16 44 16 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
             % ("url(#tray)" if level > 1 else base, INK),
             '<rect x="44" y="28" width="296" height="60" rx="10" fill="%s" stroke="%s" stroke-width="3"/>'
             % (sh, INK),
             '<path d="M 52 36 L 150 36" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>']
    # the two clips over the grill's front edge
    for x in (84, 300):
        parts.append('<rect x="%d" y="4" width="24" height="20" rx="6" fill="%s" stroke="%s" stroke-width="4"/>'
                     % (x - 12, STEEL_SH if level < 3 else GOLD, INK))
    if level >= 2:
        parts.append('<path d="M 30 94 L 354 94" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                     % (COPPER if level == 2 else GOLD))
    if level == 3:
        for i in range(9):
            x = 52 + i * 35
            parts.append('<path d="M %d 100 Q %d 110 %d 100" fill="%s" stroke="%s" stroke-width="2.5"/>'
                         % (x, x + 9, x + 18, GOLD, INK))
        parts.append('<path d="M 352 10 L 355 18 L 363 21 L 355 24 L 352 32 L 349 24 L 341 21 L 349 18 Z" '
                     'fill="#FFFFFF" stroke="%s" stroke-width="2"/>' % INK)
    return svg(384, 112, "\n".join(parts))


def chop_bit():
    return svg(32, 32, '<rect x="6" y="6" width="20" height="20" rx="5" fill="%s" stroke="%s" stroke-width="4"/>'
               % (RAW, INK))


def grill_smoke():
    """Two S-shaped wisps of smoke as one merged path (96x128)."""
    d = ("M 30 120 C 14 100 44 86 30 64 C 18 46 40 30 34 10 L 44 12 C 50 32 30 46 42 64 C 56 86 26 100 40 120 Z "
         "M 60 120 C 46 102 74 90 62 70 C 52 54 70 40 66 24 L 76 26 C 80 42 62 56 72 70 C 84 90 56 102 70 120 Z")
    return svg(96, 128, '<path d="%s" fill="%s" fill-opacity="0.55" stroke="%s" stroke-width="3" '
                        'stroke-linejoin="round"/>' % (d, STEEL_HI, STEEL_SH))


def sprites():
    """name -> (svg text, size, pivot)"""
    out = {}
    for lv in LEVELS:
        for look in ("stick", "raw", "burnt"):
            out["food_skewer_%s_l%d" % (look, lv)] = (skewer(look, lv), (208, 48), (0.5, 0.5))
        out["eq_barbecue_serving_l%d" % lv] = (serving_tray(lv), (384, 112), (0.5, 0.5))
    for n in (1, 2):
        out["eq_meat_board_cut_%d" % n] = (board_cut(n), (128, 96), (0.5, 0.5))
    out["fx_meat_chop_bit"] = (chop_bit(), (32, 32), (0.5, 0.5))
    out["fx_grill_smoke"] = (grill_smoke(), (96, 128), (0.5, 0.0))
    return out


def write_sprites():
    atlas = []
    os.makedirs(os.path.join(ROOT, OUT), exist_ok=True)
    for name, (text, size, pivot) in sprites().items():
        rel = "%s/%s.svg" % (OUT, name)
        with open(os.path.join(ROOT, rel), "w", newline="\n") as f:
            f.write(text)
        atlas.append({"name": name, "file": rel, "size": list(size), "pivot": list(pivot)})
    with open(os.path.join(ROOT, MEAT_ATLAS), "w", newline="\n") as f:
        f.write('{\n  "name": "Meat",\n  "sprites": [\n')
        f.write(",\n".join("    " + json.dumps(s, ensure_ascii=False) for s in atlas))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    write_sprites()


# ---------------------------------------------------------------- station templates
def _look(path, skin_type, id_, atlas, stem, layer, order, active=True, pos=None, scale=None):
    """A sprite that takes its piece's current level's look."""
    names = [stem % lv for lv in LEVELS]
    return _node(path.split("/")[-1], pos=pos, scale=scale, active=active, comps=[
        _sprite(atlas, names[0], layer, order),
        _comp("FoodSpriteSkin", skinType=skin_type, id=id_, spriteRenderer=path, initType="Item",
              items=[{"Level": lv, "SpriteAtlas": atlas, "Sprite": n} for lv, n in zip(LEVELS, names)]),
    ])


def _food(path, ingredient, spr, order, pos=None, scale=None, active=True):
    """A food picture that follows its ingredient's level."""
    return _node(path.split("/")[-1], pos=pos, scale=scale, active=active, comps=[
        _sprite(FOOD, spr, "Equipment", order),
        _comp("FoodSpriteSkin", skinType="Ingredient", id=ingredient, spriteRenderer=path, initType="Table"),
    ])


RAW_MEAT, MEAT_BLOCK, SKEWER = 100014, 100013, 100103

# The board stands a little left of its place, so that the cleaver of the wide
# board stays inside the screen in the right-hand column.
BOARD_DX = -0.3
BOARD_SCALE = 0.8
WHOLE_AT = (-0.5 + BOARD_DX, 1.2)   # where the meat lies while being chopped
STACK_AT = (0.42 + BOARD_DX, 1.1)   # where the blocks wait, clear of the chopping taps
BLOCK_SCALE = 0.85


def meat_chopper():
    r = "MeatChopper"
    b = r + "/Board"
    sx, sy = STACK_AT

    def block(path, dx, dy, order):
        return _food(path, MEAT_BLOCK, "food_meat_block_l1", order, pos=(sx + dx, sy + dy), scale=BLOCK_SCALE)

    pics = [
        _food(b + "/Whole", RAW_MEAT, "food_raw_meat_l1", 3, pos=WHOLE_AT, scale=1.35, active=False),
        _node("Cut1", pos=WHOLE_AT, scale=1.35, active=False,
              comps=[_sprite(MEAT_ATLAS, "eq_meat_board_cut_1", "Equipment", 3)]),
        _node("Cut2", pos=WHOLE_AT, scale=1.35, active=False,
              comps=[_sprite(MEAT_ATLAS, "eq_meat_board_cut_2", "Equipment", 3)]),
        # three or more, two and one block waiting
        _node("Stack3", active=False, children=[
            block(b + "/Stack3/Left", -0.36, 0.2, 3), block(b + "/Stack3/Right", 0.36, 0.2, 3),
            block(b + "/Stack3/Front", 0.0, -0.14, 4)]),
        _node("Stack2", active=False, children=[
            block(b + "/Stack2/Left", -0.32, 0.06, 3), block(b + "/Stack2/Right", 0.32, -0.06, 4)]),
        _node("Stack1", active=False, children=[block(b + "/Stack1/Block", 0.0, 0.0, 3)]),
    ]
    names = ["Whole", "Cut1", "Cut2", "Stack3", "Stack2", "Stack1"]
    board = _node("Board", comps=[_comp("MeatStateItem", meatStateList=[b + "/" + n for n in names])],
                  children=pics)
    place = _node("Place", comps=[
        _comp("MeatBlockPlace", meatStateItem=b),
        # taps on the blocks send one to the meat saucepan
        _collider(1.3, 1.6, sx, sy + 0.1),
    ])
    fx = _node("ChopFx", pos=(WHOLE_AT[0], WHOLE_AT[1] + 0.3), comps=[_comp(
        "ParticleEmitter", spriteAtlas=MEAT_ATLAS, spriteName="fx_meat_chop_bit", sortingLayerName="Equipment",
        sortingOrder=6, playOnEnable=False, looping=False, duration=0.2, burstCount=8, rate=0, lifetimeMin=0.35,
        lifetimeMax=0.55, speedMin=2, speedMax=4, direction=90, spread=140, gravity=[0, -12], startSize=1.0,
        endSize=0.6, maxParticles=24, worldSpace=True)])
    body = _look(r + "/Body", "Equipment", 1004, FOOD, "eq_meat_chopper_l%d", "Equipment", 1, pos=(BOARD_DX, 0),
                 scale=BOARD_SCALE)
    return _node(r, comps=[
        _comp("ChopMeatEquipment", equipmentId=1004, meatStateItem=b, meatBlockPlace=r + "/Place",
              chopFx=r + "/ChopFx"),
        # the chopping spot answers the chopping taps and takes bare skewers;
        # it ends where the blocks begin, so that no tap does both
        _collider(1.5, 1.9, WHOLE_AT[0] + 0.05, 1.0),
    ], children=[body, board, place, fx])


# The stand stands small on the right of its place; the raw meat lies left of it.
STAND_AT, STAND_SCALE = (0.42, 0.0), 0.82
RAW_MEAT_DX = -0.88


def skewer_stand():
    r = "SkewerStand"
    body = _look(r + "/Body", "Equipment", 1007, FOOD, "eq_skewer_stand_l%d", "Equipment", 1, pos=STAND_AT,
                 scale=STAND_SCALE)
    return _node(r, comps=[
        _comp("StickEquipment", equipmentId=1007),
        # a tap on the stand hands a bare skewer to the finger
        _collider(1.7, 1.9, STAND_AT[0], 1.0),
    ], children=[body])


GRILL = [(-0.76, 1.45), (0.76, 1.45), (-0.76, 1.15), (0.76, 1.15)]
SERVING = [(-0.76, 0.86), (0.76, 0.86), (-0.76, 0.54), (0.76, 0.54)]
SKEWER_SCALE = 0.74
SERVING_AT = (0, 0.72)


def barbecue():
    r = "Barbecue"
    grill = _node("Grill", children=[_node("Pos%d" % i, pos=p, scale=SKEWER_SCALE) for i, p in enumerate(GRILL)])
    serving = _node("Serving", comps=[
        _comp("BarbecuePlace", placeIngredientId=SKEWER,
              placeFoodTransList=["%s/Serving/Pos%d" % (r, i) for i in range(len(SERVING))]),
        # cooked skewers are dropped here by hand too
        _collider(3.3, 1.0, SERVING_AT[0], SERVING_AT[1]),
    ], children=[
        _look(r + "/Serving/Tray", "Equipment", 1008, MEAT_ATLAS, "eq_barbecue_serving_l%d", "Equipment", 12,
              pos=SERVING_AT, scale=(0.9)),
    ] + [_node("Pos%d" % i, pos=p, scale=SKEWER_SCALE) for i, p in enumerate(SERVING)])
    body = _look(r + "/Body", "Equipment", 1008, FOOD, "eq_barbecue_l%d", "Equipment", 1)
    return _node(r, comps=[
        _comp("BarbecueEquipment", equipmentId=1008,
              meatBunchTransList=["%s/Grill/Pos%d" % (r, i) for i in range(len(GRILL))],
              barbecuePlace=r + "/Serving"),
    ], children=[body, grill, serving])


def raw_meat_storage():
    r = "RawMeat"
    return _node(r, comps=[_comp("ClickStorage", ingredientId=RAW_MEAT, targetList=[]),
                           _collider(1.7, 1.7, 0, 0.55)],
                 children=[_food(r + "/Plate", RAW_MEAT, "food_raw_meat_l1", 1, pos=(0, 0.5), scale=1.1)])


def _stand_cell():
    """The skewer stand's place in the kitchen, from the scene's layout."""
    import gen_game_scene as scene
    _, col, row = scene.STATIONS[1007]
    return scene.place(col, row)


def raw_meat_instance():
    x, y, z = _stand_cell()
    k = 0.85  # the stations' scale
    return {"template": RES + "/Prefabs/Game/Storage/RawMeat.prefab", "name": "RawMeat",
            "transform": {"position": [round(x + RAW_MEAT_DX * k, 4), y, z], "scale": [k, k, 1]},
            "overrides": [{"node": "", "type": "ClickStorage",
                           "fields": {"targetList": ["Kitchen/Stations/MeatChopper"]}}]}


def meat_block():
    r = "MeatBlock"
    return _node(r, comps=[
        _comp("MeatBlock", id=MEAT_BLOCK, targetEquipmentIdList=[1005]),
        _sprite(FOOD, "food_meat_block_l1", "Food", 0),
        _comp("FoodSpriteSkin", skinType="Ingredient", id=MEAT_BLOCK, spriteRenderer=r, initType="Table"),
        _collider(1.1, 0.9),
    ])


def meat_bunch():
    """A skewer in its four looks; only the one of its state shows."""
    r = "MeatBunch"
    looks = ["Stick", "Raw", "Cooked", "Burnt"]

    def style(shown):
        return {"items": [{"Item": "%s/%s" % (r, lk), "IsVisible": lk == shown} for lk in looks]}

    kids = [
        _look(r + "/Stick", "Ingredient", SKEWER, MEAT_ATLAS, "food_skewer_stick_l%d", "Food", 0),
        _look(r + "/Raw", "Ingredient", SKEWER, MEAT_ATLAS, "food_skewer_raw_l%d", "Food", 1, active=False),
        _node("Cooked", active=False, comps=[
            _sprite(FOOD, "food_skewer_l1", "Food", 2),
            _comp("FoodSpriteSkin", skinType="Ingredient", id=SKEWER, spriteRenderer=r + "/Cooked",
                  initType="Table")]),
        _look(r + "/Burnt", "Ingredient", SKEWER, MEAT_ATLAS, "food_skewer_burnt_l%d", "Food", 3, active=False),
        _node("Smoke", pos=(0.1, 0.1), active=False, comps=[_sprite(MEAT_ATLAS, "fx_grill_smoke", "Food", 4)]),
    ]
    return _node(r, comps=[
        _comp("MeatBunch", id=SKEWER, stickStyle=style("Stick"), rawStyle=dict(style("Raw")),
              cookedStyle=style("Cooked"), burntStyle=style("Burnt")),
        # taller than the stick, so that a finger finds it on the grill
        _collider(2.1, 1.0),
    ], children=kids)


def _with_smoke(doc):
    # the raw look smokes on the fire
    items = doc["components"][0]["fields"]["rawStyle"]["items"]
    items.append({"Item": "MeatBunch/Smoke", "IsVisible": True})
    for key in ("stickStyle", "cookedStyle", "burntStyle"):
        doc["components"][0]["fields"][key]["items"].append({"Item": "MeatBunch/Smoke", "IsVisible": False})
    return doc


# equipment id -> station builder, for gen_game_scene.py
STATION_BUILDERS = {1004: meat_chopper, 1007: skewer_stand, 1008: barbecue}
EQUIPMENT = [{"Id": 1004, "Equipment": "Kitchen/Stations/MeatChopper"},
             {"Id": 1007, "Equipment": "Kitchen/Stations/SkewerStand"},
             {"Id": 1008, "Equipment": "Kitchen/Stations/Barbecue"}]
STORAGES = [raw_meat_instance]


def templates():
    """path under Assets/GameRes -> node, besides the stations."""
    return {
        "Prefabs/Game/Storage/RawMeat.prefab": raw_meat_storage(),
        "Prefabs/Food/MeatBlock.prefab": meat_block(),
        "Prefabs/Food/MeatBunch.prefab": _with_smoke(meat_bunch()),
    }
