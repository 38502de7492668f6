#!/usr/bin/env python3
"""Writes the view templates of the working day: the game screen with its
pause window, and the day result (Assets/GameRes/Prefabs/UI/GameView.prefab,
GameCompleteView.prefab).

The game screen lies over the kitchen: only its buttons take touches, so the
fingers reach the counter and the equipment everywhere else.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_screens import (INK, OUT, button, center, fill, image, label, loc, node, rect,  # noqa: E402
                         text_node, top, write)

CREAM_TEXT = "#FFF2D6"
GOLD = "#FFD56A"


def value_box(name, r, caption_key, value_name, value_text, icon):
    """A pill with an icon, a caption and the value label alone (`value_name`)."""
    return node(name, r, [image("ui_counter_pill_9s44")],
                [node("Icon", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (56, 0), (72, 72)),
                      [image(icon, sliced=False, aspect=True)]),
                 node("Caption", rect((0, 0.5), (1, 1), (0, 0.5), (104, 0), (-120, 0)),
                      loc(caption_key, size=28, color=CREAM_TEXT, h="Left")),
                 node(value_name, rect((0, 0), (1, 0.5), (0, 0.5), (104, 6), (-120, 0)),
                      [label(value_text, 48, GOLD, "Left", "Middle", True)])])


def game_view():
    p = "GameView/"
    w = p + "PauseWindow/Panel/"
    hud = [
        value_box("Day", top((-335, -40), (370, 150)), "ui_game_day", "DayText", "1", "ico_calendar"),
        value_box("LimitTime", top((50, -40), (370, 150)), "ui_game_time_left", "LimitTimeText", "00:00",
                  "ico_clock"),
        button("BtnPause", p + "BtnPause", rect((1, 1), (1, 1), (0.5, 0.5), (-90, -115), (130, 130)),
               "ui_game_pause", "secondary", 26),
        button("BtnSetting", p + "BtnSetting", rect((1, 1), (1, 1), (0.5, 0.5), (-235, -115), (130, 130)),
               "ui_main_settings", "secondary", 22),
    ]
    panel = node("Panel", center((0, 0), (860, 800)), [image("ui_panel_window_9s56", raycast=True)],
                 [text_node("Title", top((0, -50), (760, 120)), "ui_game_paused", size=60, bold=True),
                  button("BtnResume", w + "BtnResume", top((0, -220), (620, 140)), "ui_game_resume", "primary",
                         46),
                  button("BtnRestart", w + "BtnRestart", top((0, -390), (620, 140)), "ui_game_restart",
                         "secondary", 42),
                  button("BtnExit", w + "BtnExit", top((0, -560), (620, 140)), "ui_game_exit", "danger", 42)])
    # The backdrop is a button without looks, so a paused kitchen takes no touch.
    pause = node("PauseWindow", fill(),
                 [image(None, color="#000000A0", raycast=True),
                  {"type": "Button", "fields": {"transition": "None", "targetGraphic": p + "PauseWindow"}}],
                 [panel], active=False)
    fields = {"dayText": p + "Day/DayText", "limitTimeText": p + "LimitTime/LimitTimeText",
              "_btnPause": p + "BtnPause", "_btnResume": w + "BtnResume", "_btnSetting": p + "BtnSetting",
              "_btnRestart": w + "BtnRestart", "_btnExit": w + "BtnExit", "_pauseWindow": p + "PauseWindow"}
    root = node("GameView", fill(),
                [{"type": "GameView", "fields": fields},
                 {"type": "UIViewAnimation", "fields": {"openType": "Alpha", "closeType": "None", "animTime": 0.2}}],
                hud + [pause])
    write("GameView", root)


def result_row(name, y, key, icon, txt):
    return node(name, top((0, -y), (760, 110)), [image("ui_row_9s40")],
                [node("Icon", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (60, 0), (64, 64)),
                      [image(icon, sliced=False, aspect=True)]),
                 node("Name", rect((0, 0), (0, 1), (0, 0.5), (110, 0), (380, 0)), loc(key, size=34, h="Left")),
                 node(txt, rect((1, 0), (1, 1), (1, 0.5), (-40, 0), (240, -8)),
                      [label("0", 48, INK, "Right", "Middle", True)])])


def game_complete_view():
    p = "GameCompleteView/Panel/"
    rows = [("Day", "ui_result_day", "ico_calendar", "TxtDay"),
            ("Customer", "ui_result_customers", "ico_home", "TxtCustomer"),
            ("Favorable", "ui_result_favorable", "ico_heart", "TxtFavorable"),
            ("Revenue", "ui_result_revenue", "ico_coins", "TxtRevenue"),
            ("PlayTime", "ui_result_play_time", "ico_clock", "TxtPlayTime")]
    panel = node("Panel", center((0, 0), (880, 1180)), [image("ui_panel_window_9s56", raycast=True)],
                 [text_node("Title", top((0, -50), (780, 120)), "ui_result_title", size=60, bold=True)] +
                 [result_row(n, 210 + i * 130, k, ic, t) for i, (n, k, ic, t) in enumerate(rows)] +
                 [button("BtnClose", p + "BtnClose", top((0, -900), (480, 140)), "ui_result_continue", "primary",
                         46)])
    fields = {"_btnClose": p + "BtnClose"}
    for n, _, _, t in rows:
        fields["_" + t[0].lower() + t[1:]] = p + n + "/" + t
    root = node("GameCompleteView", fill(),
                [{"type": "GameCompleteView", "fields": fields},
                 {"type": "UIViewAnimation", "fields": {"openType": "Scale", "closeType": "None", "animTime": 0.25}}],
                [panel])
    write("GameCompleteView", root)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    game_view()
    game_complete_view()
    sys.exit(0)
