"""Glyphs of the UI icons. Each glyph returns the parts of a sticker, [(mask, colour), ...] in
draw order, laid out in a box of the sheet given in unit coordinates (0..1 across the box).
`sticker` then draws them the one way every icon is drawn: a soft shadow, an ink outline
around the whole silhouette, each part in a light-to-base gradient and a gloss on top."""
import math

from ui_draw import (BLUE, BLUE_DARK, BROWN, BROWN_DARK, CREAM, CYAN, CYAN_DARK, GOLD, GOLD_DARK, GREEN,
                     GREEN_DARK, GREY, GREY_DARK, INK, ORANGE, ORANGE_DARK, PINK, PURPLE, PURPLE_DARK, RED, RED_DARK, TEAL,
                     WHITE, darker, grow, intersect, lighter, union)


class Pen:
    """Maps unit coordinates of a box to sheet pixels."""

    def __init__(self, sheet, x0, y0, x1, y1):
        self.s, self.x0, self.y0, self.w, self.h = sheet, x0, y0, x1 - x0, y1 - y0

    def p(self, x, y):
        return (self.x0 + x * self.w, self.y0 + y * self.h)

    def k(self, v):
        return v * min(self.w, self.h)

    def circle(self, x, y, r):
        cx, cy = self.p(x, y)
        return self.s.circle(cx, cy, self.k(r))

    def ellipse(self, x0, y0, x1, y1):
        a, b = self.p(x0, y0), self.p(x1, y1)
        return self.s.ellipse(a[0], a[1], b[0], b[1])

    def rrect(self, x0, y0, x1, y1, r):
        a, b = self.p(x0, y0), self.p(x1, y1)
        return self.s.rrect(a[0], a[1], b[0], b[1], self.k(r))

    def poly(self, *pts):
        return self.s.poly([self.p(x, y) for x, y in pts])

    def lines(self, width, *pts):
        return self.s.lines([self.p(x, y) for x, y in pts], self.k(width))

    def arc(self, x, y, r, start, end, width):
        cx, cy = self.p(x, y)
        return self.s.arc(cx, cy, self.k(r), start, end, self.k(width))

    def text(self, text, x, y, size):
        cx, cy = self.p(x, y)
        return self.s.text_mask(text, cx, cy, self.k(size))


def sticker(sheet, parts, outline=None, shadow=True, gloss=True):
    if not parts:
        return
    outline = outline if outline is not None else max(1.5, min(sheet.w, sheet.h) * 0.035)
    silhouette = union(*[m for m, _ in parts])
    ink = grow(silhouette, outline)
    if shadow:
        sheet.shadow(ink, dy=outline * 0.9, blur=outline * 0.8, alpha=110)
    sheet.fill(ink, INK)
    for m, color in parts:
        if color is None:
            continue
        sheet.fill(m, lighter(color, 0.28), color)
    if gloss:
        box = silhouette.getbbox()
        if box:
            from ui_draw import SS
            x0, y0, x1, y1 = [v / SS for v in box]
            shine = sheet.ellipse(x0 - (x1 - x0) * 0.1, y0 - (y1 - y0) * 0.55, x1 + (x1 - x0) * 0.1, y0 + (y1 - y0) * 0.42)
            sheet.fill(intersect(shine, silhouette), WHITE, alpha=46)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# Currencies and items ---------------------------------------------------------------------------

def coin(pen):
    return [(pen.circle(0.5, 0.5, 0.42), GOLD), (pen.circle(0.5, 0.5, 0.3), lighter(GOLD, 0.15)),
            (pen.poly(*star_points(0.5, 0.5, 0.2, 0.09)), GOLD_DARK)]


def gem(pen):
    outer = pen.poly((0.22, 0.2), (0.78, 0.2), (0.94, 0.42), (0.5, 0.92), (0.06, 0.42))
    top = pen.poly((0.22, 0.2), (0.78, 0.2), (0.94, 0.42), (0.06, 0.42))
    mid = pen.poly((0.34, 0.42), (0.66, 0.42), (0.5, 0.92))
    return [(outer, CYAN), (top, lighter(CYAN, 0.3)), (mid, CYAN_DARK)]


