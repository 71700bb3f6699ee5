#!/usr/bin/python3
"""Generates the "TaskPass" atlas: the sprites of the daily-task banner, the battle-pass ladder
and the bless cells that the shared atlases do not hold. Run with Debian's python3-pil:

    /usr/bin/python3 tools/art/ui_tasks.py

It writes assets/GameMain/Res/Atlas/TaskPass.png and TaskPass.atlas (committed)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ui_generate  # noqa: E402
import ui_glyphs as G  # noqa: E402
import ui_kit as K  # noqa: E402
from ui_draw import (CREAM, GOLD, GOLD_DARK, GREEN, INK, NAVY, PURPLE, WHITE, Sheet, darker,  # noqa: E402
                     lighter)


def banner(w, h):
    """A white pill the banner tints: translucent black for a task in progress, green when done."""
    s = Sheet(w, h)
    r = h / 2 - 2
    s.fill(s.rrect(1, 1, w - 1, h - 1, r), WHITE, alpha=235)
    s.fill(s.rrect(5, 5, w - 5, h - 5, r - 4), WHITE)
    b = int(r) + 2
    return s.result(), [b, b, b, b]


def shade(w, h):
    """The dark veil over a pass reward that is not reached yet."""
    s = Sheet(w, h)
    s.fill(s.rrect(2, 2, w - 2, h - 2, 20), INK, alpha=150)
    return s.result(), [24, 24, 24, 24]


def column_fill(w, h, color):
    """A vertical bar fill that keeps its look when stretched along its length."""
    s = Sheet(w, h)
    s.fill(s.rrect(0, -20, w, h + 20, w / 2), darker(color, 0.12))
    s.fill(s.rrect(w * 0.2, -20, w * 0.55, h + 20, w * 0.15), lighter(color, 0.45))
    return s.result(), None


def column_track(w, h):
    s = Sheet(w, h)
    r = w / 2
    s.fill(s.rrect(0, 0, w, h, r), INK)
    s.fill(s.rrect(3, 3, w - 3, h - 3, r - 3), darker(NAVY, 0.25), NAVY)
    b = int(r) + 1
    return s.result(), [b, b, b, b]


def level_point(size, color):
    """A pass level's point on the bar: a round badge with room for its number."""
    s = Sheet(size, size)
    c = size / 2
    outer = s.circle(c, c, c - 2)
    s.shadow(outer, dy=2, blur=2, alpha=90)
    s.fill(outer, INK)
    s.fill(s.circle(c, c, c - 5), lighter(color, 0.35), darker(color, 0.05))
    return s.result(), None


def tasks_atlas():
    return {
        "task_banner": banner(240, 120),
        "reward_shade": shade(160, 160),
        "exp_fill_v": column_fill(24, 200, GOLD),
        "exp_track_v": column_track(36, 200),
        "level_point_on": level_point(72, GOLD),
        "level_point_off": level_point(72, (150, 150, 165)),
        "reward_cell": K.panel(220, 180, body=CREAM, radius=26),
        "reward_cell_video": K.panel(220, 180, body=lighter(PURPLE, 0.72), radius=26),
        "mission_row": K.panel(640, 150, body=CREAM, radius=26),
        "bless_cell_active": K.panel(640, 300, body=lighter(GOLD, 0.55), border=GOLD_DARK, radius=30),
        "bless_cell": K.panel(640, 300, body=CREAM, radius=30),
        "task_scroll": K.icon(96, G.star),
        "claim_check": K.badge(72, GREEN, G.check, shape="circle"),
    }


def main():
    ui_generate.build("TaskPass", tasks_atlas)
    print("TaskPass written")


if __name__ == "__main__":
    main()
