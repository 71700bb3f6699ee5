#!/usr/bin/python3
"""Generates the UI sprite atlases: one PNG sheet and one .atlas file per atlas under
assets/GameMain/Res/Atlas/, plus docs/ui-style-sheet.png (every sprite on one page, for the style
guide). Run from anywhere with Debian's python3 and python3-pil:

    /usr/bin/python3 tools/art/ui_generate.py

The outputs are committed; run it again after changing the art. BattleBg and UnitAtk are not
made here."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

import ui_glyphs as G  # noqa: E402
import ui_kit as K  # noqa: E402
from ui_draw import (BLUE, BLUE_DARK, BROWN, CREAM, CREAM_DARK, CYAN, FONT_BOLD, GOLD, GOLD_DARK, GREEN,  # noqa: E402
                     GREEN_DARK, GREY, GREY_DARK, INK, NAVY, NAVY_LIGHT, ORANGE, PURPLE, PURPLE_DARK, RED,
                     RED_DARK, TEAL, WHITE, darker, lighter)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ATLAS_DIR = os.path.join(ROOT, "assets", "GameMain", "Res", "Atlas")
PADDING = 2

QUALITY = {"common": (150, 160, 176), "rare": BLUE, "epic": PURPLE, "legendary": GOLD}
EPISODE_COLORS = [(200, 110, 80), (120, 170, 90), (210, 170, 90), (180, 140, 90), (140, 140, 160),
                  (150, 190, 220), (110, 130, 90), (80, 130, 180), (170, 90, 80), (100, 90, 140)]


def g(fn, *args):
    return lambda pen: fn(pen, *args)


def buttons():
    out = {}
    for style in K.BUTTON_COLORS:
        out[f"btn_{style}"] = K.button(240, 104, style)
        if style != "disabled":
            out[f"btn_{style}_pressed"] = K.button(240, 104, style, pressed=True)
    return out


def community():
    s = {}
    s.update(buttons())
    s["btn_green"] = "btn_primary"
    s["btn_green_pressed"] = "btn_primary_pressed"
    s["btn_yellow"] = "btn_gold"
    s["btn_yellow_pressed"] = "btn_gold_pressed"
    s["ui_anniu_hui"] = "btn_disabled"
    s["ui_anniu_lan_max"] = "btn_secondary"
    s["btn_close"] = K.round_button(80, "danger", G.cross_x)
    s["btn_back"] = K.round_button(88, "secondary", G.arrow_left)
    s["btn_settings"] = K.round_button(88, "secondary", g(G.gear, WHITE), 0.62)
    s["btn_play"] = K.round_button(88, "primary", G.triangle_right)
    s["panel_popup"] = K.panel(600, 400)
    s["panel_dark"] = K.panel(600, 400, body=NAVY, border=INK)
    s["panel_inset"] = K.inset(200, 120)
    s["panel_inset_dark"] = K.inset(200, 120, body=darker(NAVY, 0.2))
    s["cell_bg"] = K.panel(320, 140, body=lighter(CREAM_DARK, 0.4), radius=22)
    s["panel_title"] = K.ribbon(420, 96, ORANGE)
    s["tab_on"] = K.tab(180, 84, True)
    s["tab_off"] = K.tab(180, 84, False)
    s["toggle_on"] = K.toggle_track(120, 56, True)
    s["toggle_off"] = K.toggle_track(120, 56, False)
    s["toggle_knob"] = K.knob(56, WHITE)
    # The settings switches: on is the green track with the white knob, off the grey track with
    # the grey knob (ui_shengji_zong is the off track).
    s["sz_huagui"] = "toggle_on"
    s["sz_anniu_1"] = K.knob(56, GREY)
    s["sz_anniu_2"] = "toggle_knob"
    s["knob_green"] = K.knob(56, GREEN)
    s["checkbox_on"] = K.checkbox(56, True)
    s["checkbox_off"] = K.checkbox(56, False)
    s["slider_track"] = K.bar_back(240, 32)
    s["slider_fill"] = K.bar_fill(240, 32, GREEN)
    s["slider_handle"] = K.knob(64, WHITE)
    s["bar_back"] = "slider_track"
    for name, color in [("green", GREEN), ("gold", GOLD), ("blue", BLUE), ("red", RED), ("purple", PURPLE)]:
        s[f"bar_fill_{name}"] = K.bar_fill(240, 32, color)
    s["ui_shengji_zong"] = "toggle_off"
    s["plate_green_small"] = K.plate(120, 56, GREEN)
    for name, color in QUALITY.items():
        s[f"frame_{name}"] = K.frame(160, 200, color, glow=name in ("epic", "legendary"))
        s[f"plate_{name}"] = K.plate(140, 40, color)
    s["ui_tcdk_2"] = "frame_common"
    s["ui_tcdk_4"] = "frame_rare"
    s["ui_tcdk_5"] = "frame_epic"
    s["kpjm_dikuangbiaoti_shishi"] = "plate_epic"
    s["kpjm_dikuangbiaoti_xiyou"] = "plate_rare"
    s["ui_dengji_diban"] = K.plate(140, 40, NAVY_LIGHT)
    s["red_point"] = K.red_point(28)
    s["red_point_big"] = K.red_point(44)
    s["icon_lock"] = K.icon(64, G.lock)
    s["lock_small"] = K.icon(36, G.lock)
    s["finger"] = K.icon(128, G.finger, 0.9)
    s["arrow_left"] = K.icon(72, g(G.arrow_left, GOLD))
    s["arrow_right"] = K.icon(72, lambda pen: G.arrow_left(G.Pen(pen.s, pen.x0 + pen.w, pen.y0, pen.x0, pen.y0 + pen.h), GOLD))
    s["arrow_up"] = K.icon(72, g(G.arrow_up, GOLD))
    s["arrow_down"] = K.icon(72, lambda pen: G.arrow_up(G.Pen(pen.s, pen.x0, pen.y0 + pen.h, pen.x0 + pen.w, pen.y0), GOLD))
    s["check_mark"] = K.icon(64, G.check)
    s["star"] = K.icon(64, G.star)
    s["star_empty"] = K.icon(64, g(G.star, GREY))
    s["glow"] = K.glow(256)
    return s


def icons():
    s = {
        "icon_jinbi": K.icon(96, G.coin),
        "icon_zuanshi": K.icon(96, G.gem),
        "icon_yaoshi": K.icon(96, G.key),
        "icon_quan": K.icon(96, G.ticket),
        "icon_yaoshui": K.icon(96, G.potion),
        "icon_darou": K.icon(96, G.meat),
        "icon_darou_hui": K.icon(96, g(G.meat, GREY)),
        "award_icon": K.icon(96, G.gift),
        "ad_icon": K.icon(64, G.play),
        "ad_ticket_icon": K.icon(64, G.ticket),
        "icon_clock": K.icon(64, G.clock),
        "icon_card": K.icon(96, G.card),
        "icon_exp": K.icon(64, g(G.star, BLUE)),
        "icon_chest": K.icon(96, G.chest),
        "icon_trophy": K.icon(96, G.trophy),
    }
    return s


def unit_icons():
    s = {}
    for kind, (glyph, color) in G.UNIT_GLYPHS.items():
        s[f"ui_unit_{kind}"] = K.badge(128, color, glyph, shape="circle", glyph_scale=0.62)
    for n, glyph in G.ENEMY_GLYPHS.items():
        boss = n >= 10
        color = (120, 60, 70) if boss else (150, 90, 90)
        if n in (1, 2):
            color = (130, 110, 100)
        s[f"ui_enemy_{n}"] = K.badge(128, color, glyph, shape="circle", glyph_scale=0.62 if n != 1 else 0.5,
                                     rim=GOLD_DARK if boss else None)
    return s


def unit_skills():
    return {f"unit_skill_{kind}": K.badge(96, color, glyph, glyph_scale=0.64)
            for kind, (glyph, color) in G.UNIT_GLYPHS.items()}


def card_icons():
    s = {f"skill_{n}": K.badge(120, color, glyph) for n, (glyph, color) in G.CARD_GLYPHS.items()}
    s["card_frame"] = K.frame(160, 200, BLUE)
    return s


RESEARCH = {  # research id -> glyph; the badge takes the unit's colour
    1: G.sword, 2: G.heart, 3: G.burst, 4: G.shield, 5: G.shield_bubble, 6: g(G.flame, RED), 7: G.burst,
    8: G.stars_stun, 9: G.clock, 10: g(G.flame, GREEN), 11: g(G.arrow_up, GREEN), 12: G.cross, 13: g(G.heart, GREEN),
}
RESEARCH_ROWS = {101: (1, 2, 3, 4, 5), 201: (1, 2, 6, 7, 9), 301: (1, 2, 3, 8, 9), 401: (1, 2, 10, 11, 8, 9),
                 501: (1, 2, 12, 13)}

WORKSHOP = [G.sword, G.lightning, G.burst, g(G.burst, RED), G.chevrons, G.target, G.bow, g(G.burst, GOLD),
            g(G.chevrons, BLUE, 3), g(G.chevrons, BLUE), G.bow, g(G.chevrons, GREEN, 3), G.heart, g(G.heart, GREEN),
            G.shield, g(G.shield, BLUE_DARK), G.hammer, g(G.hammer, GREY_DARK), G.revive, G.coin, G.stack_coins,
            G.coin, G.stack_coins, G.meat, G.people, g(G.arrow_up, GOLD)]


def upgrade_icons():
    s = {}
    for first, glyphs in RESEARCH_ROWS.items():
        unit_color = G.UNIT_GLYPHS[first // 100][1]
        for i, key in enumerate(glyphs):
            s[f"research_{first + i}"] = K.badge(96, unit_color, RESEARCH[key], glyph_scale=0.62)
    for i, glyph in enumerate(WORKSHOP, start=1):
        color = RED if i <= 12 else BLUE if i <= 19 else GOLD_DARK
        s[f"workshop_{i}"] = K.badge(96, color, glyph, glyph_scale=0.62)
    return s


def gem_pile(count):
    def draw(pen):
        spots = {1: [(0.5, 0.5, 0.8)], 2: [(0.34, 0.56, 0.6), (0.64, 0.46, 0.66)],
                 3: [(0.28, 0.6, 0.52), (0.72, 0.6, 0.52), (0.5, 0.4, 0.62)]}[count]
        parts = []
        for x, y, k in spots:
            h = k / 2
            parts += G.gem(G.Pen(pen.s, *G.box_of(pen, x - h, y - h, x + h, y + h)))
        return parts
    return draw


def shop():
    def keys(pen):
        a = G.key(G.Pen(pen.s, *G.box_of(pen, 0.0, 0.1, 0.7, 0.8)))
        b = G.key(G.Pen(pen.s, *G.box_of(pen, 0.3, 0.22, 1.0, 0.92)), TEAL)
        return a + b

    def tickets(pen):
        a = G.ticket(G.Pen(pen.s, *G.box_of(pen, 0.0, 0.0, 0.8, 0.8)))
        b = G.ticket(G.Pen(pen.s, *G.box_of(pen, 0.2, 0.24, 1.0, 1.0)))
        return a + b
    return {
        "shop_gem_1": K.icon(160, gem_pile(1)),
        "shop_gem_2": K.icon(160, gem_pile(2)),
        "shop_gem_3": K.icon(160, gem_pile(3)),
        "shop_coin_1": K.icon(160, G.stack_coins),
        "shop_ticket_1": K.icon(160, keys),
        "shop_adticket_1": K.icon(160, tickets),
        "shop_bg": K.panel(700, 260, body=lighter(CREAM, 0.2), border=INK, radius=26),
        "best_value": K.ribbon(200, 56, RED),
    }


def pass_atlas():
    s = K.Sheet(700, 200)
    m = s.rrect(4, 4, 696, 190, 28)
    s.shadow(m, dy=4, blur=5, alpha=100)
    s.fill(m, INK)
    s.fill(s.rrect(8, 8, 692, 186, 24), lighter(PURPLE, 0.2), PURPLE_DARK)
    G.sticker(s, G.trophy(G.Pen(s, 540, 30, 680, 170)))
    banner = (s.result(), [48, 48, 48, 48])
    return {
        # The pass form draws a reached level with point 1 and a level ahead with point 2.
        "ui_pass_point_1": K.dot(40, GOLD),
        "ui_pass_point_2": K.dot(40, GREY),
        "pass_bar": K.bar_fill(300, 32, GOLD),
        "pass_bar_back": K.bar_back(300, 32),
        "pass_lock": K.icon(64, G.lock),
        "pass_banner": banner,
    }


def seven_days():
    return {
        "day_bg": K.panel(180, 220, body=lighter(CREAM, 0.1), radius=22),
        "day_bg_claimed": K.panel(180, 220, body=(200, 230, 190), radius=22),
        "day_7_bg": K.panel(380, 220, body=lighter(GOLD, 0.45), radius=22),
        "check_mark": K.icon(64, G.check),
    }


def bless():
    return {
        "bless_attack": K.badge(128, RED, G.sword, shape="circle"),
        "bless_health": K.badge(128, GREEN, G.heart, shape="circle"),
        "bless_income": K.badge(128, GOLD_DARK, G.coin, shape="circle"),
        "bless_panel": K.panel(600, 400),
        "bless_btn": K.button(240, 104, "video"),
    }


def dungeon():
    return {
        "dxc_tubiao_1": K.badge(160, PURPLE, G.tower, shape="circle"),
        "dxc_tubiao_2": K.badge(160, RED_DARK, G.skull, shape="circle", rim=GOLD_DARK),
        "dxc_dian_bai": K.dot(24, WHITE),
        "dxc_dian_lv": K.dot(24, GREEN),
        "dungeon_card": K.panel(680, 300, body=(96, 70, 140), radius=30),
        "boss_card": K.panel(680, 300, body=(130, 56, 60), radius=30),
    }


def main_form():
    tab_art = {"tab_shop": G.chest, "tab_card": G.card, "tab_battle": G.sword, "tab_dungeon": G.tower,
               "tab_workshop": g(G.gear, GREY)}
    s = {name: K.icon(110 if name != "tab_battle" else 130, glyph) for name, glyph in tab_art.items()}
    s["top_bar"] = K.bar_strip(750, 140, NAVY, top_edge=False)
    s["bottom_bar"] = K.bar_strip(750, 160, NAVY, top_edge=True)
    s["tab_selected"] = K.panel(150, 150, body=lighter(GOLD, 0.2), radius=26)
    s["currency_bg"] = K.plate(200, 56, darker(NAVY, 0.2))
    s["red_point"] = K.red_point(28)
    # The battle page's side buttons (share, online reward, seven-day login, pass, bless).
    side = {"side_share": (BLUE, G.people), "side_online": (TEAL, G.clock), "side_sign_in": (ORANGE, G.gift),
            "side_pass": (PURPLE, G.crown), "side_bless": (GREEN, G.star)}
    for name, (color, glyph) in side.items():
        s[name] = K.badge(112, color, glyph, shape="circle", glyph_scale=0.6, rim=INK)
    return s


def battle_form():
    return {
        "zdjm_anniu_shen": K.button(240, 104, "secondary"),
        "zdjm_anniu_shen_hui": K.button(240, 104, "disabled"),
        "zdjm_gem": K.icon(128, G.gem),
        "zdjm_meat": K.icon(128, G.meat),
        "btn_pause": K.round_button(96, "secondary", G.pause_bars),
        "btn_speed_up": K.button(160, 104, "gold", radius=24),
        "btn_speed_on": K.button(160, 104, "gold", pressed=True, radius=24),
        "speed_glyph": K.icon(72, g(G.chevrons, WHITE)),
        "panel_top": K.bar_strip(750, 160, NAVY, top_edge=False),
        "unit_slot": K.panel(120, 120, body=lighter(CREAM_DARK, 0.3), radius=20, shadow=False),
        "chest": K.icon(128, G.chest),
        # Battle screens: the spawn price's greyed meat at the unit cap.
        "icon_darou_hui": K.icon(96, g(G.meat, GREY)),
    }


def loading():
    def logo(pen):
        # A gold-rimmed blue shield with an upright sword.
        rim, _ = G.shield(pen, GOLD)[0]
        face = G.shield(G.Pen(pen.s, *G.box_of(pen, 0.1, 0.08, 0.9, 0.9)), BLUE)
        blade = pen.poly((0.5, 0.14), (0.57, 0.24), (0.57, 0.62), (0.43, 0.62), (0.43, 0.24))
        edge = pen.poly((0.5, 0.14), (0.57, 0.24), (0.57, 0.62), (0.5, 0.62))
        guard = pen.rrect(0.32, 0.6, 0.68, 0.67, 0.03)
        grip = pen.rrect(0.46, 0.66, 0.54, 0.8, 0.02)
        pommel = pen.circle(0.5, 0.82, 0.045)
        return [(rim, GOLD)] + face + [(blade, (236, 242, 250)), (edge, (190, 204, 224)), (guard, GOLD),
                                       (grip, BROWN), (pommel, GOLD)]
    return {
        "loading_bg": K.vertical_backdrop(250, 520, (64, 110, 200), (34, 40, 78)),
        "progress_back": K.bar_back(300, 40),
        "progress_fill": K.bar_fill(300, 40, GREEN),
        "logo": K.icon(256, logo, 0.9),
    }


def texture():
    return {
        "white": K.solid(16, WHITE),
        "black": K.solid(16, (0, 0, 0)),
        "gray": K.solid(16, (140, 140, 140)),
        "mask": K.solid(16, (0, 0, 0), 160),
        "shadow": K.soft_shadow(64),
    }


# The Episode atlas (bricks and the episode banner) is battle art: tools/art/battle_art.py makes it.
ATLASES = {
    "Community": community, "Icons": icons, "UnitIcon": unit_icons, "UnitSkill": unit_skills,
    "CardSkillIcon": card_icons, "UpgradeIcon": upgrade_icons, "Shop": shop, "Pass": pass_atlas,
    "SevenDaysLoginForm": seven_days, "BlessForm": bless, "DungeonForm": dungeon,
    "MainForm": main_form, "BattleForm": battle_form, "Loading": loading, "Texture": texture,
}


def pack(images, max_width):
    """Shelf packing, tallest first; returns {name: (x, y)} and the sheet size."""
    order = sorted(images, key=lambda n: (-images[n].height, -images[n].width, n))
    x = y = shelf = 0
    width = 0
    spots = {}
    for name in order:
        w, h = images[name].size
        if x + w + PADDING > max_width and x > 0:
            y += shelf + PADDING
            x = shelf = 0
        spots[name] = (x + PADDING, y + PADDING)
        x += w + PADDING
        shelf = max(shelf, h)
        width = max(width, x + PADDING)
    return spots, (width, y + shelf + 2 * PADDING)


def build(name, make):
    entries = make()
    drawn = {n: v for n, v in entries.items() if not isinstance(v, str)}
    images = {n: v[0] for n, v in drawn.items()}
    widest = max(im.width for im in images.values())
    spots, size = pack(images, max(1024, widest + 2 * PADDING))
    sheet = Image.new("RGBA", size, (0, 0, 0, 0))
    for n, im in images.items():
        sheet.paste(im, spots[n])
    png = f"{name}.png"
    sheet.save(os.path.join(ATLAS_DIR, png), optimize=True)
    sprites = []
    for n, v in entries.items():
        source = v if isinstance(v, str) else n
        im, border = drawn[source]
        x, y = spots[source]
        entry = {"name": n, "rect": [x, y, im.width, im.height]}
        if border:
            entry["border"] = border
        sprites.append(entry)
    with open(os.path.join(ATLAS_DIR, f"{name}.atlas"), "w") as f:
        f.write('{\n  "name": "%s",\n  "texture": "%s",\n  "pixelsPerUnit": 100,\n  "sprites": [\n' % (name, png))
        f.write(",\n".join("    " + json.dumps(e) for e in sprites))
        f.write("\n  ]\n}\n")
    return images


def contact_sheet(all_images, path):
    """Every sprite with its name, on the kit's backdrop: the picture the style guide shows."""
    font = ImageFont.truetype(FONT_BOLD, 12)
    cell_w, cell_h, cols = 150, 150, 10
    names = [(a, n) for a, imgs in all_images.items() for n in imgs if imgs[n].width <= 300]
    rows = (len(names) + cols - 1) // cols
    page = Image.new("RGBA", (cols * cell_w, rows * cell_h), (58, 66, 104, 255))
    d = ImageDraw.Draw(page)
    for i, (atlas, n) in enumerate(names):
        im = all_images[atlas][n]
        scale = min(1.0, 120 / im.width, 110 / im.height)
        im = im.resize((max(1, int(im.width * scale)), max(1, int(im.height * scale))), Image.LANCZOS)
        cx, cy = (i % cols) * cell_w, (i // cols) * cell_h
        page.alpha_composite(im, (cx + (cell_w - im.width) // 2, cy + 8 + (110 - im.height) // 2))
        d.text((cx + cell_w // 2, cy + cell_h - 14), n, font=font, fill=(255, 255, 255, 255), anchor="mm")
    page.save(path, optimize=True)


def main():
    all_images = {}
    for name, make in ATLASES.items():
        all_images[name] = build(name, make)
        print(f"{name}: {len(all_images[name])} pictures")
    if "--sheet" in sys.argv:
        contact_sheet(all_images, sys.argv[sys.argv.index("--sheet") + 1])


if __name__ == "__main__":
    main()
