#!/usr/bin/python3
"""Writes the form templates of the daily-task banner, the battle pass and the bless popup
(assets/GameMain/UI/UIForms/UIDailyTaskForm.template, UIPassForm.template, UIBlessForm.template)
in the style of docs/ui-style.md. The pass ladder holds one entry per Pass row and one mission
row per PassMIssionLang row, read from the data tables, so run it again when those change:

    /usr/bin/python3 tools/forms/tasks_forms.py

The outputs are committed."""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FORMS = os.path.join(ROOT, "assets", "GameMain", "UI", "UIForms")
TABLES = os.path.join(ROOT, "assets", "GameMain", "DataTables")

FONT = "MontserratAlternates-Black-11 SDF"
INK = "#2A2340"
INK_SOFT = "#4E446E"
WHITE = "#FFFFFF"
GOLD = "#FFC83A"
DIM = "#14102480"


# ---- building blocks -------------------------------------------------------------------------

def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, anchor_max=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def stretch(left=0, bottom=0, right=0, top=0):
    """Fills the parent, inset by the given margins."""
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [(left - right) / 2, (bottom - top) / 2], "sizeDelta": [-(left + right), -(bottom + top)]}


def node(name, r, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = r
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite=None, sliced=False, color=None, raycast=False, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size=28, color=WHITE, align="MiddleCenter", outline=2, shadow=False, best_fit=True, min_size=20):
    c = {"type": "Text", "text": value, "font": FONT, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False}
    if outline:
        c["outline"] = {"color": INK, "distance": outline}
    if shadow:
        c["shadow"] = {"color": "#14102499", "distance": [0, -4]}
    if best_fit:
        c["bestFit"] = True
        c["resizeTextMinSize"] = min_size
        c["resizeTextMaxSize"] = size
    return c


def localized(key):
    return {"type": "LocalizeText", "dictionaryKey": key}


def label(name, r, value, key=None, **style):
    components = [text(value, **style)]
    if key:
        components.append(localized(key))
    return node(name, r, components)


def button(name, r, style, label_node=None, children=None, interactable=True):
    sprite = f"Community/btn_{style}"
    b = {"type": "Button", "transition": "SpriteSwap",
         "spriteState": {"pressedSprite": f"{sprite}_pressed", "disabledSprite": "Community/btn_disabled"}}
    if not interactable:
        b["interactable"] = False
    kids = list(children or [])
    if label_node:
        kids.append(label_node)
    return node(name, r, [image(sprite, sliced=True, raycast=True), b], kids)


def button_label(name, value, key=None, size=30, left=0):
    return label(name, {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                        "anchoredPosition": [left / 2, 4], "sizeDelta": [-30 - left, -16]},
                 value, key, size=size)


def slider(name, r, fill_sprite, value=0.0, children=None):
    return node(name, r, [{"type": "Slider", "interactable": False, "transition": "None", "minValue": 0,
                           "maxValue": 1, "value": value, "direction": "LeftToRight",
                           "fillRect": f"{name}/Fill Area/Fill"}],
                [node("Background", stretch(), [image("Community/bar_back", sliced=True)]),
                 node("Fill Area", stretch(4, 4, 4, 4),
                      children=[node("Fill", rect((0, 0), size=(0, 0), anchor_max=(0, 1)),
                                     [image(fill_sprite, sliced=True)])])] + list(children or []))


def popup_frame(size, title_name, title_value, title_key, close_name, children, pos=(0, 0)):
    """The dimmed backdrop and a cream popup with its ribbon title and close button."""
    title = node("titleBg", rect((0.5, 1), (0, -12), (460, 96), pivot=(0.5, 1)),
                 [image("Community/panel_title", sliced=True)],
                 [label(title_name, {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                     "anchoredPosition": [0, 6], "sizeDelta": [-60, -10]},
                        title_value, title_key, size=34)])
    close = node(close_name, rect((1, 1), (-24, -24), (80, 80), pivot=(1, 1)),
                 [image("Community/btn_close", raycast=True), {"type": "Button", "transition": "ColorTint"}])
    return [node("dim", stretch(), [image(color=DIM, raycast=True)]),
            node("popup_bg", rect(pos=pos, size=size), [image("Community/panel_popup", sliced=True, raycast=True)],
                 [title] + children + [close])]