def key(pen, color=GREEN):
    ring = pen.circle(0.32, 0.34, 0.22)
    hole = pen.circle(0.32, 0.34, 0.08)
    shaft = pen.poly((0.42, 0.44), (0.5, 0.36), (0.9, 0.76), (0.82, 0.84))
    tooth1 = pen.poly((0.66, 0.68), (0.74, 0.6), (0.82, 0.68), (0.74, 0.76))
    tooth2 = pen.poly((0.76, 0.78), (0.84, 0.7), (0.9, 0.76), (0.82, 0.84))
    body = union(ring, shaft, tooth1, tooth2)
    from PIL import ImageChops
    return [(ImageChops.subtract(body, hole), color)]


def ticket(pen, label="AD"):
    from PIL import ImageChops
    body = pen.rrect(0.06, 0.24, 0.94, 0.76, 0.08)
    notch = union(pen.circle(0.06, 0.5, 0.09), pen.circle(0.94, 0.5, 0.09))
    body = ImageChops.subtract(body, notch)
    stub = pen.rrect(0.66, 0.3, 0.7, 0.7, 0.02)
    return [(body, ORANGE), (pen.text(label, 0.38, 0.5, 0.28), WHITE), (stub, darker(ORANGE, 0.2))]


def potion(pen):
    neck = pen.rrect(0.4, 0.1, 0.6, 0.4, 0.04)
    cork = pen.rrect(0.37, 0.06, 0.63, 0.18, 0.04)
    flask = pen.circle(0.5, 0.62, 0.32)
    liquid = intersect(flask, pen.rrect(0.1, 0.52, 0.9, 0.96, 0.0))
    bubble = pen.circle(0.4, 0.64, 0.05)
    return [(union(neck, flask), lighter(RED, 0.55)), (liquid, RED), (cork, BROWN), (bubble, lighter(RED, 0.6))]


def meat(pen, color=BROWN):
    bone = union(pen.lines(0.11, (0.28, 0.72), (0.12, 0.88)), pen.circle(0.08, 0.84, 0.07), pen.circle(0.16, 0.93, 0.07))
    flesh = pen.ellipse(0.22, 0.1, 0.9, 0.78)
    inner = pen.ellipse(0.36, 0.22, 0.78, 0.62)
    return [(bone, CREAM), (flesh, color), (inner, lighter(color, 0.25))]


def gift(pen):
    box = pen.rrect(0.14, 0.42, 0.86, 0.9, 0.05)
    lid = pen.rrect(0.08, 0.3, 0.92, 0.46, 0.05)
    ribbon = union(pen.rrect(0.44, 0.3, 0.56, 0.9, 0.0))
    bow = union(pen.ellipse(0.24, 0.1, 0.5, 0.32), pen.ellipse(0.5, 0.1, 0.76, 0.32))
    return [(box, PURPLE), (lid, lighter(PURPLE, 0.15)), (ribbon, GOLD), (bow, GOLD)]


def play(pen, color=PURPLE):
    return [(pen.rrect(0.06, 0.16, 0.94, 0.84, 0.16), color),
            (pen.poly((0.4, 0.32), (0.4, 0.68), (0.7, 0.5)), WHITE)]


def lock(pen, color=GREY):
    shackle = pen.arc(0.5, 0.4, 0.22, 180, 360, 0.1)
    legs = union(pen.rrect(0.26, 0.38, 0.36, 0.5, 0.0), pen.rrect(0.64, 0.38, 0.74, 0.5, 0.0))
    body = pen.rrect(0.16, 0.46, 0.84, 0.92, 0.1)
    hole = pen.rrect(0.45, 0.6, 0.55, 0.78, 0.04)
    return [(union(shackle, legs), lighter(GREY_DARK, 0.2)), (body, GOLD), (hole, INK)]


def finger(pen):
    # A pointing hand, finger up-left towards the target.
    index = pen.rrect(0.3, 0.04, 0.48, 0.6, 0.09)
    palm = pen.rrect(0.26, 0.42, 0.86, 0.96, 0.16)
    knuckles = union(pen.rrect(0.46, 0.34, 0.62, 0.62, 0.08), pen.rrect(0.6, 0.38, 0.76, 0.64, 0.08),
                     pen.rrect(0.72, 0.44, 0.88, 0.68, 0.08))
    cuff = pen.rrect(0.4, 0.86, 0.84, 0.98, 0.03)
    return [(union(index, palm, knuckles), (255, 222, 196)), (cuff, BLUE)]


