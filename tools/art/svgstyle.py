"""The house style of Gearbrawl's art: palette helpers, one outline weight, light from the upper left.

Every filled part is shaded with a linear gradient running from a lighter tint at its upper-left corner to a darker
one at its lower-right corner, outlined in one dark ink at one weight, and vehicles cast a soft shadow to the
lower right. Gradients use objectBoundingBox units (the SVG default), which librsvg draws; see
resources/Atals/README.md.
"""

import os

INK = "#1a1d26"
OUTLINE = 3.0  # pixels at natural size


def rgb(hexcolor):
    h = hexcolor.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexof(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def lighten(color, k):
    return hexof(v + (255 - v) * k for v in rgb(color))


def darken(color, k):
    return hexof(v * (1 - k) for v in rgb(color))


class Svg:
    """One picture of width x height pixels (its natural size), y down."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body = [], []
        self._ids = {}

    def shade(self, color, light=0.38, dark=0.32):
        """A fill lit from the upper left."""
        key = ("lin", color, light, dark)
        if key not in self._ids:
            gid = "g%d" % len(self._ids)
            self._ids[key] = gid
            self.defs.append(
                '<linearGradient id="%s" x1="0" y1="0" x2="1" y2="1">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></linearGradient>'
                % (gid, lighten(color, light), color, darken(color, dark)))
        return "url(#%s)" % self._ids[key]

    def glow(self, inner, outer, inner_opacity=1.0, outer_opacity=0.0, mid=None):
        """A round fill from `inner` at the centre to `outer` at the rim (flames, flashes, lamps)."""
        key = ("rad", inner, outer, inner_opacity, outer_opacity, mid)
        if key not in self._ids:
            gid = "g%d" % len(self._ids)
            self._ids[key] = gid
            stops = '<stop offset="0" stop-color="%s" stop-opacity="%g"/>' % (inner, inner_opacity)
            if mid:
                stops += '<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % mid
            stops += '<stop offset="1" stop-color="%s" stop-opacity="%g"/>' % (outer, outer_opacity)
            self.defs.append('<radialGradient id="%s" cx="0.42" cy="0.4" r="0.6">%s</radialGradient>' % (gid, stops))
        return "url(#%s)" % self._ids[key]

    def add(self, element):
        self.body.append(element)

    def part(self, tag, color, outline=True, opacity=None, flat=False, **attrs):
        """A shaded, outlined shape: tag is rect, circle, ellipse, polygon or path."""
        fill = color if flat or color.startswith("url(") or color == "none" else self.shade(color)
        text = " ".join('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)) for k, v in attrs.items())
        stroke = ' stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (INK, OUTLINE) if outline else ""
        alpha = ' opacity="%g"' % opacity if opacity is not None else ""
        self.add('<%s %s fill="%s"%s%s/>' % (tag, text, fill, stroke, alpha))

    def rect(self, x, y, w, h, color, r=0, **kw):
        self.part("rect", color, x=x, y=y, width=w, height=h, rx=r, **kw)

    def ellipse(self, cx, cy, rx, ry, color, **kw):
        self.part("ellipse", color, cx=cx, cy=cy, rx=rx, ry=ry, **kw)

    def circle(self, cx, cy, r, color, **kw):
        self.part("circle", color, cx=cx, cy=cy, r=r, **kw)

    def polygon(self, points, color, **kw):
        self.part("polygon", color, points=" ".join("%g,%g" % (round(x, 2), round(y, 2)) for x, y in points), **kw)

    def path(self, d, color, **kw):
        self.part("path", color, d=d, **kw)

    def shadow(self, cx, cy, rx, ry):
        """The soft shadow a vehicle casts to the lower right."""
        self.ellipse(cx + 4, cy + 5, rx, ry, "#000000", outline=False, opacity=0.28, flat=True)

    def highlight(self, x, y, w, h, r=0):
        """The sheen of the light on a top surface."""
        self.rect(x, y, w, h, "#ffffff", r=r, outline=False, opacity=0.28, flat=True)

    def text(self):
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n%s\n</svg>\n'
                % (self.width, self.height, self.width, self.height, defs, "\n".join(self.body)))


def fmt(v):
    return "%g" % round(v, 2) if isinstance(v, (int, float)) else v


def save(root, atlas, name, svg):
    folder = os.path.join(root, atlas)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(svg.text())
