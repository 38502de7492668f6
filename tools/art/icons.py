"""96 px icons: language badges, task icons and truck decorations; and the
decorations' pictures at each level for the upgrade window, at its icon size."""

import math
import re

import scene_art
from uikit import count_elements

from svgkit import C, INK, WHITE, Svg, crescent, d, hband, polar


def icon():
    return Svg(96, 96, outline=3, inner=2)


# ---------------------------------------------------------------------------
# shared pieces

def coin(s, cx, cy, r):
    """The game's coin (same build as ico_coin), any size."""
    k = r / 38.0
    s.circle(cx, cy, r, C["gold_sh"])
    s.circle(cx - 3 * k, cy - 3 * k, r - 6 * k, C["curry"], stroke=None)
    s.circle(cx - 3 * k, cy - 3 * k, 23 * k, "none", stroke=C["gold_sh"], sw=2)
    x, y, a, b = cx - 3 * k, cy - 3 * k, 15 * k, 4.5 * k
    s.path(d("M", x, y - a, "L", x + b, y - b, "L", x + a, y, "L", x + b, y + b, "L", x, y + a,
             "L", x - b, y + b, "L", x - a, y, "L", x - b, y - b, "Z"), fill=C["gold_sh"], sw=2)
    s.shine(d("M", cx - 26 * k, cy - 10 * k, "A", 26 * k, 26 * k, 0, 0, 1, cx - 12 * k, cy - 26 * k),
            w=5 * k, op=0.7)


def gem(s, cx, cy, k, shine=True):
    """The game's diamond, scaled by k about its centre (cx, cy)."""
    def p(x, y):
        return (cx + (x - 48) * k, cy + (y - 48) * k)
    fill = s.lin([("0%", "#8FD0CA"), ("100%", C["teal_sh"])])
    s.path(d("M", p(12, 34), "L", p(28, 14), "L", p(68, 14), "L", p(84, 34), "L", p(48, 82), "Z"), fill=fill)
    s.line(d("M", p(12, 34), "L", p(84, 34), "M", p(28, 14), "L", p(38, 34), "L", p(48, 82), "L", p(58, 34),
             "L", p(68, 14), "M", p(38, 34), "L", p(48, 14), "L", p(58, 34)), INK, sw=2)
    if shine:
        s.shine(d("M", p(20, 32), "L", p(31, 18)), w=4 * k, op=0.8, color=C["steel_hi"])


def arrow_badge(s, cx, cy, r, fill, up):
    """A round badge with a white arrow (up or down)."""
    s.circle(cx, cy, r, fill)
    t = 1 if up else -1
    s.path(d("M", cx, cy + t * 9, "L", cx, cy - t * 8, "M", cx - 7, cy - t * 1, "L", cx, cy - t * 8,
             "L", cx + 7, cy - t * 1), stroke=WHITE, sw=4.5)


def bust(s, cx, top, skin, shirt, hair, scale=1.0):
    """Head and shoulders of a customer: a plain friendly face."""
    k = scale
    hr = 13 * k
    hy = top + hr
    # shoulders
    y0 = hy + hr + 2 * k
    s.path(d("M", cx - 22 * k, y0 + 28 * k, "L", cx - 22 * k, y0 + 12 * k, "C", cx - 22 * k, y0 + 2 * k,
             cx - 14 * k, y0 - 2 * k, cx, y0 - 2 * k, "C", cx + 14 * k, y0 - 2 * k, cx + 22 * k, y0 + 2 * k,
             cx + 22 * k, y0 + 12 * k, "L", cx + 22 * k, y0 + 28 * k, "Z"), fill=shirt)
    s.path(d("M", cx - 6 * k, y0 - 1 * k, "L", cx, y0 + 6 * k, "L", cx + 6 * k, y0 - 1 * k), fill=C["cream"], sw=2)
    s.circle(cx, hy, hr, skin)
    s.path(d("M", cx - hr - 0.5, hy + 1, "C", cx - hr, hy - hr * 1.3, cx + hr, hy - hr * 1.3, cx + hr + 0.5, hy + 1,
             "C", cx + hr * 0.5, hy - hr * 0.5, cx - hr * 0.4, hy - hr * 0.4, cx - hr - 0.5, hy + 1, "Z"),
           fill=hair, sw=2)
    s.circle(cx - 4.5 * k, hy + 2 * k, 2 * k, INK, stroke=None)
    s.circle(cx + 4.5 * k, hy + 2 * k, 2 * k, INK, stroke=None)
    s.line(d("M", cx - 5 * k, hy + 7 * k, "Q", cx, hy + 11 * k, cx + 5 * k, hy + 7 * k), INK, sw=2)


