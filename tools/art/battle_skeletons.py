"""Skeleton data for every battle entity and the shared effect skeletons, written to
assets/GameMain/Res/Skeletons/<name>.skeleton (the format platform/skeleton/SkeletonData reads).

Attack rhythm comes from the tables: for a unit whose row has BaseAttackSpeed b, one attack
period is 1 / b seconds, split into "anticipation" (40 %), "atk" (25 %, its "atk" event 40 % into
it) and "recovery" (35 %), so a unit that strikes at its base speed finishes its recovery just as
its strike timer runs out; faster units play them faster through the track time scale.
"""
import json
import os

from battle_common import SKELETON_DIR, read_table
from battle_units import UNITS, ZOOM

# World units per frame unit: a 144 px frame at 160 px per unit, drawn at ZOOM.
FRAME_TO_WORLD = 0.45 * ZOOM

# Where each shooter's projectile leaves, in frame units (see battle_units).
MUZZLES = {
    "UnitArcher": [(0, 0.7)], "UnitWizard": [(0.42, 0.62)], "UnitFlameThrower": [(0.2, 0.62)],
    "EnemyTower": [(0, 0.75)], "EnemyArcher": [(0, 0.7)], "EnemyOnager": [(0, 0.9)], "EnemyScorpion": [(0, 0.9)],
    "BossTower": [(0, 0.75)], "BossArcher": [(-0.1, 0.75), (0.1, 0.75)], "BossOnager": [(0, 0.9)],
    "BossScorpion": [(0, 0.75)], "UnitThief": [(0.32, 0.55)],
}
SPINNERS = {"UnitBlade", "BossAxe"}        # looping "atk", damage from their blades
PENDULUMS = {"EnemyAxe", "EnemyHammer", "BossHammer"}  # the whole unit spins while it attacks
STATIC = {"EnemyTower", "BossTower", "EnemyOnager", "BossOnager", "EnemyScorpion", "BossScorpion"}


def r3(x):
    return round(x, 4)


def clip(name, duration, loop=False, frames=None, keys=None, events=None):
    c = {"name": name, "duration": r3(duration), "loop": loop}
    if events:
        c["events"] = events
    if frames:
        c["frames"] = [[r3(t), f] for t, f in frames]
    if keys:
        c["keys"] = keys
    return c


def key(t, **channels):
    k = {"time": r3(t)}
    for name, value in channels.items():
        k[name] = [r3(v) for v in value] if isinstance(value, (tuple, list)) else r3(value)
    return k


def base_speeds():
    speeds = {}
    for table in ("Unit", "Enemy"):
        for row in read_table(table):
            speeds[int(row["EntityId"])] = float(row["BaseAttackSpeed"])
    return speeds


