"""The common UI atlas: frames, buttons, toggles, bars, counters, stars,
badges, glyphs and effects shared by every screen.

Each function returns a Sprite. Nine-slice sprites keep their decoration in
the corners and their edges and middle flat along the stretched axis.
"""

from collections import namedtuple

from uikit import (INK, WHITE, Defs, circle, circle_d, d, ellipse, el, glint, group, mix, path, polar, poly,
                   rect, rrect_d, shadow, star_points, svg)

Sprite = namedtuple("Sprite", "name w h text border pivot use scale")


def S(name, w, h, text, border=None, pivot=None, use="", scale=1):
    """A sprite of w x h px (the SVG's own size). scale < 1 rasterises it smaller with the pixels-per-unit
    lowered to match, so it still covers the same world and canvas size (for soft, outline-free art)."""
    return Sprite(name, w, h, text, border, pivot, use, scale)


# ---------------------------------------------------------------- buttons

BUTTON_KINDS = {
    # face, pressed face, lip, pressed lip, outline, highlight opacity
    "primary": ("#F2A516", "#D98E0B", "#D98E0B", mix("#D98E0B", INK, 0.25), INK, 0.6),
    "secondary": ("#17706B", "#12605C", "#12605C", mix("#12605C", INK, 0.35), INK, 0.3),
    "danger": ("#B3261E", mix("#B3261E", INK, 0.18), mix("#B3261E", INK, 0.3), mix("#B3261E", INK, 0.45), INK,
               0.3),
}


def button(kind, state, w, h, border):
    """A 9-slice button: face over a 10 px shade lip, top highlight strip.
    Pressed: face 6 px lower over a 4 px lip, one step darker, no highlight.
    Disabled: flat grey, no lip."""
    sw = 4
    fh = h - 16  # face height
    r = round(0.28 * fh)
    x, y0 = sw / 2, sw / 2
    out = []
    if state == "disabled":
        out.append(rect(x, y0 + 6, w - sw, fh, r, fill="#D3CBC0", stroke="#5C524A", sw=sw))
    else:
        face, face_p, lip, lip_p, outline, hi = BUTTON_KINDS[kind]
        if state == "normal":
            out.append(rect(x, y0 + 10, w - sw, fh, r, fill=lip, stroke=outline, sw=sw))
            out.append(rect(x, y0, w - sw, fh, r, fill=face, stroke=outline, sw=sw))
            out.append(rect(r + 6, y0 + 9, w - 2 * r - 12, 10, 5, fill=WHITE, opacity=hi))
        else:
            out.append(rect(x, y0 + 10, w - sw, fh, r, fill=lip_p, stroke=outline, sw=sw))
            out.append(rect(x, y0 + 6, w - sw, fh, r, fill=face_p, stroke=outline, sw=sw))
    return svg(w, h, out)


def round_button(state):
    """A 144 px round button for a 64 px glyph: cream face on a copper lip."""
    out = []
    if state == "normal":
        out.append(circle(72, 78, 62, fill="#87411F", stroke=INK, sw=4))
        out.append(circle(72, 68, 62, fill="#FFF2D6", stroke=INK, sw=4))
        out.append(circle(72, 68, 52, fill="none", stroke="#E2AE74", sw=4))
        out.append(path(d("M", 112, 82, "A", 44, 44, 0, 0, 1, 86, 108), stroke=INK, sw=6, opacity=0.12))
        out.append(path(d("M", 32, 54, "A", 44, 44, 0, 0, 1, 58, 28), stroke=WHITE, sw=7))
    else:
        out.append(circle(72, 78, 62, fill=mix("#87411F", INK, 0.3), stroke=INK, sw=4))
        out.append(circle(72, 74, 62, fill=mix("#FFF2D6", "#E2AE74", 0.45), stroke=INK, sw=4))
        out.append(circle(72, 74, 52, fill="none", stroke="#B97A45", sw=4))
    return svg(144, 144, out)


def close_button(state):
    """A 144 px round red close button with a white cross."""
    dy = 0 if state == "normal" else 6
    red, lip = "#B3261E", mix("#B3261E", INK, 0.35)
    if state == "pressed":
        red, lip = mix("#B3261E", INK, 0.18), mix("#B3261E", INK, 0.5)
    out = [circle(72, 80, 58, fill=lip, stroke=INK, sw=4),
           circle(72, 70 + dy, 58, fill=red, stroke=INK, sw=4)]
    cy = 70 + dy
    cross = d("M", 50, cy - 22, "L", 94, cy + 22, "M", 94, cy - 22, "L", 50, cy + 22)
    out.append(path(cross, stroke=INK, sw=22))
    out.append(path(cross, stroke=WHITE, sw=13))
    if state == "normal":
        out.append(path(d("M", 30, 60, "A", 42, 42, 0, 0, 1, 56, 32), stroke=WHITE, sw=7, opacity=0.45))
    return svg(144, 144, out)


def tab(on):
    """A 320x128 page tab (9-slice, border 40): rounded top, open flat bottom.
    On: cream, joins the panel, gold top stripe. Off: wood_hi, lower."""
    w, h, sw, r = 320, 128, 4, 32
    top = 2 if on else 18
    body = d("M", 2, h, "V", top + r, "A", r, r, 0, 0, 1, 2 + r, top, "H", w - 2 - r, "A", r, r, 0, 0, 1, w - 2,
             top + r, "V", h)
    out = []
    if on:
        out.append(path(body + " Z", fill="#FFF2D6"))
        out.append(rect(r + 4, top + 10, w - 2 * r - 8, 10, 5, fill="#F2A516"))
        out.append(path(body, stroke="#7A4B2A", sw=sw))
    else:
        out.append(path(body + " Z", fill="#E2AE74"))
        out.append(rect(2, h - 14, w - 4, 14, 0, fill=INK, opacity=0.15))
        out.append(rect(r + 4, top + 9, w - 2 * r - 8, 8, 4, fill=WHITE, opacity=0.35))
        out.append(path(body, stroke="#7A4B2A", sw=sw))
    return svg(w, h, out)