# ---------------------------------------------------------------------------
# language badges: round, the flag filling the disc

CX, CY, R = 48, 46, 40


def badge_frame(s):
    s.shadow(48, 90, 26, 3)


def badge_finish(s):
    s.fillp(crescent(CX, CY, R, 7), INK, op=0.18)
    s.circle(CX, CY, R, "none")
    s.shine(d("M", CX - 30, CY - 12, "A", 32, 32, 0, 0, 1, CX - 14, CY - 29), w=5, op=0.6)


def lang_en():
    s = icon()
    badge_frame(s)
    s.circle(CX, CY, R, C["teal"], stroke=None)
    s.path(d("M", 30, 26, "C", 38, 22, 46, 26, 44, 34, "C", 42, 40, 34, 38, 32, 46, "C", 30, 52, 24, 50, 20, 44,
             "C", 18, 36, 22, 30, 30, 26, "Z"), fill=C["chutney"], sw=2)
    s.path(d("M", 56, 40, "C", 64, 36, 72, 42, 70, 52, "C", 68, 62, 60, 70, 54, 66, "C", 50, 62, 54, 56, 50, 50,
             "C", 48, 46, 50, 42, 56, 40, "Z"), fill=C["chutney"], sw=2)
    s.path(d("M", 36, 72, "C", 42, 68, 50, 70, 52, 76, "C", 46, 80, 40, 79, 36, 72, "Z"), fill=C["chutney"], sw=2)
    s.line(d("M", 48, 6, "C", 30, 20, 30, 72, 48, 86, "M", 48, 6, "C", 66, 20, 66, 72, 48, 86, "M", 8, 46, "L", 88, 46,
             "M", 14, 26, "Q", 48, 34, 82, 26, "M", 14, 66, "Q", 48, 58, 82, 66), C["steel_hi"], sw=2, op=0.6)
    badge_finish(s)
    return s


def lang_hi():
    """India: saffron, white and green thirds, the navy 24-spoke wheel."""
    s = icon()
    badge_frame(s)
    t = 2 * R / 3
    s.fillp(hband(CX, CY, R, CY - R, CY - R + t + 0.5), "#FF9933")
    s.fillp(hband(CX, CY, R, CY - R + t, CY - R + 2 * t + 0.5), WHITE)
    s.fillp(hband(CX, CY, R, CY - R + 2 * t, CY + R), "#138808")
    wr = t * 3 / 8  # the wheel spans three quarters of the white band
    s.circle(CX, CY, wr, "none", stroke="#000080", sw=2)
    spokes = []
    for i in range(24):
        x, y = polar(CX, CY, wr, i * 15)
        spokes += ["M", CX, CY, "L", x, y]
    s.el("path", d=d(*spokes), fill="none", stroke="#000080", stroke_width=0.8)
    s.circle(CX, CY, 2, "#000080", stroke=None)
    badge_finish(s)
    return s


def lang_ms():
    """Malaysia: 14 red and white stripes, the blue canton with the yellow
    crescent and 14-point star."""
    s = icon()
    badge_frame(s)
    st = 2 * R / 14
    s.circle(CX, CY, R, WHITE, stroke=None)
    for i in range(0, 14, 2):
        y0 = CY - R + i * st
        s.fillp(hband(CX, CY, R, y0, y0 + st), "#CC0001")
    # canton: the upper hoist quarter, down to the 8th stripe, clipped by the disc
    yb = CY - R + 8 * st
    xb = CX + 2
    ty = CY - math.sqrt(R * R - (xb - CX) ** 2)
    lx = CX - math.sqrt(R * R - (yb - CY) ** 2)
    s.fillp(d("M", xb, ty, "A", R, R, 0, 0, 0, lx, yb, "L", xb, yb, "Z"), "#010066")
    mx, my = CX - 17, CY - 13
    s.circle(mx, my, 10.5, "#FFCC00", stroke=None)
    s.circle(mx + 3.5, my, 8.5, "#010066", stroke=None)
    s.fillp(s.star(mx + 11, my, 7, 3, n=14), "#FFCC00")
    badge_finish(s)
    return s


