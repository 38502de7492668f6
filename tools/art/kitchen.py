"""The cooking scene: the street seen through the serving hatch, the counter
the customers stand behind, the truck's interior with its shelves, the
raw-rice crate, the tray, the bin with its two lids, the steam and sparkle,
and the rice cooker's station looks (pot, lid open and shut, rice in the pot).

Screen layout at 1080x1920 (y down), which the scene's places follow:
  street  y 0-900     hatch under the awning; customers' hips at y 910
  counter y 880-1010  drawn over the customers' lower halves
  inside  y 1000-1920 shelves whose tops are the station rows at y 1235,
                      1465, 1695 and the worktop at 1905
Backgrounds use wood_sh / steel_sh outlines 3 / 2; storages and equipment
parts ink 5 / 3.
"""

import equipment
import scene_art
from svgkit import C, INK, WHITE, Svg, d, mix
from ui_common import S
from uikit import Defs, circle_d, group, path, rect, rrect_d, svg

W = 1080
STREET_H = 900
COUNTER_TOP, COUNTER_H = 880, 130
INSIDE_TOP, INSIDE_H = 1000, 920
ROWS = [1235, 1465, 1695, 1905]  # station feet, screen y
TEAL, TEAL_SH = C["teal"], C["teal_sh"]


# ---------------------------------------------------------------- backgrounds
def street():
    defs = Defs()
    o = []
    # the street view of the main scene, widened to the whole hatch
    o.append(group(scene_art.street_view(defs), transform="matrix(1.125 0 0 1.125 -67.5 -573.75)"))
    # the pavement the customers walk along
    o.append(rect(0, 760, W, 140, 0, fill=mix(C["steel"], C["cream"], 0.35)))
    o.append(path(" ".join(d("M", x, 760, "L", x - 40, 900) for x in range(120, 1200, 180)),
                  stroke=C["steel_sh"], sw=2, opacity=0.5))
    o.append(rect(0, 752, W, 12, 0, fill=C["steel_sh"], opacity=0.6))
    o.append(group(scene_art.awning_underside(), transform="matrix(1.04 0 0 1 -20.8 -550)"))
    return S("bg_kitchen_street", W, STREET_H, svg(W, STREET_H, o, defs),
             use="cooking scene: the street behind the counter (screen y 0-900)", pivot=[0.5, 0.5])


def post():
    """A post of the hatch frame, drawn in front of the customers walking past."""
    o = [rect(1.5, 0, 31, STREET_H, 0, fill=C["steel"], stroke=C["steel_sh"], sw=3),
         rect(9, 0, 6, STREET_H, 3, fill=C["steel_hi"], opacity=0.8)]
    return S("bg_kitchen_post", 34, STREET_H, svg(34, STREET_H, o),
             use="cooking scene: a post of the serving hatch at each side (screen y 0-900)", pivot=[0.5, 0.5])


def counter():
    defs = Defs()
    top = defs.lin("ktop", [(0, C["steel_hi"]), (100, C["steel"])])
    o = [rect(0, 0, W, 36, 0, fill=top), path(d("M", 0, 1.5, "H", W), stroke=C["steel_sh"], sw=3)]
    o.append(rect(0, 34, W, 96, 0, fill=TEAL))
    o.append(rect(0, 34, W, 10, 0, fill=INK, opacity=0.25))
    o.append(rect(0, 112, W, 18, 0, fill=TEAL_SH))
    o.append(path(" ".join(d("M", x, 44, "V", 112) for x in (270, 540, 810)), stroke=TEAL_SH, sw=3))
    o.append(path(" ".join(circle_d(x + dx, y, 4) for x in (270, 540, 810) for dx in (-14, 14) for y in (60, 96)),
                  fill=mix(TEAL, C["steel_hi"], 0.4)))
    o.append(rect(40, 48, 1000, 6, 3, fill=WHITE, opacity=0.25))
    return S("bg_kitchen_counter", W, COUNTER_H, svg(W, COUNTER_H, o, defs),
             use="cooking scene: the serving counter over the customers (screen y 880-1010)", pivot=[0.5, 0.5])


def shelf(o, y, x0=0, x1=W):
    """A wooden shelf whose top line is y (local), with brackets below."""
    o.append(rect(x0, y + 14, x1 - x0, 16, 0, fill=INK, opacity=0.18))
    o.append(rect(x0, y - 12, x1 - x0, 16, 0, fill=C["wood_hi"]))
    o.append(rect(x0, y + 4, x1 - x0, 18, 0, fill=C["wood"], stroke=C["wood_sh"], sw=3))
    o.append(rect(x0, y + 7, x1 - x0, 4, 2, fill=C["wood_hi"], opacity=0.6))
    for x in (135, 405, 675, 945):
        o.append(path(d("M", x - 70, y + 22, "L", x - 70, y + 60, "L", x - 40, y + 22, "Z",
                        "M", x + 70, y + 22, "L", x + 70, y + 60, "L", x + 40, y + 22, "Z"),
                      fill=C["wood_sh"], stroke=mix(C["wood_sh"], INK, 0.3), sw=2))