# ---------------------------------------------------------------- panels

def rosette(cx, cy, r):
    """A small copper corner rosette: four petals and a boss."""
    pet = []
    for a in (0, 90, 180, 270):
        px, py = polar(cx, cy, r * 0.55, a - 45)
        pet.append(circle_d(px, py, r * 0.5))
    return [path(" ".join(pet), fill="#C66B34", stroke=INK, sw=2),
            circle(cx, cy, r * 0.42, fill="#F4B07A", stroke=INK, sw=2),
            circle(cx - r * 0.12, cy - r * 0.12, r * 0.15, fill=WHITE, opacity=0.7)]


def window_panel():
    """192x192 large window (border 56): 12 px wood_sh frame, cream inside, copper corner rosettes."""
    out = [rect(2, 2, 188, 188, 40, fill="#7A4B2A", stroke=INK, sw=4),
           rect(6, 6, 180, 180, 36, fill="none", stroke="#B97A45", sw=2),
           rect(14, 14, 164, 164, 28, fill="#FFF2D6", stroke=INK, sw=3),
           rect(19, 19, 154, 154, 23, fill="none", stroke="#E2AE74", sw=2, opacity=0.8)]
    for cx, cy in ((25, 25), (167, 25), (25, 167), (167, 167)):
        out += rosette(cx, cy, 11)
    return svg(192, 192, out)


def popup_panel():
    """160x160 small popup (border 48): thinner copper-wood frame, no rosettes."""
    out = [rect(2, 2, 156, 156, 32, fill="#87411F", stroke=INK, sw=4),
           rect(11, 11, 138, 138, 24, fill="#FFF2D6", stroke=INK, sw=3),
           rect(16, 16, 128, 128, 19, fill="none", stroke="#F4B07A", sw=2, opacity=0.8)]
    return svg(160, 160, out)


def inset_panel():
    """128x128 inset area inside a window (border 40): a recessed darker cream field."""
    out = [rect(2, 2, 124, 124, 28, fill=mix("#FFF2D6", "#E2AE74", 0.4), stroke="#B97A45", sw=3),
           path(d("M", 8, 34, "A", 26, 26, 0, 0, 1, 34, 8, "H", 94, "A", 26, 26, 0, 0, 1, 120, 34),
                stroke=INK, sw=4, opacity=0.12)]
    return svg(128, 128, out)


def row(kind):
    """128x128 list row (border 40), radius 28, with a wood lip under it."""
    if kind == "normal":
        face, edge, lip = "#FBF7EC", "#B97A45", "#E2AE74"
    elif kind == "selected":
        face, edge, lip = mix("#FFF2D6", "#F2A516", 0.45), "#87411F", "#D98E0B"
    else:  # done: a calm green tint
        face, edge, lip = mix("#FBF7EC", "#4E9A2E", 0.16), "#2E7D32", mix("#4E9A2E", "#FBF7EC", 0.3)
    out = [rect(2, 10, 124, 116, 28, fill=lip, stroke=edge, sw=3),
           rect(2, 2, 124, 116, 28, fill=face, stroke=edge, sw=3),
           rect(30, 9, 68, 6, 3, fill=WHITE, opacity=0.7)]
    return svg(128, 128, out)


def ribbon():
    """560x128 title ribbon (border 112 left/right): a #9C2A20 band with folded tails."""
    tail = mix("#9C2A20", INK, 0.3)
    fold = mix("#9C2A20", INK, 0.55)
    out = [
        # tails behind the band, notched ends
        path(poly([(4, 36), (100, 36), (100, 122), (4, 122), (30, 79)]), fill=tail, stroke=INK, sw=4),
        path(poly([(556, 36), (460, 36), (460, 122), (556, 122), (530, 79)]), fill=tail, stroke=INK, sw=4),
        # the folds where the band turns behind
        path(poly([(60, 104), (100, 122), (100, 104)]), fill=fold, stroke=INK, sw=3),
        path(poly([(500, 104), (460, 122), (460, 104)]), fill=fold, stroke=INK, sw=3),
        rect(60, 8, 440, 96, 14, fill="#9C2A20", stroke=INK, sw=4),
        rect(74, 16, 412, 8, 4, fill=WHITE, opacity=0.3),
        rect(62, 88, 436, 14, 0, fill=INK, opacity=0.18),
    ]
    return svg(560, 128, out)


def valance():
    """960x112 awning valance for the top of a window: red and cream stripes, scalloped edge."""
    w, top, bot, n = 960, 28, 78, 16
    sw = w / n
    out = [rect(2, 4, w - 4, 30, 15, fill="#7A4B2A", stroke=INK, sw=4)]
    reds, creams = [], []
    for i in range(n):
        x0, x1 = i * sw, (i + 1) * sw
        seg = d("M", x0, top, "H", x1, "V", bot, "A", sw / 2, 22, 0, 0, 1, x0, bot, "Z")
        (reds if i % 2 == 0 else creams).append(seg)
    out.append(path(" ".join(reds), fill="#D8402F"))
    out.append(path(" ".join(creams), fill="#FFF2D6"))
    edge = [d("M", 0, top, "H", w, "V", bot)]
    for i in range(n, 0, -1):
        edge.append(d("A", sw / 2, 22, 0, 0, 1, (i - 1) * sw, bot))
    out.append(path(" ".join(edge), fill="none", stroke=INK, sw=4))
    out.append(rect(0, top, w, 10, 0, fill=INK, opacity=0.18))
    out.append(rect(16, 10, w - 32, 6, 3, fill=WHITE, opacity=0.35))
    return svg(w, 112, out)


def divider():
    """128x16 divider line (border 24 left/right): a wood groove with copper studs at the ends."""
    out = [rect(14, 6, 100, 4, 2, fill="#B97A45"),
           rect(14, 10, 100, 2, 1, fill=WHITE, opacity=0.6),
           circle(8, 8, 6, fill="#C66B34", stroke=INK, sw=2),
           circle(120, 8, 6, fill="#C66B34", stroke=INK, sw=2)]
    return svg(128, 16, out)


