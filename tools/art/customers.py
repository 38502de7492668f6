"""Customers: six kinds of street-food regulars as puppet parts, the mood
faces they share, the order bubble and the patience bar.

Every part is drawn in its own frame with its pivot in a first-line comment
(the same point is the sprite's pivot in the atlas and the bone's origin in
the rig, see customer_rigs.py):
  head, face, hair  200x200, neck (100,186)
  torso             200x240, hip (100,220); neck (100,14); shoulders (40,44)
                    and (160,44); hips (72,214) and (128,214)
  uarm              64x128, (32,30), elbow (32,100), 52 wide
  farm              64x140, (32,28), 48 wide, hand at the end
  leg               80x200, (40,36), 64 wide, shoe at the foot
Joint ends are circles on the pivot (radius half the limb width); necks run
into the head, leg tops under the hem. Outlines ink 5 / 3, round joins.
Skin shade is ink at 0.22 over the skin, highlight white at 0.25.
"""

from svgkit import C, INK, WHITE, Svg, crescent, d, mix

HAIR_DARK = mix(INK, C["wood_sh"], 0.3)
HAIR_GREY = mix(C["grey"], C["steel"], 0.3)
JEANS = mix(C["steel_sh"], C["teal_sh"], 0.35)
JEANS_SH = mix(JEANS, INK, 0.3)
TEAR = mix(C["steel_hi"], C["teal"], 0.25)
TUDUNG = mix(C["teal"], C["cream"], 0.45)
TUDUNG_SH = mix(C["teal"], C["cream"], 0.15)
TUNIC = mix(C["cream"], C["curry"], 0.25)
SHOE = mix(INK, C["wood_sh"], 0.35)

PIVOTS = {
    "head": (100, 186), "face": (100, 186), "hair": (100, 186),
    "torso": (100, 220), "uarm": (32, 30), "farm": (32, 28), "leg": (40, 36),
    "stick": (16, 20),
}
SIZES = {
    "head": (200, 200), "face": (200, 200), "hair": (200, 200), "torso": (200, 240),
    "uarm": (64, 128), "farm": (64, 140), "leg": (80, 200), "stick": (32, 200),
}

FACE_C = (100, 108)  # centre of the round face
FACE_R = 70


def part(kind):
    w, h = SIZES[kind]
    return Svg(w, h, outline=5, inner=3)


def pivot_comment(kind):
    x, y = PIVOTS[kind]
    return "pivot %d,%d" % (x, y)


def atlas_pivot(kind):
    """The pivot as a fraction of the sprite, y up from its bottom edge."""
    w, h = SIZES[kind]
    x, y = PIVOTS[kind]
    return [round(x / w, 4), round((h - y) / h, 4)]


def skin_shade(s, cx, cy, r, off=9):
    s.fillp(crescent(cx, cy, r - 2, off), INK, op=0.22)


# ---------------------------------------------------------------- heads
def head(kind, skin, back=None, ears=True, extra=None):
    """Back hair (or scarf, bun, braids), neck, ears, the round face, a nose."""
    s = part("head")
    if back:
        back(s)
    # neck: no line at its foot, where the torso's neck stub carries on
    s.fillp(d("M", 78, 150, "L", 122, 150, "L", 122, 200, "L", 78, 200, "Z"), skin)
    s.fillp(d("M", 78, 170, "L", 122, 170, "L", 122, 200, "L", 78, 200, "Z"), INK, op=0.22)
    s.line(d("M", 78, 150, "L", 78, 200), sw=5)
    s.line(d("M", 122, 150, "L", 122, 200), sw=5)
    if ears:
        for x in (34, 166):
            s.circle(x, 114, 17, skin)
            s.circle(x, 114, 7, INK, stroke=None, op=0.22)
    cx, cy = FACE_C
    s.circle(cx, cy, FACE_R, skin)
    skin_shade(s, cx, cy, FACE_R)
    s.shine(d("M", 58, 76, "Q", 70, 56, 92, 50), w=12, op=0.25)
    # a small, plain nose
    s.line(d("M", 96, 122, "Q", 100, 128, 106, 122), INK, sw=4, op=0.55)
    if extra:
        extra(s)
    return s


