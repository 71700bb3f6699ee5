#!/usr/bin/python3
"""Writes the form templates of the battle screens under assets/GameMain/UI/UIForms/:
the battling HUD with its upgrade cells, the pause and settlement popups, the lucky-unit
turntable, the unit choice and the luck bag.

The templates are JSON node trees (see docs/ui-style.md); this script is their source, so edit
it and run it again rather than editing the outputs:

    /usr/bin/python3 tools/forms/battle_forms.py

Child names the form code looks up are fixed; everything else here is layout. Coordinates are
canvas units of the 750 x 1560 portrait screen, y up.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "assets", "GameMain", "UI", "UIForms")

FONT = "MontserratAlternates-Black-11 SDF"
INK = "#2A2340"
INK_SOFT = "#4E446E"
WHITE = "#FFFFFF"
GOLD = "#FFC83A"
PALE = "#E8E8F0"
DIM = "#14102480"


# ---- node helpers ----

def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(0, 0), pivot=None, anchor_max=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor)}
    if pivot is not None:
        r["pivot"] = list(pivot)
    r["anchoredPosition"] = list(pos)
    r["sizeDelta"] = list(size)
    return r


def stretch(inset=(0, 0), pos=(0, 0)):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": list(pos), "sizeDelta": list(inset)}


def node(name, r, components=(), children=(), active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = r
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, color=None, sliced=False, raycast=False, **fields):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    if color:
        c["color"] = color
    c.update(fields)
    c["raycastTarget"] = raycast
    return c


def text(value, size, color=WHITE, align="MiddleCenter", outline=2, key=None, fit_min=None, shadow=False):
    c = {"type": "Text", "text": value, "font": FONT, "fontSize": size, "alignment": align, "color": color}
    if fit_min is not None:
        c.update({"bestFit": True, "resizeTextMinSize": fit_min, "resizeTextMaxSize": size})
    if outline:
        c["outline"] = {"color": INK, "distance": outline}
    if shadow:
        c["shadow"] = {"color": "#14102499", "distance": [0, -4]}
    c["raycastTarget"] = False
    components = [c]
    if key:
        components.append({"type": "LocalizeText", "dictionaryKey": key})
    return components


def label(name, r, value, size, color=WHITE, **kw):
    return node(name, r, text(value, size, color, **kw))


def button(style, hold=False):
    """The image and button of a sliced kit button of a style (primary, secondary, ...)."""
    sprite = "Community/btn_" + style
    components = [image(sprite, sliced=True, raycast=True),
                  {"type": "Button", "transition": "SpriteSwap",
                   "spriteState": {"pressedSprite": sprite + "_pressed", "disabledSprite": "Community/btn_disabled"}}]
    if hold:
        components.append({"type": "UIBtnHold", "setHoldDuration": 0.1, "preHoldTime": 0.5})
    return components


def round_button(sprite):
    return [image(sprite, raycast=True), {"type": "Button", "transition": "ColorTint"}]


def popup(form, size, title_name, title_value, title_key=None, children=(), root_components=()):
    """A dimmed full-screen popup with a cream panel "popup_bg" and an orange ribbon title."""
    title = node("titleBg", rect((0.5, 1), (0, -10), (440, 96)), [image("Community/panel_title", sliced=True)],
                 [label(title_name, stretch((-60, 0), (0, 6)), title_value, 34, key=title_key, fit_min=24)])
    return node(form, stretch(), [{"type": form}, *root_components], [
        node("dim", stretch(), [image(color=DIM, raycast=True)]),
        node("popup_bg", rect((0.5, 0.5), (0, 0), size), [image("Community/panel_popup", sliced=True, raycast=True)],
             [title, *children]),
    ])


# ---- battling HUD ----

CELL_HEIGHT = 104
UPGRADE_COLUMNS = [  # (button, value text, price text, caption child, caption)
    ("UnitUpgradeInfo", "UnitNum", "UnitPrice", "UnitText", "Spawn"),
    ("PowerUpgradeInfo", "PowerNum", "PowerPrice", "PowerText", "Power"),
    ("HealthUpgradeInfo", "HealthNum", "HealthPrice", "HealthText", "Health"),
    ("AtkSpdUpgradeInfo", "AtkSpdNum", "AtkSpdPrice", "AtkSpeedText", "Speed"),
]
COLUMN_WIDTH = 138
COLUMN_LEFT = 152  # from the cell's left edge
COLUMN_GAP = 6


def column_x(i):
    return COLUMN_LEFT + i * (COLUMN_WIDTH + COLUMN_GAP) + COLUMN_WIDTH / 2


def upgrade_button(i, button_name, value_name, price_name):
    plate = "BattleForm/zdjm_anniu_shen"
    price = node("UpgradePrice", rect((0.5, 0), (0, 24), (124, 38)), children=[
        node("Background", stretch(), [image(plate, sliced=True)]),
        node("Icon", rect((0, 0.5), (20, 0), (30, 30)), [image("Icons/icon_darou", preserveAspect=True)]),
        label(price_name, rect((0, 0.5), (72, 0), (84, 34)), "0", 24, fit_min=18),
    ])
    free = node("FreeUpgrade", rect((0.5, 0), (0, 24), (124, 38)), text("FREE", 26, GOLD, key="UIBattlingForm_free_upgrade"),
                active=False)
    return node(button_name, rect((0, 0.5), (column_x(i), 2), (COLUMN_WIDTH, 100)), button("secondary", hold=True), [
        label(value_name, rect((0.5, 1), (0, -28), (126, 40)), "0", 28, fit_min=18),
        price,
        free,
    ])


def upgrade_cell():
    """One unit kind's cell: a layout wrapper whose first child carries the cell component."""
    unit_info = node("UnitInfo", rect((0, 0.5), (76, 0), (144, CELL_HEIGHT)), children=[
        node("UnitIcon", rect((0.5, 0.5), (0, 12), (68, 68)), [image("UnitIcon/ui_unit_1", preserveAspect=True)]),
        label("UnitName", rect((0.5, 0), (0, 14), (140, 28)), "Warrior", 22, fit_min=16),
    ])
    buttons = [upgrade_button(i, b, v, p) for i, (b, v, p, _, _) in enumerate(UPGRADE_COLUMNS)]
    cell = node("UIUpgradeInfoCell", stretch(), [image("Community/panel_inset_dark", sliced=True),
                                                  {"type": "UIBattleUnitUpgradeInfoCell"}],
                [unit_info, *buttons])
    return node("UpgradeCell", rect((0.5, 0.5), (0, 0), (726, CELL_HEIGHT)),
                [{"type": "LayoutElement", "preferredHeight": CELL_HEIGHT}], [cell])