def inside():
    defs = Defs()
    wall = defs.lin("kwall", [(0, mix(TEAL, C["cream"], 0.22)), (100, mix(TEAL, C["cream"], 0.38))])
    o = [rect(0, 0, W, INSIDE_H, 0, fill=wall)]
    # tiled splash-back: each tile line its own path
    tiles = [d("M", 0, y, "H", W) for y in range(40, INSIDE_H, 80)]
    tiles += [d("M", x, 0, "V", INSIDE_H) for x in range(90, W, 180)]
    o.append(path(" ".join(tiles), stroke=mix(TEAL, C["cream"], 0.5), sw=2, opacity=0.6))
    o.append(rect(0, 0, W, 18, 0, fill=INK, opacity=0.25))
    for y in ROWS[:3]:
        shelf(o, y - INSIDE_TOP)
    # the worktop at the bottom
    wt = ROWS[3] - INSIDE_TOP
    o.append(rect(0, wt - 12, W, INSIDE_H - wt + 12, 0, fill=C["steel"]))
    o.append(path(d("M", 0, wt - 12, "H", W), stroke=C["steel_sh"], sw=3))
    o.append(rect(0, wt - 8, W, 5, 2, fill=C["steel_hi"]))
    return S("bg_kitchen_inside", W, INSIDE_H, svg(W, INSIDE_H, o, defs),
             use="cooking scene: the truck's interior with the station shelves (screen y 1000-1920)",
             pivot=[0.5, 0.5])


# ---------------------------------------------------------------- storages
def crate_raw_rice():
    s = Svg(192, 160, outline=5, inner=3)
    s.shadow(96, 152, 84, 7)
    # rice heaped above the crate's rim: pale, angular grains
    s.path(d("M", 24, 70, "Q", 40, 30, 96, 26, "Q", 152, 30, 168, 70, "Z"), fill=C["rice"])
    grains = [(52, 56, 20), (70, 44, -30), (92, 38, 10), (116, 44, 40), (138, 54, -15), (84, 58, 60), (108, 60, -50),
              (128, 64, 25), (62, 66, -10)]
    for x, y, a in grains:
        s.open("rotate(%d %d %d)" % (a, x, y))
        s.path(d("M", x - 8, y, "L", x - 3, y - 3.5, "L", x + 8, y - 1, "L", x + 3, y + 3.5, "Z"),
               fill=mix(C["rice"], C["grey"], 0.45), sw=2)
        s.close()
    # crate
    s.path(d("M", 16, 68, "L", 176, 68, "L", 168, 144, "Q", 168, 150, 160, 150, "L", 32, 150, "Q", 24, 150, 24, 144,
             "Z"), fill=C["wood_sh"])
    s.el("path", d=d("M", 16, 68, "L", 176, 68, "L", 168, 144, "Q", 168, 150, 160, 150, "L", 32, 150, "Q", 24, 150,
                     24, 144, "Z"), fill=C["wood"], transform="matrix(0.95 0 0 0.93 3 3.5)")
    for y in (92, 118):
        s.line(d("M", 20, y, "L", 172, y), C["wood_sh"], sw=3)
    s.path(d("M", 16, 68, "L", 176, 68, "L", 168, 144, "Q", 168, 150, 160, 150, "L", 32, 150, "Q", 24, 150, 24, 144,
             "Z"))
    s.rect(12, 62, 168, 14, 7, C["wood_hi"], sw=4)
    for x in (34, 158):
        s.circle(x, 84, 4, C["steel_hi"], sw=2)
    # a steel scoop stuck in the rice
    s.path(d("M", 126, 12, "L", 140, 8, "L", 150, 44, "L", 136, 48, "Z"), fill=C["steel"], sw=3)
    s.shine(d("M", 28, 80, "L", 32, 140), w=5, op=0.5)
    return s


def tray():
    s = Svg(256, 160, outline=5, inner=3)
    s.shadow(128, 146, 112, 9)
    for x in (14, 242):
        s.rect(x - 12, 72, 24, 40, 10, C["steel_sh"], sw=4)
    outer = d("M", 30, 52, "L", 226, 52, "Q", 244, 52, 242, 72, "L", 236, 122, "Q", 234, 140, 214, 140, "L", 42, 140,
              "Q", 22, 140, 20, 122, "L", 14, 72, "Q", 12, 52, 30, 52, "Z")
    s.path(outer, fill=C["steel_sh"])
    s.el("path", d=outer, fill=C["steel"], transform="matrix(0.97 0 0 0.94 2 2)")
    s.path(outer)
    s.rect(34, 64, 188, 62, 18, mix(C["steel"], C["steel_hi"], 0.5), sw=3)
    s.rect(34, 64, 188, 10, 5, INK, stroke=None, op=0.12)
    s.shine(d("M", 44, 114, "L", 120, 114), w=4, op=0.7)
    return s