# ---------------------------------------------------------------- faces
def eyes_dot(s):
    for x in (74, 126):
        s.ellipse(x, 106, 8, 11, INK, stroke=None)
        s.circle(x - 3, 101, 3, WHITE, stroke=None)


def brow(s, x0, y0, x1, y1, t=10):
    s.line(d("M", x0, y0, "L", x1, y1), INK, sw=t)


def face(mood):
    s = part("face")
    if mood == "happy":
        for x in (74, 126):
            s.line(d("M", x - 13, 112, "Q", x, 92, x + 13, 112), INK, sw=7)
        s.line(d("M", 58, 76, "Q", 74, 64, 90, 72), INK, sw=9)
        s.line(d("M", 110, 72, "Q", 126, 64, 142, 76), INK, sw=9)
        s.ellipse(54, 134, 13, 8, C["awning"], stroke=None, op=0.4)
        s.ellipse(146, 134, 13, 8, C["awning"], stroke=None, op=0.4)
        mouth = d("M", 68, 134, "L", 132, 134, "Q", 132, 170, 100, 170, "Q", 68, 170, 68, 134, "Z")
        s.path(mouth, fill=mix(INK, C["curry_red"], 0.3), sw=4)
        s.fillp(d("M", 82, 160, "Q", 100, 146, 118, 160, "Q", 100, 170, 82, 160, "Z"), mix(C["awning"], C["cream"], 0.3))
        s.rect(76, 134, 48, 8, 3, C["cream"], stroke=None)
    elif mood == "normal":
        eyes_dot(s)
        brow(s, 62, 82, 88, 82)
        brow(s, 112, 82, 138, 82)
        s.path(d("M", 70, 142, "Q", 100, 166, 130, 142, "Q", 100, 156, 70, 142, "Z"), fill=INK, sw=4)
    elif mood == "sad":
        for x in (74, 126):
            # droopy, half-closed: the lower half of the eye under a heavy lid
            s.fillp(d("M", x - 10, 104, "Q", x, 124, x + 10, 104, "Z"), INK)
            s.line(d("M", x - 12, 104, "Q", x, 98, x + 12, 106), INK, sw=5)
        brow(s, 60, 90, 88, 76)
        brow(s, 112, 76, 140, 90)
        s.path(d("M", 70, 160, "Q", 100, 136, 130, 160, "Q", 100, 150, 70, 160, "Z"), fill=INK, sw=4)
        s.path(d("M", 134, 116, "Q", 126, 130, 128, 136, "Q", 134, 142, 140, 136, "Q", 142, 130, 134, 116, "Z"),
               fill=TEAR, sw=2.5)
    elif mood == "angry":
        for x, k in ((74, 1), (126, -1)):
            # narrowed: a flat upper lid
            s.fillp(d("M", x - 11, 102 - 2 * k, "L", x + 11, 102 + 2 * k, "Q", x + 9, 116, x, 116, "Q", x - 9, 116,
                      x - 11, 102 - 2 * k, "Z"), INK)
        s.path(d("M", 58, 74, "L", 92, 90, "L", 90, 98, "L", 56, 84, "Z"), fill=INK, sw=2)
        s.path(d("M", 142, 74, "L", 108, 90, "L", 110, 98, "L", 144, 84, "Z"), fill=INK, sw=2)
        s.rect(68, 138, 64, 22, 9, C["cream"], sw=4)
        s.line(d("M", 70, 149, "L", 130, 149), INK, sw=3)
        for x in (86, 100, 114):
            s.line(d("M", x, 140, "L", x, 158), INK, sw=2.5)
        # anger mark: four bent strokes, sharp by design
        ax, ay = 152, 52
        for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            s.path(d("M", ax + dx * 4, ay + dy * 14, "Q", ax + dx * 4, ay + dy * 4, ax + dx * 14, ay + dy * 4),
                   stroke=C["awning"], sw=6)
    return s


# ---------------------------------------------------------------- torsos
TORSO = d("M", 40, 46, "Q", 40, 30, 62, 28, "L", 138, 28, "Q", 160, 30, 160, 46, "L", 166, 224,
          "Q", 100, 234, 34, 224, "Z")


