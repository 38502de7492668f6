#!/usr/bin/env python3
"""Writes the guide's view template (Assets/GameRes/Prefabs/UI/GuideView.prefab).

The mask covers the whole screen and takes every touch outside its hole (a
button without looks stops them); the line's panel moves to the half of the
screen the hole is not in; the skip button sits at the right, below the day's
clock and buttons, with a hit area larger than its face.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_screens import OUT, button, fill, image, loc, node, rect, write  # noqa: E402


def guide_view():
    p = "GuideView/"
    mask = node("GuideMask", fill(),
                [{"type": "HoleMask", "fields": {"color": "#000000B8", "raycastTarget": True, "edgeWidth": 6}},
                 {"type": "Button", "fields": {"transition": "None", "targetGraphic": p + "GuideMask"}},
                 {"type": "GuideMask", "fields": {"Mask": p + "GuideMask", "padding": 18, "cornerRadius": 32}}],
                active=False)
    panel = node("TextPanel", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -320), (980, 220)),
                 [image("ui_panel_window_9s56")],
                 [node("GuideText", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-70, -40)),
                       loc("guide_tap_vegetables", size=44, bold=True))])
    skip = button("BtnSkip", p + "BtnSkip", rect((1, 1), (1, 1), (0.5, 0.5), (-150, -250), (260, 110)),
                  "guide_skip", "secondary", 36)
    # A finger that lands near the small button still skips.
    skip["children"].append(node("HitArea", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (60, 60)),
                                 [{"type": "NoDrawingRaycast", "fields": {"raycastTarget": True}}]))
    fields = {"_guideMask": p + "GuideMask", "_guideText": p + "TextPanel/GuideText",
              "_textPanel": p + "TextPanel", "_btnSkip": p + "BtnSkip"}
    root = node("GuideView", fill(), [{"type": "GuideView", "fields": fields}], [mask, panel, skip])
    write("GuideView", root)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    guide_view()
    sys.exit(0)