def icon_slot():
    """128x128 icon slot of a row: a recessed rounded square holding a 112 px icon."""
    out = [rect(2, 2, 124, 124, 26, fill=mix("#FFF2D6", "#E2AE74", 0.55), stroke="#B97A45", sw=3),
           path(d("M", 8, 32, "A", 24, 24, 0, 0, 1, 32, 8, "H", 96), stroke=INK, sw=5, opacity=0.14),
           path(d("M", 120, 96, "A", 24, 24, 0, 0, 1, 96, 120, "H", 32), stroke=WHITE, sw=4, opacity=0.6)]
    return svg(128, 128, out)


# ---------------------------------------------------------------- toggle, slider, bars

def knob(cx, cy, r, defs, gid):
    g = defs.rad(gid, [(0, "#FFFFFF"), (70, "#FFF2D6"), (100, "#E2AE74")], cx="38%", cy="32%", r="70%")
    return [circle(cx + 1, cy + 3, r, fill=INK, opacity=0.25),
            circle(cx, cy, r, fill=g, stroke=INK, sw=3),
            circle(cx, cy, r - 8, fill="none", stroke="#C66B34", sw=3),
            path(d("M", cx - r * 0.6, cy - r * 0.2, "A", r * 0.65, r * 0.65, 0, 0, 1, cx - r * 0.2, cy - r * 0.6),
                 stroke=WHITE, sw=4, opacity=0.9)]


def toggle(on, with_knob=True):
    """160x80 track with a 72 px knob. On: teal, knob right, check. Off: grey, knob left, ring."""
    defs = Defs()
    out = []
    if on:
        out.append(rect(2, 2, 156, 76, 38, fill="#17706B", stroke=INK, sw=3))
        out.append(rect(12, 8, 136, 14, 7, fill=INK, opacity=0.2))
        out.append(path(d("M", 26, 41, "L", 37, 52, "L", 56, 30), stroke=INK, sw=12))
        out.append(path(d("M", 26, 41, "L", 37, 52, "L", 56, 30), stroke=WHITE, sw=7))
        if with_knob:
            out += knob(118, 40, 33, defs, "k")
    else:
        out.append(rect(2, 2, 156, 76, 38, fill="#D3CBC0", stroke="#5C524A", sw=3))
        out.append(rect(12, 8, 136, 14, 7, fill=INK, opacity=0.12))
        out.append(circle(119, 40, 13, fill="none", stroke="#5C524A", sw=6))
        if with_knob:
            out += knob(42, 40, 33, defs, "k")
    return svg(160, 80, out, defs)


def toggle_knob():
    defs = Defs()
    return svg(72, 72, knob(35, 34, 32, defs, "k"), defs)


def bar_track(w=64, h=48, sw=3):
    """An inset wood_sh track: round caps, a darker inner top edge."""
    r = (h - sw) / 2
    out = [rect(sw / 2, sw / 2, w - sw, h - sw, r, fill="#7A4B2A", stroke=INK, sw=sw),
           rect(h / 2 - 8, sw + 3, w - h + 16, h * 0.2, h * 0.1, fill=INK, opacity=0.35),
           rect(h / 2 - 6, h - sw - 8, w - h + 12, 4, 2, fill="#B97A45", opacity=0.8)]
    return svg(w, h, out)


def bar_fill(color, shade, w=64, h=48, sw=3):
    """A 9-slice fill: round caps, a highlight strip on top, a shade strip at the bottom."""
    r = (h - sw) / 2
    out = [rect(sw / 2, sw / 2, w - sw, h - sw, r, fill=color, stroke=INK, sw=sw),
           rect(h / 2 - 6, h - sw - h * 0.28, w - h + 12, h * 0.18, h * 0.09, fill=shade, opacity=0.8),
           rect(h / 2 - 8, sw + h * 0.12, w - h + 16, h * 0.17, h * 0.085, fill=WHITE, opacity=0.7)]
    return svg(w, h, out)


def slider_handle():
    """72 px round handle with grip lines."""
    defs = Defs()
    g = defs.rad("h", [(0, "#FFFFFF"), (60, "#FFF2D6"), (100, "#E2AE74")], cx="38%", cy="32%", r="70%")
    out = [circle(37, 39, 31, fill=INK, opacity=0.25),
           circle(35, 35, 31, fill=g, stroke=INK, sw=3),
           path(d("M", 27, 24, "V", 46, "M", 35, 22, "V", 48, "M", 43, 24, "V", 46), stroke="#87411F", sw=4),
           path(d("M", 14, 28, "A", 22, 22, 0, 0, 1, 26, 14), stroke=WHITE, sw=4, opacity=0.9)]
    return svg(72, 72, out, defs)


def bar_marker(reached):
    """48x64 milestone marker of a progress bar: a round stud on a short post."""
    face = "#F2A516" if reached else "#D3CBC0"
    edge = INK if reached else "#5C524A"
    out = [rect(20, 30, 8, 30, 4, fill="#7A4B2A", stroke=edge, sw=2),
           circle(24, 24, 19, fill=face, stroke=edge, sw=3),
           circle(24, 24, 10, fill="none", stroke=("#D98E0B" if reached else "#B5ABA0"), sw=3)]
    if reached:
        out.append(path(d("M", 12, 20, "A", 13, 13, 0, 0, 1, 20, 11), stroke=WHITE, sw=3, opacity=0.8))
    return svg(48, 64, out)


def counter_pill():
    """176x88 counter pill (border 44): dark wood, white count text, icon over its left end."""
    out = [rect(2, 2, 172, 84, 42, fill="#7A4B2A", stroke=INK, sw=4),
           rect(10, 8, 156, 16, 8, fill=INK, opacity=0.3),
           rect(44, 72, 88, 4, 2, fill="#B97A45", opacity=0.8)]
    return svg(176, 88, out)