def torso_base(s, skin, fill, shade=None):
    s.fillp(d("M", 80, 0, "L", 120, 0, "L", 120, 40, "L", 80, 40, "Z"), skin)
    s.fillp(d("M", 80, 0, "L", 120, 0, "L", 120, 12, "L", 80, 12, "Z"), INK, op=0.22)
    s.line(d("M", 80, 0, "L", 80, 36), sw=5)
    s.line(d("M", 120, 0, "L", 120, 36), sw=5)
    s.path(TORSO, fill=shade or mix(fill, INK, 0.25))
    s.el("path", d=TORSO, fill=fill, transform="matrix(0.94 0 0 0.96 3 0)")
    s.path(TORSO)


def torso_shine(s):
    s.shine(d("M", 54, 60, "L", 52, 150), w=10, op=0.35)


def t_student(skin):
    s = part("torso")
    teal = C["teal"]
    # backpack behind, peeking out at both sides
    s.rect(24, 52, 152, 128, 26, C["teal_sh"])
    shirt = mix(C["curry_red"], C["awning"], 0.4)
    torso_base(s, skin, shirt)
    for x in (62, 84, 116, 138):
        s.line(d("M", x, 32, "L", x + (x - 100) * 0.04, 222), mix(shirt, C["cream"], 0.45), sw=4)
    for y in (70, 112, 154, 196):
        s.line(d("M", 40, y, "L", 162, y), mix(shirt, C["cream"], 0.45), sw=4)
    # cream tee in the open front
    s.path(d("M", 82, 30, "L", 118, 30, "L", 112, 226, "L", 88, 226, "Z"), fill=C["cream"], sw=3)
    s.path(d("M", 84, 30, "Q", 100, 48, 116, 30), fill=skin, sw=3)
    # the straps of the backpack
    for x in (58, 142):
        s.path(d("M", x - 9, 30, "L", x + 9, 30, "L", x + 9, 150, "Q", x, 158, x - 9, 150, "Z"), fill=teal, sw=3)
        s.rect(x - 8, 120, 16, 10, 3, C["steel_hi"], sw=2)
    torso_shine(s)
    return s


def t_office(skin):
    s = part("torso")
    torso_base(s, skin, TUNIC)
    s.line(d("M", 100, 60, "L", 100, 220), mix(TUNIC, INK, 0.3), sw=3)
    # lanyard and card
    s.line(d("M", 78, 40, "L", 100, 104, "L", 122, 40), C["awning"], sw=5)
    s.rect(86, 100, 28, 36, 5, C["cream"], sw=3)
    s.rect(92, 106, 16, 12, 3, C["teal"], stroke=None)
    # tote bag on the shoulder
    s.path(d("M", 146, 40, "Q", 176, 70, 176, 140), stroke=C["chutney"], sw=8)
    s.path(d("M", 146, 40, "Q", 176, 70, 176, 140), stroke=mix(C["chutney"], C["cream"], 0.3), sw=3)
    s.path(d("M", 150, 132, "L", 196, 132, "L", 192, 200, "Q", 173, 208, 154, 200, "Z"), fill=C["chutney"])
    s.line(d("M", 158, 146, "L", 188, 146), mix(C["chutney"], C["cream"], 0.4), sw=4)
    torso_shine(s)
    return s


def t_grandpa(skin):
    s = part("torso")
    kurta = C["cream"]
    torso_base(s, skin, kurta, shade=mix(C["cream"], C["grey"], 0.9))
    s.line(d("M", 100, 34, "L", 100, 120), mix(C["grey"], INK, 0.3), sw=3)
    for y in (52, 74, 96):
        s.circle(100, y, 4, C["wood_hi"], sw=2)
    # open waistcoat
    vest = C["wood"]
    s.path(d("M", 44, 44, "Q", 46, 32, 66, 30, "L", 84, 34, "L", 88, 190, "L", 48, 190, "Z"), fill=vest)
    s.path(d("M", 156, 44, "Q", 154, 32, 134, 30, "L", 116, 34, "L", 112, 190, "L", 152, 190, "Z"), fill=vest)
    s.line(d("M", 58, 150, "L", 78, 150), C["wood_sh"], sw=4)
    s.line(d("M", 122, 150, "L", 142, 150), C["wood_sh"], sw=4)
    s.shine(d("M", 56, 54, "L", 56, 130), w=8, op=0.35)
    return s


