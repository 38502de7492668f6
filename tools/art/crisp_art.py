#!/usr/bin/env python3
"""Crisp balls, their sauces and the ice-cream machine: sprites, station,
storages and product templates.

    python3 tools/art/crisp_art.py        # writes the SVGs and their atlas (Crisp.spriteatlas)

  Sprites/Scene/Crisp/food_crisp_ball_<look>_<where>_l<L>.svg  a ball, plain or
        dressed with yoghurt or chutney, on its plate place (plated) or in
        the finger (held), per crisp-ball level
  Sprites/Scene/Crisp/food_<sauce>_spoon.svg            a spoon of sauce in the finger
  Sprites/Scene/Crisp/st_crisp_ball_basket.svg          the crisp-ball storage
  Sprites/Scene/Crisp/st_crisp_ball_plate.svg           the plate the balls are laid out on
  Sprites/Scene/Crisp/eq_ice_cream_holder_l<L>.svg      a product place of the machine

The machine's body, the ice cream, the sauce bowls and the plain crisp ball
are the food atlas's level pictures. gen_game_scene.py takes the station,
the storages, the tray's ice-cream picture and the templates from here.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import food  # noqa: E402
from svgkit import C, INK, WHITE, Svg, d, mix  # noqa: E402
from scenedoc import collider as _collider, comp as _comp, node as _node, sprite as _sprite  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = "Assets/GameRes"
OUT = RES + "/Sprites/Scene/Crisp"
# our own atlas, so that the shared atlases are not rewritten by two generators
CRISP_ATLAS = RES + "/Sprites/Atlas/Scene/Crisp.spriteatlas"
FOOD = RES + "/Sprites/Atlas/Scene/Food.spriteatlas"
LEVELS = (1, 2, 3)
LOOKS = ("plain", "yoghurt", "chutney")
SAUCE_TOP = {"yoghurt": (C["cream"], food.YOG_SH), "chutney": (C["chutney"], C["teal_sh"])}

CRISP_BALL, YOGHURT, CHUTNEY, ICE_CREAM = 100008, 100001, 100002, 100010
MACHINE = 1012


# ---------------------------------------------------------------- sprites
def ball(lv, look, where):
    """A crisp ball, 96x96 centred: on its plate place it sits on a paper
    doily with a contact shadow; in the finger it is tilted, a drip of its
    sauce running down."""
    s = Svg(96, 96, outline=4, inner=2.5)
    top = SAUCE_TOP.get(look)
    if where == "plated":
        s.shadow(48, 84, 34, 5)
        s.ellipse(48, 80, 40, 10, C["cream"], sw=2.5)
        for i in range(9):
            x = 12 + i * 9
            s.circle(x, 80 + (4 if i % 2 else -2), 2, C["grey"], stroke=None)
        s.scaled(48, 80, food.LV[lv])
        food.crisp_ball(s, lv, 48, 50, 30, topping=top, hole=True)
        s.close()
    else:
        s.open("rotate(-8 48 48)")
        s.scaled(48, 48, food.LV[lv])
        food.crisp_ball(s, lv, 48, 48, 34, topping=top, hole=True)
        if top:
            col, _ = top
            s.path(d("M", 64, 44, "Q", 70, 58, 66, 66, "A", 5, 5, 0, 0, 1, 57, 63, "Q", 60, 54, 58, 46, "Z"),
                   fill=col, sw=2.5)
        s.close()
        s.close()
    if look != "plain" and lv >= 2:
        pts = [(38, 34), (52, 30), (60, 36)] if where == "plated" else [(40, 30), (54, 26), (62, 32)]
        food.flecks(s, pts, C["curry_red"] if look == "yoghurt" else C["wood_sh"], r=1.8)
    if lv == 3:
        s.glint(82, 18, 7)
    return s


def spoon(sauce):
    """A spoon heaped with the sauce, as the finger carries it (96x96)."""
    col, sh = SAUCE_TOP[sauce]
    s = Svg(96, 96, outline=4, inner=2.5)
    s.path(d("M", 52, 48, "L", 88, 12), stroke=INK, sw=12)
    s.path(d("M", 52, 48, "L", 88, 12), stroke=C["steel"], sw=5)
    s.ellipse(38, 60, 30, 20, C["steel_sh"])
    s.ellipse(38, 57, 26, 15, C["steel_hi"], sw=2.5)
    s.path(d("M", 16, 58, "C", 16, 40, 30, 34, 38, 34, "C", 50, 34, 62, 42, 60, 58, "Q", 38, 66, 16, 58, "Z"),
           fill=col, sw=3)
    s.line(d("M", 26, 50, "Q", 36, 44, 48, 48), sh, sw=2.5)
    s.shine(d("M", 26, 44, "Q", 30, 39, 36, 38), w=3.5, op=0.8)
    return s


def basket():
    """A wicker basket heaped with crisp balls (192x160, bottom centre)."""
    s = Svg(192, 160, outline=5, inner=3)
    s.shadow(96, 150, 80, 8)
    for x, y in ((52, 70), (84, 60), (116, 62), (144, 72), (70, 84), (122, 84), (96, 80)):
        food.crisp_ball(s, 2, x, y, 24, hole=True)
    wicker = d("M", 14, 84, "L", 178, 84, "L", 162, 148, "Q", 160, 152, 154, 152, "L", 38, 152,
               "Q", 32, 152, 30, 148, "Z")
    s.path(wicker, fill=C["wood"])
    for i in range(5):
        y = 96 + i * 11
        s.line(d("M", 20 + i * 3, y, "L", 172 - i * 3, y), C["wood_sh"], sw=3)
    for i in range(8):
        x = 30 + i * 19
        s.line(d("M", x, 88, "L", x + (96 - x) * 0.1, 148), C["wood_hi"], sw=3)
    s.path(wicker)
    s.rect(8, 76, 176, 16, 8, C["wood_hi"])
    s.shine(d("M", 22, 82, "L", 70, 82), w=4, op=0.7)
    return s


def plate():
    """The steel plate the crisp balls are laid out on (256x128, centre): two
    rows of dimples, one a place."""
    s = Svg(256, 128, outline=5, inner=3)
    s.shadow(128, 108, 116, 10)
    s.ellipse(128, 70, 124, 46, C["steel_sh"])
    s.ellipse(128, 64, 120, 42, C["steel"])
    s.ellipse(128, 66, 102, 32, C["steel_hi"], sw=3)
    for x, y in ((70, 36), (186, 36), (70, 94), (186, 94)):
        s.ellipse(x, y, 30, 8, mix(C["steel"], C["steel_sh"], 0.4), stroke=None)
    s.shine(d("M", 24, 56, "Q", 34, 36, 70, 28), w=5, op=0.7)
    return s


def holder(lv):
    """A cone holder the machine's ice cream is put into (96x64, bottom centre)."""
    s = Svg(96, 64, outline=5, inner=3)
    s.shadow(48, 58, 34, 5)
    metal = C["steel"] if lv == 1 else (C["steel_hi"] if lv == 2 else C["copper"])
    s.path(d("M", 24, 54, "L", 30, 22, "L", 66, 22, "L", 72, 54, "Z"), fill=metal)
    s.ellipse(48, 22, 26, 8, mix(metal, INK, 0.3))
    s.ellipse(48, 21, 16, 4, INK, stroke=None, op=0.6)
    if lv >= 2:
        s.line(d("M", 28, 40, "L", 68, 40), C["copper"] if lv == 2 else C["curry"], sw=4)
    if lv == 3:
        s.rect(20, 52, 56, 8, 4, C["curry"], sw=3)
        s.glint(78, 14, 6)
    s.shine(d("M", 34, 30, "L", 32, 48), w=3.5, op=0.7)
    return s


