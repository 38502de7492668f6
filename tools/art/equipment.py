"""Kitchen equipment, three levels each, anchored at the bottom centre.

L1: plain steel, wood or clay, flat colour with a shade shape, one
highlight, a patch or dent, one dot on the front plate, 85 % size.
L2: polished steel (gradient), copper bands, rivets and handles, two
highlights, two dots, 92 %.
L3: copper with curry-yellow gold trim, scalloped rims, a paisley, feet,
a 4-point glint, three dots, full size.
Every level of a piece shares its viewBox and the places where food sits.
"""

import math

from svgkit import C, INK, WHITE, Svg, d, mix, num, polar

LV = {1: 0.85, 2: 0.92, 3: 1.0}
EMPTY = mix(INK, C["wood_sh"], 0.35)   # a dark, flat empty interior
GLOW = mix(C["awning"], C["curry"], 0.45)


def eq_svg(w, h):
    return Svg(w, h, outline=5, inner=3)


def begin(s, lv, floor):
    s.scaled(s.w / 2, floor, LV[lv])


def cyl(s, lv, l1=None):
    """Body fill lit from the left: flat on L1, steel on L2, copper on L3."""
    if lv == 1:
        return l1 or C["steel"]
    if lv == 2:
        return s.lin([("0%", C["steel"]), ("22%", C["steel_hi"]), ("60%", C["steel"]), ("100%", C["steel_sh"])],
                     x2="100%", y2="0%")
    return s.lin([("0%", C["copper"]), ("22%", C["copper_hi"]), ("60%", C["copper"]), ("100%", C["copper_sh"])],
                 x2="100%", y2="0%")


def top_fill(s, lv, l1=None):
    """Fill for a surface seen from above (vertical gradient)."""
    if lv == 1:
        return l1 or C["steel_hi"]
    if lv == 2:
        return s.lin([("0%", C["steel_hi"]), ("100%", C["steel"])])
    return s.lin([("0%", C["copper_hi"]), ("100%", C["copper"])])


def shade_of(lv, l1_sh=None):
    return (l1_sh or C["steel_sh"]) if lv == 1 else (C["steel_sh"] if lv == 2 else C["copper_sh"])


def trim(lv):
    return C["copper"] if lv == 2 else C["curry"]


def body(s, lv, dd, bbox, l1=None, l1_sh=None, inset=9):
    """A main form: L1 as a shade shape with the base shifted up-left, L2/L3 a
    lit gradient."""
    if lv == 1:
        x0, y0, x1, y1 = bbox
        w, h = x1 - x0, y1 - y0
        kx, ky = (w - inset * 1.5) / w, (h - inset * 1.5) / h
        tx, ty = x0 * (1 - kx) + 0.5, y0 * (1 - ky) + 0.5
        s.path(dd, fill=l1_sh or C["steel_sh"])
        s.el("path", d=dd, fill=l1 or C["steel"],
             transform="matrix(%.4f 0 0 %.4f %.2f %.2f)" % (kx, ky, tx, ty))
        s.path(dd)
    else:
        s.path(dd, fill=cyl(s, lv))


def dent(s, x, y, r=10):
    """L1 wear: a dent (an ink arc with a pale edge)."""
    s.line(d("M", x - r * 0.4, y - r, "Q", x + r * 0.5, y, x - r * 0.4, y + r), INK, sw=3, op=0.6)
    s.line(d("M", x - r * 0.1, y - r * 0.8, "Q", x + r * 0.75, y, x - r * 0.1, y + r * 0.8), WHITE, sw=2, op=0.5)


def patch(s, x, y, w, h, fill):
    """L1 wear: a riveted patch."""
    s.rect(x - w / 2, y - h / 2, w, h, 4, fill, sw=3)
    for px, py in ((x - w / 2 + 4.5, y - h / 2 + 4.5), (x + w / 2 - 4.5, y - h / 2 + 4.5),
                   (x - w / 2 + 4.5, y + h / 2 - 4.5), (x + w / 2 - 4.5, y + h / 2 - 4.5)):
        s.circle(px, py, 1.8, INK, stroke=None, op=0.7)


def curved_band(s, x0, x1, y, sag, h, fill, sw=3):
    """A band round a cylinder: its edges sag towards the viewer."""
    xm = (x0 + x1) / 2
    s.path(d("M", x0, y, "Q", xm, y + sag * 2, x1, y, "L", x1, y + h, "Q", xm, y + h + sag * 2, x0, y + h, "Z"),
           fill=fill, sw=sw)


def band_point(x0, x1, y, sag, f):
    """A point on a curved band's top edge at fraction f from x0."""
    return (x0 + (x1 - x0) * f, y + 4 * sag * f * (1 - f))


def scallop_band(s, x0, x1, y, sag, n, h=6, depth=5, fill=None):
    """Gold trim on a curved edge: a band with a scalloped lower edge."""
    fill = fill or C["curry"]
    N = n * 2
    top = [band_point(x0, x1, y, sag, i / N) for i in range(N + 1)]
    parts = ["M", top[0]]
    for p in top[1:]:
        parts += ["L", p]
    parts += ["L", top[-1][0], top[-1][1] + h]
    for i in range(N, 0, -2):
        pm, pb = top[i - 1], top[i - 2]
        parts += ["Q", pm[0], pm[1] + h + depth * 2, pb[0], pb[1] + h]
    parts += ["Z"]
    s.path(d(*parts), fill=fill, sw=3)


