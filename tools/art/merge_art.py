"""Merge mode: the war cars "Atals/Heros" 1..20, the enemy cars and tanker, the battle strip's effects."""

from svgstyle import Svg, darken, lighten, save

# One colour a level; five body families of four tiers, each tier more armour, guns and trim than the last.
CAR_COLORS = ["#8bc34a", "#4caf50", "#26a69a", "#00bcd4", "#29b6f6", "#1e88e5", "#3f51b5", "#7e57c2",
              "#ab47bc", "#ec407a", "#ef5350", "#ff7043", "#ffa726", "#ffca28", "#d4e157", "#8d6e63",
              "#78909c", "#90a4ae", "#ffd54f", "#eceff1"]
METAL = "#4a5263"
TYRE = "#262a33"
GOLD = "#ffcf3d"
GLASS = "#9fd8f0"


def wheels(s, family):
    if family == 2:  # tracks
        for x in (14, 124):
            s.rect(x, 18, 22, 126, TYRE, r=8)
            for y in range(30, 140, 16):
                s.rect(x + 3, y, 16, 4, "#3b404b", outline=False, flat=True)
    elif family != 3:  # hovers float
        for y in (26, 104):
            for x in (20, 118):
                s.rect(x, y, 22, 32, TYRE, r=7)


def body(s, family, color):
    if family == 0:  # jeep: boxy
        s.rect(38, 14, 84, 134, color, r=16)
    elif family == 1:  # buggy: sharp nose
        s.polygon([(80, 6), (112, 30), (122, 140), (38, 140), (48, 30)], color)
    elif family == 2:  # tank: wide hull
        s.rect(30, 16, 100, 130, color, r=10)
    elif family == 3:  # hover: round hull on a glowing skirt
        s.ellipse(80, 80, 62, 70, s.glow("#aef6ff", "#2ec8ff", 0.9, 0.0), outline=False)
        s.ellipse(80, 80, 52, 64, color)
    else:  # fortress: hexagonal
        s.polygon([(52, 8), (108, 8), (140, 76), (108, 150), (52, 150), (20, 76)], color)


def armour(s, tier, color, family):
    """Side plates from tier 1, a ram from tier 2, gold trim from tier 3; later families darker steel."""
    steel = darken(color, 0.45)
    if tier >= 1:
        for x in (34, 110):
            s.rect(x, 60, 16, 56, steel, r=4)
    if tier >= 2:
        s.polygon([(46, 146), (80, 156), (114, 146), (114, 136), (46, 136)], steel)
        for x in (56, 80, 104):
            s.polygon([(x - 6, 146), (x, 158), (x + 6, 146)], "#cfd6e0")
    if tier >= 3:
        s.rect(44, 24, 72, 6, GOLD, r=3)
        s.rect(44, 130, 72, 5, GOLD, r=2)
    if family >= 3:
        s.ellipse(80, 120, 30, 10, s.glow("#ffffff", "#ffb300", 0.9, 0.0), outline=False)


def guns(s, tier, family, color):
    """More and heavier barrels, a bigger turret, the higher the tier and family."""
    barrels = [1, 1, 2, 3][tier] + (1 if family >= 3 and tier >= 2 else 0)
    width = 8 + tier + family // 2
    length = 48 + 6 * tier + 4 * family
    spread = 14 + 2 * family
    xs = [80 + spread * (i - (barrels - 1) / 2) for i in range(barrels)]
    for x in xs:
        s.rect(x - width / 2, 76 - length, width, length, METAL, r=3)
        s.rect(x - width / 2 - 2, 76 - length, width + 4, 8, darken(METAL, 0.3), r=2)
    r = 20 + 3 * tier + 2 * family
    s.circle(80, 80, r, lighten(color, 0.25))
    s.circle(80, 80, r * 0.55, darken(color, 0.25))
    s.circle(74, 74, r * 0.22, "#ffffff", outline=False, opacity=0.5, flat=True)


def chevrons(s, tier):
    """One chevron a tier, on the back of the car."""
    for i in range(tier + 1):
        y = 112 + 7 * i
        s.polygon([(66, y + 6), (80, y), (94, y + 6), (94, y + 10), (80, y + 4), (66, y + 10)], GOLD)


def war_car(level):
    family, tier = (level - 1) // 4, (level - 1) % 4
    color = CAR_COLORS[level - 1]
    s = Svg(160, 160)
    s.shadow(80, 82, 62, 72)
    wheels(s, family)
    body(s, family, color)
    s.highlight(50, 22, 30, 50, r=10)
    armour(s, tier, color, family)
    chevrons(s, tier)
    guns(s, tier, family, color)
    if level == 20:  # the top car wears a crown of light
        s.circle(80, 80, 10, s.glow("#ffffff", GOLD, 1.0, 0.2), outline=False)
    return s