def sprites():
    """name -> (Svg, pivot)"""
    out = {}
    for lv in LEVELS:
        for look in LOOKS:
            for where in ("plated", "held"):
                out["food_crisp_ball_%s_%s_l%d" % (look, where, lv)] = (ball(lv, look, where), (0.5, 0.5))
        out["eq_ice_cream_holder_l%d" % lv] = (holder(lv), (0.5, 0.0))
    for sauce in SAUCE_TOP:
        out["food_%s_spoon" % sauce] = (spoon(sauce), (0.5, 0.5))
    out["st_crisp_ball_basket"] = (basket(), (0.5, 0.0))
    out["st_crisp_ball_plate"] = (plate(), (0.5, 0.5))
    return out


def write_sprites():
    atlas = []
    os.makedirs(os.path.join(ROOT, OUT), exist_ok=True)
    for name, (s, pivot) in sprites().items():
        rel = "%s/%s.svg" % (OUT, name)
        with open(os.path.join(ROOT, rel), "w", newline="\n") as f:
            f.write(s.text())
        atlas.append({"name": name, "file": rel, "size": [s.w, s.h], "pivot": list(pivot)})
    with open(os.path.join(ROOT, CRISP_ATLAS), "w", newline="\n") as f:
        f.write('{\n  "name": "Crisp",\n  "sprites": [\n')
        f.write(",\n".join("    " + json.dumps(e, ensure_ascii=False) for e in atlas))
        f.write("\n  ]\n}\n")
    print("crisp balls, sauces and ice cream: %d sprites" % len(atlas))


