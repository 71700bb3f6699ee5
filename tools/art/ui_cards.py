#!/usr/bin/python3
"""Generates the card-skill screens' atlas "CardSkillForm" (assets/GameMain/Res/Atlas/
CardSkillForm.png and .atlas): the blind box of the draw result (its frames are drawn by the
"BlindBox" skeleton), the summon banner of the card page, the empty and locked equip slots and
the card marks. Run from anywhere with Debian's python3 and python3-pil:

    /usr/bin/python3 tools/art/ui_cards.py

The outputs are committed; run it again after changing the art."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ui_glyphs as G  # noqa: E402
import ui_kit as K  # noqa: E402
from ui_draw import (CREAM, CREAM_DARK, GOLD, GOLD_DARK, GREEN, INK, NAVY, NAVY_LIGHT, PURPLE,  # noqa: E402
                     PURPLE_DARK, RED, WHITE, Sheet, darker, grow, lighter, union)
from ui_generate import build  # noqa: E402


def box_parts(pen, open_lid):
    """A gift box in purple and gold with a question mark; open, the lid rises and tips back."""
    body = pen.rrect(0.14, 0.46, 0.86, 0.92, 0.06)
    band_v = pen.rrect(0.44, 0.46, 0.56, 0.92, 0.0)
    mark = pen.text("?", 0.5, 0.7, 0.3)
    if open_lid:
        lid = pen.poly((0.08, 0.2), (0.86, 0.06), (0.9, 0.22), (0.12, 0.36))
        lid_band = pen.poly((0.44, 0.14), (0.56, 0.12), (0.6, 0.27), (0.48, 0.29))
        bow = union(pen.circle(0.4, 0.1, 0.07), pen.circle(0.58, 0.07, 0.07))
        return [(body, PURPLE), (band_v, GOLD), (mark, WHITE), (lid, lighter(PURPLE, 0.15)), (lid_band, GOLD),
                (bow, GOLD)]
    lid = pen.rrect(0.08, 0.32, 0.92, 0.5, 0.05)
    lid_band = pen.rrect(0.44, 0.32, 0.56, 0.5, 0.0)
    bow = union(pen.circle(0.4, 0.26, 0.08), pen.circle(0.6, 0.26, 0.08), pen.circle(0.5, 0.3, 0.05))
    return [(body, PURPLE), (band_v, GOLD), (mark, WHITE), (lid, lighter(PURPLE, 0.15)), (lid_band, GOLD), (bow, GOLD)]


def blind_box(open_lid):
    size = 320
    s = Sheet(size, size)
    if open_lid:
        # Light pours out of the open box.
        beam = s.poly([(size * 0.2, size * 0.5), (size * 0.8, size * 0.5), (size * 0.98, 0), (size * 0.02, 0)])
        s.fill(beam, lighter(GOLD, 0.6), alpha=150)
        s.fill(s.ellipse(size * 0.16, size * 0.4, size * 0.84, size * 0.56), WHITE, alpha=200)
    G.sticker(s, box_parts(G.Pen(s, 16, 16, size - 16, size - 16), open_lid))
    return s.result(), None


def rays(size=480):
    """Soft gold rays behind the box."""
    import math
    s = Sheet(size, size)
    c = size / 2
    parts = []
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        parts.append(s.poly([(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)),
                             (c + c * math.cos(a1), c + c * math.sin(a1))]))
    from PIL import ImageFilter
    m = union(*parts).filter(ImageFilter.GaussianBlur(12))
    s.fill(m, lighter(GOLD, 0.5), alpha=150)
    s.fill(s.circle(c, c, size * 0.22).filter(ImageFilter.GaussianBlur(20)), WHITE, alpha=170)
    return s.result(), None


def summon_banner(w=660, h=250):
    """The draw area's banner: a purple panel with three fanned cards and sparkles."""
    s = Sheet(w, h)
    outer = s.rrect(6, 4, w - 6, h - 12, 30)
    s.shadow(outer, dy=6, blur=6, alpha=110)
    s.fill(outer, INK)
    s.fill(s.rrect(10, 8, w - 10, h - 16, 26), lighter(PURPLE, 0.15), PURPLE_DARK)
    s.fill(s.rrect(16, 14, w - 16, h * 0.36, 20), WHITE, alpha=36)
    for x, y, r in [(60, 50, 8), (120, 190, 6), (w - 70, 60, 9), (w - 150, 200, 6), (w / 2 + 150, 40, 5)]:
        s.fill(s.poly(G.star_points(x, y, r * 2, r * 0.8, n=4, rot=0)), WHITE, alpha=190)
    for dx, color in [(-120, (66, 148, 240)), (120, (150, 160, 176)), (0, PURPLE)]:
        cx = w / 2 + dx
        G.sticker(s, G.card(G.Pen(s, cx - 70, 30, cx + 70, 210), color))
    return s.result(), [48, 48, 48, 48]