def heart(pen, color=RED):
    return [(union(pen.circle(0.33, 0.38, 0.2), pen.circle(0.67, 0.38, 0.2),
                   pen.poly((0.15, 0.46), (0.85, 0.46), (0.5, 0.88))), color)]


def sword(pen, color=(220, 228, 240)):
    blade = pen.poly((0.74, 0.1), (0.9, 0.1), (0.9, 0.26), (0.4, 0.76), (0.24, 0.6))
    guard = pen.lines(0.1, (0.16, 0.54), (0.46, 0.84))
    grip = pen.lines(0.09, (0.28, 0.72), (0.14, 0.86))
    return [(blade, color), (guard, GOLD), (grip, BROWN)]


def shield(pen, color=BLUE):
    outer = pen.poly((0.5, 0.06), (0.88, 0.18), (0.84, 0.56), (0.5, 0.94), (0.16, 0.56), (0.12, 0.18))
    inner = pen.poly((0.5, 0.2), (0.74, 0.28), (0.72, 0.54), (0.5, 0.8), (0.28, 0.54), (0.26, 0.28))
    return [(outer, color), (inner, lighter(color, 0.3))]


def bow(pen):
    limb = pen.arc(0.3, 0.5, 0.42, 300, 60, 0.09)
    string = pen.lines(0.025, (0.51, 0.14), (0.51, 0.86))
    arrow = pen.lines(0.05, (0.14, 0.5), (0.86, 0.5))
    tip = pen.poly((0.96, 0.5), (0.8, 0.4), (0.8, 0.6))
    return [(string, CREAM), (limb, BROWN), (arrow, lighter(BROWN, 0.3)), (tip, (220, 228, 240))]


def daggers(pen):
    a = pen.poly((0.12, 0.1), (0.24, 0.1), (0.62, 0.58), (0.54, 0.66))
    b = pen.poly((0.88, 0.1), (0.76, 0.1), (0.38, 0.58), (0.46, 0.66))
    grips = union(pen.lines(0.09, (0.58, 0.62), (0.8, 0.86)), pen.lines(0.09, (0.42, 0.62), (0.2, 0.86)))
    guards = union(pen.lines(0.07, (0.48, 0.7), (0.68, 0.52)), pen.lines(0.07, (0.52, 0.7), (0.32, 0.52)))
    return [(union(a, b), (220, 228, 240)), (grips, BROWN), (guards, GOLD)]


def wizard(pen):
    hat = pen.poly((0.5, 0.04), (0.78, 0.66), (0.22, 0.66))
    brim = pen.ellipse(0.08, 0.58, 0.92, 0.82)
    band = intersect(hat, pen.rrect(0.0, 0.52, 1.0, 0.62, 0.0))
    star = pen.poly(*star_points(0.5, 0.36, 0.1, 0.045))
    return [(union(hat, brim), PURPLE), (band, GOLD), (star, GOLD)]


def cross(pen, color=GREEN):
    return [(union(pen.rrect(0.36, 0.1, 0.64, 0.9, 0.06), pen.rrect(0.1, 0.36, 0.9, 0.64, 0.06)), color)]


def mask_thief(pen):
    band = pen.poly((0.04, 0.36), (0.96, 0.36), (0.9, 0.64), (0.56, 0.66), (0.5, 0.56), (0.44, 0.66), (0.1, 0.64))
    eyes = union(pen.ellipse(0.2, 0.44, 0.4, 0.56), pen.ellipse(0.6, 0.44, 0.8, 0.56))
    from PIL import ImageChops
    return [(ImageChops.subtract(band, eyes), INK_LIGHT)]


INK_LIGHT = (70, 60, 96)


def flame(pen, color=ORANGE):
    outer = union(pen.poly((0.5, 0.04), (0.82, 0.5), (0.18, 0.5)), pen.circle(0.5, 0.62, 0.32))
    inner = union(pen.poly((0.52, 0.34), (0.68, 0.66), (0.34, 0.66)), pen.circle(0.51, 0.72, 0.17))
    return [(outer, color), (inner, GOLD)]


