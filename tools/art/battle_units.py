"""Unit, enemy and boss art: three frames each (idle, windup, atk) seen from above, facing up,
with a white silhouette of each frame for the hit flash. Own units stand on a blue ring, enemies
on a red one, bosses on a red ring with gold studs and wear a crown.

Atlases: BattleUnits and BattleEnemies (144 px frames, 160 px per world unit: a frame is 0.9 world
units across and the body's ring about 0.32 in radius), BattleBosses (216 px frames at 240 px per
unit: the same world size, sharper when the boss's scale of 1.5 enlarges it).
"""
import math

from battle_common import (OUTLINE, AtlasBuilder, Canvas, rect_points, rotate, shade, star_points)

POSES = ("idle", "windup", "atk")
OWN_RING = (70, 150, 255)
ENEMY_RING = (235, 70, 60)
SKIN = (240, 200, 160)
STEEL = (205, 215, 230)
WOOD = (150, 100, 55)
GOLD = (250, 205, 70)


def base_ring(c, color, boss=False):
    c.ellipse(0, -0.05, 0.78, 0.74, color + (70,), color + (220,), 0.07)
    if boss:
        for i in range(8):
            a = math.radians(i * 45 + 22.5)
            c.circle(0.78 * math.cos(a), -0.05 + 0.74 * math.sin(a), 0.07, GOLD, OUTLINE, 0.03)


def crown(c, y=0.02):
    pts = [(-0.22, y - 0.08), (-0.26, y + 0.12), (-0.13, y + 0.02), (0, y + 0.16), (0.13, y + 0.02), (0.26, y + 0.12),
           (0.22, y - 0.08)]
    c.poly(pts, GOLD, OUTLINE, 0.035)
    c.circle(0, y + 0.16, 0.035, (230, 60, 60), OUTLINE, 0.02)


def body(c, color, r=0.46, head=SKIN, helmet=None):
    c.ball(0, -0.05, r, color)
    c.circle(0, 0.06, r * 0.42, helmet or head, OUTLINE, 0.045)
    if helmet is None:
        c.circle(-0.03, 0.09, r * 0.15, shade(head, 1.25), None)


def swoosh(c, cx, cy, r, start, end, color=(255, 255, 255)):
    for i, w in enumerate((0.16, 0.1, 0.05)):
        c.arc(cx, cy, r - i * 0.04, start, end, color + (70 + 60 * i,), w)


def sword(c, base, tip, blade=STEEL, guard=GOLD, width=0.1):
    bx, by = base
    tx, ty = tip
    length = math.hypot(tx - bx, ty - by)
    ux, uy = (tx - bx) / length, (ty - by) / length
    c.stroke([(bx, by), (tx, ty)], blade, width)
    c.line([(tx - ux * length * 0.9, ty - uy * length * 0.9), (tx, ty)], shade(blade, 1.3), width * 0.3)
    gx, gy = bx + ux * 0.05, by + uy * 0.05
    c.stroke([(gx - uy * 0.13, gy + ux * 0.13), (gx + uy * 0.13, gy - ux * 0.13)], guard, 0.06)


# ---- own units -----------------------------------------------------------------------------

def warrior(c, pose, color=(80, 125, 210), trim=(230, 60, 60), boss=False):
    tips = {"idle": ((0.42, 0.0), (0.5, 0.82)), "windup": ((0.42, -0.05), (0.9, -0.35)),
            "atk": ((0.2, 0.25), (-0.35, 0.92))}
    base, tip = tips[pose]
    if pose == "atk":
        swoosh(c, 0, 0, 0.85, 20, 150)
    c.rect(-0.5, 0.05, 0.2, 0.55, 15 if pose != "atk" else 35, shade(trim, 0.8), OUTLINE, 0.05)  # shield
    c.circle(-0.5, 0.05, 0.07, GOLD, OUTLINE, 0.03)
    body(c, color, helmet=STEEL)
    c.line([(0, 0.02), (0, 0.2)], trim, 0.08)  # plume
    sword(c, base, tip, width=0.12 if boss else 0.1)
    if boss:
        sword(c, (-0.42, 0.0), (-0.6, 0.8) if pose == "idle" else (-0.8, 0.45))


