"""The game's own pictures around play: the house banner of the ad placement and the language chooser."""

import math

from road_art import car_frame
from svgstyle import INK, OUTLINE, Svg, darken, lighten, save

NIGHT = "#1b2540"
ASPHALT = "#2e3445"
GOLD = "#ffd24a"
ACCENT = "#f0a431"
GO = "#2fa37a"
WHITE = "#ffffff"


def gear_points(cx, cy, outer, inner, teeth):
    """The outline of a gear: `teeth` flat-topped teeth between radius `inner` and `outer`."""
    points = []
    for i in range(teeth):
        base = 2 * math.pi * i / teeth
        step = 2 * math.pi / teeth
        for share, r in ((0.0, inner), (0.18, outer), (0.5, outer), (0.68, inner)):
            a = base + step * share
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def gear(s, cx, cy, outer, color, teeth=10, hub=None):
    s.polygon(gear_points(cx, cy, outer, outer * 0.8, teeth), color)
    s.circle(cx, cy, outer * 0.42, hub or darken(color, 0.35))
    s.circle(cx, cy, outer * 0.16, lighten(color, 0.3))


def car_sideways(s, x, y, scale, color):
    """A road car seen from above, nose to the right, its picture's top-left corner at (x, y)."""
    s.add('<g transform="translate(%g %g) rotate(90) scale(%g)">' % (x + 320 * scale, y, scale))
    car_frame(s, color, True)
    s.add("</g>")


def banner():
    """The strip along the bottom of the screen: a night road with a racing car, the text space in the middle and
    a round play badge on the right."""
    s = Svg(1080, 150)
    s.rect(3, 3, 1074, 144, NIGHT, r=26)
    s.rect(14, 88, 300, 48, ASPHALT, r=14, outline=False)
    for x in range(30, 260, 90):  # lane marks under the car only: the middle carries the text
        s.rect(x, 109, 46, 6, GOLD, r=3, outline=False, opacity=0.7, flat=True)
    for i, y in enumerate((40, 58, 76)):  # speed lines behind the car
        s.rect(18 + 12 * i, y, 70 - 18 * i, 6, WHITE, r=3, outline=False, opacity=0.45, flat=True)
    car_sideways(s, 88, 30, 0.36, "#e63946")
    s.highlight(20, 8, 1040, 30, r=16)
    s.add('<rect x="3" y="3" width="1074" height="144" rx="26" fill="none" stroke="%s" stroke-width="5"/>' % GOLD)
    s.circle(990, 75, 52, GO)
    s.polygon([(974, 48), (974, 102), (1018, 75)], WHITE)
    return s


def backdrop():
    """The first screen's backdrop: a road running into a dusk sky between two big gears."""
    s = Svg(540, 960)
    s.rect(0, 0, 540, 960, s.shade(NIGHT, 0.2, 0.5), outline=False)
    s.ellipse(270, 430, 330, 120, s.glow(ACCENT, NIGHT, 0.55, 0.0), outline=False)
    gear(s, 40, 170, 120, "#3a4a6e", teeth=12)
    gear(s, 520, 330, 90, "#34405e", teeth=10)
    s.polygon([(250, 430), (290, 430), (540, 960), (0, 960)], ASPHALT, outline=False)
    s.polygon([(250, 430), (262, 430), (60, 960), (0, 960)], "#5a6478", outline=False)
    s.polygon([(278, 430), (290, 430), (540, 960), (480, 960)], "#5a6478", outline=False)
    for i in range(7):  # centre stripes, longer as they come closer
        t0, t1 = (i / 7) ** 1.6, ((i + 0.5) / 7) ** 1.6
        y0, y1 = 430 + 530 * t0, 430 + 530 * t1
        w0, w1 = 2 + 10 * t0, 2 + 10 * t1
        s.polygon([(270 - w0, y0), (270 + w0, y0), (270 + w1, y1), (270 - w1, y1)], GOLD, outline=False,
                  opacity=0.8, flat=True)
    return s


def logo():
    """The game's emblem: a gold gear around a steering wheel."""
    s = Svg(260, 260)
    s.circle(134, 136, 118, "#000000", outline=False, opacity=0.25, flat=True)
    gear(s, 130, 130, 120, GOLD, teeth=12, hub="#263042")
    s.add('<circle cx="130" cy="130" r="40" fill="none" stroke="%s" stroke-width="14"/>' % lighten(GOLD, 0.2))
    for angle in (90, 210, 330):
        a = math.radians(angle)
        s.add('<line x1="130" y1="130" x2="%g" y2="%g" stroke="%s" stroke-width="12" stroke-linecap="round"/>'
              % (130 + 40 * math.cos(a), 130 + 40 * math.sin(a), lighten(GOLD, 0.2)))
    s.circle(130, 130, 14, ACCENT)
    return s


def language_button(color):
    """A wide plate with a rim of its own colour and a gear at the left end for the language's mark."""
    s = Svg(560, 150)
    s.rect(4, 10, 552, 136, darken(color, 0.45), r=44)
    s.rect(4, 4, 552, 132, color, r=44)
    s.highlight(30, 14, 500, 40, r=20)
    gear(s, 76, 70, 44, lighten(color, 0.35), teeth=8, hub=darken(color, 0.3))
    s.add('<rect x="4" y="4" width="552" height="132" rx="44" fill="none" stroke="%s" stroke-width="%g"/>'
          % (INK, OUTLINE))
    return s


def build(root):
    save(root, "Atals/HouseAd", "Banner", banner())
    save(root, "Atals/LanguageChooser", "Backdrop", backdrop())
    save(root, "Atals/LanguageChooser", "Logo", logo())
    for name, color in (("Chinese", "#d64541"), ("English", "#3c6fd8"), ("Korean", "#2fa37a")):
        save(root, "Atals/LanguageChooser", "Button" + name, language_button(color))