def lang_th():
    """Thailand: red, white, double-width blue, white, red."""
    s = icon()
    badge_frame(s)
    u = 2 * R / 6
    y = CY - R
    for h, col in ((1, "#A51931"), (1, "#F4F5F8"), (2, "#2D2A4A"), (1, "#F4F5F8"), (1, "#A51931")):
        s.fillp(hband(CX, CY, R, y, y + h * u + 0.5), col)
        y += h * u
    badge_finish(s)
    return s


def lang_tl():
    """Philippines: blue over red, the white hoist triangle with the
    eight-rayed sun and three stars."""
    s = icon()
    badge_frame(s)
    s.fillp(hband(CX, CY, R, CY - R, CY + 0.5), "#0038A8")
    s.fillp(hband(CX, CY, R, CY, CY + R), "#CE1126")
    # equilateral triangle, its hoist side on the disc's left, clipped by the disc
    ax = CX - R + R * math.sqrt(3)
    def hit(sign):
        # where the edge from the apex to (CX - R, CY + sign * R) leaves the disc
        bx, by = CX - R, CY + sign * R
        lo, hi = 0.0, 1.0
        for _ in range(40):
            m = (lo + hi) / 2
            x, y = ax + (bx - ax) * m, CY + (by - CY) * m
            if (x - CX) ** 2 + (y - CY) ** 2 < R * R:
                lo = m
            else:
                hi = m
        return (ax + (bx - ax) * lo, CY + (by - CY) * lo)
    p1, p2 = hit(-1), hit(1)
    s.fillp(d("M", ax, CY, "L", p1, "A", R, R, 0, 0, 0, p2, "Z"), WHITE)
    sx = CX - R + R * math.sqrt(3) / 3 + 2
    rays = []
    for i in range(8):
        a = i * 45
        rays += ["M", polar(sx, CY, 6, a - 9), "L", polar(sx, CY, 12.5, a), "L", polar(sx, CY, 6, a + 9), "Z"]
    s.fillp(d(*rays), "#FCD116")
    s.circle(sx, CY, 5.5, "#FCD116", stroke=None)
    for x, y in ((ax - 10, CY), (CX - 20, CY - 19), (CX - 20, CY + 19)):
        s.fillp(s.star(x, y, 4.5, 1.9), "#FCD116")
    badge_finish(s)
    return s


def lang_vi():
    """Vietnam: red field, the yellow five-point star."""
    s = icon()
    badge_frame(s)
    s.circle(CX, CY, R, "#DA251D", stroke=None)
    s.fillp(s.star(CX, CY + 1.5, 23, 9), "#FFFF00")
    badge_finish(s)
    return s


# ---------------------------------------------------------------------------
# task icons

def task_customers():
    s = icon()
    s.shadow(48, 88, 34, 3)
    bust(s, 63, 14, C["skin_2"], C["awning"], C["wood_sh"], scale=0.9)
    bust(s, 37, 24, C["skin_4"], C["teal"], INK, scale=1.0)
    s.shine(d("M", 20, 70, "L", 20, 76), w=4, op=0.5)
    return s


def calendar_page(s, head):
    s.rect(14, 18, 68, 66, 12, C["grey"])
    s.rect(14, 18, 64, 62, 12, C["cream"], stroke=None)
    s.path(d("M", 14, 40, "L", 14, 30, "A", 12, 12, 0, 0, 1, 26, 18, "L", 70, 18, "A", 12, 12, 0, 0, 1, 82, 30,
             "L", 82, 40, "Z"), fill=head)
    s.rect(14, 18, 68, 66, 12, "none")
    for x in (32, 64):
        s.rect(x - 4, 10, 8, 18, 4, C["steel"], sw=2)
    s.shine(d("M", 22, 28, "L", 40, 28), w=4, op=0.6)


def task_day():
    s = icon()
    s.shadow(48, 89, 32, 3)
    calendar_page(s, C["awning"])
    s.path(d("M", 31, 62, "L", 43, 73, "L", 66, 50), stroke=INK, sw=12)
    s.path(d("M", 31, 62, "L", 43, 73, "L", 66, 50), stroke=C["success"], sw=7)
    return s