def archer(c, pose, color=(70, 170, 80), bow=WOOD, string=(240, 240, 240), feather=(70, 150, 255), double=False):
    pull = {"idle": 0.35, "windup": -0.05, "atk": 0.42}[pose]
    body(c, color, head=SKIN)
    c.circle(0, 0.06, 0.2, shade(color, 0.8), OUTLINE, 0.04)  # hood
    c.rect(0.3, -0.35, 0.14, 0.36, -20, WOOD, OUTLINE, 0.04)  # quiver
    for dx in (-0.02, 0.04):
        c.line([(0.28 + dx, -0.2), (0.33 + dx, -0.12)], feather, 0.05)
    arc_pts = [(-0.55 + 1.1 * i / 12, 0.42 + 0.28 * math.sin(math.pi * i / 12)) for i in range(13)]
    c.stroke(arc_pts, bow, 0.08)
    c.line([(-0.55, 0.42), (0, pull), (0.55, 0.42)], string, 0.03)
    if pose != "atk":
        shots = (-0.12, 0.12) if double else (0,)
        for dx in shots:
            c.stroke([(dx, pull - 0.05), (dx * 0.5, 0.95)], (190, 150, 90), 0.04)
            c.poly([(dx * 0.5 - 0.06, 0.88), (dx * 0.5 + 0.06, 0.88), (dx * 0.5, 1.0)], STEEL, OUTLINE, 0.02)
    else:
        c.glow(0, 0.9, 0.22, (255, 255, 220))


def blade(c, pose, color=(150, 85, 205)):
    angle = {"idle": 0, "windup": -35, "atk": 30}[pose]
    if pose == "atk":
        swoosh(c, 0, 0, 0.9, 0, 360, (220, 190, 255))
    for side in (-1, 1):
        pts = [(side * 0.3, 0.1), (side * 0.95, 0.35), (side * 0.98, 0.5), (side * 0.35, 0.28)]
        pts = rotate(pts, angle * side)
        c.poly(pts, STEEL, OUTLINE, 0.04)
    body(c, color, helmet=shade(color, 0.6))
    c.poly([(-0.12, 0.06), (0.12, 0.06), (0, 0.3)], (250, 230, 120), OUTLINE, 0.03)  # mask point


def wizard(c, pose, color=(60, 70, 190), orb=(255, 150, 40)):
    lift = {"idle": 0.0, "windup": -0.12, "atk": 0.2}[pose]
    c.stroke([(0.42, -0.3), (0.42, 0.55 + lift)], WOOD, 0.07)
    body(c, color, helmet=shade(color, 0.75))
    c.poly(star_points(0, 0.06, 0.2, 0.09), (250, 220, 90), OUTLINE, 0.03)  # hat seen from above
    glow = {"idle": 0.18, "windup": 0.3, "atk": 0.42}[pose]
    c.glow(0.42, 0.62 + lift, glow + 0.12, orb)
    c.circle(0.42, 0.62 + lift, 0.11, shade(orb, 1.3), OUTLINE, 0.03)
    if pose == "atk":
        c.glow(0.42, 0.95, 0.25, (255, 220, 150))