ENEMY_COLORS = ["#d84315", "#8e24aa", "#455a64"]


def enemy(kind):
    """A raider car, nose down (high y) towards the player's cars."""
    color = ENEMY_COLORS[kind - 1]
    s = Svg(140, 160)
    s.shadow(70, 82, 54, 72)
    for y in (22, 100):
        for x in (12, 106):
            s.rect(x, y, 22, 34, TYRE, r=7)
    if kind == 1:  # pickup with a cargo bed at the back
        s.rect(28, 8, 84, 146, color, r=18)
        s.rect(38, 14, 64, 52, darken(color, 0.5), r=6)
    elif kind == 2:  # coupe with a spoiler
        s.polygon([(70, 158), (112, 128), (110, 14), (30, 14), (28, 128)], color)
        s.rect(18, 6, 104, 14, darken(color, 0.4), r=4)
    else:  # armoured truck with hazard bands
        s.rect(22, 6, 96, 150, color, r=8)
        for y in (56, 74):
            s.rect(30, y, 80, 8, "#ffb300", r=2)
    s.highlight(36, 14, 24, 60, r=8)
    s.rect(40, 108, 60, 26, GLASS, r=8)
    for x in (40, 100):
        s.circle(x, 150, 6, s.glow("#ffffff", "#ff3b30", 1.0, 0.8), outline=False)
    return s


def oil_tanker():
    s = Svg(140, 200)
    s.shadow(70, 102, 56, 94)
    for y in (30, 120, 160):
        for x in (12, 106):
            s.rect(x, y, 22, 30, TYRE, r=7)
    s.rect(28, 6, 84, 132, "#b0bec5", r=34)
    s.rect(28, 52, 84, 16, "#e53935")
    s.highlight(40, 14, 18, 110, r=8)
    s.rect(34, 140, 72, 54, "#f9a825", r=14)
    s.rect(44, 166, 52, 18, GLASS, r=6)
    s.polygon([(70, 78), (82, 100), (58, 100)], "#ffd600")
    return s


def missile():
    s = Svg(40, 110)
    s.polygon([(4, 104), (36, 104), (28, 78), (12, 78)], "#607d8b")
    s.rect(12, 12, 16, 80, "#eceff1", r=8)
    s.polygon([(12, 22), (28, 22), (20, 2)], "#e53935")
    s.ellipse(20, 104, 8, 6, s.glow("#ffffff", "#ff9800", 1.0, 0.3), outline=False)
    return s


def blast(core, rim):
    """A star burst: a hot white centre, a coloured core, a ragged rim fading out."""
    import math
    s = Svg(200, 200)
    points = []
    for i in range(24):
        a = math.pi * 2 * i / 24
        radius = 96 if i % 2 == 0 else 62 + 10 * ((i * 7) % 3)
        points.append((100 + radius * math.cos(a), 100 + radius * math.sin(a)))
    s.polygon(points, s.glow(lighten(rim, 0.3), rim, 1.0, 0.55), outline=False)
    s.circle(100, 100, 60, s.glow("#fff8d0", core, 1.0, 0.9), outline=False)
    s.circle(92, 92, 26, s.glow("#ffffff", "#fff3a0", 1.0, 0.0), outline=False)
    return s


def spark():
    s = Svg(80, 80)
    s.polygon([(40, 0), (48, 32), (80, 40), (48, 48), (40, 80), (32, 48), (0, 40), (32, 32)],
              s.glow("#ffffff", "#ffd600", 1.0, 0.6), outline=False)
    return s


MERGE_BURST_FRAMES = 4


