"""Projectiles, explosions, marks, card-skill effects, status effects and bar pieces, in the
BattleEffects atlas (100 px per world unit). Projectiles point up (+y), as their templates aim
them. Explosions are 200 px (2 world units) across, so at scale s they reach s world units from
their centre; multi-frame effects are numbered "_1", "_2", ... and stepped by their skeletons.
"""
import math

from battle_common import OUTLINE, AtlasBuilder, Canvas, rotate, shade, star_points

STEEL = (205, 215, 230)
WOOD = (160, 115, 65)


def arrow(c, shaft, tip, fletch, length=0.9, width=0.1):
    c.stroke([(0, -length), (0, length * 0.75)], shaft, width)
    c.poly([(-width * 1.6, length * 0.7), (width * 1.6, length * 0.7), (0, length)], tip, OUTLINE, 0.05)
    for side in (-1, 1):
        c.poly([(0, -length * 0.6), (side * width * 2, -length * 0.95), (0, -length * 0.82)], fletch, OUTLINE, 0.04)


def orb(c, core, glow, r=0.5, tail=True):
    if tail:
        c.poly([(-r * 0.6, 0), (r * 0.6, 0), (0, -1.0)], glow + (110,), None)
    c.glow(0, 0.1, r * 1.6, glow)
    c.circle(0, 0.1, r, core, OUTLINE, 0.06)
    c.circle(-r * 0.3, 0.1 + r * 0.3, r * 0.35, shade(core, 1.5), None)


def rock(c, color, r=0.8, fire=False):
    if fire:
        c.poly([(-r * 0.8, 0), (r * 0.8, 0), (0, -1.0)], (255, 140, 40, 180), None)
        c.glow(0, 0, r * 1.3, (255, 120, 30))
    pts = [(r * math.cos(math.radians(a)) * (0.85 + 0.15 * ((i * 7) % 3) / 2),
            r * math.sin(math.radians(a)) * (0.85 + 0.15 * ((i * 5) % 3) / 2)) for i, a in enumerate(range(0, 360, 40))]
    c.poly(pts, color, OUTLINE, 0.08)
    c.circle(-r * 0.3, r * 0.3, r * 0.25, shade(color, 1.3), None)
    c.circle(r * 0.25, -r * 0.2, r * 0.15, shade(color, 0.75), None)


def projectiles(add):
    specs = [
        ("ballistic_unit_2", 16, 56, lambda c: arrow(c, WOOD, STEEL, (70, 150, 255))),
        ("ballistic_unit_2_boom", 24, 60, lambda c: (arrow(c, WOOD, (255, 140, 40), (255, 200, 60)),
                                                      c.glow(0, 0.8, 0.5, (255, 150, 40)))),
        ("ballistic_unit_4", 40, 56, lambda c: orb(c, (170, 220, 255), (90, 160, 255), 0.45)),
        ("ballistic_unit_4_hight_boom", 56, 72, lambda c: orb(c, (230, 180, 255), (170, 80, 255), 0.6)),
        ("ballistic_unit_7", 40, 56, lambda c: orb(c, (255, 220, 120), (255, 110, 30), 0.5)),
        ("ballistic_enemy_4", 16, 52, lambda c: arrow(c, (80, 70, 70), (150, 150, 160), (230, 50, 50))),
        ("ballistic_enemy_5", 16, 52, lambda c: arrow(c, (120, 70, 40), (200, 200, 210), (230, 60, 50))),
        ("ballistic_enemy_7", 36, 36, lambda c: rock(c, (140, 135, 130))),
        ("ballistic_enemy_8", 20, 68, lambda c: arrow(c, (90, 60, 40), STEEL, (180, 40, 40), 0.95, 0.13)),
        ("ballistic_boss_2", 28, 72, lambda c: (c.glow(0, 0.3, 0.8, (180, 80, 255)),
                                                 arrow(c, (70, 50, 90), (200, 140, 255), (150, 60, 220), 0.95, 0.14))),
        ("ballistic_boss_3", 20, 64, lambda c: arrow(c, (250, 205, 70), (255, 240, 170), (250, 205, 70), 0.95, 0.12)),
        ("ballistic_boss_5", 56, 56, lambda c: rock(c, (110, 80, 60), 0.75, fire=True)),
        ("ballistic_boss_6", 22, 64, lambda c: arrow(c, (60, 90, 50), (140, 240, 90), (90, 200, 60), 0.95, 0.12)),
        ("ballistic_boss_6_skill", 40, 84, lambda c: (c.glow(0, 0.3, 1.0, (120, 255, 80)),
                                                       arrow(c, (50, 120, 40), (200, 255, 150), (120, 255, 80), 0.95, 0.2))),
    ]
    for name, w, h, draw in specs:
        c = Canvas(w, h)
        # Long sprites: 1 unit is half the width; scale the drawing to the height instead.
        c.unit = h / 2 * 4
        draw(c)
        add(name + "_fly", c.finish())


