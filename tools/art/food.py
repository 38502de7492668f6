"""Dishes (order-bubble pictures, 128 px) and kitchen food, three levels each.

A level makes the same object richer: L1 plain steel, flat, one highlight;
L2 polished steel with a copper band, a gradient, two highlights, more
garnish; L3 copper with gold scalloped trim and a foot, the most garnish and
a 4-point glint. L1 sits at 85 % and L2 at 92 % of the L3 size, scaled about
the bottom centre.
"""

import math

from svgkit import C, INK, WHITE, Svg, crescent, d, mix, polar

LV = {1: 0.85, 2: 0.92, 3: 1.0}

POTATO = mix(C["curry"], C["cream"], 0.55)
CARROT = mix(C["copper"], C["curry"], 0.45)
CURRY_HI = mix(C["curry"], C["cream"], 0.35)
RED_GRAVY = mix(C["curry_red"], C["copper"], 0.25)
RED_GRAVY_HI = mix(C["curry_red"], C["copper_hi"], 0.45)
RAW_MEAT = mix(C["awning"], C["cream"], 0.4)
RAW_MEAT_SH = mix(C["awning"], C["curry_red"], 0.35)
RAW_MEAT_HI = mix(C["awning"], C["cream"], 0.62)
COOKED = mix(C["tea"], C["curry_red"], 0.25)
MEAT_CHUNK = mix(C["tea"], C["copper"], 0.4)
MEAT_CHUNK_SH = mix(C["tea"], INK, 0.35)
COOKED_HI = mix(C["copper"], C["tea"], 0.3)
CRISP = mix(C["wood_hi"], C["curry"], 0.25)
DOUGH = mix(C["cream"], C["wood_hi"], 0.35)
DOUGH_SH = mix(C["wood_hi"], C["wood"], 0.3)
BREAD = mix(C["wood_hi"], C["curry"], 0.2)
CHAR = mix(C["wood_sh"], C["tea"], 0.5)
MASALA = mix(C["curry_red"], C["copper"], 0.55)
MASALA_HI = mix(C["copper"], C["curry"], 0.35)
CHUTNEY_HI = mix(C["chutney"], C["cream"], 0.35)
PISTACHIO = mix(C["chutney"], C["cream"], 0.5)
YOG_SH = mix(C["cream"], C["grey"], 0.6)


def food_svg(w, h):
    return Svg(w, h, outline=4, inner=2.5)


def body_fill(s, lv, metal="steel"):
    """The fill of a vessel's body per level."""
    if lv == 1:
        return C["steel"]
    if lv == 2:
        return s.rad([("0%", C["steel_hi"]), ("55%", C["steel"]), ("100%", C["steel_sh"])], cx="30%", cy="20%", r="85%")
    return s.rad([("0%", C["copper_hi"]), ("55%", C["copper"]), ("100%", C["copper_sh"])], cx="30%", cy="20%", r="85%")


def section(rx, ry, depth, t):
    """Half-width and front sag of a bowl's horizontal section t below the rim."""
    w = rx * math.sqrt(max(1 - (t / depth) ** 2, 0))
    return w, ry * w / rx


def band(s, cx, y, rx, ry, depth, t0, t1, fill):
    w0, k0 = section(rx, ry, depth, t0)
    w1, k1 = section(rx, ry, depth, t1)
    s.path(d("M", cx - w0, y + t0, "Q", cx, y + t0 + 2 * k0, cx + w0, y + t0, "L", cx + w1, y + t1,
             "Q", cx, y + t1 + 2 * k1, cx - w1, y + t1, "Z"), fill=fill, sw=s.iw)


def scallop_trim(s, cx, y, rx, ry, n=7, band_h=5, depth=4):
    """Gold trim hanging under the front of a rim ellipse."""
    N = n * 2
    pts = [(cx + rx * math.cos(math.radians(a)), y + ry * math.sin(math.radians(a)))
           for a in [176 - 172 * i / N for i in range(N + 1)]]
    parts = ["M", pts[0]]
    for p in pts[1:]:
        parts += ["L", p]
    parts += ["L", pts[-1][0], pts[-1][1] + band_h]
    for i in range(N, 0, -2):
        pm, pb = pts[i - 1], pts[i - 2]
        parts += ["Q", pm[0], pm[1] + band_h + depth * 2, pb[0], pb[1] + band_h]
    parts += ["Z"]
    s.path(d(*parts), fill=C["curry"], sw=s.iw)


def bowl(s, lv, cx, y, rx, ry, depth, inner, rim_inset=5):
    """A round bowl in three-quarter view; returns its inner ellipse."""
    if lv == 3:
        s.path(d("M", cx - rx * 0.36, y + depth - 6, "L", cx + rx * 0.36, y + depth - 6, "L", cx + rx * 0.42, y + depth + 6,
                 "L", cx - rx * 0.42, y + depth + 6, "Z"), fill=C["curry"])
    body = d("M", cx - rx, y, "A", rx, depth, 0, 0, 0, cx + rx, y, "Z")
    if lv == 1:
        s.path(body, fill=C["steel_sh"])
        s.fillp(d("M", cx - rx + 2.5, y, "A", rx - 9, depth - 7, 0, 0, 0, cx + rx - 15.5, y, "Z"), C["steel"])
        s.path(body)
    else:
        s.path(body, fill=body_fill(s, lv))
    if lv == 2:
        band(s, cx, y, rx, ry, depth, depth * 0.3, depth * 0.46, C["copper"])
        w, k = section(rx, ry, depth, depth * 0.38)
        s.rivets([(cx - w * 0.55, y + depth * 0.38 + k * 0.7), (cx + w * 0.55, y + depth * 0.38 + k * 0.7)], r=2.2)
    if lv == 3:
        scallop_trim(s, cx, y, rx - 1, ry, n=8, band_h=4 + ry * 0.1, depth=3 + ry * 0.1)
        s.paisley(cx + rx * 0.02, y + ry + depth * 0.45, depth * 0.16, fill=C["curry"], rot=-15, sw=2)
    # shine on the body (left), second strip from L2
    s.shine(d("M", cx - rx * 0.8, y + depth * 0.22, "Q", cx - rx * 0.74, y + depth * 0.62, cx - rx * 0.5, y + depth * 0.8),
            w=4.5, op=0.65)
    if lv >= 2:
        s.shine(d("M", cx - rx * 0.36, y + depth * 0.88, "L", cx - rx * 0.22, y + depth * 0.93), w=3.5, op=0.55)
    rim = C["steel_hi"] if lv < 3 else C["copper_hi"]
    s.ellipse(cx, y, rx, ry, rim)
    ix, iy, irx, iry = cx, y + 1, rx - rim_inset, ry - rim_inset * 0.62
    s.ellipse(ix, iy, irx, iry, inner, sw=s.iw)
    return ix, iy, irx, iry


def plate(s, lv, cx, cy, rx, ry):
    """A flat round plate; returns its well ellipse."""
    if lv == 3:
        s.path(d("M", cx - rx * 0.4, cy + ry * 0.5, "L", cx + rx * 0.4, cy + ry * 0.5, "L", cx + rx * 0.46, cy + ry + 10,
                 "L", cx - rx * 0.46, cy + ry + 10, "Z"), fill=C["curry"])
    under = C["steel_sh"] if lv < 3 else C["copper_sh"]
    s.ellipse(cx, cy + 6, rx, ry, under)
    top = C["steel"] if lv == 1 else body_fill(s, lv)
    s.ellipse(cx, cy, rx, ry, top)
    if lv == 2:
        s.ellipse(cx, cy, rx - 5, ry - 3.5, "none", stroke=C["copper"], sw=3)
    if lv == 3:
        scallop_trim(s, cx, cy + 1, rx - 1, ry, n=9, band_h=2.5, depth=3)
    well = (cx, cy + 1, rx * 0.74, ry * 0.68)
    s.ellipse(well[0], well[1], well[2], well[3], C["steel_hi"] if lv < 3 else C["copper_hi"], sw=s.iw)
    return well