def healer(c, pose, color=(240, 235, 215), leaf=(90, 220, 110)):
    body(c, color, head=SKIN)
    c.rect(0, -0.25, 0.34, 0.1, 0, leaf, OUTLINE, 0.03)
    c.rect(0, -0.25, 0.1, 0.34, 0, leaf, OUTLINE, 0.03)
    lift = {"idle": 0.0, "windup": -0.1, "atk": 0.15}[pose]
    c.stroke([(-0.42, -0.3), (-0.42, 0.55 + lift)], (200, 170, 110), 0.07)
    size = {"idle": 0.25, "windup": 0.35, "atk": 0.5}[pose]
    c.glow(-0.42, 0.62 + lift, size, leaf)
    c.poly(star_points(-0.42, 0.62 + lift, 0.13, 0.05, 4, 45), (220, 255, 220), OUTLINE, 0.025)
    if pose == "atk":
        for a in (30, 90, 150):
            x, y = -0.42 + 0.35 * math.cos(math.radians(a)), 0.62 + lift + 0.35 * math.sin(math.radians(a))
            c.rect(x, y, 0.12, 0.04, 0, leaf, None)
            c.rect(x, y, 0.04, 0.12, 0, leaf, None)


def thief(c, pose, color=(85, 85, 100)):
    reach = {"idle": 0.55, "windup": 0.2, "atk": 0.9}[pose]
    sword(c, (0.3, 0.1), (0.32, reach), (220, 220, 230), (120, 120, 130), 0.07)
    body(c, color, helmet=shade(color, 0.7))
    for dx in (-0.07, 0.07):
        c.circle(dx, 0.12, 0.035, (255, 230, 80), None)


def flamer(c, pose, color=(230, 130, 50)):
    c.rect(0, -0.38, 0.42, 0.28, 0, (120, 120, 130), OUTLINE, 0.04)  # tank
    body(c, color, helmet=(90, 90, 100))
    c.stroke([(0.2, 0.0), (0.2, 0.62)], (110, 110, 120), 0.1)
    if pose == "windup":
        c.glow(0.2, 0.68, 0.15, (255, 120, 30))
    if pose == "atk":
        c.poly([(0.2, 0.62), (-0.15, 1.0), (0.55, 1.0)], (255, 140, 40, 200), None)
        c.poly([(0.2, 0.62), (0.05, 0.95), (0.35, 0.95)], (255, 230, 120, 230), None)


# ---- enemies -------------------------------------------------------------------------------

def enemy_warrior(c, pose, color=(160, 45, 50)):
    tips = {"idle": ((0.42, 0.0), (0.55, 0.75)), "windup": ((0.42, -0.05), (0.85, -0.45)),
            "atk": ((0.15, 0.3), (-0.45, 0.85))}
    base, tip = tips[pose]
    if pose == "atk":
        swoosh(c, 0, 0, 0.85, 25, 150, (255, 210, 200))
    c.circle(-0.48, 0.08, 0.24, (110, 110, 120), OUTLINE, 0.05)  # round shield
    c.circle(-0.48, 0.08, 0.08, (200, 60, 50), OUTLINE, 0.03)
    body(c, color, helmet=(120, 110, 110))
    for side in (-1, 1):  # horns
        c.poly([(side * 0.12, 0.1), (side * 0.34, 0.26), (side * 0.16, 0.02)], (240, 230, 200), OUTLINE, 0.03)
    # A curved scimitar.
    bx, by = base
    tx, ty = tip
    mx, my = (bx + tx) / 2 + (ty - by) * 0.15, (by + ty) / 2 - (tx - bx) * 0.15
    c.stroke([(bx, by), (mx, my), (tx, ty)], STEEL, 0.11)