def unit_skeleton(entity, atlas, prefix, period):
    anim = []
    anim.append(clip("idle", 1.2, True, [(0, "idle")],
                     [key(0, scale=(1, 1)), key(0.6, scale=(1.03, 0.98)), key(1.2, scale=(1, 1))]))
    if entity in STATIC:
        anim.append(clip("move", 1.0, True, [(0, "idle")], [key(0, scale=(1, 1)), key(0.5, scale=(1.02, 1.02)),
                                                             key(1.0, scale=(1, 1))]))
    else:
        anim.append(clip("move", 0.5, True, [(0, "idle")],
                         [key(0, offset=(0, 0), scale=(1, 1), rotation=-4),
                          key(0.125, offset=(0, 0.02), scale=(0.96, 1.04)),
                          key(0.25, offset=(0, 0), scale=(1, 1), rotation=4),
                          key(0.375, offset=(0, 0.02), scale=(0.96, 1.04)),
                          key(0.5, offset=(0, 0), scale=(1, 1), rotation=-4)]))
    if entity in PENDULUMS:
        anim.append(clip("atk", 0.5, True, [(0, "atk")], [key(0, scale=(1.05, 1.05)), key(0.25, scale=(1, 1)),
                                                          key(0.5, scale=(1.05, 1.05))]))
    elif entity in SPINNERS:
        anim.append(clip("anticipation", 0.15, False, [(0, "windup")],
                         [key(0, scale=(1, 1)), key(0.15, scale=(0.9, 0.9))]))
        anim.append(clip("atk", 0.4, True, [(0, "atk")], [key(0, rotation=0, scale=(1.08, 1.08)),
                                                          key(0.4, rotation=-360, scale=(1.08, 1.08))]))
        anim.append(clip("recovery", 0.15, False, [(0, "idle")], [key(0, scale=(0.95, 1.05)), key(0.15, scale=(1, 1))]))
    else:
        a, s, r = 0.4 * period, 0.25 * period, 0.35 * period
        anim.append(clip("anticipation", a, False, [(0, "windup")],
                         [key(0, scale=(1, 1), offset=(0, 0)), key(a, scale=(0.9, 1.08), offset=(0, -0.03))]))
        muzzles = len(MUZZLES.get(entity, [None]))
        events = [{"name": "atk", "time": r3(s * (0.4 if muzzles == 1 else 0.3 + 0.3 * i))} for i in range(muzzles)]
        anim.append(clip("atk", s, False, [(0, "atk")], [key(0, scale=(1.12, 0.92), offset=(0, 0.05)),
                                                         key(s, scale=(1, 1), offset=(0, 0))], events))
        anim.append(clip("recovery", r, False, [(0, "idle")],
                         [key(0, scale=(0.97, 1.03)), key(r, scale=(1, 1))]))
        if entity == "BossWarrior":
            anim.append(clip("skill", 0.6, True, [(0, "atk")], [key(0, scale=(1.15, 1.15)), key(0.3, scale=(1.05, 1.05)),
                                                                key(0.6, scale=(1.15, 1.15))]))
    anim.append(clip("die", 0.5, False, [(0, "idle")],
                     [key(0, scale=(1, 1), rotation=0, tint=(1, 1, 1, 1)),
                      key(0.5, scale=(0.6, 0.6), rotation=40, tint=(0.6, 0.6, 0.6, 0))]))
    points = {}
    for i, (x, y) in enumerate(MUZZLES.get(entity, [(0, 0.5)])):
        points["bullet_pos" if i == 0 else "bullet_pos%d" % (i + 1)] = [r3(x * FRAME_TO_WORLD), r3(y * FRAME_TO_WORLD)]
    return {"name": entity, "atlas": atlas, "setup": "idle",
            "skins": [{"name": "default", "prefix": prefix}], "points": points, "animations": anim}


def steps(name, count, duration, loop=False, prefix="", fade=True, extra_keys=None):
    """A clip stepping through frames prefix1..prefixN evenly; fades out over its last quarter."""
    frames = [(duration * i / count, "%s%d" % (prefix, i + 1)) for i in range(count)]
    keys = extra_keys or []
    if fade and not loop:
        keys = keys + [key(duration * 0.7, tint=(1, 1, 1, 1)), key(duration, tint=(1, 1, 1, 0))]
    return clip(name, duration, loop, frames, keys or None)


def effect(name, setup, animations, prefix=None):
    return {"name": name, "atlas": "BattleEffects", "setup": setup,
            "skins": [{"name": "default", "prefix": prefix or name}], "animations": animations}


