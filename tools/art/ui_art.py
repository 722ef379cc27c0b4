"""The merge mode's icons and widgets: skill badges, tabs and buttons, the tutorial hand, gift and car boxes."""

import math

from svgstyle import INK, OUTLINE, Svg, darken, lighten, save

WHITE = "#ffffff"
ACCENT = "#f0a431"
GOLD = "#ffd24a"


def symbol(s, kind):
    """A white mark on a 160x160 badge."""
    if kind == "plus":
        s.rect(68, 40, 24, 80, WHITE, r=6)
        s.rect(40, 68, 80, 24, WHITE, r=6)
    elif kind == "up":
        s.polygon([(80, 30), (122, 76), (96, 76), (96, 126), (64, 126), (64, 76), (38, 76)], WHITE)
    elif kind == "exp":
        s.polygon([(80, 28), (116, 64), (96, 64), (96, 90), (64, 90), (64, 64), (44, 64)], WHITE)
        s.rect(48, 104, 64, 20, "#7cf3a0", r=8)
    elif kind == "coin":
        s.circle(80, 80, 40, "#ffd24a")
        s.rect(74, 56, 12, 48, "#b7791f", r=4, outline=False)
    elif kind == "bullet":
        s.rect(64, 64, 32, 62, WHITE, r=6)
        s.path("M64 66 Q80 18 96 66 Z", WHITE)
    elif kind == "crit":
        pts = []
        for i in range(16):
            a = math.pi * 2 * i / 16
            r = 48 if i % 2 == 0 else 22
            pts.append((80 + r * math.cos(a), 80 + r * math.sin(a)))
        s.polygon(pts, WHITE)
    elif kind == "critrate":
        s.circle(80, 80, 42, "none")
        s.add('<circle cx="80" cy="80" r="38" fill="none" stroke="#ffffff" stroke-width="10"/>')
        s.circle(80, 80, 14, WHITE)
    elif kind == "clock":
        s.circle(80, 80, 44, WHITE)
        s.rect(76, 46, 8, 38, "#263042", r=3, outline=False)
        s.rect(76, 78, 30, 8, "#263042", r=3, outline=False)
    elif kind == "recycle":
        s.add('<path d="M50 96 A34 34 0 1 1 110 96" fill="none" stroke="#ffffff" stroke-width="14"/>')
        s.polygon([(96, 90), (126, 90), (112, 118)], WHITE)
    elif kind == "tag":
        s.polygon([(34, 80), (66, 46), (126, 46), (126, 114), (66, 114)], WHITE)
        s.circle(66, 80, 9, "#b03c3c", outline=False)
    elif kind == "speed":
        for dx in (0, 30):
            s.polygon([(40 + dx, 44), (62 + dx, 44), (92 + dx, 80), (62 + dx, 116), (40 + dx, 116), (70 + dx, 80)],
                      WHITE)
    elif kind == "spread":
        for angle in (-28, 0, 28):
            s.add('<rect x="72" y="30" width="16" height="64" rx="6" fill="#ffffff" stroke="%s" stroke-width="%g" '
                  'transform="rotate(%d 80 118)"/>' % (INK, OUTLINE, angle))
    elif kind == "pierce":
        s.rect(30, 72, 80, 16, WHITE, r=6)
        s.polygon([(134, 80), (104, 54), (104, 106)], WHITE)
        s.rect(66, 44, 12, 72, "#5a6478", r=3, outline=False, opacity=0.9)
    elif kind == "double":
        s.rect(50, 44, 24, 76, WHITE, r=8)
        s.rect(86, 44, 24, 76, WHITE, r=8)
    elif kind == "ice":
        for angle in (0, 60, 120):
            s.add('<rect x="74" y="30" width="12" height="100" rx="5" fill="#ffffff" stroke="%s" stroke-width="%g" '
                  'transform="rotate(%d 80 80)"/>' % (INK, OUTLINE, angle))
        s.circle(80, 80, 14, "#bff0ff")
    elif kind == "burst":
        for angle in range(0, 360, 90):
            s.add('<polygon points="80,24 92,50 68,50" fill="#ffffff" stroke="%s" stroke-width="%g" '
                  'transform="rotate(%d 80 80)"/>' % (INK, OUTLINE, angle))
        s.circle(80, 80, 20, WHITE)


def skill_icon(color, kind):
    s = Svg(160, 160)
    s.rect(8, 8, 144, 144, color, r=36)
    s.highlight(20, 16, 120, 40, r=20)
    symbol(s, kind)
    return s


