#!/usr/bin/python3
"""Sprites of the workshop, dungeon-event and research pages: the atlases WorkshopForm and
DungeonEvents under assets/GameMain/Res/Atlas/ (a PNG sheet and an .atlas file each). Made the
way ui_generate.py makes the shared atlases, with its kit; run with Debian's python3-pil:

    /usr/bin/python3 tools/art/ui_workshop.py

The outputs are committed; run it again after changing the art."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ui_glyphs as G  # noqa: E402
import ui_kit as K  # noqa: E402
from ui_draw import (BLUE, BLUE_DARK, CREAM, CREAM_DARK, GOLD, GOLD_DARK, GREY, INK, NAVY, NAVY_LIGHT, RED,  # noqa: E402
                     RED_DARK, WHITE, darker, lighter)
from ui_generate import build  # noqa: E402


def info(pen):
    return [(pen.circle(0.5, 0.5, 0.46), BLUE), (pen.text("i", 0.5, 0.52, 0.7), WHITE)]


def coin_chest(pen):
    """An open chest with coins spilling over its rim."""
    parts = G.chest(G.Pen(pen.s, *G.box_of(pen, 0.05, 0.3, 0.95, 1.0)))
    for x, y, r in [(0.32, 0.3, 0.16), (0.6, 0.24, 0.17), (0.46, 0.12, 0.14), (0.78, 0.36, 0.13)]:
        parts += G.coin(G.Pen(pen.s, *G.box_of(pen, x - r, y - r, x + r, y + r)))
    return parts


def workshop():
    return {
        "category_attack": K.badge(96, RED, G.sword, shape="circle", glyph_scale=0.6),
        "category_defense": K.badge(96, BLUE, G.shield, shape="circle", glyph_scale=0.6),
        "category_income": K.badge(96, GOLD_DARK, G.coin, shape="circle", glyph_scale=0.6),
        "info_badge": K.icon(48, info, 0.9),
        "unlock_panel": K.panel(670, 210, body=NAVY_LIGHT, radius=26),
        "coin_chest": K.icon(220, coin_chest, 0.92),
    }


def dungeon_events():
    return {
        "event_ribbon": K.ribbon(260, 64, RED),
        "coming_soon_card": K.panel(680, 200, body=lighter(GREY, 0.1), radius=30),
        "event_cover": K.panel(680, 300, body=darker(NAVY, 0.3), radius=30),
        "research_cell": K.panel(680, 190, body=lighter(CREAM_DARK, 0.4), radius=24),
        "research_cover": K.panel(680, 190, body=darker(NAVY_LIGHT, 0.1), radius=24),
        "unit_tab_off": K.panel(124, 124, body=NAVY_LIGHT, radius=24),
        "unit_tab_on": K.panel(124, 124, body=lighter(GOLD, 0.2), border=INK, radius=24),
        "level_chip": K.plate(120, 44, darker(RED_DARK, 0.1)),
    }


ATLASES = {"WorkshopForm": workshop, "DungeonEvents": dungeon_events}


def main():
    for name, make in ATLASES.items():
        images = build(name, make)
        print(f"{name}: {len(images)} pictures")


if __name__ == "__main__":
    main()
