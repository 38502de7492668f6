#!/usr/bin/env python3
"""Writes the cooking scene and its templates from one layout.

    python3 tools/art/gen_game_scene.py        # from anywhere

  Scenes/Game.scene                    the kitchen: camera, managers, places
  Prefabs/Game/Station/<Name>.prefab   one station per piece of equipment
  Prefabs/Game/Storage/RawRice.prefab  the raw-rice crate (taps feed the cooker)
  Prefabs/Game/Tray.prefab             the tray customers are served curry on
  Prefabs/Game/GarbageCan.prefab       the bin with its two lids
  Prefabs/Food/Rice.prefab             a portion of cooked rice from the cooker
  Prefabs/Customer/NPC<id>.prefab      a customer of each kind

World units are 100 reference pixels; the camera (orthographic size 9.6)
shows 10.8 x 19.2 units around the origin. The layout follows the kitchen
art (tools/art/kitchen.py): the street above the counter, customers' hips
at screen y 910, station rows standing on the shelves at y 1235, 1465, 1695
and on the worktop at 1905.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from customer_rigs import KINDS  # noqa: E402
import tea_art  # noqa: E402
import curry_art  # noqa: E402
import meat_art  # noqa: E402
import pancake_art  # noqa: E402
import crisp_art  # noqa: E402
from scenedoc import collider, comp, node, sprite  # noqa: E402

# The kitchen's further families, one module each under tools/art. A module may
# define any of:
#   STATION_BUILDERS  {equipment id: () -> station node}
#   EQUIPMENT         [{"Id": id, "Equipment": "Kitchen/Stations/<Name>"}]
#   STORAGES          [() -> scene node]  placed under Kitchen/Storages (each
#                     builder sets its node's name and position)
#   templates()       {path under Assets/GameRes: node}  products, storages
#   PLACES            {"RawVegetables" or "Bin": (screen x, feet y, scale)}
#                     where a family moved a piece of the shared layout
#   TRAY_PICTURES     [(name, ingredient id, food sprite, position, order)]
#                     what the tray shows of that family's ingredients
FAMILIES = [meat_art, pancake_art, crisp_art]

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = "Assets/GameRes"
KIT = RES + "/Sprites/Atlas/Scene/Kitchen.spriteatlas"
CUS = RES + "/Sprites/Atlas/Scene/Customer.spriteatlas"
FOOD = RES + "/Sprites/Atlas/Scene/Food.spriteatlas"


def wx(px):
    return round((px - 540) / 100, 4)


def wy(py):
    return round((960 - py) / 100, 4)


ROWS = [1235, 1465, 1695, 1905]
COLS = [135, 405, 675, 945]
STATION_SCALE = 0.85
HIP_Y = 910
SPOTS_X = [180, 540, 900]  # spot 0 is the farthest from the street's end customers come from
BORN_X = 1380

# equipment id -> (station name, column, row); every piece of the equipment table has its place
STATIONS = {
    1006: ("TeaPot", 0, 0),
    1011: ("RiceCooker", 1, 0),
    1003: ("VegetableSaucepan", 3, 0),
    1002: ("MasalaGrinder", 0, 1),
    1005: ("MeatSaucepan", 2, 1),
    1001: ("VegetableChopper", 3, 1),
    1009: ("Oven", 0, 2),
    1010: ("PancakeBoard", 1, 2),
    1007: ("SkewerStand", 2, 2),
    1004: ("MeatChopper", 3, 2),
    1012: ("IceCreamMachine", 0, 3),
    1008: ("Barbecue", 2, 3),
}
TRAY_PLACE = (2, 0)
RAW_RICE_PLACE = (1, 1)
RAW_VEGETABLES_PLACE = (1, 3)
BIN_PLACE = (3, 3)


# ---------------------------------------------------------------- document helpers
def ui(name, rect, comps=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = rect
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def level_skin(path, skin_type, id_, atlas, names):
    return comp("FoodSpriteSkin", skinType=skin_type, id=id_, spriteRenderer=path, initType="Item",
                items=[{"Level": lv, "SpriteAtlas": atlas, "Sprite": n} for lv, n in enumerate(names, 1)])


def write(rel, doc):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(json.dumps(doc, indent=1, ensure_ascii=False) + "\n")


# ---------------------------------------------------------------- stations
def rice_cooker():
    r = "RiceCooker"

    def look(name, stem, order, active=True, pos=None):
        path = r + "/" + name
        leaf = name.split("/")[-1]
        names = [stem % lv for lv in (1, 2, 3)]
        return node(leaf, pos=pos, active=active,
                    comps=[sprite(KIT, names[0], "Equipment", order), level_skin(path, "Equipment", 1011, KIT, names)])

    rice = [look("Rice%d" % k, "eq_rice_cooker_rice_%d_l%%d" % k, 2, active=False) for k in (1, 2, 3)]
    lid = node("Lid", comps=[comp("SwitchItem", on=r + "/Lid/Open", off=r + "/Lid/Shut", isOn=True)], children=[
        look("Lid/Open", "eq_rice_cooker_lid_open_l%d", 0),
        look("Lid/Shut", "eq_rice_cooker_lid_l%d_cooking", 3, active=False),
    ])
    steam = node("Steam", active=False, children=[
        node("Wisps", pos=(0, 1.62), comps=[sprite(KIT, "fx_steam", "Equipment", 4)]),
        node("Sparkle", pos=(0.72, 2.1), scale=0.8, comps=[sprite(KIT, "fx_sparkle", "Equipment", 5)]),
    ])
    body = look("Body", "eq_rice_cooker_pot_l%d", 1)
    return node(r, comps=[
        comp("ElectricCookerEquipment", equipmentId=1011, lid=r + "/Lid",
             riceList=[r + "/Rice1", r + "/Rice2", r + "/Rice3"], hotSmokeGo=r + "/Steam"),
        # the whole cooker answers taps, the downward slide and the drag of a portion
        collider(2.4, 3.0, 0, 1.5),
    ], children=[lid, body] + rice + [steam])


def empty_station(name):
    """A station not built yet: its place in the kitchen, nothing to touch."""
    return node(name)


# ---------------------------------------------------------------- storages, tray, bin
def raw_rice_storage():
    r = "RawRice"
    return node(r, comps=[comp("ClickStorage", ingredientId=100003, targetList=[]), collider(1.9, 1.6, 0, 0.8)],
                children=[node("Crate", comps=[sprite(KIT, "st_raw_rice", "Equipment", 0)])])


def tray():
    r = "Tray"
    extra = [p for family in FAMILIES for p in getattr(family, "TRAY_PICTURES", [])]

    def pic(name, ingredient, spr, pos, order):
        return node(name, pos=pos, scale=0.88, active=False, comps=[
            sprite(FOOD, spr, "Food", order),
            comp("FoodSpriteSkin", skinType="Ingredient", id=ingredient, spriteRenderer="%s/%s" % (r, name),
                 initType="Table"),
        ])

    return node(r, comps=[
        comp("Tray", id=1001, showIngredientItems={"IngredientItemList": [
            {"Id": 100004, "IngredientGo": r + "/Rice"},
            {"Id": 100101, "IngredientGo": r + "/VegetableCurry"},
            {"Id": 100102, "IngredientGo": r + "/MeatCurry"},
        ] + [{"Id": iid, "IngredientGo": r + "/" + name} for name, iid, _, _, _ in extra]}),
        collider(2.5, 1.5, 0, 0.8),
    ], children=[
        node("Plate", comps=[sprite(KIT, "st_tray", "Food", 0)]),
        pic("Rice", 100004, "food_rice_l1", (-0.6, 0.95), 1),
        pic("VegetableCurry", 100101, "food_vegetable_curry_l1", (0.5, 0.88), 2),
        pic("MeatCurry", 100102, "food_meat_curry_l1", (0.62, 0.78), 3),
    ] + [pic(*p) for p in extra])


def garbage_can():
    r = "GarbageCan"
    return node(r, comps=[
        comp("GarbageCan", close=r + "/LidShut", open=r + "/LidOpen"),
        # drop target and trigger volume in one: the lid opens while something hovers over it
        collider(1.6, 1.9, 0, 0.95, trigger=True),
    ], children=[
        node("LidOpen", active=False, comps=[sprite(KIT, "st_bin_lid_open", "Equipment", 0)]),
        node("Body", comps=[sprite(KIT, "st_bin", "Equipment", 1)]),
        node("LidShut", comps=[sprite(KIT, "st_bin_lid", "Equipment", 2)]),
    ])


def rice_portion():
    """A portion of cooked rice, handed from the cooker to the finger and
    dropped on the tray."""
    r = "Rice"
    return node(r, comps=[
        comp("Rice", id=100004),
        sprite(FOOD, "food_rice_l1", "Food", 0),
        comp("FoodSpriteSkin", skinType="Ingredient", id=100004, spriteRenderer=r, initType="Table"),
        collider(1.1, 0.9),
    ])


# ---------------------------------------------------------------- customers
SLOTS = [("Curry", [1001, 1002, 1003], 1), ("CrispBall", [1004, 1005], 2), ("Tea", [1006], 2),
         ("Skewer", [1007], 2)]
DISH_PX = 88
FACE_PX = 52
MOOD = RES + "/Sprites/Atlas/Scene/Mood.spriteatlas"


def customer(kid, art):
    r = "NPC%d" % kid
    short = art == "cus_schoolgirl"
    bubble = r + "/BubbleRoot/Bubble"
    panel = bubble + "/Panel"
    slots = []
    slot_paths = []
    for name, ids, count in SLOTS:
        path = "%s/Slots/%s" % (panel, name)
        slot_paths.append(path)
        pics = []
        for i in range(count):
            pics.append(ui("Dish%d" % i, rect(size=(DISH_PX, DISH_PX)), comps=[
                comp("Image", atlas=FOOD, spriteName="dish_vegetable_curry_l1", preserveAspect=True,
                     raycastTarget=False),
                comp("FoodImage", image="%s/Dish%d" % (path, i)),
                comp("LayoutElement", preferredWidth=DISH_PX, preferredHeight=DISH_PX),
            ]))
        slots.append(ui(name, rect(size=(DISH_PX, DISH_PX)), active=False, comps=[
            comp("FoodSlot", FoodIds=ids, Images=["%s/Dish%d" % (path, i) for i in range(count)], MaxCount=count),
            # a second serving overlaps the first, so the bubble stays low under the clock
            comp("VerticalLayoutGroup", spacing=-20, childAlignment="LowerCenter", childControlWidth=True,
                 childControlHeight=True, childForceExpandWidth=False, childForceExpandHeight=False),
        ], children=pics))
    mood = ui("Mood", rect(size=(240, 32)), comps=[
        comp("Image", atlas=CUS, spriteName="cus_moodbar_9s16", type="Sliced", raycastTarget=False),
        comp("Slider", interactable=False, transition="None", fillRect=panel + "/Mood/FillArea/Fill", minValue=0,
             maxValue=1, value=1),
        comp("LayoutElement", preferredWidth=240, preferredHeight=32),
    ], children=[
        ui("FillArea", rect(amin=(0, 0), amax=(1, 1), size=(-4, -4)), children=[
            ui("Fill", rect(amin=(0, 0), amax=(1, 1)), comps=[
                comp("Image", atlas=CUS, spriteName="cus_moodbar_fill_happy_9s16", type="Sliced",
                     raycastTarget=False)]),
        ]),
        # the mood as a face at the bar's end, so that colour is never the only cue
        ui("Face", rect(amin=(1, 0.5), pivot=(0.5, 0.5), size=(FACE_PX, FACE_PX)), comps=[
            comp("Image", atlas=MOOD, spriteName="cus_mood_normal", preserveAspect=True, raycastTarget=False),
            comp("PatienceFace", customer=r, image=panel + "/Mood/Face", faceAtlas=MOOD,
                 faces=["cus_mood_%s" % m for m in ("happy", "normal", "sad", "angry")]),
        ]),
    ])
    panel_node = ui("Panel", rect(amin=(0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(276, 160)), comps=[
        comp("Image", atlas=CUS, spriteName="cus_bubble_9s48", type="Sliced", raycastTarget=False),
        comp("VerticalLayoutGroup", padding={"left": 18, "right": 18, "top": 18, "bottom": 18}, spacing=10,
             childAlignment="LowerCenter", childControlWidth=True, childControlHeight=True,
             childForceExpandWidth=False, childForceExpandHeight=False),
        comp("ContentSizeFitter", horizontalFit="PreferredSize", verticalFit="PreferredSize"),
    ], children=[
        ui("Slots", rect(size=(DISH_PX, DISH_PX)), comps=[
            comp("HorizontalLayoutGroup", spacing=6, childAlignment="LowerCenter", childControlWidth=True,
                 childControlHeight=True, childForceExpandWidth=False, childForceExpandHeight=False),
        ], children=slots),
        mood,
    ])
    tail = ui("Tail", rect(amin=(0.5, 0), pivot=(0.5, 0), pos=(0, 0), size=(64, 48)), comps=[
        comp("Image", atlas=CUS, spriteName="cus_bubble_tail", raycastTarget=False)])
    canvas = ui("Bubble", rect(pivot=(0.5, 0), size=(400, 420)), active=False, comps=[
        comp("Canvas", mode="World", sortingLayerName="CustomerEnter", sortingOrder=1, receivesPointer=False),
    ], children=[panel_node, tail])
    head_top = 3.7 if short else 4.1
    return node(r, comps=[
        comp("Customer", id=kid, skeletonAnim=r + "/Figure", foodSlots=slot_paths, canvas=bubble,
             showPanelTrans=panel, moodSlider=panel + "/Mood", fillImg=panel + "/Mood/FillArea/Fill",
             fillSprAtlas=CUS,
             fillSprArray=["cus_moodbar_fill_happy_9s16", "cus_moodbar_fill_normal_9s16",
                           "cus_moodbar_fill_sad_9s16"]),
        # dishes are dropped on the figure or its bubble
        collider(2.8, head_top + 2.6, 0, (head_top + 2.6) / 2),
    ], children=[
        node("Figure", comps=[comp("Puppet", dataAddress="%s/Skeleton/Role/%s.puppet" % (RES, art),
                                   sortingLayerName="CustomerEnter", sortingOrder=0, defaultAnimation="Normal1")]),
        node("BubbleRoot", pos=(0, head_top), scale=0.01, children=[canvas]),
    ])


# ---------------------------------------------------------------- the scene
def place(col, row):
    return (wx(COLS[col]), wy(ROWS[row]), 0)


def moved(name, cell):
    """(position, scale) of a shared piece: its cell, or where a family put it."""
    for family in FAMILIES:
        if name in getattr(family, "PLACES", {}):
            px, py, k = family.PLACES[name]
            return (wx(px), wy(py), 0), k
    return place(*cell), None


def instance(template, name, pos, scale=None, overrides=None):
    n = {"template": template, "name": name, "transform": {"position": list(pos)}}
    if scale is not None:
        n["transform"]["scale"] = [scale, scale, 1]
    if overrides:
        n["overrides"] = overrides
    return n


def scene():
    stations = []
    for eid, (name, col, row) in sorted(STATIONS.items(), key=lambda kv: (kv[1][2], kv[1][1])):
        stations.append(instance("%s/Prefabs/Game/Station/%s.prefab" % (RES, name), name, place(col, row),
                                 STATION_SCALE))
    background = node("Background", children=[
        node("Street", pos=(0, wy(450), 0), comps=[sprite(KIT, "bg_kitchen_street", "Background", 0)]),
        node("Inside", pos=(0, wy(1460), 0), comps=[sprite(KIT, "bg_kitchen_inside", "Kitchen", 0)]),
        node("Counter", pos=(0, wy(945), 0), comps=[sprite(KIT, "bg_kitchen_counter", "Kitchen", 1)]),
        node("PostLeft", pos=(wx(17), wy(450), 0), comps=[sprite(KIT, "bg_kitchen_post", "Kitchen", 2)]),
        node("PostRight", pos=(wx(1063), wy(450), 0), comps=[sprite(KIT, "bg_kitchen_post", "Kitchen", 2)]),
    ])
    customers = node("Customers", children=[
        node("Spots", children=[node("Spot%d" % i, pos=(wx(x), wy(HIP_Y), 0)) for i, x in enumerate(SPOTS_X)]),
        node("Born", pos=(wx(BORN_X), wy(HIP_Y), 0)),
    ])
    kitchen = node("Kitchen", children=[
        node("Stations", children=stations),
        node("Storages", children=[
            instance(RES + "/Prefabs/Game/Storage/RawRice.prefab", "RawRice", place(*RAW_RICE_PLACE),
                     overrides=[{"node": "", "type": "ClickStorage",
                                 "fields": {"targetList": ["Kitchen/Stations/RiceCooker"]}}]),
            instance(RES + "/Prefabs/Game/Storage/RawVegetables.prefab", "RawVegetables",
                     *moved("RawVegetables", RAW_VEGETABLES_PLACE),
                     overrides=[{"node": "", "type": "ClickStorage",
                                 "fields": {"targetList": ["Kitchen/Stations/VegetableChopper"]}}]),
        ] + [build() for family in FAMILIES for build in getattr(family, "STORAGES", [])]),
        node("TrayPlace", pos=place(*TRAY_PLACE), comps=[comp("ContainerDealPlatform")], children=[
            instance(RES + "/Prefabs/Game/Tray.prefab", "Tray", (0, 0, 0)),
        ]),
        instance(RES + "/Prefabs/Game/GarbageCan.prefab", "Bin", *moved("Bin", BIN_PLACE)),
    ])
    equipment = [{"Id": 1011, "Equipment": "Kitchen/Stations/RiceCooker"}]
    equipment += tea_art.EQUIPMENT
    equipment += [{"Id": eid, "Equipment": "Kitchen/Stations/" + STATIONS[eid][0]} for eid in curry_art.STATION_BUILDERS]
    for family in FAMILIES:
        equipment += getattr(family, "EQUIPMENT", [])
    managers = [
        node("CustomerManager", comps=[comp("CustomerManager",
                                            customerPosList=["Customers/Spots/Spot%d" % i for i in range(3)],
                                            bornTrans="Customers/Born", maxWalkTime=4, walkDeltaTime=0.6)]),
        node("CustomerPoolManager", comps=[comp("CustomerPoolManager")]),
        node("TouchController", comps=[comp("TouchController")]),
        node("IngredientPoolManager", comps=[comp("IngredientPoolManager")]),
        node("EquipmentManager", comps=[comp("EquipmentManager", equipmentList=equipment)]),
        # last, so that everything it brings up has been created
        node("GameController", comps=[comp("GameController")]),
    ]
    camera = node("Main Camera", pos=(0, 0, -10), comps=[
        comp("Camera", orthographicSize=9.6, clear="SolidColor", backgroundColor="#F6C27A"),
        comp("UICameraAutoStack"),
    ])
    return {"nodes": [camera, background, customers, kitchen] + managers}


def main():
    for eid, (name, _, _) in STATIONS.items():
        doc = rice_cooker() if eid == 1011 else empty_station(name)
        if name in tea_art.STATIONS:
            doc = tea_art.STATIONS[name]()
        if eid in curry_art.STATION_BUILDERS:
            doc = curry_art.STATION_BUILDERS[eid]()
        for family in FAMILIES:
            if eid in getattr(family, "STATION_BUILDERS", {}):
                doc = family.STATION_BUILDERS[eid]()
        write("%s/Prefabs/Game/Station/%s.prefab" % (RES, name), {"nodes": [doc]})
    write(RES + "/Prefabs/Game/Storage/RawRice.prefab", {"nodes": [raw_rice_storage()]})
    write(RES + "/Prefabs/Game/Tray.prefab", {"nodes": [tray()]})
    write(RES + "/Prefabs/Food/Rice.prefab", {"nodes": [rice_portion()]})
    for path, build in tea_art.PRODUCTS.items():
        write(path, {"nodes": [build()]})
    for family in [curry_art] + FAMILIES:
        for rel, doc in family.templates().items() if hasattr(family, "templates") else []:
            write(RES + "/" + rel, {"nodes": [doc]})
    write(RES + "/Prefabs/Game/GarbageCan.prefab", {"nodes": [garbage_can()]})
    for kid, (art, _) in sorted(KINDS.items()):
        write("%s/Prefabs/Customer/NPC%d.prefab" % (RES, kid), {"nodes": [customer(kid, art)]})
    write(RES + "/Scenes/Game.scene", scene())
    print("Game.scene, %d stations, %d customers" % (len(STATIONS), len(KINDS)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
