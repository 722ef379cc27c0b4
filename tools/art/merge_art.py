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