def task_weekly():
    """Seven days round a ring, five done, a star in the middle."""
    s = icon()
    s.shadow(48, 89, 28, 3)
    cx, cy, ro, ri = 48, 46, 38, 24
    for i in range(7):
        a0 = -90 + i * 360 / 7 + 4
        a1 = -90 + (i + 1) * 360 / 7 - 4
        fill = C["curry"] if i < 5 else C["grey"]
        s.path(d("M", polar(cx, cy, ro, a0), "A", ro, ro, 0, 0, 1, polar(cx, cy, ro, a1),
                 "L", polar(cx, cy, ri, a1), "A", ri, ri, 0, 0, 0, polar(cx, cy, ri, a0), "Z"), fill=fill, sw=2.5)
    s.path(s.star(cx, cy + 1, 17, 7.5), fill=C["awning"], sw=2.5)
    s.fillp(s.star(cx - 1.5, cy - 0.5, 11, 5), mix_hi(C["awning"]))
    s.shine(d("M", 19, 30, "A", 33, 33, 0, 0, 1, 33, 15), w=4, op=0.7)
    return s


def mix_hi(col):
    from svgkit import mix
    return mix(col, WHITE, 0.3)


def task_achievements():
    s = icon()
    s.shadow(48, 89, 26, 3)
    # handles
    s.path(d("M", 26, 24, "C", 8, 24, 10, 48, 32, 50), stroke=INK, sw=9)
    s.path(d("M", 70, 24, "C", 88, 24, 86, 48, 64, 50), stroke=INK, sw=9)
    s.path(d("M", 26, 24, "C", 8, 24, 10, 48, 32, 50), stroke=C["curry"], sw=4)
    s.path(d("M", 70, 24, "C", 88, 24, 86, 48, 64, 50), stroke=C["curry"], sw=4)
    # base and stem
    s.rect(26, 74, 44, 12, 4, C["wood"])
    s.rect(30, 74, 40, 6, 3, C["wood_hi"], stroke=None)
    s.path(d("M", 42, 56, "L", 54, 56, "L", 56, 74, "L", 40, 74, "Z"), fill=C["gold_sh"])
    s.rect(34, 68, 28, 8, 3, C["curry"])
    # cup
    s.path(d("M", 24, 14, "L", 72, 14, "L", 72, 30, "C", 72, 48, 62, 60, 48, 60, "C", 34, 60, 24, 48, 24, 30, "Z"),
           fill=C["gold_sh"])
    s.path(d("M", 24, 14, "L", 66, 14, "L", 66, 30, "C", 66, 45, 58, 55, 46, 55, "C", 34, 55, 24, 46, 24, 30, "Z"),
           fill=C["curry"], stroke=None)
    s.path(d("M", 24, 14, "L", 72, 14, "L", 72, 30, "C", 72, 48, 62, 60, 48, 60, "C", 34, 60, 24, 48, 24, 30, "Z"))
    s.path(s.star(47, 33, 11, 4.8), fill=C["cream"], sw=2)
    s.shine(d("M", 31, 20, "L", 31, 36), w=4, op=0.8)
    s.glint(66, 12, 8)
    return s


def task_tasks():
    """A clipboard with ticked rows."""
    s = icon()
    s.shadow(48, 89, 28, 3)
    s.rect(18, 14, 60, 72, 10, C["wood_sh"])
    s.rect(18, 14, 56, 68, 10, C["wood"], stroke=None)
    s.rect(18, 14, 60, 72, 10, "none")
    s.rect(25, 24, 46, 56, 5, C["cream"], sw=2)
    s.rect(36, 9, 24, 14, 5, C["steel"], sw=2.5)
    s.rect(40, 13, 16, 3, 1.5, C["steel_sh"], stroke=None)
    for i, y in enumerate((36, 51, 66)):
        done = i < 2
        s.rect(31, y - 5, 11, 11, 3, C["success"] if done else WHITE, sw=2)
        if done:
            s.path(d("M", 33.5, y + 0.5, "L", 36, y + 3, "L", 40, y - 2.5), stroke=WHITE, sw=2.5)
        s.rect(46, y - 2.5, 19 if i != 1 else 15, 5, 2.5, C["grey"], stroke=None)
    s.shine(d("M", 24, 22, "L", 24, 30), w=3, op=0.5)
    return s


