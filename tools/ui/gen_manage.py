#!/usr/bin/env python3
"""Writes the view template of the kitchen upgrades list (Assets/GameRes/Prefabs/UI/ManageView.prefab):
a window panel with the title, the close button and one scrolling list whose
cells are either a dish header or an item row (picture, name, level, the
not-enough warning and a button with the next level's price). Reference
pixels 1080 x 1920.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_screens import (ICONS, INK, rect, fill, center, node, image, label, loc, scroll_list, write)  # noqa: E402

V = "ManageView/"
P = V + "Panel/"
BASE = P + "List/Item"
ROW_W, ROW_H = 900, 220
DANGER = "#B3261E"


def picture(color="#FFFFFF"):
    """An image whose sprite the row sets from the "Food" scene atlas."""
    return {"type": "Image", "fields": {"color": color, "raycastTarget": False, "type": "Simple",
                                        "preserveAspect": True}}


def text(size, color=INK, h="Left", v="Middle", bold=False, value=""):
    return [label(value, size, color, h, v, bold), {"type": "UIFontLocalize"}]


def left_top(pos, size):
    return rect((0, 1), (0, 1), (0, 1), pos, size)


def header():
    """A dish: its picture in a slot and its name on the header strip."""
    return node("Header", fill(), [], [
        node("Strip", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, -6), (-20, 150)), [image("ui_panel_inset_9s40")]),
        node("Slot", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (100, -6), (170, 170)),
             [image("ui_icon_slot", sliced=False, aspect=True)],
             [node("Icon", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-24, -24)), [picture()])]),
        node("Name", rect((0, 0.5), (1, 0.5), (0, 0.5), (204, -6), (-234, 130)), text(46, bold=True)),
    ])


def upgrade_button():
    """The row's button: the next level's price, or what it leads to when there is none."""
    b = BASE + "/Item/Button"
    return node("Button", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (-150, 0), (260, 128)),
                [image("ui_btn_primary_normal_9s48", raycast=True),
                 {"type": "UIButton", "fields": {"targetGraphic": b}}],
                [node("Price", rect((0, 0), (1, 1), (0.5, 0.5), (0, 4), (-36, -36)), [], [
                    node("Icon", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (34, 0), (68, 68)),
                         [image(None, atlas=ICONS, sliced=False, aspect=True)]),
                    node("Count", rect((0, 0), (1, 1), (0, 0.5), (74, 0), (-78, 0)),
                         text(40, bold=True, h="Center", value="0")),
                 ]),
                 node("Label", rect((0, 0), (1, 1), (0.5, 0.5), (0, 4), (-36, -28)),
                      loc("ui_upgrade_button", size=30, bold=True), active=False)])


def item_row():
    """An ingredient or a piece of equipment."""
    x = 196
    width = ROW_W - x - 300
    return node("Item", fill(), [image("ui_row_9s40")], [
        node("Slot", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (100, 0), (160, 160)),
             [image("ui_icon_slot", sliced=False, aspect=True)],
             [node("Icon", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-22, -22)), [picture()]),
              node("Lock", rect((1, 0), (1, 0), (0.5, 0.5), (-18, 18), (64, 64)),
                   [image("ico_lock", sliced=False, aspect=True)], active=False)]),
        node("Name", left_top((x, -12), (width, 100)), text(36, bold=True)),
        node("Level", left_top((x, -114), (width, 48)), text(30)),
        node("NotEnough", left_top((x, -162), (width, 48)), text(28, color=DANGER, bold=True), active=False),
        upgrade_button(),
    ])


def row_template():
    i = BASE + "/Item/"
    fields = {
        "_header": BASE + "/Header", "_headerIcon": BASE + "/Header/Slot/Icon",
        "_txtHeader": BASE + "/Header/Name",
        "_item": BASE + "/Item", "_icon": i + "Slot/Icon", "_lock": i + "Slot/Lock",
        "_txtName": i + "Name", "_txtLevel": i + "Level", "_txtNotEnough": i + "NotEnough",
        "_btnUpgrade": i + "Button", "_btnFace": i + "Button", "_price": i + "Button/Price",
        "_priceIcon": i + "Button/Price/Icon", "_txtPrice": i + "Button/Price/Count",
        "_txtButton": i + "Button/Label",
        "canSelected": False,
    }
    return node("Item", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (ROW_W, ROW_H)),
                [{"type": "ManageItem", "fields": fields}], [header(), item_row()], active=False)


def manage_view():
    H = 1560
    panel = node("Panel", center((0, -60), (980, H)), [image("ui_panel_window_9s56", raycast=True)],
                 [node("Title", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -36), (700, 100)),
                       loc("ui_manage_title", size=54, bold=True)),
                  node("BtnClose", rect((1, 1), (1, 1), (0.5, 0.5), (-40, -40), (110, 110)),
                       [image("ui_btn_close_normal", sliced=False, raycast=True),
                        {"type": "UIButton", "fields": {"targetGraphic": P + "BtnClose"}}]),
                  scroll_list(P + "List", 150, H - 150 - 40, row_template())])
    root = node("ManageView", fill(),
                [{"type": "ManageView", "fields": {"_list": P + "List", "_btnClose": P + "BtnClose"}},
                 {"type": "UIViewAnimation", "fields": {"openType": "Alpha", "closeType": "Alpha", "animTime": 0.2}}],
                [panel])
    write("ManageView", root)


if __name__ == "__main__":
    manage_view()
