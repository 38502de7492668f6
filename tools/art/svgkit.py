"""Shared drawing kit for the generated sprites: palette, an SVG builder that
keeps coordinates on the half-pixel grid, and the shapes every family reuses
(contact shadows, highlights, glints, level plates, scallops, paisleys).

Only what SDL_image's nanosvg draws is emitted: paths and basic shapes,
linear/radial gradients with % coordinates, per-element opacity, and
transforms on groups. No text, filters, masks, clip-paths or <use>.
"""

import math

INK = "#3B2418"
WHITE = "#FFFFFF"

C = {
    "steel": "#AEB9C4", "steel_sh": "#6F7E8C", "steel_hi": "#EEF3F7",
    "copper": "#C66B34", "copper_sh": "#87411F", "copper_hi": "#F4B07A",
    "wood": "#B97A45", "wood_sh": "#7A4B2A", "wood_hi": "#E2AE74",
    "awning": "#D8402F", "awning_sh": "#9C2A20", "cream": "#FFF2D6",
    "skin_1": "#F3CFA9", "skin_2": "#DDA77C", "skin_3": "#BF8156", "skin_4": "#95583A", "skin_5": "#62392A",
    "curry": "#F2A516", "gold_sh": "#D98E0B", "curry_red": "#B23A1A", "rice": "#FBF7EC",
    "tea": "#8C4E28", "chutney": "#4E9A2E", "teal": "#17706B", "teal_sh": "#12605C",
    "grey": "#D3CBC0", "grey_text": "#5C524A",
    "success": "#2E7D32", "warning": "#E8A200", "danger": "#B3261E",
}


def mix(a, b, t):
    """A tint: colour a moved towards b by t (0..1)."""
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * t) for x, y in zip(pa, pb))


def num(v):
    """A coordinate on the half-pixel grid, written short."""
    r = round(v * 2) / 2
    if r == int(r):
        return str(int(r))
    return "%.1f" % r


def d(*parts):
    """Path data from commands and numbers: d("M", 1, 2, "L", 3, 4)."""
    out = []
    for p in parts:
        if isinstance(p, (int, float)):
            out.append(num(p))
        elif isinstance(p, (tuple, list)):
            out.extend(num(v) for v in p)
        else:
            out.append(p)
    return " ".join(out)


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


