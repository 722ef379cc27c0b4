"""Road mode: the player's cars, the enemy cars, bosses, missiles and obstacles, the road and its pickups."""

import math

from svgstyle import Svg, darken, lighten, save

TYRE = "#262a33"
GLASS = "#9fd3f0"
PLAYER_COLORS = ["#e63946", "#1d9bf0", "#2dbe60", "#f4a261", "#9b5de5", "#f15bb5", "#00bbf9", "#ffd60a"]
ENEMY_COLORS = ["#6c757d", "#c0392b", "#2c3e50", "#8e44ad", "#f1c40f", "#e84393", "#d35400", "#16a085", "#34495e"]


def car_frame(s, color, nose_up):
    """A sports car seen from above in a 200x320 picture."""
    s.shadow(100, 162, 82, 150)
    for y in (46, 214):
        for x in (14, 156):
            s.rect(x, y, 30, 62, TYRE, r=10)
    s.rect(30, 8, 140, 304, color, r=56)
    s.highlight(48, 26, 40, 120, r=18)
    front, back = (70, 236) if nose_up else (236, 70)
    s.rect(52, front, 96, 46, GLASS, r=16)
    s.rect(56, back, 88, 30, darken(GLASS, 0.25), r=12)
    lamp_y = 22 if nose_up else 298
    for x in (60, 140):
        s.ellipse(x, lamp_y, 16, 8, s.glow("#ffffff", "#fff3b0" if nose_up else "#ff5252", 1.0, 0.9), outline=False)