def brick(pen, color=(200, 110, 80)):
    body = pen.rrect(0.08, 0.22, 0.92, 0.78, 0.06)
    lines_ = union(pen.rrect(0.08, 0.48, 0.92, 0.52, 0.0), pen.rrect(0.48, 0.22, 0.52, 0.5, 0.0),
                   pen.rrect(0.28, 0.5, 0.32, 0.78, 0.0), pen.rrect(0.68, 0.5, 0.72, 0.78, 0.0))
    return [(body, color), (lines_, darker(color, 0.35))]


def tower(pen, color=(150, 150, 170)):
    body = pen.rrect(0.26, 0.3, 0.74, 0.92, 0.02)
    top = union(pen.rrect(0.18, 0.12, 0.82, 0.34, 0.02))
    from PIL import ImageChops
    top = ImageChops.subtract(top, union(pen.rrect(0.32, 0.12, 0.42, 0.22, 0), pen.rrect(0.58, 0.12, 0.68, 0.22, 0)))
    door = pen.rrect(0.42, 0.66, 0.58, 0.92, 0.08)
    return [(body, color), (top, lighter(color, 0.15)), (door, INK_LIGHT)]


def axe(pen):
    handle = pen.lines(0.08, (0.3, 0.92), (0.66, 0.12))
    head = pen.poly((0.56, 0.12), (0.92, 0.04), (0.86, 0.5), (0.62, 0.34))
    return [(handle, BROWN), (head, (220, 228, 240))]


def catapult(pen):
    base = pen.rrect(0.08, 0.68, 0.92, 0.8, 0.03)
    wheels = union(pen.circle(0.24, 0.84, 0.1), pen.circle(0.76, 0.84, 0.1))
    arm = pen.lines(0.07, (0.3, 0.7), (0.78, 0.2))
    cup = pen.ellipse(0.7, 0.08, 0.94, 0.26)
    rock = pen.circle(0.82, 0.14, 0.07)
    return [(union(base, arm, cup), BROWN), (wheels, darker(BROWN, 0.2)), (rock, GREY)]


def crossbow(pen):
    stock = pen.lines(0.08, (0.5, 0.3), (0.5, 0.94))
    limbs = pen.arc(0.5, 0.62, 0.42, 220, 320, 0.08)
    bolt = pen.lines(0.04, (0.5, 0.08), (0.5, 0.6))
    tip = pen.poly((0.5, 0.02), (0.42, 0.14), (0.58, 0.14))
    return [(stock, BROWN), (limbs, GREY_DARK), (bolt, lighter(BROWN, 0.3)), (tip, (220, 228, 240))]


def hammer(pen, color=GREY):
    handle = pen.lines(0.08, (0.3, 0.92), (0.6, 0.34))
    head = pen.poly((0.34, 0.22), (0.62, 0.06), (0.86, 0.46), (0.58, 0.62))
    return [(handle, BROWN), (head, color)]


def crown(pen, color=GOLD):
    body = pen.poly((0.1, 0.3), (0.3, 0.52), (0.5, 0.2), (0.7, 0.52), (0.9, 0.3), (0.82, 0.78), (0.18, 0.78))
    jewels = union(pen.circle(0.5, 0.62, 0.06), pen.circle(0.3, 0.64, 0.045), pen.circle(0.7, 0.64, 0.045))
    return [(body, color), (jewels, RED)]


def lightning(pen, color=GOLD):
    return [(pen.poly((0.58, 0.04), (0.22, 0.56), (0.48, 0.56), (0.38, 0.96), (0.8, 0.4), (0.54, 0.4), (0.68, 0.04)), color)]


def target(pen):
    return [(pen.circle(0.5, 0.5, 0.42), RED), (pen.circle(0.5, 0.5, 0.3), WHITE), (pen.circle(0.5, 0.5, 0.17), RED)]


def burst(pen, color=ORANGE):
    return [(pen.poly(*star_points(0.5, 0.5, 0.46, 0.24, n=8, rot=-90)), color),
            (pen.poly(*star_points(0.5, 0.5, 0.22, 0.12, n=8, rot=-67)), GOLD)]


