#!/usr/bin/env python3
"""Writes the view templates of the main screen, the top bar, the settings
screen and the language window (Assets/GameRes/Prefabs/UI/*.prefab).

Layout is in reference pixels (1080 x 1920). Every localized label carries
UITextLocalize and UIFontLocalize, wraps, and has room for two lines of the
tallest script (Devanagari, Thai) at its size.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "Assets", "GameRes", "Prefabs", "UI")
COMMON = "Assets/GameRes/Sprites/Atlas/UI/Common.spriteatlas"
ICONS = "Assets/GameRes/Sprites/Atlas/UI/Icon.spriteatlas"
INK = "#3B2418"
CREAM = "#FFF2D6"


def rect(amin, amax, pivot, pos, size):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def fill():
    return rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))


def top(pos, size, ax=0.5):
    return rect((ax, 1), (ax, 1), (0.5, 1), pos, size)


def center(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), pos, size)


def bottom(pos, size):
    return rect((0.5, 0), (0.5, 0), (0.5, 0.5), pos, size)


def node(name, r, components=(), children=(), active=True):
    n = {"name": name, "rect": r, "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(sprite=None, color="#FFFFFF", atlas=COMMON, sliced=True, raycast=False, aspect=False):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f.update({"atlas": atlas, "spriteName": sprite, "type": "Sliced" if sliced else "Simple"})
        if aspect:
            f["preserveAspect"] = True
    return {"type": "Image", "fields": f}


def label(text="", size=40, color=INK, h="Center", v="Middle", bold=False):
    return {"type": "Label", "fields": {"text": text, "fontSize": size, "color": color,
                                        "horizontalAlignment": h, "verticalAlignment": v, "bold": bold,
                                        "wrap": True, "raycastTarget": False}}


def nowrap(lbl):
    """A label that never breaks its text: numbers stay on one line."""
    lbl["fields"]["wrap"] = False
    return lbl


def loc(key, size=40, color=INK, h="Center", v="Middle", bold=False):
    return [label("", size, color, h, v, bold), {"type": "UITextLocalize", "fields": {"key": key}},
            {"type": "UIFontLocalize"}]


def text_node(name, r, key, **kw):
    return node(name, r, loc(key, **kw))


def button(name, path, r, key, kind="secondary", size=40, color="#FFFFFF"):
    sprite = {"primary": "ui_btn_primary_normal_9s48", "secondary": "ui_btn_secondary_normal_9s48",
              "danger": "ui_btn_danger_normal_9s48", "disabled": "ui_btn_disabled_9s48"}[kind]
    lbl_color = INK if kind == "primary" else color
    return node(name, r, [image(sprite, raycast=True), {"type": "UIButton", "fields": {"targetGraphic": path}}],
                [node("Label", rect((0, 0), (1, 1), (0.5, 0.5), (0, -6), (-40, -44)),
                      loc(key, size=size, color=lbl_color, bold=True))])


def scroll_list(path, y, height, item):
    """A vertical recycling list of `item` rows, 920 wide, `y` below its parent's top."""
    return node("List", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -y), (920, height)),
                [image(None, color="#00000000", raycast=True), {"type": "RectMask"},
                 {"type": "RecyclingList", "fields": {"content": path + "/Content", "vertical": True,
                                                      "horizontal": False, "spacing": [0, 14],
                                                      "padding": {"left": 10, "right": 10, "top": 8,
                                                                  "bottom": 8}}},
                 {"type": "LoopScrollList", "fields": {"item": path + "/Item"}}],
                [node("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 200))), item])


def write(name, root):
    path = os.path.join(OUT, name + ".prefab")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"nodes": [root]}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


# ------------------------------------------------------------------ top bar

def counter(kind, cls, x):
    path = "UITopBar/" + kind
    return node(kind, top((x, -22), (320, 96)),
                [image("ui_counter_pill_9s44"), {"type": cls, "fields": {
                    "_icon": path + "/Icon", "_txtCount": path + "/Count"}}],
                [node("Icon", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (20, 0), (104, 104)),
                      [image("ico_" + kind.lower(), atlas=ICONS, sliced=False, aspect=True)]),
                 node("Count", rect((0, 0), (1, 1), (0.5, 0.5), (40, 0), (-110, -8)),
                      [nowrap(label("0", 44, "#FFFFFF", "Center", "Middle", True))])])


