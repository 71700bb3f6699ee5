"""Battle backgrounds (atlas BattleBg, sprites bg_1 .. bg_10, one per episode theme) and the unit
attack icons (atlas UnitAtk, atk_1 .. atk_7). A background is 400 x 800 pixels at 50 pixels per
world unit: 8 x 16 world units, more than the battle camera ever shows. They are soft (gradients,
blurred patches, low-contrast marks), so the units and effects drawn on them stay readable, and
they stand the camera's enlargement. Decorations come from a fixed seed: re-running gives the
same images.
"""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

from battle_common import OUTLINE, AtlasBuilder, Canvas, mix, shade

W, H = 400, 800

# name, top colour, bottom colour, patch colour, mark colour, mark kind
THEMES = [
    ("Meadow", (92, 148, 78), (78, 132, 66), (110, 165, 90), (240, 230, 120), "flowers"),
    ("Hills", (116, 158, 92), (96, 138, 78), (88, 128, 70), (70, 110, 60), "tufts"),
    ("Dunes", (214, 188, 128), (196, 168, 110), (226, 202, 146), (170, 140, 90), "waves"),
    ("Savanna", (200, 180, 112), (180, 158, 96), (170, 150, 80), (120, 140, 70), "bushes"),
    ("Quarry", (150, 148, 156), (128, 126, 134), (165, 162, 170), (95, 92, 100), "cracks"),
    ("Snowfield", (222, 230, 240), (200, 212, 228), (235, 242, 250), (160, 185, 215), "ice"),
    ("Marsh", (104, 120, 84), (88, 104, 72), (60, 95, 90), (130, 150, 90), "puddles"),
    ("Coast", (206, 192, 150), (190, 176, 134), (184, 170, 128), (240, 240, 230), "shore"),
    ("Badlands", (156, 96, 78), (132, 78, 64), (170, 110, 88), (90, 50, 40), "cracks"),
    ("Night", (58, 64, 92), (44, 48, 72), (70, 78, 110), (170, 230, 160), "fireflies"),
]


def gradient(top, bottom):
    img = Image.new("RGBA", (W, H))
    d = ImageDraw.Draw(img)
    for y in range(H):
        d.line([(0, y), (W, y)], fill=mix(top, bottom, y / (H - 1)))
    return img


def background(index, theme):
    _, top, bottom, patch, mark, kind = theme
    rng = random.Random(1000 + index)
    img = gradient(top, bottom)
    # Soft patches: blurred ellipses.
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    for _ in range(26):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        rx, ry = rng.uniform(30, 90), rng.uniform(20, 60)
        d.ellipse([x - rx, y - ry, x + rx, y + ry], fill=patch + (rng.randint(60, 120),))
    img.alpha_composite(layer.filter(ImageFilter.GaussianBlur(18)))
    # A lighter lane down the middle: where the armies meet.
    lane = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    ImageDraw.Draw(lane).rectangle([W * 0.18, 0, W * 0.82, H], fill=(255, 255, 255, 22))
    img.alpha_composite(lane.filter(ImageFilter.GaussianBlur(30)))
    # Marks of the theme.
    marks = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(marks)
    if kind == "shore":
        for i in range(6):
            y = 60 + i * 22
            pts = [(x, y + 8 * math.sin(x / 30 + i)) for x in range(0, W + 10, 10)]
            d.line(pts, fill=mark + (90 - i * 10,), width=3)
        sea = Image.new("RGBA", (W, H), (0, 0, 0, 0))
        ImageDraw.Draw(sea).rectangle([0, 0, W, 60], fill=(90, 140, 170, 230))
        img.alpha_composite(sea.filter(ImageFilter.GaussianBlur(10)))
    for _ in range(140):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        a = rng.randint(50, 110)
        if kind == "flowers":
            d.ellipse([x - 1.2, y - 1.2, x + 1.2, y + 1.2], fill=mark + (a,))
        elif kind in ("tufts", "bushes"):
            for k in range(3):
                d.line([(x, y), (x + (k - 1) * 4, y - 7)], fill=mark + (a,), width=2)
            if kind == "bushes" and rng.random() < 0.15:
                d.ellipse([x - 9, y - 7, x + 9, y + 7], fill=shade(mark, 0.8)[:3] + (a,))
        elif kind == "waves":
            d.arc([x - 20, y - 6, x + 20, y + 6], 200, 340, fill=mark + (a,), width=2)
        elif kind == "cracks":
            pts = [(x, y)]
            for _ in range(3):
                x, y = x + rng.uniform(-12, 12), y + rng.uniform(-12, 12)
                pts.append((x, y))
            d.line(pts, fill=mark + (a,), width=1)
        elif kind == "ice":
            d.ellipse([x - 14, y - 5, x + 14, y + 5], fill=mark + (a - 20,))
        elif kind == "puddles":
            if rng.random() < 0.2:
                d.ellipse([x - 22, y - 9, x + 22, y + 9], fill=patch + (a + 40,))
            else:
                d.line([(x, y), (x, y - 6)], fill=mark + (a,), width=2)
        elif kind == "fireflies":
            d.ellipse([x - 1.5, y - 1.5, x + 1.5, y + 1.5], fill=mark + (a + 80,))
        elif kind == "shore":
            if y > 80:
                d.ellipse([x - 1.5, y - 1.5, x + 1.5, y + 1.5], fill=shade(patch, 1.2)[:3] + (a,))
    img.alpha_composite(marks.filter(ImageFilter.GaussianBlur(0.6)))
    if kind == "fireflies":
        glow = marks.filter(ImageFilter.GaussianBlur(4))
        img.alpha_composite(glow)
    # Vignette: darker edges keep the eye on the field.
    vignette = Image.new("L", (W, H), 0)
    ImageDraw.Draw(vignette).rectangle([24, 24, W - 24, H - 24], fill=255)
    vignette = vignette.filter(ImageFilter.GaussianBlur(40))
    dark = Image.new("RGBA", (W, H), (0, 0, 0, 90))
    dark.putalpha(vignette.point(lambda v: int(90 * (1 - v / 255))))
    img.alpha_composite(dark)
    return img


def unit_icons(idle_frames):
    """atk_N: the unit kind's figure on a round badge (warrior, archer, blade, wizard, healer,
    thief, flame thrower)."""
    order = ["UnitWarrior", "UnitArcher", "UnitBlade", "UnitWizard", "UnitHealer", "UnitThief", "UnitFlameThrower"]
    builder = AtlasBuilder("UnitAtk", 100)
    for i, entity in enumerate(order):
        c = Canvas(80)
        c.circle(0, 0, 0.92, (48, 56, 84), (230, 200, 120), 0.1)
        icon = c.finish()
        figure = idle_frames[entity].resize((84, 84), Image.LANCZOS)
        icon.alpha_composite(figure, (-2, -2))
        builder.add("atk_%d" % (i + 1), icon)
    print(builder.name, builder.write())


def build(idle_frames=None):
    builder = AtlasBuilder("BattleBg", 50, max_width=W * 5 + 10, padding=2)
    for i, theme in enumerate(THEMES):
        builder.add("bg_%d" % (i + 1), background(i, theme))
    print(builder.name, builder.write())
    if idle_frames:
        unit_icons(idle_frames)


if __name__ == "__main__":
    import battle_units
    build(battle_units.build())