def feet(s, lv, xs, y, top):
    """Bun feet from under the body (top) to the floor (y): gold on L3."""
    for x in xs:
        s.path(d("M", x - 9, top, "L", x + 9, top, "L", x + 13, y - 7, "Q", x + 13, y, x + 6, y, "L", x - 6, y,
                 "Q", x - 13, y, x - 13, y - 7, "Z"), fill=C["curry"] if lv == 3 else C["steel_sh"], sw=4)
        if lv == 3:
            s.shine(d("M", x - 6, y - 8, "L", x - 5, y - 4), w=3, op=0.8)


def paisley_row(s, x0, x1, y, sag, n, size, rot=-20):
    """A frieze of small paisleys along a curved line."""
    for i in range(n):
        x, yy = band_point(x0, x1, y, sag, (i + 0.5) / n)
        s.paisley(x, yy, size, fill=C["curry"], rot=rot, sw=2.5)


def plate(s, lv, cx, cy):
    """The cream front plate with one curry-yellow dot per level."""
    w, h = 58, 22
    s.rect(cx - w / 2, cy - h / 2, w, h, h / 2, C["cream"], sw=3)
    for i in range(lv):
        x = cx + (i - (lv - 1) / 2) * 15
        s.circle(x, cy, 4.5, C["curry"], sw=2.2)


def shines(s, lv, strips):
    """Highlight strips: the first on every level, the rest from L2."""
    for i, (dd, w) in enumerate(strips):
        if i == 0 or lv >= 2:
            s.shine(dd, w=w, op=0.7)


def glint(s, lv, x, y, r=13):
    if lv == 3:
        s.glint(x, y, r)


def burner(s, lv, cx, y, rx, floor):
    """A low stove ring the pots and the kettle stand on."""
    ry = 14
    feet(s, lv, [cx - rx + 18, cx + rx - 18], floor, floor - 16)
    s.path(d("M", cx - rx, y, "L", cx - rx, floor - 14, "Q", cx, floor + 2, cx + rx, floor - 14, "L", cx + rx, y, "Z"),
           fill=C["steel_sh"] if lv < 3 else cyl(s, 3))
    s.ellipse(cx, y, rx, ry, C["steel"] if lv < 3 else C["copper_hi"])
    s.ellipse(cx, y, rx - 14, ry - 6, EMPTY, sw=3)
    if lv == 3:
        scallop_band(s, cx - rx + 1, cx + rx - 1, y + 2, ry * 0.85, 7, h=4, depth=3)
    if lv == 2:
        s.rivets([(cx - rx * 0.6, floor - 12), (cx + rx * 0.6, floor - 12)], r=3)


def paisley(s, x, y, size, rot=-15):
    s.paisley(x, y, size, fill=C["curry"], rot=rot, sw=3)


# ---------------------------------------------------------------------------

def tea_pot(lv):
    s = eq_svg(256, 256)
    floor = 244
    begin(s, lv, floor)
    s.shadow(128, 242, 96, 8)
    burner(s, lv, 128, 212, 80, floor)
    # spout behind the body
    s.path(d("M", 180, 146, "C", 204, 146, 214, 120, 224, 100, "L", 242, 94, "C", 236, 124, 222, 172, 186, 190, "Z"),
           fill=cyl(s, lv))
    s.ellipse(233, 96, 9, 4, EMPTY, sw=3)
    # handle over the lid
    hd = d("M", 88, 124, "C", 82, 60, 174, 60, 168, 124)
    s.path(hd, stroke=INK, sw=16)
    s.path(hd, stroke=C["steel"] if lv == 1 else (C["steel_hi"] if lv == 2 else C["curry"]), sw=7)
    if lv >= 2:
        s.rect(108, 62, 40, 16, 8, C["wood"] if lv == 2 else C["wood_hi"], sw=4)
    pot = d("M", 66, 206, "C", 50, 176, 56, 132, 88, 114, "L", 168, 114, "C", 200, 132, 206, 176, 190, 206,
            "Q", 128, 220, 66, 206, "Z")
    body(s, lv, pot, (52, 114, 204, 216))
    if lv == 1:
        dent(s, 172, 160)
    if lv == 2:
        for y in (140, 186):
            s.path(d("M", 62 if y == 140 else 58, y, "Q", 128, y + 16, 194 if y == 140 else 198, y), stroke=INK, sw=11)
            s.path(d("M", 62 if y == 140 else 58, y, "Q", 128, y + 16, 194 if y == 140 else 198, y), stroke=C["copper"], sw=5)
        s.rivets([(84, 146), (172, 146)], r=3.5)
    if lv == 3:
        scallop_band(s, 82, 174, 120, 6, 6, h=6, depth=5)
        paisley_row(s, 70, 186, 194, 5, 5, 5)
    plate(s, lv, 128, 176)
    # lid
    s.path(d("M", 86, 116, "C", 90, 90, 166, 90, 170, 116, "Z"), fill=top_fill(s, lv))
    s.ellipse(128, 116, 44, 8, shade_of(lv), sw=4)
    s.circle(128, 92, 9, C["steel_hi"] if lv < 3 else C["curry"])
    shines(s, lv, [(d("M", 74, 146, "Q", 68, 170, 76, 192), 7), (d("M", 100, 100, "L", 114, 96), 4.5)])
    glint(s, lv, 206, 62)
    s.close()
    return s


