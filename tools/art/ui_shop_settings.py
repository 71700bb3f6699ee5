#!/usr/bin/python3
"""Generates the ShopSettings atlas: the pictures of the shop's offers and of the settings,
rating and share popups (pack art, the speed gift, the music, sound, language and share icons).
Run from anywhere with Debian's python3 and python3-pil:

    /usr/bin/python3 tools/art/ui_shop_settings.py

It writes assets/GameMain/Res/Atlas/ShopSettings.png and .atlas with ui_generate's packer; the
outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ui_generate  # noqa: E402
import ui_glyphs as G  # noqa: E402
import ui_kit as K  # noqa: E402
from ui_draw import (BLUE, CYAN, GOLD, GOLD_DARK, GREEN, GREEN_DARK, ORANGE, PURPLE, RED, TEAL,  # noqa: E402
                     WHITE, lighter, union)


def music_note(pen, color=WHITE):
    head1 = pen.ellipse(0.14, 0.66, 0.42, 0.88)
    head2 = pen.ellipse(0.56, 0.56, 0.84, 0.78)
    stem1 = pen.rrect(0.34, 0.2, 0.42, 0.78, 0.02)
    stem2 = pen.rrect(0.76, 0.1, 0.84, 0.68, 0.02)
    beam = pen.poly((0.34, 0.2), (0.84, 0.1), (0.84, 0.24), (0.34, 0.34))
    return [(union(head1, head2, stem1, stem2, beam), color)]


def speaker(pen, color=WHITE):
    box = pen.rrect(0.1, 0.38, 0.3, 0.62, 0.03)
    cone = pen.poly((0.26, 0.38), (0.52, 0.16), (0.52, 0.84), (0.26, 0.62))
    wave1 = pen.arc(0.52, 0.5, 0.18, -50, 50, 0.07)
    wave2 = pen.arc(0.52, 0.5, 0.32, -50, 50, 0.07)
    return [(union(box, cone), color), (union(wave1, wave2), color)]


def globe(pen, color=WHITE):
    from PIL import ImageChops
    ring = ImageChops.subtract(pen.circle(0.5, 0.5, 0.42), pen.circle(0.5, 0.5, 0.34))
    meridian = ImageChops.subtract(pen.ellipse(0.32, 0.08, 0.68, 0.92), pen.ellipse(0.39, 0.15, 0.61, 0.85))
    bands = union(pen.rrect(0.1, 0.46, 0.9, 0.54, 0.0), pen.rrect(0.2, 0.27, 0.8, 0.33, 0.0),
                  pen.rrect(0.2, 0.67, 0.8, 0.73, 0.0))
    axis = pen.rrect(0.46, 0.1, 0.54, 0.9, 0.0)
    return [(union(ring, meridian, bands, axis), color)]


def share(pen, color=WHITE):
    dots = union(pen.circle(0.74, 0.22, 0.13), pen.circle(0.26, 0.5, 0.13), pen.circle(0.74, 0.78, 0.13))
    links = union(pen.lines(0.07, (0.74, 0.22), (0.26, 0.5)), pen.lines(0.07, (0.26, 0.5), (0.74, 0.78)))
    return [(union(dots, links), color)]


def stopwatch(pen):
    body = pen.circle(0.5, 0.56, 0.38)
    face = pen.circle(0.5, 0.56, 0.29)
    crown = pen.rrect(0.42, 0.08, 0.58, 0.2, 0.03)
    hands = pen.lines(0.06, (0.5, 0.34), (0.5, 0.56), (0.68, 0.66))
    return [(union(body, crown), GOLD), (face, (255, 250, 236)), (hands, RED)]


def speed_gift(pen):
    return stopwatch(G.Pen(pen.s, *G.box_of(pen, 0.0, 0.0, 0.78, 0.78))) + \
        G.chevrons(G.Pen(pen.s, *G.box_of(pen, 0.5, 0.5, 1.0, 1.0)), ORANGE)


def starter_pack(pen):
    gift = G.gift(G.Pen(pen.s, *G.box_of(pen, 0.05, 0.15, 0.75, 0.95)))
    gems = G.gem(G.Pen(pen.s, *G.box_of(pen, 0.52, 0.02, 0.98, 0.48)))
    return gift + gems


def epic_pack(pen):
    chest = G.chest(G.Pen(pen.s, *G.box_of(pen, 0.04, 0.2, 0.8, 0.96)))
    crown = G.crown(G.Pen(pen.s, *G.box_of(pen, 0.5, 0.0, 0.98, 0.44)))
    return chest + crown


def shop_settings():
    return {
        "pack_starter": K.badge(220, GREEN, starter_pack, shape="circle", glyph_scale=0.72),
        "pack_epic": K.badge(220, PURPLE, epic_pack, shape="circle", glyph_scale=0.72, rim=GOLD_DARK),
        "speed_gift": K.badge(220, BLUE, speed_gift, shape="circle", glyph_scale=0.72),
        "icon_music": K.badge(96, GREEN_DARK, music_note, shape="circle", glyph_scale=0.6),
        "icon_sound": K.badge(96, TEAL, speaker, shape="circle", glyph_scale=0.6),
        "icon_language": K.badge(96, BLUE, globe, shape="circle", glyph_scale=0.64),
        "icon_share": K.badge(160, ORANGE, share, shape="circle", glyph_scale=0.6),
        "icon_rate": K.badge(160, GOLD, G.star, shape="circle", glyph_scale=0.7),
        "icon_privacy": K.badge(96, lighter(PURPLE, 0.1), G.shield, shape="circle", glyph_scale=0.6),
        "share_gems": K.icon(160, ui_generate.gem_pile(2)),
        "login_gift": K.badge(160, RED, G.gift, shape="circle", glyph_scale=0.68, rim=GOLD_DARK),
        "glow_gold": K.glow(160, lighter(GOLD, 0.3)),
        "tag_free": K.plate(120, 44, GREEN),
        "tag_bonus": K.plate(120, 44, PURPLE),
        "day_cell": K.panel(620, 156, body=lighter(CYAN, 0.82), radius=24),
        "day_cell_frame": K.panel(636, 172, body=lighter(GOLD, 0.3), border=GOLD_DARK, radius=30),
    }


def main():
    images = ui_generate.build("ShopSettings", shop_settings)
    print(f"ShopSettings: {len(images)} pictures")


if __name__ == "__main__":
    main()