def tower(c, pose, stone=(150, 140, 130), banner=(210, 50, 50), crystal=None, boss=False):
    c.rect(0, -0.02, 1.3, 1.3, 0, shade(stone, 0.8), OUTLINE, 0.06)
    for i in range(4):  # crenellations
        for j in range(3):
            x = -0.45 + j * 0.45
            pts = rotate([(x, 0.6), (x + 0.2, 0.6)], i * 90, 0, -0.02)
            (x0, y0), (x1, y1) = pts
            c.rect((x0 + x1) / 2, (y0 + y1) / 2, 0.22, 0.16, i * 90, stone, OUTLINE, 0.04)
    c.circle(0, -0.02, 0.42, shade(stone, 1.15), OUTLINE, 0.05)
    c.rect(-0.45, -0.47, 0.12, 0.3, 0, banner, OUTLINE, 0.03)
    # The ballista on the roof.
    pull = {"idle": 0.0, "windup": -0.2, "atk": 0.12}[pose]
    c.stroke([(-0.5, 0.25), (0, 0.35), (0.5, 0.25)], WOOD, 0.09)
    c.line([(-0.5, 0.25), (0, 0.05 + pull), (0.5, 0.25)], (230, 230, 230), 0.03)
    c.stroke([(0, -0.25), (0, 0.75)], shade(WOOD, 0.8), 0.1)
    if pose != "atk":
        c.poly([(-0.07, 0.72), (0.07, 0.72), (0, 0.9)], STEEL, OUTLINE, 0.02)
    if crystal:
        c.glow(0, -0.02, 0.35, crystal)
        c.poly(star_points(0, -0.02, 0.2, 0.1, 4, 90), shade(crystal, 1.2), OUTLINE, 0.03)


def enemy_archer(c, pose):
    archer(c, pose, color=(165, 75, 45), bow=(90, 60, 40), string=(230, 220, 200), feather=(230, 60, 50))


def pendulum(c, pose, color, weapon, head_color=(120, 120, 120)):
    """Axe and hammer carriers: the whole unit spins, so the weapon reaches far out."""
    if pose == "atk":
        swoosh(c, 0, 0, 0.92, 30, 330, (255, 255, 255))
    reach = {"idle": 0.82, "windup": 0.7, "atk": 0.95}[pose]
    angle = {"idle": 0, "windup": 25, "atk": -20}[pose]
    handle = rotate([(0.05, -0.1), (0.05, reach)], angle)
    c.stroke(handle, WOOD, 0.08)
    hx, hy = handle[1]
    if weapon == "axe":
        for side in (-1, 1):
            blade_pts = rotate([(hx, hy), (hx + side * 0.3, hy + 0.12), (hx + side * 0.34, hy - 0.1),
                                (hx + side * 0.28, hy - 0.28)], angle, hx, hy)
            c.poly(blade_pts, STEEL, OUTLINE, 0.045)
    else:
        c.rect(hx, hy - 0.02, 0.52, 0.3, angle, head_color, OUTLINE, 0.05)
        c.rect(hx, hy - 0.02, 0.52, 0.08, angle, shade(head_color, 1.25), None)
    c.ball(0, -0.05, 0.5, color)  # broad shoulders
    c.circle(0, 0.08, 0.2, shade(color, 0.7), OUTLINE, 0.04)


def enemy_axe(c, pose):
    pendulum(c, pose, (105, 120, 60), "axe")


def enemy_hammer(c, pose):
    pendulum(c, pose, (95, 95, 130), "hammer", (130, 130, 140))


def onager(c, pose, frame=WOOD, load=(130, 130, 130), fire=False):
    for x in (-0.5, 0.5):  # wheels
        for y in (-0.45, 0.35):
            c.rect(x, y, 0.14, 0.3, 0, (70, 55, 40), OUTLINE, 0.04)
    c.rect(0, -0.05, 0.85, 1.05, 0, frame, OUTLINE, 0.05)
    c.rect(0, -0.05, 0.6, 0.8, 0, shade(frame, 0.75), OUTLINE, 0.03)
    arm_tip = {"idle": (0, 0.55), "windup": (0, -0.62), "atk": (0, 0.9)}[pose]
    c.stroke([(0, -0.1), arm_tip], shade(frame, 1.2), 0.12)
    c.circle(arm_tip[0], arm_tip[1], 0.18, (90, 70, 50), OUTLINE, 0.04)
    if pose != "atk":
        c.ball(arm_tip[0], arm_tip[1], 0.12, load)
        if fire:
            c.glow(arm_tip[0], arm_tip[1], 0.3, (255, 120, 30))
    c.stroke([(-0.42, -0.1), (0.42, -0.1)], (60, 50, 40), 0.07)