ALL_SKILLS = [("AddTable", "#3c6fd8", "plus"), ("AddWarCar", "#2fa37a", "up"), ("AllAddExp", "#8e5bd8", "exp"),
              ("AllAddMoney", "#c9962a", "coin"), ("AllAttactBullet", "#d8503c", "bullet"),
              ("AllCrit", "#e07a1f", "crit"), ("AllCritPersent", "#d83c8e", "critrate"),
              ("AllOfflineReward", "#3c9ad8", "clock"), ("AllRecover", "#5a8a3c", "recycle"),
              ("AllSale", "#b03c3c", "tag"), ("AllSpeedBullet", "#1fa0b0", "speed")]
CAR_SKILLS = [("AddBullet", "#3c6fd8", "plus"), ("AngleBullet", "#8e5bd8", "spread"),
              ("AttactBullet", "#d8503c", "bullet"), ("Crit", "#e07a1f", "crit"),
              ("CritPersent", "#d83c8e", "critrate"), ("CrossBullet", "#5a6478", "pierce"),
              ("DoubleBullet", "#2fa37a", "double"), ("IceBullet", "#3cb8e0", "ice"),
              ("OutBullet", "#c9962a", "burst"), ("SpeedBullet", "#1fa0b0", "speed")]


def plate(width, height, face, edge):
    """A rounded button face lit from above, its lower lip in a darker edge colour."""
    s = Svg(width, height)
    r = height * 0.3
    s.rect(2, 6, width - 4, height - 8, edge, r=r)
    s.rect(2, 2, width - 4, height - 12, face, r=r)
    s.highlight(r * 0.6, 8, width - 1.2 * r, (height - 12) * 0.32, r=r * 0.5)
    return s


def hand():
    s = Svg(140, 180)
    skin = "#ffe0c4"
    s.rect(16, 6, 40, 90, skin, r=20)  # the pointing finger, tip at the top left
    s.rect(14, 84, 118, 90, skin, r=30)
    for x in (56, 84, 108):
        s.rect(x - 2, 70, 28, 44, skin, r=13)
    s.rect(26, 14, 20, 22, "#ffffff", r=8, outline=False, opacity=0.5)
    return s


def ring():
    s = Svg(160, 160)
    s.circle(80, 80, 78, s.glow("#ffffff", "#ffffff", 0.1, 0.0, (0.7, "#ffffff", 0.55)), outline=False)
    return s


def gift_box():
    s = Svg(200, 200)
    s.ellipse(104, 186, 82, 12, "#000000", outline=False, opacity=0.3, flat=True)
    s.rect(30, 78, 140, 104, "#d8503c", r=12)
    s.rect(16, 50, 168, 38, "#f06a50", r=10)
    s.rect(88, 50, 24, 132, GOLD)
    s.ellipse(72, 38, 26, 18, GOLD)
    s.ellipse(128, 38, 26, 18, GOLD)
    s.circle(100, 46, 12, darken(GOLD, 0.2))
    return s


def car_box(body, band):
    s = Svg(160, 160)
    s.ellipse(84, 142, 64, 10, "#000000", outline=False, opacity=0.3, flat=True)
    s.rect(16, 24, 128, 120, body, r=16)
    s.rect(16, 52, 128, 20, band)
    s.rect(70, 24, 20, 120, band)
    s.highlight(26, 30, 40, 18, r=8)
    return s


def build(root):
    for name, color, kind in ALL_SKILLS:
        save(root, "Atals/AllSkill", name, skill_icon(color, kind))
    for name, color, kind in CAR_SKILLS:
        save(root, "Atals/CarSkill", name, skill_icon(color, kind))
    save(root, "Atals/TafangShop", "TabOn", plate(300, 110, ACCENT, darken(ACCENT, 0.35)))
    save(root, "Atals/TafangShop", "TabOff", plate(300, 110, "#5a6478", darken("#5a6478", 0.35)))
    save(root, "Atals/Buttons", "Button", plate(300, 100, ACCENT, darken(ACCENT, 0.35)))
    save(root, "Atals/Buttons", "ButtonDown", plate(300, 100, "#4a5570", "#2a3142"))
    save(root, "Atals/StudyHand", "Hand", hand())
    save(root, "Atals/StudyHand", "Ring", ring())
    save(root, "Atals/TafangGift", "BOX01", gift_box())
    save(root, "Atals/TafangDoor", "carBox", car_box("#b07a3c", "#f0c75e"))
    save(root, "Atals/TafangDoor", "carBox02", car_box("#6e4fc4", "#7fe0f0"))
