"""Small SVG kit for the UI and scene art: palette, number formatting on the
half-pixel grid, gradients and the few shapes the UI and scene sprites share.

Only what SDL_image's nanosvg draws is emitted: paths and basic shapes,
linear/radial gradients with % coordinates (or userSpaceOnUse), per-element
opacity, transforms on groups. No text, filters, masks, clip-paths or <use>.
"""

import svgkit
# Number formatting, path data and polar points are the sprite kit's own.
from svgkit import d, num, polar

INK = "#3B2418"
WHITE = "#FFFFFF"

P = {
    "steel": "#AEB9C4", "steel_sh": "#6F7E8C", "steel_hi": "#EEF3F7",
    "copper": "#C66B34", "copper_sh": "#87411F", "copper_hi": "#F4B07A",
    "wood": "#B97A45", "wood_sh": "#7A4B2A", "wood_hi": "#E2AE74",
    "awning": "#D8402F", "awning_sh": "#9C2A20", "cream": "#FFF2D6",
    "curry": "#F2A516", "gold_sh": "#D98E0B", "curry_red": "#B23A1A", "rice": "#FBF7EC",
    "tea": "#8C4E28", "chutney": "#4E9A2E", "teal": "#17706B", "teal_sh": "#12605C",
    "grey": "#D3CBC0", "grey_text": "#5C524A",
    "success": "#2E7D32", "warning": "#E8A200", "danger": "#B3261E",
    "ink": INK, "white": WHITE,
}


def mix(a, b, t):
    """A tint: colour a moved towards b by t (0..1); palette names are allowed."""
    return svgkit.mix(col(a), col(b), t)


def col(c):
    return P.get(c, c)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if k in ("fill", "stroke", "stop-color"):
            v = col(v)
        elif isinstance(v, float) and k in ("opacity", "fill-opacity", "stroke-opacity", "stop-opacity"):
            v = ("%.2f" % v).rstrip("0").rstrip(".")
        elif isinstance(v, (int, float)):
            v = num(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def el(tag, **kw):
    return "<%s %s/>" % (tag, attrs(**kw))


def line_style(width, color=INK):
    return {"stroke": color, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def rect(x, y, w, h, r=0, fill="none", stroke=None, sw=None, **kw):
    st = line_style(sw, stroke) if stroke else {}
    return el("rect", x=x, y=y, width=w, height=h, rx=r if r else None, fill=fill, **st, **kw)


def circle(cx, cy, r, fill="none", stroke=None, sw=None, **kw):
    st = line_style(sw, stroke) if stroke else {}
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, **st, **kw)


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, sw=None, **kw):
    st = line_style(sw, stroke) if stroke else {}
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **st, **kw)


def path(dd, fill="none", stroke=None, sw=None, **kw):
    st = line_style(sw, stroke) if stroke else {}
    return el("path", d=dd, fill=fill, **st, **kw)


def poly(points, close=True):
    s = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in points)
    return s + (" Z" if close else "")


def rrect_d(x, y, w, h, r):
    """A rounded rectangle as path data (for merging several into one path)."""
    r = min(r, w / 2, h / 2)
    return d("M", x + r, y, "H", x + w - r, "A", r, r, 0, 0, 1, x + w, y + r, "V", y + h - r,
             "A", r, r, 0, 0, 1, x + w - r, y + h, "H", x + r, "A", r, r, 0, 0, 1, x, y + h - r,
             "V", y + r, "A", r, r, 0, 0, 1, x + r, y, "Z")


def circle_d(cx, cy, r):
    return d("M", cx - r, cy, "A", r, r, 0, 1, 0, cx + r, cy, "A", r, r, 0, 1, 0, cx - r, cy, "Z")


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        pts.append(polar(cx, cy, r, rot + i * 180 / n))
    return pts


def glint(cx, cy, r, fill=WHITE, opacity=None):
    """A 4-point glint."""
    k = r * 0.22
    return path(d("M", cx, cy - r, "Q", cx + k, cy - k, cx + r, cy, "Q", cx + k, cy + k, cx, cy + r,
                  "Q", cx - k, cy + k, cx - r, cy, "Q", cx - k, cy - k, cx, cy - r, "Z"),
                fill=fill, opacity=opacity)


def shadow(cx, cy, rx, ry):
    """Contact shadow: a soft wide ellipse and a firmer one."""
    return (ellipse(cx, cy, rx * 1.2, ry * 1.3, fill=INK, opacity=0.12) + "\n" +
            ellipse(cx, cy, rx, ry, fill=INK, opacity=0.25))


class Defs:
    """Gradients of one file."""

    def __init__(self):
        self.items = []

    def lin(self, gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        s = "".join(self._stop(*st) for st in stops)
        self.items.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                          % (gid, x1, y1, x2, y2, s))
        return "url(#%s)" % gid

    def rad(self, gid, stops, cx="50%", cy="50%", r="50%"):
        s = "".join(self._stop(*st) for st in stops)
        self.items.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                          % (gid, cx, cy, r, s))
        return "url(#%s)" % gid

    def lin_user(self, gid, stops, x1, y1, x2, y2):
        s = "".join(self._stop(*st) for st in stops)
        self.items.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                          'x2="%s" y2="%s">%s</linearGradient>' % (gid, num(x1), num(y1), num(x2), num(y2), s))
        return "url(#%s)" % gid

    def rad_user(self, gid, stops, cx, cy, r):
        s = "".join(self._stop(*st) for st in stops)
        self.items.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s'
                          '</radialGradient>' % (gid, num(cx), num(cy), num(r), s))
        return "url(#%s)" % gid

    @staticmethod
    def _stop(offset, color, opacity=None):
        o = ' stop-opacity="%s"' % (("%.2f" % opacity).rstrip("0").rstrip(".")) if opacity is not None else ""
        return '<stop offset="%d%%" stop-color="%s"%s/>' % (offset, col(color), o)

    def text(self):
        return "<defs>%s</defs>\n" % "".join(self.items) if self.items else ""


def svg(w, h, body, defs=None, comment=None):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
    c = "<!-- %s -->\n" % comment if comment else ""
    if isinstance(body, (list, tuple)):
        body = "\n".join(b for b in body if b)
    return c + head + (defs.text() if defs else "") + body + "\n</svg>\n"


def group(body, transform=None, opacity=None):
    if isinstance(body, (list, tuple)):
        body = "\n".join(b for b in body if b)
    a = attrs(transform=transform, opacity=opacity)
    return "<g%s>\n%s\n</g>" % ((" " + a) if a else "", body)


def count_elements(text):
    """Drawing elements (not gradient stops or containers) for the element budget."""
    n = 0
    for tag in ("<path", "<rect", "<circle", "<ellipse", "<line", "<polygon", "<polyline"):
        n += text.count(tag)
    return n