def masala_grinder(lv):
    s = eq_svg(256, 256)
    floor = 244
    begin(s, lv, floor)
    s.shadow(128, 242, 96, 8)
    if lv == 3:
        feet(s, lv, [62, 194], floor, 232)
    s.rect(38, 208, 180, 30, 12, C["wood_sh"])
    s.rect(38, 208, 176, 25, 12, C["wood"] if lv < 3 else C["wood_hi"], stroke=None)
    s.rect(38, 208, 180, 30, 12, "none")
    if lv == 3:
        s.path(d("M", 50, 224, "L", 206, 224), stroke=C["curry"], sw=4)
    drum = d("M", 74, 122, "L", 182, 122, "L", 182, 196, "Q", 182, 212, 166, 212, "L", 90, 212, "Q", 74, 212, 74, 196, "Z")
    body(s, lv, drum, (74, 122, 182, 212))
    if lv == 1:
        patch(s, 170, 190, 16, 16, C["steel_sh"])
    if lv == 2:
        curved_band(s, 74, 182, 128, 4, 10, C["copper"])
        s.rivets([(88, 200), (168, 200)], r=3.5)
    if lv == 3:
        paisley(s, 96, 152, 8, rot=-20)
    # the drawer the masala comes out of
    s.rect(98, 168, 60, 34, 8, shade_of(lv) if lv > 1 else C["steel_sh"])
    s.rect(106, 176, 44, 14, 6, EMPTY, sw=3)
    s.path(d("M", 110, 190, "Q", 128, 178, 146, 190, "Z"), fill=mix(C["curry_red"], C["copper"], 0.55), sw=2.5)
    s.circle(128, 196, 3.5, C["steel_hi"] if lv < 3 else C["curry"], sw=2)
    plate(s, lv, 128, 146) if lv < 3 else plate(s, lv, 146, 146)
    # the hopper
    hop = d("M", 86, 124, "L", 62, 74, "L", 194, 74, "L", 170, 124, "Z")
    s.path(hop, fill=cyl(s, lv, C["steel"]))
    if lv == 1:
        s.fillp(d("M", 168, 80, "L", 186, 80, "L", 166, 120, "L", 152, 120, "Z"), C["steel_sh"], op=0.8)
        s.path(hop)
    s.ellipse(128, 74, 66, 14, C["steel_hi"] if lv < 3 else C["curry"])
    s.ellipse(128, 75, 56, 9, EMPTY, sw=3)
    for x, y in ((104, 75), (116, 78), (140, 77), (152, 74), (128, 72)):
        s.circle(x, y, 3, C["wood_hi"], stroke=None)
    if lv == 3:
        scallop_band(s, 64, 192, 79, 6, 8, h=5, depth=4)
    # the crank: a shaft on the hopper's axle, an arm and a wooden knob
    s.path(d("M", 128, 74, "L", 128, 44), stroke=INK, sw=14)
    s.path(d("M", 128, 74, "L", 128, 44), stroke=C["steel"], sw=6)
    s.path(d("M", 128, 44, "L", 200, 44), stroke=INK, sw=14)
    s.path(d("M", 128, 44, "L", 200, 44), stroke=C["steel_hi"] if lv < 3 else C["curry"], sw=6)
    s.circle(128, 44, 10, C["steel"] if lv < 3 else C["curry"])
    s.rect(190, 12, 20, 36, 10, C["wood"] if lv == 1 else (C["awning"] if lv == 2 else C["teal"]))
    s.shine(d("M", 196, 20, "L", 196, 32), w=4, op=0.7)
    shines(s, lv, [(d("M", 84, 134, "L", 84, 196), 6), (d("M", 78, 82, "L", 90, 110), 4)])
    glint(s, lv, 50, 44)
    s.close()
    return s


def board_path(bl, br, back, fl, fr, front, r=16):
    return d("M", bl + r, back, "L", br - r, back, "Q", br, back, br + 2, back + r, "L", fr - 1, front - r,
             "Q", fr, front, fr - r, front, "L", fl + r, front, "Q", fl, front, fl + 1, front - r,
             "L", bl - 2, back + r, "Q", bl, back, bl + r, back, "Z")


def chopping_board(s, lv, bl, br, back, fl, fr, front, thick):
    """A rectangular board seen from above, its front edge showing."""
    s.path(board_path(bl, br, back + thick, fl, fr, front + thick), fill=C["wood_sh"])
    face = C["wood"] if lv == 1 else s.lin([("0%", C["wood_hi"]), ("100%", C["wood"])])
    s.path(board_path(bl, br, back, fl, fr, front), fill=face)
    s.line(d("M", bl + 30, back + 18, "Q", 150, back + 12, 230, back + 20, "M", fl + 50, front - 18, "Q", 180, front - 26, fr - 40, front - 16,
             "M", fl + 30, back + 48, "Q", 110, back + 42, 170, back + 50), C["wood_sh"], sw=2.5, op=0.5)


def knife(s, lv, hx, hy, length, angle, cleaver=False):
    """A knife with its handle at (hx, hy), the blade running along angle."""
    s.open("rotate(%d %s %s)" % (angle, num(hx), num(hy)))
    blade = C["steel"] if lv == 1 else (C["steel_hi"] if lv == 2 else C["steel_hi"])
    if cleaver:
        s.path(d("M", hx - 6, hy - 28, "L", hx - length, hy - 30, "L", hx - length - 4, hy + 22, "L", hx - 6, hy + 12, "Z"),
               fill=blade, cap=False)
        s.circle(hx - 24, hy - 16, 5, EMPTY, sw=2.5)
        s.line(d("M", hx - length + 6, hy + 14, "L", hx - 12, hy + 6), C["steel_sh"], sw=3)
    else:
        s.path(d("M", hx - 6, hy - 10, "L", hx - length, hy - 4, "L", hx - 6, hy + 10, "Z"), fill=blade, cap=False)
        s.line(d("M", hx - length + 14, hy - 3, "L", hx - 12, hy - 6), C["steel_sh"], sw=2.5)
    hcol = C["wood"] if lv == 1 else (C["teal"] if lv == 2 else C["curry"])
    s.rect(hx - 8, hy - 9, 52, 18, 8, hcol)
    if lv >= 2:
        s.rivets([(hx + 8, hy), (hx + 20, hy), (hx + 32, hy)], r=2.6)
    s.shine(d("M", hx - length * 0.7, hy - 5, "L", hx - 20, hy - 8), w=3, op=0.8)
    s.close()