def counter_plus():
    """72 px green plus button at the right end of a counter."""
    out = [circle(36, 39, 31, fill=mix("#2E7D32", INK, 0.35), stroke=INK, sw=3),
           circle(36, 35, 31, fill="#2E7D32", stroke=INK, sw=3),
           path(d("M", 36, 20, "V", 50, "M", 21, 35, "H", 51), stroke=INK, sw=14),
           path(d("M", 36, 20, "V", 50, "M", 21, 35, "H", 51), stroke=WHITE, sw=8),
           path(d("M", 13, 28, "A", 24, 24, 0, 0, 1, 25, 13), stroke=WHITE, sw=4, opacity=0.5)]
    return svg(72, 72, out)


# ---------------------------------------------------------------- stars, badges, stamps

def star(on, size=96):
    s = size / 96
    pts = star_points(48 * s, 52 * s, 42 * s, 19 * s)
    out = []
    if on:
        sh = star_points(50 * s, 55 * s, 42 * s, 19 * s)
        out.append(path(poly(sh), fill="#D98E0B", stroke=INK, sw=3))
        out.append(path(poly(star_points(46 * s, 50 * s, 38 * s, 16 * s)), fill="#F2A516"))
        out.append(path(poly(pts), stroke=INK, sw=3))
        out.append(path(d("M", 32 * s, 40 * s, "L", 42 * s, 40 * s, "L", 46 * s, 27 * s), stroke=WHITE, sw=5 * s,
                        opacity=0.8))
        out.append(glint(70 * s, 24 * s, 10 * s))
    else:
        out.append(path(poly(pts), fill="#D3CBC0", stroke=INK, sw=3))
        out.append(path(poly(star_points(48 * s, 53 * s, 24 * s, 11 * s)), stroke="#A89C8E", sw=3))
    return svg(size, size, out)


def badge_dot():
    """48 px red notice dot."""
    out = [circle(24, 25, 20, fill="#B3261E", stroke=INK, sw=3),
           circle(24, 25, 14, fill="none", stroke=WHITE, sw=2, opacity=0.6),
           path(d("M", 13, 21, "A", 12, 12, 0, 0, 1, 20, 14), stroke=WHITE, sw=3, opacity=0.8)]
    return svg(48, 48, out)


def stamp_done():
    """128 px "done" stamp for claimed rows and the finish flag: green seal with a check."""
    teeth = star_points(64, 64, 58, 51, n=16)
    out = [shadow(64, 118, 40, 5),
           path(poly(teeth), fill="#2E7D32", stroke=INK, sw=3),
           circle(64, 64, 42, fill="none", stroke=WHITE, sw=3, opacity=0.7),
           path(d("M", 40, 64, "L", 56, 80, "L", 88, 46), stroke=INK, sw=18),
           path(d("M", 40, 64, "L", 56, 80, "L", 88, 46), stroke=WHITE, sw=11),
           path(d("M", 24, 52, "A", 42, 42, 0, 0, 1, 48, 24), stroke=WHITE, sw=5, opacity=0.5)]
    return svg(128, 128, out)


# ---------------------------------------------------------------- glyphs (64x64, outline 3 / 2)

def g_check():
    c = d("M", 12, 34, "L", 26, 48, "L", 52, 18)
    return [path(c, stroke=INK, sw=17), path(c, stroke="#4E9A2E", sw=10),
            path(d("M", 14, 33, "L", 25, 44), stroke=WHITE, sw=3, opacity=0.6)]


def g_lock():
    return [ellipse(32, 59, 20, 3, fill=INK, opacity=0.25),
            path(d("M", 20, 30, "V", 21, "A", 12, 12, 0, 0, 1, 44, 21, "V", 30), stroke=INK, sw=11),
            path(d("M", 20, 30, "V", 21, "A", 12, 12, 0, 0, 1, 44, 21, "V", 30), stroke="#AEB9C4", sw=5),
            rect(11, 28, 42, 29, 8, fill="#D98E0B", stroke=INK, sw=3),
            rect(11, 28, 40, 25, 8, fill="#F2A516"),
            rect(11, 28, 42, 29, 8, stroke=INK, sw=3),
            path(d("M", 32, 38, "V", 47), stroke=INK, sw=6),
            rect(16, 32, 14, 4, 2, fill=WHITE, opacity=0.7)]


def g_arrow_right():
    a = poly([(8, 24), (34, 24), (34, 12), (57, 32), (34, 52), (34, 40), (8, 40)])
    return [path(a, fill="#2E7D32", stroke=INK, sw=3),
            path(poly([(11, 27), (37, 27), (37, 19), (51, 31), (11, 31)]), fill=WHITE, opacity=0.35)]


def g_arrow_left():
    """The right arrow mirrored: previous."""
    a = poly([(56, 24), (30, 24), (30, 12), (7, 32), (30, 52), (30, 40), (56, 40)])
    return [path(a, fill="#2E7D32", stroke=INK, sw=3),
            path(poly([(53, 27), (27, 27), (27, 19), (13, 31), (53, 31)]), fill=WHITE, opacity=0.35)]


def g_gear():
    pts = []
    n, ro, ri = 8, 28, 21
    for i in range(n):
        a = i * 360 / n
        for da, r in ((-13, ri), (-8, ro), (8, ro), (13, ri)):
            pts.append(polar(32, 32, r, a + da))
    return [path(poly(pts) + " " + circle_d(32, 32, 8), fill="#6F7E8C", stroke=INK, sw=3, fill_rule="evenodd"),
            path(circle_d(31, 31, 17) + " " + circle_d(31, 31, 9), fill="#AEB9C4", fill_rule="evenodd"),
            path(d("M", 20, 26, "A", 12, 12, 0, 0, 1, 27, 19), stroke=WHITE, sw=3, opacity=0.8),
            circle(32, 32, 8, stroke=INK, sw=2)]