def t_auntie(skin):
    s = part("torso")
    red = C["awning"]
    torso_base(s, skin, red)
    # blouse neckline
    s.path(d("M", 80, 30, "Q", 100, 56, 120, 30), fill=skin, sw=3)
    # gold border along the hem
    s.path(d("M", 36, 206, "Q", 100, 216, 164, 206, "L", 165, 222, "Q", 100, 232, 35, 222, "Z"), fill=C["curry"], sw=3)
    # the pallu from the left hip over the right shoulder
    s.path(d("M", 38, 170, "L", 120, 30, "L", 156, 30, "Q", 164, 36, 160, 52, "L", 70, 214, "L", 40, 214, "Z"),
           fill=mix(red, C["curry_red"], 0.3))
    s.path(d("M", 70, 214, "L", 160, 52, "L", 164, 62, "L", 80, 216, "Z"), fill=C["curry"], sw=3)
    for i in range(3):
        x, y = 96 + i * 20, 150 - i * 36
        s.circle(x, y, 5, C["curry"], sw=2)
    torso_shine(s)
    return s


def t_rider(skin):
    s = part("torso")
    jacket = C["curry"]
    torso_base(s, skin, jacket, shade=C["gold_sh"])
    s.path(d("M", 76, 26, "L", 124, 26, "L", 124, 44, "Q", 100, 52, 76, 44, "Z"), fill=C["gold_sh"], sw=4)
    for y in (80, 124, 168):
        s.line(d("M", 44, y, "Q", 100, y + 8, 158, y), C["gold_sh"], sw=4)
    s.line(d("M", 100, 46, "L", 100, 226), INK, sw=4)
    # bag strap across the chest
    s.path(d("M", 150, 30, "L", 164, 42, "L", 56, 222, "L", 38, 214, "Z"), fill=C["teal"])
    s.rect(86, 112, 26, 18, 4, C["steel"], sw=3)
    s.shine(d("M", 54, 60, "L", 52, 110), w=10, op=0.5)
    return s


def t_schoolgirl(skin):
    s = part("torso")
    s.rect(28, 56, 144, 120, 26, C["awning_sh"])
    blouse = C["cream"]
    torso_base(s, skin, blouse, shade=mix(C["cream"], C["grey"], 0.9))
    pin = C["teal_sh"]
    s.path(d("M", 62, 60, "L", 138, 60, "L", 160, 222, "Q", 100, 232, 40, 222, "Z"), fill=pin)
    s.path(d("M", 66, 60, "L", 66, 30, "M", 134, 60, "L", 134, 30), stroke=pin, sw=10)
    s.path(d("M", 78, 28, "L", 100, 46, "L", 122, 28, "L", 122, 40, "L", 100, 56, "L", 78, 40, "Z"),
           fill=C["cream"], sw=3)
    for x in (50, 150):
        s.path(d("M", x - 8, 34, "L", x + 8, 34, "L", x + 8, 150, "Q", x, 158, x - 8, 150, "Z"), fill=C["awning"],
               sw=3)
    s.line(d("M", 70, 130, "L", 130, 130), mix(pin, C["cream"], 0.3), sw=4)
    torso_shine(s)
    return s


# ---------------------------------------------------------------- limbs
def uarm(fill, skin=None, cuff=None):
    """Upper arm: a capsule from the shoulder circle to the elbow circle.
    With skin, a short sleeve over a bare arm."""
    s = part("uarm")
    cap = d("M", 6, 30, "A", 26, 26, 0, 0, 1, 58, 30, "L", 58, 100, "A", 26, 26, 0, 0, 1, 6, 100, "Z")
    if skin:
        s.path(cap, fill=skin)
        s.fillp(d("M", 40, 40, "L", 58, 40, "L", 58, 100, "A", 26, 26, 0, 0, 1, 40, 124, "Z"), INK, op=0.22)
        s.path(d("M", 4, 30, "A", 28, 28, 0, 0, 1, 60, 30, "L", 60, 66, "Q", 32, 74, 4, 66, "Z"), fill=fill)
    else:
        s.path(cap, fill=fill)
        s.fillp(d("M", 42, 34, "L", 58, 34, "L", 58, 100, "A", 26, 26, 0, 0, 1, 42, 124, "Z"), INK, op=0.18)
        if cuff:
            s.line(d("M", 12, 60, "Q", 32, 66, 52, 60), cuff, sw=4)
    s.shine(d("M", 16, 34, "L", 16, 60), w=6, op=0.35)
    return s