def emitter(sprite, color):
    return {"type": "ParticleEmitter", "fields": {
        "spriteAtlas": ICONS, "spriteName": sprite, "playOnEnable": False, "looping": False,
        "duration": 0.3, "burstCount": 12, "rate": 0, "lifetimeMin": 0.6, "lifetimeMax": 0.9,
        "speedMin": 3, "speedMax": 6, "direction": 90, "spread": 70, "gravity": [0, -4],
        "startSize": 0.5, "endSize": 0.2, "maxParticles": 24, "worldSpace": True}}


def top_bar():
    fly = "UITopBar/PropFlyEffect"
    flights = 6  # icons that fly from a claim to their counter, one after another

    def flight(prop, i):
        return node("%sFlight%d" % (prop, i), center((0, 0), (72, 72)),
                    [image("ico_" + prop.lower(), atlas=ICONS, sliced=False, aspect=True)], active=False)

    effect = node("PropFlyEffect", fill(),
                  [{"type": "ComPropFlyEffect", "fields": {
                      "_coinParticles": [fly + "/Coin"], "_coinParent": fly + "/Coin",
                      "_diamondParticles": [fly + "/Diamond"], "_diamondParent": fly + "/Diamond",
                      "_coinFlights": [fly + "/CoinFlight%d" % i for i in range(flights)],
                      "_diamondFlights": [fly + "/DiamondFlight%d" % i for i in range(flights)]}}],
                  [node("Coin", center((0, 0), (10, 10)), [emitter("ico_coin", "#F2A516")]),
                   node("Diamond", center((0, 0), (10, 10)), [emitter("ico_diamond", "#4FB3D9")])]
                  + [flight("Coin", i) for i in range(flights)] + [flight("Diamond", i) for i in range(flights)],
                  active=False)
    root = node("UITopBar", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 140)),
                [image(None, color="#9C2A20E6"),
                 {"type": "UITopBar", "fields": {"comCoin": "UITopBar/Coin", "comDiamond": "UITopBar/Diamond",
                                                 "comEnergy": "UITopBar/Energy", "propFlyEffect": fly}}],
                [counter("Coin", "ComCoinCount", -350), counter("Diamond", "ComDiamondCount", 0),
                 counter("Energy", "ComEnergyCount", 350), effect])
    write("UITopBar", root)


# ------------------------------------------------------------------ main view

ROW_H = 98


def stat_row(name, y, key, values, group=False, icon=None):
    """A row: the name on the left (two lines allowed), the value on the right."""
    base = "MainView/Stats/" + name
    children = []
    icon_node = node("Icon", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (64, 0), (60, 60)),
                     [image(icon, sliced=False, aspect=True)])
    if group:
        # A record not set yet fades its icon, never its text.
        children.append(node("Dim", fill(), [{"type": "CanvasGroup", "fields": {"alpha": 1}}], [icon_node]))
        children.append(node("Badge", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (-40, 0), (64, 64)),
                             [image("ico_crown", sliced=False, aspect=True)]))
    else:
        children.append(icon_node)
    children.insert(1, node("Name", rect((0, 0), (0, 1), (0, 0.5), (104, 0), (530, 0)),
                            loc(key, size=32, h="Left")))
    children += values(base)
    return node(name, rect((0, 1), (1, 1), (0.5, 1), (0, -y), (-36, ROW_H - 6)),
                [image("ui_row_9s40")], children)


def value(name, width=300, right=80):
    def make(base):
        return [node(name, rect((1, 0), (1, 1), (1, 0.5), (-right, 0), (width, -8)),
                     [nowrap(label("0", 46, INK, "Right", "Middle", True))])]
    return make


def clock(names):
    def make(base):
        out = []
        x = -80
        for i, n in enumerate(reversed(names)):
            out.append(node(n, rect((1, 0), (1, 1), (1, 0.5), (x, 0), (70, -8)),
                            [nowrap(label("00", 46, INK, "Center", "Middle", True))]))
            x -= 70
            if i < len(names) - 1:
                out.append(node("Colon%d" % i, rect((1, 0), (1, 1), (1, 0.5), (x, 0), (24, -8)),
                                [label(":", 46, INK, "Center", "Middle", True)]))
                x -= 24
        return out
    return make


