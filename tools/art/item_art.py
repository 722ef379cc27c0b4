"""Coins, diamonds and the road's pickups and power-ups, its bullets, flashes, ground and the guns."""

import math

from svgstyle import Svg, darken, lighten, save

GOLD = "#ffc83d"
GOLD_DEEP = "#b7791f"


def coin(size=80):
    """A gold coin: a dark rim with reeded edge, a raised face and a star struck in its middle."""
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c * 0.92, GOLD_DEEP)
    ticks = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        ticks.append("M%g %g L%g %g" % (c + c * 0.74 * math.cos(a), c + c * 0.74 * math.sin(a),
                                        c + c * 0.86 * math.cos(a), c + c * 0.86 * math.sin(a)))
    s.add('<path d="%s" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
          % (" ".join(ticks), lighten(GOLD_DEEP, 0.35), c * 0.06))
    s.circle(c, c, c * 0.68, GOLD)
    star = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        r = c * (0.44 if i % 2 == 0 else 0.19)
        star.append((c + r * math.cos(a), c + r * math.sin(a)))
    s.polygon(star, GOLD_DEEP, outline=False)
    s.ellipse(c * 0.7, c * 0.6, c * 0.24, c * 0.12, "#ffffff", outline=False, opacity=0.6, flat=True)
    return s


def diamond(size=80, color="#4cc9f0"):
    s = Svg(size, size)
    k = size / 80
    s.polygon([(40 * k, 74 * k), (76 * k, 30 * k), (60 * k, 8 * k), (20 * k, 8 * k), (4 * k, 30 * k)], color)
    s.polygon([(20 * k, 8 * k), (60 * k, 8 * k), (52 * k, 30 * k), (28 * k, 30 * k)], lighten(color, 0.5),
              outline=False)
    s.polygon([(40 * k, 74 * k), (52 * k, 30 * k), (76 * k, 30 * k)], darken(color, 0.3), outline=False)
    return s


def heart(size=80):
    s = Svg(size, size)
    k = size / 80
    pts = [40, 74, 4, 50, 2, 16, 22, 12, 32, 10, 40, 18, 40, 24, 40, 18, 48, 10, 58, 12, 78, 16, 76, 50, 40, 74]
    v = [p * k for p in pts]
    s.path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % tuple(v),
           "#e63946")
    s.ellipse(24 * k, 26 * k, 8 * k, 5 * k, "#ffffff", outline=False, opacity=0.5, flat=True)
    return s


def claim_rim():
    """A white rounded rim around a dark face (an image's colour tints the rim)."""
    s = Svg(190, 76)
    s.rect(1, 1, 188, 74, "#ffffff", r=37, outline=False, flat=True)
    s.rect(7, 7, 176, 62, "#1f2a3a", r=31, outline=False, flat=True)
    return s


def badge(rim, face):
    """The round badge every pickup sits on."""
    s = Svg(100, 100)
    s.circle(50, 50, 47, rim)
    s.circle(50, 50, 38, face)
    s.ellipse(38, 34, 16, 9, "#ffffff", outline=False, opacity=0.4, flat=True)
    return s


INK = "#ffffff"