def farm(fill, skin, bare=False, bangles=False, cuff=None):
    s = part("farm")
    sleeve = d("M", 8, 28, "A", 24, 24, 0, 0, 1, 56, 28, "L", 56, 92, "Q", 32, 100, 8, 92, "Z")
    # hand first, the sleeve's cuff over its wrist
    s.circle(32, 112, 21, skin)
    s.circle(14, 104, 9, skin, sw=3)
    s.fillp(crescent(32, 112, 19, 6), INK, op=0.22)
    if bare:
        s.path(d("M", 8, 28, "A", 24, 24, 0, 0, 1, 56, 28, "L", 54, 100, "L", 10, 100, "Z"), fill=skin)
        s.fillp(d("M", 40, 30, "L", 56, 30, "L", 54, 100, "L", 40, 100, "Z"), INK, op=0.22)
    else:
        s.path(sleeve, fill=fill)
        s.fillp(d("M", 42, 30, "L", 56, 30, "L", 56, 92, "L", 42, 96, "Z"), INK, op=0.18)
        if cuff:
            s.path(d("M", 8, 82, "Q", 32, 90, 56, 82, "L", 56, 94, "Q", 32, 102, 8, 94, "Z"), fill=cuff, sw=3)
    if bangles:
        for y in (86, 96):
            s.rect(8, y - 4, 48, 8, 4, C["curry"], sw=2.5)
    s.shine(d("M", 16, 34, "L", 16, 60), w=5, op=0.35)
    return s


def leg(fill, shoe=SHOE, skin=None, sock=None):
    s = part("leg")
    cap = d("M", 8, 36, "A", 32, 32, 0, 0, 1, 72, 36, "L", 70, 168, "L", 10, 168, "Z")
    s.path(cap, fill=fill)
    s.fillp(d("M", 50, 40, "L", 72, 40, "L", 70, 168, "L", 50, 168, "Z"), INK, op=0.2)
    if skin:
        # a bare shin under the hem
        s.path(d("M", 14, 96, "L", 66, 96, "L", 64, 168, "L", 16, 168, "Z"), fill=skin, sw=4)
        s.fillp(d("M", 48, 98, "L", 66, 98, "L", 64, 168, "L", 48, 168, "Z"), INK, op=0.22)
    if sock:
        s.path(d("M", 15, 140, "L", 65, 140, "L", 64, 170, "L", 16, 170, "Z"), fill=sock, sw=3)
    s.path(d("M", 12, 166, "L", 68, 166, "Q", 78, 170, 78, 184, "L", 78, 190, "Q", 78, 196, 72, 196, "L", 12, 196,
             "Q", 6, 196, 6, 190, "L", 6, 176, "Q", 6, 166, 12, 166, "Z"), fill=shoe)
    s.shine(d("M", 20, 172, "L", 40, 172), w=4, op=0.5)
    return s


def stick():
    s = part("stick")
    s.path(d("M", 12, 10, "L", 20, 10, "L", 20, 190, "Q", 16, 196, 12, 190, "Z"), fill=C["wood"], sw=4)
    s.path(d("M", 4, 18, "Q", 4, 4, 16, 4, "Q", 28, 4, 28, 18, "L", 20, 18), stroke=C["wood_sh"], sw=7)
    s.shine(d("M", 15, 30, "L", 15, 170), w=2.5, op=0.6)
    return s


# ---------------------------------------------------------------- hair / headwear
def curls(s, pts, r, fill):
    for x, y in pts:
        s.circle(x, y, r, fill, sw=4)