def slot_add(size=120):
    """An empty equip slot: a cream well with a green plus."""
    s = Sheet(size, size)
    s.fill(s.rrect(4, 4, size - 4, size - 4, 20), darker(CREAM_DARK, 0.2))
    s.fill(s.rrect(8, 10, size - 8, size - 8, 17), CREAM_DARK, lighter(CREAM_DARK, 0.3))
    G.sticker(s, G.cross(G.Pen(s, size * 0.3, size * 0.3, size * 0.7, size * 0.7), GREEN), outline=2.5)
    return s.result(), [26, 26, 26, 26]


def slot_lock(size=120):
    """The locked slot on sale: a navy well with a lock."""
    s = Sheet(size, size)
    s.fill(s.rrect(4, 4, size - 4, size - 4, 20), INK)
    s.fill(s.rrect(8, 8, size - 8, size - 8, 17), NAVY_LIGHT, NAVY)
    G.sticker(s, G.lock(G.Pen(s, size * 0.3, size * 0.16, size * 0.7, size * 0.56), GOLD), outline=2.5)
    return s.result(), [26, 26, 26, 26]


def new_badge(w=84, h=40):
    s = Sheet(w, h)
    m = s.rrect(2, 2, w - 2, h - 4, 12)
    s.shadow(m, dy=2, blur=2, alpha=90)
    s.fill(grow(m, 1), INK)
    s.fill(m, lighter(RED, 0.3), RED)
    s.fill(s.text_mask("NEW", w / 2, h / 2 - 1, 22), WHITE)
    return s.result(), None


def equipped_tag(size=48):
    s = Sheet(size, size)
    c = size / 2
    s.fill(s.circle(c, c, c - 1), INK)
    s.fill(s.circle(c, c, c - 4), lighter(GREEN, 0.3), GREEN)
    G.sticker(s, G.check(G.Pen(s, 10, 10, size - 10, size - 10), WHITE), outline=1.5, shadow=False, gloss=False)
    return s.result(), None


def upgrade_arrow(size=56):
    s = Sheet(size, size)
    G.sticker(s, G.arrow_up(G.Pen(s, 6, 4, size - 6, size - 6), GREEN))
    return s.result(), None


def strip_back(w=560, h=170):
    """The well behind the slot strip."""
    s = Sheet(w, h)
    s.fill(s.rrect(1, 1, w - 1, h - 1, 22), darker(NAVY, 0.3))
    s.fill(s.rrect(1, 5, w - 1, h - 1, 22), darker(NAVY, 0.1))
    return s.result(), [28, 28, 28, 28]


def card_skill_form():
    return {
        "blindbox_closed": blind_box(False),
        "blindbox_open": blind_box(True),
        "blindbox_rays": rays(),
        "summon_banner": summon_banner(),
        "slot_add": slot_add(),
        "slot_lock": slot_lock(),
        "new_badge": new_badge(),
        "equipped_tag": equipped_tag(),
        "upgrade_arrow": upgrade_arrow(),
        "strip_back": strip_back(),
        "gold_plate": K.plate(140, 40, GOLD_DARK),
    }


def main():
    images = build("CardSkillForm", card_skill_form)
    print(f"CardSkillForm: {len(images)} pictures")


if __name__ == "__main__":
    main()