def vegetable_chopper(lv):
    s = eq_svg(384, 256)
    floor = 244
    begin(s, lv, floor)
    s.shadow(192, 240, 150, 8)
    if lv == 3:
        feet(s, lv, [72, 312], floor, 216)
    bl, br, back, fl, fr, front, thick = 62, 322, 108, 34, 350, 202, 18
    chopping_board(s, lv, bl, br, back, fl, fr, front, thick)
    if lv == 1:
        patch(s, 300, 186, 26, 14, C["wood_sh"])
    if lv >= 2:
        metal = C["steel"] if lv == 2 else C["copper"]
        for x in (fl - 3, fr - 31):
            s.rect(x, front - 16, 34, thick + 22, 10, metal, sw=3.5)
            s.rivets([(x + 17, front + 4)], r=3)
    if lv == 3:
        paisley_row(s, 92, 292, front - 24, 0, 5, 5)
    plate(s, lv, 192, front + thick / 2 + 1)
    # vegetables waiting at the back left
    s.circle(96, 118, 16, C["awning"])
    s.path(s.star(96, 104, 8, 3), fill=C["chutney"], sw=2.5)
    s.shine(d("M", 87, 114, "Q", 88, 108, 92, 106), w=3.5, op=0.8)
    s.path(d("M", 118, 122, "Q", 140, 114, 162, 120), stroke=INK, sw=12)
    s.path(d("M", 118, 122, "Q", 140, 114, 162, 120), stroke=C["chutney"], sw=7)
    for x in (124, 138, 152):
        s.circle(x, 132, 5, mix(C["chutney"], C["cream"], 0.3), sw=2)
    knife(s, lv, 282, 114, 104, -6)
    shines(s, lv, [(d("M", 52, 140, "L", 46, 180), 6), (d("M", 200, 118, "L", 240, 116), 4)])
    glint(s, lv, 352, 70)
    s.close()
    return s


def meat_chopper(lv):
    s = eq_svg(384, 256)
    floor = 244
    begin(s, lv, floor)
    s.shadow(192, 240, 146, 9)
    if lv == 3:
        feet(s, lv, [110, 274], floor, 212)
    cx, top, rx, ry, h = 192, 112, 140, 42, 70
    side = d("M", cx - rx, top, "L", cx - rx, top + h, "A", rx, ry, 0, 0, 0, cx + rx, top + h, "L", cx + rx, top, "Z")
    s.path(side, fill=C["wood_sh"])
    s.line(d("M", 78, 150, "L", 80, 186, "M", 112, 158, "L", 112, 200, "M", 150, 162, "L", 150, 206, "M", 236, 162, "L", 236, 206,
             "M", 274, 158, "L", 274, 200, "M", 306, 150, "L", 304, 186), INK, sw=2.5, op=0.4)
    if lv >= 2:
        w = 14
        s.path(d("M", cx - rx, top + 30, "A", rx, ry, 0, 0, 0, cx + rx, top + 30, "L", cx + rx, top + 30 + w,
                 "A", rx, ry, 0, 0, 1, cx - rx, top + 30 + w, "Z"), fill=C["steel"] if lv == 2 else C["copper"], sw=3.5)
        s.rivets([(118, 174), (192, 180), (266, 174)], r=3.5)
        if lv == 3:
            scallop_band(s, cx - rx + 2, cx + rx - 2, top + 44 + 14 - 6, ry * 0.95, 10, h=4, depth=4)
    if lv == 1:
        patch(s, 286, 190, 24, 16, C["wood"])
    plate(s, lv, 192, 206)
    # the top with growth rings
    s.ellipse(cx, top, rx, ry, C["wood_hi"] if lv > 1 else mix(C["wood_hi"], C["wood"], 0.3))
    s.ellipse(cx - 4, top - 1, rx * 0.72, ry * 0.7, "none", stroke=C["wood"], sw=2.5)
    s.ellipse(cx - 8, top - 2, rx * 0.44, ry * 0.43, "none", stroke=C["wood"], sw=2.5)
    s.ellipse(cx - 10, top - 2, rx * 0.16, ry * 0.16, "none", stroke=C["wood"], sw=2.5)
    s.line(d("M", 232, 100, "L", 250, 106, "M", 120, 124, "L", 140, 120), C["wood_sh"], sw=2.5, op=0.7)
    if lv == 3:
        paisley(s, 88, 104, 8, rot=-40)
    # the cleaver stands in the block
    s.path(d("M", 258, 104, "L", 264, 38, "L", 334, 44, "L", 332, 110, "Z"), fill=C["steel"] if lv == 1 else C["steel_hi"], cap=False)
    s.circle(318, 58, 5, EMPTY, sw=2.5)
    s.line(d("M", 272, 94, "L", 324, 98), C["steel_sh"], sw=3)
    s.path(d("M", 254, 105, "Q", 295, 112, 336, 110), stroke=INK, sw=4)
    hcol = C["wood"] if lv == 1 else (C["teal"] if lv == 2 else C["curry"])
    s.path(d("M", 332, 52, "L", 372, 36), stroke=INK, sw=20)
    s.path(d("M", 332, 52, "L", 372, 36), stroke=hcol, sw=11)
    if lv >= 2:
        s.rivets([(346, 46), (360, 41)], r=2.6)
    s.shine(d("M", 272, 48, "L", 270, 82), w=4, op=0.8)
    shines(s, lv, [(d("M", 76, 100, "Q", 100, 84, 140, 78), 6), (d("M", 62, 134, "L", 62, 170), 4)])
    glint(s, lv, 40, 60)
    s.close()
    return s