def student():
    skin = C["skin_5"]

    def back(s):
        curls(s, [(40, 70), (52, 46), (76, 30), (100, 26), (124, 30), (148, 46), (160, 70), (34, 96), (166, 96)],
              26, HAIR_DARK)

    def hair(s):
        curls(s, [(50, 56), (72, 42), (96, 36), (120, 40), (144, 52), (158, 72), (42, 76)], 18, HAIR_DARK)
        for x in (74, 126):
            s.circle(x, 106, 21, WHITE, stroke=None, op=0.2)
            s.circle(x, 106, 22, "none", sw=5)
        s.line(d("M", 96, 104, "Q", 100, 100, 104, 104), INK, sw=4)
        s.line(d("M", 52, 104, "L", 36, 100), INK, sw=4)
        s.line(d("M", 148, 104, "L", 164, 100), INK, sw=4)

    return dict(skin=skin, back=back, hair=hair, torso=t_student,
                uarm=lambda: uarm(mix(C["curry_red"], C["awning"], 0.4), cuff=C["cream"]),
                farm=lambda: farm(mix(C["curry_red"], C["awning"], 0.4), skin, cuff=C["cream"]),
                leg=lambda: leg(JEANS, shoe=C["cream"]))


def office():
    skin = C["skin_2"]

    def back(s):
        # the tudung falls from the crown over the ears onto the shoulders
        s.path(d("M", 100, 16, "C", 164, 16, 190, 70, 188, 130, "L", 194, 200, "L", 6, 200, "L", 12, 130,
                 "C", 10, 70, 36, 16, 100, 16, "Z"), fill=TUDUNG_SH)

    def hair(s):
        ring = d("M", 100, 20, "A", 88, 88, 0, 1, 1, 99.5, 20, "Z",
                 "M", 100, 40, "A", 66, 68, 0, 1, 0, 100.5, 40, "Z")
        s.path(ring, fill=TUDUNG, fill_rule="evenodd")
        s.path(d("M", 36, 164, "Q", 100, 214, 164, 164, "L", 172, 200, "L", 28, 200, "Z"), fill=TUDUNG)
        s.line(d("M", 46, 60, "Q", 100, 14, 154, 60), mix(TUDUNG, WHITE, 0.4), sw=5)

    return dict(skin=skin, back=back, hair=hair, ears=False, torso=t_office,
                uarm=lambda: uarm(TUNIC), farm=lambda: farm(TUNIC, skin, cuff=mix(TUNIC, C["teal"], 0.4)),
                leg=lambda: leg(C["wood_sh"], shoe=C["tea"]))


def grandpa():
    skin = C["skin_3"]

    def hair(s):
        for x, k in ((40, -1), (160, 1)):
            s.path(d("M", x - 8 * k, 70, "Q", x + 6 * k, 84, x + 4 * k, 120, "Q", x - 14 * k, 110, x - 10 * k, 80, "Z"),
                   fill=HAIR_GREY, sw=4)
        s.path(d("M", 72, 130, "Q", 86, 116, 100, 124, "Q", 114, 116, 128, 130, "Q", 114, 136, 100, 131,
                 "Q", 86, 136, 72, 130, "Z"), fill=HAIR_GREY, sw=3)
        s.shine(d("M", 70, 54, "Q", 84, 44, 100, 42), w=6, op=0.35)

    return dict(skin=skin, back=None, hair=hair, torso=t_grandpa,
                uarm=lambda: uarm(C["cream"]), farm=lambda: farm(C["cream"], skin),
                leg=lambda: leg(C["cream"], shoe=C["wood_sh"]), stick=True)


def auntie():
    skin = C["skin_4"]

    def back(s):
        s.circle(100, 34, 30, HAIR_DARK)
        for i in range(7):
            x = 70 + i * 10
            s.circle(x, 28 + abs(i - 3) * 5, 5, C["cream"], sw=2)
        s.path(d("M", 32, 116, "C", 22, 0, 178, 0, 168, 116, "Z"), fill=HAIR_DARK)

    def hair(s):
        s.path(d("M", 30, 112, "C", 22, -2, 178, -2, 170, 112, "Q", 160, 70, 100, 62, "Q", 40, 70, 30, 112, "Z"),
               fill=HAIR_DARK)
        s.line(d("M", 100, 30, "L", 100, 60), mix(HAIR_DARK, WHITE, 0.3), sw=3)
        s.shine(d("M", 56, 70, "Q", 70, 52, 88, 48), w=5, op=0.3)

    return dict(skin=skin, back=back, hair=hair, torso=t_auntie,
                uarm=lambda: uarm(C["awning"], skin=skin), farm=lambda: farm(C["awning"], skin, bare=True, bangles=True),
                leg=lambda: leg(mix(C["awning"], C["curry_red"], 0.3), shoe=C["tea"]))