def merge_burst(frame):
    """The flash on a slot where two cars join: a golden ring that widens and thins, rays and stars flying out."""
    import math
    t = (frame + 0.5) / MERGE_BURST_FRAMES
    s = Svg(240, 240)
    c = 120
    s.circle(c, c, 40 + 70 * t, s.glow("#fffbe0", "#ffd54f", 1.0 - 0.7 * t, 0.0), outline=False)
    ring = 36 + 72 * t
    width = 22 * (1 - t) + 4
    s.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#ffe082" stroke-width="%g" opacity="%g"/>'
          % (c, c, ring, width, 1.0 - 0.6 * t))
    for i in range(8):
        a = math.pi * 2 * i / 8 + 0.2 * frame
        inner, outer = 20 + 60 * t, 50 + 66 * t
        side = 0.16 * (1 - t) + 0.04
        s.polygon([(c + inner * math.cos(a - side), c + inner * math.sin(a - side)),
                   (c + outer * math.cos(a), c + outer * math.sin(a)),
                   (c + inner * math.cos(a + side), c + inner * math.sin(a + side))],
                  "#fff59d", outline=False, flat=True, opacity=1.0 - 0.5 * t)
    for i in range(6):
        a = math.pi * 2 * (i + 0.5) / 6 - 0.3 * frame
        r, size = 30 + 80 * t, 12 * (1 - t) + 5
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        s.polygon([(x, y - size), (x + size * 0.3, y - size * 0.3), (x + size, y), (x + size * 0.3, y + size * 0.3),
                   (x, y + size), (x - size * 0.3, y + size * 0.3), (x - size, y), (x - size * 0.3, y - size * 0.3)],
                  "#ffffff", outline=False, flat=True)
    return s


def boost_glow():
    """The trail under a war car while the speed boost runs: a blue flame streaming down behind it."""
    s = Svg(120, 200)
    s.ellipse(60, 112, 54, 86, s.glow("#e1f5fe", "#29b6f6", 0.9, 0.0, mid=(0.5, "#4fc3f7", 0.55)), outline=False)
    for x, length in ((36, 70), (60, 96), (84, 70)):
        s.path("M%g,110 Q%g,%g %g,%g Q%g,%g %g,110 Z" % (x - 10, x - 8, 110 + length * 0.6, x, 110 + length,
                                                          x + 8, 110 + length * 0.6, x + 10),
               s.glow("#ffffff", "#81d4fa", 1.0, 0.2), outline=False)
    return s


def boost_badge():
    """The round badge on the battle strip that counts the speed boost down: a dial ringed with ticks."""
    import math
    s = Svg(96, 96)
    s.circle(48, 48, 44, "#1e88e5")
    s.circle(48, 48, 34, "#0d2b52", outline=False, flat=True)
    for i in range(7):
        a = math.pi * (0.8 + 1.4 * i / 6)
        s.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#90caf9" stroke-width="3" stroke-linecap="round"/>'
              % (48 + 28 * math.cos(a), 48 + 28 * math.sin(a), 48 + 34 * math.cos(a), 48 + 34 * math.sin(a)))
    s.highlight(18, 10, 60, 20, r=10)
    return s


def showcase_rays():
    """The light behind a new car shown large: sixteen soft golden rays around a bright centre."""
    import math
    s = Svg(600, 600)
    for i in range(16):
        a, side = math.pi * 2 * i / 16, math.pi / 28
        s.polygon([(300, 300), (300 + 300 * math.cos(a - side), 300 + 300 * math.sin(a - side)),
                   (300 + 300 * math.cos(a + side), 300 + 300 * math.sin(a + side))],
                  "#ffe082", outline=False, flat=True, opacity=0.35)
    s.circle(300, 300, 220, s.glow("#fffde7", "#ffca28", 0.95, 0.0), outline=False)
    return s


def bullet(level):
    """A glowing slug in the car's colour; the game sizes it by the car id."""
    color = CAR_COLORS[level - 1]
    w, h = 10 + level, 26 + 2 * level
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.glow(lighten(color, 0.6), color, 1.0, 0.35), r=w / 2, outline=False)
    s.rect(w * 0.3, h * 0.12, w * 0.4, h * 0.76, "#ffffff", r=w * 0.2, outline=False, opacity=0.85, flat=True)
    return s


def build(root):
    for level in range(1, 21):
        save(root, "Atals/Heros", str(level), war_car(level))
        save(root, "Atals/TafangBullets", str(level), bullet(level))
    for kind in (1, 2, 3):
        save(root, "Atals/TafangEnemies", "AI%d" % kind, enemy(kind))
    save(root, "Atals/TafangEnemies", "Tafang_Oil", oil_tanker())
    save(root, "Atals/TafangEnemies", "TafangMissile", missile())
    save(root, "Atals/TafangEffects", "blast", blast("#ff7043", "#ffb74d"))
    save(root, "Atals/TafangEffects", "oilBlast", blast("#d50000", "#ff6d00"))
    save(root, "Atals/TafangEffects", "spark", spark())
    for frame in range(MERGE_BURST_FRAMES):
        save(root, "Atals/TafangEffects", "mergeBurst%d" % (frame + 1), merge_burst(frame))
    save(root, "Atals/TafangEffects", "boostGlow", boost_glow())
    save(root, "Atals/TafangEffects", "boostBadge", boost_badge())
    save(root, "Atals/TafangEffects", "showcaseRays", showcase_rays())
