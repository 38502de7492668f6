#!/usr/bin/env python3
"""Writes the template of the welcome-back window
(Assets/GameRes/Prefabs/UI/WelcomeBackView.prefab): what the tip jar, the
cash box and the flower pots gathered while the player was away, the rates
they gather at, and the collect button that pays it.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_screens import ICONS, INK, button, center, fill, image, label, node, nowrap, text_node, top, write  # noqa: E402


def amount(name, icon, y):
    """An icon and the amount beside it, on one line (two nodes of the panel)."""
    return [node(name + "Icon", top((-200, y), (120, 120)), [image(icon, atlas=ICONS, sliced=False, aspect=True)]),
            node(name, top((90, y), (420, 120)), [nowrap(label("+0", 64, INK, "Left", "Middle", True))])]


def welcome_back_view():
    p = "WelcomeBackView/Panel/"
    panel = node("Panel", center((0, 40), (900, 1080)), [image("ui_panel_window_9s56", raycast=True)],
                 [text_node("Title", top((0, -50), (780, 110)), "ui_welcome_title", size=52, bold=True),
                  text_node("Message", top((0, -170), (780, 120)), "ui_welcome_message", size=38),
                  *amount("TxtCoins", "ico_coin", -300),
                  *amount("TxtDiamonds", "ico_diamond", -440),
                  node("TxtRates", top((0, -590), (800, 200)),
                       [label("", 32, INK, "Center", "Middle"), {"type": "UIFontLocalize"}]),
                  button("BtnCollect", p + "BtnCollect", top((0, -850), (460, 150)), "ui_welcome_collect",
                         "primary", 42)])
    fields = {"_txtCoins": p + "TxtCoins", "_txtDiamonds": p + "TxtDiamonds",
              "_txtRates": p + "TxtRates", "_btnCollect": p + "BtnCollect"}
    root = node("WelcomeBackView", fill(),
                [{"type": "WelcomeBackView", "fields": fields},
                 {"type": "UIViewAnimation", "fields": {"openType": "Scale", "closeType": "Alpha", "animTime": 0.2}}],
                [panel])
    write("WelcomeBackView", root)


if __name__ == "__main__":
    welcome_back_view()
    sys.exit(0)