def rider():
    skin = C["skin_1"]

    def back(s):
        s.path(d("M", 40, 60, "Q", 20, 44, 4, 56, "Q", 0, 66, 14, 70, "L", 44, 72, "Z"), fill=C["teal_sh"], sw=4)
        s.path(d("M", 34, 104, "C", 26, 20, 174, 20, 166, 104, "Z"), fill=HAIR_DARK)

    def hair(s):
        # the cap on backwards: its crown, the strap opening over the forehead
        s.path(d("M", 30, 86, "C", 24, 2, 176, 2, 170, 86, "Q", 100, 70, 30, 86, "Z"), fill=C["teal"])
        s.path(d("M", 80, 76, "Q", 100, 56, 120, 76, "Z"), fill=HAIR_DARK, sw=3)
        s.line(d("M", 82, 78, "L", 118, 78), C["steel_hi"], sw=3)
        s.line(d("M", 100, 26, "L", 100, 54), mix(C["teal"], INK, 0.3), sw=3)
        s.shine(d("M", 50, 58, "Q", 62, 40, 84, 34), w=6, op=0.4)

    return dict(skin=skin, back=back, hair=hair, torso=t_rider,
                uarm=lambda: uarm(C["curry"], cuff=C["gold_sh"]), farm=lambda: farm(C["curry"], skin, cuff=C["gold_sh"]),
                leg=lambda: leg(mix(C["steel_sh"], INK, 0.35), shoe=C["awning"]))


def schoolgirl():
    skin = C["skin_4"]

    def back(s):
        for x, k in ((30, -1), (170, 1)):
            s.path(d("M", x - 10, 90, "L", x + 10, 90, "L", x + 8 + 4 * k, 180, "Q", x + 4 * k, 192, x - 8 + 4 * k, 180,
                     "Z"), fill=HAIR_DARK)
            for y in (116, 140, 164):
                s.line(d("M", x - 8 + k * 2, y, "Q", x + k * 2, y + 6, x + 8 + k * 2, y), mix(HAIR_DARK, WHITE, 0.25),
                       sw=3)
            s.circle(x + 4 * k, 180, 8, C["awning"], sw=3)
        s.path(d("M", 30, 116, "C", 20, -4, 180, -4, 170, 116, "Z"), fill=HAIR_DARK)

    def hair(s):
        s.path(d("M", 32, 104, "C", 24, -2, 176, -2, 168, 104, "Q", 160, 78, 146, 74, "L", 140, 84, "L", 124, 70,
                 "L", 112, 82, "L", 100, 68, "L", 86, 82, "L", 74, 70, "L", 58, 84, "L", 52, 74, "Q", 40, 80, 34, 100,
                 "Z"), fill=HAIR_DARK)
        s.shine(d("M", 58, 56, "Q", 72, 42, 92, 40), w=5, op=0.3)

    return dict(skin=skin, back=back, hair=hair, torso=t_schoolgirl,
                uarm=lambda: uarm(C["cream"], skin=skin), farm=lambda: farm(C["cream"], skin, bare=True),
                leg=lambda: leg(C["teal_sh"], shoe=SHOE, skin=skin, sock=C["cream"]))


# kind id -> (art name, look); the ids are the customer table's
KINDS = {
    1: ("cus_student", student),
    2: ("cus_office", office),
    3: ("cus_grandpa", grandpa),
    4: ("cus_auntie", auntie),
    5: ("cus_rider", rider),
    6: ("cus_schoolgirl", schoolgirl),
}
MOODS = ["happy", "normal", "sad", "angry"]