def burst(c, t, inner, outer, spikes=10, ring=True):
    """An explosion at phase t (0..1): a fireball that grows and fades into a ring."""
    r = 0.25 + 0.7 * t
    alpha = int(255 * (1 - t * 0.7))
    c.glow(0, 0, r * 1.2, outer, 1 - t * 0.6)
    pts = star_points(0, 0, r, r * 0.65, spikes, 90 + t * 30)
    c.poly(pts, outer + (alpha,), None)
    c.circle(0, 0, r * 0.6 * (1 - t * 0.5), inner + (alpha,), None)
    if ring and t > 0.3:
        c.arc(0, 0, min(0.97, r + 0.05), 0, 360, (255, 255, 255, int(200 * (1 - t))), 0.06)


def explosions(add):
    kinds = {
        "Unit2BallisticBoom": ((255, 230, 150), (255, 120, 30)),
        "Unit4HightBoomBallisticBoom": ((240, 210, 255), (150, 70, 255)),
        "Unit4PublicBallisticBoom": ((210, 240, 255), (70, 150, 255)),
        "FxCatapultHit": ((230, 210, 180), (150, 130, 110)),
    }
    for name, (inner, outer) in kinds.items():
        for i in range(4):
            c = Canvas(200)
            burst(c, i / 3, inner, outer)
            add("%s_%d" % (name, i + 1), c.finish())
    for i in range(3):  # a ring of steel slashes around the target
        c = Canvas(200)
        t = i / 2
        for k in range(6):
            a = k * 60 + t * 40
            pts = rotate([(0.3 + 0.3 * t, -0.08), (0.9, 0), (0.3 + 0.3 * t, 0.08)], a)
            c.poly(pts, (255, 255, 255, int(255 * (1 - t * 0.6))), (120, 160, 220, 200), 0.03)
        add("UnitSplash_%d" % (i + 1), c.finish())
    for i in range(4):  # death: a grey puff with a little skull
        c = Canvas(128)
        t = i / 3
        for k in range(7):
            a = math.radians(k * 360 / 7 + 20)
            d = 0.2 + 0.5 * t
            c.circle(d * math.cos(a), d * math.sin(a), 0.28 + 0.1 * t, (190, 190, 200, int(230 * (1 - t * 0.8))), None)
        if i < 3:
            c.circle(0, 0.05, 0.28, (245, 245, 240), OUTLINE, 0.05)
            c.rect(0, -0.2, 0.26, 0.14, 0, (245, 245, 240), OUTLINE, 0.04)
            for dx in (-0.1, 0.1):
                c.circle(dx, 0.05, 0.075, OUTLINE, None)
        add("DeadUnit_%d" % (i + 1), c.finish())