def g_clipboard():
    return [rect(10, 8, 44, 52, 8, fill="#B97A45", stroke=INK, sw=3),
            rect(16, 14, 32, 40, 3, fill="#FBF7EC", stroke=INK, sw=2),
            rect(22, 4, 20, 11, 4, fill="#AEB9C4", stroke=INK, sw=3),
            path(d("M", 20, 25, "L", 23, 28, "L", 27, 22, "M", 20, 36, "L", 23, 39, "L", 27, 33), stroke="#2E7D32",
                 sw=3),
            path(d("M", 31, 25, "H", 43, "M", 31, 36, "H", 43, "M", 21, 46, "H", 43), stroke=INK, sw=3),
            rect(12, 10, 4, 30, 2, fill=WHITE, opacity=0.45)]


def g_hammer():
    return [path(d("M", 18, 56, "L", 40, 28), stroke=INK, sw=11),
            path(d("M", 18, 56, "L", 40, 28), stroke="#B97A45", sw=6),
            group([path(rrect_d(22, 14, 36, 16, 4), fill="#AEB9C4", stroke=INK, sw=3),
                   rect(24, 24, 32, 5, 2, fill="#6F7E8C"),
                   rect(26, 17, 20, 3, 1.5, fill=WHITE, opacity=0.8)], transform="rotate(38 40 22)")]


def g_back():
    a = d("M", 48, 52, "V", 38, "A", 14, 14, 0, 0, 0, 34, 24, "H", 22)
    return [path(a, stroke=INK, sw=15), path(a, stroke="#F2A516", sw=9),
            path(poly([(24, 10), (8, 24), (24, 38)]), fill="#F2A516", stroke=INK, sw=3),
            path(d("M", 36, 28, "H", 34), stroke=WHITE, sw=3, opacity=0.6)]


def g_home():
    return [rect(14, 28, 36, 28, 3, fill="#FFF2D6", stroke=INK, sw=3),
            rect(27, 38, 11, 18, 3, fill="#B97A45", stroke=INK, sw=2),
            path(poly([(6, 32), (32, 9), (58, 32)]), fill="#D8402F", stroke=INK, sw=3),
            rect(43, 12, 7, 12, 1, fill="#7A4B2A", stroke=INK, sw=2),
            path(d("M", 14, 29, "L", 30, 15), stroke=WHITE, sw=3, opacity=0.5)]


def g_play():
    tri = poly([(18, 10), (54, 32), (18, 54)])
    return [path(tri, fill="#4E9A2E", stroke=INK, sw=4),
            path(poly([(22, 17), (36, 26), (22, 30)]), fill=WHITE, opacity=0.45)]


def g_close():
    c = d("M", 16, 16, "L", 48, 48, "M", 48, 16, "L", 16, 48)
    return [path(c, stroke=INK, sw=17), path(c, stroke="#B3261E", sw=10)]


def g_plus():
    c = d("M", 32, 12, "V", 52, "M", 12, 32, "H", 52)
    return [path(c, stroke=INK, sw=17), path(c, stroke="#4E9A2E", sw=10),
            path(d("M", 30, 15, "V", 28), stroke=WHITE, sw=3, opacity=0.5)]


def g_sound():
    return [path(poly([(8, 24), (18, 24), (32, 12), (32, 52), (18, 40), (8, 40)]), fill="#F2A516", stroke=INK,
                 sw=3),
            path(d("M", 40, 24, "A", 10, 10, 0, 0, 1, 40, 40, "M", 46, 16, "A", 20, 20, 0, 0, 1, 46, 48),
                 stroke=INK, sw=4),
            path(d("M", 11, 28, "H", 17), stroke=WHITE, sw=3, opacity=0.7)]


def g_music():
    return [path(d("M", 22, 46, "V", 16, "L", 50, 10, "V", 40), stroke=INK, sw=5),
            path(poly([(22, 14), (50, 8), (50, 18), (22, 24)]), fill="#17706B", stroke=INK, sw=3),
            ellipse(16, 47, 9, 7, fill="#17706B", stroke=INK, sw=3),
            ellipse(44, 41, 9, 7, fill="#17706B", stroke=INK, sw=3),
            path(d("M", 11, 45, "A", 6, 5, 0, 0, 1, 16, 42), stroke=WHITE, sw=2, opacity=0.7)]


def g_vibrate():
    return [rect(20, 8, 24, 48, 6, fill="#17706B", stroke=INK, sw=3),
            rect(24, 14, 16, 32, 2, fill="#EEF3F7"),
            path(d("M", 10, 22, "L", 6, 28, "L", 10, 34, "L", 6, 40, "M", 54, 22, "L", 58, 28, "L", 54, 34, "L",
                   58, 40), stroke=INK, sw=3),
            circle(32, 51, 2, fill="#EEF3F7")]


def g_mail():
    return [rect(6, 14, 52, 38, 6, fill="#FFF2D6", stroke=INK, sw=3),
            path(d("M", 8, 17, "L", 32, 36, "L", 56, 17), stroke=INK, sw=3),
            path(d("M", 8, 50, "L", 24, 33, "M", 56, 50, "L", 40, 33), stroke="#B97A45", sw=2),
            circle(32, 37, 6, fill="#D8402F", stroke=INK, sw=2)]


def g_doc():
    return [path(poly([(14, 6), (40, 6), (52, 18), (52, 58), (14, 58)]), fill="#FBF7EC", stroke=INK, sw=3),
            path(poly([(40, 6), (40, 18), (52, 18)]), fill="#D3CBC0", stroke=INK, sw=3),
            path(d("M", 21, 27, "H", 45, "M", 21, 36, "H", 45, "M", 21, 45, "H", 37), stroke="#B97A45", sw=3)]


def g_shield():
    sh = d("M", 32, 6, "L", 54, 14, "V", 30, "C", 54, 44, 44, 53, 32, 58, "C", 20, 53, 10, 44, 10, 30, "V", 14, "Z")
    c = d("M", 22, 32, "L", 29, 39, "L", 43, 24)
    return [path(sh, fill="#17706B", stroke=INK, sw=3),
            path(d("M", 32, 12, "L", 48, 18, "V", 30, "C", 48, 40, 41, 47, 32, 51, "Z"), fill=INK, opacity=0.15),
            path(c, stroke=WHITE, sw=6),
            path(d("M", 16, 18, "V", 30), stroke=WHITE, sw=3, opacity=0.5)]