def customer_parts():
    """[(name, svg, pivot comment, atlas pivot)] for every kind and the shared faces."""
    out = []
    for mood in MOODS:
        out.append(("cus_face_%s" % mood, face(mood), "face"))
    for _, (name, look) in sorted(KINDS.items()):
        k = look()
        skin = k["skin"]

        def hair_only(kk=k):
            s = part("hair")
            kk["hair"](s)
            return s

        out.append(("%s_head" % name, head(name, skin, back=k.get("back"), ears=k.get("ears", True)), "head"))
        out.append(("%s_hair" % name, hair_only(), "hair"))
        out.append(("%s_torso" % name, k["torso"](skin), "torso"))
        out.append(("%s_uarm" % name, k["uarm"](), "uarm"))
        out.append(("%s_farm" % name, k["farm"](), "farm"))
        out.append(("%s_leg" % name, k["leg"](), "leg"))
        if k.get("stick"):
            out.append(("%s_stick" % name, stick(), "stick"))
    return out


# ---------------------------------------------------------------- bubble and bar
def bubble():
    s = Svg(160, 128, outline=5, inner=3)
    s.rect(3.5, 3.5, 153, 121, 36, C["cream"], sw=5)
    return s


def bubble_tail():
    s = Svg(64, 48, outline=5, inner=3)
    s.fillp(d("M", 0, 0, "L", 64, 0, "L", 36, 42, "Q", 32, 47, 28, 42, "Z"), C["cream"])
    s.path(d("M", 3, 3, "L", 28, 42, "Q", 32, 47, 36, 42, "L", 61, 3), sw=5)
    return s


def bar_frame():
    s = Svg(200, 32, outline=3, inner=2)
    s.rect(1.5, 1.5, 197, 29, 14.5, C["wood_sh"], sw=3)
    s.rect(5, 5, 190, 8, 4, INK, stroke=None, op=0.25)
    return s


def bar_fill(mood):
    col = {"happy": C["chutney"], "normal": C["curry"], "sad": C["danger"]}[mood]
    s = Svg(200, 32, outline=3, inner=2)
    s.rect(3, 4, 194, 24, 12, col, sw=3)
    s.rect(12, 8, 150, 6, 3, WHITE, stroke=None, op=0.55)
    # the face glyph at the end
    cx, cy = 184, 16
    s.circle(cx, cy, 12, C["cream"], sw=2.5)
    if mood == "happy":
        s.line(d("M", cx - 6, cy - 1, "Q", cx - 4, cy - 5, cx - 2, cy - 1), INK, sw=2)
        s.line(d("M", cx + 2, cy - 1, "Q", cx + 4, cy - 5, cx + 6, cy - 1), INK, sw=2)
        s.fillp(d("M", cx - 6, cy + 2, "L", cx + 6, cy + 2, "Q", cx + 6, cy + 8, cx, cy + 8, "Q", cx - 6, cy + 8,
                  cx - 6, cy + 2, "Z"), INK)
    elif mood == "normal":
        s.circle(cx - 4, cy - 3, 2, INK, stroke=None)
        s.circle(cx + 4, cy - 3, 2, INK, stroke=None)
        s.line(d("M", cx - 5, cy + 4, "Q", cx, cy + 7, cx + 5, cy + 4), INK, sw=2)
    else:
        s.line(d("M", cx - 7, cy - 6, "L", cx - 2, cy - 4), INK, sw=2)
        s.line(d("M", cx + 7, cy - 6, "L", cx + 2, cy - 4), INK, sw=2)
        s.circle(cx - 4, cy - 1, 1.5, INK, stroke=None)
        s.circle(cx + 4, cy - 1, 1.5, INK, stroke=None)
        s.line(d("M", cx - 5, cy + 7, "Q", cx, cy + 3, cx + 5, cy + 7), INK, sw=2)
    return s


def bubble_sprites():
    """[(name, svg, pivot, border)]"""
    return [
        ("cus_bubble_9s48", bubble(), [0.5, 0.5], [48, 48, 48, 48]),
        ("cus_bubble_tail", bubble_tail(), [0.5, 1.0], None),
        ("cus_moodbar_9s16", bar_frame(), [0.5, 0.5], [16, 0, 16, 0]),
        ("cus_moodbar_fill_happy_9s16", bar_fill("happy"), [0.5, 0.5], [16, 0, 32, 0]),
        ("cus_moodbar_fill_normal_9s16", bar_fill("normal"), [0.5, 0.5], [16, 0, 32, 0]),
        ("cus_moodbar_fill_sad_9s16", bar_fill("sad"), [0.5, 0.5], [16, 0, 32, 0]),
    ]
