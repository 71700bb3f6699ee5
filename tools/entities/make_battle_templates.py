#!/usr/bin/python3
"""Writes the object templates of the battle's units, enemies, bosses and straight projectiles
into assets/GameMain/Entities/ (one JSON node tree per entity, named after its Entity table row).

The templates carry what the battle logic looks up by name: the body (Rigidbody2D), the body
collider "unit_collider", the turning pivot "unit_preference" with its centre bounds, hit point
and facing axis, the drawn "unit" skeleton, the health texts with their bars, and the optional
effect children. Sizes come from the Radius column of the Unit and Enemy tables.

Collider categories: 1 own unit, 2 enemy unit, 4 own sensor, 8 enemy sensor (0x8000 is the level
edge, which only units meet). Re-run after changing a table's Radius or this layout:
    /usr/bin/python3 tools/entities/make_battle_templates.py
"""
import json
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TABLES = os.path.join(ROOT, "assets", "GameMain", "DataTables")
OUT = os.path.join(ROOT, "assets", "GameMain", "Entities")

OWN_UNIT, ENEMY_UNIT, OWN_SENSOR, ENEMY_SENSOR = 1, 2, 4, 8
# Units sort by -y x 1000 (-8000 to 8000 across the field): effects draw above every unit.
EFFECT_ORDER = 9000
UNIT_MASK = 0xFFFF