def marks(add):
    for i in range(3):  # coin pop
        c = Canvas(64)
        t = i / 2
        c.glow(0, 0, 0.9, (255, 220, 80), 0.6 * (1 - t))
        c.ellipse(0, 0, 0.6 * (1 - 0.5 * abs(math.sin(t * 3))), 0.6, (250, 200, 60), OUTLINE, 0.08)
        c.ellipse(0, 0, 0.35 * (1 - 0.5 * abs(math.sin(t * 3))), 0.35, (255, 235, 130), None)
        add("CoinDrop_%d" % (i + 1), c.finish())
    for i in range(3):  # critical strike star with a "!"
        c = Canvas(128)
        t = i / 2
        s = 0.6 + 0.35 * t
        c.glow(0, 0, s * 1.1, (255, 80, 40), 1 - t * 0.5)
        c.poly(star_points(0, 0, s, s * 0.5, 8, 90 + 10 * i), (255, 220, 60, int(255 * (1 - t * 0.5))), OUTLINE, 0.05)
        c.rect(0, 0.1, 0.12, 0.36, 0, (200, 30, 30), OUTLINE, 0.03)
        c.circle(0, -0.22, 0.07, (200, 30, 30), OUTLINE, 0.03)
        add("CriticalStrike_%d" % (i + 1), c.finish())
    for i in range(3):  # knock-back, enemy side: a white impact
        c = Canvas(128)
        t = i / 2
        for k in range(8):
            a = k * 45
            pts = rotate([(0.15 + 0.3 * t, 0), (0.5 + 0.4 * t, 0.06), (0.5 + 0.4 * t, -0.06)], a)
            c.poly(pts, (255, 255, 255, int(255 * (1 - t * 0.7))), None)
        c.circle(0, 0, 0.2 * (1 - t), (255, 255, 255), None)
        add("KnockBack_pengzhuang_%d" % (i + 1), c.finish())
    for colour, name in (((255, 255, 255), "bai"), ((255, 220, 60), "huang")):
        for i in range(3):  # unit side: chevrons pushing up (the mark is turned to the push)
            c = Canvas(128)
            t = i / 2
            for k in range(3):
                y = -0.5 + k * 0.35 + t * 0.3
                c.line([(-0.45, y - 0.2), (0, y + 0.15), (0.45, y - 0.2)], colour + (int(255 * (1 - t * 0.6)),), 0.12)
            add("KnockBack_%s_%d" % (name, i + 1), c.finish())
    for i in range(2):  # boss-2 binding mark: "move" draws the chains in, "idle" pulses
        c = Canvas(200)
        c.arc(0, 0, 0.85, 0, 360, (170, 90, 255, 230), 0.1)
        c.arc(0, 0, 0.65, 0, 360, (120, 60, 200, 180), 0.05)
        for k in range(6):
            a = math.radians(k * 60 + i * 15)
            c.circle(0.75 * math.cos(a), 0.75 * math.sin(a), 0.1, (200, 150, 255), OUTLINE, 0.04)
        add("Boss2SkillBallisticBoom_idle_%d" % (i + 1), c.finish())
    for i in range(3):
        c = Canvas(200)
        t = (i + 1) / 3
        c.arc(0, 0, 0.85, 90, 90 + 360 * t, (170, 90, 255, 230), 0.1)
        add("Boss2SkillBallisticBoom_move_%d" % (i + 1), c.finish())
    for i in range(2):  # the falling drop
        c = Canvas(48, 72)
        c.unit = 36 * 4
        c.glow(0, 0, 0.55 + 0.1 * i, (170, 90, 255))
        c.poly([(-0.25, 0.4), (0.25, 0.4), (0.18, -0.2), (0, -0.6), (-0.18, -0.2)], (150, 90, 220), OUTLINE, 0.05)
        c.poly([(-0.1, 0.35), (0.05, 0.35), (0, -0.3)], (220, 190, 255), None)
        add("Boss2SkillDrop_%d" % (i + 1), c.finish())