def scorpion_ballista(c, pose, wood=(110, 75, 50), bolt=STEEL):
    c.rect(0, -0.2, 0.5, 0.9, 0, wood, OUTLINE, 0.05)
    pull = {"idle": 0.05, "windup": -0.3, "atk": 0.3}[pose]
    bend = {"idle": 0.22, "windup": 0.1, "atk": 0.3}[pose]
    arm = [(-0.85, 0.2), (-0.45, 0.2 + bend), (0, 0.3), (0.45, 0.2 + bend), (0.85, 0.2)]
    c.stroke(arm, shade(wood, 1.2), 0.1)
    c.line([(-0.85, 0.2), (0, pull), (0.85, 0.2)], (230, 230, 230), 0.035)
    c.stroke([(0, -0.55), (0, 0.6)], shade(wood, 0.7), 0.12)
    if pose != "atk":
        c.stroke([(0, pull), (0, 0.92)], bolt, 0.06)
        c.poly([(-0.08, 0.84), (0.08, 0.84), (0, 1.0)], bolt, OUTLINE, 0.02)


# ---- bosses ----------------------------------------------------------------------------------

def boss_warrior(c, pose):
    warrior(c, pose, color=(170, 35, 45), trim=GOLD, boss=True)
    crown(c, 0.06)


def boss_tower(c, pose):
    tower(c, pose, stone=(70, 60, 85), banner=(150, 60, 200), crystal=(190, 90, 255), boss=True)
    crown(c, -0.3)


def boss_archer(c, pose):
    archer(c, pose, color=(40, 110, 60), bow=GOLD, string=(255, 250, 220), feather=GOLD, double=True)
    crown(c, 0.06)


def boss_axe(c, pose):
    if pose == "atk":
        swoosh(c, 0, 0, 0.92, 0, 360, (255, 170, 80))
    for side in (-1, 1):
        reach = {"idle": 0.75, "windup": 0.6, "atk": 0.92}[pose]
        angle = side * {"idle": 35, "windup": 60, "atk": 80}[pose]
        handle = rotate([(0, 0), (0, reach)], angle)
        c.stroke(handle, (60, 50, 45), 0.08)
        hx, hy = handle[1]
        pts = rotate([(hx, hy + 0.05), (hx + 0.3, hy + 0.15), (hx + 0.3, hy - 0.2), (hx, hy - 0.1)], angle, hx, hy)
        c.poly(pts, (255, 140, 50), OUTLINE, 0.045)
    c.ball(0, -0.05, 0.5, (55, 55, 65))
    c.circle(0, 0.08, 0.2, (35, 35, 40), OUTLINE, 0.04)
    crown(c, 0.08)


def boss_onager(c, pose):
    onager(c, pose, frame=(95, 95, 105), load=(80, 60, 50), fire=True)
    crown(c, -0.55)


def boss_scorpion(c, pose):
    shell = (60, 40, 90)
    for side in (-1, 1):  # legs
        for i in range(3):
            y = -0.25 + i * 0.2
            c.stroke([(side * 0.3, y), (side * 0.7, y - 0.08), (side * 0.85, y - 0.25)], shade(shell, 0.8), 0.06)
    reach = {"idle": 0.6, "windup": 0.5, "atk": 0.75}[pose]
    for side in (-1, 1):  # pincers
        c.stroke([(side * 0.2, 0.2), (side * 0.35, reach)], shell, 0.1)
        c.poly([(side * 0.35, reach), (side * 0.55, reach + 0.22), (side * 0.25, reach + 0.3)],
               shade(shell, 1.3), OUTLINE, 0.04)
    c.ball(0, 0.05, 0.36, shell)
    c.ball(0, -0.35, 0.26, shade(shell, 0.9))
    # The tail curls over the back; it strikes forward on "atk".
    tail = {"idle": [(0, -0.55), (0, -0.8), (0.2, -0.6), (0.15, -0.25)],
            "windup": [(0, -0.55), (0, -0.9), (0.15, -0.85), (0.3, -0.6)],
            "atk": [(0, -0.55), (0, -0.3), (0, 0.2), (0, 0.75)]}[pose]
    c.stroke(tail, shade(shell, 1.2), 0.13)
    sx, sy = tail[-1]
    c.poly([(sx - 0.1, sy), (sx + 0.1, sy), (sx, sy + 0.2)], (120, 230, 80), OUTLINE, 0.03)
    for dx in (-0.08, 0.08):
        c.circle(dx, 0.25, 0.045, (255, 60, 60), None)
    crown(c, 0.0)