def form(name, logic, children):
    return {"name": name, "rect": stretch(), "components": [logic], "children": children}


def dump_node(n, depth):
    """A node with its rect and each component on one line, children indented below."""
    pad = "  " * depth
    one = lambda v: json.dumps(v, ensure_ascii=False)
    lines = [pad + "{" + one("name") + ": " + one(n["name"])]
    for key in ("active", "rect"):
        if key in n:
            lines[-1] += ","
            lines.append(pad + "  " + one(key) + ": " + one(n[key]))
    if "components" in n:
        lines[-1] += ","
        lines.append(pad + '  "components": [')
        lines.append(",\n".join(pad + "    " + one(c) for c in n["components"]))
        lines.append(pad + "  ]")
    if "children" in n:
        lines[-1] += ","
        lines.append(pad + '  "children": [')
        lines.append(",\n".join(dump_node(c, depth + 2) for c in n["children"]))
        lines.append(pad + "  ]")
    lines.append(pad + "}")
    return "\n".join(lines)


def write(name, template):
    path = os.path.join(FORMS, f"{name}.template")
    with open(path, "w") as f:
        f.write(dump_node(template, 0) + "\n")
    print(f"{name}: written")


def table_rows(name):
    rows = []
    with open(os.path.join(TABLES, f"{name}.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            rows.append(line.rstrip("\n").split("\t"))
    return rows


# ---- daily-task banner -------------------------------------------------------------------------

def daily_task_form():
    banner = node("DailyTask", rect((0.5, 1), (0, -200), (690, 128), pivot=(0.5, 1)),
                  [image("TaskPass/task_banner", sliced=True, color="#00000080", raycast=True),
                   {"type": "Button", "transition": "ColorTint",
                    "colors": {"pressedColor": "#D0D0D0FF", "disabledColor": "#FFFFFFFF"}}],
                  [node("TaskIcon", rect((0, 0.5), (62, 0), (84, 84)), [image("TaskPass/task_scroll", preserveAspect=True)]),
                   node("TaskNumBg", rect((0, 1), (116, -12), (190, 44), pivot=(0, 1)),
                        [image("Community/plate_rare", sliced=True)],
                        [label("TaskNumText", stretch(10, 0, 10, 0), "Daily task 1/5", size=24)]),
                   label("TaskText", rect((0, 0), (116, 14), (420, 58), pivot=(0, 0)),
                         "Defeat 50 enemies (0/50)", size=26, align="MiddleLeft"),
                   node("RewardIcon", rect((1, 0.5), (-130, 12), (72, 72)), [image("Icons/icon_jinbi", preserveAspect=True)]),
                   label("RewardNumText", rect((1, 0.5), (-50, 12), (110, 50)), "X300", size=30, color=GOLD, outline=3),
                   label("ClaimHint", rect((1, 0), (-90, 18), (170, 34)), "Tap to claim!", "UIDailyTaskForm_ClaimHint",
                         size=22)])
    banner["children"][-1]["active"] = False
    return form("UIDailyTaskForm", {"type": "UIDailyTaskForm"},
                [node("BattlePrepareFormPos", rect((0.5, 1), (0, -200), (10, 10), pivot=(0.5, 1))),
                 node("BattlingFormPos", rect((0.5, 0), (0, 330), (10, 10), pivot=(0.5, 0))),
                 banner])


# ---- bless popup ---------------------------------------------------------------------------------

BLESS_KINDS = [("AttackCell", "BlessForm/bless_attack"), ("HealthCell", "BlessForm/bless_health"),
               ("IncomeCell", "BlessForm/bless_income")]


def bless_cell(name, icon, y):
    right = (185, -70)
    return node(name, rect(pos=(0, y), size=(620, 300)), [{"type": "UIBehavior"}, {"type": "UIBlessCell"}], [
        node("negative_bg", stretch(), [image("TaskPass/bless_cell", sliced=True)]),
        node("active_bg", stretch(), [image("TaskPass/bless_cell_active", sliced=True)], active=False),
        node("icon", rect(pos=(-215, 32), size=(136, 136)), [image(icon, preserveAspect=True)]),
        node("level_bg", rect(pos=(-215, -66), size=(120, 48)), [image("Community/plate_rare", sliced=True)],
             [label("level_label", rect((0, 0.5), (30, 2), (44, 36)), "Lv", "UIBlessCell_LevelLabel", size=22),
              label("level_text", rect((1, 0.5), (-36, 2), (52, 40)), "1", size=28)]),
        label("title", rect(pos=(85, 100), size=(420, 46)), "Blessing", size=32, color=INK, outline=0,
              align="MiddleLeft"),
        label("effect_text", rect(pos=(85, 54), size=(420, 40)), "Attack +5%", size=28, align="MiddleLeft"),
        node("clock_icon", rect(pos=(-108, 12), size=(34, 34)), [image("Icons/icon_clock", preserveAspect=True)]),
        label("countdown_text", rect(pos=(100, 12), size=(380, 34)), "30 min", size=22, color=INK_SOFT, outline=0,
              align="MiddleLeft"),
        slider("level_slider", rect(pos=(-35, -78), size=(190, 34)), "Community/bar_fill_blue", 0.3,
               [label("level_progress_text", stretch(), "0/2", size=22)]),
        node("countdown_bg", rect(pos=right, size=(250, 104)), [image("Community/panel_inset_dark", sliced=True)], [
            slider("countdown_slider", rect(pos=(0, -24), size=(210, 28)), "Community/bar_fill_gold", 1.0),
            label("countdown_time_text", rect(pos=(0, 18), size=(210, 44)), "30:00", size=32, color=GOLD, outline=3),
        ], active=False),
        button("bless_free_btn", rect(pos=right, size=(230, 100)), "primary",
               button_label("free_btn_text", "Free", size=30)),
        button("bless_ad_btn", rect(pos=right, size=(230, 100)), "video",
               button_label("ad_btn_text", "Activate", size=26, left=56),
               [node("ad_img", rect((0, 0.5), (40, 4), (48, 48)), [image("Icons/ad_icon", preserveAspect=True)]),
                node("adTicket_img", rect((0, 0.5), (40, 4), (52, 52)), [image("Icons/ad_ticket_icon", preserveAspect=True)],
                     active=False)]),
    ])


def bless_form():
    cells = [bless_cell(name, icon, y) for (name, icon), y in zip(BLESS_KINDS, (210, -110, -430))]
    hint = label("hint_text", rect((0.5, 1), (0, -136), (600, 56), pivot=(0.5, 1)),
                 "Blessings make every battle stronger while they last.", "UIBlessForm_Hint", size=24,
                 color=INK_SOFT, outline=0)
    return form("UIBlessForm", {"type": "UIBlessForm",
                                "_blessCells": [f"popup_bg/{name}" for name, _ in BLESS_KINDS]},
                popup_frame((680, 1200), "title_text", "Blessings", None, "close_btn", [hint] + cells))


# ---- battle pass ---------------------------------------------------------------------------------

ROW = 176          # height of one pass level in the ladder
COLUMN_X = 208     # distance of the reward columns from the centre


def reward_item(level, video):
    cell = "TaskPass/reward_cell_video" if video else "TaskPass/reward_cell"
    info = [
        node("CardBg", rect(pos=(0, 14), size=(92, 114)), [image("Community/frame_common", sliced=True)],
             [node("CardIcon", rect(pos=(0, 4), size=(76, 76)), [image("CardSkillIcon/skill_11", preserveAspect=True)])],
             active=False),
        node("GemIcon", rect(pos=(0, 18), size=(84, 84)), [image("Icons/icon_jinbi", preserveAspect=True)]),
        label("NormalRewardNum", rect((0.5, 0), (0, 30), (170, 46)), "X0", size=30, color=GOLD, outline=3),
    ]
    if video:
        info += [node("AdIcon", rect((0, 1), (30, -30), (44, 44)), [image("Icons/ad_icon", preserveAspect=True)]),
                 node("AdTicketIcon", rect((0, 1), (30, -30), (48, 48)), [image("Icons/ad_ticket_icon", preserveAspect=True)],
                      active=False)]
    return node(f"Level{level}", rect((0.5, 1), (0, -(level - 0.5) * ROW), (196, 160)),
                [image(cell, sliced=True, raycast=True),
                 {"type": "Button", "transition": "ColorTint",
                  "colors": {"pressedColor": "#D8D8D8FF", "disabledColor": "#FFFFFFFF"}}],
                [node("NormalRewardInfo", stretch(), children=info),
                 node("Mask", stretch(4, 8, 4, 4), [image("TaskPass/reward_shade", sliced=True)],
                      [node("lock", rect(pos=(0, 10), size=(60, 60)), [image("Pass/pass_lock", preserveAspect=True)])]),
                 node("ClaimSuccessIcon", rect((1, 1), (-26, -26), (60, 60)), [image("TaskPass/claim_check")],
                      active=False)])


def exp_icon(level):
    return node(f"Point{level}", rect((0.5, 1), (0, -(level - 0.5) * ROW), (76, 76)),
                [image("Pass/ui_pass_point_2")],
                [label("ExpNum", stretch(), str(level), size=28)])


def mission_row(i, mission):
    exp = mission[5].split("_")[2] if len(mission) > 5 and mission[5].count("_") == 2 else ""
    return node(f"Mission{i + 1}", rect((0.5, 1), (0, -16 - i * 146), (620, 136), pivot=(0.5, 1)),
                [image("TaskPass/mission_row", sliced=True)],
                [label("MissonText", rect((0, 1), (30, -18), (440, 44), pivot=(0, 1)), mission[3], size=26, color=INK,
                       outline=0, align="MiddleLeft"),
                 node("MissonProcess", rect((0, 0), (30, 30), (440, 36), pivot=(0, 0)), children=[
                     node("Bg", stretch(), [image("Community/bar_back", sliced=True)],
                          [node("ProcessBg", rect((0, 0), (0, 0), (0, 0), pivot=(0, 0.5), anchor_max=(1, 1)),
                                [image("Community/bar_fill_green", sliced=True)])]),
                     label("ProcessText", stretch(), "0/0", size=22)]),
                 node("ExpReward", rect((1, 0.5), (-80, 0), (120, 96)), [image("Community/panel_inset", sliced=True)],
                      [node("ExpRewardIcon", rect(pos=(0, 14), size=(44, 44)), [image("Icons/icon_exp", preserveAspect=True)]),
                       label("ExpRewardNum", rect(pos=(0, -24), size=(110, 36)), f"+{exp}", size=24, color=GOLD,
                             outline=2)])])


def scroll_view(name, r, content_height, content_children):
    return node(name, r, [{"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": "Clamped",
                           "inertia": True, "content": f"{name}/Viewport/Content", "viewport": f"{name}/Viewport"},
                          image(color="#00000000", raycast=True)],
                [node("Viewport", stretch(), [{"type": "RectMask2D"}, image(color="#00000000", raycast=True)],
                      [node("Content", rect((0.5, 1), (0, 0), (640, content_height), pivot=(0.5, 1), anchor_max=(0.5, 1)),
                            children=content_children)])])


def pass_form():
    levels = [int(r[1]) for r in table_rows("Pass")]
    missions = table_rows("PassMIssionLang")
    height = len(levels) * ROW
    column = lambda name, x, kids: node(name, rect((0.5, 1), (x, 0), (200, height), pivot=(0.5, 1)), children=kids)
    middle = node("MiddleExp", rect((0.5, 1), (0, 0), (110, height), pivot=(0.5, 1)), children=[
        node("Bg", rect((0.5, 1), (0, -ROW / 2), (36, height - ROW), pivot=(0.5, 1)),
             [image("TaskPass/exp_track_v", sliced=True)],
             [node("Fill", stretch(6, 4, 6, 4), [image("TaskPass/exp_fill_v", imageType="Filled",
                                                       fillMethod="Vertical", fillOrigin=1, fillAmount=0)])]),
        node("ExpIcons", stretch(), children=[exp_icon(k) for k in levels]),
    ])
    ladder = [column("LeftNormalReward", -COLUMN_X, [reward_item(k, False) for k in levels]), middle,
              column("RightAdReward", COLUMN_X, [reward_item(k, True) for k in levels])]
    heads = node("ColumnHeads", rect((0.5, 1), (0, -6), (640, 50), pivot=(0.5, 1)), children=[
        node("FreeHead", rect(pos=(-COLUMN_X, 0), size=(200, 48)), [image("Community/plate_common", sliced=True)],
             [label("FreeHeadText", stretch(8, 0, 8, 0), "Free", "UIPassForm_FreeHead", size=26)]),
        node("VideoHead", rect(pos=(COLUMN_X, 0), size=(200, 48)), [image("Community/plate_epic", sliced=True)],
             [label("VideoHeadText", stretch(8, 0, 8, 0), "Video", "UIPassForm_VideoHead", size=26)]),
    ])
    buttons = node("RewardButtons", rect((0.5, 0), (0, 10), (640, 110), pivot=(0.5, 0)), children=[
        button("ClaimAllBtn", rect(pos=(-160, 0), size=(290, 104)), "primary",
               button_label("ClaimAllText", "Claim all")),
        button("ExpBuyBtn", rect(pos=(160, 0), size=(290, 104)), "video",
               button_label("ExpBuyText", "+100 EXP", size=28, left=60),
               [node("buyExpAdIcon", rect((0, 0.5), (46, 4), (48, 48)), [image("Icons/ad_icon", preserveAspect=True)]),
                node("buyExpAdTicketIcon", rect((0, 0.5), (46, 4), (52, 52)),
                     [image("Icons/ad_ticket_icon", preserveAspect=True)], active=False)]),
    ])
    reward_info = node("RewardInfo", stretch(20, 140, 20, 118), children=[
        heads,
        scroll_view("RewardScrollView", stretch(0, 126, 0, 60), height, ladder),
        buttons,
    ])
    task_info = node("TaskInfo", stretch(20, 140, 20, 118), children=[
        scroll_view("TaskScrollView", stretch(0, 0, 0, 0), 32 + len(missions) * 146,
                    [mission_row(i, m) for i, m in enumerate(missions)]),
    ], active=False)
    toggle = lambda name, x, text_name, value, on: node(
        name, rect(pos=(x, 0), size=(300, 100)),
        [image("Community/btn_secondary", sliced=True, raycast=True),
         {"type": "Toggle", "isOn": on, "graphic": f"{name}/Checked", "group": "BottomToggles"}],
        [node("Checked", stretch(), [image("Community/btn_gold", sliced=True)]),
         label(text_name, {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                           "anchoredPosition": [0, 4], "sizeDelta": [-30, -16]}, value, size=30)])
    toggles = node("BottomToggles", rect((0.5, 0), (0, 26), (640, 104), pivot=(0.5, 0)),
                   [{"type": "ToggleGroup", "allowSwitchOff": False}],
                   [toggle("RewardToggle", -160, "RewardText", "Rewards", True),
                    toggle("TaskToggle", 160, "TaskText", "Missions", False)])
    return form("UIPassForm", {"type": "UIPassForm"},
                popup_frame((700, 1460), "TitleText", "Battle Pass", None, "CloseBtn",
                            [reward_info, task_info, toggles], pos=(0, -10)))


def main():
    write("UIDailyTaskForm", daily_task_form())
    write("UIBlessForm", bless_form())
    write("UIPassForm", pass_form())


if __name__ == "__main__":
    main()