def people(pen):
    a = union(pen.circle(0.3, 0.34, 0.13), pen.ellipse(0.1, 0.5, 0.5, 0.9))
    b = union(pen.circle(0.7, 0.34, 0.13), pen.ellipse(0.5, 0.5, 0.9, 0.9))
    c = union(pen.circle(0.5, 0.28, 0.15), pen.ellipse(0.26, 0.46, 0.74, 0.94))
    return [(union(a, b), lighter(BLUE, 0.2)), (c, BLUE)]


def arrow_up(pen, color=GREEN):
    return [(pen.poly((0.5, 0.06), (0.9, 0.5), (0.66, 0.5), (0.66, 0.92), (0.34, 0.92), (0.34, 0.5), (0.1, 0.5)), color)]


def chevrons(pen, color=GOLD, n=2):
    parts = []
    step = 0.34 if n == 2 else 0.26
    start = 0.5 - step * (n - 1) / 2
    for i in range(n):
        x = start + i * step
        parts.append(pen.poly((x - 0.2, 0.16), (x + 0.02, 0.16), (x + 0.22, 0.5), (x + 0.02, 0.84), (x - 0.2, 0.84), (x, 0.5)))
    return [(union(*parts), color)]


def stars_stun(pen):
    return [(pen.poly(*star_points(0.3, 0.36, 0.22, 0.1)), GOLD), (pen.poly(*star_points(0.7, 0.34, 0.16, 0.07)), GOLD),
            (pen.poly(*star_points(0.56, 0.72, 0.2, 0.09)), lighter(GOLD, 0.2))]


def revive(pen):
    ring = pen.arc(0.5, 0.5, 0.36, 200, 520, 0.12)
    head = pen.poly((0.1, 0.38), (0.34, 0.34), (0.2, 0.58))
    return [(union(ring, head), TEAL), (cross(Pen(pen.s, *box_of(pen, 0.32, 0.32, 0.68, 0.68)))[0][0], GREEN)]


def box_of(pen, x0, y0, x1, y1):
    a, b = pen.p(x0, y0), pen.p(x1, y1)
    return a[0], a[1], b[0], b[1]


def ray(pen):
    beam = pen.poly((0.04, 0.42), (0.96, 0.3), (0.96, 0.7), (0.04, 0.58))
    core = pen.poly((0.04, 0.47), (0.96, 0.42), (0.96, 0.58), (0.04, 0.53))
    orb = pen.circle(0.16, 0.5, 0.16)
    return [(beam, RED), (core, (255, 220, 200)), (orb, PURPLE)]


def star(pen, color=GOLD):
    return [(pen.poly(*star_points(0.5, 0.54, 0.46, 0.2)), color)]


def clock(pen):
    return [(pen.circle(0.5, 0.5, 0.42), CREAM), (pen.lines(0.07, (0.5, 0.24), (0.5, 0.5), (0.7, 0.62)), INK_LIGHT)]


def chest(pen):
    body = pen.rrect(0.1, 0.42, 0.9, 0.9, 0.06)
    lid = pen.rrect(0.1, 0.16, 0.9, 0.46, 0.16)
    band = union(pen.rrect(0.1, 0.4, 0.9, 0.5, 0.0), pen.rrect(0.42, 0.36, 0.58, 0.62, 0.04))
    return [(body, BROWN), (lid, lighter(BROWN, 0.1)), (band, GOLD)]


def gear(pen, color=GREY):
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        cx, cy = 0.5 + 0.36 * math.cos(a), 0.5 + 0.36 * math.sin(a)
        teeth.append(pen.circle(cx, cy, 0.1))
    from PIL import ImageChops
    body = ImageChops.subtract(union(pen.circle(0.5, 0.5, 0.34), *teeth), pen.circle(0.5, 0.5, 0.13))
    return [(body, color)]


def check(pen, color=GREEN):
    return [(pen.lines(0.16, (0.16, 0.52), (0.4, 0.76), (0.84, 0.26)), color)]


def cross_x(pen, color=WHITE):
    return [(union(pen.lines(0.16, (0.24, 0.24), (0.76, 0.76)), pen.lines(0.16, (0.76, 0.24), (0.24, 0.76))), color)]


def arrow_left(pen, color=WHITE):
    return [(pen.poly((0.1, 0.5), (0.52, 0.12), (0.52, 0.34), (0.9, 0.34), (0.9, 0.66), (0.52, 0.66), (0.52, 0.88)), color)]