class Svg:
    def __init__(self, w, h, outline=4.0, inner=2.5):
        self.w, self.h = w, h
        self.defs = []
        self.els = []
        self.ids = 0
        self.ow, self.iw = outline, inner  # outline widths, outer / inner
        self.depth = 0

    # -- low level -------------------------------------------------------
    def el(self, tag, **attrs):
        parts = ["<" + tag]
        for k, v in attrs.items():
            if v is None:
                continue
            k = k.rstrip("_").replace("_", "-")
            if isinstance(v, (int, float)) and k not in ("opacity", "fill-opacity", "stroke-opacity"):
                v = num(v)
            elif isinstance(v, float):
                v = ("%.2f" % v).rstrip("0").rstrip(".")
            parts.append('%s="%s"' % (k, v))
        self.els.append("  " * (self.depth + 1) + " ".join(parts) + "/>")

    def open(self, transform):
        self.els.append("  " * (self.depth + 1) + '<g transform="%s">' % transform)
        self.depth += 1

    def close(self):
        self.depth -= 1
        self.els.append("  " * (self.depth + 1) + "</g>")

    def scaled(self, ax, ay, k):
        """Opens a group scaled by k about the anchor (ax, ay)."""
        self.open("matrix(%s 0 0 %s %s %s)" % (("%.3f" % k).rstrip("0").rstrip("."),
                                               ("%.3f" % k).rstrip("0").rstrip("."),
                                               ("%.2f" % (ax * (1 - k))).rstrip("0").rstrip("."),
                                               ("%.2f" % (ay * (1 - k))).rstrip("0").rstrip(".")))

    def new_id(self, stem):
        self.ids += 1
        return "%s%d" % (stem, self.ids)

    def lin(self, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        gid = self.new_id("g")
        body = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, body))
        return "url(#%s)" % gid

    def rad(self, stops, cx="38%", cy="34%", r="70%"):
        gid = self.new_id("r")
        body = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, cx, cy, r, body))
        return "url(#%s)" % gid

    def count(self):
        return sum(1 for e in self.els if e.lstrip().startswith("<") and not e.lstrip().startswith("</g")
                   and not e.lstrip().startswith("<g "))

    def text(self, comment=None):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            self.w, self.h, self.w, self.h)
        lines = []
        if comment:
            lines.append("<!-- %s -->" % comment)
        lines.append(head)
        if self.defs:
            lines.append("  <defs>")
            lines.extend("    " + x for x in self.defs)
            lines.append("  </defs>")
        lines.extend(self.els)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"

    # -- shapes ------------------------------------------------------------
    def path(self, dd, fill="none", stroke=INK, sw=None, op=None, cap=True, **kw):
        if stroke is None or stroke == "none":
            self.el("path", d=dd, fill=fill, opacity=op, **kw)
            return
        self.el("path", d=dd, fill=fill, stroke=stroke, stroke_width=self.ow if sw is None else sw,
                stroke_linejoin="round", stroke_linecap="round" if cap else None, opacity=op, **kw)

    def fillp(self, dd, fill, op=None, **kw):
        self.el("path", d=dd, fill=fill, opacity=op, **kw)

    def line(self, dd, color=INK, sw=None, op=None):
        self.el("path", d=dd, fill="none", stroke=color, stroke_width=self.iw if sw is None else sw,
                stroke_linecap="round", stroke_linejoin="round", opacity=op)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=INK, sw=None, op=None):
        if stroke is None:
            self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, opacity=op)
        else:
            self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                    stroke_width=self.ow if sw is None else sw, opacity=op)

    def circle(self, cx, cy, r, fill, stroke=INK, sw=None, op=None):
        if stroke is None:
            self.el("circle", cx=cx, cy=cy, r=r, fill=fill, opacity=op)
        else:
            self.el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                    stroke_width=self.ow if sw is None else sw, opacity=op)

    def rect(self, x, y, w, h, rx, fill, stroke=INK, sw=None, op=None):
        if stroke is None:
            self.el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, opacity=op)
        else:
            self.el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke,
                    stroke_width=self.ow if sw is None else sw, stroke_linejoin="round", opacity=op)

    # -- shared looks ----------------------------------------------------------
    def shadow(self, cx, cy, rx, ry):
        """Contact shadow: a soft wide ellipse and a firmer core."""
        self.ellipse(cx, cy + 1, rx * 1.18, ry * 1.35, INK, stroke=None, op=0.12)
        self.ellipse(cx, cy, rx, ry, INK, stroke=None, op=0.25)

    def shine(self, dd, w=5, op=0.7, color=WHITE):
        """A highlight strip (a stroked path with round caps)."""
        self.el("path", d=dd, fill="none", stroke=color, stroke_width=w, stroke_linecap="round",
                stroke_linejoin="round", opacity=op)

    def glint(self, x, y, r, color=WHITE):
        """The 4-point glint of the top level."""
        k = r * 0.18
        self.fillp(d("M", x, y - r, "Q", x + k, y - k, x + r, y, "Q", x + k, y + k, x, y + r,
                     "Q", x - k, y + k, x - r, y, "Q", x - k, y - k, x, y - r, "Z"), color, op=0.95)

    def sparkle(self, x, y, r):
        """A glint with an ink outline, for light backgrounds."""
        k = r * 0.2
        self.path(d("M", x, y - r, "Q", x + k, y - k, x + r, y, "Q", x + k, y + k, x, y + r,
                    "Q", x - k, y + k, x - r, y, "Q", x - k, y - k, x, y - r, "Z"),
                  fill=C["cream"], sw=self.iw * 0.8)

    def dot_plate(self, cx, cy, lv, w=None, h=None):
        """The front plate with one dot per level."""
        w = w or 16 + 12 * 3
        h = h or 18
        self.rect(cx - w / 2, cy - h / 2, w, h, h / 2, C["cream"], sw=self.iw)
        gap = 12
        x0 = cx - gap * (lv - 1) / 2
        for i in range(lv):
            self.circle(x0 + gap * i, cy, 3.5, C["curry"], sw=self.iw * 0.7)

    def rivets(self, pts, r=3.5):
        for x, y in pts:
            self.circle(x, y, r, C["steel_hi"], sw=self.iw * 0.7)

    def scallops(self, x0, x1, y, n, depth, fill=None, sw=None):
        """A band along y whose lower edge is n scallops (a gold rim trim)."""
        fill = fill or C["curry"]
        step = (x1 - x0) / n
        parts = ["M", x0, y - depth * 0.6, "L", x1, y - depth * 0.6, "L", x1, y]
        for i in range(n):
            xa = x1 - step * i
            xb = xa - step
            parts += ["Q", (xa + xb) / 2, y + depth * 1.6, xb, y]
        parts += ["Z"]
        self.path(d(*parts), fill=fill, sw=sw or self.iw)

    def scallop_arc(self, cx, cy, rx, ry, a0, a1, n, depth, band=5, fill=None, sw=None):
        """Scalloped trim that follows the lower front of an ellipse (angles in degrees, 0 = right)."""
        fill = fill or C["curry"]
        pts_top = [polar(cx, cy, 1, a0 + (a1 - a0) * i / (n * 2)) for i in range(n * 2 + 1)]
        top = [(cx + (px - cx) * rx, cy + (py - cy) * ry) for px, py in pts_top]
        parts = ["M", top[0][0], top[0][1] - band]
        for x, y in top[::2]:
            parts += ["L", x, y - band]
        parts += ["L", top[-1][0], top[-1][1]]
        for i in range(n * 2, 0, -2):
            xm, ym = top[i - 1]
            xb, yb = top[i - 2]
            # the bulge points away from the ellipse centre (down on the front)
            bx, by = xm + (xm - cx) * 0.02, ym + depth * 1.7
            parts += ["Q", bx, by, xb, yb]
        parts += ["Z"]
        self.path(d(*parts), fill=fill, sw=sw or self.iw)

    def paisley(self, cx, cy, s, fill=None, rot=0, sw=None):
        """A small paisley: a teardrop with a curled tip and an eye."""
        fill = fill or C["curry"]
        self.open("translate(%s %s) rotate(%d)" % (num(cx), num(cy), rot))
        self.path(d("M", 0, s, "C", -s * 1.1, s, -s * 1.05, -s * 0.35, -s * 0.25, -s * 0.8,
                    "C", s * 0.3, -s * 1.1, s * 0.75, -s * 1.2, s * 0.55, -s * 1.55,
                    "C", s * 1.2, -s * 1.2, s * 1.05, s, 0, s, "Z"), fill=fill, sw=sw or self.iw)
        self.circle(-s * 0.05, s * 0.1, s * 0.3, C["cream"], sw=(sw or self.iw) * 0.7)
        self.close()

    def leaf(self, x, y, length, angle, fill=None, sw=None):
        """A coriander-like leaf (pointed oval) from (x, y) along angle."""
        fill = fill or C["chutney"]
        tx, ty = polar(x, y, length, angle)
        nx, ny = math.cos(math.radians(angle + 90)), math.sin(math.radians(angle + 90))
        w = length * 0.42
        mx, my = (x + tx) / 2, (y + ty) / 2
        self.path(d("M", x, y, "Q", mx + nx * w, my + ny * w, tx, ty, "Q", mx - nx * w, my - ny * w, x, y, "Z"),
                  fill=fill, sw=sw or self.iw)

    def chilli(self, x, y, length, angle, fill=None, sw=None):
        """A slim curved chilli with a stalk."""
        fill = fill or C["chutney"]
        tx, ty = polar(x, y, length, angle)
        nx, ny = math.cos(math.radians(angle + 90)), math.sin(math.radians(angle + 90))
        w = length * 0.16
        mx, my = (x + tx) / 2 + nx * length * 0.12, (y + ty) / 2 + ny * length * 0.12
        self.path(d("M", x + nx * w, y + ny * w, "Q", mx + nx * w, my + ny * w, tx, ty,
                    "Q", mx - nx * w * 0.6, my - ny * w * 0.6, x - nx * w, y - ny * w, "Z"),
                  fill=fill, sw=sw or self.iw)
        sx, sy = polar(x, y, length * 0.2, angle + 180)
        self.line(d("M", x, y, "L", sx, sy), C["wood_sh"], sw=(sw or self.iw) * 1.2)

    def star(self, cx, cy, r_out, r_in, n=5, rot=-90):
        pts = []
        for i in range(n * 2):
            r = r_out if i % 2 == 0 else r_in
            pts.append(polar(cx, cy, r, rot + 180.0 * i / n))
        parts = ["M", pts[0][0], pts[0][1]]
        for x, y in pts[1:]:
            parts += ["L", x, y]
        return d(*(parts + ["Z"]))


def crescent(cx, cy, r, off):
    """The lower-right sliver of a circle left by the same circle shifted up-left
    by off (used as a flat shade)."""
    dd = off * math.sqrt(2)
    h = math.sqrt(max(r * r - (dd / 2) ** 2, 0))
    mx, my = cx - off / 2, cy - off / 2
    ux, uy = 1 / math.sqrt(2), -1 / math.sqrt(2)
    p1 = (mx + h * ux, my + h * uy)
    p2 = (mx - h * ux, my - h * uy)
    return d("M", p1, "A", r, r, 0, 1, 1, p2, "A", r, r, 0, 0, 0, p1, "Z")


def hband(cx, cy, r, y0, y1):
    """The part of a circle between the horizontal lines y0 < y1."""
    y0 = max(y0, cy - r)
    y1 = min(y1, cy + r)
    def half(y):
        return math.sqrt(max(r * r - (y - cy) ** 2, 0))
    a, b = half(y0), half(y1)
    large_r = 0
    return d("M", cx - a, y0, "L", cx + a, y0, "A", r, r, 0, large_r, 1, cx + b, y1,
             "L", cx - b, y1, "A", r, r, 0, large_r, 1, cx - a, y0, "Z")
