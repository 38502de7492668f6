"""Scene art: the street outside with the food truck and its surroundings at
every level, the inside of the truck for the main scene, and the loading
screen with the logo.

Big compositions are drawn once at 1080x1920 and cut into horizontal pieces
(each piece the whole drawing moved up by its top), so the pieces meet
without a seam. Backgrounds use wood_sh / steel_sh outlines 3 / 2 px; the
truck and the props standing in front use ink 5 / 3 and 4 / 2.5.
"""

import math

from ui_common import S
from uikit import (INK, WHITE, Defs, circle, circle_d, d, ellipse, glint, group, mix, path, polar, poly, rect,
                   rrect_d, shadow, star_points, svg)

W, H = 1080, 1920
TEAL, TEAL_SH = "#17706B", "#12605C"
TYRE = mix(INK, "#6F7E8C", 0.25)


def cut(pieces, body, defs, width=W, scale=1):
    """[(name, top, height, use)] -> sprites, each the drawing moved up by its top."""
    out = []
    for name, top, height, use in pieces:
        g = group(body, transform="translate(0 %d)" % -top) if top else group(body)
        out.append(S(name, width, height, svg(width, height, [g], defs), use=use, scale=scale))
    return out


# ====================================================================== the truck

def truck(defs, p="t"):
    """The food truck from the street side, 900x700, wheels on y 690.
    Cab on the left, the kitchen box with the serving hatch on the right.
    Hatch opening x 320-800, y 210-440; counter ledge top at y 442."""
    o = []
    o.append(shadow(450, 688, 420, 12))
    body_g = defs.lin(p + "body", [(0, mix(TEAL, WHITE, 0.12)), (70, TEAL), (100, TEAL_SH)])
    cab_g = defs.lin(p + "cab", [(0, mix(TEAL, WHITE, 0.12)), (70, TEAL), (100, TEAL_SH)])
    glass = defs.lin(p + "glass", [(0, "#EEF3F7"), (100, "#AEB9C4")], x2="100%", y2="100%")
    # wheel arches behind the wheels
    arches = circle_d(215, 620, 78) + " " + circle_d(705, 620, 78)
    o.append(path(arches, fill=mix(INK, TEAL_SH, 0.3)))
    # cab: rounded nose on the left
    cab = d("M", 262, 250, "H", 120, "C", 84, 250, 66, 268, 56, 300, "L", 28, 430, "C", 22, 460, 22, 500, 24, 540,
            "V", 600, "H", 262, "Z")
    o.append(path(cab, fill=TEAL_SH, stroke=INK, sw=5))
    o.append(path(d("M", 262, 250, "H", 120, "C", 84, 250, 66, 268, 56, 300, "L", 30, 428, "C", 24, 458, 24, 496,
                    26, 530, "V", 588, "H", 262, "Z"), fill=cab_g))
    o.append(path(cab, stroke=INK, sw=5))
    # cab window and door
    win = d("M", 112, 276, "H", 236, "V", 390, "H", 60, "L", 78, 306, "C", 84, 286, 96, 276, 112, 276, "Z")
    o.append(path(win, fill=glass, stroke=INK, sw=4))
    o.append(path(d("M", 100, 300, "L", 84, 372, "M", 130, 290, "L", 110, 380), stroke=WHITE, sw=8, opacity=0.7))
    o.append(path(d("M", 250, 262, "V", 590, "M", 52, 410, "H", 250), stroke=INK, sw=3, opacity=0.6))
    o.append(rect(196, 424, 34, 12, 6, fill="#AEB9C4", stroke=INK, sw=3))
    # headlight and front bumper
    o.append(path(d("M", 26, 470, "H", 54, "V", 520, "H", 24, "Z"), fill="#F2A516", stroke=INK, sw=4))
    o.append(rect(30, 476, 10, 20, 5, fill=WHITE, opacity=0.8))
    o.append(rect(10, 560, 60, 36, 12, fill="#AEB9C4", stroke=INK, sw=4))
    # mirror
    o.append(path(d("M", 66, 300, "L", 40, 290), stroke=INK, sw=5))
    o.append(rect(22, 270, 22, 40, 8, fill="#6F7E8C", stroke=INK, sw=4))
    # kitchen box
    box = rrect_d(250, 70, 630, 530, 40)
    o.append(path(box, fill=TEAL_SH, stroke=INK, sw=5))
    o.append(path(rrect_d(254, 72, 620, 514, 38), fill=body_g))
    o.append(rect(290, 84, 520, 14, 7, fill=WHITE, opacity=0.3))
    o.append(rect(266, 110, 14, 440, 7, fill=WHITE, opacity=0.22))
    o.append(path(box, stroke=INK, sw=5))
    # roof cap, vent and chimney
    o.append(rect(240, 50, 650, 34, 17, fill=mix(TEAL_SH, INK, 0.2), stroke=INK, sw=5))
    o.append(rect(360, 24, 130, 34, 8, fill="#AEB9C4", stroke=INK, sw=4))
    o.append(path(d("M", 376, 34, "H", 474, "M", 376, 46, "H", 474), stroke="#6F7E8C", sw=4))
    o.append(rect(742, 0, 34, 56, 4, fill="#AEB9C4", stroke=INK, sw=4))
    o.append(rect(734, 0, 50, 14, 4, fill="#6F7E8C", stroke=INK, sw=4))
    # cream belt with the gold pinstripe and scallops (under the hatch)
    o.append(rect(252, 470, 626, 84, 0, fill="#FFF2D6"))
    o.append(path(d("M", 252, 470, "H", 878, "M", 252, 554, "H", 878), stroke=INK, sw=4))
    o.append(path(d("M", 252, 482, "H", 878), stroke="#F2A516", sw=5))
    sc = []
    for i in range(13):
        x0 = 262 + i * 47
        sc.append(d("M", x0, 554, "A", 23.5, 16, 0, 0, 1, x0 + 47, 554))
    o.append(path(" ".join(sc), fill="#D8402F", stroke=INK, sw=3))
    # the emblem on the belt: a red bowl with three wisps of steam on a cream disc in a copper ring
    o.append(circle(565, 512, 36, fill="#C66B34", stroke=INK, sw=4))
    o.append(circle(565, 512, 27, fill="#FFF2D6", stroke=INK, sw=2))
    o.append(path(d("M", 545, 514, "H", 585, "A", 20, 14, 0, 0, 1, 545, 514, "Z"), fill="#B23A1A", stroke=INK,
                  sw=2.5))
    o.append(path(d("M", 555, 506, "C", 551, 500, 559, 496, 555, 490, "M", 565, 506, "C", 561, 500, 569, 496, 565,
                    490, "M", 575, 506, "C", 571, 500, 579, 496, 575, 490), stroke="#C66B34", sw=3))
    # hatch: dark interior with shelves and jars
    inner = defs.lin(p + "inner", [(0, mix("#7A4B2A", INK, 0.55)), (100, mix("#7A4B2A", INK, 0.2))])
    o.append(rect(320, 210, 480, 232, 16, fill=inner, stroke=INK, sw=5))
    o.append(rect(336, 300, 448, 10, 3, fill="#B97A45", stroke=INK, sw=2))
    jars = [(360, "#D8402F"), (400, "#F2A516"), (440, "#4E9A2E"), (480, "#B23A1A"), (520, "#F2A516")]
    for x, c in jars:
        o.append(rect(x, 268, 28, 32, 6, fill=c, stroke=INK, sw=2))
        o.append(rect(x + 2, 262, 24, 8, 3, fill="#AEB9C4", stroke=INK, sw=2))
    o.append(path(d("M", 580, 226, "H", 770), stroke="#6F7E8C", sw=4))
    for x in (600, 650, 700, 748):
        o.append(path(d("M", x, 226, "V", 258), stroke="#AEB9C4", sw=3))
        o.append(circle(x, 268, 12, fill="#C66B34", stroke=INK, sw=2))
    o.append(circle(700, 360, 36, fill="#F2A516", opacity=0.2))
    o.append(path(d("M", 336, 420, "H", 784), stroke=INK, sw=6, opacity=0.25))
    # steel hatch frame and counter ledge
    o.append(rect(320, 210, 480, 232, 16, stroke="#AEB9C4", sw=8))
    o.append(rect(320, 210, 480, 232, 16, stroke=INK, sw=3))
    o.append(rect(296, 434, 528, 30, 10, fill="#AEB9C4", stroke=INK, sw=5))
    o.append(rect(306, 440, 508, 6, 3, fill="#EEF3F7"))
    o.append(rect(300, 462, 520, 10, 0, fill=INK, opacity=0.25))
    # bumper skirt along the bottom, with arches cut by the wheels drawn on top
    o.append(rect(24, 590, 866, 28, 12, fill="#AEB9C4", stroke=INK, sw=5))
    o.append(rect(40, 596, 830, 5, 2.5, fill="#EEF3F7"))
    # wheels
    for cx in (215, 705):
        o.append(circle(cx, 620, 66, fill=TYRE, stroke=INK, sw=5))
        o.append(circle(cx, 620, 36, fill="#AEB9C4", stroke=INK, sw=4))
        o.append(circle(cx, 620, 14, fill="#6F7E8C", stroke=INK, sw=3))
        bolts = " ".join(circle_d(*polar(cx, 620, 25, a), 4) for a in range(-90, 270, 72))
        o.append(path(bolts, fill="#6F7E8C"))
        o.append(path(d("M", cx - 40, 590, "A", 48, 48, 0, 0, 1, cx - 10, 572), stroke=WHITE, sw=5, opacity=0.25))
        o.append(path(d("M", cx - 22, 606, "A", 26, 26, 0, 0, 1, cx - 4, 596), stroke=WHITE, sw=4, opacity=0.8))
    return o


# ====================================================================== outside

OUT_TRUCK = (90, 820)  # the truck's top-left in the street composition


def sky(defs):
    o = []
    g = defs.lin("sky", [(0, mix(TEAL, "#FFF2D6", 0.55)), (45, mix("#FFF2D6", "#F4B07A", 0.15)),
                         (100, mix("#F4B07A", "#FFF2D6", 0.35))])
    o.append(rect(0, 0, W, 820, fill=g))
    sun = defs.rad("sun", [(0, "#FFF2D6", 0.9), (30, "#F2A516", 0.5), (65, "#F2A516", 0.16), (100, "#F2A516", 0)])
    o.append(circle(800, 560, 260, fill=sun))
    o.append(circle(800, 560, 86, fill=mix("#F2A516", "#FFF2D6", 0.45)))
    # clouds
    for cx, cy, s in ((210, 250, 1.0), (760, 170, 0.8), (520, 380, 0.6)):
        base = d("M", cx - 150 * s, cy + 30 * s, "A", 40 * s, 40 * s, 0, 0, 1, cx - 100 * s, cy - 10 * s, "A", 60 * s,
                 60 * s, 0, 0, 1, cx, cy - 40 * s, "A", 55 * s, 55 * s, 0, 0, 1, cx + 90 * s, cy - 5 * s, "A", 35 * s,
                 35 * s, 0, 0, 1, cx + 150 * s, cy + 30 * s, "Z")
        o.append(path(base, fill=mix("#E2AE74", "#FFF2D6", 0.5)))
        o.append(group([path(base, fill="#FFF2D6")], transform="translate(-6 -8)"))
    # birds
    o.append(path(d("M", 380, 150, "Q", 392, 138, 404, 150, "Q", 416, 138, 428, 150, "M", 460, 190, "Q", 469, 181,
                    478, 190, "Q", 487, 181, 496, 190), stroke="#7A4B2A", sw=4, opacity=0.6))
    # far rooftops, no outline
    far = [(0, 640), (90, 640), (90, 600), (170, 600), (170, 660), (230, 660), (230, 580), (300, 580), (300, 560),
           (330, 560), (330, 620), (420, 620), (420, 650), (520, 650), (520, 590), (560, 570), (600, 590), (600, 640),
           (690, 640), (690, 600), (760, 600), (760, 540), (790, 540), (790, 610), (880, 610), (880, 650),
           (960, 650), (960, 590), (1040, 590), (1040, 630), (1080, 630), (1080, 820), (0, 820)]
    o.append(path(poly(far), fill=mix("#F4B07A", "#FFF2D6", 0.45)))
    o.append(path(rrect_d(300, 520, 30, 44, 6) + " " + rrect_d(770, 500, 20, 40, 6), fill=mix("#F4B07A", "#FFF2D6",
                                                                                                   0.45)))
    return o


