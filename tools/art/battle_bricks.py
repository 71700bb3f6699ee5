"""The map's bricks, one look per episode theme (atlas Episode: brick_1 .. brick_10 at 64 px,
bigbrick_1 .. bigbrick_10 at 128 px, 100 px per world unit, so a brick fills a 0.6 grid cell and a
big brick its 2 x 2 cells), seen from above: stone blocks with mortar, bevels and the theme's
colour; big bricks are bound with iron. The atlas also keeps the episode banner of the battle
page (a rounded panel, nine-sliced by its 32 px border).
"""
import os
import random

from battle_common import ATLAS_DIR, OUTLINE, AtlasBuilder, Canvas, shade

# Stone colour and accent per episode theme (see battle_backgrounds.THEMES).
STONES = [
    ((150, 150, 140), (110, 160, 90)),   # meadow: grey stone, moss
    ((140, 135, 120), (90, 130, 70)),    # hills
    ((215, 180, 120), (180, 140, 90)),   # dunes: sandstone
    ((190, 150, 100), (140, 120, 60)),   # savanna: clay
    ((120, 120, 130), (90, 90, 100)),    # quarry: granite
    ((200, 225, 245), (150, 190, 230)),  # snowfield: ice
    ((110, 120, 100), (80, 120, 100)),   # marsh: wet stone
    ((225, 215, 190), (120, 170, 190)),  # coast: shell stone
    ((170, 90, 70), (110, 50, 40)),      # badlands: red clay
    ((80, 80, 110), (150, 230, 170)),    # night: dark stone, glowing runes
]


def brick(stone, accent, seed):
    rng = random.Random(seed)
    c = Canvas(64)
    c.rect(0, 0, 1.86, 1.86, 0, shade(stone, 0.7), OUTLINE, 0.08)
    c.rect(-0.04, 0.04, 1.66, 1.66, 0, stone, None)
    # Mortar lines: two courses of two and three stones.
    mortar = shade(stone, 0.62)
    c.line([(-0.82, 0.0), (0.82, 0.0)], mortar, 0.07)
    c.line([(0.1, 0.0), (0.1, 0.82)], mortar, 0.07)
    c.line([(-0.35, 0.0), (-0.35, -0.82)], mortar, 0.07)
    c.line([(0.4, 0.0), (0.4, -0.82)], mortar, 0.07)
    c.line([(-0.82, 0.82), (0.82, 0.82)], shade(stone, 1.3), 0.07)  # lit top edge
    for _ in range(5):
        x, y = rng.uniform(-0.7, 0.7), rng.uniform(-0.7, 0.7)
        c.circle(x, y, rng.uniform(0.04, 0.09), accent + (150,), None)
    return c.finish()


def big_brick(stone, accent, seed):
    rng = random.Random(seed)
    c = Canvas(128)
    c.rect(0, 0, 1.9, 1.9, 0, shade(stone, 0.65), OUTLINE, 0.06)
    c.rect(-0.03, 0.03, 1.76, 1.76, 0, shade(stone, 0.95), None)
    for x in (-0.45, 0.45):
        for y in (-0.45, 0.45):
            c.rect(x, y, 0.8, 0.8, 0, stone, shade(stone, 0.6), 0.04)
            c.line([(x - 0.36, y + 0.36), (x + 0.36, y + 0.36)], shade(stone, 1.3), 0.04)
    iron = (70, 70, 80)
    c.rect(0, 0, 1.9, 0.16, 0, iron, OUTLINE, 0.03)
    c.rect(0, 0, 0.16, 1.9, 0, iron, OUTLINE, 0.03)
    for x, y in ((-0.8, 0), (0.8, 0), (0, -0.8), (0, 0.8), (0, 0)):
        c.circle(x, y, 0.07, (170, 170, 180), OUTLINE, 0.025)
    for _ in range(8):
        x, y = rng.uniform(-0.8, 0.8), rng.uniform(-0.8, 0.8)
        c.circle(x, y, rng.uniform(0.03, 0.07), accent + (150,), None)
    return c.finish()


def banner():
    c = Canvas(600, 120)
    w, h = 600 * 4, 120 * 4
    c.d.rounded_rectangle([0, 0, w - 1, h - 1], radius=96, fill=(28, 30, 44, 255))
    c.d.rounded_rectangle([12, 12, w - 13, h - 13], radius=84, fill=(40, 44, 60, 255), outline=(90, 100, 140, 255),
                          width=8)
    return c.finish()


def build():
    builder = AtlasBuilder("Episode", 100)
    for i, (stone, accent) in enumerate(STONES):
        builder.add("brick_%d" % (i + 1), brick(stone, accent, 10 + i))
        builder.add("bigbrick_%d" % (i + 1), big_brick(stone, accent, 50 + i))
    builder.add("episode_banner", banner())
    width, height = builder.write()
    # The banner keeps its nine-slice border.
    path = os.path.join(ATLAS_DIR, "Episode.atlas")
    with open(path) as f:
        text = f.read()
    text = text.replace('"name": "episode_banner",', '"name": "episode_banner", "border": [32, 32, 32, 32],')
    with open(path, "w") as f:
        f.write(text)
    print(builder.name, (width, height))


if __name__ == "__main__":
    build()