def player_car(index):
    color = PLAYER_COLORS[index]
    s = Svg(200, 320)
    car_frame(s, color, True)
    for i in range(index // 2 + 1):  # racing stripes: one more every second car
        x = 94 - 10 * (index // 2) + 20 * i
        s.rect(x, 120, 12, 110, "#ffffff", r=4, outline=False, opacity=0.85, flat=True)
    if index % 2 == 1:  # the diamond cars carry a roof gun
        s.rect(88, 30, 24, 130, "#4a5263", r=8)
        s.circle(100, 150, 22, lighten(color, 0.2))
    return s


def enemy_car(index):
    color = ENEMY_COLORS[index]
    s = Svg(200, 320)
    car_frame(s, color, False)
    for i in range(index // 3 + 1):  # bumper spikes, one more every third kind
        x = 100 - 20 * (index // 3) + 40 * i
        s.polygon([(x - 18, 290), (x, 318), (x + 18, 290)], "#cfd6e0")
    if index >= 3:
        s.circle(100, 150, 28, darken(color, 0.3))
        s.rect(92, 160, 16, 70, "#4a5263", r=5)
    return s


def boss(width_share, color):
    s = Svg(500, 400)
    w = 500 * width_share
    x = (500 - w) / 2
    s.shadow(250, 200, w / 2, 170)
    for gx in (100, 350):
        s.rect(gx, 260, 50, 140, "#393e46", r=14)
    s.rect(x, 40, w, 320, color, r=70)
    s.rect(x + 24, 64, w - 48, 60, darken(color, 0.35), r=20)
    s.highlight(x + 40, 60, w * 0.3, 120, r=30)
    s.circle(250, 200, 76, "#222831")
    s.circle(250, 200, 40, s.glow("#ffffff", "#ff2e63", 1.0, 1.0))
    for i, gx in enumerate((x + 40, x + w - 80)):
        s.rect(gx, 120, 40, 90, darken(color, 0.5), r=10)
    return s


def star(color, rim):
    s = Svg(120, 120)
    points = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        r = 56 if i % 2 == 0 else 24
        points.append((60 + r * math.cos(a), 64 + r * math.sin(a)))
    s.polygon(points, color)
    s.polygon(points[:3] + [(60, 64)], "#ffffff", outline=False, opacity=0.25, flat=True)
    return s


def missile_carrier():
    s = Svg(160, 160)
    s.circle(80, 80, 64, "#495057")
    s.circle(80, 80, 46, darken("#495057", 0.3))
    s.rect(66, 24, 28, 112, "#adb5bd", r=14)
    s.polygon([(66, 40), (94, 40), (80, 12)], "#e63946")
    return s


def warning():
    s = Svg(160, 140)
    s.polygon([(80, 6), (154, 134), (6, 134)], "#ffd60a")
    s.rect(72, 44, 16, 56, "#212529", r=6, outline=False)
    s.circle(80, 116, 9, "#212529", outline=False)
    return s


def barrier():
    s = Svg(300, 120)
    s.shadow(150, 62, 148, 56)
    s.rect(4, 10, 292, 100, "#f8f9fa", r=18)
    for x in (60, 130, 200, 270):
        s.polygon([(x, 12), (x + 30, 12), (x - 6, 108), (x - 36, 108)], "#e63946", outline=False)
    s.rect(4, 10, 292, 100, "none", r=18)
    return s


def oil_drum():
    s = Svg(160, 160)
    s.shadow(80, 82, 70, 70)
    s.circle(80, 80, 72, "#f77f00")
    s.circle(80, 80, 50, "#fcbf49")
    s.circle(80, 80, 18, "#6b3e00")
    return s


def round_glow(size, inner, outer, inner_opacity=1.0):
    s = Svg(size, size)
    s.circle(size / 2, size / 2, size / 2, s.glow(inner, outer, inner_opacity, 0.0, (0.5, outer, 0.85)), outline=False)
    return s


def explosion(size, rim, core):
    s = Svg(size, size)
    c = size / 2
    points = []
    for i in range(28):
        a = math.pi * 2 * i / 28
        r = c * (0.98 if i % 2 == 0 else 0.66 + 0.08 * ((i * 5) % 3))
        points.append((c + r * math.cos(a), c + r * math.sin(a)))
    s.polygon(points, s.glow(lighten(rim, 0.3), rim, 1.0, 0.6), outline=False)
    s.circle(c, c, c * 0.6, s.glow("#fffbe6", core, 1.0, 0.95), outline=False)
    s.circle(c * 0.92, c * 0.92, c * 0.25, s.glow("#ffffff", "#ffffff", 1.0, 0.0), outline=False)
    return s


def bar(color):
    s = Svg(200, 24)
    s.rect(1, 1, 198, 22, color, r=6, outline=False)
    s.highlight(4, 3, 192, 7, r=3)
    return s


def lock():
    s = Svg(100, 100)
    s.path("M32 48 V30 a18 18 0 0 1 36 0 V48", "none")
    s.add('<path d="M32 48 V30 a18 18 0 0 1 36 0 V48" fill="none" stroke="#c9ced6" stroke-width="9"/>')
    s.rect(16, 44, 68, 50, "#c9ced6", r=10)
    s.circle(50, 64, 7, "#3a4256", outline=False)
    s.rect(47, 66, 6, 16, "#3a4256", outline=False)
    return s


def arrow():
    s = Svg(90, 110)
    s.polygon([(45, 106), (88, 56), (62, 56), (62, 4), (28, 4), (28, 56), (2, 56)], "#ff4d4d")
    return s


def stopwatch():
    s = Svg(80, 80)
    s.rect(33, 2, 14, 10, "#c9ced6", r=3)
    s.rect(58, 12, 10, 8, "#c9ced6", r=3, transform="rotate(40 63 16)")
    s.circle(40, 45, 32, "#1d9bf0")
    s.circle(40, 45, 24, "#f4f1e8")
    s.add('<path d="M40 45 V27 A18 18 0 0 1 55.6 36 Z" fill="#1d9bf0" opacity="0.45"/>')
    s.rect(37.5, 27, 5, 20, "#1a1d26", r=2.5, outline=False)
    s.circle(40, 45, 5, "#1a1d26", outline=False)
    s.ellipse(28, 26, 8, 4.5, "#ffffff", outline=False, opacity=0.5, flat=True)
    return s


def road_stretch():
    s = Svg(80, 80)
    s.polygon([(26, 4), (54, 4), (76, 76), (4, 76)], "#4a5568")
    for y, h in ((8, 12), (30, 16), (56, 18)):
        s.rect(37.5, y, 5 + y * 0.04, h, "#ffd60a", outline=False)
    s.rect(56, 6, 4, 30, "#c9ced6", r=2)
    s.polygon([(60, 6), (78, 12), (60, 18)], "#e63946")
    return s


def build(root):
    save(root, "Atals/RoadHud", "Time", stopwatch())
    save(root, "Atals/RoadHud", "Distance", road_stretch())
    save(root, "Atals/RoadMenu", "Lock", lock())
    save(root, "Atals/RoadMenu", "Arrow", arrow())
    for i in range(len(PLAYER_COLORS)):
        save(root, "Atals/RoadCars", str(i + 1), player_car(i))
    for i in range(len(ENEMY_COLORS)):
        save(root, "Atals/RoadEnemies", "AI%d" % (i + 1), enemy_car(i))
    save(root, "Atals/RoadEnemies", "Boss", boss(0.96, "#7b2cbf"))
    save(root, "Atals/RoadEnemies", "MiniBoss", boss(0.7, "#b5179e"))
    save(root, "Atals/RoadEnemies", "Missile", missile_carrier())
    save(root, "Atals/RoadEnemies", "Warning", warning())
    save(root, "Atals/RoadEnemies", "Obstacle", barrier())
    save(root, "Atals/RoadEnemies", "Obstacle 1", oil_drum())
    save(root, "Atals/RoadEnemies", "BossBullet", round_glow(40, "#ffffff", "#ff006e"))
    save(root, "Atals/RoadEnemies", "OilBlast", explosion(300, "#ff7b00", "#ffea00"))
    save(root, "Atals/RoadEnemies", "BloodBack", bar("#212529"))
    save(root, "Atals/RoadEnemies", "BloodFill", bar("#e63946"))
    save(root, "Atals/RoadEnemies", "StarOn", star("#ffd60a", "#b7791f"))
    save(root, "Atals/RoadEnemies", "StarOff", star("#4a5568", "#2d3748"))