def skewer_stand(lv):
    s = eq_svg(256, 256)
    floor = 244
    begin(s, lv, floor)
    s.shadow(128, 242, 100, 8)
    if lv == 3:
        feet(s, lv, [66, 190], floor, 222)
    # skewers waiting in the back holes
    holes = [72, 100, 128, 156, 184]
    for i, x in enumerate(holes):
        if i in (0, 2, 3):
            s.path(d("M", x, 168, "L", x, 60 + i * 4), stroke=INK, sw=9)
            s.path(d("M", x, 168, "L", x, 60 + i * 4), stroke=C["wood_hi"], sw=4)
            s.path(d("M", x - 4.5, 62 + i * 4, "L", x, 48 + i * 4, "L", x + 4.5, 62 + i * 4, "Z"), fill=C["wood_hi"], sw=3)
    # the block: a top face and a front face
    top = d("M", 54, 158, "L", 202, 158, "Q", 214, 158, 214, 170, "L", 42, 170, "Q", 42, 158, 54, 158, "Z")
    front = d("M", 42, 168, "L", 214, 168, "L", 214, 214, "Q", 214, 228, 200, 228, "L", 56, 228, "Q", 42, 228, 42, 214, "Z")
    if lv == 1:
        body(s, lv, front, (42, 168, 214, 228), l1=C["wood"], l1_sh=C["wood_sh"], inset=8)
    else:
        body(s, lv, front, (42, 168, 214, 228))
    s.path(top, fill=top_fill(s, lv, C["wood_hi"]))
    for x in holes:
        s.ellipse(x, 164, 8, 3.5, EMPTY, sw=2.5)
    for i, x in enumerate(holes):
        if i in (0, 2, 3):
            s.path(d("M", x, 166, "L", x, 150), stroke=INK, sw=9)
            s.path(d("M", x, 166, "L", x, 150), stroke=C["wood_hi"], sw=4)
    if lv == 1:
        patch(s, 184, 198, 22, 16, C["wood_sh"])
    if lv == 2:
        s.path(d("M", 44, 182, "L", 212, 182), stroke=INK, sw=11)
        s.path(d("M", 44, 182, "L", 212, 182), stroke=C["copper"], sw=5)
        s.rivets([(56, 214), (200, 214)], r=3.5)
    if lv == 3:
        s.scallops(46, 210, 178, 8, 4, fill=C["curry"], sw=3)
        paisley(s, 66, 204, 8, rot=-20)
    plate(s, lv, 128, 206)
    # the drip tray in front where the finished skewers wait
    shines(s, lv, [(d("M", 54, 186, "L", 54, 216), 6), (d("M", 62, 162, "L", 100, 162), 3.5)])
    glint(s, lv, 214, 120)
    s.close()
    return s


def barbecue(lv):
    s = eq_svg(384, 256)
    floor = 244
    begin(s, lv, floor)
    s.shadow(192, 240, 150, 8)
    # legs
    leg = C["steel_sh"] if lv < 3 else C["copper_sh"]
    for x in (80, 304):
        s.rect(x - 8, 196, 16, 44, 6, leg)
    if lv == 3:
        feet(s, lv, [80, 304], floor, 232)
    # the firebox: the grill surface seen from above, then the front
    s.path(d("M", 58, 92, "L", 326, 92, "L", 346, 140, "L", 38, 140, "Z"), fill=EMPTY)
    coals = [(80, 128, 12, C["awning_sh"]), (112, 120, 13, C["awning"]), (150, 128, 12, GLOW), (186, 118, 13, C["awning"]),
             (222, 128, 13, C["awning_sh"]), (258, 120, 12, GLOW), (296, 128, 13, C["awning"]), (130, 106, 10, C["awning_sh"]),
             (206, 104, 10, GLOW), (276, 104, 10, C["awning_sh"]), (94, 106, 9, GLOW), (316, 110, 9, C["awning_sh"])]
    for x, y, r, col in coals:
        s.ellipse(x, y, r, r * 0.55, col, sw=2)
    for x, y in ((112, 118), (186, 116), (296, 126), (258, 118)):
        s.ellipse(x, y - 1, 5, 2.5, C["curry"], stroke=None)
    # grill bars run front to back, under the skewers
    bars = []
    for i in range(16):
        f = (i + 0.5) / 16
        bars += ["M", 58 + 268 * f, 92, "L", 38 + 308 * f, 140]
    s.line(d(*bars), INK, sw=6)
    s.line(d(*bars), C["steel_hi"] if lv < 3 else C["steel"], sw=2.5)
    s.path(d("M", 58, 92, "L", 326, 92, "L", 346, 140, "L", 38, 140, "Z"), sw=4)
    front = d("M", 36, 138, "L", 348, 138, "L", 334, 202, "Q", 332, 208, 326, 208, "L", 58, 208, "Q", 52, 208, 50, 202, "Z")
    body(s, lv, front, (36, 138, 348, 208), inset=8)
    # vents
    for x in (92, 124, 260, 292):
        s.rect(x - 10, 176, 20, 8, 4, EMPTY, sw=2.5)
    if lv == 1:
        dent(s, 322, 166, 8)
    if lv >= 2:
        s.path(d("M", 38, 150, "L", 346, 150), stroke=INK, sw=12)
        s.path(d("M", 38, 150, "L", 346, 150), stroke=trim(lv), sw=6)
        s.rivets([(62, 194), (322, 194)], r=3.5)
        for x, flip in ((36, 1), (348, -1)):
            hd = d("M", x + 4 * flip, 160, "L", x - 18 * flip, 160, "L", x - 18 * flip, 184, "L", x, 184)
            s.path(hd, stroke=INK, sw=11)
            s.path(hd, stroke=C["steel"] if lv == 2 else C["curry"], sw=5)
    if lv == 3:
        s.scallops(44, 340, 156, 14, 4, fill=C["curry"], sw=3)
        paisley(s, 156, 184, 8, rot=-20)
        paisley(s, 228, 184, 8, rot=20)
    plate(s, lv, 192, 182)
    shines(s, lv, [(d("M", 60, 164, "L", 250, 164), 4), (d("M", 280, 164, "L", 300, 164), 4)])
    glint(s, lv, 352, 70)
    s.close()
    return s