def finish(s, lv, x, y, r=9):
    if lv == 3:
        s.glint(x, y, r)


# ---------------------------------------------------------------------------
# garnish and pieces

def rice_mound(s, x0, x1, base, peak, bumps=7, lv=1):
    """A mound of cooked rice: a fluffy dome of small bumps with grain marks."""
    cx, rx, h = (x0 + x1) / 2, (x1 - x0) / 2, base - peak

    def dome(k, ox, oy):
        pts = [(cx + ox + rx * k * math.cos(math.radians(a)), base + oy - h * k * math.sin(math.radians(180 - a)) * -1)
               for a in [180 + 180 * i / bumps for i in range(bumps + 1)]]
        parts = ["M", pts[0]]
        for (ax_, ay_), (bx, by) in zip(pts, pts[1:]):
            mx, my = (ax_ + bx) / 2, (ay_ + by) / 2
            ux, uy = mx - (cx + ox), my - (base + oy)
            n = math.hypot(ux, uy) or 1
            parts += ["Q", mx + ux / n * 6 * k, my + uy / n * 6 * k, bx, by]
        parts += ["Q", cx + ox, base + oy + 5 * k, pts[0][0], pts[0][1], "Z"]
        return d(*parts)

    s.path(dome(1, 0, 0), fill=C["grey"])
    s.fillp(dome(0.84, -rx * 0.1, -h * 0.08), C["rice"])
    s.path(dome(1, 0, 0))
    marks = []
    for fx, fy, a in ((0.3, 0.45, 30), (0.45, 0.28, -20), (0.58, 0.55, 15), (0.36, 0.72, -35), (0.7, 0.4, 40),
                      (0.22, 0.62, 70)):
        x, y = x0 + 2 * rx * fx, peak + h * fy
        ex, ey = polar(x, y, 4, a)
        marks += ["M", x, y, "L", ex, ey]
    s.line(d(*marks), C["grey"], sw=2.5)
    s.shine(d("M", x0 + rx * 0.45, peak + h * 0.3, "Q", x0 + rx * 0.6, peak + h * 0.12, x0 + rx * 0.85, peak + h * 0.06),
            w=3.5, op=0.9)


def cube(s, x, y, a, top, front, side, sw=None):
    """A small cube chunk (angular, raw) of size a at front-bottom-left (x, y)."""
    k = a * 0.45
    sw = sw or s.iw
    s.path(d("M", x, y - a, "L", x + k, y - a - k * 0.7, "L", x + a + k, y - a - k * 0.7, "L", x + a, y - a, "Z"), fill=top, sw=sw)
    s.path(d("M", x + a, y - a, "L", x + a + k, y - a - k * 0.7, "L", x + a + k, y - k * 0.7, "L", x + a, y, "Z"), fill=side, sw=sw)
    s.path(d("M", x, y - a, "L", x + a, y - a, "L", x + a, y, "L", x, y, "Z"), fill=front, sw=sw)


def chunk(s, x, y, r, fill, shade, sw=None):
    """A soft cooked chunk: a rounded blob with a shade crescent."""
    sw = sw or s.iw
    s.path(d("M", x - r, y, "C", x - r, y - r * 1.1, x + r * 0.4, y - r * 1.2, x + r, y - r * 0.4,
             "C", x + r * 1.3, y + r * 0.5, x + r * 0.2, y + r * 1.05, x - r * 0.4, y + r * 0.9,
             "C", x - r * 0.9, y + r * 0.75, x - r, y + r * 0.4, x - r, y, "Z"), fill=fill, sw=sw)
    s.fillp(d("M", x + r * 0.75, y - r * 0.2, "C", x + r * 0.95, y + r * 0.45, x + r * 0.2, y + r * 0.85, x - r * 0.35, y + r * 0.7,
              "C", x + r * 0.2, y + r * 0.45, x + r * 0.6, y + r * 0.2, x + r * 0.75, y - r * 0.2, "Z"), shade)
    s.shine(d("M", x - r * 0.55, y - r * 0.2, "Q", x - r * 0.4, y - r * 0.65, x, y - r * 0.7), w=2.2, op=0.6)


def pea(s, x, y, r=3.6):
    s.circle(x, y, r, C["chutney"], sw=2)


def swirl(s, x, y, w, color=C["cream"]):
    """A drizzle of cream over a curry."""
    s.path(d("M", x - w, y, "C", x - w * 0.5, y - w * 0.45, x - w * 0.1, y + w * 0.4, x + w * 0.35, y - w * 0.05,
             "C", x + w * 0.6, y - w * 0.3, x + w * 0.85, y - w * 0.1, x + w, y), stroke=INK, sw=6)
    s.path(d("M", x - w, y, "C", x - w * 0.5, y - w * 0.45, x - w * 0.1, y + w * 0.4, x + w * 0.35, y - w * 0.05,
             "C", x + w * 0.6, y - w * 0.3, x + w * 0.85, y - w * 0.1, x + w, y), stroke=color, sw=2.5)


def lemon(s, x, y, r):
    """A lemon wedge: a half disc with segments."""
    s.path(d("M", x - r, y, "A", r, r * 0.8, 0, 0, 0, x + r, y, "Z"), fill=C["curry"])
    s.path(d("M", x - r + 4, y + 0.5, "A", r - 4, r * 0.8 - 4, 0, 0, 0, x + r - 4, y + 0.5, "Z"),
           fill=mix(C["curry"], C["cream"], 0.5), sw=1.5)
    s.line(d("M", x, y + 1, "L", x, y + r * 0.8 - 5, "M", x, y + 1, "L", x - r * 0.5, y + r * 0.5,
             "M", x, y + 1, "L", x + r * 0.5, y + r * 0.5), C["curry"], sw=1.5)


def flecks(s, pts, color, r=1.8):
    for x, y in pts:
        s.circle(x, y, r, color, stroke=None)


def pomegranate(s, pts):
    for x, y in pts:
        s.circle(x, y, 2.6, C["awning"], sw=1.3)


def sev(s, pts):
    """Crunchy yellow noodle bits."""
    parts = []
    for x, y, a in pts:
        ex, ey = polar(x, y, 5, a)
        parts += ["M", x, y, "L", ex, ey]
    s.line(d(*parts), C["gold_sh"], sw=3)
    s.line(d(*parts), C["curry"], sw=1.6)


# ---------------------------------------------------------------------------
# dishes (128 x 128, pictures in the order bubble)