BIN_BODY = d("M", 26, 70, "L", 134, 70, "L", 124, 176, "Q", 122, 186, 112, 186, "L", 48, 186, "Q", 38, 186, 36, 176,
             "Z")


def bin_body():
    s = Svg(160, 192, outline=5, inner=3)
    s.shadow(80, 186, 64, 6)
    s.path(BIN_BODY, fill=C["steel_sh"])
    s.el("path", d=BIN_BODY, fill=C["steel"], transform="matrix(0.94 0 0 0.96 2 1)")
    for x in (56, 80, 104):
        s.line(d("M", x, 84, "L", x + (x - 80) * 0.1, 172), C["steel_sh"], sw=3)
    s.path(BIN_BODY)
    s.ellipse(80, 70, 56, 12, C["steel"], sw=4)
    s.ellipse(80, 70, 46, 7, mix(INK, C["wood_sh"], 0.35), sw=3)
    # pedal
    s.rect(58, 180, 44, 10, 5, C["steel_sh"], sw=3)
    s.shine(d("M", 40, 86, "L", 46, 170), w=6, op=0.7)
    return s


def bin_lid(open_):
    s = Svg(160, 192, outline=5, inner=3)
    if open_:
        # flipped up on its hinge at the back: its underside shows
        s.ellipse(80, 30, 52, 26, C["steel_sh"])
        s.ellipse(80, 30, 40, 17, mix(C["steel_sh"], INK, 0.25), sw=3)
        s.rect(68, 52, 24, 14, 5, C["steel_sh"], sw=3)
        s.shine(d("M", 44, 24, "Q", 52, 12, 66, 8), w=4, op=0.5)
    else:
        s.path(d("M", 22, 70, "Q", 24, 40, 80, 38, "Q", 136, 40, 138, 70, "Q", 80, 82, 22, 70, "Z"), fill=C["steel"])
        s.rect(66, 28, 28, 14, 7, C["steel_sh"], sw=4)
        s.shine(d("M", 40, 60, "Q", 50, 48, 70, 46), w=5, op=0.8)
    return s


def steam():
    """Three S-shaped wisps as one merged path, so the opacity does not stack."""
    s = Svg(96, 128, outline=3, inner=2)
    wisps = []
    for x0, top, w in ((30, 34, 10), (52, 10, 12), (72, 40, 9)):
        wisps.append(d("M", x0 - w / 2, 124, "C", x0 - 18, 100, x0 + 14, 86, x0 - 4, 64, "C", x0 - 16, 50, x0 + 4, top + 10,
                       x0, top, "C", x0 + w, top + 12, x0 - 4 + w, 50, x0 + w - 2, 64, "C", x0 + 18 + w, 86, x0 - 12 + w,
                       100, x0 + w / 2, 124, "Z"))
    s.fillp(" ".join(wisps), WHITE, op=0.75)
    return s


def sparkle():
    """The glint over food that is ready."""
    s = Svg(64, 64, outline=3, inner=2)
    s.sparkle(32, 32, 26)
    s.glint(50, 14, 8)
    return s


# ---------------------------------------------------------------- the rice cooker's looks
RC_FRAME = (256, 320)
RC_CROP = (16, 24, 224, 176)  # x, y, w, h of the pot-top pictures in the station frame


def rice_cooker_parts(lv):
    """The level's cooker split into its pot and its lid, from the equipment art."""
    whole = equipment.rice_cooker(lv)
    els = whole.els
    lid_at = next(i for i, e in enumerate(els) if "M 50 146 C 54 98" in e)
    body_shine = next(i for i, e in enumerate(els) if "M 62 168 L 62 268" in e)
    rest = els[body_shine + 1:-1]
    lid_shine = [e for e in rest if "M 76 124 Q 90 112 108 108" in e]
    tail = [e for e in rest if e not in lid_shine]  # the glint of the top level
    return whole, els[0], els[1:lid_at], els[lid_at:body_shine], [els[body_shine]], lid_shine, tail


def rc_svg():
    return Svg(*RC_FRAME, outline=5, inner=3)


def rc_pot(lv):
    whole, opener, body, lid, bshine, lshine, tail = rice_cooker_parts(lv)
    s = rc_svg()
    s.defs = list(whole.defs)
    s.els = [opener] + body
    s.depth = 1
    # the open mouth of the pot
    s.ellipse(128, 146, 80, 11, C["steel"] if lv < 3 else C["curry"], sw=4)
    s.ellipse(128, 146, 66, 7, equipment.EMPTY, sw=3)
    s.els += bshine + tail
    s.close()
    return s