def effect_skeletons():
    pulse = [key(0, scale=(1, 1)), key(0.15, scale=(1.08, 0.94)), key(0.3, scale=(1, 1))]
    out = []
    for projectile in ("ballistic_unit_2", "ballistic_unit_2_boom", "ballistic_unit_4", "ballistic_unit_4_hight_boom",
                       "ballistic_unit_7", "ballistic_enemy_4", "ballistic_enemy_5", "ballistic_enemy_7",
                       "ballistic_enemy_8", "ballistic_boss_2", "ballistic_boss_3", "ballistic_boss_5",
                       "ballistic_boss_6", "ballistic_boss_6_skill"):
        out.append(effect(projectile, "fly", [clip("fly", 0.3, True, [(0, "fly")], pulse)]))
    for boom in ("Unit2BallisticBoom", "Unit4HightBoomBallisticBoom", "Unit4PublicBallisticBoom"):
        out.append(effect(boom, "1", [steps("boom", 4, 0.4)]))
    out.append(effect("UnitSplash", "1", [steps("boom", 3, 0.3)]))
    out.append(effect("DeadUnit", "1", [steps("boom", 4, 0.5)]))
    out.append(effect("CoinDrop", "1", [clip("jinbi", 0.8, False, [(0, "1"), (0.1, "2"), (0.2, "3"), (0.3, "1")],
                                             [key(0, offset=(0, 0), scale=(0.6, 0.6)), key(0.15, scale=(1.2, 1.2)),
                                              key(0.3, scale=(1, 1)), key(0.8, offset=(0, 0.45)),
                                              key(0.55, tint=(1, 1, 1, 1)), key(0.8, tint=(1, 1, 1, 0))])]))
    out.append(effect("CriticalStrike", "1", [steps("animation", 3, 0.45, extra_keys=[
        key(0, scale=(0.5, 0.5)), key(0.12, scale=(1.25, 1.25)), key(0.45, scale=(1, 1))])]))
    out.append(effect("KnockBack", "pengzhuang_1", [steps("pengzhuang", 3, 0.3, prefix="pengzhuang_"),
                                                   steps("bai", 3, 0.4, prefix="bai_"),
                                                   steps("huang", 3, 0.4, prefix="huang_")]))
    out.append(effect("DeathRay", "1", [clip("animation", 1.2, False,
                                             [(0, "1"), (0.15, "2"), (0.3, "3"), (0.5, "2"), (0.6, "3"), (0.8, "2"),
                                              (0.9, "3"), (1.05, "4")],
                                             [key(0, tint=(1, 1, 1, 1)), key(1.0, tint=(1, 1, 1, 1)),
                                              key(1.2, tint=(1, 1, 1, 0))])]))
    out.append(effect("Inferno", "yunshi_1", [steps("yunshi", 2, 0.2, loop=True, prefix="yunshi_"),
                                             steps("boom", 4, 0.5, prefix="boom_")]))
    out.append(effect("Boss2SkillDrop", "1", [steps("attack", 2, 0.3, loop=True)]))
    out.append(effect("Boss2SkillBallisticBoom", "idle_1", [steps("move", 3, 0.3, prefix="move_", fade=False),
                                                           steps("idle", 2, 0.6, loop=True, prefix="idle_")]))
    out.append(effect("FxHeal", "1", [steps("atk", 3, 0.6)]))
    out.append(effect("FxStun", "1", [steps("touyun", 2, 0.4, loop=True)]))
    out.append(effect("FxThunder", "1", [steps("leiji", 3, 0.3)]))
    out.append(effect("FxKnockBack", "1", [steps("animation", 2, 0.2, loop=True)]))
    out.append(effect("FxRevive", "1", [steps("fuhuo", 4, 0.8)]))
    out.append(effect("FxBossWarning", "1", [clip("effect", 1.0, False,
                                                  [(0, "1"), (0.2, "2"), (0.4, "3"), (0.6, "2"), (0.8, "3")],
                                                  [key(0, scale=(0.6, 0.6)), key(0.2, scale=(1, 1)),
                                                   key(0.85, tint=(1, 1, 1, 1)), key(1.0, tint=(1, 1, 1, 0))])]))
    out.append(effect("FxSuper", "1", [steps("huoyan", 2, 0.3, loop=True)]))
    out.append(effect("FxRegen", "1", [steps("animation", 2, 0.8, loop=True)]))
    out.append(effect("FxAxeBlast", "1", [steps("effect", 4, 0.5)]))
    out.append(effect("FxCatapultHit", "1", [steps("yanwu", 4, 0.5)]))
    out.append(effect("FxProjectileHit", "1", [steps("hit", 2, 0.15)]))
    return out


def write(skeleton):
    os.makedirs(SKELETON_DIR, exist_ok=True)
    path = os.path.join(SKELETON_DIR, skeleton["name"] + ".skeleton")
    # One line per animation keeps the files short and their diffs readable.
    lines = []
    for k, v in skeleton.items():
        if k == "animations":
            body = ",\n".join("    " + json.dumps(a) for a in v)
            lines.append('  "animations": [\n%s\n  ]' % body)
        else:
            lines.append("  %s: %s" % (json.dumps(k), json.dumps(v)))
    with open(path, "w") as out:
        out.write("{\n" + ",\n".join(lines) + "\n}\n")


def build():
    speeds = base_speeds()
    entity_ids = {row["Name"]: int(row["Id"]) for row in read_table("Entity")}
    count = 0
    for entity, (atlas, prefix, _, _) in UNITS.items():
        base = speeds.get(entity_ids[entity], 1.0)
        period = 1.0 / base if base > 0 else 1.0
        write(unit_skeleton(entity, atlas, prefix, period))
        count += 1
    for skeleton in effect_skeletons():
        write(skeleton)
        count += 1
    print("skeletons", count)


if __name__ == "__main__":
    build()