def window(x, y, w, h, c_frame, shutter=None, lit=False):
    """A shop-house window: frame, glass with a glint, optional open shutters."""
    o = []
    if shutter:
        o.append(rect(x - w * 0.42, y, w * 0.4, h, 3, fill=shutter, stroke="#7A4B2A", sw=3))
        o.append(rect(x + w * 1.02, y, w * 0.4, h, 3, fill=shutter, stroke="#7A4B2A", sw=3))
        o.append(path(d("M", x - w * 0.42, y + h * 0.33, "h", w * 0.4, "M", x - w * 0.42, y + h * 0.66, "h", w * 0.4,
                        "M", x + w * 1.02, y + h * 0.33, "h", w * 0.4, "M", x + w * 1.02, y + h * 0.66, "h", w * 0.4),
                     stroke="#7A4B2A", sw=2))
    glass = mix("#F2A516", "#FFF2D6", 0.5) if lit else mix("#7A4B2A", "#6F7E8C", 0.4)
    o.append(rect(x, y, w, h, 6, fill=c_frame, stroke="#7A4B2A", sw=3))
    o.append(rect(x + 6, y + 6, w - 12, h - 12, 3, fill=glass))
    o.append(path(d("M", x + w / 2, y + 6, "V", y + h - 6), stroke=c_frame, sw=4))
    o.append(path(d("M", x + 12, y + h - 16, "L", x + w / 2 - 8, y + 14), stroke=WHITE, sw=4, opacity=0.35))
    o.append(rect(x - 6, y + h - 2, w + 12, 10, 3, fill=c_frame, stroke="#7A4B2A", sw=3))
    return o