def card_skills(add):
    for i, (width, alpha) in enumerate(((0.15, 160), (0.7, 255), (1.0, 255), (0.5, 120))):
        c = Canvas(96, 1024)
        c.unit = 48 * 4  # 1 unit = half the width; the beam runs the whole height
        for k, (w, col) in enumerate(((width, (255, 60, 90)), (width * 0.6, (255, 170, 190)), (width * 0.25, (255, 255, 255)))):
            c.d.rectangle([c.p(-w, 10.6)[0], c.p(0, 10.6)[1], c.p(w, -10.6)[0], c.p(0, -10.6)[1]],
                          fill=col + (alpha,))
        add("DeathRay_%d" % (i + 1), c.finish(blur=0.5 if i else 0), pivot=(0.5, 0.0))
    for i in range(2):  # the meteor flies up; its tail trails below
        c = Canvas(64, 112)
        c.unit = 32 * 4
        c.poly([(-0.55, 0.3), (0.55, 0.3), (0.1 * (1 - 2 * i), -1.6)], (255, 120, 30, 170), None)
        c.poly([(-0.3, 0.3), (0.3, 0.3), (0, -1.1)], (255, 220, 100, 200), None)
        c.glow(0, 0.55, 0.9, (255, 130, 40))
        c.circle(0, 0.55, 0.45, (255, 210, 90), OUTLINE, 0.06)
        c.circle(-0.12, 0.67, 0.15, (255, 250, 200), None)
        add("Inferno_yunshi_%d" % (i + 1), c.finish())
    for i in range(4):
        c = Canvas(160)
        burst(c, i / 3, (255, 240, 160), (255, 90, 20), 12)
        add("Inferno_boom_%d" % (i + 1), c.finish())


def status_effects(add):
    for i in range(3):  # heal: rising green crosses
        c = Canvas(96)
        t = i / 2
        c.glow(0, 0, 0.9, (90, 230, 110), 0.7 * (1 - t))
        for k, (x, y) in enumerate(((-0.4, -0.2), (0.35, -0.4), (0.05, 0.1))):
            yy = y + t * 0.5
            a = int(255 * (1 - t * 0.6))
            c.rect(x, yy, 0.32, 0.1, 0, (120, 255, 140, a), OUTLINE, 0.03)
            c.rect(x, yy, 0.1, 0.32, 0, (120, 255, 140, a), None)
        add("FxHeal_%d" % (i + 1), c.finish())
    for i in range(2):  # stun: stars circling above the head
        c = Canvas(96, 48)
        c.unit = 24 * 4
        for k in range(3):
            a = math.radians(k * 120 + i * 60)
            c.poly(star_points(1.2 * math.cos(a), 0.35 * math.sin(a), 0.38, 0.16), (255, 230, 70), OUTLINE, 0.06)
        add("FxStun_%d" % (i + 1), c.finish())
    for i in range(3):  # thunder: a bolt striking down
        c = Canvas(64, 128)
        c.unit = 32 * 4
        a = int(255 * (1 - i * 0.3))
        bolt = [(0.2, 1.9), (-0.35, 0.3), (0.1, 0.35), (-0.3, -1.2), (0.45, 0.6), (0.0, 0.55), (0.5, 1.9)]
        c.glow(0, 0, 1.0, (160, 200, 255), 1 - i * 0.3)
        c.poly(bolt, (255, 255, 150, a), OUTLINE, 0.06)
        add("FxThunder_%d" % (i + 1), c.finish())
    for i in range(2):  # knock-back status: speed lines
        c = Canvas(96)
        for k in range(4):
            x = -0.6 + k * 0.4
            y = -0.2 + ((k + i) % 2) * 0.3
            c.line([(x, y - 0.3), (x, y + 0.3)], (255, 255, 255, 200), 0.08)
        add("FxKnockBack_%d" % (i + 1), c.finish())
    for i in range(4):  # revive: a golden ring rising with wings
        c = Canvas(128)
        t = i / 3
        c.glow(0, 0, 0.9, (255, 220, 100), 1 - t * 0.6)
        c.arc(0, -0.3 + t * 0.5, 0.45, 0, 360, (255, 230, 120, int(255 * (1 - t * 0.5))), 0.08)
        for side in (-1, 1):
            pts = [(side * 0.2, 0.1), (side * 0.9, 0.5 + 0.1 * t), (side * 0.75, 0.05), (side * 0.85, -0.15), (side * 0.25, -0.1)]
            c.poly(pts, (255, 250, 220, int(240 * (1 - t * 0.5))), (220, 170, 60), 0.03)
        add("FxRevive_%d" % (i + 1), c.finish())
    for i in range(3):  # boss warning: a red ring and "!"
        c = Canvas(200)
        s = 0.6 + 0.15 * i
        c.glow(0, 0, s * 1.3, (255, 40, 40), 0.8)
        c.arc(0, 0, s, 0, 360, (255, 60, 60, 240), 0.08)
        c.rect(0, 0.12, 0.16, 0.5, 0, (255, 240, 240), OUTLINE, 0.04)
        c.circle(0, -0.3, 0.1, (255, 240, 240), OUTLINE, 0.04)
        add("FxBossWarning_%d" % (i + 1), c.finish())
    for i in range(2):  # super mode: a flame aura
        c = Canvas(128)
        for k in range(10):
            a = k * 36 + i * 18
            pts = rotate([(-0.12, 0.55), (0.12, 0.55), (0, 0.95 - 0.1 * ((k + i) % 2))], a)
            c.poly(pts, (255, 140, 40, 220), None)
        c.arc(0, 0, 0.6, 0, 360, (255, 200, 80, 230), 0.1)
        add("FxSuper_%d" % (i + 1), c.finish())
    for i in range(2):  # regeneration: a soft green pulse
        c = Canvas(128)
        c.arc(0, 0, 0.55 + 0.25 * i, 0, 360, (110, 255, 140, 200 - 80 * i), 0.08)
        c.rect(0.55, 0.55, 0.22, 0.07, 0, (110, 255, 140), OUTLINE, 0.03)
        c.rect(0.55, 0.55, 0.07, 0.22, 0, (110, 255, 140), None)
        add("FxRegen_%d" % (i + 1), c.finish())
    for i in range(4):  # the axe boss's blast: an orange shock ring
        c = Canvas(200)
        t = i / 3
        r = 0.3 + 0.65 * t
        c.glow(0, 0, r, (255, 140, 40), 0.7 * (1 - t))
        c.arc(0, 0, r, 0, 360, (255, 170, 60, int(255 * (1 - t * 0.6))), 0.14 * (1 - t * 0.5))
        add("FxAxeBlast_%d" % (i + 1), c.finish())
    for i in range(2):  # a projectile's small hit spark
        c = Canvas(48)
        c.poly(star_points(0, 0, 0.9 - 0.3 * i, 0.3, 6, 15 * i), (255, 250, 200, 240 - 100 * i), None)
        add("FxProjectileHit_%d" % (i + 1), c.finish())