def oven(lv):
    """A tandoor: a tall, round-bellied clay oven with a glowing mouth."""
    s = eq_svg(256, 320)
    floor = 308
    begin(s, lv, floor)
    s.shadow(128, 306, 96, 9)
    if lv == 3:
        feet(s, lv, [86, 170], floor, 292)
    barrel = d("M", 58, 100, "C", 34, 160, 38, 250, 72, 298, "L", 184, 298, "C", 218, 250, 222, 160, 198, 100, "Z")
    if lv == 1:
        body(s, lv, barrel, (40, 100, 216, 298), l1=C["wood"], l1_sh=C["wood_sh"], inset=10)
    else:
        body(s, lv, barrel, (40, 100, 216, 298))
    if lv == 1:
        patch(s, 182, 176, 20, 24, C["wood_sh"])
        s.line(d("M", 70, 150, "L", 80, 162, "L", 76, 176), INK, sw=2.5, op=0.6)
    if lv == 2:
        for y, x0, x1, sag in ((132, 50, 206, 8), (262, 52, 204, 8)):
            curved_band(s, x0, x1, y, sag, 12, C["copper"])
        s.rivets([(70, 146), (186, 146), (72, 276), (184, 276)], r=3.5)
    if lv == 3:
        curved_band(s, 44, 212, 140, 8, 12, C["curry"])
        paisley_row(s, 44, 212, 164, 8, 6, 6)
    # the fire door
    s.path(d("M", 100, 286, "L", 100, 262, "A", 28, 28, 0, 0, 1, 156, 262, "L", 156, 286, "Z"), fill=EMPTY, sw=4)
    s.path(d("M", 110, 286, "Q", 112, 268, 120, 262, "Q", 122, 272, 128, 266, "Q", 134, 258, 138, 250, "Q", 146, 268, 146, 286, "Z"),
           fill=GLOW, sw=2.5)
    s.path(d("M", 120, 286, "Q", 124, 276, 128, 274, "Q", 134, 278, 136, 286, "Z"), fill=C["curry"], stroke=None)
    plate(s, lv, 128, 240)
    # the mouth: rim, then the glowing inside
    s.ellipse(128, 100, 76, 20, C["wood_hi"] if lv == 1 else (C["steel_hi"] if lv == 2 else C["curry"]))
    s.ellipse(128, 101, 60, 13, s.rad([("0%", C["curry"]), ("45%", GLOW), ("100%", EMPTY)], cx="50%", cy="60%", r="60%"), sw=3)
    if lv == 3:
        scallop_band(s, 54, 202, 106, 14, 9, h=5, depth=4)
    shines(s, lv, [(d("M", 60, 140, "Q", 50, 190, 62, 244), 7), (d("M", 76, 92, "Q", 96, 84, 120, 82), 4)])
    glint(s, lv, 218, 70)
    s.close()
    return s


def pancake_board(lv):
    s = eq_svg(384, 256)
    floor = 244
    begin(s, lv, floor)
    s.shadow(186, 234, 146, 8)
    if lv == 3:
        feet(s, lv, [90, 272], floor, 206)
    cx, cy, rx, ry = 180, 152, 152, 62
    # handle
    s.rect(314, 138, 62, 30, 15, C["wood_sh"])
    s.rect(314, 134, 60, 28, 14, C["wood"] if lv < 3 else C["wood_hi"])
    s.rect(346, 142, 18, 11, 5.5, EMPTY, sw=3)
    # board: edge then face
    s.ellipse(cx, cy + 12, rx, ry, C["wood_sh"])
    face = C["wood_hi"] if lv == 1 else s.rad([("0%", mix(C["wood_hi"], C["cream"], 0.3)), ("70%", C["wood_hi"]), ("100%", C["wood"])],
                                              cx="40%", cy="35%", r="70%")
    s.ellipse(cx, cy, rx, ry, face)
    s.line(d("M", 70, 130, "Q", 150, 118, 240, 126, "M", 60, 164, "Q", 150, 176, 270, 170, "M", 110, 196, "Q", 180, 204, 250, 196),
           C["wood"], sw=2.5, op=0.7)
    if lv == 1:
        patch(s, 72, 190, 22, 14, C["wood"])
    if lv >= 2:
        s.ellipse(cx, cy, rx - 9, ry - 6, "none", stroke=C["steel"] if lv == 2 else C["copper"], sw=4)
    if lv == 3:
        scallop_band(s, cx - rx + 3, cx + rx - 3, cy + 8, ry * 0.95, 12, h=4, depth=4)
        paisley(s, 338, 126, 7, rot=60)
    plate(s, lv, 180, 218)
    # the cutting wheel resting at the back right
    s.path(d("M", 300, 104, "L", 352, 64), stroke=INK, sw=16)
    s.path(d("M", 300, 104, "L", 352, 64), stroke=C["wood"] if lv == 1 else (C["teal"] if lv == 2 else C["curry"]), sw=8)
    s.circle(296, 108, 24, C["steel"] if lv == 1 else C["steel_hi"])
    s.circle(296, 108, 16, "none", stroke=C["steel_sh"], sw=2.5)
    s.circle(296, 108, 5, C["steel_sh"] if lv < 3 else C["curry"], sw=2.5)
    if lv >= 2:
        s.rivets([(336, 77)], r=3)
    shines(s, lv, [(d("M", 60, 138, "Q", 90, 112, 140, 104), 6), (d("M", 284, 96, "L", 290, 92), 4)])
    glint(s, lv, 40, 70)
    s.close()
    return s