def rc_lid(lv, open_):
    whole, opener, body, lid, bshine, lshine, tail = rice_cooker_parts(lv)
    s = rc_svg()
    s.defs = list(whole.defs)
    s.els = [opener]
    s.depth = 1
    if open_:
        # stood up on its back hinge: the lid's underside, seen from the front
        fill = C["steel"] if lv < 3 else C["curry"]
        s.ellipse(128, 96, 80, 42, fill, sw=5)
        s.ellipse(128, 98, 66, 32, C["steel_sh"] if lv < 3 else C["copper_sh"], sw=3)
        s.rect(112, 132, 32, 14, 6, C["steel_sh"], sw=4)
        s.shine(d("M", 72, 84, "Q", 84, 66, 108, 60), w=4, op=0.6)
    else:
        # shut, tilted 4 degrees as the rice boils
        s.open("rotate(4 206 146)")
        s.els += lid + lshine
        s.close()
    s.close()
    return s


def rice_mound(s, rx, h):
    """Rice heaped in the pot's mouth: the front follows the rim's lower arc."""
    x0, x1 = 128 - rx, 128 + rx
    mound = d("M", x0, 146, "C", x0 + 4, 146 - h * 1.25, x1 - 4, 146 - h * 1.25, x1, 146, "A", 66, 7, 0, 0, 1, x0, 146,
              "Z")
    s.path(mound, fill=C["rice"], sw=3)
    for i in range(max(2, rx // 14)):
        x = x0 + 14 + i * 24
        if x > x1 - 12:
            break
        y = 146 - h * 0.55 + (i % 2) * 6
        s.ellipse(x, y, 6, 3.5, mix(C["rice"], C["wood_hi"], 0.3), stroke=None)
    s.shine(d("M", x0 + 16, 146 - h * 0.7, "Q", 128 - rx * 0.3, 146 - h * 1.05, 128, 146 - h * 0.95), w=4, op=0.9)


def rc_rice(lv, portions):
    """Rice heaped in the pot for 1 to 3 portions. The fullest heap is also
    the pot filled with raw rice: the lid (shut while cooking) and the steam
    with its sparkle (shown while portions are ready) tell the two apart."""
    whole = equipment.rice_cooker(lv)
    s = rc_svg()
    s.els = [whole.els[0]]
    s.depth = 1
    rx, h = {1: (40, 26), 2: (54, 38), 3: (66, 52)}[portions]
    rice_mound(s, rx, h)
    s.close()
    return s


def crop(s, box):
    """The box (x, y, w, h) of a station-frame drawing as a sprite of its own,
    with the pivot that keeps the station's bottom centre as its anchor."""
    x0, y0, w, h = box
    out = Svg(w, h, outline=s.ow, inner=s.iw)
    out.defs = list(s.defs)
    out.els = ['  <g transform="translate(%d %d)">' % (-x0, -y0)] + ["  " + e for e in s.els] + ["  </g>"]
    fw, fh = RC_FRAME
    pivot = [round((fw / 2 - x0) / w, 4), round(-(fh - y0 - h) / h, 4)]
    return out, pivot


def kitchen_sprites():
    """[(name, svg, pivot)] of the storages, the tray, the bin, steam and the cooker's looks."""
    out = [
        ("st_raw_rice", crate_raw_rice(), [0.5, 0.0]),
        ("st_tray", tray(), [0.5, 0.0]),
        ("st_bin", bin_body(), [0.5, 0.0]),
        ("st_bin_lid", bin_lid(False), [0.5, 0.0]),
        ("st_bin_lid_open", bin_lid(True), [0.5, 0.0]),
        ("fx_steam", steam(), [0.5, 0.0]),
        ("fx_sparkle", sparkle(), [0.5, 0.5]),
    ]
    for lv in (1, 2, 3):
        out.append(("eq_rice_cooker_pot_l%d" % lv, rc_pot(lv), [0.5, 0.0]))
        for name, s in (("eq_rice_cooker_lid_open_l%d" % lv, rc_lid(lv, True)),
                        ("eq_rice_cooker_lid_l%d_cooking" % lv, rc_lid(lv, False)),
                        ("eq_rice_cooker_rice_1_l%d" % lv, rc_rice(lv, 1)),
                        ("eq_rice_cooker_rice_2_l%d" % lv, rc_rice(lv, 2)),
                        ("eq_rice_cooker_rice_3_l%d" % lv, rc_rice(lv, 3))):
            c, pivot = crop(s, RC_CROP)
            out.append((name, c, pivot))
    return out


def background_sprites():
    return [street(), post(), counter(), inside()]
