#!/usr/bin/env python3
"""Writes the view template of the tasks screen (Assets/GameRes/Prefabs/UI/TaskView.prefab):
two tabs, the daily page (weekly bar over the task list) and the achievements
page (completed counter over the achievement list). Reference pixels 1080 x 1920.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_screens import (COMMON, ICONS, INK, CREAM, rect, fill, top, center, node, image, label, loc, nowrap,  # noqa: E402
                         button, scroll_list, write)

V = "TaskView/"
P = V + "Panel/"


def slider(name, path, r, fill_sprite="ui_bar_fill_green_9s24"):
    return node(name, r,
                [image("ui_slider_track_9s24"),
                 {"type": "Slider", "fields": {"interactable": False, "transition": "None",
                                               "fillRect": path + "/FillArea/Fill", "minValue": 0,
                                               "maxValue": 1, "value": 0}}],
                [node("FillArea", fill(), [], [node("Fill", fill(), [image(fill_sprite)])])])


def item_count(name, path, r, size=36):
    return node(name, r,
                [image("ui_icon_slot"), {"type": "ComItemCount", "fields": {"_icon": path + "/Icon",
                                                                           "_txtCount": path + "/Count/Text"}}],
                [node("Icon", rect((0, 0), (1, 1), (0.5, 0.5), (0, 12), (-30, -30)),
                      [image("ico_coin", atlas=ICONS, sliced=False, aspect=True)]),
                 # The count on a pill across the slot's foot, readable over the icon and the frame.
                 node("Count", rect((0, 0), (1, 0), (0.5, 0.5), (0, 6), (16, round(size * 1.3))),
                      [image("ui_counter_pill_9s44")],
                      [node("Text", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-12, 0)),
                            [nowrap(label("0", size - 6, CREAM, "Center", "Middle", True))])])])


def claim_button(name, path, r):
    return button(name, path, r, "ui_task_claim", "primary", 34)


def done_stamp(name, r):
    return node(name, r, [image("ui_stamp_done", sliced=False, aspect=True)])


def row_template(kind):
    """A task row (kind "Task") or an achievement row (kind "Achievement"), 900 x 190."""
    base = P + ("Daily" if kind == "Task" else "Achievement") + "/List/Item"
    children = []
    if kind == "Task":
        children.append(node("Icon", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (80, 0), (110, 110)),
                             [image("ico_clipboard", sliced=False, aspect=True)]))
        children.append(node("Started", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (124, 40), (28, 28)),
                             # Not started yet: a quiet grey marker; red dots are for rewards waiting.
                             [image("ui_bar_marker_off", sliced=False, aspect=True)]))
    x0 = 160 if kind == "Task" else 40
    bar = 340 if kind == "Task" else 420
    children += [
        node("Desc", rect((0, 1), (0, 1), (0, 1), (x0, -14), (520 if kind == "Task" else 640, 96)),
             [label("", 32, INK, "Left", "Middle", True), {"type": "UIFontLocalize"}]),
        slider("Progress", base + "/Progress", rect((0, 0), (0, 0), (0, 0), (x0, 34), (bar, 30))),
        # Room for the longest progress ("1999/2000") on one line.
        node("ProgressText", rect((0, 0), (0, 0), (0, 0), (x0 + bar + 10, 22), (180, 54)),
             [nowrap(label("0/0", 30, INK, "Left", "Middle", True))]),
        # Every prop of the reward side by side: one slot alone, or coins beside diamonds.
        node("Rewards", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (-115, 6), (204, 120)),
             [row_group(8)],
             [item_count("Reward", base + "/Rewards/Reward", top((0, 0), (96, 96)), 30),
              item_count("Reward2", base + "/Rewards/Reward2", top((0, 0), (96, 96)), 30)]),
        claim_button("BtnClaim", base + "/BtnClaim", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (-110, 0), (190, 144))),
        done_stamp("Finish", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (-62, 52), (84, 84))),  # on the reward's corner
    ]
    if kind == "Task":
        fields = {"_icon": base + "/Icon", "_txtDesc": base + "/Desc", "_started": base + "/Started",
                  "_progress": base + "/Progress", "_txtProgress": base + "/ProgressText",
                  "_btnClaim": base + "/BtnClaim", "_rewards": base + "/Rewards/Reward", "_finishEffect": base + "/Finish",
                  "_moreRewards": [base + "/Rewards/Reward2"]}
        comp = {"type": "ComTaskItem", "fields": fields}
    else:
        fields = {"_txtDesc": base + "/Desc", "_txtProgress": base + "/ProgressText",
                  "_sliderProgress": base + "/Progress", "_reward": base + "/Rewards/Reward",
                  "_btnClaim": base + "/BtnClaim", "_finishedEffect": base + "/Finish",
                  "_moreRewards": [base + "/Rewards/Reward2"]}
        comp = {"type": "ComAchievementItem", "fields": fields}
    return node("Item", top((0, 0), (900, 190)), [image("ui_row_9s40"), comp], children, active=False)


def row_group(spacing):
    """Children side by side, centred, each at its own size."""
    return {"type": "HorizontalLayoutGroup", "fields": {
        "spacing": spacing, "childAlignment": "MiddleCenter", "childControlWidth": False,
        "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}}


def weekly_bar():
    b = P + "Daily/Weekly"
    return node("Weekly", top((0, 0), (920, 300)),
                [image("ui_panel_inset_9s40"),
                 {"type": "ComWeeklyTaskBar", "fields": {
                     "_weeklyProgress": b + "/Progress", "_completedParent": b + "/Completed",
                     "_claimBtn": b + "/Completed/BtnClaim", "_rewardItem": b + "/Rewards/Reward",
                     "_rewardItemCompleted": b + "/Completed/Rewards/Reward", "_finishFlag": b + "/Finish",
                     "_moreRewards": [b + "/Rewards/Reward2"],
                     "_moreRewardsCompleted": [b + "/Completed/Rewards/Reward2"],
                     "_txtCountDownHour": b + "/CountDown/Hour", "_txtCountDownMin": b + "/CountDown/Min",
                     # One position per step of the weekly task's 5 days.
                     "_progressValues": [0, 20, 40, 60, 80, 100], "_txtGoal": b + "/Goal"}}],
                [node("Title", top((-150, -12), (580, 56)), loc("ui_task_weekly", size=38, h="Left", bold=True)),
                 # What the week asks for, on up to two lines; the key is the weekly task's.
                 node("Goal", top((-150, -64), (580, 74)), loc("", size=26, h="Left", v="Top")),
                 node("CountDown", top((-150, -140), (580, 72)), [],
                      [node("Label", rect((0, 0), (0, 1), (0, 0.5), (0, 0), (260, 0)),
                            loc("ui_task_resets_in", size=26, h="Left")),
                       node("Hour", rect((0, 0), (0, 1), (0, 0.5), (270, 0), (60, 0)),
                            [label("0", 34, "#9C2A20", "Right", "Middle", True)]),
                       node("HourUnit", rect((0, 0), (0, 1), (0, 0.5), (342, 0), (84, 0)),
                            loc("ui_unit_hour", size=26, h="Left")),
                       node("Min", rect((0, 0), (0, 1), (0, 0.5), (426, 0), (60, 0)),
                            [label("0", 34, "#9C2A20", "Right", "Middle", True)]),
                       node("MinUnit", rect((0, 0), (0, 1), (0, 0.5), (494, 0), (96, 0)),
                            loc("ui_unit_minute", size=26, h="Left"))]),
                 slider("Progress", b + "/Progress", rect((0, 0), (0, 0), (0, 0), (40, 40), (600, 40))),
                 # Every prop of the reward side by side (diamonds and coins).
                 node("Rewards", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (-150, 0), (230, 150)), [row_group(6)],
                      [item_count("Reward", b + "/Rewards/Reward", top((0, 0), (108, 108)), 30),
                       item_count("Reward2", b + "/Rewards/Reward2", top((0, 0), (108, 108)), 30)]),
                 node("Completed", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (-130, 0), (240, 260)), [],
                      [node("Rewards", top((0, 0), (240, 130)), [row_group(6)],
                            [item_count("Reward", b + "/Completed/Rewards/Reward", top((0, 0), (112, 112)), 30),
                             item_count("Reward2", b + "/Completed/Rewards/Reward2", top((0, 0), (112, 112)), 30)]),
                       claim_button("BtnClaim", b + "/Completed/BtnClaim", rect((0.5, 0), (0.5, 0), (0.5, 0),
                                                                                 (0, 6), (200, 96)))],
                      active=False),
                 done_stamp("Finish", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (-130, 0), (170, 170)))])


def achievement_bar():
    b = P + "Achievement/Bar"
    return node("Bar", top((0, 0), (920, 140)),
                [image("ui_panel_inset_9s40"),
                 {"type": "ComAchievementBar", "fields": {"_txtProgressValue": b + "/Value",
                                                           "_txtProgressMax": b + "/Max"}}],
                [node("Icon", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (70, 0), (90, 90)),
                      [image("ico_trophy", sliced=False, aspect=True)]),
                 node("Title", rect((0, 0), (0, 1), (0, 0.5), (130, 0), (500, -10)),
                      loc("ui_task_achievements_done", size=34, h="Left", bold=True)),
                 node("Value", rect((1, 0), (1, 1), (1, 0.5), (-150, 0), (110, -20)),
                      [label("0", 54, "#9C2A20", "Right", "Middle", True)]),
                 node("Max", rect((1, 0), (1, 1), (1, 0.5), (-30, 0), (120, -20)),
                      [label("/0", 54, INK, "Left", "Middle", True)])])


def tab(name, path, x, key, on):
    return node(name, top((x, -140), (420, 144)),
                [image("ui_tab_off_9s40", raycast=True),
                 {"type": "Toggle", "fields": {"targetGraphic": path, "graphic": path + "/On", "isOn": on,
                                               "group": P + "Tabs"}}],
                [node("On", fill(), [image("ui_tab_on_9s40")]),
                 node("Label", rect((0, 0), (1, 1), (0.5, 0.5), (0, -4), (-30, -30)),
                      loc(key, size=38, bold=True))])


def task_view():
    H = 1560
    daily = node("Daily", top((0, -290), (920, H - 320)), [],
                 [weekly_bar(), scroll_list(P + "Daily/List", 320, H - 320 - 330, row_template("Task"))])
    ach = node("Achievement", top((0, -290), (920, H - 320)), [],
               [achievement_bar(), scroll_list(P + "Achievement/List", 160, H - 320 - 170, row_template("Achievement"))],
               active=False)
    tabs = node("Tabs", top((0, 0), (0, 0)), [{"type": "ToggleGroup", "fields": {"allowSwitchOff": False}}])
    panel = node("Panel", center((0, -60), (980, H)), [image("ui_panel_window_9s56", raycast=True)],
                 [node("Title", top((0, -36), (700, 100)), loc("ui_task_title", size=54, bold=True)),
                  node("BtnClose", rect((1, 1), (1, 1), (0.5, 0.5), (-40, -40), (144, 144)),
                       [image("ui_btn_close_normal", sliced=False, raycast=True),
                        {"type": "UIButton", "fields": {"targetGraphic": P + "BtnClose"}}]),
                  tabs,
                  tab("TabTasks", P + "TabTasks", -225, "ui_task_tab_tasks", True),
                  tab("TabAchievements", P + "TabAchievements", 225, "ui_task_tab_achievements", False),
                  daily, ach])
    fields = {"_taskList": P + "Daily/List", "_achievementList": P + "Achievement/List",
              "weeklyTask": P + "Daily", "achievement": P + "Achievement",
              "_tagList": [P + "TabTasks", P + "TabAchievements"], "_btnClose": P + "BtnClose"}
    root = node("TaskView", fill(),
                [{"type": "TaskView", "fields": fields},
                 {"type": "UIViewAnimation", "fields": {"openType": "Alpha", "closeType": "Alpha", "animTime": 0.2}}],
                [panel])
    write("TaskView", root)


if __name__ == "__main__":
    task_view()