def rice_cooker(lv):
    s = eq_svg(256, 320)
    floor = 308
    begin(s, lv, floor)
    s.shadow(128, 306, 92, 9)
    if lv == 3:
        feet(s, lv, [76, 180], floor, 298)
    # side handles
    for x, flip in ((48, -1), (208, 1)):
        s.rect(x + (flip - 1) * 12 + 2 * flip, 154, 26, 14, 7, C["steel_sh"] if lv < 3 else C["curry"])
    s.rect(52, 284, 152, 18, 9, shade_of(lv), sw=4)
    pot = d("M", 48, 142, "L", 208, 142, "L", 208, 262, "Q", 208, 292, 178, 292, "L", 78, 292, "Q", 48, 292, 48, 262, "Z")
    body(s, lv, pot, (48, 142, 208, 292))
    if lv == 1:
        dent(s, 186, 248)
    if lv == 2:
        for y in (172, 264):
            s.path(d("M", 50, y, "L", 206, y), stroke=INK, sw=11)
            s.path(d("M", 50, y, "L", 206, y), stroke=C["copper"], sw=5)
        s.rivets([(62, 186), (194, 186)], r=3.5)
    if lv == 3:
        paisley_row(s, 50, 206, 270, 0, 6, 6)
    # front panel: the cook switch in its slot, a light beside it, the level plate
    s.rect(84, 186, 88, 74, 14, C["cream"], sw=4)
    s.rect(98, 200, 50, 16, 8, C["steel_sh"], sw=3)
    s.rect(128, 196, 18, 24, 7, C["curry"], sw=3)
    s.circle(158, 208, 4.5, C["awning"] if lv > 1 else C["grey"], sw=2.5)
    plate(s, lv, 128, 240)
    # lid
    s.path(d("M", 50, 146, "C", 54, 98, 202, 98, 206, 146, "Z"), fill=top_fill(s, lv))
    s.ellipse(128, 146, 80, 10, C["steel"] if lv < 3 else C["curry"], sw=4)
    if lv == 3:
        scallop_band(s, 50, 206, 150, 6, 10, h=5, depth=4)
    s.rect(106, 94, 44, 16, 8, C["steel_sh"] if lv == 1 else (C["wood"] if lv == 2 else C["teal"]))
    s.circle(168, 122, 6, EMPTY, sw=3)
    shines(s, lv, [(d("M", 62, 168, "L", 62, 268), 7), (d("M", 76, 124, "Q", 90, 112, 108, 108), 4)])
    glint(s, lv, 222, 84)
    s.close()
    return s


def ice_cream_machine(lv):
    s = eq_svg(256, 320)
    floor = 308
    begin(s, lv, floor)
    s.shadow(128, 306, 96, 9)
    if lv == 3:
        feet(s, lv, [70, 186], floor, 296)
    s.rect(44, 260, 168, 40, 12, shade_of(lv))
    s.rect(44, 260, 164, 34, 12, cyl(s, lv) if lv > 1 else C["steel"], stroke=None)
    s.rect(44, 260, 168, 40, 12, "none")
    plate(s, lv, 128, 280)
    box = d("M", 52, 86, "Q", 52, 70, 68, 70, "L", 188, 70, "Q", 204, 70, 204, 86, "L", 204, 262, "L", 52, 262, "Z")
    body(s, lv, box, (52, 70, 204, 262))
    if lv == 1:
        dent(s, 186, 220)
    if lv == 2:
        s.rivets([(66, 84), (190, 84), (66, 246), (190, 246)], r=3.5)
    if lv == 3:
        s.scallops(54, 202, 78, 8, 4, fill=C["curry"], sw=3)
        paisley_row(s, 56, 200, 228, 0, 5, 5)
    # hopper lid
    s.rect(66, 46, 124, 30, 12, C["cream"] if lv < 3 else C["curry"])
    s.rect(112, 36, 32, 14, 7, C["steel_sh"] if lv < 3 else C["copper"], sw=4)
    # panel with a soft-serve glyph
    panel = C["cream"] if lv == 1 else C["teal"] if lv == 2 else C["cream"]
    s.rect(76, 94, 104, 46, 12, panel, sw=4)
    s.path(d("M", 116, 116, "L", 140, 116, "L", 128, 136, "Z"), fill=C["wood_hi"], sw=2.5)
    s.path(d("M", 114, 116, "Q", 110, 104, 122, 104, "Q", 124, 96, 130, 98, "Q", 146, 102, 142, 116, "Z"), fill=C["rice"], sw=2.5)
    # dispenser head, nozzle and lever
    s.rect(94, 148, 68, 30, 10, C["steel"] if lv == 1 else C["steel_hi"])
    s.path(d("M", 118, 176, "L", 138, 176, "L", 134, 192, "L", 122, 192, "Z"), fill=C["steel_sh"])
    s.path(d("M", 158, 160, "L", 190, 124), stroke=INK, sw=12)
    s.path(d("M", 158, 160, "L", 190, 124), stroke=C["steel"], sw=5)
    s.circle(192, 120, 10, C["awning"] if lv < 3 else C["curry"])
    # drip tray where the cone stands
    s.rect(82, 240, 92, 14, 6, C["steel_sh"])
    s.line(d("M", 94, 247, "L", 162, 247), C["steel_hi"], sw=2.5)
    shines(s, lv, [(d("M", 64, 150, "L", 64, 240), 7), (d("M", 80, 52, "L", 104, 52), 4)])
    glint(s, lv, 222, 60)
    s.close()
    return s