def task_diamond():
    s = icon()
    s.shadow(48, 89, 32, 3)
    gem(s, 30, 58, 0.55)
    gem(s, 56, 46, 0.8)
    s.sparkle(20, 22, 9)
    s.sparkle(84, 66, 6)
    return s


def task_coin(up):
    s = icon()
    s.shadow(46, 88, 28, 3)
    coin(s, 42, 44, 34)
    arrow_badge(s, 70, 68, 16, C["success"] if up else C["danger"], up)
    return s


# ---------------------------------------------------------------------------
# truck decorations

def out_awning():
    s = icon()
    s.shadow(48, 89, 34, 3)
    # posts
    for x in (16, 80):
        s.rect(x - 3.5, 40, 7, 46, 3.5, C["wood"], sw=2.5)
    n = 5
    top_l, top_r, bot_l, bot_r, yt, yb = 18, 78, 8, 88, 20, 52
    def xt(i):
        return top_l + (top_r - top_l) * i / n
    def xb(i):
        return bot_l + (bot_r - bot_l) * i / n
    sw_ = (bot_r - bot_l) / n
    for i in range(n):
        col = C["awning"] if i % 2 == 0 else C["cream"]
        s.fillp(d("M", xt(i) - 0.5, yt, "L", xt(i + 1) + 0.5, yt, "L", xb(i + 1) + 0.5, yb, "L", xb(i) - 0.5, yb, "Z"), col)
        s.fillp(d("M", xb(i) - 0.5, yb - 1, "L", xb(i + 1) + 0.5, yb - 1, "A", sw_ / 2, sw_ / 2 * 1.1, 0, 0, 1,
                  xb(i) - 0.5, yb - 1, "Z"), col)
    # shade under the fold
    s.fillp(d("M", bot_l, yb - 6, "L", bot_r, yb - 6, "L", bot_r, yb, "L", bot_l, yb, "Z"), INK, op=0.15)
    outline = ["M", top_l, yt, "L", top_r, yt, "L", bot_r, yb - 1]
    for i in range(n, 0, -1):
        outline += ["A", sw_ / 2, sw_ / 2 * 1.1, 0, 0, 1, xb(i - 1), yb - 1]
    outline += ["Z"]
    s.path(d(*outline))
    s.rect(12, 13, 72, 9, 4.5, C["wood_sh"])
    s.shine(d("M", 18, 16.5, "L", 40, 16.5), w=3, op=0.6)
    s.shine(d("M", 24, 26, "L", 20, 40), w=3, op=0.6)
    return s


def out_lights():
    s = icon()
    s.shadow(48, 88, 30, 3)
    # the wire sags between two hooks
    s.path(d("M", 6, 20, "Q", 48, 58, 90, 20), stroke=INK, sw=3)
    cols = [C["curry"], C["awning"], C["chutney"], C["teal"]]
    for i, col in enumerate(cols):
        t = (i + 0.75) / 4.5 + 0.055
        x = (1 - t) ** 2 * 6 + 2 * (1 - t) * t * 48 + t * t * 90
        y = (1 - t) ** 2 * 20 + 2 * (1 - t) * t * 58 + t * t * 20
        s.circle(x, y + 18, 15, C["cream"], stroke=None, op=0.55)
        s.rect(x - 4.5, y - 2, 9, 9, 2, C["steel"], sw=2)
        s.path(d("M", x, y + 6, "C", x + 11, y + 8, x + 11, y + 27, x, y + 29, "C", x - 11, y + 27, x - 11, y + 8,
                 x, y + 6, "Z"), fill=col, sw=2.5)
        s.shine(d("M", x - 4, y + 13, "L", x - 4.5, y + 19), w=3, op=0.8)
    for x in (6, 90):
        s.circle(x, 20, 4, C["steel"], sw=2)
    return s