def g_copy():
    return [rect(20, 6, 34, 40, 5, fill="#FBF7EC", stroke=INK, sw=3),
            rect(10, 18, 34, 40, 5, fill="#FFF2D6", stroke=INK, sw=3),
            path(d("M", 17, 30, "H", 37, "M", 17, 39, "H", 37, "M", 17, 48, "H", 30), stroke="#B97A45", sw=3)]


def g_reset():
    a = d("M", 50, 34, "A", 18, 18, 0, 1, 1, 40, 17)
    return [path(a, stroke=INK, sw=13), path(a, stroke="#17706B", sw=7),
            path(poly([(34, 6), (50, 14), (38, 26)]), fill="#17706B", stroke=INK, sw=3)]


def g_trophy():
    cup = d("M", 16, 10, "H", 48, "V", 24, "A", 16, 16, 0, 0, 1, 16, 24, "Z")
    return [path(d("M", 16, 16, "H", 8, "A", 8, 10, 0, 0, 0, 18, 32, "M", 48, 16, "H", 56, "A", 8, 10, 0, 0, 1, 46,
                   32), stroke=INK, sw=4),
            rect(26, 38, 12, 10, 2, fill="#D98E0B", stroke=INK, sw=3),
            rect(16, 48, 32, 9, 3, fill="#B97A45", stroke=INK, sw=3),
            path(cup, fill="#D98E0B", stroke=INK, sw=3),
            path(d("M", 16, 10, "H", 44, "V", 24, "A", 13, 13, 0, 0, 1, 18, 30, "Z"), fill="#F2A516"),
            path(cup, stroke=INK, sw=3),
            path(d("M", 22, 15, "V", 24), stroke=WHITE, sw=4, opacity=0.7),
            glint(42, 17, 5)]


def g_heart():
    h = d("M", 32, 56, "C", 14, 44, 4, 32, 8, 20, "C", 12, 8, 28, 8, 32, 20, "C", 36, 8, 52, 8, 56, 20, "C", 60, 32,
          50, 44, 32, 56, "Z")
    return [path(h, fill="#9C2A20", stroke=INK, sw=3),
            path(d("M", 30, 50, "C", 14, 40, 7, 30, 10, 21, "C", 13, 11, 26, 11, 30, 21, "C", 34, 11, 48, 11, 51,
                   21, "C", 54, 30, 46, 40, 30, 50, "Z"), fill="#D8402F"),
            path(h, stroke=INK, sw=3),
            path(d("M", 14, 22, "A", 7, 7, 0, 0, 1, 21, 15), stroke=WHITE, sw=4, opacity=0.7)]


def g_clock():
    return [circle(32, 33, 26, fill="#D8402F", stroke=INK, sw=3),
            circle(32, 33, 19, fill="#FFF2D6", stroke=INK, sw=2),
            path(d("M", 32, 21, "V", 33, "L", 40, 38), stroke=INK, sw=4),
            path(d("M", 32, 16, "V", 18, "M", 49, 33, "H", 47, "M", 32, 50, "V", 48, "M", 15, 33, "H", 17),
                 stroke="#B97A45", sw=2),
            path(d("M", 12, 24, "A", 22, 22, 0, 0, 1, 22, 12), stroke=WHITE, sw=3, opacity=0.6)]


def g_calendar():
    return [rect(8, 12, 48, 44, 7, fill="#FBF7EC", stroke=INK, sw=3),
            path(d("M", 8, 28, "V", 19, "A", 7, 7, 0, 0, 1, 15, 12, "H", 49, "A", 7, 7, 0, 0, 1, 56, 19, "V", 28,
                   "Z"), fill="#D8402F", stroke=INK, sw=3),
            path(d("M", 20, 6, "V", 18, "M", 44, 6, "V", 18), stroke=INK, sw=5),
            path(rrect_d(16, 34, 8, 6, 1) + " " + rrect_d(28, 34, 8, 6, 1) + " " + rrect_d(40, 34, 8, 6, 1) + " " +
                 rrect_d(16, 44, 8, 6, 1) + " " + rrect_d(28, 44, 8, 6, 1), fill="#E2AE74"),
            rect(40, 44, 8, 6, 1, fill="#F2A516", stroke=INK, sw=1.5)]


def g_truck():
    return [ellipse(32, 58, 26, 3, fill=INK, opacity=0.25),
            rect(6, 20, 40, 30, 6, fill="#17706B", stroke=INK, sw=3),
            path(d("M", 46, 28, "H", 52, "L", 58, 38, "V", 50, "H", 46, "Z"), fill="#17706B", stroke=INK, sw=3),
            path(d("M", 48, 31, "H", 51, "L", 55, 38, "H", 48, "Z"), fill="#EEF3F7"),
            rect(12, 26, 26, 12, 2, fill="#3B2418"),
            path(d("M", 8, 20, "H", 44, "V", 26, "H", 8, "Z"), fill="#D8402F", stroke=INK, sw=2),
            path(d("M", 14, 20, "V", 26, "M", 26, 20, "V", 26, "M", 38, 20, "V", 26), stroke="#FFF2D6", sw=4),
            circle(18, 51, 6, fill="#6F7E8C", stroke=INK, sw=3),
            circle(46, 51, 6, fill="#6F7E8C", stroke=INK, sw=3),
            rect(10, 40, 30, 3, 1.5, fill="#F2A516")]


def g_coins():
    """A few coins: for a "not enough coins" hint."""
    return [ellipse(32, 56, 24, 4, fill=INK, opacity=0.25),
            ellipse(26, 46, 16, 7, fill="#D98E0B", stroke=INK, sw=3),
            ellipse(26, 40, 16, 7, fill="#F2A516", stroke=INK, sw=3),
            circle(40, 28, 16, fill="#D98E0B", stroke=INK, sw=3),
            circle(38, 26, 12, fill="#F2A516"),
            path(d("M", 38, 19, "V", 33), stroke="#D98E0B", sw=3),
            path(d("M", 28, 22, "A", 10, 10, 0, 0, 1, 34, 16), stroke=WHITE, sw=3, opacity=0.7)]