def pickups():
    out = {}
    s = badge(GOLD_DEEP, GOLD)
    s.rect(44, 24, 12, 52, GOLD_DEEP, r=5, outline=False)
    out["Dollar"] = s
    s = badge(GOLD_DEEP, GOLD)
    for cx, cy in ((36, 58), (64, 58), (50, 38)):
        s.circle(cx, cy, 14, lighten(GOLD, 0.2))
    out["moneys"] = s
    s = badge("#0b7285", "#22b8cf")
    s.polygon([(55, 15), (30, 55), (50, 55), (45, 85), (72, 42), (52, 42)], INK)
    out["SpeedUp"] = s
    s = badge("#a61e4d", "#f03e3e")
    s.add('<path d="M30 30 V55 a20 20 0 0 0 40 0 V30" fill="none" stroke="#ffffff" stroke-width="12"/>')
    s.rect(24, 24, 14, 12, "#ced4da", r=2, outline=False)
    s.rect(62, 24, 14, 12, "#ced4da", r=2, outline=False)
    out["Magnet"] = s
    s = badge("#5f3dc4", "#9775fa")
    s.polygon([(24, 30), (36, 30), (52, 50), (36, 70), (24, 70), (40, 50)], INK)
    s.polygon([(48, 30), (60, 30), (76, 50), (60, 70), (48, 70), (64, 50)], INK)
    out["Double"] = s
    s = badge("#2b8a3e", "#51cf66")
    s.rect(42, 22, 16, 56, INK, r=4)
    s.rect(22, 42, 56, 16, INK, r=4)
    out["LifeUp"] = s
    s = badge("#d9480f", "#ff922b")
    s.polygon([(50, 14), (78, 48), (60, 48), (60, 82), (40, 82), (40, 48), (22, 48)], INK)
    out["HurtUp"] = s
    s = badge("#1864ab", "#4dabf7")
    s.polygon([(50, 82), (78, 44), (66, 24), (34, 24), (22, 44)], INK)
    out["Diamond"] = s
    for name, color in (("Star", "#4a5568"), ("ActiveStar", GOLD)):
        s = Svg(100, 100)
        points = []
        for i in range(10):
            a = -math.pi / 2 + math.pi * i / 5
            r = 48 if i % 2 == 0 else 20
            points.append((50 + r * math.cos(a), 53 + r * math.sin(a)))
        s.polygon(points, color)
        out[name] = s
    return out


def bullet(core):
    s = Svg(30, 80)
    s.rect(0, 0, 30, 80, s.glow(core, core, 0.9, 0.0), r=15, outline=False)
    s.rect(8, 8, 14, 64, s.glow("#ffffff", core, 1.0, 1.0), r=7, outline=False)
    return s


def road_tile():
    """The road surface: asphalt, kerbs, edge lines and three dashed lane lines, tiling top to bottom."""
    s = Svg(2600, 5000)
    s.rect(0, 0, 2600, 5000, "#3b4252", outline=False, flat=True)
    for i in range(60):  # grain of the asphalt
        x, y = (i * 433) % 2500 + 50, (i * 797) % 4900 + 50
        s.ellipse(x, y, 18, 10, "#384052", outline=False, flat=True)
    for x in (0, 2522):
        s.rect(x, 0, 78, 5000, "#bf616a", outline=False, flat=True)
        for y in range(0, 5000, 500):
            s.rect(x, y, 78, 250, "#eceff4", outline=False, flat=True)
    for x in (91, 2470):
        s.rect(x, 0, 39, 5000, "#eceff4", outline=False, flat=True)
    for lane in (0.3, 0.5, 0.7):
        for dash in range(5):
            s.rect(lane * 2600 - 16, dash * 1000 + 200, 32, 500, "#eceff4", outline=False, opacity=0.7, flat=True)
    return s


# Roadside scenery per chapter: the ground and what grows or lies on it.
GROUNDS = {
    "Grass": ("#2f6b3a", "#3f8b4c", "tree"),
    "Desert": ("#c8a165", "#b08850", "rock"),
    "Snow": ("#dde6ee", "#c3cfda", "pine"),
    "Autumn": ("#8a5a2b", "#9c6a35", "maple"),
    "Dusk": ("#3d2c5c", "#4a3870", "crystal"),
    "Ash": ("#4a4a4a", "#575757", "ember"),
}