def boss_hammer(c, pose):
    pendulum(c, pose, (110, 70, 40), "hammer", GOLD)
    crown(c, 0.08)


# entity name -> (atlas, sprite prefix, drawing, side)
UNITS = {
    "UnitWarrior": ("BattleUnits", "warrior", warrior, "own"),
    "UnitArcher": ("BattleUnits", "archer", archer, "own"),
    "UnitBlade": ("BattleUnits", "blade", blade, "own"),
    "UnitWizard": ("BattleUnits", "wizard", wizard, "own"),
    "UnitHealer": ("BattleUnits", "healer", healer, "own"),
    "UnitThief": ("BattleUnits", "thief", thief, "own"),
    "UnitFlameThrower": ("BattleUnits", "flamer", flamer, "own"),
    "EnemyWarrior": ("BattleEnemies", "e_warrior", enemy_warrior, "enemy"),
    "EnemyTower": ("BattleEnemies", "e_tower", tower, "enemy"),
    "EnemyArcher": ("BattleEnemies", "e_archer", enemy_archer, "enemy"),
    "EnemyAxe": ("BattleEnemies", "e_axe", enemy_axe, "enemy"),
    "EnemyOnager": ("BattleEnemies", "e_onager", onager, "enemy"),
    "EnemyScorpion": ("BattleEnemies", "e_scorpion", scorpion_ballista, "enemy"),
    "EnemyHammer": ("BattleEnemies", "e_hammer", enemy_hammer, "enemy"),
    "BossWarrior": ("BattleBosses", "b_warrior", boss_warrior, "boss"),
    "BossTower": ("BattleBosses", "b_tower", boss_tower, "boss"),
    "BossArcher": ("BattleBosses", "b_archer", boss_archer, "boss"),
    "BossAxe": ("BattleBosses", "b_axe", boss_axe, "boss"),
    "BossOnager": ("BattleBosses", "b_onager", boss_onager, "boss"),
    "BossScorpion": ("BattleBosses", "b_scorpion", boss_scorpion, "boss"),
    "BossHammer": ("BattleBosses", "b_hammer", boss_hammer, "boss"),
}

ATLASES = {"BattleUnits": (144, 160), "BattleEnemies": (144, 160), "BattleBosses": (216, 240)}
ZOOM = 0.88  # leaves room for weapons swung to the frame's edge


def frame(draw, pose, side, size):
    c = Canvas(size, zoom=ZOOM)
    if side == "own":
        base_ring(c, OWN_RING)
    else:
        base_ring(c, ENEMY_RING, boss=side == "boss")
    draw(c, pose)
    return c.finish()


def build():
    builders = {name: AtlasBuilder(name, ppu) for name, (_, ppu) in ATLASES.items()}
    icons = {}
    for entity, (atlas, prefix, draw, side) in UNITS.items():
        size = ATLASES[atlas][0]
        for pose in POSES:
            img = frame(draw, pose, side, size)
            builders[atlas].add(prefix + "_" + pose, img, flash=True)
            if pose == "idle":
                icons[entity] = img
    for builder in builders.values():
        print(builder.name, builder.write())
    return icons


if __name__ == "__main__":
    build()