def with_child(parent, child):
    parent["children"].append(child)
    return parent


def main_view():
    rows = [
        ("ManageProgress", "ui_main_manage_progress", value("Value"), False, "ico_truck"),
        ("AchievementProgress", "ui_main_achievement_progress", value("Value"), False, "ico_trophy"),
        ("TodayBestRevenue", "ui_main_today_best_revenue", value("Value"), False, "ico_coins"),
        ("TodayBestFavorable", "ui_main_today_best_favorable", value("Value"), False, "ico_heart"),
        ("TodayCustomer", "ui_main_today_customers", value("Value"), False, "ico_home"),
        ("TotalCustomer", "ui_main_total_customers", value("Value"), False, "ico_calendar"),
        ("TotalBestRevenue", "ui_main_total_best_revenue", value("Value", 200, 120), True, "ico_coins"),
        ("TotalBestFavorable", "ui_main_total_best_favorable", value("Value", 200, 120), True, "ico_heart"),
        ("TodayTime", "ui_main_today_time", clock(["Min", "Sec"]), False, "ico_clock"),
        ("TotalTime", "ui_main_total_time", clock(["Hour", "Min", "Sec"]), False, "ico_clock"),
    ]
    stats = node("Stats", top((0, -380), (1000, 40 + ROW_H * len(rows))),
                 [image("ui_panel_window_9s56")],
                 [stat_row(n, 20 + i * ROW_H, k, v, g, ic) for i, (n, k, v, g, ic) in enumerate(rows)])
    day = node("Day", top((0, -160), (520, 200)), [image("ui_panel_popup_9s48")],
               [node("Name", top((0, -14), (460, 70)), loc("ui_main_day", size=40, bold=True)),
                node("Value", top((0, -80), (460, 114)),
                     [nowrap(label("0", 80, "#9C2A20", "Center", "Middle", True))])])
    p = "MainView/"
    buttons = [
        # The day to start stands out: the widest, tallest button with the largest label.
        button("BtnStartANewDay", p + "BtnStartANewDay", bottom((0, 433), (900, 150)), "ui_main_start_day",
               "primary", 56),
        with_child(button("BtnTask", p + "BtnTask", bottom((-345, 258), (320, 144)), "ui_main_tasks"),
                   node("Badge", rect((1, 1), (1, 1), (0.5, 0.5), (-22, -18), (40, 40)),
                        [image("ui_badge_dot", sliced=False, aspect=True)], active=False)),
        button("BtnGoToManage", p + "BtnGoToManage", bottom((0, 258), (320, 144)), "ui_main_manage"),
        button("BtnSetting", p + "BtnSetting", bottom((345, 258), (320, 144)), "ui_main_settings"),
        button("BtnRecordReset", p + "BtnRecordReset", bottom((-260, 86), (480, 144)), "ui_main_reset_record",
               "danger", 38),
        button("BtnReturn", p + "BtnReturn", bottom((260, 86), (480, 144)), "ui_main_quit", "secondary", 38),
    ]
    s = p + "Stats/"
    fields = {
        "_btnReturn": p + "BtnReturn", "_btnSetting": p + "BtnSetting",
        "_btnStartANewDay": p + "BtnStartANewDay", "_btnGoToManage": p + "BtnGoToManage",
        "_btnTask": p + "BtnTask",
        "_txtToday": p + "Day/Value",
        "_txtManageProgress": s + "ManageProgress/Value",
        "_txtAchievementProgress": s + "AchievementProgress/Value",
        "_txtTodayBestRevenue": s + "TodayBestRevenue/Value",
        "_txtTodayBestFavorable": s + "TodayBestFavorable/Value",
        "_txtTodayCustomer": s + "TodayCustomer/Value",
        "_txtTotalCustomer": s + "TotalCustomer/Value",
        "_txtTotalBestRevenue": s + "TotalBestRevenue/Value",
        "_canvasGroupTotalBestRevenue": s + "TotalBestRevenue/Dim",
        "_imgGroupTotalBestRevenue": s + "TotalBestRevenue/Badge",
        "_txtTotalBestFavorable": s + "TotalBestFavorable/Value",
        "_canvasGroupTotalBestFavorable": s + "TotalBestFavorable/Dim",
        "_imgGroupTotalBestFavorable": s + "TotalBestFavorable/Badge",
        "_txtTodayTimeMin": s + "TodayTime/Min", "_txtTodayTimeSec": s + "TodayTime/Sec",
        "_txtTotalTimeHour": s + "TotalTime/Hour", "_txtTotalTimeMin": s + "TotalTime/Min",
        "_txtTotalTimeSec": s + "TotalTime/Sec",
        "_btnRecordReset": p + "BtnRecordReset",
        "_taskBadge": p + "BtnTask/Badge",
    }
    root = node("MainView", fill(),
                [{"type": "MainView", "fields": fields},
                 {"type": "UIViewAnimation", "fields": {"openType": "Alpha", "closeType": "None", "animTime": 0.2}}],
                [node("Background", fill(), [image(None, color=CREAM, raycast=True)]), day, stats] + buttons)
    write("MainView", root)


