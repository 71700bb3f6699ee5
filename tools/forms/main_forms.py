#!/usr/bin/python3
"""Writes the form templates of the main form, the battle prepare page and the online reward
popup under assets/GameMain/UI/UIForms/, with the node helpers of battle_forms.py.

The templates are JSON node trees (see docs/ui-style.md); this script is their source, so edit
it and run it again rather than editing the outputs:

    /usr/bin/python3 tools/forms/main_forms.py

Child names the form code looks up are fixed; everything else here is layout. Coordinates are
canvas units of the 750 x 1560 portrait screen, y up. The main form's top bar is 200 high and the
battling HUD's bottom area 300 ("bottom_info"): the battle field lies between them.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from battle_forms import (GOLD, INK, INK_SOFT, OUT_DIR, button, dump, image, label, node, popup,  # noqa: E402
                          rect, round_button, stretch)

CLEAR = "#FFFFFF00"


def inset(left, right, top, bottom):
    """A stretched rect kept `left`, `right`, `top` and `bottom` units inside its parent."""
    return stretch((-(left + right), -(top + bottom)), ((left - right) / 2, (bottom - top) / 2))


def fit(size):
    return max(18, size - 10)


def tap_area(raycast=True):
    """An invisible image that takes the taps of a button made of pictures."""
    return image("Texture/white", color=CLEAR, raycast=raycast)


PLAIN_BUTTON = {"type": "Button", "transition": "ColorTint"}


# ---- main form ----

def counter(slot, x, y, icon_name, icon_sprite, text_name, group=None, anims=()):
    """A counter pill at (x, y) from the top centre: icon on the left, number on the right."""
    def face(icon, sprite, number, color="#FFFFFF"):
        return [node(icon, rect((0, 0.5), (14, 2), (76, 76)), [image(sprite, preserveAspect=True)]),
                label(number, inset(60, 14, 4, 4), "0", 30, color, fit_min=20)]
    children = [node(group, stretch(), children=face(icon_name, icon_sprite, text_name))] if group else \
        face(icon_name, icon_sprite, text_name)
    for name, sprite, number in anims:
        children.append(node(name, stretch(), children=face(name + "_icon", sprite, number, GOLD), active=False))
    return node(slot, rect((0.5, 1), (x, y), (210, 60)), [image("MainForm/currency_bg", sliced=True)], children)


def page_toggle(name, x, icon, caption, key, on=False):
    """A page toggle of the bottom bar; "icon" rises while on, the lock cover sits over it all."""
    return node(name, rect((0.5, 0), (x, 81), (150, 150)),
                [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 1},
                 {"type": "Toggle", "isOn": on, "transition": "None", "toggleTransition": "None",
                  "graphic": name + "_selected", "group": "bottom_toggles"}],
                [node(name + "_selected", rect(size=(146, 146)), [image("MainForm/tab_selected", sliced=True)]),
                 node("icon", rect(size=(92, 92)), [image("MainForm/" + icon, preserveAspect=True)]),
                 label(name + "_label", rect((0.5, 0), (0, 4), (146, 34), pivot=(0.5, 0)), caption, 24, key=key,
                       fit_min=18),
                 node("Background", rect(size=(140, 140)), [tap_area()],
                      [node("red_point", rect((1, 1), (-18, -18), (30, 30)), [image("Community/red_point")],
                            active=False)]),
                 node("unlock_mask", rect(size=(144, 144)),
                      [image("Community/panel_inset_dark", color="#FFFFFFD8", sliced=True, raycast=True)],
                      [node("lock_img", rect(pos=(0, 6), size=(110, 110)),
                            [image("Community/icon_lock", raycast=True, preserveAspect=True), PLAIN_BUTTON])],
                      active=False)])


def main_form():
    top = node("top_info", rect((0, 1), (0, 0), (0, 200), pivot=(0.5, 1), anchor_max=(1, 1)),
               [image("MainForm/top_bar", sliced=True, raycast=True)], [
        counter("coin_slot", -250, -58, "coin_icon", "Icons/icon_jinbi", "coin_num", group="coin",
                anims=[("coin_anim", "Icons/icon_jinbi", "coin_anim_num"),
                       ("red_bottle_anim", "Icons/icon_yaoshui", "red_bottle_anim_num")]),
        counter("gem_slot", 0, -58, "gem_icon", "Icons/icon_zuanshi", "gem_num", group="gem",
                anims=[("gem_anim", "Icons/icon_zuanshi", "gem_num_anim")]),
        counter("key_slot", 250, -58, "key_icon", "Icons/icon_yaoshi", "key_num"),
        counter("ad_ticket_slot", 250, -138, "ad_ticket_icon", "Icons/icon_quan", "ad_ticket_num"),
        label("single_title", rect((0.5, 1), (-110, -140), (470, 70)), "Battle", 44, outline=3, shadow=True,
              fit_min=26),
        node("double_titles", rect((0.5, 1), (-110, -140), (470, 80)), children=[
            label("double_title_level", rect((0.5, 1), (0, -20), (470, 40)), "Dungeon 1", 32, outline=3, fit_min=22),
            label("double_title_tier", rect((0.5, 0), (0, 16), (470, 32)), "Tier 1", 26, "#E8E8F0", fit_min=20),
        ], active=False),
    ])
    bottom = node("bottom_toggles", rect((0, 0), (0, 0), (0, 168), pivot=(0.5, 0), anchor_max=(1, 0)),
                  [image("MainForm/bottom_bar", sliced=True, raycast=True),
                   {"type": "ToggleGroup", "allowSwitchOff": False}], [
        page_toggle("dungeon_toggle", -300, "tab_dungeon", "Dungeon", "UIMainForm_Toggle_Dungeon"),
        page_toggle("upgrade_toggle", -150, "tab_workshop", "Workshop", "UIMainForm_Toggle_Upgrade"),
        page_toggle("battle_toggle", 0, "tab_battle", "Battle", "UIMainForm_Toggle_Battle", on=True),
        page_toggle("card_skill_toggle", 150, "tab_card", "Cards", "UIMainForm_Toggle_CardSkill"),
        page_toggle("shop_toggle", 300, "tab_shop", "Shop", "UIMainForm_Toggle_Shop"),
    ])
    # The lock banner rises from just above the bottom bar, below the battle page's button.
    banner = [
        node("startPoint", rect((0.5, 0), (0, 200))),
        node("endPoint", rect((0.5, 0), (0, 330))),
        node("fullTipsBg", rect((0.5, 0), (0, 200), (620, 96)),
             [image("Community/panel_dark", color="#FFFFFFF0", sliced=True)],
             [label("fullTipsText", inset(36, 36, 12, 12), "", 28, fit_min=20)], active=False),
    ]
    # Stands for the battling HUD's bottom area: the battle controller lays the field out above it.
    bottom_info = node("bottom_info", rect((0, 0), (0, 0), (0, 300), pivot=(0.5, 0), anchor_max=(1, 0)))
    return node("UIMainForm", stretch(), [{"type": "UIMainForm"}], [bottom_info, top, bottom, *banner])


# ---- battle prepare page ----

def side_button(name, sprite, caption, key, point, clock=False):
    children = [node(name + "_icon", rect((0.5, 1), (0, -52), (104, 104)), [image(sprite, preserveAspect=True)]),
                label(name + "_label", rect((0.5, 0), (0, 14), (130, 30)), caption, 22, key=key, fit_min=18),
                node(point, rect((0.5, 1), (40, -14), (30, 30)), [image("Community/red_point")], active=False)]
    if clock:
        children.insert(1, label("OnlineTimeCountDown", rect((0.5, 1), (0, -92), (120, 30)), "00:00", 24, GOLD))
    return node(name, rect(size=(120, 140)), [tap_area(), PLAIN_BUTTON], children)


def layout_group(kind, spacing):
    return {"type": kind, "spacing": spacing, "childAlignment": "MiddleCenter" if kind != "VerticalLayoutGroup" else
            "UpperCenter", "childControlWidth": False, "childControlHeight": False,
            "childForceExpandWidth": False, "childForceExpandHeight": False}


def side_column(name, anchor, x, y, buttons):
    return node(name, rect(anchor, (x, y), (124, 470), pivot=(0.5, 1)), [layout_group("VerticalLayoutGroup", 12)],
                buttons)


def enemy_icon(name, size):
    return node(name, rect(size=(size, size)), [image("UnitIcon/ui_enemy_3", preserveAspect=True)])


def icon_row(name, size, icons, active=True):
    return node(name, rect(size=size), [layout_group("HorizontalLayoutGroup", 14)], icons, active)


def episode_panel():
    tens_group = node("EpisodeIconGroup2", rect(pos=(0, -14), size=(410, 190)),
                      [{**layout_group("VerticalLayoutGroup", 6), "childAlignment": "MiddleCenter"}], [
        icon_row("boss_row_1", (410, 86), [enemy_icon(f"boss_row_1_icon_{i}", 86) for i in (1, 2, 3)]),
        icon_row("boss_row_2", (410, 86), [enemy_icon(f"boss_row_2_icon_{i}", 86) for i in (1, 2)]),
    ], active=False)
    return node("episode_info", rect(pos=(0, 170), size=(480, 610)), [image("Community/panel_popup", sliced=True)], [
        node("episode_title_bg", rect((0.5, 1), (0, 4), (440, 96)), [image("Community/panel_title", sliced=True)],
             [label("EpisodeChooseText", inset(40, 40, 8, 20), "Choose an episode", 30, fit_min=20)]),
        node("LastEpisodeChooseButton", rect((0.5, 1), (-178, -150), (84, 84)),
             [image("Community/arrow_left", raycast=True, preserveAspect=True), PLAIN_BUTTON]),
        label("EpisodeDisplayText", rect((0.5, 1), (0, -150), (270, 70)), "Episode 1", 46, INK, outline=0,
              fit_min=28),
        node("NextEpisodeChooseButton", rect((0.5, 1), (178, -150), (84, 84)),
             [image("Community/arrow_right", raycast=True, preserveAspect=True), PLAIN_BUTTON]),
        label("HightestLevelText", rect((0.5, 1), (0, -212), (420, 40)), "Best level: 1/30", 26, INK_SOFT,
              outline=0, fit_min=20),
        node("enemies_bg", rect((0.5, 1), (0, -362), (430, 224)), [image("Community/panel_inset", sliced=True)], [
            label("enemies_caption", rect((0.5, 1), (0, -22), (400, 30)), "Enemies", 22, INK_SOFT, outline=0,
                  key="UIBattlePrepareForm_enemies_Text"),
            icon_row("EpisodeIconGroup", (410, 140), [enemy_icon(f"enemy_icon_{i}", 120) for i in (1, 2, 3)]),
            tens_group,
        ]),
        node("crown_row", rect((0.5, 0), (0, 62), (440, 70)), children=[
            label("CrownMultuplierDisplayText", rect((0, 0.5), (120, 0), (240, 60)), "Coin multiplier", 26, INK,
                  align="MiddleRight", outline=0, fit_min=18),
            node("crown_icon", rect((0, 0.5), (278, 0), (62, 62)), [image("Icons/icon_jinbi", preserveAspect=True)]),
            label("CrownMultipleNumText", rect((0, 0.5), (374, 2), (130, 64)), "x1", 44, GOLD, align="MiddleLeft",
                  outline=3, shadow=True, fit_min=26),
        ]),
    ])


def battle_prepare_form():
    battle = node("battle_btn", rect(pos=(0, -292), size=(430, 150)), button("primary"),
                  [label("battle_btn_text", stretch((-40, 0), (0, 6)), "Battle!", 54, outline=3, fit_min=30)])
    return node("UIBattlePrepareForm", stretch(), [{"type": "UIBattlePrepareForm"}], [
        # Scaled down as one block on screens shorter than the layout's.
        node("adapt", rect(size=(750, 1560)), children=[episode_panel(), battle]),
        node("setting_btn", rect((0, 1), (62, -262), (96, 96)), round_button("Community/btn_settings")),
        side_column("leftActivities", (0, 1), 64, -326, [
            side_button("sign_in", "MainForm/side_sign_in", "7 Days", "UIBattlePrepareForm_sign_in_Text",
                        "signInRedPoint"),
            side_button("online", "MainForm/side_online", "Online", "UIBattlePrepareForm_online_Text",
                        "onlineRedPoint", clock=True),
            side_button("share", "MainForm/side_share", "Share", "UIBattlePrepareForm_share_Text", "shareRedPoint"),
        ]),
        side_column("rightActivities", (1, 1), -64, -226, [
            side_button("pass", "MainForm/side_pass", "Pass", "UIBattlePrepareForm_pass_Text", "passRedPoint"),
            side_button("bless", "MainForm/side_bless", "Bless", "UIBattlePrepareForm_bless_Text", "blessRedPoint"),
        ]),
    ])


# ---- online reward popup ----

def online_reward_cell(i):
    return node(f"online_reward_cell_{i}", rect((0.5, 1), size=(560, 140), pivot=(0.5, 1)),
                [image("Community/cell_bg", sliced=True)], [
        node("RewardCell", rect((0, 0.5), (82, 2), (120, 120)), [image("Community/panel_inset", sliced=True)], [
            node("gem_award", stretch(), children=[
                node("cardBg", rect(pos=(0, 6), size=(84, 104)), [image("Community/frame_common", sliced=True)],
                     active=False),
                node("icon", rect(pos=(0, 10), size=(78, 78)), [image("Icons/icon_zuanshi", preserveAspect=True)]),
                label("gem_num", rect((0.5, 0), (0, 18), (116, 34)), "X0", 26, fit_min=18),
            ])]),
        label("RewardTipText", rect((0, 0.5), (270, 2), (200, 110)), "Claim online in 1 minutes", 24, INK,
              align="MiddleLeft", outline=0, fit_min=18),
        node("ClaimBtn", rect((1, 0.5), (-96, 2), (168, 92)), button("primary"),
             [label("ClaimText", stretch((-20, 0), (0, 4)), "Claim", 28, fit_min=18)]),
    ])


def online_reward_form():
    content = node("Content", rect((0, 1), size=(0, 0), pivot=(0.5, 1), anchor_max=(1, 1)),
                   [{**layout_group("VerticalLayoutGroup", 14),
                     "padding": {"left": 0, "right": 0, "top": 10, "bottom": 10}},
                    {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                   [online_reward_cell(i) for i in range(1, 7)])
    scroll = node("online_award_info", inset(28, 28, 116, 44),
                  [tap_area(), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                "movementType": "Clamped", "content": "Viewport/Content", "viewport": "Viewport"}],
                  [node("Viewport", stretch(), [{"type": "RectMask2D"}], [content])])
    close = node("close_btn", rect((1, 1), (-22, -22), (80, 80)), round_button("Community/btn_close"))
    return popup("UIOnlineRewardForm", (640, 980), "TitleText", "Online Rewards", children=[close, scroll])


FORMS = {
    "UIMainForm": main_form,
    "UIBattlePrepareForm": battle_prepare_form,
    "UIOnlineRewardForm": online_reward_form,
}


def main():
    for name, make in FORMS.items():
        text_out = dump(make()) + "\n"
        json.loads(text_out)  # the output must read back
        with open(os.path.join(OUT_DIR, name + ".template"), "w", encoding="utf-8") as f:
            f.write(text_out)
        print(name)


if __name__ == "__main__":
    main()