def statics(add):
    c = Canvas(110)
    c.circle(0, 0, 0.95, (90, 170, 255, 70), (140, 210, 255, 220), 0.06)
    c.arc(0, 0, 0.75, 100, 160, (255, 255, 255, 200), 0.08)
    add("shield", c.finish())
    c = Canvas(110)
    c.circle(0, 0, 0.95, (255, 220, 90, 60), (255, 230, 120, 230), 0.07)
    for k in range(4):
        a = math.radians(45 + k * 90)
        c.poly(star_points(0.8 * math.cos(a), 0.8 * math.sin(a), 0.14, 0.06, 4), (255, 250, 200), None)
    add("unrivaled", c.finish())
    c = Canvas(64, 12)
    c.d.rounded_rectangle([0, 0, 64 * 4 - 1, 12 * 4 - 1], radius=16, fill=(25, 22, 30, 230), outline=(10, 8, 12, 255), width=6)
    add("hp_frame", c.finish())
    c = Canvas(60, 8)
    c.d.rounded_rectangle([0, 0, 60 * 4 - 1, 8 * 4 - 1], radius=12, fill=(255, 255, 255, 255))
    c.d.rectangle([0, 0, 60 * 4 - 1, 10], fill=(255, 255, 255, 255))
    add("hp_fill", c.finish(), pivot=(0.0, 0.5))
    c = Canvas(96, 48)
    c.unit = 24 * 4
    c.ellipse(0, 0, 1.8, 0.8, (0, 0, 0, 80), None)
    add("shadow", c.finish(blur=0.8))


def build():
    builder = AtlasBuilder("BattleEffects", 100)

    def add(name, image, pivot=(0.5, 0.5)):
        builder.add(name, image, pivot)

    projectiles(add)
    explosions(add)
    marks(add)
    card_skills(add)
    status_effects(add)
    statics(add)
    print(builder.name, builder.write())


if __name__ == "__main__":
    build()