# ------------------------------------------------------------------ settings

def toggle_row(name, y, key):
    base = "SettingView/Panel/" + name
    # The switch is drawn 160 x 80 inside a target of 180 x 144.
    return node(name, top((0, -y), (800, 144)), [],
                [node("Name", rect((0, 0), (1, 1), (0, 0.5), (0, 0), (-220, 0)), loc(key, size=40, h="Left")),
                 node("Toggle", rect((1, 0.5), (1, 0.5), (1, 0.5), (10, 0), (180, 144)),
                      [image(None, color="#FFFFFF00", raycast=True),
                       {"type": "Toggle", "fields": {"targetGraphic": base + "/Toggle/Track",
                                                     "graphic": base + "/Toggle/Track/On", "isOn": True}}],
                      [node("Track", center((0, 0), (160, 80)), [image("ui_toggle_off", sliced=False)],
                            [node("On", fill(), [image("ui_toggle_on", sliced=False)])])])])


def setting_view():
    p = "SettingView/Panel/"
    close = button("BtnClose", p + "BtnClose", top((0, -1660), (400, 144)), "ui_common_close", "secondary", 38)
    grid = []
    entries = [("BtnLanguage", "ui_setting_language"), ("BtnContact", "ui_setting_contact"),
               ("BtnTerm", "ui_setting_terms"), ("BtnPrivacy", "ui_setting_privacy"),
               ("BtnFavourite", "ui_setting_rate")]
    for i, (n, k) in enumerate(entries):
        col, row = i % 2, i // 2
        x = -205 + 410 * col if not (i == len(entries) - 1 and len(entries) % 2) else 0
        grid.append(button(n, p + n, top((x, -832 - row * 168), (380, 144)), k, "secondary", 32))
    uid = node("UID", top((0, -1336), (800, 300)), [image("ui_panel_inset_9s40")],
               [node("Name", top((0, -12), (760, 70)), loc("ui_setting_player_id", size=36, bold=True)),
                node("BtnUID", top((0, -84), (600, 144)),
                     [image("ui_btn_secondary_normal_9s48", raycast=True),
                      {"type": "UIButton", "fields": {"targetGraphic": p + "UID/BtnUID"}}],
                     [node("Text", rect((0, 0), (1, 1), (0.5, 0.5), (0, 4), (-40, -20)),
                           [label("", 44, "#FFFFFF", "Center", "Middle", True)])]),
                node("Hint", top((0, -232), (760, 60)), loc("ui_setting_copy_hint", size=30))])
    panel = node("Panel", center((0, 0), (940, 1830)), [image("ui_panel_window_9s56", raycast=True)],
                 [text_node("Title", top((0, -40), (820, 110)), "ui_setting_title", size=56, bold=True),
                  toggle_row("Sound", 160, "ui_setting_sound"), toggle_row("Music", 328, "ui_setting_music"),
                  toggle_row("Vibration", 496, "ui_setting_vibration"),
                  toggle_row("TapToMove", 664, "ui_setting_tap_to_move")] + grid + [uid, close])
    fields = {"_closeBtn": p + "BtnClose", "_toggleSound": p + "Sound/Toggle", "_toggleBGM": p + "Music/Toggle",
              "_toggleVibration": p + "Vibration/Toggle", "_toggleTapToMove": p + "TapToMove/Toggle",
              "_btnFavourite": p + "BtnFavourite",
              "_btnLanguage": p + "BtnLanguage", "_btnContact": p + "BtnContact", "_btnTerm": p + "BtnTerm",
              "_btnPrivacy": p + "BtnPrivacy", "_txtUID": p + "UID/BtnUID/Text", "_btnUID": p + "UID/BtnUID",
              "_txtCopyHint": p + "UID/Hint"}
    root = node("SettingView", fill(),
                [{"type": "SettingView", "fields": fields},
                 {"type": "UIViewAnimation", "fields": {"openType": "Alpha", "closeType": "Alpha", "animTime": 0.2}}],
                [panel])
    write("SettingView", root)