def curry_dish(lv, kind):
    s = food_svg(128, 128)
    ax, ay = 64, 116
    s.scaled(ax, ay, LV[lv])
    s.shadow(64, 114, 46, 5)
    if kind == "veg":
        inner = C["curry"]
    elif kind == "meat":
        inner = RED_GRAVY
    else:
        inner = RED_GRAVY
    ix, iy, irx, iry = bowl(s, lv, 64, 58, 54, 21, 48, inner)
    if kind == "mix":
        # the veg curry fills the left half of the bowl
        s.path(d("M", ix, iy - iry, "A", irx, iry, 0, 0, 0, ix, iy + iry,
                 "C", ix - 6, iy + 6, ix + 6, iy - 6, ix, iy - iry, "Z"), fill=C["curry"], sw=s.iw)
    # surface sheen on the curry
    if kind == "veg":
        s.fillp(d("M", 72, 50, "Q", 92, 44, 106, 54, "Q", 92, 52, 74, 55, "Z"), CURRY_HI)
    elif kind == "meat":
        s.fillp(d("M", 72, 50, "Q", 92, 44, 106, 54, "Q", 92, 52, 74, 55, "Z"), RED_GRAVY_HI)
    # rice sits at the back left (at the back centre for the mixed curry)
    if kind == "mix":
        rice_mound(s, 42, 86, 58, 30, lv=lv)
    else:
        rice_mound(s, 18, 66, 66, 30, lv=lv)

    def veg_pieces(xs):
        for i, (x, y) in enumerate(xs):
            if i % 3 == 0:
                cube(s, x - 5, y + 4, 9, POTATO, mix(POTATO, C["curry"], 0.4), C["curry"])
            elif i % 3 == 1:
                cube(s, x - 4, y + 4, 8, mix(CARROT, C["cream"], 0.3), CARROT, C["copper"])
            else:
                pea(s, x, y)

    def meat_pieces(xs):
        for x, y in xs:
            chunk(s, x, y, 7, MEAT_CHUNK, MEAT_CHUNK_SH)

    if kind == "veg":
        spots = [(78, 62), (94, 58), (86, 68), (102, 64), (72, 70), (96, 71)][:3 + lv]
        veg_pieces(spots)
    elif kind == "meat":
        spots = [(80, 60), (98, 60), (88, 70), (104, 68)][:2 + lv // 2 + (1 if lv == 3 else 0)]
        meat_pieces(spots)
    else:
        veg_pieces([(30, 62), (42, 70), (24, 68)][:1 + lv])
        meat_pieces([(94, 64), (104, 58), (84, 70)][:1 + (lv + 1) // 2])

    # garnish grows with the level
    if lv >= 2 and kind != "veg":
        swirl(s, 94, 55 if kind == "meat" else 72, 9)
    s.leaf(50, 36, 10, -30, sw=2)
    if lv >= 2:
        s.leaf(100 if kind != "mix" else 22, 52 if kind != "mix" else 58, 9, 200, sw=2)
        s.chilli(34 if kind != "mix" else 62, 30 if kind != "mix" else 28, 22, 30, sw=2)
    if lv == 3:
        s.leaf(62, 66 if kind != "mix" else 72, 8, -60, sw=2)
        s.chilli(96, 40, 20, 160, fill=C["awning"], sw=2)
        flecks(s, [(84, 52), (92, 66), (76, 66), (104, 60)], C["chutney"], r=1.6)
        finish(s, lv, 26, 26)
    s.close()
    return s


def crisp_ball(s, lv, x, y, r, topping=None, hole=True):
    """A golden hollow crisp ball, its top broken open (or sauced)."""
    if lv == 1:
        s.circle(x, y, r, CRISP)
        s.fillp(crescent(x, y, r - 2, 4), C["wood"], op=0.8)
        s.circle(x, y, r, "none")
    else:
        fill = s.rad([("0%", mix(CRISP, C["cream"], 0.5)), ("60%", CRISP), ("100%", C["wood"])], cx="35%", cy="30%", r="75%")
        s.circle(x, y, r, fill)
    if topping is None:
        if hole:
            s.ellipse(x + r * 0.05, y - r * 0.42, r * 0.5, r * 0.24, C["wood_sh"], sw=s.iw)
    else:
        col, sh = topping
        s.path(d("M", x - r * 0.8, y - r * 0.38, "A", r * 0.8, r * 0.42, 0, 0, 1, x + r * 0.8, y - r * 0.38,
                 "Q", x + r * 0.7, y - r * 0.05, x + r * 0.36, y - r * 0.12, "L", x + r * 0.36, y + r * 0.2,
                 "A", r * 0.14, r * 0.14, 0, 0, 1, x + r * 0.08, y + r * 0.2, "L", x + r * 0.08, y - r * 0.08,
                 "Q", x - r * 0.5, y - r * 0.02, x - r * 0.8, y - r * 0.38, "Z"), fill=col, sw=s.iw)
        s.fillp(d("M", x - r * 0.45, y - r * 0.5, "Q", x - r * 0.1, y - r * 0.78, x + r * 0.3, y - r * 0.62,
                  "Q", x - r * 0.05, y - r * 0.58, x - r * 0.45, y - r * 0.5, "Z"), WHITE, op=0.7)
    s.shine(d("M", x - r * 0.62, y + r * 0.05, "Q", x - r * 0.62, y + r * 0.4, x - r * 0.4, y + r * 0.55), w=3, op=0.7)


def crisp_ball_dish(lv, sauce):
    s = food_svg(128, 128)
    s.scaled(64, 116, LV[lv])
    s.shadow(64, 112, 50, 5)
    plate(s, lv, 64, 86, 58, 20)
    top = (C["cream"], YOG_SH) if sauce == "yoghurt" else (C["chutney"], C["teal_sh"])
    layouts = {
        1: [(64, 62, 19), (42, 76, 19), (86, 76, 19)],
        2: [(50, 60, 18), (78, 60, 18), (36, 78, 18), (64, 82, 18), (92, 78, 18)][:4],
        3: [(50, 58, 18), (78, 58, 18), (34, 78, 18), (64, 84, 18), (94, 78, 18)],
    }
    balls = layouts[lv]
    if lv == 2:
        balls = [(50, 60, 19), (78, 60, 19), (40, 80, 19), (88, 80, 19)]
    for x, y, r in balls:
        crisp_ball(s, lv, x, y, r, topping=top)
    if lv >= 2:
        if sauce == "yoghurt":
            flecks(s, [(46, 54), (55, 57), (82, 53), (74, 56), (40, 74), (90, 73), (64, 78)], C["curry_red"], r=1.6)
        else:
            sev(s, [(44, 52, 20), (82, 51, -30), (36, 73, 10), (86, 72, 40), (60, 76, -15)])
    if lv == 3:
        pomegranate(s, [(56, 54), (86, 56), (30, 74), (68, 78), (98, 72)])
        s.leaf(60, 40, 9, -70, sw=2)
        s.leaf(66, 40, 9, -20, sw=2)
        finish(s, lv, 106, 44)
    s.close()
    return s


def kulhad(s, lv, cx, top, h, wt, wb, with_tea=True):
    """A clay tea cup, wider at the mouth."""
    bot = top + h
    fill = C["copper"] if lv == 1 else s.lin([("0%", C["copper_hi"]), ("55%", C["copper"]), ("100%", C["copper_sh"])],
                                            x2="100%", y2="0%")
    body = d("M", cx - wt, top, "L", cx + wt, top, "L", cx + wb, bot - 8, "Q", cx + wb - 1, bot, cx + wb - 9, bot,
             "L", cx - wb + 9, bot, "Q", cx - wb + 1, bot, cx - wb, bot - 8, "Z")
    s.path(body, fill=fill)
    if lv == 1:
        s.fillp(d("M", cx + wt - 10, top + 6, "L", cx + wt - 3, top + 6, "L", cx + wb - 3, bot - 8, "Q", cx + wb - 4, bot - 3,
                  cx + wb - 10, bot - 3, "Z"), C["copper_sh"], op=0.8)
        s.path(body)
    if lv == 2:
        for f in (0.32, 0.42):
            yy = top + h * f
            ww = wt + (wb - wt) * f
            s.line(d("M", cx - ww + 2, yy, "L", cx + ww - 2, yy), C["cream"], sw=2.5)
    if lv == 3:
        yy = top + h * 0.45
        ww = wt + (wb - wt) * 0.45
        s.paisley(cx + 2, yy + 6, h * 0.09, fill=C["curry"], rot=-10, sw=2)
        s.scallops(cx - wt + 3, cx + wt - 3, top + 10, 6, 3, sw=2)
    rim = C["copper_hi"] if lv < 3 else C["curry"]
    s.ellipse(cx, top, wt, wt * 0.26, rim)
    if with_tea:
        s.ellipse(cx, top + 1.5, wt - 6, wt * 0.26 - 3.5, C["tea"], sw=s.iw)
        s.fillp(d("M", cx - wt * 0.45, top, "Q", cx - wt * 0.1, top - wt * 0.12, cx + wt * 0.3, top - 0.5,
                  "Q", cx - wt * 0.05, top + 2.5, cx - wt * 0.45, top, "Z"), C["wood_hi"])
    s.shine(d("M", cx - wt + 9, top + h * 0.22, "L", cx - wb + 9, bot - 12), w=5, op=0.6)
    if lv >= 2:
        s.shine(d("M", cx - wt + 18, top + h * 0.62, "L", cx - wt + 19, top + h * 0.72), w=3.5, op=0.5)


def saucer(s, lv, cx, cy, rx, ry):
    under = C["steel_sh"] if lv < 3 else C["copper_sh"]
    if lv == 3:
        s.path(d("M", cx - rx * 0.4, cy, "L", cx + rx * 0.4, cy, "L", cx + rx * 0.48, cy + ry + 8,
                 "L", cx - rx * 0.48, cy + ry + 8, "Z"), fill=C["curry"])
    s.ellipse(cx, cy + 4, rx, ry, under)
    s.ellipse(cx, cy, rx, ry, body_fill(s, lv) if lv > 1 else C["steel"])
    if lv == 3:
        scallop_trim(s, cx, cy + 1, rx - 1, ry, n=8, band_h=2, depth=2.5)
    s.ellipse(cx, cy, rx * 0.66, ry * 0.6, C["steel_hi"] if lv < 3 else C["copper_hi"], sw=s.iw)


def cardamom(s, x, y, a):
    ex, ey = polar(x, y, 10, a)
    nx, ny = math.cos(math.radians(a + 90)) * 4.5, math.sin(math.radians(a + 90)) * 4.5
    mx, my = (x + ex) / 2, (y + ey) / 2
    s.path(d("M", x, y, "Q", mx + nx, my + ny, ex, ey, "Q", mx - nx, my - ny, x, y, "Z"), fill=PISTACHIO, sw=2)


def cinnamon(s, x, y, length, a):
    ex, ey = polar(x, y, length, a)
    s.path(d("M", x, y, "L", ex, ey), stroke=INK, sw=9)
    s.path(d("M", x, y, "L", ex, ey), stroke=C["wood"], sw=5)
    s.path(d("M", x, y, "L", ex, ey), stroke=C["wood_hi"], sw=1.5)


def masala_tea_dish(lv):
    s = food_svg(128, 128)
    s.scaled(64, 116, LV[lv])
    s.shadow(64, 112, 44, 5)
    if lv >= 2:
        saucer(s, lv, 64, 100, 56, 14)
    kulhad(s, lv, 64, 34, 66, 32, 22)
    if lv == 3:
        cardamom(s, 20, 102, -20)
        cardamom(s, 98, 104, 10)
        cinnamon(s, 96, 96, 22, -15)
        finish(s, lv, 100, 28)
    s.close()
    return s


def skewer_pieces(s, lv, x0, step, y, n, r):
    """Chunks along a stick: meat, then pepper and onion from L2."""
    for i in range(n):
        x = x0 + i * step
        kind = "meat"
        if lv >= 2 and i % 2 == 1:
            kind = "pepper" if (i // 2) % 2 == 0 else "onion"
        if kind == "meat":
            fill = COOKED if lv < 3 else s.rad([("0%", COOKED_HI), ("70%", COOKED), ("100%", C["tea"])], cx="35%", cy="30%")
            s.rect(x - r, y - r, 2 * r, 2 * r, r * 0.45, fill)
            s.fillp(d("M", x + r * 0.55, y - r * 0.6, "L", x + r * 0.8, y - r * 0.5, "L", x + r * 0.8, y + r * 0.5,
                      "Q", x + r * 0.8, y + r * 0.8, x + r * 0.5, y + r * 0.8, "L", x - r * 0.6, y + r * 0.8,
                      "L", x - r * 0.5, y + r * 0.55, "Z"), C["tea"], op=0.9)
            s.line(d("M", x - r * 0.5, y - r * 0.2, "L", x - r * 0.05, y + r * 0.4, "M", x + r * 0.05, y - r * 0.55,
                     "L", x + r * 0.5, y + r * 0.05), INK, sw=2.5, op=0.75)
            s.shine(d("M", x - r * 0.55, y - r * 0.62, "L", x + r * 0.1, y - r * 0.62), w=3, op=0.7)
        elif kind == "pepper":
            s.rect(x - r * 0.55, y - r * 0.9, r * 1.1, r * 1.8, r * 0.35, C["chutney"])
            s.shine(d("M", x - r * 0.2, y - r * 0.5, "L", x - r * 0.2, y + r * 0.3), w=2.5, op=0.6)
        else:
            s.rect(x - r * 0.5, y - r * 0.85, r * 1.0, r * 1.7, r * 0.4, mix(C["cream"], C["awning"], 0.18))
            s.line(d("M", x, y - r * 0.6, "L", x, y + r * 0.6), mix(C["awning"], C["cream"], 0.4), sw=2)


def skewer_dish(lv):
    s = food_svg(128, 128)
    s.scaled(64, 116, LV[lv])
    s.shadow(64, 112, 50, 5)
    plate(s, lv, 64, 84, 58, 21)
    if lv == 3:
        lemon(s, 96, 90, 12)
        s.leaf(26, 88, 10, 200, sw=2)
        s.leaf(30, 92, 9, 150, sw=2)
    s.open("rotate(-18 64 70)")
    s.path(d("M", 8, 70, "L", 122, 70), stroke=INK, sw=8)
    s.path(d("M", 8, 70, "L", 122, 70), stroke=C["wood_hi"], sw=3.5)
    n = {1: 3, 2: 5, 3: 5}[lv]
    step = {1: 26, 2: 19, 3: 19}[lv]
    skewer_pieces(s, lv, 64 - step * (n - 1) / 2, step, 68, n, 12 if lv == 1 else 11.5)
    s.close()
    if lv >= 2:
        flecks(s, [(44, 66), (62, 60), (82, 52), (54, 78)], C["chutney"], r=1.7)
    finish(s, lv, 22, 40)
    s.close()
    return s


DISHES = {
    "dish_vegetable_curry": lambda lv: curry_dish(lv, "veg"),
    "dish_meat_curry": lambda lv: curry_dish(lv, "meat"),
    "dish_mix_curry": lambda lv: curry_dish(lv, "mix"),
    "dish_yoghurt_crisp_ball": lambda lv: crisp_ball_dish(lv, "yoghurt"),
    "dish_chutney_crisp_ball": lambda lv: crisp_ball_dish(lv, "chutney"),
    "dish_masala_tea": masala_tea_dish,
    "dish_skewer": skewer_dish,
}


# ---------------------------------------------------------------------------
# kitchen food

def small_bowl(lv, paint, w=128, h=96):
    s = food_svg(w, h)
    cx = w / 2
    s.scaled(cx, h - 6, LV[lv])
    s.shadow(cx, h - 8, w * 0.36, 4)
    ix, iy, irx, iry = bowl(s, lv, cx, 46, w * 0.4, 15, h - 8 - 46 - 10, paint[0])
    paint[1](s, lv, ix, iy, irx, iry)
    s.close()
    return s


def yoghurt_top(s, lv, ix, iy, irx, iry):
    s.fillp(d("M", ix - irx * 0.7, iy - 2, "Q", ix - irx * 0.2, iy - iry - 2, ix + irx * 0.5, iy - 3, "Q", ix, iy, ix - irx * 0.7, iy - 2, "Z"), WHITE, op=0.8)
    if lv == 1:
        s.line(d("M", ix - 14, iy + 2, "Q", ix - 4, iy - 6, ix + 6, iy, "Q", ix + 12, iy + 4, ix + 18, iy - 1), YOG_SH, sw=2.5)
    if lv >= 2:
        # a soft swirl peak
        s.path(d("M", ix - 16, iy + 2, "C", ix - 18, iy - 10, ix - 4, iy - 12, ix, iy - 20, "C", ix + 6, iy - 12, ix + 18, iy - 8,
                 ix + 16, iy + 2, "Q", ix, iy + 7, ix - 16, iy + 2, "Z"), fill=C["cream"], sw=s.iw)
        s.line(d("M", ix - 9, iy - 4, "Q", ix + 2, iy - 1, ix + 9, iy - 6), YOG_SH, sw=2)
    if lv == 3:
        s.leaf(ix + 2, iy - 18, 10, -40, sw=2)
        s.leaf(ix + 2, iy - 18, 9, -130, sw=2)
        flecks(s, [(ix - 24, iy + 3), (ix + 26, iy + 1)], C["curry_red"], r=1.8)
        s.glint(ix - irx - 4, iy - 14, 8)


def chutney_top(s, lv, ix, iy, irx, iry):
    s.fillp(d("M", ix - irx * 0.7, iy - 2, "Q", ix - irx * 0.2, iy - iry - 2, ix + irx * 0.5, iy - 3, "Q", ix, iy, ix - irx * 0.7, iy - 2, "Z"),
            CHUTNEY_HI, op=0.9)
    flecks(s, [(ix - 10, iy + 3), (ix + 12, iy - 2), (ix + 24, iy + 4)][:lv + 0], C["teal_sh"], r=2)
    if lv >= 2:
        # a spoon resting in it
        s.path(d("M", ix + 8, iy - 2, "L", ix + 42, iy - 24), stroke=INK, sw=8)
        s.path(d("M", ix + 8, iy - 2, "L", ix + 42, iy - 24), stroke=C["steel"] if lv == 2 else C["curry"], sw=4)
    if lv == 3:
        s.leaf(ix - 18, iy - 2, 11, -150, sw=2)
        s.leaf(ix - 18, iy - 2, 10, -70, sw=2)
        s.glint(ix - irx - 4, iy - 14, 8)


def curry_top(kind):
    def paint(s, lv, ix, iy, irx, iry):
        hi = CURRY_HI if kind == "veg" else RED_GRAVY_HI
        s.fillp(d("M", ix - irx * 0.7, iy - 2, "Q", ix - irx * 0.2, iy - iry - 2, ix + irx * 0.5, iy - 3, "Q", ix, iy, ix - irx * 0.7, iy - 2, "Z"), hi)
        if kind == "veg":
            pts = [(ix - 18, iy + 2), (ix + 4, iy - 3), (ix + 22, iy + 3), (ix - 6, iy + 6), (ix + 12, iy + 7)][:2 + lv]
            for i, (x, y) in enumerate(pts):
                if i % 3 == 0:
                    cube(s, x - 4, y + 4, 8, POTATO, mix(POTATO, C["curry"], 0.4), C["curry"])
                elif i % 3 == 1:
                    cube(s, x - 4, y + 4, 7, mix(CARROT, C["cream"], 0.3), CARROT, C["copper"])
                else:
                    pea(s, x, y, 3.4)
        else:
            for x, y in [(ix - 16, iy + 1), (ix + 10, iy - 2), (ix + 24, iy + 4), (ix - 2, iy + 6)][:1 + lv]:
                chunk(s, x, y, 6.5, MEAT_CHUNK, MEAT_CHUNK_SH)
            if lv >= 2:
                swirl(s, ix - 2, iy - 4, 10)
        if lv >= 2:
            s.leaf(ix + irx * 0.55, iy - 4, 8, 200, sw=2)
        if lv == 3:
            s.leaf(ix - irx * 0.3, iy - 6, 8, -40, sw=2)
            s.chilli(ix - irx * 0.75, iy - 14, 20, 20, sw=2)
            s.glint(ix + irx + 6, iy - 16, 8)
    return paint


def rice_food(lv):
    s = food_svg(128, 112)
    s.scaled(64, 106, LV[lv])
    s.shadow(64, 104, 44, 4)
    ix, iy, irx, iry = bowl(s, lv, 64, 62, 50, 16, 32, C["rice"])
    rice_mound(s, 24, 104, 66, 26 - (lv - 1) * 3, bumps=7, lv=lv)
    if lv >= 2:
        s.leaf(64, 26 - (lv - 1) * 3, 11, -60, sw=2)
    if lv == 3:
        s.leaf(64, 20, 10, -130, sw=2)
        s.line(d("M", 40, 40, "l", 6, 3, "M", 84, 38, "l", 5, -3, "M", 52, 52, "l", 6, -2, "M", 78, 54, "l", 5, 3),
               C["gold_sh"], sw=2.5)
        s.glint(22, 34, 8)
    s.close()
    return s


def raw_rice_food(lv):
    """A jute sack, open at the top, heaped with pale angular grains."""
    s = food_svg(128, 112)
    s.scaled(64, 106, LV[lv])
    s.shadow(64, 104, 44, 4)
    sack_fill = C["wood_hi"] if lv == 1 else s.lin([("0%", mix(C["wood_hi"], C["cream"], 0.3)), ("100%", C["wood"])])
    body = d("M", 28, 44, "C", 18, 62, 16, 88, 26, 100, "Q", 64, 108, 102, 100, "C", 112, 88, 110, 62, 100, 44, "Z")
    s.path(body, fill=sack_fill)
    if lv == 1:
        s.fillp(d("M", 92, 52, "C", 102, 66, 104, 86, 96, 96, "Q", 80, 100, 70, 100, "Q", 92, 86, 92, 52, "Z"), C["wood"], op=0.9)
        s.path(body)
    # weave marks
    s.line(d("M", 34, 66, "Q", 64, 72, 94, 66, "M", 30, 84, "Q", 64, 90, 98, 84), C["wood_sh"], sw=2, op=0.6)
    if lv >= 2:
        s.path(d("M", 22, 60, "Q", 64, 70, 106, 60), stroke=INK, sw=10)
        s.path(d("M", 22, 60, "Q", 64, 70, 106, 60), stroke=C["copper"] if lv == 2 else C["curry"], sw=5)
    if lv == 3:
        s.paisley(64, 80, 7, fill=C["curry"], rot=-20, sw=2)
    # the open mouth, folded over
    s.path(d("M", 22, 44, "Q", 64, 32, 106, 44, "Q", 108, 52, 100, 52, "Q", 64, 60, 28, 52, "Q", 20, 52, 22, 44, "Z"),
           fill=C["wood_hi"] if lv < 3 else mix(C["wood_hi"], C["curry"], 0.3))
    # the grains heaped in the mouth
    heap = d("M", 30, 46, "L", 40, 32, "L", 52, 26, "L", 64, 22 - lv, "L", 78, 26, "L", 90, 32, "L", 98, 46, "Q", 64, 52, 30, 46, "Z")
    s.path(heap, fill=mix(C["rice"], C["grey"], 0.25))
    grains = []
    for i, (x, y, a) in enumerate(((44, 38, 20), (56, 32, -30), (66, 36, 60), (78, 34, 10), (86, 40, -40), (50, 44, 80),
                                   (62, 28, 0), (72, 44, -70), (40, 44, -10))):
        ex, ey = polar(x, y, 5, a)
        grains += ["M", x, y, "L", ex, ey]
    s.line(d(*grains), C["grey_text"], sw=2.2, op=0.55)
    s.shine(d("M", 30, 62, "Q", 26, 78, 30, 92), w=5, op=0.5)
    if lv >= 2:
        s.shine(d("M", 46, 30, "L", 56, 26), w=3, op=0.8)
    if lv == 3:
        s.glint(106, 28, 8)
    s.close()
    return s


def dough_food(lv):
    s = food_svg(128, 96)
    s.scaled(64, 88, LV[lv])
    s.shadow(64, 86, 42, 5)
    if lv == 1:
        # a lumpy, uneven ball
        body = d("M", 24, 72, "C", 14, 50, 34, 30, 56, 32, "C", 66, 24, 92, 28, 100, 46, "C", 112, 58, 108, 80, 88, 84,
                 "Q", 60, 92, 36, 84, "Q", 24, 82, 24, 72, "Z")
        s.path(body, fill=DOUGH)
        s.fillp(d("M", 96, 52, "C", 104, 64, 100, 78, 86, 80, "Q", 64, 86, 44, 82, "Q", 80, 76, 96, 52, "Z"), DOUGH_SH, op=0.8)
        s.path(body)
        s.line(d("M", 52, 44, "Q", 58, 40, 64, 44), DOUGH_SH, sw=2.5)
        s.shine(d("M", 34, 58, "Q", 38, 46, 48, 42), w=5, op=0.7)
    else:
        fill = s.rad([("0%", mix(DOUGH, WHITE, 0.5)), ("60%", DOUGH), ("100%", DOUGH_SH)], cx="35%", cy="30%", r="75%")
        s.ellipse(64, 60, 44, 28, fill)
        s.line(d("M", 74, 38, "Q", 90, 42, 94, 56), DOUGH_SH, sw=3)
        s.shine(d("M", 32, 58, "Q", 36, 44, 52, 38), w=5, op=0.7)
        s.shine(d("M", 60, 38, "L", 66, 37), w=3.5, op=0.6)
        flecks(s, [(50, 48), (72, 44), (84, 52), (40, 66), (90, 66)], WHITE, r=2)
    if lv == 3:
        flecks(s, [(52, 44), (61, 52), (79, 47), (56, 66), (72, 62), (44, 58), (86, 62), (67, 44)], INK, r=1.4)
        s.fillp(d("M", 40, 40, "Q", 64, 30, 88, 40, "Q", 64, 36, 40, 40, "Z"), WHITE, op=0.8)
        s.glint(96, 30, 8)
    s.close()
    return s


def flatbread(s, lv, cx, cy, rx, ry):
    """A round flatbread, slightly puffed, with char spots."""
    s.ellipse(cx, cy + 5, rx, ry, C["wood"])
    fill = BREAD if lv == 1 else s.rad([("0%", mix(BREAD, C["cream"], 0.45)), ("65%", BREAD), ("100%", C["wood_hi"])], cx="40%", cy="35%", r="70%")
    s.ellipse(cx, cy, rx, ry, fill)
    spots = [(-0.45, -0.2, 0.13), (0.2, -0.35, 0.1), (0.5, 0.1, 0.12), (-0.1, 0.3, 0.11), (-0.6, 0.3, 0.08), (0.15, 0.05, 0.07),
             (0.62, -0.3, 0.07)]
    for fx, fy, fr in spots[:4 + lv]:
        s.ellipse(cx + fx * rx, cy + fy * ry, fr * rx, fr * rx * 0.55, CHAR, stroke=None, op=0.85)
    # puffed bubbles
    for fx, fy in ((-0.25, -0.05), (0.35, 0.25)):
        s.ellipse(cx + fx * rx, cy + fy * ry, rx * 0.1, ry * 0.12, mix(BREAD, C["cream"], 0.5), sw=2)


def big_pancake_food(lv):
    s = food_svg(192, 128)
    s.scaled(96, 118, LV[lv])
    s.shadow(96, 112, 80, 7)
    flatbread(s, lv, 96, 64, 86, 42)
    s.shine(d("M", 30, 52, "Q", 44, 34, 72, 28), w=5, op=0.6)
    if lv >= 2:
        # brushed butter
        s.shine(d("M", 90, 40, "Q", 110, 36, 128, 42), w=4, op=0.55, color=C["cream"])
        flecks(s, [(70, 56), (120, 70), (98, 84), (60, 76)], C["chutney"], r=2.2)
    if lv == 3:
        flecks(s, [(84, 50), (136, 56), (110, 60), (76, 80), (140, 80), (54, 62)], C["cream"], r=2.6)
        s.leaf(104, 72, 11, -30, sw=2)
        s.leaf(100, 72, 10, 220, sw=2)
        s.glint(168, 34, 10)
    s.close()
    return s


def pancake_food(lv):
    """A wedge cut from the big pancake."""
    s = food_svg(128, 96)
    s.scaled(64, 88, LV[lv])
    s.shadow(64, 84, 46, 5)
    tip = (26, 70)
    a0, a1 = -28, 22
    r = 88
    rx, ry = 1.0, 0.55
    def pt(a):
        return (tip[0] + r * math.cos(math.radians(a)) * rx, tip[1] + r * math.sin(math.radians(a)) * ry)
    p0, p1 = pt(a0), pt(a1)
    edge = d("M", tip, "L", p0, "A", r * rx, r * ry, 0, 0, 1, p1, "Z")
    s.path(d("M", tip[0], tip[1] + 5, "L", p0[0], p0[1] + 5, "A", r * rx, r * ry, 0, 0, 1, p1[0], p1[1] + 5,
             "L", tip[0], tip[1] + 5, "Z"), fill=C["wood"])
    fill = BREAD if lv == 1 else s.lin([("0%", mix(BREAD, C["cream"], 0.45)), ("100%", BREAD)], x2="100%", y2="0%")
    s.path(edge, fill=fill)
    for fx, fy, fr in ((0.45, -0.05, 6), (0.75, 0.15, 7), (0.68, -0.22, 5), (0.88, -0.05, 5))[:2 + lv]:
        s.ellipse(tip[0] + fx * r, tip[1] + fy * r * 0.55, fr, fr * 0.6, CHAR, stroke=None, op=0.85)
    s.ellipse(tip[0] + 0.58 * r, tip[1] + 0.12 * r * 0.55, 6, 4, mix(BREAD, C["cream"], 0.5), sw=2)
    s.shine(d("M", 40, 62, "L", 92, 48), w=4, op=0.6)
    if lv >= 2:
        flecks(s, [(60, 66), (86, 72), (98, 58)], C["chutney"], r=2)
    if lv == 3:
        flecks(s, [(72, 60), (104, 66), (80, 80)], C["cream"], r=2.4)
        s.leaf(84, 62, 9, -40, sw=2)
        s.glint(110, 30, 8)
    s.close()
    return s


def crisp_ball_food(lv):
    s = food_svg(96, 96)
    s.scaled(48, 90, LV[lv])
    s.shadow(48, 88, 30, 4)
    crisp_ball(s, lv, 48, 54, 32, hole=True)
    if lv >= 2:
        # the filling peeks out of the hole: potato and chickpeas
        s.path(d("M", 36, 42, "Q", 40, 32, 50, 33, "Q", 62, 32, 64, 41, "Q", 50, 46, 36, 42, "Z"), fill=POTATO, sw=2)
        s.circle(57, 37, 3.2, C["wood"], sw=1.5)
        flecks(s, [(44, 38), (49, 41)], C["awning"], r=1.4)
    if lv == 3:
        s.leaf(52, 36, 8, -60, sw=2)
        flecks(s, [(30, 60), (62, 70), (40, 72)], C["wood_sh"], r=1.6)
        s.glint(80, 26, 8)
    s.close()
    return s


def masala_tea_food(lv):
    s = food_svg(96, 112)
    s.scaled(48, 106, LV[lv])
    s.shadow(48, 104, 32, 4)
    kulhad(s, lv, 48, 26, 74, 36, 26)
    if lv == 3:
        s.glint(84, 22, 8)
    s.close()
    return s


def ice_cream_food(lv):
    """A waffle cone with a soft scoop: taller and dressed up by level."""
    s = food_svg(96, 128)
    s.scaled(48, 122, LV[lv])
    s.shadow(48, 120, 18, 3)
    cone = d("M", 24, 60, "L", 72, 60, "L", 50, 118, "Q", 48, 121, 46, 118, "Z")
    s.path(cone, fill=C["wood_hi"] if lv == 1 else s.lin([("0%", C["wood_hi"]), ("100%", C["wood"])], x2="100%", y2="0%"))
    s.line(d("M", 30, 66, "L", 56, 98, "M", 42, 62, "L", 64, 88, "M", 58, 62, "L", 68, 74, "M", 66, 66, "L", 40, 98,
             "M", 54, 62, "L", 34, 84, "M", 40, 62, "L", 30, 72), C["wood_sh"], sw=2)
    s.path(cone)
    if lv >= 2:
        s.rect(22, 56, 52, 9, 4.5, C["wood"] if lv == 2 else C["curry"])
    cream = C["cream"]
    if lv == 1:
        s.path(d("M", 22, 60, "C", 16, 44, 30, 30, 48, 30, "C", 66, 30, 80, 44, 74, 60,
                 "Q", 66, 56, 60, 62, "Q", 52, 56, 44, 62, "Q", 36, 56, 22, 60, "Z"), fill=cream)
        s.shine(d("M", 30, 48, "Q", 32, 40, 40, 37), w=4, op=0.8)
    else:
        # a tiered swirl
        s.path(d("M", 20, 60, "C", 14, 50, 22, 42, 34, 42, "L", 62, 42, "C", 74, 42, 82, 50, 76, 60,
                 "Q", 64, 56, 56, 62, "Q", 46, 56, 38, 62, "Q", 30, 56, 20, 60, "Z"), fill=cream)
        s.path(d("M", 28, 44, "C", 24, 34, 32, 28, 42, 28, "L", 56, 28, "C", 66, 28, 72, 36, 68, 44, "Z"), fill=cream)
        top = 14 if lv == 3 else 18
        s.path(d("M", 38, 30, "C", 36, 22, 44, top, 52, top - 2, "C", 52, top + 4, 62, 22, 58, 30, "Z"), fill=cream)
        s.line(d("M", 30, 50, "Q", 48, 56, 66, 50), YOG_SH, sw=2)
        s.shine(d("M", 28, 52, "Q", 28, 46, 34, 46), w=3.5, op=0.8)
        s.shine(d("M", 34, 38, "Q", 36, 33, 42, 32), w=3, op=0.8)
        flecks(s, [(40, 48), (58, 52), (50, 36), (64, 46)], PISTACHIO, r=2.2)
    if lv == 3:
        s.line(d("M", 54, 8, "Q", 56, 4, 60, 2), C["chutney"], sw=2.5)
        s.circle(52, 12, 6, C["awning"])
        s.shine(d("M", 50, 10, "L", 50.5, 10), w=2.5, op=0.9)
        s.path(d("M", 68, 36, "L", 84, 18), stroke=INK, sw=8)
        s.path(d("M", 68, 36, "L", 84, 18), stroke=C["curry"], sw=4)
        s.glint(20, 24, 7)
    s.close()
    return s


def masala_food(lv):
    s = food_svg(96, 96)
    s.scaled(48, 90, LV[lv])
    s.shadow(48, 86, 32, 4)
    ix, iy, irx, iry = bowl(s, lv, 48, 52, 38, 12, 28, MASALA, rim_inset=4)
    heap = d("M", ix - irx + 2, iy + 1, "C", ix - irx * 0.6, iy - 10, ix - 10, iy - 24, ix, iy - 25,
             "C", ix + 10, iy - 24, ix + irx * 0.6, iy - 10, ix + irx - 2, iy + 1, "Q", ix, iy + iry, ix - irx + 2, iy + 1, "Z")
    s.path(heap, fill=MASALA)
    s.fillp(d("M", ix - irx * 0.6, iy - 4, "C", ix - irx * 0.4, iy - 14, ix - 8, iy - 22, ix, iy - 22,
              "C", ix - 6, iy - 16, ix - 10, iy - 8, ix - irx * 0.6, iy - 4, "Z"), MASALA_HI)
    flecks(s, [(ix - 8, iy - 8), (ix + 6, iy - 14), (ix + 12, iy - 4), (ix - 16, iy - 2), (ix + 2, iy - 2)], C["curry"], r=1.6)
    if lv >= 2:
        # whole spices beside the heap: a star anise
        sx, sy = ix + 20, iy - 2
        s.path(s.star(sx, sy, 8, 3.2, n=8), fill=C["tea"], sw=2)
        s.circle(sx, sy, 1.8, C["wood_hi"], stroke=None)
    if lv == 3:
        cinnamon(s, ix - 28, iy - 8, 16, -25)
        s.glint(84, 24, 7)
    s.close()
    return s


def food_plate(lv, w=128, h=96, rx=54, ry=17, cy=64):
    s = food_svg(w, h)
    s.scaled(w / 2, h - 6, LV[lv])
    s.shadow(w / 2, h - 10, rx * 0.9, 4)
    well = plate(s, lv, w / 2, cy, rx, ry)
    return s, well


def vegetable_food(lv):
    """Chopped vegetables heaped on a plate: pale, angular cubes."""
    s, (cx, cy, _, _) = food_plate(lv)
    pieces = [(-30, 4, "potato"), (-12, 8, "carrot"), (8, 6, "bean"), (26, 6, "potato"), (-22, -6, "carrot"),
              (-2, -8, "potato"), (16, -6, "carrot"), (-8, -18, "bean"), (6, 16, "onion"), (34, -4, "onion"),
              (-38, -4, "bean"), (10, -20, "potato")]
    n = {1: 7, 2: 9, 3: 12}[lv]
    for dx, dy, kind in sorted(pieces[:n], key=lambda p: p[1]):
        x, y = cx + dx, cy + dy
        if kind == "potato":
            cube(s, x - 6, y + 6, 11, mix(POTATO, WHITE, 0.3), POTATO, mix(POTATO, C["curry"], 0.5))
        elif kind == "carrot":
            cube(s, x - 6, y + 6, 10, mix(CARROT, C["cream"], 0.35), CARROT, C["copper"])
        elif kind == "onion":
            cube(s, x - 5, y + 5, 9, mix(C["cream"], C["awning"], 0.1), mix(C["cream"], C["awning"], 0.22),
                 mix(C["cream"], C["awning"], 0.35))
        else:
            s.path(d("M", x - 9, y + 2, "L", x + 9, y - 4), stroke=INK, sw=9)
            s.path(d("M", x - 9, y + 2, "L", x + 9, y - 4), stroke=C["chutney"], sw=5)
            s.line(d("M", x - 6, y, "L", x + 5, y - 4), CHUTNEY_HI, sw=1.5)
    if lv == 3:
        s.leaf(cx + 24, cy - 14, 10, -50, sw=2)
        s.glint(cx + 48, cy - 36, 8)
    s.close()
    return s


def raw_vegetables_food(lv):
    """Whole vegetables: a tomato, an onion, a carrot, then a chilli and a potato."""
    s, (cx, cy, _, _) = food_plate(lv)
    # carrot lying at the back
    s.path(d("M", cx - 40, cy - 10, "Q", cx - 38, cy - 20, cx - 28, cy - 20, "L", cx + 30, cy - 14, "Q", cx + 34, cy - 12, cx + 30, cy - 10,
             "L", cx - 30, cy - 2, "Q", cx - 40, cy - 2, cx - 40, cy - 10, "Z"), fill=CARROT)
    s.line(d("M", cx - 18, cy - 14, "l", 2, 5, "M", cx, cy - 12, "l", 2, 4, "M", cx + 16, cy - 12, "l", 1, 3), C["copper"], sw=2)
    s.leaf(cx - 40, cy - 12, 14, 200, sw=2)
    s.leaf(cx - 40, cy - 12, 13, 160, sw=2)
    if lv >= 2:
        s.chilli(cx + 10, cy - 24, 34, 10, sw=2)
    # onion
    s.path(d("M", cx + 22, cy + 10, "C", cx + 4, cy + 10, cx + 4, cy - 12, cx + 22, cy - 14, "Q", cx + 24, cy - 22, cx + 27, cy - 24,
             "Q", cx + 28, cy - 16, cx + 30, cy - 14, "C", cx + 46, cy - 12, cx + 46, cy + 10, cx + 26, cy + 10, "Z"),
           fill=mix(C["awning"], C["cream"], 0.55))
    s.line(d("M", cx + 18, cy - 8, "Q", cx + 14, cy, cx + 20, cy + 6, "M", cx + 34, cy - 8, "Q", cx + 38, cy, cx + 32, cy + 6),
           mix(C["awning"], C["cream"], 0.2), sw=2)
    if lv == 3:
        # a potato
        s.path(d("M", cx - 44, cy + 8, "C", cx - 46, cy - 4, cx - 30, cy - 6, cx - 22, cy - 2, "C", cx - 14, cy + 4, cx - 22, cy + 14,
                 cx - 32, cy + 14, "C", cx - 40, cy + 14, cx - 44, cy + 12, cx - 44, cy + 8, "Z"), fill=C["wood_hi"])
        flecks(s, [(cx - 36, cy + 4), (cx - 28, cy + 8)], C["wood_sh"], r=1.4)
    # tomato in front
    tx, ty, tr = cx - 8, cy + 4, 17
    fill = C["awning"] if lv == 1 else s.rad([("0%", mix(C["awning"], WHITE, 0.35)), ("60%", C["awning"]), ("100%", C["awning_sh"])])
    s.circle(tx, ty, tr, fill)
    if lv == 1:
        s.fillp(crescent(tx, ty, tr - 2, 4), C["awning_sh"], op=0.8)
        s.circle(tx, ty, tr, "none")
    s.path(s.star(tx, ty - tr + 3, 8, 3, n=5), fill=C["chutney"], sw=2)
    s.shine(d("M", tx - 10, ty - 4, "Q", tx - 10, ty - 10, tx - 5, ty - 12), w=3.5, op=0.8)
    if lv == 3:
        s.glint(cx + 50, cy - 38, 8)
    s.close()
    return s


def meat_block_food(lv):
    """Raw meat cubes (angular, pale pink) on a plate."""
    s, (cx, cy, _, _) = food_plate(lv)
    spots = [(-28, 4), (-4, 8), (20, 4), (-16, -8), (8, -8), (32, -6), (-36, -8), (-4, -20)]
    n = {1: 4, 2: 6, 3: 8}[lv]
    for dx, dy in sorted(spots[:n], key=lambda p: p[1]):
        x, y = cx + dx, cy + dy
        cube(s, x - 8, y + 8, 15, RAW_MEAT_HI, RAW_MEAT, RAW_MEAT_SH)
        s.line(d("M", x - 6, y - 2, "Q", x - 1, y + 1, x + 4, y - 3), C["cream"], sw=2)
    if lv >= 2:
        s.leaf(cx + 40, cy + 6, 10, -30, sw=2)
    if lv == 3:
        flecks(s, [(cx - 20, cy - 14), (cx + 12, cy - 16), (cx + 24, cy - 2), (cx - 2, cy)], INK, r=1.3)
        s.glint(cx + 48, cy - 34, 8)
    s.close()
    return s


def raw_meat_food(lv):
    """A raw cut with a fat edge and marbling on a plate."""
    s, (cx, cy, _, _) = food_plate(lv)
    slab = d("M", cx - 40, cy - 2, "C", cx - 44, cy - 20, cx - 20, cy - 26, cx, cy - 22, "C", cx + 22, cy - 28, cx + 44, cy - 16, cx + 40, cy,
             "C", cx + 38, cy + 14, cx + 16, cy + 16, cx - 4, cy + 12, "C", cx - 24, cy + 16, cx - 38, cy + 12, cx - 40, cy - 2, "Z")
    s.path(d("M", cx - 40, cy + 4, "C", cx - 38, cy + 18, cx - 24, cy + 22, cx - 4, cy + 18, "C", cx + 16, cy + 22, cx + 38, cy + 20, cx + 40, cy + 6,
             "L", cx + 40, cy, "L", cx - 40, cy - 2, "Z"), fill=RAW_MEAT_SH)
    fill = RAW_MEAT if lv == 1 else s.rad([("0%", RAW_MEAT_HI), ("70%", RAW_MEAT), ("100%", RAW_MEAT_SH)], cx="35%", cy="30%")
    s.path(slab, fill=fill)
    # the fat edge along the top
    s.path(d("M", cx - 38, cy - 12, "C", cx - 30, cy - 24, cx - 10, cy - 24, cx, cy - 20, "C", cx + 18, cy - 26, cx + 36, cy - 20, cx + 40, cy - 10),
           stroke=INK, sw=9)
    s.path(d("M", cx - 38, cy - 12, "C", cx - 30, cy - 24, cx - 10, cy - 24, cx, cy - 20, "C", cx + 18, cy - 26, cx + 36, cy - 20, cx + 40, cy - 10),
           stroke=C["cream"], sw=4.5)
    marbling = ["M", cx - 24, cy - 4, "Q", cx - 14, cy - 10, cx - 4, cy - 4, "M", cx + 6, cy + 4, "Q", cx + 16, cy - 4, cx + 28, cy - 2]
    if lv >= 2:
        marbling += ["M", cx - 20, cy + 6, "Q", cx - 12, cy + 2, cx - 6, cy + 6, "M", cx + 14, cy - 12, "Q", cx + 20, cy - 14, cx + 26, cy - 10]
    s.line(d(*marbling), mix(C["cream"], RAW_MEAT, 0.25), sw=2.5)
    s.shine(d("M", cx - 32, cy - 2, "Q", cx - 30, cy - 10, cx - 22, cy - 12), w=3.5, op=0.6)
    if lv >= 2:
        s.leaf(cx + 30, cy + 10, 11, -20, sw=2)
        s.leaf(cx + 30, cy + 10, 10, 40, sw=2)
    if lv == 3:
        flecks(s, [(cx - 10, cy - 12), (cx + 4, cy + 8), (cx - 26, cy + 4), (cx + 20, cy - 10), (cx + 30, cy - 2),
                   (cx - 4, cy - 6), (cx + 12, cy - 16), (cx - 18, cy - 14)], WHITE, r=1.6)
        s.glint(cx + 48, cy - 34, 8)
    s.close()
    return s


def skewer_food(lv):
    s = food_svg(208, 48)
    s.scaled(104, 46, LV[lv])
    s.shadow(104, 43, 86, 3)
    s.path(d("M", 6, 24, "L", 202, 24), stroke=INK, sw=8.5)
    s.path(d("M", 6, 24, "L", 202, 24), stroke=C["wood_hi"], sw=4)
    if lv == 3:
        s.rect(178, 17, 22, 14, 5, C["curry"], sw=2.5)
    n = {1: 4, 2: 7, 3: 7}[lv]
    step = {1: 38, 2: 22, 3: 22}[lv]
    skewer_pieces(s, lv, 90 - step * (n - 1) / 2, step, 23, n, 14 if lv == 1 else 13.5)
    if lv >= 2:
        flecks(s, [(38, 18), (84, 14), (124, 20), (150, 14)], C["chutney"], r=1.7)
    if lv == 3:
        flecks(s, [(58, 16), (100, 26), (146, 28)], C["cream"], r=1.8)
        s.glint(192, 10, 7)
    s.close()
    return s


FOODS = {
    "food_yoghurt": lambda lv: small_bowl(lv, (C["cream"], yoghurt_top)),
    "food_chutney": lambda lv: small_bowl(lv, (C["chutney"], chutney_top)),
    "food_raw_rice": raw_rice_food,
    "food_rice": rice_food,
    "food_dough": dough_food,
    "food_big_pancake": big_pancake_food,
    "food_pancake": pancake_food,
    "food_crisp_ball": crisp_ball_food,
    "food_masala_tea": masala_tea_food,
    "food_ice_cream": ice_cream_food,
    "food_masala": masala_food,
    "food_vegetable": vegetable_food,
    "food_meat_block": meat_block_food,
    "food_raw_meat": raw_meat_food,
    "food_raw_vegetables": raw_vegetables_food,
    "food_vegetable_curry": lambda lv: small_bowl(lv, (C["curry"], curry_top("veg"))),
    "food_meat_curry": lambda lv: small_bowl(lv, (RED_GRAVY, curry_top("meat"))),
    "food_skewer": skewer_food,
}