def triangle_right(pen, color=WHITE):
    return [(pen.poly((0.24, 0.12), (0.86, 0.5), (0.24, 0.88)), color)]


def pause_bars(pen, color=WHITE):
    return [(union(pen.rrect(0.22, 0.16, 0.42, 0.84, 0.05), pen.rrect(0.58, 0.16, 0.78, 0.84, 0.05)), color)]


def card(pen, color=BLUE):
    return [(pen.rrect(0.2, 0.08, 0.8, 0.92, 0.08), color), (pen.rrect(0.28, 0.16, 0.72, 0.56, 0.05), lighter(color, 0.4)),
            (pen.poly(*star_points(0.5, 0.74, 0.1, 0.045)), GOLD)]


def trophy(pen):
    cup = union(pen.poly((0.22, 0.1), (0.78, 0.1), (0.7, 0.46), (0.3, 0.46)), pen.ellipse(0.22, 0.2, 0.78, 0.6))
    handles = union(pen.arc(0.22, 0.3, 0.13, 90, 270, 0.06), pen.arc(0.78, 0.3, 0.13, 270, 450, 0.06))
    stem = union(pen.rrect(0.44, 0.56, 0.56, 0.76, 0.0), pen.rrect(0.28, 0.76, 0.72, 0.9, 0.04))
    return [(handles, GOLD_DARK), (cup, GOLD), (stem, GOLD_DARK)]


def skull(pen):
    from PIL import ImageChops
    head = union(pen.circle(0.5, 0.42, 0.34), pen.rrect(0.32, 0.58, 0.68, 0.86, 0.06))
    holes = union(pen.circle(0.37, 0.44, 0.09), pen.circle(0.63, 0.44, 0.09), pen.poly((0.5, 0.56), (0.45, 0.66), (0.55, 0.66)))
    return [(ImageChops.subtract(head, holes), CREAM)]


def shield_bubble(pen):
    return [(pen.circle(0.5, 0.5, 0.44), lighter(CYAN, 0.3)), (pen.circle(0.5, 0.5, 0.32), lighter(CYAN, 0.6))]


def stack_coins(pen):
    parts = []
    for i, (x, y) in enumerate([(0.3, 0.66), (0.7, 0.66), (0.5, 0.6), (0.5, 0.34)]):
        parts.append((pen.ellipse(x - 0.24, y - 0.16, x + 0.24, y + 0.16), GOLD if i % 2 == 0 else lighter(GOLD, 0.1)))
        parts.append((pen.ellipse(x - 0.15, y - 0.09, x + 0.15, y + 0.09), GOLD_DARK))
    return parts


# What each unit kind, enemy and card shows, by sprite name ------------------------------------

UNIT_GLYPHS = {  # unit kinds 1..7: glyph and badge colour
    1: (sword, RED), 2: (bow, GREEN), 3: (daggers, ORANGE), 4: (wizard, PURPLE_DARK), 5: (cross, TEAL),
    6: (mask_thief, GREY_DARK), 7: (flame, RED_DARK),
}

ENEMY_GLYPHS = {  # enemies 1..9, bosses 10..16 (same kinds as 3..9, with a crown)
    1: brick, 2: brick, 3: sword, 4: tower, 5: bow, 6: axe, 7: catapult, 8: crossbow, 9: hammer,
    10: sword, 11: tower, 12: bow, 13: axe, 14: catapult, 15: crossbow, 16: hammer,
}

CARD_GLYPHS = {  # card skills 1..20: glyph and badge colour
    1: (sword, RED), 2: (lightning, ORANGE), 3: (heart, RED_DARK), 4: (heart, GREEN_DARK), 5: (target, BLUE),
    6: (meat, ORANGE_DARK), 7: (coin, GOLD_DARK), 8: (burst, RED), 9: (shield, BLUE_DARK),
    10: (shield_bubble, BLUE), 11: (people, TEAL), 12: (arrow_up, GREEN_DARK), 13: (stack_coins, ORANGE),
    14: (chevrons, PURPLE), 15: (stars_stun, PURPLE_DARK), 16: (revive, TEAL), 17: (ray, PURPLE_DARK),
    18: (star, ORANGE), 19: (flame, RED), 20: (crown, PURPLE),
}