def building(x0, x1, top, bottom, face, trim, floors, win_w=70, shutter=None, lit=(), roof=None):
    o = []
    w = x1 - x0
    o.append(rect(x0, top, w, bottom - top, 0, fill=face, stroke="#7A4B2A", sw=3))
    o.append(rect(x0 + w - 26, top + 24, 24, bottom - top - 24, 0, fill=INK, opacity=0.08))
    o.append(rect(x0 - 10, top - 20, w + 20, 28, 6, fill=trim, stroke="#7A4B2A", sw=3))
    if roof == "tank":
        o.append(rect(x0 + w * 0.55, top - 110, 90, 70, 14, fill="#AEB9C4", stroke="#6F7E8C", sw=3))
        o.append(path(d("M", x0 + w * 0.55 + 12, top - 40, "V", top - 20, "M", x0 + w * 0.55 + 78, top - 40, "V",
                        top - 20), stroke="#6F7E8C", sw=5))
        o.append(rect(x0 + w * 0.55 + 10, top - 100, 10, 50, 5, fill=WHITE, opacity=0.5))
    elif roof == "parapet":
        for i in range(int(w // 48)):
            o.append(rect(x0 + 8 + i * 48, top - 44, 30, 26, 4, fill=trim, stroke="#7A4B2A", sw=3))
    fh = (bottom - top - 200) / floors
    n = max(1, int(w // (win_w * 1.9)))
    gap = (w - n * win_w) / (n + 1)
    k = 0
    for f in range(floors):
        y = top + 40 + f * fh
        for i in range(n):
            x = x0 + gap + i * (win_w + gap)
            o += window(x, y, win_w, fh * 0.62, trim, shutter if shutter and w > 260 else None, k in lit)
            k += 1
        o.append(rect(x0, y + fh * 0.62 + 18, w, 8, 0, fill=trim, opacity=0.8))
    return o


def shopfront(x0, x1, top, bottom, awn, awn_sh):
    """A ground-floor shop: rolled steel shutter half up, dark inside, small striped sunshade."""
    o = []
    w = x1 - x0
    o.append(rect(x0 + 20, top + 40, w - 40, bottom - top - 40, 4, fill=mix("#7A4B2A", INK, 0.35),
                  stroke="#7A4B2A", sw=3))
    o.append(rect(x0 + 20, top + 40, w - 40, 60, 0, fill="#AEB9C4"))
    o.append(path(" ".join(d("M", x0 + 20, top + 52 + 12 * i, "h", w - 40) for i in range(4)), stroke="#6F7E8C",
                  sw=2))
    # goods on the shelf inside
    for i in range(int((w - 60) // 44)):
        c = ("#F2A516", "#D8402F", "#4E9A2E", "#FFF2D6")[i % 4]
        o.append(rect(x0 + 36 + i * 44, top + 150, 30, 36, 6, fill=mix(c, INK, 0.35)))
    stripes = []
    sw = w / 8
    for i in range(8):
        if i % 2 == 0:
            stripes.append(d("M", x0 + i * sw, top, "h", sw, "l", 6, 40, "h", -sw, "Z"))
    o.append(path(d("M", x0, top, "H", x1, "l", 6, 40, "H", x0 + 6, "Z"), fill=mix(awn, WHITE, 0.65)))
    o.append(path(" ".join(stripes), fill=awn))
    o.append(path(d("M", x0, top, "H", x1, "l", 6, 40, "H", x0 + 6, "Z"), stroke=awn_sh, sw=3))
    return o


def buildings(defs):
    """Shop-houses along the street, 1080x860 drawn in place (y 340-1200)."""
    o = []
    o += building(-10, 300, 430, 1200, mix(TEAL, "#FFF2D6", 0.62), mix(TEAL, "#FFF2D6", 0.3), 3, 74,
                  shutter=mix(TEAL, "#FFF2D6", 0.25), lit=(1,), roof="parapet")
    o += building(300, 560, 560, 1200, mix("#F2A516", "#FFF2D6", 0.5), "#E2AE74", 2, 78, lit=(0,))
    o += building(560, 830, 400, 1200, mix("#F4B07A", "#FFF2D6", 0.25), "#C66B34", 3, 70, roof="tank", lit=(2, 4))
    o += building(830, 1090, 500, 1200, "#E2AE74", "#B97A45", 2, 74, shutter="#B97A45", roof="parapet")
    # balcony with laundry on the first building
    o.append(rect(20, 690, 250, 12, 4, fill="#7A4B2A"))
    o.append(path(" ".join(d("M", 30 + i * 24, 690, "v", -44) for i in range(11)) + d(" M", 20, 646, "h", 250),
                  stroke="#7A4B2A", sw=4))
    o.append(path(d("M", 30, 600, "Q", 145, 630, 260, 600), stroke="#6F7E8C", sw=2))
    for x, c in ((70, "#D8402F"), (130, "#F2A516"), (190, "#FFF2D6")):
        o.append(path(d("M", x, 612, "h", 34, "v", 40, "l", -8, -6, "l", -9, 6, "l", -9, -6, "l", -8, 6, "Z"), fill=c,
                      stroke="#7A4B2A", sw=2))
    # blank shop signboards
    o.append(rect(320, 900, 220, 70, 10, fill="#D8402F", stroke="#7A4B2A", sw=3))
    o.append(rect(332, 912, 196, 46, 6, stroke="#FFF2D6", sw=3))
    o.append(rect(590, 900, 210, 70, 10, fill=TEAL, stroke="#7A4B2A", sw=3))
    o.append(rect(602, 912, 186, 46, 6, stroke="#F2A516", sw=3))
    # shops on the ground floor
    o += shopfront(0, 290, 990, 1200, "#D8402F", "#9C2A20")
    o += shopfront(300, 560, 990, 1200, TEAL, TEAL_SH)
    o += shopfront(560, 830, 990, 1200, "#F2A516", "#D98E0B")
    o += shopfront(830, 1080, 990, 1200, "#4E9A2E", mix("#4E9A2E", INK, 0.3))
    # electric wires and a tree
    o.append(path(d("M", 0, 520, "Q", 300, 600, 560, 470, "M", 300, 600, "Q", 600, 680, 1080, 560, "M", 0, 560, "Q",
                    400, 660, 830, 540), stroke="#7A4B2A", sw=3, opacity=0.7))
    trunk = d("M", 980, 1200, "C", 975, 1100, 990, 1000, 960, 900, "M", 975, 1010, "C", 1000, 980, 1030, 960, 1050,
              930)
    o.append(path(trunk, stroke="#7A4B2A", sw=24))
    o.append(path(trunk, stroke="#B97A45", sw=14))
    leaf = mix("#4E9A2E", "#FFF2D6", 0.05)
    blobs = [(950, 870, 80), (1030, 850, 70), (900, 930, 60), (1060, 930, 60), (990, 790, 70)]
    o.append(path(" ".join(circle_d(x, y + 10, r) for x, y, r in blobs), fill=mix("#4E9A2E", INK, 0.3)))
    o.append(path(" ".join(circle_d(x - 6, y, r - 4) for x, y, r in blobs), fill=leaf))
    o.append(path(" ".join(circle_d(x - 20, y - 22, r * 0.35) for x, y, r in blobs), fill=WHITE, opacity=0.18))
    return o


def street(defs):
    """Road, kerb and pavement: 1080x760 drawn in place (y 1160-1920)."""
    o = []
    o.append(rect(0, 1160, W, 60, 0, fill=mix("#E2AE74", "#FFF2D6", 0.3)))
    o.append(path(" ".join(d("M", 20 + i * 90, 1160, "v", 60) for i in range(12)), stroke="#B97A45", sw=2))
    o.append(rect(0, 1214, W, 12, 0, fill="#AEB9C4"))
    road = defs.lin("road", [(0, mix("#6F7E8C", "#7A4B2A", 0.35)), (100, mix("#6F7E8C", INK, 0.25))])
    o.append(rect(0, 1224, W, 310, 0, fill=road))
    o.append(path(" ".join(d("M", 30 + i * 200, 1380, "h", 110) for i in range(6)), stroke="#FFF2D6", sw=10,
                  opacity=0.75))
    o.append(ellipse(880, 1300, 60, 10, fill=INK, opacity=0.15))
    # kerb
    o.append(rect(0, 1520, W, 34, 0, fill="#AEB9C4", stroke="#6F7E8C", sw=3))
    o.append(rect(0, 1524, W, 8, 0, fill="#EEF3F7"))
    # pavement tiles: rows taller towards the viewer
    pave = defs.lin("pave", [(0, mix("#E2AE74", "#FFF2D6", 0.35)), (100, mix("#E2AE74", "#B97A45", 0.2))])
    o.append(rect(0, 1550, W, 370, 0, fill=pave))
    o.append(rect(0, 1554, W, 10, 0, fill=INK, opacity=0.2))
    rows = [1560, 1620, 1690, 1770, 1860, 1920]
    lines = []
    for i in range(len(rows) - 1):
        y0, y1 = rows[i], rows[i + 1]
        lines.append(d("M", 0, y1, "H", W))
        tw = 120 + i * 30
        off = (i % 2) * tw / 2
        x = -off
        while x < W:
            lines.append(d("M", x, y0, "V", y1))
            x += tw
    o.append(path(" ".join(lines), stroke="#B97A45", sw=3, opacity=0.7))
    o.append(path(" ".join(d("M", 6, r + 4, "H", W) for r in rows[1:-1]), stroke=WHITE, sw=2, opacity=0.35))
    # a drain cover and a few leaves
    o.append(rect(60, 1790, 120, 50, 8, fill="#6F7E8C", stroke=mix("#6F7E8C", INK, 0.4), sw=3))
    o.append(path(" ".join(d("M", 76 + i * 18, 1798, "v", 34) for i in range(6)), stroke=mix("#6F7E8C", INK, 0.4),
                  sw=4))
    for x, y, a in ((640, 1880, 20), (700, 1640, -30), (330, 1900, 60)):
        o.append(group([path(d("M", 0, -9, "Q", 14, 0, 0, 9, "Q", -14, 0, 0, -9, "Z"), fill="#E8A200",
                             stroke="#7A4B2A", sw=2)], transform="translate(%d %d) rotate(%d)" % (x, y, a)))
    return o


# ---------------------------------------------------------------- surroundings, one look per level

def dashed_ellipse(cx, cy, rx, ry, dash, gap):
    """An ellipse's outline cut into dashes, each an open path of its own: the
    rasteriser draws stroke-dasharray with stray marks."""
    steps = 720
    pts = [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
           for i in range(steps + 1)]
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
    total = lengths[-1]
    count = max(1, round(total / (dash + gap)))
    period = total / count  # whole dashes all round, the gaps evened out
    on = period * dash / (dash + gap)
    subpaths, i = [], 0
    for k in range(count):
        start, end = k * period, k * period + on
        seg = []
        while i < len(pts) and lengths[i] < start:
            i += 1
        j = i
        while j < len(pts) and lengths[j] <= end:
            seg.append(pts[j])
            j += 1
        if len(seg) < 2:
            continue
        seg = seg[::max(1, len(seg) // 6)] + [seg[-1]]
        subpaths.append("M" + " L".join("%.1f %.1f" % p for p in seg))
    return " ".join(subpaths)


def spot(cx, cy, rx, ry):
    """The bare placeholder of level 0: a soft spot with a dashed ring and a small plus."""
    return [ellipse(cx, cy, rx, ry, fill=INK, opacity=0.12),
            path(dashed_ellipse(cx, cy, rx - 6, ry - 4, 16, 12), stroke="#FFF2D6", sw=5, opacity=0.9),
            path(d("M", cx - 12, cy, "H", cx + 12, "M", cx, cy - 8, "V", cy + 8), stroke="#FFF2D6", sw=5,
                 opacity=0.9)]


AWNING_BOX = (720, 320)  # local: the truck wall line at y 110, hatch top at y 150 (comp 1030)


def awning(level):
    """Over the hatch (comp x 290-1010, y 880-1200). The truck wall is at local y 100-130."""
    w, h = AWNING_BOX
    cx = 360
    o = []
    defs = Defs()
    if level == 0:
        # bare roof: two empty brackets and a rail
        o.append(rect(cx - 250, 116, 500, 14, 7, fill="#AEB9C4", stroke=INK, sw=4))
        for x in (cx - 220, cx + 220):
            o.append(path(d("M", x, 130, "V", 160, "L", x + (14 if x < cx else -14), 160), stroke=INK, sw=10))
            o.append(path(d("M", x, 130, "V", 160, "L", x + (14 if x < cx else -14), 160), stroke="#6F7E8C", sw=5))
        o.append(rect(cx - 236, 119, 120, 4, 2, fill=WHITE, opacity=0.8))
        return svg(w, h, o, defs)
    # top surface (trapezoid from the wall out towards the viewer), then the valance
    half_back = {1: 250, 2: 262, 3: 300, 4: 330}[level]
    half_front = {1: 280, 2: 300, 3: 340, 4: 352}[level]
    y_back, y_front = 104, {1: 176, 2: 184, 3: 196, 4: 200}[level]
    val_h = {1: 20, 2: 42, 3: 46, 4: 56}[level]
    top = poly([(cx - half_back, y_back), (cx + half_back, y_back), (cx + half_front, y_front),
                (cx - half_front, y_front)])
    o.append(ellipse(cx, y_front + val_h + 60, half_front - 40, 12, fill=INK, opacity=0.1))
    if level == 1:
        # plain canvas, straight hem, two wooden props
        for x in (cx - half_front + 20, cx + half_front - 20):
            o.append(path(d("M", x, y_front, "L", x + (30 if x < cx else -30), y_front + 110), stroke=INK, sw=9))
            o.append(path(d("M", x, y_front, "L", x + (30 if x < cx else -30), y_front + 110), stroke="#B97A45",
                          sw=5))
        o.append(path(top, fill=mix("#FFF2D6", "#E2AE74", 0.35), stroke=INK, sw=4))
        o.append(path(poly([(cx - half_back + 8, y_back + 6), (cx + half_back - 8, y_back + 6),
                            (cx + half_back - 4, y_back + 20), (cx - half_back + 4, y_back + 20)]), fill=WHITE,
                      opacity=0.35))
        o.append(rect(cx - half_front, y_front, half_front * 2, val_h, 6, fill="#E2AE74", stroke=INK, sw=4))
        o.append(path(d("M", cx - 120, y_back + 30, "L", cx - 110, y_back + 50, "M", cx + 80, y_back + 26, "L", cx +
                        92, y_back + 44), stroke="#B97A45", sw=3, opacity=0.7))
        return svg(w, h, o, defs)
    n = {2: 10, 3: 12, 4: 12}[level]
    red = "#D8402F"
    alt = "#FFF2D6" if level < 4 else "#F2A516"
    # stripes on the top surface: one path each colour
    reds, alts = [], []
    for i in range(n):
        xb0 = cx - half_back + i * 2 * half_back / n
        xb1 = xb0 + 2 * half_back / n
        xf0 = cx - half_front + i * 2 * half_front / n
        xf1 = xf0 + 2 * half_front / n
        seg = poly([(xb0 - 0.5, y_back), (xb1 + 0.5, y_back), (xf1 + 0.5, y_front + 1), (xf0 - 0.5, y_front + 1)])
        (reds if i % 2 == 0 else alts).append(seg)
    if level == 3:
        # a ceiling fan hanging under the awning: three blades seen from below at a slant
        fy = y_front + val_h + 40
        o.append(path(d("M", cx, y_front + val_h - 4, "V", fy), stroke=INK, sw=7))
        blades = []
        for a in (20, 140, 260):
            blades.append(group([ellipse(62, 0, 58, 15, fill="#AEB9C4", stroke=INK, sw=4),
                                 path(d("M", 20, -5, "H", 90), stroke=WHITE, sw=3, opacity=0.8)],
                                transform="rotate(%d)" % a))
        o.append(group(blades, transform="translate(%d %d) scale(1 0.38)" % (cx, fy)))
        o.append(ellipse(cx, fy, 22, 12, fill="#6F7E8C", stroke=INK, sw=4))
        o.append(ellipse(cx - 6, fy - 4, 7, 3, fill=WHITE, opacity=0.7))
        # steel struts
        for x in (cx - half_front + 24, cx + half_front - 24):
            o.append(path(d("M", x, y_front + 10, "L", x + (50 if x < cx else -50), y_front + 120), stroke=INK, sw=9))
            o.append(path(d("M", x, y_front + 10, "L", x + (50 if x < cx else -50), y_front + 120), stroke="#AEB9C4",
                          sw=5))
    o.append(path(" ".join(reds), fill=red))
    o.append(path(" ".join(alts), fill=alt))
    o.append(path(top, fill=defs.lin("shade", [(0, INK, 0.2), (100, INK, 0)]), stroke=None))
    o.append(path(top, stroke=INK, sw=4))
    # valance: scallops
    sw_ = 2 * half_front / n
    val_top = y_front
    bot = val_top + val_h
    vreds, valts = [], []
    for i in range(n):
        x0 = cx - half_front + i * sw_
        seg = d("M", x0 - 0.5, val_top, "H", x0 + sw_ + 0.5, "V", bot, "A", sw_ / 2, sw_ * 0.36, 0, 0, 1, x0 - 0.5,
                bot, "Z")
        (vreds if i % 2 == 0 else valts).append(seg)
    o.append(path(" ".join(vreds), fill=mix(red, INK, 0.08)))
    o.append(path(" ".join(valts), fill=mix(alt, INK, 0.06)))
    edge = [d("M", cx - half_front, val_top, "H", cx + half_front, "V", bot)]
    for i in range(n, 0, -1):
        edge.append(d("A", sw_ / 2, sw_ * 0.36, 0, 0, 1, cx - half_front + (i - 1) * sw_, bot))
    edge.append("Z")
    o.append(path(" ".join(edge), stroke=INK, sw=4))
    o.append(rect(cx - half_front + 4, val_top + 2, half_front * 2 - 8, 8, 0, fill=INK, opacity=0.18))
    if level >= 3:
        o.append(rect(cx - half_front - 6, val_top - 8, half_front * 2 + 12, 16, 8, fill="#17706B" if level == 3
                      else "#F2A516", stroke=INK, sw=4))
        o.append(rect(cx - half_front + 10, val_top - 5, half_front * 2 - 20, 4, 2, fill=WHITE, opacity=0.6))
    if level == 4:
        # gold trim on the back edge, tassels between the scallops, bunting above
        o.append(rect(cx - half_back - 8, y_back - 10, half_back * 2 + 16, 16, 8, fill="#F2A516", stroke=INK, sw=4))
        for i in range(1, n):
            x = cx - half_front + i * sw_
            o.append(path(d("M", x, bot, "V", bot + 22), stroke="#D98E0B", sw=4))
            o.append(path(poly([(x - 7, bot + 22), (x + 7, bot + 22), (x + 4, bot + 42), (x - 4, bot + 42)]),
                          fill="#F2A516", stroke=INK, sw=3))
        flags = []
        cols = ["#D8402F", "#17706B", "#F2A516", "#4E9A2E", "#FFF2D6"]
        fl = []
        for i in range(12):
            t = (i + 0.5) / 12
            x = cx - half_back + 2 * half_back * t
            y = y_back - 60 + 30 * math.sin(math.pi * t)
            fl.append((x, y, cols[i % 5]))
        o.append(path(d("M", cx - half_back - 10, y_back - 64, "Q", cx, y_back, cx + half_back + 10, y_back - 64),
                      stroke=INK, sw=3))
        for x, y, c in fl:
            flags.append(path(poly([(x - 16, y - 2), (x + 16, y - 2), (x, y + 30)]), fill=c, stroke=INK, sw=3))
        o += flags
        o.append(glint(cx + half_back - 30, y_back + 20, 16))
        o.append(glint(cx - half_back + 60, y_back + 30, 11))
    return svg(w, h, o, defs)


LIGHTS_BOX = (760, 240)  # comp x 280-1040, y 740-980; masts stand on the roof at local y 200


def lights(level):
    w, h = LIGHTS_BOX
    o = []
    defs = Defs()
    mx = (70, 690)  # mast x (comp 350 and 970, the kitchen box corners)
    base, top = 200, 110
    for x in mx:
        o.append(rect(x - 7, top, 14, base - top, 7, fill="#AEB9C4", stroke=INK, sw=4))
        o.append(rect(x - 13, base - 10, 26, 14, 5, fill="#6F7E8C", stroke=INK, sw=3))
        o.append(circle(x, top - 4, 9, fill="#6F7E8C", stroke=INK, sw=3))
    if level == 0:
        return svg(w, h, o, defs)

    def swag(x0, x1, y, sag, k, phase):
        """Points along a string hanging between two masts (a parabola through both tops), k bulbs."""
        pts = []
        for i in range(k):
            t = (i + 0.25 + 0.5 * phase) / k
            pts.append((x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)))
        return pts

    # (sag, phase): every string hangs from the mast tops; deeper strings sit between the bulbs above
    strings = {1: [(50, 0.5)], 2: [(34, 0), (84, 1)], 3: [(24, 0), (58, 1), (92, 0.5)]}[level]
    nb = {1: 11, 2: 12, 3: 13}[level]
    palette = {1: ["#FFF2D6"], 2: ["#D8402F", "#F2A516", "#17706B", "#4E9A2E", "#FFF2D6"],
               3: ["#D8402F", "#F2A516", "#17706B", "#4E9A2E", "#FFF2D6", "#C66B34"]}[level]
    halo = defs.rad("halo", [(0, "#FFF2D6", 0.9), (40, "#F2A516", 0.45), (100, "#F2A516", 0)])
    k = 0
    # bulbs of one colour, sockets and shines are each one path
    wires, sockets, shines, glows = [], [], [], []
    bulbs = {c: [] for c in palette}

    def oval(x, y, rx, ry):
        return d("M", x - rx, y, "A", rx, ry, 0, 1, 0, x + rx, y, "A", rx, ry, 0, 1, 0, x - rx, y, "Z")

    for sag, phase in strings:
        x0, x1 = mx[0], mx[1]
        ys = top + 4
        wires.append(d("M", x0, ys, "Q", (x0 + x1) / 2, ys + sag * 2, x1, ys))
        for x, by in swag(x0, x1, ys, sag, nb, phase):
            c = palette[k % len(palette)]
            k += 1
            if level == 3:
                glows.append(circle(x, by + 14, 26, fill=halo))
            sockets.append(rrect_d(x - 4, by - 2, 8, 8, 2))
            bulbs[c].append(oval(x, by + 14, 8, 10))
            shines.append(oval(x - 2.5, by + 10, 2.5, 3.5))
    if level == 2:
        o.append(path(" ".join(b for c in palette for b in bulbs[c]),
                      stroke="#F2A516", sw=14, opacity=0.18))
    o += glows
    o.append(path(" ".join(wires), stroke=INK, sw=3))
    o.append(path(" ".join(sockets), fill="#6F7E8C", stroke=INK, sw=2))
    for c in palette:
        o.append(path(" ".join(bulbs[c]), fill=c, stroke=INK, sw=2.5))
    o.append(path(" ".join(shines), fill=WHITE, opacity=0.8))
    if level == 3:
        # paper lanterns at the masts and a sparkle or two
        for x in mx:
            lx = x + (44 if x < 300 else -44)
            o.append(path(d("M", lx, top + 4, "V", top + 30), stroke=INK, sw=3))
            o.append(ellipse(lx, top + 56, 24, 28, fill="#D8402F", stroke=INK, sw=3))
            o.append(path(d("M", lx - 18, top + 44, "Q", lx, top + 38, lx + 18, top + 44, "M", lx - 18, top + 68,
                            "Q", lx, top + 74, lx + 18, top + 68), stroke="#F2A516", sw=3))
            o.append(rect(lx - 10, top + 26, 20, 6, 2, fill="#F2A516", stroke=INK, sw=2))
            o.append(rect(lx - 10, top + 82, 20, 6, 2, fill="#F2A516", stroke=INK, sw=2))
        for x, y, r in ((250, 40, 14), (520, 34, 12)):
            o.append(glint(x, y, r, fill="#F2A516"))
            o.append(glint(x, y, r * 0.5, fill=WHITE))
    return svg(w, h, o, defs)


MENU_BOX = (256, 400)  # comp x 24-280, y 1300-1700, feet on local y 392


def menu_board(level):
    w, h = MENU_BOX
    o = []
    defs = Defs()
    cx, ground = 128, 392
    if level == 0:
        # a small crate with a paper menu taped on
        o.append(shadow(cx, ground, 70, 8))
        o.append(rect(cx - 62, ground - 96, 124, 96, 8, fill="#B97A45", stroke=INK, sw=4))
        o.append(path(d("M", cx - 62, ground - 48, "H", cx + 62, "M", cx - 30, ground - 96, "V", ground, "M", cx + 30,
                        ground - 96, "V", ground), stroke="#7A4B2A", sw=3))
        o.append(group([rect(cx - 34, ground - 150, 68, 86, 3, fill="#FBF7EC", stroke=INK, sw=3),
                        path(d("M", cx - 20, ground - 130, "H", cx + 20, "M", cx - 20, ground - 114, "H", cx + 14,
                               "M", cx - 20, ground - 98, "H", cx + 20), stroke="#D3CBC0", sw=4),
                        rect(cx - 12, ground - 156, 24, 10, 2, fill="#E2AE74", opacity=0.9)],
                       transform="rotate(-6 %d %d)" % (cx, ground - 100)))
        return svg(w, h, o, defs)
    if level == 1:
        # chalk A-frame board
        o.append(shadow(cx, ground, 100, 9))
        o.append(path(d("M", cx - 70, ground - 280, "L", cx - 104, ground, "M", cx + 70, ground - 280, "L", cx + 104,
                        ground), stroke=INK, sw=14))
        o.append(path(d("M", cx - 70, ground - 280, "L", cx - 104, ground, "M", cx + 70, ground - 280, "L", cx + 104,
                        ground), stroke="#B97A45", sw=8))
        board = poly([(cx - 80, ground - 300), (cx + 80, ground - 300), (cx + 96, ground - 60),
                       (cx - 96, ground - 60)])
        o.append(path(board, fill="#7A4B2A", stroke=INK, sw=5))
        o.append(path(poly([(cx - 66, ground - 286), (cx + 66, ground - 286), (cx + 80, ground - 74),
                            (cx - 80, ground - 74)]), fill=mix("#17706B", INK, 0.55)))
        chalk = "#FFF2D6"
        o.append(path(d("M", cx - 50, ground - 250, "H", cx + 50, "M", cx - 56, ground - 150, "H", cx + 56),
                      stroke=chalk, sw=3, opacity=0.7))
        o.append(circle(cx - 30, ground - 205, 18, stroke=chalk, sw=3, opacity=0.85))
        o.append(path(d("M", cx + 10, ground - 220, "H", cx + 46, "L", cx + 40, ground - 190, "H", cx + 16, "Z"),
                      stroke=chalk, sw=3, opacity=0.85))
        o.append(path(d("M", cx - 40, ground - 110, "L", cx + 40, ground - 120), stroke=chalk, sw=4, opacity=0.85))
        o.append(path(" ".join(circle_d(cx - 26 + 18 * i, ground - 114 - 2.5 * i, 6) for i in range(4)),
                      stroke=chalk, sw=3, opacity=0.85))
        o.append(path(d("M", cx - 70, ground - 280, "L", cx - 62, ground - 240), stroke=WHITE, sw=4, opacity=0.3))
        return svg(w, h, o, defs)
    if level == 2:
        # painted standing board with pictures
        o.append(shadow(cx, ground, 96, 9))
        for x in (cx - 70, cx + 70):
            o.append(rect(x - 9, ground - 120, 18, 120, 6, fill="#7A4B2A", stroke=INK, sw=4))
        o.append(rect(cx - 110, ground - 340, 220, 230, 18, fill="#B97A45", stroke=INK, sw=5))
        o.append(rect(cx - 96, ground - 326, 192, 202, 10, fill="#FFF2D6", stroke=INK, sw=3))
        o.append(rect(cx - 96, ground - 326, 192, 40, 10, fill="#D8402F", stroke=INK, sw=3))
        o.append(rect(cx - 84, ground - 312, 168, 8, 4, fill=WHITE, opacity=0.45))
        # three pictures: a curry bowl, a skewer, a tea glass
        o.append(rect(cx - 84, ground - 274, 78, 66, 8, fill="#F4B07A", stroke=INK, sw=3))
        o.append(path(d("M", cx - 74, ground - 248, "H", cx - 16, "A", 29, 22, 0, 0, 1, cx - 74, ground - 248, "Z"),
                      fill="#FBF7EC", stroke=INK, sw=3))
        o.append(ellipse(cx - 45, ground - 248, 25, 6, fill="#F2A516"))
        o.append(rect(cx + 6, ground - 274, 78, 66, 8, fill=mix(TEAL, "#FFF2D6", 0.6), stroke=INK, sw=3))
        o.append(path(d("M", cx + 14, ground - 230, "L", cx + 76, ground - 254), stroke="#7A4B2A", sw=4))
        o.append(path(" ".join(circle_d(cx + 28 + 14 * i, ground - 236 - 5.5 * i, 8) for i in range(4)),
                      fill="#B23A1A", stroke=INK, sw=2.5))
        o.append(rect(cx - 84, ground - 198, 168, 62, 8, fill=mix("#F2A516", "#FFF2D6", 0.5), stroke=INK, sw=3))
        o.append(path(d("M", cx - 20, ground - 188, "H", cx + 20, "L", cx + 14, ground - 146, "H", cx - 14, "Z"),
                      fill="#C66B34", stroke=INK, sw=3))
        o.append(rect(cx - 16, ground - 186, 32, 10, 3, fill="#FFF2D6", opacity=0.8))
        o.append(path(d("M", cx - 8, ground - 196, "C", cx - 14, ground - 206, cx - 2, ground - 210, cx - 8, ground -
                        222), stroke="#FFF2D6", sw=3))
        o.append(path(d("M", cx - 100, ground - 330, "L", cx - 100, ground - 200), stroke=WHITE, sw=4, opacity=0.3))
        return svg(w, h, o, defs)
    # level 3: a glowing light box with a gold frame and marquee bulbs
    glow = defs.rad("glow", [(0, "#FFF2D6", 0.8), (50, "#F2A516", 0.35), (100, "#F2A516", 0)])
    panel = defs.lin("panel", [(0, "#FFFFFF"), (100, mix("#FFF2D6", "#F2A516", 0.3))])
    o.append(ellipse(cx, ground - 220, 128, 170, fill=glow))
    o.append(shadow(cx, ground, 100, 10))
    o.append(rect(cx - 60, ground - 40, 120, 40, 10, fill="#87411F", stroke=INK, sw=4))
    o.append(rect(cx - 12, ground - 110, 24, 76, 6, fill="#AEB9C4", stroke=INK, sw=4))
    o.append(rect(cx - 118, ground - 372, 236, 268, 22, fill="#D98E0B", stroke=INK, sw=5))
    o.append(rect(cx - 114, ground - 368, 228, 256, 20, fill="#F2A516"))
    o.append(rect(cx - 96, ground - 350, 192, 224, 10, fill=panel, stroke=INK, sw=3))
    bulbs = []
    for i in range(7):
        bulbs.append(circle_d(cx - 96 + 32 * i, ground - 360, 6))
        bulbs.append(circle_d(cx - 96 + 32 * i, ground - 118, 6))
    for i in range(1, 7):
        bulbs.append(circle_d(cx - 106, ground - 360 + 34.5 * i, 6))
        bulbs.append(circle_d(cx + 106, ground - 360 + 34.5 * i, 6))
    o.append(path(" ".join(bulbs), fill="#FFF2D6", stroke=INK, sw=2))
    o.append(rect(cx - 96, ground - 350, 192, 42, 10, fill="#D8402F", stroke=INK, sw=3))
    # pictures: a bowl, a pancake, a tea glass; gold stars
    o.append(path(d("M", cx - 80, ground - 270, "H", cx - 10, "A", 35, 28, 0, 0, 1, cx - 80, ground - 270, "Z"),
                  fill="#C66B34", stroke=INK, sw=3))
    o.append(ellipse(cx - 45, ground - 270, 31, 7, fill="#B23A1A"))
    o.append(path(" ".join(circle_d(cx - 58 + 13 * i, ground - 276, 7) for i in range(3)), fill="#F2A516",
                  stroke=INK, sw=2))
    o.append(ellipse(cx + 46, ground - 258, 38, 16, fill="#E2AE74", stroke=INK, sw=3))
    o.append(ellipse(cx + 46, ground - 262, 30, 10, fill="#F2A516", opacity=0.8))
    o.append(path(d("M", cx - 22, ground - 212, "H", cx + 22, "L", cx + 16, ground - 150, "H", cx - 16, "Z"),
                  fill="#8C4E28", stroke=INK, sw=3))
    o.append(rect(cx - 18, ground - 208, 36, 10, 3, fill="#FFF2D6", opacity=0.85))
    for x in (cx - 64, cx + 64):
        o.append(path(poly(star_points(x, ground - 180, 18, 8)), fill="#F2A516", stroke=INK, sw=2.5))
    o.append(glint(cx + 80, ground - 330, 14))
    o.append(glint(cx - 86, ground - 150, 10))
    return svg(w, h, o, defs)


TIP_BOX = (128, 144)  # comp x 756-884, y 1122-1266: stands on the hatch ledge (local y 140)


def tip_jar(level):
    w, h = TIP_BOX
    o = []
    defs = Defs()
    cx, ground = 64, 140
    if level == 0:
        return svg(w, h, spot(cx, ground - 8, 44, 9), defs)
    o.append(shadow(cx, ground - 2, 40, 5))
    coins = lambda pts: path(" ".join(d("M", x - 9, y, "A", 9, 4, 0, 1, 0, x + 9, y, "A", 9, 4, 0, 1, 0, x - 9, y,
                                         "Z") for x, y in pts), fill="#F2A516", stroke=INK, sw=2)
    if level == 1:
        # small glass jar, a few coins inside
        glass = defs.lin("glass", [(0, "#EEF3F7", 0.75), (100, "#AEB9C4", 0.55)], x2="100%", y2="0%")
        o.append(coins([(cx - 10, ground - 14), (cx + 10, ground - 12), (cx, ground - 20)]))
        o.append(path(d("M", cx - 30, ground - 78, "H", cx + 30, "V", ground - 10, "A", 8, 8, 0, 0, 1, cx + 22,
                        ground - 2, "H", cx - 22, "A", 8, 8, 0, 0, 1, cx - 30, ground - 10, "Z"), fill=glass,
                      stroke=INK, sw=4))
        o.append(rect(cx - 34, ground - 88, 68, 14, 6, fill="#AEB9C4", stroke=INK, sw=3))
        o.append(rect(cx - 22, ground - 70, 6, 52, 3, fill=WHITE, opacity=0.8))
        return svg(w, h, o, defs)
    if level == 2:
        # painted jar with a band and flowers
        o.append(path(d("M", cx - 34, ground - 90, "H", cx + 34, "C", cx + 44, ground - 60, cx + 42, ground - 20, cx +
                        28, ground - 2, "H", cx - 28, "C", cx - 42, ground - 20, cx - 44, ground - 60, cx - 34,
                        ground - 90, "Z"), fill="#17706B", stroke=INK, sw=4))
        o.append(rect(cx - 38, ground - 62, 76, 20, 0, fill="#FFF2D6"))
        o.append(path(" ".join(circle_d(cx - 24 + 16 * i, ground - 52, 5) for i in range(4)), fill="#D8402F"))
        o.append(path(d("M", cx - 38, ground - 62, "H", cx + 38, "M", cx - 38, ground - 42, "H", cx + 38), stroke=INK,
                      sw=3))
        o.append(rect(cx - 30, ground - 100, 60, 14, 6, fill="#C66B34", stroke=INK, sw=3))
        o.append(coins([(cx - 8, ground - 104), (cx + 10, ground - 106)]))
        o.append(rect(cx - 28, ground - 84, 7, 22, 3.5, fill=WHITE, opacity=0.5))
        return svg(w, h, o, defs)
    pot = defs.lin("pot", [(0, "#F4B07A"), (55, mix("#F2A516", "#C66B34", 0.5)),
                           (100, mix("#D98E0B", "#87411F", 0.6))]) if level == 3 else \
        defs.lin("pot", [(0, "#FFF2D6"), (40, "#F2A516"), (100, "#D98E0B")])
    rim = "#C66B34" if level == 3 else "#F2A516"
    # brass / golden pot: round belly, flared rim, coins heaped on top
    heap = [(cx - 22, ground - 92), (cx, ground - 96), (cx + 22, ground - 92), (cx - 10, ground - 102),
            (cx + 12, ground - 102)]
    if level == 4:
        heap += [(cx, ground - 110), (cx - 30, ground - 84), (cx + 30, ground - 84)]
    o.append(coins(heap))
    o.append(path(d("M", cx - 32, ground - 86, "C", cx - 60, ground - 70, cx - 58, ground - 12, cx - 30, ground - 4,
                    "H", cx + 30, "C", cx + 58, ground - 12, cx + 60, ground - 70, cx + 32, ground - 86, "Z"),
                  fill=pot, stroke=INK, sw=4))
    o.append(rect(cx - 40, ground - 94, 80, 14, 7, fill=rim, stroke=INK, sw=3))
    o.append(path(d("M", cx - 50, ground - 44, "H", cx + 50), stroke="#87411F" if level == 3 else "#C66B34", sw=4))
    o.append(path(d("M", cx - 40, ground - 70, "C", cx - 48, ground - 54, cx - 46, ground - 34, cx - 38, ground - 22),
                  stroke=WHITE, sw=5, opacity=0.6))
    if level == 4:
        o.append(path(d("M", cx - 52, ground - 4, "L", cx - 44, ground + 2, "M", cx + 52, ground - 4, "L", cx + 44,
                        ground + 2), stroke=INK, sw=8))
        o.append(path(" ".join(circle_d(cx - 30 + 20 * i, ground - 30, 5) for i in range(4)), fill="#D8402F",
                      stroke=INK, sw=2))
        o.append(glint(cx + 36, ground - 112, 14))
        o.append(glint(cx - 40, ground - 120, 9))
    return svg(w, h, o, defs)


CASH_BOX = (224, 190)  # comp x 404-628, y 1520-1710, on the pavement (local y 182)


def cash_box(level):
    w, h = CASH_BOX
    o = []
    defs = Defs()
    cx, ground = 112, 182
    if level == 0:
        return svg(w, h, spot(cx, ground - 14, 84, 16), defs)
    if level == 1:
        # a small tin box with a dent and a slot
        tin = defs.lin("tin", [(0, "#EEF3F7"), (100, "#6F7E8C")])
        o.append(shadow(cx, ground - 2, 70, 7))
        o.append(rect(cx - 62, ground - 74, 124, 72, 10, fill=tin, stroke=INK, sw=4))
        o.append(rect(cx - 66, ground - 90, 132, 22, 8, fill="#AEB9C4", stroke=INK, sw=4))
        o.append(rect(cx - 24, ground - 84, 48, 8, 4, fill=INK))
        o.append(path(d("M", cx + 22, ground - 52, "q", 12, 6, 20, -2), stroke="#6F7E8C", sw=3))
        o.append(rect(cx - 54, ground - 66, 40, 6, 3, fill=WHITE, opacity=0.8))
        return svg(w, h, o, defs)
    if level == 2:
        # a wooden chest with copper bands and a lock plate
        o.append(shadow(cx, ground - 2, 90, 8))
        o.append(rect(cx - 86, ground - 96, 172, 94, 10, fill="#B97A45", stroke=INK, sw=5))
        o.append(path(d("M", cx - 86, ground - 96, "V", ground - 120, "A", 86, 40, 0, 0, 1, cx + 86, ground - 120, "V",
                        ground - 96, "Z"), fill="#E2AE74", stroke=INK, sw=5))
        o.append(path(d("M", cx - 84, ground - 64, "H", cx + 84, "M", cx - 84, ground - 34, "H", cx + 84), stroke="#7A4B2A",
                      sw=3))
        for x in (cx - 56, cx + 56):
            o.append(path(d("M", x, ground - 156, "V", ground - 4), stroke=INK, sw=16))
            o.append(path(d("M", x, ground - 156, "V", ground - 4), stroke="#C66B34", sw=10))
        o.append(rect(cx - 18, ground - 110, 36, 40, 6, fill="#F2A516", stroke=INK, sw=4))
        o.append(circle(cx, ground - 94, 5, fill=INK))
        o.append(path(d("M", cx - 70, ground - 128, "A", 80, 36, 0, 0, 1, cx - 20, ground - 150), stroke=WHITE, sw=5,
                      opacity=0.5))
        return svg(w, h, o, defs)
    # level 3: an iron safe with a dial, a handle, gold trim and feet
    iron = defs.lin("iron", [(0, mix("#6F7E8C", "#AEB9C4", 0.4)), (100, mix("#6F7E8C", INK, 0.35))])
    o.append(shadow(cx, ground - 2, 96, 8))
    o.append(path(d("M", cx - 80, ground - 18, "v", 16, "h", 26, "v", -16, "M", cx + 54, ground - 18, "v", 16, "h",
                    26, "v", -16), fill="#3B2418"))
    o.append(rect(cx - 96, ground - 176, 192, 160, 18, fill=iron, stroke=INK, sw=5))
    o.append(rect(cx - 80, ground - 160, 160, 128, 10, fill="none", stroke="#F2A516", sw=5))
    o.append(circle(cx - 10, ground - 96, 30, fill="#AEB9C4", stroke=INK, sw=4))
    o.append(circle(cx - 10, ground - 96, 12, fill="#6F7E8C", stroke=INK, sw=3))
    ticks = " ".join(d("M", *polar(cx - 10, ground - 96, 22, a), "L", *polar(cx - 10, ground - 96, 27, a))
                     for a in range(0, 360, 45))
    o.append(path(ticks, stroke=INK, sw=3))
    o.append(path(d("M", cx + 46, ground - 120, "V", ground - 72), stroke=INK, sw=14))
    o.append(path(d("M", cx + 46, ground - 120, "V", ground - 72), stroke="#F2A516", sw=8))
    o.append(rect(cx - 88, ground - 170, 60, 8, 4, fill=WHITE, opacity=0.5))
    o.append(glint(cx + 70, ground - 150, 13))
    return svg(w, h, o, defs)


FLOWER_BOX = (320, 280)  # comp x 740-1060, y 1480-1760, on the pavement (local y 270)


def flowers(level):
    w, h = FLOWER_BOX
    o = []
    defs = Defs()
    ground = 270

    def pot(cx, pw, ph, c=("#C66B34", "#87411F")):
        return [path(d("M", cx - pw / 2, ground - ph, "H", cx + pw / 2, "L", cx + pw * 0.38, ground - 2, "H",
                       cx - pw * 0.38, "Z"), fill=c[0], stroke=INK, sw=4),
                rect(cx - pw / 2 - 6, ground - ph - 12, pw + 12, 18, 6, fill=c[0], stroke=INK, sw=4),
                path(d("M", cx - pw / 2 + 10, ground - ph + 12, "L", cx - pw * 0.3, ground - 12), stroke=WHITE, sw=5,
                     opacity=0.4),
                rect(cx + pw * 0.1, ground - ph + 10, pw * 0.28, ph - 20, 4, fill=c[1], opacity=0.45)]

    def leaves(pts, c="#4E9A2E"):
        return path(" ".join(d("M", x, y, "q", 14 * s, -20, 0, -38, "q", -14 * s, 18, 0, 38, "Z") for x, y, s in pts),
                    fill=c, stroke=INK, sw=2.5)

    def marigold(x, y, r):
        petals = " ".join(circle_d(*polar(x, y, r * 0.62, a), r * 0.45) for a in range(0, 360, 45))
        return [path(petals, fill="#E8A200", stroke=INK, sw=2.5), circle(x, y, r * 0.55, fill="#F2A516"),
                circle(x - r * 0.2, y - r * 0.2, r * 0.18, fill="#FFF2D6", opacity=0.8)]

    def jasmine(x, y, r):
        petals = " ".join(d("M", x, y, "L", *polar(x, y, r, a - 16), "A", r * 0.4, r * 0.4, 0, 0, 1,
                            *polar(x, y, r, a + 16), "Z") for a in range(-90, 270, 72))
        return [path(petals, fill=WHITE, stroke=INK, sw=2), circle(x, y, r * 0.25, fill="#F2A516")]

    def hibiscus(x, y, r):
        petals = " ".join(circle_d(*polar(x, y, r * 0.55, a), r * 0.5) for a in range(-90, 270, 72))
        return [path(petals, fill="#D8402F", stroke=INK, sw=2.5), circle(x, y, r * 0.25, fill="#9C2A20"),
                path(d("M", x, y, "L", x + r * 0.5, y - r * 0.7), stroke="#F2A516", sw=3)]

    if level == 0:
        # bare pavement: a cracked tile patch
        o += spot(160, ground - 24, 120, 22)
        o.append(path(d("M", 100, ground - 30, "L", 130, ground - 18, "L", 150, ground - 28, "M", 190, ground - 16, "L",
                        214, ground - 26), stroke="#7A4B2A", sw=3, opacity=0.6))
        return svg(w, h, o, defs)
    o.append(shadow(160, ground - 2, 40 + 40 * level, 8))
    if level == 1:
        o.append(leaves([(136, ground - 100, 1), (160, ground - 104, -1), (182, ground - 98, 1), (150, ground - 120, -1)]))
        for x, y, r in ((140, ground - 150, 22), (178, ground - 140, 20), (158, ground - 176, 18)):
            o += marigold(x, y, r)
        o += pot(160, 96, 90)
        return svg(w, h, o, defs)
    if level == 2:
        for cx in (70, 160, 250):
            o.append(path(" ".join(d("M", cx + dx, ground - 70, "Q", cx + dx * 2, ground - 120, cx + dx * 1.4, ground
                                     - 150) for dx in (-16, 0, 16)), stroke="#4E9A2E", sw=5))
            o.append(leaves([(cx - 18, ground - 84, 1), (cx + 18, ground - 84, -1)]))
            for x, y in ((cx - 24, ground - 146), (cx, ground - 160), (cx + 24, ground - 146), (cx - 8, ground - 124),
                         (cx + 14, ground - 128)):
                o += jasmine(x, y, 13)
            o += pot(cx, 70, 66, ("#FFF2D6", "#E2AE74"))
        return svg(w, h, o, defs)
    if level == 3:
        # hibiscus in a tall copper planter, mint in a round steel pot
        o.append(leaves([(96, ground - 120, 1), (124, ground - 140, -1), (70, ground - 130, -1), (110, ground - 170, 1),
                         (84, ground - 186, -1)], "#2E7D32"))
        for x, y, r in ((80, ground - 176, 26), (126, ground - 204, 24), (110, ground - 142, 22)):
            o += hibiscus(x, y, r)
        o += pot(100, 110, 110, ("#C66B34", "#87411F"))
        mint = [(200 + 16 * i, ground - 96 - (i % 2) * 20, (1 if i % 2 else -1)) for i in range(6)]
        o.append(leaves(mint, "#4E9A2E"))
        o.append(leaves([(x, y - 26, -s) for x, y, s in mint[1:5]], mix("#4E9A2E", "#FFF2D6", 0.2)))
        o.append(path(d("M", 180, ground - 80, "H", 300, "L", 286, ground - 2, "H", 194, "Z"), fill="#AEB9C4", stroke=INK,
                      sw=4))
        o.append(path(d("M", 184, ground - 60, "H", 296), stroke="#6F7E8C", sw=4))
        o.append(rect(190, ground - 74, 10, 56, 5, fill=WHITE, opacity=0.6))
        return svg(w, h, o, defs)
    # level 4: a blooming garden: wooden planter box under a small trellis arch
    arch = d("M", 30, ground - 60, "V", ground - 200, "A", 130, 70, 0, 0, 1, 290, ground - 200, "V", ground - 60)
    o.append(path(arch, stroke=INK, sw=14))
    o.append(path(arch, stroke="#B97A45", sw=8))
    vine = d("M", 30, ground - 90, "C", 10, ground - 140, 50, ground - 170, 34, ground - 210, "C", 60, ground - 260,
             120, ground - 268, 160, ground - 270, "C", 210, ground - 268, 260, ground - 250, 286, ground - 210)
    o.append(path(vine, stroke="#2E7D32", sw=5))
    o.append(leaves([(40, ground - 150, 1), (60, ground - 240, -1), (120, ground - 262, 1), (200, ground - 262, -1),
                     (270, ground - 230, 1), (286, ground - 150, -1)], "#4E9A2E"))
    for x, y in ((90, ground - 252), (230, ground - 250), (34, ground - 196)):
        o += jasmine(x, y, 12)
    o.append(leaves([(60 + 30 * i, ground - 96 - (i % 3) * 12, 1 if i % 2 else -1) for i in range(8)], "#4E9A2E"))
    for x, y, r in ((70, ground - 140, 22), (200, ground - 150, 20)):
        o += marigold(x, y, r)
    for x, y, r in ((134, ground - 160, 24), (262, ground - 132, 22)):
        o += hibiscus(x, y, r)
    for x, y in ((104, ground - 120), (168, ground - 124), (236, ground - 112)):
        o += jasmine(x, y, 12)
    o.append(rect(24, ground - 92, 272, 88, 10, fill="#B97A45", stroke=INK, sw=5))
    o.append(path(d("M", 26, ground - 62, "H", 294, "M", 26, ground - 34, "H", 294), stroke="#7A4B2A", sw=3))
    o.append(rect(16, ground - 102, 288, 20, 8, fill="#E2AE74", stroke=INK, sw=4))
    o.append(rect(30, ground - 98, 120, 5, 2.5, fill=WHITE, opacity=0.6))
    for x in (52, 268):
        o.append(path(poly(star_points(x, ground - 48, 12, 5, n=4)), fill="#F2A516", stroke=INK, sw=2))
    o.append(glint(300, ground - 270, 14))
    return svg(w, h, o, defs)


# comp placement: (top-left x, y) of each surroundings box in the street composition
PLACES = {
    "awning": (290, 880, AWNING_BOX, awning, 5, 1001),
    "lights": (280, 740, LIGHTS_BOX, lights, 4, 1002),
    "menu_board": (24, 1300, MENU_BOX, menu_board, 4, 1003),
    "tip_jar": (756, 1122, TIP_BOX, tip_jar, 5, 1004),
    "cash_box": (404, 1520, CASH_BOX, cash_box, 4, 1005),
    "flower_pots": (740, 1480, FLOWER_BOX, flowers, 5, 1006),
}


def outside_sprites():
    out = []
    defs = Defs()
    out += cut([("out_sky", 0, 820, "sky and far rooftops, comp y 0-820")], sky(defs), defs,
               scale=0.5)
    defs = Defs()
    b = buildings(defs)
    out += cut([("out_buildings", 340, 860, "shop-houses, comp y 340-1200 (transparent above the roofs)")], b, defs)
    defs = Defs()
    out += cut([("out_street", 1160, 760, "road, kerb and pavement, comp y 1160-1920")], street(defs), defs)
    defs = Defs()
    out.append(S("out_truck", 900, 700, svg(900, 700, truck(defs), defs), pivot=[0.5, 0.0],
                 use="the food truck, comp x 90-990, y 820-1520 (pivot bottom centre)"))
    for key, (x, y, (bw, bh), fn, levels, aid) in PLACES.items():
        for lv in range(levels):
            out.append(S("out_%s_l%d" % (key, lv), bw, bh, fn(lv), pivot=[0.5, 0.0],
                         use="surroundings %d level %d, comp x %d-%d, y %d-%d" % (aid, lv, x, x + bw, y, y + bh)))
    return out


# ====================================================================== inside the truck (main scene)

def hanging_tools():
    """Ladles, a saucepan, a sieve and tongs on a steel rail (y 230)."""
    o = [rect(90, 222, 900, 16, 8, fill="#AEB9C4", stroke="#6F7E8C", sw=3),
         rect(100, 225, 880, 4, 2, fill="#EEF3F7")]
    for x in (90, 990):
        o.append(rect(x - 10, 210, 20, 40, 6, fill="#6F7E8C", stroke=mix("#6F7E8C", INK, 0.4), sw=2))
    hooks = []
    for x in (170, 260, 360, 720, 820, 910):
        hooks.append(d("M", x, 238, "v", 14, "a", 7, 7, 0, 0, 0, 14, 0))
    o.append(path(" ".join(hooks), stroke="#6F7E8C", sw=4))
    # ladle
    o.append(path(d("M", 184, 252, "V", 380), stroke=INK, sw=10))
    o.append(path(d("M", 184, 252, "V", 380), stroke="#AEB9C4", sw=5))
    o.append(path(d("M", 156, 376, "H", 212, "A", 28, 24, 0, 0, 1, 156, 376, "Z"), fill="#AEB9C4", stroke=INK, sw=3))
    # wooden spoon
    o.append(path(d("M", 274, 252, "V", 350), stroke=INK, sw=10))
    o.append(path(d("M", 274, 252, "V", 350), stroke="#B97A45", sw=6))
    o.append(ellipse(274, 370, 16, 26, fill="#B97A45", stroke=INK, sw=3))
    # copper saucepan
    o.append(path(d("M", 374, 252, "V", 300), stroke=INK, sw=12))
    o.append(path(d("M", 374, 252, "V", 300), stroke="#87411F", sw=7))
    o.append(path(d("M", 318, 300, "H", 430, "V", 360, "A", 24, 24, 0, 0, 1, 406, 384, "H", 342, "A", 24, 24, 0, 0, 1,
                    318, 360, "Z"), fill="#C66B34", stroke=INK, sw=3))
    o.append(rect(312, 296, 124, 12, 6, fill="#87411F", stroke=INK, sw=3))
    o.append(rect(330, 318, 10, 50, 5, fill="#F4B07A", opacity=0.8))
    # sieve
    o.append(path(d("M", 734, 252, "V", 300), stroke=INK, sw=10))
    o.append(path(d("M", 734, 252, "V", 300), stroke="#AEB9C4", sw=5))
    o.append(circle(734, 336, 38, fill="#EEF3F7", stroke=INK, sw=3))
    mesh = " ".join(d("M", 704 + 12 * i, 312, "V", 360) for i in range(6)) + " " + \
        " ".join(d("M", 700, 318 + 12 * i, "H", 768) for i in range(4))
    o.append(path(mesh, stroke="#AEB9C4", sw=2))
    o.append(circle(734, 336, 38, stroke=INK, sw=3))
    # tongs
    o.append(path(d("M", 834, 252, "L", 820, 390, "M", 834, 252, "L", 850, 390), stroke=INK, sw=9))
    o.append(path(d("M", 834, 252, "L", 820, 390, "M", 834, 252, "L", 850, 390), stroke="#AEB9C4", sw=4))
    # a string of dried chillies
    o.append(path(d("M", 924, 252, "V", 420), stroke="#7A4B2A", sw=3))
    o.append(path(" ".join(d("M", 924, 270 + 24 * i, "q", -22, 8, -20, 26, "q", 10, -10, 20, -26, "Z")
                           for i in range(6)), fill="#B23A1A", stroke=INK, sw=2))
    return o


def spice_shelf():
    """A wooden shelf (y 470) with jars, tins and tumblers."""
    o = [rect(60, 470, 960, 22, 6, fill="#B97A45", stroke=INK, sw=3),
         rect(70, 473, 940, 5, 2.5, fill="#E2AE74"),
         rect(60, 492, 960, 10, 0, fill=INK, opacity=0.2)]
    for x in (140, 940):
        o.append(path(d("M", x, 492, "v", 30, "h", 30), stroke="#7A4B2A", sw=8))
    jars = [(100, "#D8402F", 60), (170, "#F2A516", 72), (240, "#4E9A2E", 56), (310, "#B23A1A", 66),
            (380, "#E8A200", 60), (690, "#8C4E28", 70), (760, "#FFF2D6", 60), (830, "#D8402F", 64)]
    for x, c, hgt in jars:
        o.append(rect(x, 470 - hgt, 52, hgt, 10, fill=mix("#EEF3F7", "#AEB9C4", 0.3), stroke=INK, sw=3))
        o.append(rect(x + 5, 470 - hgt * 0.72, 42, hgt * 0.72 - 5, 6, fill=c))
        o.append(rect(x - 2, 458 - hgt, 56, 16, 5, fill="#C66B34", stroke=INK, sw=3))
        o.append(rect(x + 8, 476 - hgt, 6, hgt - 20, 3, fill=WHITE, opacity=0.6))
    # a steel tumbler stack and a copper tin between them
    for i in range(3):
        o.append(path(d("M", 470 + i * 44, 400, "H", 506 + i * 44, "L", 502 + i * 44, 468, "H", 474 + i * 44, "Z"),
                      fill="#AEB9C4", stroke=INK, sw=3))
        o.append(rect(476 + i * 44, 408, 5, 50, 2.5, fill=WHITE, opacity=0.7))
    o.append(rect(606, 396, 66, 74, 10, fill="#C66B34", stroke=INK, sw=3))
    o.append(rect(600, 386, 78, 16, 6, fill="#87411F", stroke=INK, sw=3))
    o.append(path(d("M", 606, 430, "H", 672), stroke="#F2A516", sw=4))
    o.append(rect(614, 406, 7, 56, 3.5, fill="#F4B07A", opacity=0.8))
    o.append(rect(904, 404, 86, 66, 8, fill="#FBF7EC", stroke=INK, sw=3))
    o.append(path(d("M", 904, 426, "H", 990, "M", 904, 448, "H", 990), stroke="#D8402F", sw=3))
    return o


def street_view(defs):
    """The street seen through the hatch (x 70-1010, y 560-1300): soft, low contrast."""
    o = []
    sky_g = defs.lin("msky", [(0, mix(TEAL, "#FFF2D6", 0.6)), (60, mix("#FFF2D6", "#F4B07A", 0.2)),
                               (100, mix("#F4B07A", "#FFF2D6", 0.4))])
    o.append(rect(60, 550, 960, 760, 0, fill=sky_g))
    o.append(circle(820, 800, 70, fill=mix("#F2A516", "#FFF2D6", 0.5)))
    far = mix("#F4B07A", "#FFF2D6", 0.5)
    o.append(path(poly([(60, 900), (160, 900), (160, 860), (260, 860), (260, 920), (380, 920), (380, 840),
                        (470, 840), (470, 900), (600, 900), (600, 870), (720, 870), (720, 920), (860, 920),
                        (860, 850), (960, 850), (960, 900), (1020, 900), (1020, 1310), (60, 1310)]), fill=far))
    houses = [(60, 300, 940, mix(TEAL, "#FFF2D6", 0.72)), (300, 560, 1000, mix("#F2A516", "#FFF2D6", 0.65)),
              (560, 800, 960, mix("#F4B07A", "#FFF2D6", 0.5)), (800, 1020, 1010, mix("#E2AE74", "#FFF2D6", 0.4))]
    for x0, x1, top, c in houses:
        o.append(rect(x0, top, x1 - x0, 1310 - top, 0, fill=c))
        wins = []
        for row in range(2):
            for k in range(int((x1 - x0) // 90)):
                wins.append(rrect_d(x0 + 30 + k * 90, top + 40 + row * 120, 46, 70, 6))
        o.append(path(" ".join(wins), fill=mix(c, "#7A4B2A", 0.3)))
        o.append(rect(x0, 1180, x1 - x0, 130, 0, fill=mix(c, "#7A4B2A", 0.22)))
    o.append(rect(60, 1240, 960, 70, 0, fill=mix("#6F7E8C", "#FFF2D6", 0.45)))
    o.append(path(" ".join(circle_d(x, y, r) for x, y, r in ((960, 980, 70), (1010, 940, 60), (900, 1020, 50))),
                  fill=mix("#4E9A2E", "#FFF2D6", 0.45)))
    return o


def awning_underside():
    """The awning seen from below across the hatch top (y 550-700), and its scallops."""
    o = []
    reds, creams = [], []
    n = 16
    for i in range(n):
        xt0, xt1 = 60 + i * 960 / n, 60 + (i + 1) * 960 / n
        xb0, xb1 = 20 + i * 1040 / n, 20 + (i + 1) * 1040 / n
        seg = poly([(xt0 - 0.5, 550), (xt1 + 0.5, 550), (xb1 + 0.5, 650), (xb0 - 0.5, 650)])
        (reds if i % 2 == 0 else creams).append(seg)
    o.append(path(" ".join(reds), fill=mix("#D8402F", INK, 0.12)))
    o.append(path(" ".join(creams), fill=mix("#FFF2D6", "#E2AE74", 0.3)))
    o.append(rect(20, 550, 1040, 40, 0, fill=INK, opacity=0.25))
    sw_ = 1040 / n
    vr, vc = [], []
    for i in range(n):
        x0 = 20 + i * sw_
        seg = d("M", x0 - 0.5, 648, "H", x0 + sw_ + 0.5, "V", 676, "A", sw_ / 2, 22, 0, 0, 1, x0 - 0.5, 676, "Z")
        (vr if i % 2 == 0 else vc).append(seg)
    o.append(path(" ".join(vr), fill="#D8402F"))
    o.append(path(" ".join(vc), fill="#FFF2D6"))
    edge = [d("M", 20, 648, "H", 1060, "V", 676)]
    for i in range(n, 0, -1):
        edge.append(d("A", sw_ / 2, 22, 0, 0, 1, 20 + (i - 1) * sw_, 676))
    o.append(path(" ".join(edge), stroke="#9C2A20", sw=3))
    # string lights under the awning
    o.append(path(d("M", 70, 690, "Q", 300, 760, 540, 700, "Q", 780, 760, 1010, 690), stroke=INK, sw=3))
    cols = ["#FFF2D6", "#F2A516", "#D8402F", "#FFF2D6", "#4E9A2E"]
    k = 0
    for seg in ((70, 540), (540, 1010)):
        for i in range(7):
            t = (i + 0.5) / 7
            x = seg[0] + (seg[1] - seg[0]) * t
            y = 690 + 10 + 2 * 30 * t * (1 - t) * 2 - 10
            o.append(circle(x, y + 16, 18, fill="#F2A516", opacity=0.22))
            o.append(ellipse(x, y + 14, 8, 10, fill=cols[k % 5], stroke=INK, sw=2.5))
            o.append(ellipse(x - 2.5, y + 10, 2.5, 3.5, fill=WHITE, opacity=0.8))
            k += 1
    return o


def counter_props():
    """On the counter (top surface y 1300-1420): a tea kettle on a burner, bowls, a board with vegetables."""
    o = []
    # burner and kettle
    o.append(ellipse(210, 1360, 110, 16, fill=INK, opacity=0.25))
    o.append(rect(110, 1320, 200, 40, 10, fill="#6F7E8C", stroke=INK, sw=3))
    o.append(path(d("M", 150, 1320, "q", 10, -16, 20, 0, "q", 10, -16, 20, 0, "q", 10, -16, 20, 0, "q", 10, -16, 20, 0,
                    "q", 10, -16, 20, 0), fill="#F2A516", stroke=INK, sw=2))
    kettle = d("M", 140, 1300, "C", 130, 1230, 160, 1190, 210, 1186, "C", 260, 1190, 290, 1230, 280, 1300, "Z")
    o.append(path(kettle, fill="#C66B34", stroke=INK, sw=4))
    o.append(path(d("M", 280, 1250, "C", 310, 1240, 320, 1210, 334, 1196), stroke=INK, sw=12))
    o.append(path(d("M", 280, 1250, "C", 310, 1240, 320, 1210, 334, 1196), stroke="#C66B34", sw=6))
    o.append(path(d("M", 160, 1200, "C", 160, 1150, 260, 1150, 260, 1200), stroke=INK, sw=8))
    o.append(path(d("M", 160, 1200, "C", 160, 1150, 260, 1150, 260, 1200), stroke="#87411F", sw=4))
    o.append(ellipse(210, 1188, 26, 8, fill="#87411F", stroke=INK, sw=3))
    o.append(path(d("M", 158, 1280, "C", 150, 1250, 158, 1226, 176, 1210), stroke=WHITE, sw=6, opacity=0.5))
    o.append(path(d("M", 340, 1186, "C", 330, 1170, 350, 1160, 340, 1140, "C", 330, 1120, 350, 1110, 344, 1092,
                    "L", 356, 1094, "C", 362, 1112, 342, 1122, 352, 1140, "C", 362, 1160, 342, 1170, 352, 1186, "Z"),
                  fill="#FFF2D6", opacity=0.55))
    # stack of steel bowls
    for i in range(3):
        y = 1350 - i * 26
        o.append(path(d("M", 370, y - 24, "H", 490, "A", 60, 30, 0, 0, 1, 370, y - 24, "Z"), fill="#AEB9C4",
                      stroke=INK, sw=3))
        o.append(path(d("M", 384, y - 16, "H", 420), stroke=WHITE, sw=4, opacity=0.8))
    # chopping board with tomato, onion, chilli and a knife
    o.append(ellipse(760, 1400, 180, 14, fill=INK, opacity=0.2))
    o.append(rect(600, 1330, 320, 64, 14, fill="#E2AE74", stroke=INK, sw=3))
    o.append(rect(610, 1380, 300, 12, 6, fill="#B97A45"))
    o.append(circle(900, 1362, 10, fill="#FFF2D6", stroke=INK, sw=2))
    o.append(circle(660, 1330, 30, fill="#D8402F", stroke=INK, sw=3))
    o.append(path(d("M", 652, 1302, "l", 8, 6, "l", 8, -6), stroke="#4E9A2E", sw=4))
    o.append(circle(650, 1320, 7, fill=WHITE, opacity=0.6))
    o.append(path(d("M", 704, 1356, "A", 34, 30, 0, 0, 1, 772, 1356, "Z"), fill="#FBF7EC", stroke=INK, sw=3))
    o.append(path(d("M", 718, 1356, "A", 20, 18, 0, 0, 1, 758, 1356), stroke="#D8402F", sw=2.5, opacity=0.6))
    o.append(path(d("M", 790, 1350, "C", 820, 1330, 850, 1334, 876, 1316), stroke=INK, sw=12))
    o.append(path(d("M", 790, 1350, "C", 820, 1330, 850, 1334, 876, 1316), stroke="#4E9A2E", sw=7))
    o.append(path(d("M", 620, 1372, "L", 720, 1372, "L", 728, 1380, "L", 620, 1384, "Z"), fill="#EEF3F7", stroke=INK,
                  sw=2.5))
    o.append(rect(580, 1370, 44, 16, 6, fill="#7A4B2A", stroke=INK, sw=2.5))
    # bowl of green chutney
    o.append(path(d("M", 940, 1330, "H", 1040, "A", 50, 36, 0, 0, 1, 940, 1330, "Z"), fill="#C66B34", stroke=INK,
                  sw=3))
    o.append(ellipse(990, 1330, 48, 10, fill="#4E9A2E", stroke=INK, sw=2.5))
    o.append(ellipse(976, 1328, 12, 3, fill=WHITE, opacity=0.5))
    return o


def cabinet():
    """Under the counter (y 1460-1920): wooden doors with copper handles, a steel kick plate."""
    o = [rect(0, 1460, W, 460, 0, fill="#7A4B2A")]
    for x0, x1 in ((30, 370), (390, 690), (710, 1050)):
        o.append(rect(x0, 1500, x1 - x0, 340, 16, fill="#B97A45", stroke=INK, sw=3))
        o.append(rect(x0 + 24, 1524, x1 - x0 - 48, 292, 10, fill=mix("#B97A45", "#7A4B2A", 0.25)))
        o.append(rect(x0 + 24, 1524, x1 - x0 - 48, 12, 6, fill=INK, opacity=0.2))
        o.append(rect(x0 + 8, 1508, x1 - x0 - 16, 6, 3, fill="#E2AE74", opacity=0.8))
    for x in (350, 410, 1030):
        o.append(rect(x - 8, 1620, 16, 60, 8, fill="#C66B34", stroke=INK, sw=3))
    o.append(rect(0, 1850, W, 70, 0, fill="#AEB9C4", stroke="#6F7E8C", sw=3))
    o.append(rect(0, 1856, W, 8, 0, fill="#EEF3F7"))
    o.append(path(" ".join(circle_d(40 + i * 100, 1890, 4) for i in range(11)), fill="#6F7E8C"))
    return o


def main_scene(defs):
    o = []
    wall = defs.lin("wall", [(0, mix(TEAL, "#FFF2D6", 0.3)), (100, mix(TEAL, "#FFF2D6", 0.12))])
    o.append(rect(0, 0, W, 1320, 0, fill=wall))
    # riveted panel seams
    o.append(path(" ".join(d("M", x, 100, "V", 1320) for x in (270, 540, 810)), stroke=TEAL_SH, sw=3, opacity=0.5))
    o.append(path(" ".join(circle_d(x + dx, y, 4) for x in (270, 540, 810) for dx in (-14, 14)
                           for y in range(130, 560, 60)), fill=TEAL_SH, opacity=0.5))
    # ceiling planks and a hanging lamp
    o.append(rect(0, 0, W, 100, 0, fill="#7A4B2A"))
    o.append(path(" ".join(d("M", 0, y, "H", W) for y in (34, 68)), stroke=mix("#7A4B2A", INK, 0.35), sw=3))
    o.append(rect(0, 96, W, 14, 0, fill=INK, opacity=0.25))
    glow = defs.rad("lamp", [(0, "#FFF2D6", 0.9), (35, "#F2A516", 0.35), (100, "#F2A516", 0)])
    o.append(circle(540, 200, 200, fill=glow))
    o.append(path(d("M", 540, 100, "V", 150), stroke=INK, sw=4))
    o.append(path(d("M", 490, 196, "L", 510, 150, "H", 570, "L", 590, 196, "Z"), fill="#C66B34", stroke=INK, sw=3))
    o.append(ellipse(540, 198, 24, 10, fill="#FFF2D6"))
    o += hanging_tools()
    o += spice_shelf()
    # the hatch opening
    o += street_view(defs)
    o += awning_underside()
    o.append(path(rrect_d(48, 538, 984, 784, 26) + " " + rrect_d(70, 560, 940, 740, 14),
                  fill="#AEB9C4", fill_rule="evenodd", stroke="#6F7E8C", sw=3))
    o.append(rect(56, 544, 968, 6, 3, fill="#EEF3F7"))
    # counter top and front edge
    top = defs.lin("ctop", [(0, "#EEF3F7"), (100, "#AEB9C4")])
    o.append(rect(0, 1296, W, 130, 0, fill=top))
    o.append(path(d("M", 0, 1296, "H", W), stroke="#6F7E8C", sw=3))
    o.append(rect(0, 1420, W, 44, 0, fill="#6F7E8C"))
    o.append(rect(0, 1424, W, 8, 0, fill="#EEF3F7", opacity=0.8))
    o.append(rect(0, 1460, W, 14, 0, fill=INK, opacity=0.3))
    o += cabinet()
    o.append(rect(0, 1460, W, 14, 0, fill=INK, opacity=0.3))
    o += counter_props()
    return o


def main_sprites():
    defs = Defs()
    body = main_scene(defs)
    return cut([("bg_main_top", 0, 640, "main scene background, top third (comp y 0-640)"),
                ("bg_main_mid", 640, 640, "main scene background, middle third (comp y 640-1280)"),
                ("bg_main_bottom", 1280, 640, "main scene background, bottom third (comp y 1280-1920)")], body, defs)


# ====================================================================== loading screen and logo

def bunting(y, sag, cols, size=44):
    o = [path(d("M", -20, y, "Q", 540, y + sag * 2, 1100, y), stroke=INK, sw=3)]
    n = 16
    for i in range(n):
        t = (i + 0.5) / n
        x = -20 + 1120 * t
        yy = y + sag * 4 * t * (1 - t)
        c = cols[i % len(cols)]
        o.append(path(poly([(x - size / 2, yy - 2), (x + size / 2, yy - 2), (x, yy + size * 1.1)]), fill=c,
                      stroke=INK, sw=3))
    return o


def loading_scene(defs):
    o = []
    bg = defs.rad_user("lbg", [(0, "#FFF2D6"), (30, "#F2A516"), (70, "#C66B34"), (100, "#9C2A20")], 540, 760, 1200)
    o.append(rect(0, 0, W, H, 0, fill=bg))
    rays = []
    for i in range(18):
        a = i * 20
        p1, p2 = polar(540, 760, 1600, a - 5), polar(540, 760, 1600, a + 5)
        rays.append(d("M", 540, 760, "L", p1, "L", p2, "Z"))
    o.append(path(" ".join(rays), fill="#FFF2D6", opacity=0.16))
    cols = ["#D8402F", "#17706B", "#F2A516", "#4E9A2E", "#FFF2D6"]
    o += bunting(120, 60, cols)
    o += bunting(230, 50, cols[2:] + cols[:2], 36)
    for x, y, r in ((150, 520, 20), (930, 460, 24), (860, 980, 16), (200, 1040, 14), (540, 330, 12)):
        o.append(glint(x, y, r, fill="#FFF2D6"))
    # skyline silhouette and ground
    sil = mix("#9C2A20", "#C66B34", 0.4)
    o.append(path(poly([(0, 1380), (0, 1200), (120, 1200), (120, 1150), (200, 1150), (200, 1230), (300, 1230),
                        (300, 1120), (380, 1120), (380, 1100), (420, 1100), (420, 1180), (560, 1180), (560, 1140),
                        (680, 1140), (680, 1210), (760, 1210), (760, 1090), (860, 1090), (860, 1170), (960, 1170),
                        (960, 1130), (1080, 1130), (1080, 1380)]), fill=sil, opacity=0.7))
    o.append(rect(0, 1370, W, 230, 0, fill=mix("#C66B34", "#7A4B2A", 0.5)))
    o.append(group(truck(defs, "lt"), transform="translate(189 1080) scale(0.78)"))
    o.append(rect(0, 1600, W, 320, 0, fill="#7A4B2A"))
    o.append(rect(0, 1600, W, 12, 0, fill=INK, opacity=0.35))
    o.append(path(d("M", 0, 1594, "H", W), stroke="#E2AE74", sw=4))
    return o


def logo():
    """720x560: a scalloped copper seal with a bowl of chaat and a cup of tea, a ribbon across it whose
    band (x 110-610, y 372-478) is left flat for the game's title, drawn by a label."""
    defs = Defs()
    o = []
    cx, cy = 360, 236
    o.append(ellipse(cx, 540, 260, 14, fill=INK, opacity=0.2))
    seal = star_points(cx, cy, 226, 206, n=24)
    o.append(path(poly(seal), fill="#87411F", stroke=INK, sw=5))
    o.append(path(poly(star_points(cx - 4, cy - 5, 216, 198, n=24)), fill="#C66B34"))
    o.append(circle(cx, cy, 182, fill="#F2A516", stroke=INK, sw=4))
    inner = defs.rad("in", [(0, "#FFFFFF"), (60, "#FFF2D6"), (100, "#F4B07A")], cx="42%", cy="36%", r="65%")
    o.append(circle(cx, cy, 162, fill=inner, stroke=INK, sw=3))
    dots = " ".join(circle_d(*polar(cx, cy, 172, a), 4) for a in range(0, 360, 15))
    o.append(path(dots, fill="#FFF2D6"))
    # steam from bowl and cup: one merged soft path
    steam = d("M", 300, 190, "C", 280, 160, 320, 140, 300, 104, "L", 314, 100, "C", 336, 140, 296, 160, 314, 190, "Z",
              "M", 350, 186, "C", 330, 150, 372, 128, 352, 88, "L", 366, 84, "C", 388, 128, 346, 150, 364, 186, "Z",
              "M", 470, 170, "C", 456, 146, 486, 128, 470, 100, "L", 482, 98, "C", 500, 128, 468, 146, 482, 170, "Z")
    o.append(path(steam, fill=WHITE, opacity=0.85))
    # a clay cup of tea on the right
    o.append(path(d("M", 430, 186, "H", 520, "L", 506, 300, "H", 444, "Z"), fill="#B23A1A", stroke=INK, sw=4))
    o.append(ellipse(475, 188, 45, 12, fill="#8C4E28", stroke=INK, sw=4))
    o.append(ellipse(470, 186, 30, 6, fill="#C66B34", opacity=0.7))
    o.append(path(d("M", 444, 206, "L", 452, 286), stroke="#F4B07A", sw=6, opacity=0.6))
    # a copper bowl heaped with crisp balls, yoghurt and chutney
    o.append(path(d("M", 190, 236, "H", 430, "C", 430, 300, 380, 340, 310, 340, "C", 240, 340, 190, 300, 190, 236,
                    "Z"), fill="#C66B34", stroke=INK, sw=5))
    balls = [(230, 226, 26), (278, 212, 28), (330, 208, 28), (380, 218, 26), (254, 240, 22), (356, 240, 22),
             (306, 236, 24)]
    o.append(path(" ".join(circle_d(x, y, r) for x, y, r in balls), fill="#F2A516", stroke=INK, sw=3))
    o.append(path(" ".join(circle_d(x - r * 0.3, y - r * 0.35, r * 0.25) for x, y, r in balls), fill="#FFF2D6",
                  opacity=0.8))
    o.append(path(d("M", 214, 216, "C", 250, 236, 290, 196, 330, 222, "C", 360, 240, 380, 206, 410, 222),
                  stroke="#FBF7EC", sw=9))
    o.append(path(d("M", 232, 236, "C", 262, 222, 300, 248, 344, 228, "C", 360, 222, 372, 232, 392, 230),
                  stroke="#4E9A2E", sw=6))
    o.append(path(" ".join(circle_d(x, y, 4) for x, y in ((262, 200), (312, 192), (360, 200), (292, 222))),
                  fill="#B23A1A"))
    o.append(rect(182, 228, 256, 18, 9, fill="#87411F", stroke=INK, sw=4))
    o.append(path(d("M", 214, 268, "C", 224, 300, 250, 318, 280, 326), stroke="#F4B07A", sw=7, opacity=0.8))
    # ribbon
    tail = mix("#9C2A20", INK, 0.3)
    fold = mix("#9C2A20", INK, 0.55)
    o.append(path(poly([(12, 404), (120, 404), (120, 520), (12, 520), (48, 462)]), fill=tail, stroke=INK, sw=5))
    o.append(path(poly([(708, 404), (600, 404), (600, 520), (708, 520), (672, 462)]), fill=tail, stroke=INK, sw=5))
    o.append(path(poly([(70, 494), (120, 520), (120, 494)]), fill=fold, stroke=INK, sw=4))
    o.append(path(poly([(650, 494), (600, 520), (600, 494)]), fill=fold, stroke=INK, sw=4))
    o.append(path(d("M", 70, 366, "Q", 360, 346, 650, 366, "V", 494, "Q", 360, 474, 70, 494, "Z"), fill="#9C2A20",
                  stroke=INK, sw=5))
    o.append(path(d("M", 90, 378, "Q", 360, 360, 630, 378), stroke=WHITE, sw=5, opacity=0.3))
    o.append(path(d("M", 90, 480, "Q", 360, 462, 630, 480), stroke="#F2A516", sw=4))
    for x, y, r in ((120, 90, 22), (620, 120, 18), (600, 300, 12)):
        o.append(glint(x, y, r, fill="#FFF2D6"))
    return svg(720, 560, o, defs)


def loading_sprites():
    defs = Defs()
    body = loading_scene(defs)
    out = cut([("bg_loading_top", 0, 960, "loading screen background, top half (comp y 0-960)"),
               ("bg_loading_bottom", 960, 960,
                "loading screen background, bottom half (comp y 960-1920); flat dark band y 1600-1920 for the bar")],
              body, defs)
    out.append(S("ui_logo", 720, 560, logo(),
                 use="logo; the title label goes on the ribbon band x 110-610, y 372-478 (white)"))
    return out