# ---------------------------------------------------------------- scene helpers
def _skin(path, skin_type, id_, atlas, stem):
    """Follows the level of the ingredient or equipment `id_`: the sprite
    `stem % level`."""
    return _comp("FoodSpriteSkin", skinType=skin_type, id=id_, spriteRenderer=path, initType="Item",
                 items=[{"Level": lv, "SpriteAtlas": atlas, "Sprite": stem % lv} for lv in LEVELS])


def _table_pic(path, ingredient, spr, layer, order, pos=None, scale=None, active=True):
    """A food picture with its ingredient's current level's sprite."""
    return _node(path.split("/")[-1], pos=pos, scale=scale, active=active, comps=[
        _sprite(FOOD, spr, layer, order),
        _comp("FoodSpriteSkin", skinType="Ingredient", id=ingredient, spriteRenderer=path, initType="Table"),
    ])


def wx(px):
    return round((px - 540) / 100, 4)


def wy(py):
    return round((960 - py) / 100, 4)


# Screen layout of the bottom row (x, feet y at 1080x1920): the machine at
# the left with its cone rack; the bin, and the yoghurt over the chutney,
# beside it (a sauce carried to the plate does not pass over the bin); at the right the plate, with the crisp-ball basket over the raw
# vegetables (under their chopper).
FLOOR = 1905
UPPER = 1815  # feet of the upper tier, where two pieces share a column
STATION_AT = (135, FLOOR)
STATION_SCALE = 0.85
MACHINE_X, MACHINE_SCALE = 78, 0.6
# the machine's product places: two cones at the front of the rack, the third behind them
HOLDERS = [(180, FLOOR), (244, FLOOR), (212, 1812)]
CONE_SCALE = 0.66
# the bin clear of the cones and the bowls, so that its lid opens only for
# what is dragged over it; at its own size, which a hover's highlight
# restores it to
BIN_AT = (354, FLOOR)
BIN_SCALE = 1.0
YOGHURT_AT = (478, UPPER)
CHUTNEY_AT = (478, FLOOR)
PLATE_AT = (906, 1866)
# the plate's places, relative to its centre in screen pixels: back row first
PLATE_PLACES = [(-36, -44), (36, -44), (-36, -2), (36, -2)]
PLATE_SCALE = 0.62
BALL_SCALE = 0.72
BASKET_AT = (1030, UPPER)
RAW_VEGETABLES_AT = (1028, FLOOR)


def _local(px, py):
    """Screen pixels to the station's local units."""
    k = 100 * STATION_SCALE
    return (round((px - STATION_AT[0]) / k, 4), round((STATION_AT[1] - py) / k, 4))


