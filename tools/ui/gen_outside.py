#!/usr/bin/env python3
"""Writes the outside scene (Assets/GameRes/Scenes/OutSide.scene) and the
templates of its screens: the start view and the upgrade window.

Scene positions come from the art's composition (1080 x 1920 pixels, y down);
a world unit is 100 pixels and the camera shows 19.2 units of height.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_screens import (COMMON, ICONS, INK, ROOT, bottom, button, center, fill, image, label, loc, node, nowrap, rect,  # noqa: E402
                         text_node, top, write)

# The description block holds the most lines a level changes (work time,
# capacity, places, automatic work).
ROW_H, ROW_GAP = 128, 6
DESC_H = 4 * ROW_H + 3 * ROW_GAP
ATLAS = "Assets/GameRes/Sprites/Atlas/Scene/OutSide.spriteatlas"

# id, node name, sprite stem, levels, composition box (x0, x1, y0, y1), order in layer
DECORATIONS = [
    (1001, "Awning", "out_awning", 5, (290, 1010, 880, 1200), 20),
    (1002, "Lights", "out_lights", 4, (280, 1040, 740, 980), 21),
    (1003, "MenuBoard", "out_menu_board", 4, (24, 280, 1300, 1700), 22),
    (1004, "TipJar", "out_tip_jar", 5, (748, 892, 1122, 1266), 23),
    (1005, "CashBox", "out_cash_box", 4, (404, 628, 1520, 1710), 24),
    (1006, "FlowerPots", "out_flower_pots", 5, (740, 1060, 1480, 1760), 25),
]


# Where a tap picks a decoration, where it differs from the picture's box:
# the lights hang over the awning and the tip jar stands on it, so their taps
# are cut apart with room between them (and above the buttons at the foot).
TAP_BOXES = {
    "Lights": (280, 1040, 712, 856),
    "Awning": (290, 1010, 880, 1098),
    "FlowerPots": (740, 1060, 1480, 1738),
}


def world(x, y):
    return [round((x - 540) / 100.0, 4), round((960 - y) / 100.0, 4), 0]


def sprite_node(name, sprite, pos, order, components=(), active=True):
    n = {"name": name, "transform": {"position": pos},
         "components": [{"type": "SpriteRenderer", "fields": {
             "sortingLayerName": "Background", "sortingOrder": order,
             "spriteAtlas": ATLAS, "spriteName": sprite}}] + list(components)}
    if not active:
        n["active"] = False
    return n


def outside_scene():
    items = []
    for ident, name, stem, levels, (x0, x1, y0, y1), order in DECORATIONS:
        pos = world((x0 + x1) / 2.0, (y0 + y1) / 2.0)
        parts = [sprite_node("L%d" % lv, "%s_l%d" % (stem, lv), [0, 0, 0], order,
                             [{"type": "AroundingsLevelPart", "fields": {"level": lv}}], active=(lv == 0))
                 for lv in range(levels)]
        items.append({"name": name, "transform": {"position": pos},
                      "components": [{"type": "AroundingsItem", "fields": {"id": ident}}], "children": parts})
    nodes = [
        {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "fields": {"orthographicSize": 9.6, "clear": "SolidColor",
                                                      "backgroundColor": "#F6C27A"}},
                        {"type": "UICameraAutoStack"}]},
        sprite_node("Sky", "out_sky", world(540, 410), 0),
        sprite_node("Buildings", "out_buildings", world(540, 770), 1),
        sprite_node("Street", "out_street", world(540, 1540), 2),
        sprite_node("Truck", "out_truck", world(540, 1520), 10),
        {"name": "Aroundings", "components": [{"type": "AroundingsParent"}], "children": items},
    ]
    path = os.path.join(ROOT, "Assets", "GameRes", "Scenes", "OutSide.scene")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"nodes": nodes}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


def start_view():
    p = "StartView/"
    taps = []
    for ident, name, _stem, _levels, box, _order in DECORATIONS:
        x0, x1, y0, y1 = TAP_BOXES.get(name, box)
        taps.append(node("Tap" + name, rect((0, 1), (0, 1), (0.5, 0.5), ((x0 + x1) / 2.0, -(y0 + y1) / 2.0),
                                            (x1 - x0, y1 - y0)),
                         [image(None, color="#FFFFFF00", raycast=True),
                          {"type": "UIButton", "fields": {"targetGraphic": p + "Taps/Tap" + name}}]))
    root = node("StartView", fill(),
                [{"type": "StartView", "fields": {
                    "_btnEnter": p + "BtnEnter", "_btnUpgrade": p + "BtnUpgrade", "_btnManage": p + "BtnKitchen",
                    "_btnAroundings": [p + "Taps/Tap" + d[1] for d in DECORATIONS],
                    "_aroundingsIds": [d[0] for d in DECORATIONS]}}],
                [node("Taps", fill(), [], taps),
                 # In thumb reach along the foot of the screen, below the decorations.
                 button("BtnEnter", p + "BtnEnter", bottom((-355, 86), (330, 144)), "ui_start_enter", "primary", 36),
                 button("BtnUpgrade", p + "BtnUpgrade", bottom((0, 86), (330, 144)), "ui_start_upgrade",
                        "secondary", 36),
                 button("BtnKitchen", p + "BtnKitchen", bottom((355, 86), (330, 144)), "ui_start_kitchen",
                        "secondary", 36)])
    write("StartView", root)


def arrow_button(name, path, r, left):
    """A round 144 px button with the arrow glyph pointing left or right."""
    arrow = node("Arrow", center((0, 4), (72, 72)),
                 [image("ico_arrow_left" if left else "ico_arrow_right", sliced=False, aspect=True)])
    return node(name, r, [image("ui_btn_round_normal", sliced=False, raycast=True),
                          {"type": "UIButton", "fields": {"targetGraphic": path}}], [arrow])


# The burst of a bought level around the icon: each piece lies where it flies
# to from the icon's middle. Sparkles in the gold of the coin and cream;
# confetti as small strips in the palette's red, curry, teal and green.
SPARKLES = [(-200, 60, 64, "#FFE08A"), (190, 110, 56, "#FFF2D6"), (-150, -130, 48, "#FFF2D6"),
            (230, -60, 64, "#FFE08A"), (0, 190, 52, "#FFE08A"), (90, -170, 44, "#FFF2D6")]
CONFETTI = [(-250, -10, "#D8402F"), (-120, 170, "#17706B"), (130, 180, "#F2A516"),
            (260, 40, "#4E9A2E"), (180, -150, "#D8402F"), (-210, -110, "#F2A516"),
            (-40, -200, "#17706B"), (40, 150, "#4E9A2E")]
ICON_BOX = ((0.5, 1), (0.5, 1), (0.5, 0.5), (0, -380), (260, 260))


def celebration():
    pieces = [node("Sparkle%d" % i, center((x, y), (size, size)), [image("fx_sparkle", color=col, sliced=False)])
              for i, (x, y, size, col) in enumerate(SPARKLES)]
    pieces += [node("Confetti%d" % i, center((x, y), (16, 34)), [image(None, color=col)])
               for i, (x, y, col) in enumerate(CONFETTI)]
    return node("Celebration", rect(*ICON_BOX), [], pieces, active=False)


def upgrade_window():
    p = "UpgradeWindow/Panel/"
    # The level stars: a row of ComLevelStar cells, as wide as its stars.
    sp = p + "Stars/"
    star = node("Item", rect((0, 1), (0, 1), (0, 1), (0, 0), (88, 88)),
                [image("ui_star_off", sliced=False, aspect=True),
                 {"type": "ComLevelStar", "fields": {"canSelected": False, "_on": sp + "Item/On"}}],
                [node("On", fill(), [image("ui_star_on", sliced=False, aspect=True)])], active=False)
    stars = node("Stars", top((0, -528), (700, 92)),
                 [{"type": "RecyclingList", "fields": {"content": sp + "Content", "vertical": False,
                                                       "horizontal": False, "verticalList": False,
                                                       "spacing": [14, 0]}},
                  {"type": "LoopScrollList", "fields": {"item": sp + "Item"}}],
                 [node("Content", rect((0, 0), (0, 1), (0, 1), (0, 0), (200, 0))), star])
    # The description lines: a column of ComLevelDescItem cells (the text on the
    # left, old -> new on the right), centred in their block.
    dp = p + "Desc/"
    d = dp + "Item/"
    line = node("Item", top((0, 0), (860, ROW_H)),
                [image("ui_row_9s40"),
                 {"type": "ComLevelDescItem", "fields": {
                     "canSelected": False, "_txtDesc": d + "Text", "_valueParent": d + "Values",
                     "_txtLastValue": d + "Values/Last", "_txtNextValue": d + "Values/Next",
                     "_arrow": d + "Values/Arrow", "_txtCompletedValue": d + "Values/Completed"}}],
                # The description at body size; the values with their units on one line each.
                [node("Text", rect((0, 0.5), (0, 0.5), (0, 0.5), (20, 0), (470, ROW_H - 4)),
                      [label("", 30, INK, h="Left"), {"type": "UIFontLocalize"}]),
                 node("Values", rect((1, 0.5), (1, 0.5), (1, 0.5), (-10, 0), (360, ROW_H - 10)), [],
                      [node("Last", center((-112, 0), (136, 70)), [nowrap(label("0", 32, INK, bold=True))]),
                       node("Arrow", center((0, 0), (40, 40)), [image("ico_arrow_right", sliced=False, aspect=True)]),
                       node("Next", center((112, 0), (136, 70)), [nowrap(label("0", 32, "#2E7D32", bold=True))]),
                       node("Completed", center((0, 0), (340, 70)), [nowrap(label("0", 32, INK, bold=True))],
                            active=False)])], active=False)
    desc = node("Desc", rect((0.5, 1), (0.5, 1), (0.5, 0.5), (0, -628 - DESC_H / 2), (860, DESC_H)),
                [{"type": "RecyclingList", "fields": {"content": dp + "Content", "vertical": False,
                                                      "horizontal": False, "spacing": [0, ROW_GAP]}},
                 {"type": "LoopScrollList", "fields": {"item": dp + "Item"}}],
                [node("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 200))), line])
    price = node("Price", top((0, -1160), (780, 160)), [],
                 [text_node("CostLabel", top((0, 0), (780, 66)), "ui_upgrade_cost", size=38),
                  node("Icon", top((-110, -72), (80, 80)), [image(None, atlas=ICONS, sliced=False, aspect=True)]),
                  node("Count", top((60, -67), (220, 90)), [label("0", 52, INK, h="Left", bold=True)])])
    not_enough = node("NotEnough", top((0, -1318), (860, 56)), [label("", 32, "#C62828", bold=True)], active=False)
    completed = node("Completed", top((0, -1376), (600, 130)),
                     [image("fx_glow", color="#FFE08A", sliced=False)],
                     [text_node("Text", fill(), "ui_upgrade_max_level", size=46, bold=True)], active=False)
    panel = node("Panel", center((0, -60), (980, 1560)), [image("ui_panel_window_9s56", raycast=True)],
                 [text_node("Title", top((0, -40), (860, 100)), "ui_upgrade_title", size=48, bold=True),
                  node("Name", top((0, -146), (860, 100)), [label("", 50, INK, bold=True), {"type": "UIFontLocalize"}]),
                  # Centred on its middle, so that a bought level's bounce grows from there.
                  node("Icon", rect(*ICON_BOX), [image(None, atlas=ICONS, sliced=False, aspect=True)]),
                  # Every decoration from one window: the one before and the one after.
                  arrow_button("BtnPrevItem", p + "BtnPrevItem", top((-300, -308), (144, 144)), True),
                  arrow_button("BtnNextItem", p + "BtnNextItem", top((300, -308), (144, 144)), False),
                  celebration(),
                  stars,
                  desc,
                  price,
                  not_enough,
                  button("BtnUpgrade", p + "BtnUpgrade", top((0, -1376), (460, 144)), "ui_upgrade_button",
                         "primary", 44),
                  completed,
                  node("BtnClose", rect((1, 1), (1, 1), (0.5, 0.5), (-40, -40), (144, 144)),
                       [image("ui_btn_close_normal", sliced=False, raycast=True),
                        {"type": "UIButton", "fields": {"targetGraphic": p + "BtnClose"}}])])
    fields = {"_txtName": p + "Name", "_icon": p + "Icon",
              "_levelStarList": p + "Stars", "_levelDescList": p + "Desc",
              "_btnPrevItem": p + "BtnPrevItem", "_btnNextItem": p + "BtnNextItem",
              "_txtNotEnough": p + "NotEnough", "_priceParent": p + "Price", "_btnUpgrade": p + "BtnUpgrade", "_btnClose": p + "BtnClose",
              "_consumeCount": p + "Price/Count", "_consumeIcon": p + "Price/Icon",
              "_completedEffect": p + "Completed", "_txtUpgrade": p + "BtnUpgrade/Label",
              "_txtTitle": p + "Title", "_celebration": p + "Celebration"}
    root = node("UpgradeWindow", fill(),
                [{"type": "UpgradeWindow", "fields": fields},
                 {"type": "UIViewAnimation", "fields": {"openType": "Alpha", "closeType": "Alpha", "animTime": 0.2}}],
                [panel])
    write("UpgradeWindow", root)


if __name__ == "__main__":
    outside_scene()
    start_view()
    upgrade_window()