def read_rows(name):
    """Rows of a tab-separated table as dicts by column name (the '#' line naming the columns)."""
    columns, rows = None, []
    with open(os.path.join(TABLES, name + ".txt"), encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\r\n").split("\t")
            if line.startswith("#"):
                if len(cells) > 2 and cells[1] == "Id":
                    columns = cells
                continue
            if columns and len(cells) >= len(columns):
                rows.append(dict(zip(columns, cells)))
    return rows


def node(name, position=(0, 0, 0), components=None, children=None, active=True, scale=None):
    n = {"name": name, "transform": {"position": list(position)}}
    if scale is not None:
        n["transform"]["scale"] = list(scale)
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def skeleton(name, order=0, animation=None, loop=None):
    fields = {"type": "SkeletonAnimation", "skeleton": name}
    if animation:
        fields["animation"] = animation
    if loop is not None:
        fields["loop"] = loop
    return [fields, {"type": "SkeletonRenderer", "sortingOrder": order}]


def effect(name, skeleton_name, position=(0, 0, 0)):
    return node(name, position, skeleton(skeleton_name, 5), active=False)


def health_text(name, y):
    return node(name, (0, y, 0),
                [{"type": "WorldText", "text": "", "fontSize": 0.16, "color": [1, 1, 1, 1],
                  "outlineColor": [0, 0, 0, 1], "outlineWidth": 2, "sortingOrder": 3}],
                [node("bottom", (0, -0.14, 0),
                      [{"type": "HealthBar", "sprite": "BattleEffects/hp_frame", "sortingOrder": 1}],
                      [node("fill", (-0.25, 0, 0),
                            [{"type": "SpriteRenderer", "sprite": "BattleEffects/hp_fill", "sortingOrder": 2}])])])


def unit_template(row, is_enemy, kind):
    """kind: 'walker', 'static' (bricks, tower), 'boss', 'blade', 'pendulum', 'boss_warrior', 'boss_axe'."""
    name, radius = row["Name_"], float(row["Radius"])
    own_category, sensor_category = (ENEMY_UNIT, ENEMY_SENSOR) if is_enemy else (OWN_UNIT, OWN_SENSOR)
    foe_category = OWN_UNIT if is_enemy else ENEMY_UNIT
    static = kind in ("static", "brick", "boss", "boss_warrior", "boss_axe") or row["Name_"].startswith("Boss")

    body = {"type": "Rigidbody2D", "bodyType": "static" if static else "dynamic",
            "mass": 3 if radius >= 0.4 else 1, "linearDamping": 4}
    if kind == "brick":
        size = 1.2 if "Big" in name else 0.6
        collider = {"type": "BoxCollider2D", "size": [size, size], "category": own_category, "mask": UNIT_MASK}
    else:
        collider = {"type": "CircleCollider2D", "radius": radius, "category": own_category, "mask": UNIT_MASK}

    if kind == "brick":
        drawn = node("unit", components=[{"type": "SpriteRenderer", "sprite": "Episode/brick_1"}])
    else:
        drawn = node("unit", components=skeleton(name))
    effects = node("unit_effect", children=[
        node("shield_img", (0, 0, 0), [{"type": "SpriteRenderer", "sprite": "BattleEffects/shield", "sortingOrder": 4}],
             active=False),
        effect("super_spine", "FxSuper"),
        node("unrivaled_img", (0, 0, 0),
             [{"type": "SpriteRenderer", "sprite": "BattleEffects/unrivaled", "sortingOrder": 4}], active=False),
    ])
    bounds_children = [drawn, effects]
    if name.startswith("Boss"):
        bounds_children.append(effect("skill_public_effect_spine", "FxBossWarning"))
    if kind == "pendulum":
        # The spinning head: its great-grandparent is the entity, where the pendulum logic sits.
        bounds_children.append(node("pendulum_collider", (0, radius + 0.15, 0), [
            {"type": "CircleCollider2D", "radius": 0.18, "isTrigger": True, "tag": "UnitPendulum",
             "category": sensor_category, "mask": foe_category}]))
    if kind == "boss_warrior":
        bounds_children.append(node("atk_shadow", (0, 0, 0), [
            {"type": "BoxCollider2D", "size": [0.3, 2.5], "offset": [0, 1.25], "isTrigger": True,
             "tag": "UnitBossPendulum", "category": sensor_category, "mask": foe_category}], active=True))
    bounds = node("center_bounds", children=bounds_children)

    axis = [node("start_point", (0, 0, 0)), node("end_point", (0, 0.3, 0))]
    if kind == "boss_warrior":
        # The sweep turns "root_point", so the body and its sweep box sit under it.
        pivot_children = [node("root_point", children=[bounds, node("be_hit_point")])] + axis
    else:
        pivot_children = [bounds, node("be_hit_point")] + axis
    if kind == "boss_axe":
        pivot_children.append(effect("skill_spine", "FxAxeBlast"))
        bounds_children.append(node("axe_collider", (0, radius + 0.2, 0), [
            {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": True, "tag": "UnitBossAxe",
             "category": sensor_category, "mask": foe_category}]))

    children = [
        node("unit_collider", components=[collider]),
        node("unit_preference", children=pivot_children),
        health_text("health", radius + 0.3),
        health_text("health_spare", -(radius + 0.3)),
    ]
    if kind == "blade":
        children.append(node("atk_shadow", children=[
            node("blade_1", (0, radius + 0.25, 0), [
                {"type": "BoxCollider2D", "size": [0.12, 0.45], "isTrigger": True, "tag": "UnitBlade",
                 "category": sensor_category, "mask": foe_category}]),
            node("blade_2", (0, -(radius + 0.25), 0), [
                {"type": "BoxCollider2D", "size": [0.12, 0.45], "isTrigger": True, "tag": "UnitBlade",
                 "category": sensor_category, "mask": foe_category}]),
        ]))
    if kind != "brick":
        children += [
            effect("heal_spine", "FxHeal"),
            effect("stun_spine", "FxStun", (0, radius + 0.1, 0)),
            effect("thunder_spine", "FxThunder"),
            effect("knock_back_spine", "FxKnockBack"),
            effect("revive_spine", "FxRevive"),
            effect("auto_recove_health_spine", "FxRegen"),
        ]
    return {"name": name, "transform": {"position": [0, 0, 0]}, "components": [body], "children": children}


def projectile_template(name, is_enemy):
    sensor_category = ENEMY_SENSOR if is_enemy else OWN_SENSOR
    return {
        "name": name,
        "transform": {"position": [0, 0, 0]},
        "components": [{"type": "BoxCollider2D", "size": [0.12, 0.3], "isTrigger": True, "tag": "UnitBallistic",
                        "category": sensor_category, "mask": OWN_UNIT | ENEMY_UNIT}],
        "children": [
            node("img", components=skeleton(name, EFFECT_ORDER, "fly", True), children=[
                node("start_point", (0, -0.1, 0)),
                node("end_point", (0, 0.1, 0)),
                node("be_hit_point", (0, 0, 0)),
            ]),
            node("hit_spine", components=skeleton("FxProjectileHit", EFFECT_ORDER + 1), active=False),
        ],
    }


def catapult_template(name):
    """A lobbed shot: no sensor (it explodes at its target point), the smoke puff on the hit."""
    return {
        "name": name,
        "transform": {"position": [0, 0, 0]},
        "children": [
            node("img", components=skeleton(name, EFFECT_ORDER, "fly", True), children=[
                node("start_point", (0, -0.1, 0)),
                node("end_point", (0, 0.1, 0)),
            ]),
            node("hit_spine", components=skeleton("FxCatapultHit", EFFECT_ORDER + 1), active=False),
        ],
    }


def single_spine_template(name, child, skeleton_name=None, order=EFFECT_ORDER + 100, children=None):
    """An effect drawn by one skeleton on a named child; the logic starts its animation."""
    return {"name": name, "transform": {"position": [0, 0, 0]},
            "children": [node(child, components=skeleton(skeleton_name or name, order), children=children)]}


def coin_drop_template():
    coin_text = node("coin_num", (0, 0.4, 0),
                     [{"type": "WorldText", "text": "", "fontSize": 0.2, "color": [1, 0.84, 0.2, 1],
                       "outlineColor": [0.25, 0.15, 0, 1], "outlineWidth": 2, "sortingOrder": EFFECT_ORDER + 201}])
    return single_spine_template("CoinDrop", "drop_spine", order=EFFECT_ORDER + 200, children=[coin_text])


def knock_back_template():
    return {"name": "KnockBack", "transform": {"position": [0, 0, 0]},
            "children": [node("knock_back_enemy_spine", components=skeleton("KnockBack", EFFECT_ORDER + 100)),
                         node("knock_back_unit_spine", components=skeleton("KnockBack", EFFECT_ORDER + 100))]}


def death_ray_template():
    # The ray's sprite stands on its pivot and runs 10.24 up: the sensor covers it, enemies only.
    ray_collider = node("ray_collider", components=[
        {"type": "BoxCollider2D", "size": [0.6, 10.24], "offset": [0, 5.12], "isTrigger": True, "tag": "DeathRay",
         "category": OWN_SENSOR, "mask": ENEMY_UNIT}])
    return single_spine_template("DeathRay", "ray_spine", order=EFFECT_ORDER + 300, children=[ray_collider])


def inferno_template():
    flame = node("flame", children=[
        node("flame_spine", components=skeleton("Inferno", EFFECT_ORDER + 300)),
        node("start_point", (0, -0.1, 0)),
        node("end_point", (0, 0.1, 0)),
        node("flame_collider", components=[
            {"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True, "tag": "Inferno",
             "category": OWN_SENSOR, "mask": ENEMY_UNIT}]),
    ])
    return {"name": "Inferno", "transform": {"position": [0, 0, 0]}, "children": [flame]}


CATAPULT_SHOTS = ("ballistic_enemy_7", "ballistic_boss_5")
EXPLOSIONS = ("Unit2BallisticBoom", "Unit4HightBoomBallisticBoom", "Unit4PublicBallisticBoom", "UnitSplash",
              "Boss2SkillBallisticBoom")


def effect_templates():
    """Catapult shots, explosions, the boss-2 drop, the marks and the card-skill effects."""
    written = [(name, catapult_template(name)) for name in CATAPULT_SHOTS]
    written += [(name, single_spine_template(name, "boom_spine")) for name in EXPLOSIONS]
    written.append(("Boss2SkillDrop", single_spine_template("Boss2SkillDrop", "drop_spine", order=EFFECT_ORDER + 150)))
    written.append(("CoinDrop", coin_drop_template()))
    written.append(("CriticalStrike", single_spine_template("CriticalStrike", "critical_spine", order=EFFECT_ORDER + 200)))
    written.append(("DeadUnit", single_spine_template("DeadUnit", "dead_spine", order=EFFECT_ORDER)))
    written.append(("KnockBack", knock_back_template()))
    written.append(("DeathRay", death_ray_template()))
    written.append(("Inferno", inferno_template()))
    return written


KINDS = {
    "UnitWarrior": "walker", "UnitArcher": "walker", "UnitBlade": "blade", "UnitWizard": "walker",
    "UnitHealer": "walker",
    "EnemyBrick": "brick", "EnemyBigBrick": "brick", "EnemyWarrior": "walker", "EnemyTower": "static",
    "EnemyArcher": "walker", "EnemyAxe": "pendulum", "EnemyOnager": "walker", "EnemyScorpion": "walker",
    "EnemyHammer": "pendulum",
    "BossWarrior": "boss_warrior", "BossTower": "boss", "BossArcher": "boss", "BossAxe": "boss_axe",
    "BossOnager": "boss", "BossScorpion": "boss", "BossHammer": "pendulum",
}

STRAIGHT_PROJECTILES = {
    200002: "ballistic_unit_2", 200003: "ballistic_unit_2_boom", 200004: "ballistic_unit_4",
    200005: "ballistic_unit_4_hight_boom", 200007: "ballistic_unit_7", 210004: "ballistic_enemy_4",
    210005: "ballistic_enemy_5", 210008: "ballistic_enemy_8", 220002: "ballistic_boss_2",
    220003: "ballistic_boss_3", 220006: "ballistic_boss_6", 220008: "ballistic_boss_6_skill",
}


def compact_json(tree):
    """Indented JSON whose number lists and leaf objects stay on one line, for readable templates."""
    text = json.dumps(tree, indent=1)
    text = re.sub(r"\[\s*(-?[\d.e+-]+(?:,\s*-?[\d.e+-]+)*)\s*\]",
                  lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    text = re.sub(r"\{\s*((?:\"[^\"]+\": (?:\"[^\"]*\"|-?[\d.e+-]+|true|false|\[[^\[\]{}]*\]),?\s*)+)\}",
                  lambda m: "{" + " ".join(l.strip() for l in m.group(1).splitlines() if l.strip()) + "}", text)
    return text


def main():
    entity_names = {row["Id"]: row["Name"] for row in read_rows("Entity")}
    written = []
    for table, is_enemy in (("Unit", False), ("Enemy", True)):
        for row in read_rows(table):
            name = entity_names.get(row["EntityId"])
            if name not in KINDS:
                continue
            row = dict(row, Name_=name)
            written.append((name, unit_template(row, is_enemy, KINDS[name])))
    for entity_id, name in STRAIGHT_PROJECTILES.items():
        written.append((name, projectile_template(name, entity_id >= 210000)))
    written += effect_templates()
    os.makedirs(OUT, exist_ok=True)
    for name, tree in written:
        with open(os.path.join(OUT, name + ".template"), "w", encoding="utf-8") as f:
            f.write(compact_json(tree) + "\n")
    print(f"{len(written)} templates written to {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