def out_menu_board():
    s = icon()
    s.shadow(48, 89, 34, 3)
    # legs of the easel
    s.path(d("M", 30, 56, "L", 18, 86), stroke=INK, sw=8)
    s.path(d("M", 66, 56, "L", 78, 86), stroke=INK, sw=8)
    s.path(d("M", 30, 56, "L", 18, 86), stroke=C["wood"], sw=3.5)
    s.path(d("M", 66, 56, "L", 78, 86), stroke=C["wood"], sw=3.5)
    s.rect(12, 12, 72, 54, 8, C["wood_sh"])
    s.rect(12, 12, 69, 51, 8, C["wood"], stroke=None)
    s.rect(19, 19, 58, 40, 4, C["teal_sh"], sw=2)
    # chalk: a bowl with a wisp, and price rows as dashes and dots
    s.line(d("M", 26, 30, "Q", 34, 40, 42, 30, "Z"), C["cream"], sw=2.5, op=0.9)
    s.line(d("M", 33, 26, "Q", 31, 23, 34, 20), C["cream"], sw=2, op=0.9)
    s.line(d("M", 49, 27, "L", 69, 27, "M", 49, 36, "L", 63, 36, "M", 26, 49, "L", 52, 49), C["cream"], sw=3, op=0.9)
    s.circle(69, 36, 2.2, C["curry"], stroke=None)
    s.circle(62, 49, 2.2, C["curry"], stroke=None)
    s.rect(12, 12, 72, 54, 8, "none")
    s.shine(d("M", 18, 16, "L", 44, 16), w=3, op=0.6)
    return s


def out_tip_jar():
    s = icon()
    s.shadow(48, 89, 26, 3)
    jar = d("M", 28, 30, "L", 68, 30, "C", 74, 36, 76, 44, 76, 54, "L", 76, 74, "A", 12, 12, 0, 0, 1, 64, 86,
            "L", 32, 86, "A", 12, 12, 0, 0, 1, 20, 74, "L", 20, 54, "C", 20, 44, 22, 36, 28, 30, "Z")
    # the glass behind, the coins, then the glass outline and its shine in front
    s.path(jar, fill=C["steel_hi"], stroke=None, op=0.6)
    for x, y in ((36, 79), (58, 79), (47, 80), (30, 71), (47, 72), (63, 70), (40, 64), (56, 63)):
        s.ellipse(x, y, 9, 4.5, C["curry"], sw=2)
    for x, y in ((47, 72), (40, 64), (56, 63)):
        s.ellipse(x, y - 0.5, 4, 1.5, C["gold_sh"], stroke=None)
    s.path(jar)
    s.rect(26, 22, 44, 10, 4, C["wood"])
    s.rect(34, 38, 28, 18, 5, C["cream"], sw=2)
    s.path(d("M", 48, 52, "C", 40, 46, 40, 41, 44, 41, "C", 46, 41, 48, 43, 48, 44, "C", 48, 43, 50, 41, 52, 41,
             "C", 56, 41, 56, 46, 48, 52, "Z"), fill=C["awning"], sw=1.5)
    s.ellipse(60, 12, 6, 8, C["curry"], sw=2)
    s.shine(d("M", 25, 50, "L", 25, 62), w=4, op=0.8)
    s.shine(d("M", 31, 36, "L", 33, 34), w=3, op=0.8)
    return s


def out_cash_box():
    s = icon()
    s.shadow(48, 89, 36, 3)
    s.path(d("M", 40, 24, "L", 40, 16, "A", 4, 4, 0, 0, 1, 44, 12, "L", 52, 12, "A", 4, 4, 0, 0, 1, 56, 16,
             "L", 56, 24), stroke=INK, sw=8)
    s.path(d("M", 40, 24, "L", 40, 16, "A", 4, 4, 0, 0, 1, 44, 12, "L", 52, 12, "A", 4, 4, 0, 0, 1, 56, 16,
             "L", 56, 24), stroke=C["steel"], sw=3.5)
    s.rect(10, 26, 76, 58, 10, C["teal_sh"])
    s.rect(10, 26, 72, 54, 10, C["teal"], stroke=None)
    s.rect(10, 26, 76, 58, 10, "none")
    s.path(d("M", 10, 42, "L", 86, 42), stroke=INK, sw=2.5)
    s.rect(30, 31, 36, 6, 3, INK, stroke=None)
    s.rect(36, 50, 24, 24, 5, C["curry"], sw=2.5)
    s.circle(48, 59, 3.5, INK, stroke=None)
    s.path(d("M", 46.5, 60, "L", 45.5, 67, "L", 50.5, 67, "L", 49.5, 60, "Z"), fill=INK, stroke=None)
    s.rivets([(18, 50), (78, 50), (18, 76), (78, 76)], r=2.5)
    # a coin on its way into the slot
    s.ellipse(48, 20, 9, 6, C["curry"], sw=2)
    s.shine(d("M", 17, 32, "L", 40, 32), w=3, op=0.5)
    return s