def g_crown():
    c = poly([(8, 22), (20, 34), (32, 12), (44, 34), (56, 22), (52, 50), (12, 50)])
    return [ellipse(32, 58, 22, 3, fill=INK, opacity=0.25),
            path(c, fill="#D98E0B", stroke=INK, sw=3),
            path(poly([(11, 27), (20, 37), (32, 17), (42, 35), (52, 27), (49, 46), (14, 46)]), fill="#F2A516"),
            path(c, stroke=INK, sw=3),
            rect(12, 46, 40, 10, 3, fill="#C66B34", stroke=INK, sw=3),
            path(circle_d(8, 21, 4) + " " + circle_d(32, 11, 4) + " " + circle_d(56, 21, 4), fill="#D8402F", stroke=INK,
                 sw=2),
            circle(32, 38, 4, fill="#17706B"),
            path(d("M", 16, 38, "L", 18, 46), stroke=WHITE, sw=3, opacity=0.7)]


def g_gift():
    return [ellipse(32, 59, 24, 3, fill=INK, opacity=0.25),
            rect(10, 28, 44, 28, 4, fill="#D8402F", stroke=INK, sw=3),
            rect(6, 20, 52, 12, 4, fill="#D8402F", stroke=INK, sw=3),
            rect(10, 31, 44, 5, 0, fill=INK, opacity=0.2),
            rect(27, 20, 10, 36, 0, fill="#F2A516", stroke=INK, sw=2.5),
            path(d("M", 32, 20, "C", 22, 6, 10, 12, 18, 20, "Z", "M", 32, 20, "C", 42, 6, 54, 12, 46, 20, "Z"),
                 fill="#F2A516", stroke=INK, sw=3),
            rect(13, 38, 4, 14, 2, fill=WHITE, opacity=0.5)]


GLYPHS = [
    ("ico_check", g_check, "check mark: done, selected language, claimed"),
    ("ico_lock", g_lock, "locked item in the manage list and upgrade window"),
    ("ico_arrow_right", g_arrow_right, "old value -> new value in upgrade descriptions; next"),
    ("ico_arrow_left", g_arrow_left, "previous item"),
    ("ico_gear", g_gear, "settings button"),
    ("ico_clipboard", g_clipboard, "tasks button"),
    ("ico_hammer", g_hammer, "upgrade button / manage"),
    ("ico_back", g_back, "back / return button"),
    ("ico_home", g_home, "home: enter the main scene"),
    ("ico_play", g_play, "start a new day"),
    ("ico_close", g_close, "close glyph for other bases"),
    ("ico_plus", g_plus, "add / more"),
    ("ico_sound", g_sound, "sound-effects setting row"),
    ("ico_music", g_music, "music setting row"),
    ("ico_vibrate", g_vibrate, "vibration setting row"),
    ("ico_mail", g_mail, "contact / feedback"),
    ("ico_doc", g_doc, "terms of service"),
    ("ico_shield", g_shield, "privacy"),
    ("ico_copy", g_copy, "copy the player id"),
    ("ico_reset", g_reset, "reset the record"),
    ("ico_trophy", g_trophy, "best revenue, achievements"),
    ("ico_heart", g_heart, "favourability"),
    ("ico_clock", g_clock, "play time, countdown"),
    ("ico_calendar", g_calendar, "current day"),
    ("ico_truck", g_truck, "go outside / manage the truck"),
    ("ico_coins", g_coins, "price, not enough coins"),
    ("ico_crown", g_crown, "highest level reached"),
    ("ico_gift", g_gift, "reward"),
]


# ---------------------------------------------------------------- effects and overlays

def fx_glow():
    defs = Defs()
    g = defs.rad("g", [(0, "#FFF2D6", 0.95), (35, "#F2A516", 0.6), (70, "#F2A516", 0.18), (100, "#F2A516", 0)])
    return svg(256, 256, [circle(128, 128, 128, fill=g)], defs)


def fx_flare():
    defs = Defs()
    g = defs.rad("g", [(0, "#FFFFFF", 0.9), (50, "#F2A516", 0.35), (100, "#F2A516", 0)])
    big = glint(64, 64, 62, fill="#FFF2D6", opacity=0.9)
    small = group([glint(64, 64, 34, fill="#FFFFFF", opacity=0.9)], transform="rotate(45 64 64)")
    return svg(128, 128, [circle(64, 64, 40, fill=g), big, small, circle(64, 64, 8, fill=WHITE)], defs)


def fx_sparkle():
    return svg(64, 64, [glint(32, 32, 29, fill="#F2A516"), glint(32, 32, 13, fill=WHITE),
                        glint(52, 12, 7, fill=WHITE)])


def fx_rays():
    """512 px sunburst behind a completed item: 12 soft wedges in one path."""
    defs = Defs()
    g = defs.rad("g", [(0, "#FFF2D6", 0.9), (60, "#F2A516", 0.45), (100, "#F2A516", 0)])
    wedges = []
    for i in range(12):
        a = i * 30
        p1, p2 = polar(256, 256, 256, a - 7), polar(256, 256, 256, a + 7)
        wedges.append(d("M", 256, 256, "L", p1, "L", p2, "Z"))
    return svg(512, 512, [path(" ".join(wedges), fill=g)], defs)


def dim_vignette():
    """540x960 dim behind popups, stretched over the screen: lighter middle, darker edges."""
    defs = Defs()
    g = defs.rad("g", [(0, INK, 0.45), (60, INK, 0.6), (100, INK, 0.82)], r="75%")
    return svg(540, 960, [rect(0, 0, 540, 960, fill=g)], defs)


# ---------------------------------------------------------------- the list

