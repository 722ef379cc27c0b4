"""The burst shown where coins are granted: a golden flash, a ring of small coins flung out and sparkles."""

import math

from svgstyle import Svg, lighten, save

GOLD = "#ffc83a"
GOLD_DEEP = "#b7791f"
SIDE = 200


def small_coin(s, cx, cy, r):
    s.circle(cx, cy, r, GOLD)
    s.circle(cx, cy, r * 0.62, lighten(GOLD, 0.2), outline=False)
    s.rect(cx - r * 0.13, cy - r * 0.42, r * 0.26, r * 0.84, GOLD_DEEP, r=r * 0.1, outline=False)
    s.ellipse(cx - r * 0.32, cy - r * 0.38, r * 0.26, r * 0.14, "#ffffff", outline=False, opacity=0.7, flat=True)


def sparkle(s, cx, cy, r):
    k = r * 0.22
    points = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r), (cx - k, cy + k),
              (cx - r, cy), (cx - k, cy - k)]
    s.polygon(points, s.glow("#ffffff", "#ffe27a", 1.0, 0.7), outline=False)


def coin_burst():
    s = Svg(SIDE, SIDE)
    c = SIDE / 2
    s.defs.append('<radialGradient id="flash" cx="0.5" cy="0.5" r="0.5">'
                  '<stop offset="0" stop-color="#fff6c8" stop-opacity="0.9"/>'
                  '<stop offset="0.5" stop-color="#ffd54f" stop-opacity="0.4"/>'
                  '<stop offset="1" stop-color="#ffb300" stop-opacity="0"/></radialGradient>')
    s.circle(c, c, 98, "url(#flash)", outline=False)
    for i in range(8):
        a = math.pi * 2 * i / 8 + 0.2
        small_coin(s, c + 66 * math.cos(a), c + 66 * math.sin(a), 12 + 3 * (i % 3))
    for i in range(8):
        a = math.pi * 2 * (i + 0.5) / 8 + 0.2
        sparkle(s, c + (44 + 14 * (i % 2)) * math.cos(a), c + (44 + 14 * (i % 2)) * math.sin(a), 9 + 4 * (i % 2))
    sparkle(s, c, c, 26)
    return s


def build(root):
    save(root, "Atals/Money", "CoinBurst", coin_burst())