def backdrop(ground, speck, kind):
    s = Svg(6000, 5000)
    s.rect(0, 0, 6000, 5000, ground, outline=False, flat=True)
    for i in range(40):
        x, y = (i * 1543) % 6000, (i * 2711) % 5000
        s.ellipse(x, y, 160, 110, speck, outline=False, flat=True)
    for i in range(36):
        x, y = (i * 977) % 6000, (i * 1879) % 5000
        if 1700 < x < 4300:  # the road covers the middle
            continue
        s.ellipse(x + 40, y + 50, 150, 120, "#000000", outline=False, opacity=0.25, flat=True)
        if kind == "tree":
            s.circle(x, y, 150, "#2b8a3e")
            s.circle(x - 40, y - 40, 70, "#51cf66", outline=False)
        elif kind == "maple":
            s.circle(x, y, 150, "#d9480f")
            s.circle(x - 40, y - 40, 70, "#ffa94d", outline=False)
        elif kind == "crystal":
            s.polygon([(x, y - 180), (x + 90, y), (x, y + 120), (x - 90, y)], "#9775fa")
            s.polygon([(x, y - 180), (x + 30, y - 40), (x - 40, y - 20)], "#e5dbff", outline=False)
        elif kind == "ember":
            s.polygon([(x - 150, y + 80), (x - 90, y - 90), (x + 60, y - 120), (x + 160, y + 40), (x + 40, y + 110)],
                      "#343a40")
            s.ellipse(x, y, 60, 35, "#ff6b00", outline=False, opacity=0.85)
        elif kind == "rock":
            s.polygon([(x - 150, y + 80), (x - 90, y - 90), (x + 60, y - 120), (x + 160, y + 40), (x + 40, y + 110)],
                      "#8d6e4b")
        else:
            s.polygon([(x, y - 170), (x + 130, y + 110), (x - 130, y + 110)], "#2f5d50")
            s.polygon([(x, y - 170), (x + 50, y - 60), (x - 50, y - 60)], "#ffffff", outline=False)
    return s


def gun(level):
    heat = level / 16
    color = "#%02x%02x%02x" % (int(140 + 100 * heat), int(153 - 77 * heat), int(166 - 128 * heat))
    s = Svg(60, 120)
    s.rect(20, 4, 20, 84, color, r=6)
    s.rect(16, 4, 28, 10, darken(color, 0.3), r=3)
    s.ellipse(30, 92, 21, 26, "#343a40")
    return s


def gun_ground(barrels):
    s = Svg(100, 100)
    s.rect(10, 10, 80, 80, "#495057", r=22)
    s.circle(50, 50, 20, GOLD if barrels > 2 else "#adb5bd")
    return s


def build(root):
    save(root, "Atals/Money", "Coin", coin())
    save(root, "Atals/Money", "Diamond", diamond())
    save(root, "Atals/Money", "Life", heart())
    save(root, "Atals/Badge", "Rim", claim_rim())
    for name, svg in pickups().items():
        save(root, "Atals/Props", name, svg)
    for digit, core in enumerate(("#ffe066", "#ffe066", "#74c0fc", "#74c0fc", "#ff8787")):
        save(root, "Atals/Battle", "Bullet%d" % digit, bullet(core))
    s = Svg(50, 50)
    s.circle(25, 25, 24, s.glow("#ffffff", "#ff6b6b", 1.0, 0.9, (0.4, "#ffc9c9", 1.0)), outline=False)
    save(root, "Atals/Battle", "EnemyBullet", s)
    from road_art import explosion, round_glow
    save(root, "Atals/Battle", "Explosion", explosion(200, "#ff6b00", "#ffd43b"))
    save(root, "Atals/Battle", "Flash", round_glow(60, "#ffffff", "#fff3bf"))
    s = Svg(200, 360)
    s.ellipse(100, 180, 100, 180, s.glow("#c5f6fa", "#66d9e8", 0.6, 0.0), outline=False)
    save(root, "Atals/Battle", "SpeedGlow", s)
    save(root, "Atals/Battle", "RoadTile", road_tile())
    for name, (ground, speck, kind) in GROUNDS.items():
        save(root, "Atals/Battle", name, backdrop(ground, speck, kind))
    for level in range(17):
        save(root, "Atals/Guns", "Gun001LV%d" % level, gun(level))
    for barrels in range(1, 6):
        save(root, "Atals/Guns", "GunGround%d" % barrels, gun_ground(barrels))
