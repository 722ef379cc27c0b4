"""Frames of the interface: panels, buttons, bars and badges, nine-slice scaled by the game.

Each frame is a 96x96 picture in light greys, which the game tints with the colour the interface asks for, and
declares its slice border with `data-slice` on the root element: the outer 32 pixels of each side are the
corners and edges, kept at their proportions; the middle stretches. Corners are rounded with radius 28.
"""

from svgstyle import Svg, save

SIDE = 96
SLICE = 32
CORNER = 28
WHITE = "#ffffff"
FACE = "#e2e2e2"


class Frame(Svg):
    def text(self):
        return super().text().replace("<svg ", '<svg data-slice="%d" ' % SLICE, 1)


def panel():
    s = Frame(SIDE, SIDE)
    s.rect(1.5, 1.5, SIDE - 3, SIDE - 3, s.shade(FACE, light=0.9, dark=0.22), r=CORNER)
    s.add('<rect x="8" y="8" width="80" height="80" rx="21" fill="none" stroke="%s" stroke-width="2" '
          'opacity="0.3"/>' % WHITE)
    return s


def button():
    s = Frame(SIDE, SIDE)
    s.rect(1.5, 9, SIDE - 3, SIDE - 10.5, s.shade("#8c8c8c", light=0.2, dark=0.3), r=CORNER)
    s.rect(1.5, 1.5, SIDE - 3, SIDE - 12, s.shade("#eeeeee", light=1.0, dark=0.18), r=CORNER)
    s.highlight(14, 7, SIDE - 28, 18, r=9)
    return s


def bar():
    s = Frame(SIDE, SIDE)
    s.rect(1.5, 1.5, SIDE - 3, SIDE - 3, s.shade(FACE, light=1.0, dark=0.3), r=CORNER)
    s.add('<rect x="12" y="6" width="72" height="22" rx="11" fill="%s" opacity="0.4"/>' % WHITE)
    return s


def badge():
    s = Frame(SIDE, SIDE)
    s.rect(1.5, 1.5, SIDE - 3, SIDE - 3, s.shade("#f0f0f0", light=1.0, dark=0.28), r=CORNER)
    s.add('<rect x="7" y="7" width="82" height="82" rx="22" fill="none" stroke="%s" stroke-width="3" '
          'opacity="0.55"/>' % WHITE)
    s.highlight(16, 10, SIDE - 32, 18, r=9)
    return s


def build(root):
    for name, frame in (("Panel", panel), ("Button", button), ("Bar", bar), ("Badge", badge)):
        save(root, "Atals/Frames", name, frame())