# ---------------------------------------------------------------- station
def ice_cream_machine():
    r = "IceCreamMachine"
    mx, _ = _local(MACHINE_X, FLOOR)
    k = MACHINE_SCALE / STATION_SCALE
    body = _node("Body", pos=(mx, 0), scale=round(k, 4), comps=[
        _sprite(FOOD, "eq_ice_cream_machine_l1", "Equipment", 1),
        _skin(r + "/Body", "Equipment", MACHINE, FOOD, "eq_ice_cream_machine_l%d"),
    ])
    cone_k = round(CONE_SCALE / STATION_SCALE, 4)
    holders, places = [], []
    for i, (px, py) in enumerate(HOLDERS):
        hx, hy = _local(px, py)
        holders.append(_node("Holder%d" % i, pos=(hx, hy), scale=cone_k, comps=[
            _sprite(CRISP_ATLAS, "eq_ice_cream_holder_l1", "Equipment", 2 if i < 2 else 1),
            _skin("%s/Rack/Holder%d" % (r, i), "Equipment", MACHINE, CRISP_ATLAS, "eq_ice_cream_holder_l%d"),
        ], children=[
            # the cone stands in the holder: its centre half a cone above the holder's mouth
            _node("Place", pos=(0, 0.96)),
        ]))
        places.append("%s/Rack/Holder%d/Place" % (r, i))
    # the machine's front above the rack's height answers taps
    h = 320 * MACHINE_SCALE / 100 / STATION_SCALE
    w = 256 * MACHINE_SCALE / 100 / STATION_SCALE
    return _node(r, comps=[
        _comp("IceCreamEquipment", equipmentId=MACHINE, placeFoodTransList=places),
        _collider(round(w * 0.9, 3), round(h * 0.85, 3), mx, round(h * 0.5, 3)),
    ], children=[body, _node("Rack", children=holders)])


# ---------------------------------------------------------------- storages
def crisp_ball_storage():
    """The crisp-ball storage: the basket (a tap lays out crisp balls) with
    the plate and its places, all hidden while crisp balls are locked."""
    r = "CrispBalls"
    basket_k = 0.45
    places = []
    place_nodes = []
    for i, (dx, dy) in enumerate(PLATE_PLACES):
        place_nodes.append(_node("Place%d" % i, pos=(round(dx / 100 / PLATE_SCALE, 4), round(-dy / 100 / PLATE_SCALE, 4)),
                                 scale=round(BALL_SCALE / PLATE_SCALE, 4)))
        places.append("%s/Plate/Place%d" % (r, i))
    px, py = wx(PLATE_AT[0]) - wx(BASKET_AT[0]), wy(PLATE_AT[1]) - wy(BASKET_AT[1])
    plate_node = _node("Plate", pos=(round(px, 4), round(py, 4)), scale=PLATE_SCALE, comps=[
        _comp("StoragePlace", ingredientId=CRISP_BALL, placeTransList=places),
        _sprite(CRISP_ATLAS, "st_crisp_ball_plate", "Equipment", 0),
    ], children=place_nodes)
    basket_node = _node("Basket", scale=basket_k, comps=[
        _sprite(CRISP_ATLAS, "st_crisp_ball_basket", "Equipment", 0)])
    return _node(r, comps=[
        _comp("CrispBallStorage", ingredientId=CRISP_BALL, targetList=[r + "/Plate"]),
        # the basket alone answers taps: a finger on a ball takes the ball only
        _collider(round(1.92 * basket_k, 3), round(1.6 * basket_k, 3), 0, round(0.8 * basket_k, 3)),
    ], children=[basket_node, plate_node])


def sauce_storage(name, ingredient):
    spr = "food_%s_l1" % name.lower()
    return _node(name, comps=[
        _comp("SauceStorage", ingredientId=ingredient),
        _collider(0.7, 0.8, 0, 0.38),
    ], children=[_table_pic(name + "/Bowl", ingredient, spr, "Equipment", 0, pos=(0, 0.38), scale=0.76)])


def crisp_balls_in_scene():
    n = {"template": RES + "/Prefabs/Game/Storage/CrispBalls.prefab", "name": "CrispBalls",
         "transform": {"position": [wx(BASKET_AT[0]), wy(BASKET_AT[1]), 0]},
         "overrides": [{"node": "", "type": "CrispBallStorage",
                        "fields": {"targetList": ["Kitchen/Storages/CrispBalls/Plate"]}}]}
    return n