def sprites():
    out = []
    for kind in ("primary", "secondary", "danger"):
        for state in ("normal", "pressed"):
            out.append(S("ui_btn_%s_%s_9s48" % (kind, state), 480, 144, button(kind, state, 480, 144, 48),
                         [48, 48, 48, 48], use="%s button, %s (label zone y 24-104)" % (kind, state)))
    out.append(S("ui_btn_disabled_9s48", 480, 144, button(None, "disabled", 480, 144, 48), [48, 48, 48, 48],
                 use="disabled large button"))
    for kind in ("primary", "secondary"):
        for state in ("normal", "pressed"):
            out.append(S("ui_btn_%s_small_%s_9s40" % (kind, state), 320, 128, button(kind, state, 320, 128, 40),
                         [40, 40, 40, 40], use="small %s button in rows (claim, upgrade), %s" % (kind, state)))
    out.append(S("ui_btn_disabled_small_9s40", 320, 128, button(None, "disabled", 320, 128, 40), [40, 40, 40, 40],
                 use="disabled small button (cannot afford)"))
    out.append(S("ui_btn_close_normal", 144, 144, close_button("normal"), use="close button x"))
    out.append(S("ui_btn_close_pressed", 144, 144, close_button("pressed"), use="close button x, pressed"))
    out.append(S("ui_btn_round_normal", 144, 144, round_button("normal"), use="round button under a 64 px glyph"))
    out.append(S("ui_btn_round_pressed", 144, 144, round_button("pressed"), use="round button, pressed"))
    out.append(S("ui_tab_on_9s40", 320, 128, tab(True), [40, 40, 40, 24], use="page tab, selected"))
    out.append(S("ui_tab_off_9s40", 320, 128, tab(False), [40, 40, 40, 24], use="page tab, not selected"))
    out.append(S("ui_panel_window_9s56", 192, 192, window_panel(), [56, 56, 56, 56], use="large window frame"))
    out.append(S("ui_panel_popup_9s48", 160, 160, popup_panel(), [48, 48, 48, 48], use="small popup frame"))
    out.append(S("ui_panel_inset_9s40", 128, 128, inset_panel(), [40, 40, 40, 40],
                 use="recessed area inside a window (lists, description box)"))
    out.append(S("ui_row_9s40", 128, 128, row("normal"), [40, 40, 40, 40], use="list row"))
    out.append(S("ui_row_selected_9s40", 128, 128, row("selected"), [40, 40, 40, 40],
                 use="selected list row (language selectBg)"))
    out.append(S("ui_row_done_9s40", 128, 128, row("done"), [40, 40, 40, 40], use="completed task row"))
    out.append(S("ui_ribbon_title_9s112", 560, 128, ribbon(), [112, 0, 112, 0],
                 use="title ribbon, white label on the band y 12-100; keep 128 tall"))
    out.append(S("ui_valance", 960, 112, valance(), use="awning valance along the top of a window"))
    out.append(S("ui_divider_9s24", 128, 16, divider(), [24, 0, 24, 0], use="horizontal divider line"))
    out.append(S("ui_icon_slot", 128, 128, icon_slot(), use="icon slot of a row (112 px icon)"))
    out.append(S("ui_toggle_on", 160, 80, toggle(True), use="toggle on (knob right, check)"))
    out.append(S("ui_toggle_off", 160, 80, toggle(False), use="toggle off (knob left, ring)"))
    out.append(S("ui_toggle_track_on", 160, 80, toggle(True, False), use="toggle track on, without knob"))
    out.append(S("ui_toggle_track_off", 160, 80, toggle(False, False), use="toggle track off, without knob"))
    out.append(S("ui_toggle_knob", 72, 72, toggle_knob(), use="toggle knob"))
    out.append(S("ui_slider_track_9s24", 64, 48, bar_track(), [24, 22, 24, 22], use="slider / bar track"))
    out.append(S("ui_slider_fill_9s24", 64, 48, bar_fill("#F2A516", "#D98E0B"), [24, 22, 24, 22],
                 use="slider / bar fill"))
    out.append(S("ui_slider_handle", 72, 72, slider_handle(), use="slider handle"))
    out.append(S("ui_bar_fill_green_9s24", 64, 48, bar_fill("#4E9A2E", "#2E7D32"), [24, 22, 24, 22],
                 use="bar fill, complete"))
    out.append(S("ui_bar_loading_track_9s32", 96, 64, bar_track(96, 64, 4), [32, 30, 32, 30],
                 use="loading bar track"))
    out.append(S("ui_bar_loading_fill_9s32", 96, 64, bar_fill("#F2A516", "#D98E0B", 96, 64, 4), [32, 30, 32, 30],
                 use="loading bar fill"))
    out.append(S("ui_bar_marker_on", 48, 64, bar_marker(True), use="weekly bar milestone, reached"))
    out.append(S("ui_bar_marker_off", 48, 64, bar_marker(False), use="weekly bar milestone, not reached"))
    out.append(S("ui_counter_pill_9s44", 176, 88, counter_pill(), [44, 42, 44, 42],
                 use="top-bar counter pill (96 px icon over its left end, white count)"))
    out.append(S("ui_counter_plus", 72, 72, counter_plus(), use="plus at the right end of a counter"))
    out.append(S("ui_star_on", 96, 96, star(True), use="level star, lit"))
    out.append(S("ui_star_off", 96, 96, star(False), use="level star, unlit"))
    out.append(S("ui_badge_dot", 48, 48, badge_dot(), use="red notice dot"))
    out.append(S("ui_stamp_done", 128, 128, stamp_done(), use="claimed / finished stamp"))
    for name, fn, use in GLYPHS:
        out.append(S(name, 64, 64, svg(64, 64, fn()), use=use))
    out.append(S("fx_glow", 256, 256, fx_glow(), use="soft glow behind flying props / completed item", scale=0.5))
    out.append(S("fx_flare", 128, 128, fx_flare(), use="flare for the prop-fly effect"))
    out.append(S("fx_sparkle", 64, 64, fx_sparkle(), use="sparkle particle"))
    out.append(S("fx_rays", 512, 512, fx_rays(), use="sunburst behind the max-level effect", scale=0.5))
    out.append(S("ui_dim_vignette", 540, 960, dim_vignette(), use="dim behind popups, stretched over the screen",
                 scale=0.25))
    return out