def medallion(s, lv, x, y, kind):
    """A small badge telling the two curry pots apart: a leaf or a drumstick."""
    s.circle(x, y, 15, C["cream"], sw=3)
    if kind == "veg":
        s.leaf(x - 8, y + 7, 18, -45, sw=2.5)
    else:
        s.path(d("M", x - 4, y + 4, "C", x - 14, y - 2, x - 4, y - 14, x + 4, y - 6, "C", x + 8, y - 2, x + 4, y + 6, x - 4, y + 4, "Z"),
               fill=mix(C["tea"], C["copper"], 0.4), sw=2.5)
        s.path(d("M", x + 1, y + 2, "L", x + 8, y + 9), stroke=INK, sw=6)
        s.path(d("M", x + 1, y + 2, "L", x + 8, y + 9), stroke=C["cream"], sw=2.5)


def vegetable_saucepan(lv):
    """A round-bellied curry pot with a long handle."""
    s = eq_svg(256, 256)
    floor = 244
    begin(s, lv, floor)
    s.shadow(136, 242, 92, 8)
    burner(s, lv, 136, 212, 76, floor)
    hcol = C["wood"] if lv == 1 else (C["wood_sh"] if lv == 2 else C["curry"])
    s.path(d("M", 76, 146, "L", 14, 118), stroke=INK, sw=20)
    s.path(d("M", 76, 146, "L", 14, 118), stroke=hcol, sw=11)
    if lv >= 2:
        s.rect(60, 132, 26, 22, 6, C["steel"] if lv == 2 else C["copper"], sw=3.5)
        s.rivets([(68, 143), (79, 143)], r=2.6)
    pot = d("M", 66, 128, "C", 44, 160, 52, 204, 92, 214, "L", 180, 214, "C", 220, 204, 228, 160, 206, 128, "Z")
    body(s, lv, pot, (50, 128, 222, 214))
    if lv == 1:
        dent(s, 88, 170)
    if lv == 2:
        s.path(d("M", 56, 170, "Q", 136, 190, 216, 170), stroke=INK, sw=11)
        s.path(d("M", 56, 170, "Q", 136, 190, 216, 170), stroke=C["copper"], sw=5)
    if lv == 3:
        paisley_row(s, 62, 210, 150, 8, 6, 5)
    plate(s, lv, 136, 192)
    medallion(s, lv, 186, 188, "veg")
    s.ellipse(136, 126, 74, 19, C["steel_hi"] if lv < 3 else C["curry"])
    s.ellipse(136, 127, 62, 13, EMPTY, sw=3)
    if lv == 3:
        scallop_band(s, 63, 209, 132, 12, 9, h=5, depth=4)
    shines(s, lv, [(d("M", 66, 156, "Q", 62, 180, 76, 198), 7), (d("M", 80, 116, "Q", 100, 108, 124, 106), 4)])
    glint(s, lv, 226, 90)
    s.close()
    return s


def meat_saucepan(lv):
    """A wide kadai with two ring handles."""
    s = eq_svg(256, 256)
    floor = 244
    begin(s, lv, floor)
    s.shadow(128, 242, 96, 8)
    burner(s, lv, 128, 212, 72, floor)
    ring = C["steel"] if lv == 1 else (C["steel_hi"] if lv == 2 else C["curry"])
    for x in (30, 226):
        s.ellipse(x, 140, 16, 12, "none", stroke=INK, sw=13)
        s.ellipse(x, 140, 16, 12, "none", stroke=ring, sw=5)
    cx, y, rx, ry, depth = 128, 136, 98, 25, 66
    pot = d("M", cx - rx, y, "A", rx, depth, 0, 0, 0, cx + rx, y, "Z")
    body(s, lv, pot, (cx - rx, y, cx + rx, y + depth))
    if lv == 1:
        dent(s, 70, 168)
    if lv == 2:
        s.path(d("M", 40, 170, "Q", 128, 196, 216, 170), stroke=INK, sw=11)
        s.path(d("M", 40, 170, "Q", 128, 196, 216, 170), stroke=C["copper"], sw=5)
        s.rivets([(42, 146), (214, 146)], r=3.5)
    if lv == 3:
        paisley(s, 74, 180, 8, rot=-20)
    plate(s, lv, 124, 184)
    medallion(s, lv, 174, 182, "meat")
    s.ellipse(cx, y, rx, ry, C["steel_hi"] if lv < 3 else C["curry"])
    s.ellipse(cx, y + 1, rx - 12, ry - 7, EMPTY, sw=3)
    if lv == 3:
        scallop_band(s, cx - rx + 1, cx + rx - 1, y + 4, ry * 0.92, 11, h=5, depth=4)
    shines(s, lv, [(d("M", 46, 150, "Q", 54, 176, 76, 190), 7), (d("M", 60, 124, "Q", 80, 116, 110, 114), 4)])
    glint(s, lv, 226, 90)
    s.close()
    return s


EQUIPMENT = {
    "eq_vegetable_chopper": vegetable_chopper,
    "eq_masala_grinder": masala_grinder,
    "eq_vegetable_saucepan": vegetable_saucepan,
    "eq_meat_chopper": meat_chopper,
    "eq_meat_saucepan": meat_saucepan,
    "eq_tea_pot": tea_pot,
    "eq_skewer_stand": skewer_stand,
    "eq_barbecue": barbecue,
    "eq_oven": oven,
    "eq_pancake_board": pancake_board,
    "eq_rice_cooker": rice_cooker,
    "eq_ice_cream_machine": ice_cream_machine,
}