def yoghurt_in_scene():
    return {"template": RES + "/Prefabs/Game/Storage/Yoghurt.prefab", "name": "Yoghurt",
            "transform": {"position": [wx(YOGHURT_AT[0]), wy(YOGHURT_AT[1]), 0]}}


def chutney_in_scene():
    return {"template": RES + "/Prefabs/Game/Storage/Chutney.prefab", "name": "Chutney",
            "transform": {"position": [wx(CHUTNEY_AT[0]), wy(CHUTNEY_AT[1]), 0]}}


# ---------------------------------------------------------------- products
def crisp_ball():
    r = "CrispBall"

    def item(where):
        p = "%s/%s" % (r, "OnPlate" if where == "plated" else "OffPlate")
        looks = []
        for look in LOOKS:
            stem = "food_crisp_ball_%s_%s_l%%d" % (look, where)
            looks.append(_node(look.capitalize(), active=look == "plain", comps=[
                _sprite(CRISP_ATLAS, stem % 1, "Food", 1),
                _skin("%s/%s" % (p, look.capitalize()), "Ingredient", CRISP_BALL, CRISP_ATLAS, stem),
            ]))

        def style(shown):
            return {"items": [{"Item": "%s/%s" % (p, lk.capitalize()), "IsVisible": lk == shown} for lk in LOOKS]}

        return _node(p.split("/")[-1], active=where == "plated", comps=[
            _comp("CrispBallItem", normalStyle=style("plain"), yoghurtStyle=style("yoghurt"),
                  chutneyStyle=style("chutney")),
        ], children=looks)

    return _node(r, comps=[
        _comp("CrispBall", id=CRISP_BALL, onPlateItem=r + "/OnPlate", offPlateItem=r + "/OffPlate"),
        # no wider or taller than its place on the plate, so that a sauce finds one ball only
        _collider(0.9, 0.55),
    ], children=[item("plated"), item("held")])


def sauce(name, ingredient):
    return _node(name, comps=[
        _comp("Sauce", id=ingredient),
        _sprite(CRISP_ATLAS, "food_%s_spoon" % name.lower(), "Food", 0),
        # where the finger is: it dresses the ball under the finger, not a neighbour
        _collider(0.3, 0.3),
    ])


def ice_cream():
    r = "IceCream"
    return _node(r, comps=[
        _comp("DragIngredient", id=ICE_CREAM),
        _sprite(FOOD, "food_ice_cream_l1", "Food", 0),
        _comp("FoodSpriteSkin", skinType="Ingredient", id=ICE_CREAM, spriteRenderer=r, initType="Table"),
        _collider(0.8, 1.2),
    ])


# ---------------------------------------------------------------- for gen_game_scene.py
STATION_BUILDERS = {MACHINE: ice_cream_machine}
EQUIPMENT = [{"Id": MACHINE, "Equipment": "Kitchen/Stations/IceCreamMachine"}]
STORAGES = [crisp_balls_in_scene, yoghurt_in_scene, chutney_in_scene]
# where the other pieces of the bottom row stand now: screen x, feet y, scale
PLACES = {"RawVegetables": RAW_VEGETABLES_AT + (0.55,), "Bin": BIN_AT + (BIN_SCALE,)}
# the tray's picture of an ice cream: (name, ingredient, food sprite, position, order)
TRAY_PICTURES = [("IceCream", ICE_CREAM, "food_ice_cream_l1", (-0.05, 1.1), 4)]


def templates():
    """path under Assets/GameRes -> node, besides the station."""
    return {
        "Prefabs/Game/Storage/CrispBalls.prefab": crisp_ball_storage(),
        "Prefabs/Game/Storage/Yoghurt.prefab": sauce_storage("Yoghurt", YOGHURT),
        "Prefabs/Game/Storage/Chutney.prefab": sauce_storage("Chutney", CHUTNEY),
        "Prefabs/Food/CrispBall.prefab": crisp_ball(),
        "Prefabs/Food/Yoghurt.prefab": sauce("Yoghurt", YOGHURT),
        "Prefabs/Food/Chutney.prefab": sauce("Chutney", CHUTNEY),
        "Prefabs/Food/IceCream.prefab": ice_cream(),
    }


if __name__ == "__main__":
    write_sprites()