# ------------------------------------------------------------------ language window

def language_window():
    p = "LanguageWindow/Panel/"
    items = []
    for i in range(6):
        base = p + "List/Item%d" % i
        items.append(node("Item%d" % i, top((0, -i * 168), (760, 144)),
                          [image("ui_row_9s40", raycast=True),
                           {"type": "UIButton", "fields": {"targetGraphic": base}},
                           {"type": "ComLanguageItem", "fields": {
                               "_txtName": base + "/Name", "_txtNameSelected": base + "/NameSelected",
                               "_selectBg": base + "/Selected", "_icon": base + "/Icon", "_button": base}}],
                          [node("Selected", fill(), [image("ui_row_selected_9s40")], active=False),
                           node("Icon", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (80, 4), (96, 96)),
                                [image(None, atlas=ICONS, sliced=False, aspect=True)]),
                           node("Name", rect((0, 0), (1, 1), (0.5, 0.5), (60, 4), (-180, -12)),
                                [label("", 46, INK, "Center", "Middle", True)]),
                           node("NameSelected", rect((0, 0), (1, 1), (0.5, 0.5), (60, 4), (-180, -12)),
                                [label("", 46, INK, "Center", "Middle", True)], active=False)]))
    lst = node("List", top((0, -190), (760, 5 * 168 + 144)), [], items)
    panel = node("Panel", center((0, 0), (880, 1440)), [image("ui_panel_window_9s56", raycast=True)],
                 [text_node("Title", top((0, -40), (780, 120)), "ui_language_title", size=52, bold=True), lst,
                  button("BtnClose", p + "BtnClose", top((0, -1198), (400, 144)), "ui_common_close", "secondary",
                         38)])
    fields = {"_btnClose": p + "BtnClose", "_listLanguage": [p + "List/Item%d" % i for i in range(6)]}
    root = node("LanguageWindow", fill(),
                [{"type": "LanguageWindow", "fields": fields},
                 {"type": "UIViewAnimation", "fields": {"openType": "Alpha", "closeType": "Alpha", "animTime": 0.2}}],
                [panel])
    write("LanguageWindow", root)


# ------------------------------------------------------------------ confirmation window

def confirm_window():
    """A question with a cancel button (the default, on the right) and a confirm button."""
    p = "ConfirmWindow/Panel/"
    panel = node("Panel", center((0, 60), (900, 820)), [image("ui_panel_window_9s56", raycast=True)],
                 [node("Title", top((0, -50), (780, 110)), [label("", 52, INK, "Center", "Middle", True),
                                                            {"type": "UIFontLocalize"}]),
                  node("Message", top((0, -180), (780, 340)), [label("", 40, INK, "Center", "Middle"),
                                                               {"type": "UIFontLocalize"}]),
                  button("BtnConfirm", p + "BtnConfirm", top((-205, -570), (390, 150)), "ui_confirm_ok", "danger",
                         38),
                  button("BtnCancel", p + "BtnCancel", top((205, -570), (390, 150)), "ui_confirm_cancel",
                         "primary", 38)])
    fields = {"_txtTitle": p + "Title", "_txtMessage": p + "Message", "_txtConfirm": p + "BtnConfirm/Label",
              "_btnConfirm": p + "BtnConfirm", "_btnCancel": p + "BtnCancel"}
    root = node("ConfirmWindow", fill(),
                [{"type": "ConfirmWindow", "fields": fields},
                 {"type": "UIViewAnimation", "fields": {"openType": "Alpha", "closeType": "Alpha", "animTime": 0.15}}],
                [panel])
    write("ConfirmWindow", root)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    top_bar()
    main_view()
    setting_view()
    language_window()
    confirm_window()
    sys.exit(0)