def out_flower_pots():
    s = icon()
    s.shadow(48, 89, 30, 3)
    # stems and leaves behind the flowers
    s.line(d("M", 48, 58, "L", 48, 34, "M", 48, 58, "L", 30, 32, "M", 48, 58, "L", 66, 32), C["chutney"], sw=3)
    s.leaf(46, 52, 20, 200, sw=2)
    s.leaf(50, 52, 20, -20, sw=2)
    for x, y, r, col in ((28, 30, 12, C["copper_hi"]), (68, 30, 12, C["copper_hi"]), (48, 24, 14, C["curry"])):
        pts = ["M"]
        n = 10
        for i in range(n):
            a0 = i * 360 / n
            a1 = (i + 1) * 360 / n
            p0 = polar(x, y, r * 0.8, a0)
            pm = polar(x, y, r * 1.25, (a0 + a1) / 2)
            p1 = polar(x, y, r * 0.8, a1)
            if i == 0:
                pts += [p0[0], p0[1]]
            pts += ["Q", pm[0], pm[1], p1[0], p1[1]]
        pts += ["Z"]
        s.path(d(*pts), fill=col, sw=2)
        s.circle(x, y, r * 0.35, C["copper"], sw=1.5)
    # the terracotta pot
    pot = s.lin([("0%", C["copper_hi"]), ("45%", C["copper"]), ("100%", C["copper_sh"])], x2="100%", y2="0%")
    s.path(d("M", 26, 62, "L", 70, 62, "L", 64, 86, "L", 32, 86, "Z"), fill=pot)
    s.rect(20, 54, 56, 12, 4, C["copper"])
    s.path(d("M", 34, 74, "L", 62, 74), stroke=C["cream"], sw=2.5)
    s.shine(d("M", 32, 68, "L", 35, 82), w=3, op=0.6)
    s.shine(d("M", 25, 58, "L", 40, 58), w=2.5, op=0.7)
    return s


ICONS = {
    "ico_lang_en": lang_en, "ico_lang_hi": lang_hi, "ico_lang_ms": lang_ms, "ico_lang_th": lang_th,
    "ico_lang_tl": lang_tl, "ico_lang_vi": lang_vi,
    "ico_task_customers": task_customers, "ico_task_day": task_day, "ico_task_coin_earn": lambda: task_coin(True),
    "ico_task_coin_spend": lambda: task_coin(False), "ico_task_tasks": task_tasks, "ico_task_diamond": task_diamond,
    "ico_task_weekly": task_weekly, "ico_task_achievements": task_achievements,
    "ico_out_awning": out_awning, "ico_out_lights": out_lights, "ico_out_menu_board": out_menu_board,
    "ico_out_tip_jar": out_tip_jar, "ico_out_cash_box": out_cash_box, "ico_out_flower_pots": out_flower_pots,
}


# ---------------------------------------------------------------------------
# a decoration at each level, as the street shows it, for the upgrade window

LEVEL_ICON = 260  # the upgrade window's icon box, so that nothing is scaled up


class LevelIcon:
    """A level's street picture in a square of LEVEL_ICON px, centred with a
    little room: the picture's own drawing, only its frame changed."""

    def __init__(self, text):
        head = re.search(r'<svg [^>]*viewBox="0 0 ([\d.]+) ([\d.]+)"[^>]*>', text)
        w, h = float(head.group(1)), float(head.group(2))
        side = max(w, h) * 1.08
        frame = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%g %g %g %g">' % (
            LEVEL_ICON, LEVEL_ICON, (w - side) / 2, (h - side) / 2, side, side)
        self.body = text[head.end():]
        self.frame = frame
        self.w = self.h = LEVEL_ICON

    def count(self):
        return count_elements(self.frame + self.body)

    def text(self, comment=None):
        c = "<!-- %s -->\n" % comment if comment else ""
        return c + self.frame + self.body


def decoration_levels():
    """ico_out_<decoration>_l<level> for every level of every decoration."""
    out = {}
    for key, (_x, _y, _box, draw, levels, _aid) in scene_art.PLACES.items():
        for lv in range(levels):
            out["ico_out_%s_l%d" % (key, lv)] = (lambda draw=draw, lv=lv: LevelIcon(draw(lv)))
    return out


LEVEL_ICONS = decoration_levels()