def upgrade_panel():
    captions = [label(caption_name, rect((0, 0.5), (column_x(i), 0), (COLUMN_WIDTH, 40)), caption, 22, PALE,
                      fit_min=16)
                for i, (_, _, _, caption_name, caption) in enumerate(UPGRADE_COLUMNS)]
    army = node("ArmyInfo", rect((0, 0.5), (76, 0), (148, 44)), children=[
        label("ArmyDisplayText", rect((0, 0.5), (34, 0), (68, 40)), "Army", 20, PALE, fit_min=16),
        label("ArmyNumText", rect((1, 0.5), (-38, 0), (76, 40)), "0/0", 26, fit_min=18),
    ])
    title = node("Title1", rect(), [{"type": "LayoutElement", "preferredHeight": 44}], [army, *captions])
    unlock = node("UnlockNewUnitButton", rect(), [*button("gold"), {"type": "LayoutElement", "preferredHeight": 96}], [
        node("Unlock_icon_left", rect((0, 0.5), (56, 4), (60, 60)), [image("UnitIcon/ui_unit_2", preserveAspect=True)]),
        label("UnlockNewUnitText", rect((0, 0.5), (250, 4), (300, 50)), "New unit", 30, fit_min=20),
        node("Unlock", rect((1, 0.5), (-140, 4), (240, 56)), [image("Community/panel_inset_dark", sliced=True)], [
            node("Unlock_icon", rect((0, 0.5), (34, 0), (44, 44)), [image("Icons/icon_darou", preserveAspect=True)]),
            label("UnlockNeedNum", rect((0, 0.5), (140, 0), (150, 48)), "2.5K", 30, fit_min=20),
        ]),
    ])
    return node("Upgrade", rect((0.5, 0), (0, 0), (750, 276), pivot=(0.5, 0)),
                [image("Community/panel_dark", sliced=True, color="#FFFFFFEE", raycast=True),
                 {"type": "VerticalLayoutGroup", "padding": {"left": 12, "right": 12, "top": 10, "bottom": 12},
                  "spacing": 6, "childAlignment": "LowerCenter", "childControlWidth": True,
                  "childControlHeight": True, "childForceExpandWidth": True, "childForceExpandHeight": False},
                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                [title, upgrade_cell(), unlock])


def speed_up_controls():
    def glyph(size=48, pos=(-44, 4)):
        return node("speed_glyph", rect((0.5, 0.5), pos, (size, size)), [image("BattleForm/speed_glyph")])
    ad_icons = [
        node("ad_icon", rect((0, 1), (12, -12), (44, 44)), [image("Icons/ad_icon", preserveAspect=True)]),
        node("ad_ticket_icon", rect((0, 1), (12, -12), (52, 40)), [image("Icons/ad_ticket_icon", preserveAspect=True)],
             active=False),
    ]
    speed_button = node("speed_up_btn", rect((1, 1), (-96, -262), (160, 104)),
                        [image("BattleForm/btn_speed_up", sliced=True, raycast=True),
                         {"type": "Button", "transition": "SpriteSwap",
                          "spriteState": {"pressedSprite": "BattleForm/btn_speed_on"}}],
                        [glyph(), label("speed_btn_text", rect((0.5, 0.5), (22, 4), (90, 50)), "x1.5", 30), *ad_icons])
    countdown = node("speed_up_time_display", rect((1, 1), (-96, -262), (160, 104)),
                     [image("BattleForm/btn_speed_on", sliced=True)],
                     [glyph(40, (-52, 4)), label("time_count_down_text", rect((0.5, 0.5), (18, 4), (108, 50)), "5m:0s", 24,
                                                 fit_min=18)], active=False)
    forever = node("speed_up_forever_display", rect((1, 1), (-96, -262), (160, 104)),
                   [image("BattleForm/btn_speed_on", sliced=True)],
                   [glyph(), label("speed_up_text", rect((0.5, 0.5), (22, 4), (90, 50)), "x1.5", 30)], active=False)
    return [speed_button, countdown, forever]


def battling_form():
    pause = node("pause_btn", rect((0, 1), (66, -262), (96, 96)), round_button("BattleForm/btn_pause"))
    target = label("target_info_text", rect((0.5, 1), (0, -262), (400, 56)), "", 30, fit_min=20, shadow=True)
    gem = node("gem_pop_up_anchor", rect((0, 1), (0, -372), (0, 0)), children=[
        node("gem_pop_up", rect((0.5, 0.5), (0, 0), (240, 76), pivot=(1, 0.5)),
             [image("Community/panel_dark", sliced=True)], [
                 node("gem", stretch(), children=[
                     node("gem_icon", rect((0, 0.5), (52, 2), (56, 56)), [image("Icons/icon_zuanshi", preserveAspect=True)]),
                     label("gem_num", rect((0, 0.5), (150, 2), (140, 56)), "0", 32, fit_min=20),
                 ]),
             ]),
    ])
    chest = node("treasure_chest_btn", rect((1, 0.5), (-92, 190), (150, 150)),
                 [image(color="#FFFFFF00", raycast=True), {"type": "Button", "transition": "None"}], [
                     node("chest_spine", rect((0.5, 0.5), (0, 6), (132, 132)),
                          [image("BattleForm/chest", preserveAspect=True), {"type": "UIChestAnimation"}], [
                              node("go_in_btn", rect((1, 0), (-10, 14), (52, 52)), children=[
                                  node("icon", stretch(), [image("Community/toggle_knob", color="#5A5A6E")], [
                                      node("Image", stretch((-8, -8)),
                                           [image("Community/toggle_knob", color="#56C85C", imageType="Filled",
                                                  fillMethod="Radial360", fillOrigin=2, fillAmount=1)]),
                                  ]),
                              ]),
                          ]),
                     label("chest_text", rect((0.5, 0), (0, 4), (150, 34)), "FREE", 24, GOLD,
                           key="UIBattlingForm_chest_text"),
                 ], active=False)
    hidden_infos = [
        node("daily_task_info", rect((0.5, 1), (0, -330), (560, 50)), [image("Community/panel_dark", sliced=True)],
             [label("TaskInfo", stretch((-24, 0)), "", 24, fit_min=18)], active=False),
        node("ad_not_ready_info", rect((0.5, 0.5), (0, 120), (560, 70)), [image("Community/panel_dark", sliced=True)],
             [label("ad_not_ready_text", stretch((-24, 0)), "", 26, fit_min=18)], active=False),
    ]
    top = node("safe_area", stretch(), [{"type": "UISefaAreaAdapt"}],
               [pause, target, *speed_up_controls(), gem, chest, *hidden_infos])
    return node("UIBattlingForm", stretch(), [{"type": "UIBattlingForm", "unitUpgradeCellTemplate": upgrade_cell()}],
                [upgrade_panel(), top])


# ---- pause ----

def pause_form():
    return popup("UIBattlePauseForm", (600, 560), "title_text", "Paused", "UIBattlePauseForm_title", [
        label("info_text", rect((0.5, 1), (0, -170), (500, 90)), "The battle waits for you.", 28, INK, outline=0,
              key="UIBattlePauseForm_info", fit_min=20),
        node("close_btn", rect((0.5, 0), (0, 214), (360, 104)), button("primary"),
             [label("text", stretch((-30, 0), (0, 4)), "Continue", 30, fit_min=20)]),
        node("end_battle_btn", rect((0.5, 0), (0, 86), (360, 104)), button("danger"),
             [label("end_text", stretch((-30, 0), (0, 4)), "End battle", 30, fit_min=20)]),
    ])


# ---- settlement ----

def settlement_form():
    coin_info = node("coin_info", rect((0.5, 1), (0, -498), (520, 96)), [image("Community/panel_inset", sliced=True)], [
        label("coin_num", stretch((-40, 0), (0, 2)), "+0", 56, GOLD, outline=4, shadow=True, fit_min=30),
    ])

    def reward_row(name, icon, value_name, x):
        return node(name, rect((0.5, 0.5), (x, 0), (220, 80)), children=[
            node(name + "_icon", rect((0, 0.5), (36, 0), (64, 64)), [image(icon, preserveAspect=True)]),
            label(value_name, rect((0, 0.5), (140, 0), (140, 70)), "+0", 44, GOLD, outline=3, shadow=True, fit_min=24),
        ])
    reward_info = node("reward_info", rect((0.5, 1), (0, -498), (520, 96)), [image("Community/panel_inset", sliced=True)], [
        reward_row("gem_row", "Icons/icon_zuanshi", "gem_num", -124),
        reward_row("potion_row", "Icons/icon_yaoshui", "red_bottle_num", 124),
    ], active=False)
    ad_button = node("ad_btn", rect((0.5, 0), (0, 196), (400, 104)), button("video"), [
        node("ad_icon", rect((0, 0.5), (60, 4), (52, 52)), [image("Icons/ad_icon", preserveAspect=True)]),
        node("ad_ticket_icon", rect((0, 0.5), (60, 4), (60, 46)), [image("Icons/ad_ticket_icon", preserveAspect=True)],
             active=False),
        label("claim_btn_text", rect((0.5, 0.5), (36, 4), (280, 60)), "Claim x2", 30, fit_min=20),
    ])
    return popup("UISettlementForm", (640, 880), "title_text", "Battle Report", children=[
        label("result_text", rect((0.5, 1), (0, -150), (540, 70)), "Victory!", 52, GOLD, outline=4, shadow=True,
              fit_min=30),
        label("tier_text", rect((0.5, 1), (-120, -218), (260, 44)), "Episode 1", 28, INK, outline=0, fit_min=20),
        label("level_text", rect((0.5, 1), (120, -218), (260, 44)), "Level 1", 28, INK, outline=0, fit_min=20),
        label("hightest_level_text", rect((0.5, 1), (0, -262), (520, 40)), "Best level 1", 24, INK_SOFT, outline=0,
              fit_min=18),
        node("award_icon", rect((0.5, 1), (0, -370), (130, 130)), [image("Icons/icon_jinbi", preserveAspect=True)]),
        coin_info,
        reward_info,
        label("discord_btn_text", rect((0.5, 0), (0, 316), (540, 40)), "Double it with a video!", 24, INK_SOFT,
              outline=0, fit_min=18),
        ad_button,
        node("home_btn", rect((0.5, 0), (0, 76), (300, 100)), button("primary"),
             [label("home_btn_text", stretch((-30, 0), (0, 4)), "Claim", 30, fit_min=20)]),
    ])


# ---- lucky unit turntable and unit choice ----

def lucky_unit_form():
    import math
    cells = []
    radius = 205
    for i in range(8):
        # Clockwise from the top, so the pointer runs round like a wheel.
        angle = math.pi / 2 - i * 2 * math.pi / 8
        x, y = round(radius * math.cos(angle)), round(radius * math.sin(angle))
        cells.append(node("cell_%d" % (i + 1), rect((0.5, 0.5), (x, y), (132, 132)),
                          [image("BattleForm/unit_slot"), {"type": "UILuckyUnitCell"}], [
                              # The pointer: the cell lights up gold under its icon.
                              node("selectBg", rect((0.5, 0.5), (0, 0), (150, 150)),
                                   [image("BattleForm/unit_slot", color="#FFC83A00")]),
                              node("unitIcon", rect((0.5, 0.5), (0, 0), (104, 104)),
                                   [image("UnitIcon/ui_unit_2", preserveAspect=True)]),
                          ]))
    hub = node("hub", rect((0.5, 0.5), (0, 0), (150, 150)), [image("BattleForm/unit_slot")],
               [node("hub_star", rect((0.5, 0.5), (0, 0), (96, 96)), [image("Community/star", preserveAspect=True)])])
    turntable = node("turntable", rect((0.5, 0.5), (0, 40), (560, 560)), children=cells)
    return popup("UILuckyUnitForm", (660, 900), "endText", "Lucky Unit!", children=[
        node("wheel_bg", rect((0.5, 0.5), (0, 40), (580, 580)), [image("Community/panel_inset_dark", sliced=True)]),
        hub,
        turntable,
        node("continueBtn", rect((0.5, 0), (0, 70), (300, 100)), button("primary"),
             [label("text", stretch((-30, 0), (0, 4)), "Skip", 30, fit_min=20)]),
    ])


def unit_detail_cell(name, x):
    return node(name, rect((0.5, 0.5), (x, 0), (280, 480)), [{"type": "UIUnitDetailInfoCell"}], [
        node("btnBg", stretch(), [image("Community/cell_bg", sliced=True, raycast=True),
                                  {"type": "Button", "transition": "ColorTint"}], [
            node("unitIcon", rect((0.5, 1), (0, -120), (170, 170)), [image("UnitIcon/ui_unit_2", preserveAspect=True)]),
            label("unitName", rect((0.5, 1), (0, -240), (250, 48)), "Archer", 32, INK, outline=0, fit_min=22),
            label("unitDesText", rect((0.5, 1), (0, -320), (240, 110)), "", 22, INK_SOFT, outline=0, fit_min=18),
            node("pick", rect((0.5, 0), (0, 56), (200, 72)), [image("Community/btn_primary", sliced=True)],
                 [label("pick_text", stretch((-20, 0), (0, 4)), "Choose", 26, key="UIChooseUnitForm_pick", fit_min=18)]),
        ]),
    ])


def choose_unit_form():
    # As large as the turntable below it, which stays open until the choice.
    return popup("UIChooseUnitForm", (680, 920), "title_text", "Choose a Unit", children=[
        node("unitContent", rect((0.5, 0.5), (0, -30), (600, 500)), children=[
            unit_detail_cell("UnitCell_1", -148), unit_detail_cell("UnitCell_2", 148)]),
    ])


# ---- luck bag ----

def luck_bag_form():
    ad_button = node("ad_btn", rect((0.5, 0), (0, 80), (380, 104)), button("video"), [
        node("ad_icon", rect((0, 0.5), (58, 4), (52, 52)), [image("Icons/ad_icon", preserveAspect=True)]),
        node("ad_ticket_icon", rect((0, 0.5), (58, 4), (60, 46)), [image("Icons/ad_ticket_icon", preserveAspect=True)],
             active=False),
        label("text", rect((0.5, 0.5), (34, 4), (260, 60)), "Get it", 30, fit_min=20),
    ])
    return popup("UILuckBagAwardForm", (600, 740), "offer_text", "Lucky Bag", children=[
        node("close_btn", rect((1, 1), (-30, -30), (80, 80)), round_button("Community/btn_close")),
        node("glow", rect((0.5, 1), (0, -290), (320, 320)), [image("Community/glow", color="#FFC83A99")]),
        node("award_icon_big", rect((0.5, 1), (0, -290), (210, 210)), [image("BattleForm/zdjm_meat", preserveAspect=True)]),
        label("free_award_text", rect((0.5, 1), (0, -436), (520, 48)), "Free food!", 30, INK, outline=0, fit_min=20),
        node("award", rect((0.5, 1), (0, -516), (360, 96)), [image("Community/panel_inset", sliced=True)], [
            node("award_icon_small", rect((0, 0.5), (56, 0), (64, 64)), [image("Icons/icon_darou", preserveAspect=True)]),
            label("award_text", rect((0, 0.5), (210, 0), (220, 80)), "0", 52, GOLD, outline=4, shadow=True, fit_min=28),
        ]),
        ad_button,
    ])


# ---- output ----

def dump(value, indent=0):
    """JSON with one line per leaf node and per component, so diffs stay readable."""
    pad = "  " * indent
    if isinstance(value, dict) and "children" in value:
        head = {k: v for k, v in value.items() if k != "children"}
        lines = [pad + "{"]
        for k, v in head.items():
            if k == "components":
                comps = ",\n".join(pad + "    " + json.dumps(c) for c in v)
                lines.append(pad + '  "components": [\n' + comps + "\n" + pad + "  ],")
            else:
                lines.append(pad + "  " + json.dumps(k) + ": " + json.dumps(v) + ",")
        kids = ",\n".join(dump(c, indent + 2) for c in value["children"])
        lines.append(pad + '  "children": [\n' + kids + "\n" + pad + "  ]")
        lines.append(pad + "}")
        return "\n".join(lines)
    return pad + json.dumps(value)


FORMS = {
    "UIBattlingForm": battling_form,
    "UIBattlePauseForm": pause_form,
    "UISettlementForm": settlement_form,
    "UILuckyUnitForm": lucky_unit_form,
    "UIChooseUnitForm": choose_unit_form,
    "UILuckBagAwardForm": luck_bag_form,
}


def main():
    for name, make in FORMS.items():
        tree = make()
        text_out = dump(tree) + "\n"
        json.loads(text_out)  # the output must read back
        with open(os.path.join(OUT_DIR, name + ".template"), "w", encoding="utf-8") as f:
            f.write(text_out)
        print(name)


if __name__ == "__main__":
    main()
