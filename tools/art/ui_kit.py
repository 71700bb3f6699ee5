"""The widgets of the UI style: buttons, panels, tabs, toggles, bars, frames, badges.
Each function draws one sprite on a new Sheet and returns (image, border); the border is the
nine-slice inset [left, bottom, right, top] or None for a plain sprite."""
from ui_draw import (BLUE, BLUE_DARK, CREAM, CREAM_DARK, GOLD, GOLD_DARK, GREEN, GREEN_DARK, GREY, GREY_DARK, INK,
                     NAVY, NAVY_LIGHT, PURPLE, PURPLE_DARK, RED, RED_DARK, WHITE, Sheet, darker, grow, intersect,
                     lighter, subtract)
from ui_glyphs import Pen, sticker

# Button colours: (face, lip) by style name.
BUTTON_COLORS = {
    "primary": (GREEN, GREEN_DARK),
    "secondary": (BLUE, BLUE_DARK),
    "danger": (RED, RED_DARK),
    "video": (PURPLE, PURPLE_DARK),
    "gold": (GOLD, GOLD_DARK),
    "disabled": (GREY, GREY_DARK),
}

# Extra room around a button or panel for its shadow, in pixels: (sides, top, bottom).
BUTTON_MARGIN = (4, 2, 8)
PANEL_MARGIN = (12, 8, 18)


def button(w, h, style, pressed=False, radius=26):
    face, lip = BUTTON_COLORS[style]
    s = Sheet(w, h)
    side, top, bottom = BUTTON_MARGIN
    x0, y0, x1, y1 = side, top, w - side, h - bottom
    lip_h = 3 if pressed else 8
    outer = s.rrect(x0, y0 + (5 if pressed else 0), x1, y1, radius)
    s.shadow(outer, dy=3, blur=3, alpha=90)
    s.fill(outer, INK)
    t = 3
    base = s.rrect(x0 + t, y0 + t + (5 if pressed else 0), x1 - t, y1 - t, radius - t)
    s.fill(base, darker(lip, 0.1) if pressed else lip)
    face_m = s.rrect(x0 + t, y0 + t + (5 if pressed else 0), x1 - t, y1 - t - lip_h, radius - t)
    top_color = lighter(face, 0.18 if pressed else 0.32)
    s.fill(face_m, darker(top_color, 0.08) if pressed else top_color, darker(face, 0.08) if pressed else face)
    # Gloss band on the upper part of the face.
    gloss = s.rrect(x0 + t + 8, y0 + t + 4 + (5 if pressed else 0), x1 - t - 8, y0 + (y1 - y0) * 0.42, 12)
    s.fill(gloss, WHITE, alpha=40 if pressed else 70)
    r = radius + 4
    return s.result(), [r, r + bottom, r, r]


def round_button(size, style, glyph, glyph_scale=0.5):
    face, lip = BUTTON_COLORS[style]
    s = Sheet(size, size)
    r = size / 2 - 4
    cx, cy = size / 2, size / 2 - 2
    outer = s.circle(cx, cy + 1, r)
    s.shadow(outer, dy=3, blur=3, alpha=90)
    s.fill(outer, INK)
    s.fill(s.circle(cx, cy + 1, r - 3), lip)
    s.fill(s.circle(cx, cy - 1.5, r - 4), lighter(face, 0.3), face)
    g = r * glyph_scale
    sticker(s, glyph(Pen(s, cx - g, cy - 1.5 - g, cx + g, cy - 1.5 + g)), outline=2.2, shadow=False, gloss=False)
    return s.result(), None


def panel(w, h, body=CREAM, border=INK, radius=30, header=None, shadow=True):
    s = Sheet(w, h)
    side, top, bottom = PANEL_MARGIN if shadow else (2, 2, 2)
    x0, y0, x1, y1 = side, top, w - side, h - bottom
    outer = s.rrect(x0, y0, x1, y1, radius)
    if shadow:
        s.shadow(outer, dy=6, blur=7, alpha=110)
    s.fill(outer, border)
    inner = s.rrect(x0 + 4, y0 + 4, x1 - 4, y1 - 4, radius - 4)
    s.fill(inner, lighter(body, 0.35), body, top_y=y0, bottom_y=y0 + 80)
    # A soft lower edge gives the panel some depth.
    rim = subtract(inner, s.rrect(x0 + 4, y0 + 4, x1 - 4, y1 - 9, radius - 4))
    s.fill(rim, darker(body, 0.12))
    r = radius + 6
    return s.result(), [side + r, bottom + r, side + r, top + r]


def inset(w, h, body=CREAM_DARK, radius=18):
    s = Sheet(w, h)
    outer = s.rrect(1, 1, w - 1, h - 1, radius)
    s.fill(outer, darker(body, 0.18))
    s.fill(s.rrect(1, 4, w - 1, h - 1, radius), body)
    r = radius + 4
    return s.result(), [r, r, r, r]


def plate(w, h, color, radius=None):
    """A small title or level plate: a rounded pill in a colour with an ink rim."""
    s = Sheet(w, h)
    radius = radius if radius is not None else h / 2 - 1
    outer = s.rrect(1, 1, w - 1, h - 1, radius)
    s.fill(outer, INK)
    s.fill(s.rrect(3, 3, w - 3, h - 3, radius - 2), lighter(color, 0.3), color)
    rr = int(radius) + 2
    return s.result(), [rr, rr, rr, rr]


def ribbon(w, h, color):
    s = Sheet(w, h)
    tail = h * 0.3
    m = s.poly([(0, h * 0.2), (tail + 8, h * 0.2), (tail + 8, h * 0.9), (0, h * 0.9), (tail * 0.6, h * 0.55)])
    m2 = s.poly([(w, h * 0.2), (w - tail - 8, h * 0.2), (w - tail - 8, h * 0.9), (w, h * 0.9), (w - tail * 0.6, h * 0.55)])
    s.fill(grow(m, 2), INK)
    s.fill(grow(m2, 2), INK)
    s.fill(m, darker(color, 0.3))
    s.fill(m2, darker(color, 0.3))
    body = s.rrect(tail * 0.9, 3, w - tail * 0.9, h - 10, 10)
    s.shadow(body, dy=3, blur=3, alpha=80)
    s.fill(grow(body, 3), INK)
    s.fill(body, lighter(color, 0.3), color)
    s.fill(s.rrect(tail * 0.9 + 6, 6, w - tail * 0.9 - 6, h * 0.38, 6), WHITE, alpha=60)
    b = int(tail + 18)
    return s.result(), [b, 14, b, 14]


def tab(w, h, selected):
    s = Sheet(w, h)
    body = CREAM if selected else NAVY_LIGHT
    outer = s.rrect(2, 2 if selected else 10, w - 2, h + 30, 22)
    s.fill(outer, INK)
    s.fill(s.rrect(6, 6 if selected else 14, w - 6, h + 30, 18), lighter(body, 0.3), body)
    return s.result(), [28, 8, 28, 30]


def bar_back(w, h):
    s = Sheet(w, h)
    r = h / 2
    s.fill(s.rrect(0, 0, w, h, r), INK)
    s.fill(s.rrect(3, 3, w - 3, h - 3, r - 3), darker(NAVY, 0.25), NAVY)
    b = int(r) + 1
    return s.result(), [b, b, b, b]


def bar_fill(w, h, color):
    s = Sheet(w, h)
    r = h / 2
    body = s.rrect(0, 0, w, h, r)
    s.fill(body, lighter(color, 0.35), darker(color, 0.1))
    s.fill(s.rrect(4, 2, w - 4, h * 0.45, r * 0.6), WHITE, alpha=90)
    b = int(r) + 1
    return s.result(), [b, b, b, b]


def toggle_track(w, h, on):
    s = Sheet(w, h)
    r = h / 2
    s.fill(s.rrect(0, 0, w, h, r), INK)
    color = GREEN if on else GREY_DARK
    s.fill(s.rrect(3, 3, w - 3, h - 3, r - 3), darker(color, 0.2), color)
    return s.result(), None


def knob(size, color):
    s = Sheet(size, size)
    c = size / 2
    m = s.circle(c, c - 1, c - 4)
    s.shadow(m, dy=2, blur=2, alpha=100)
    s.fill(m, INK)
    s.fill(s.circle(c, c - 1, c - 7), lighter(color, 0.5), color)
    s.fill(s.ellipse(c * 0.55, c * 0.35, c * 1.45, c * 0.95), WHITE, alpha=80)
    return s.result(), None


def checkbox(size, on):
    s = Sheet(size, size)
    m = s.rrect(3, 3, size - 3, size - 3, 12)
    s.fill(m, INK)
    s.fill(s.rrect(6, 6, size - 6, size - 6, 9), lighter(CREAM, 0.3), CREAM_DARK)
    if on:
        from ui_glyphs import check
        sticker(s, check(Pen(s, 8, 6, size - 8, size - 10)), outline=2, shadow=False)
    return s.result(), None


def frame(w, h, color, glow=False):
    """A card frame by quality: a thick coloured rim with an ink edge and a light well."""
    s = Sheet(w, h)
    outer = s.rrect(2, 2, w - 2, h - 2, 20)
    s.fill(outer, INK)
    s.fill(s.rrect(5, 5, w - 5, h - 5, 17), lighter(color, 0.35), darker(color, 0.15))
    well = s.rrect(13, 13, w - 13, h - 13, 11)
    s.fill(grow(well, 2), darker(color, 0.45))
    s.fill(well, lighter(color, 0.75), lighter(color, 0.45))
    if glow:
        s.fill(s.rrect(8, 7, w - 8, 14, 4), WHITE, alpha=120)
    return s.result(), [26, 26, 26, 26]


def red_point(size, color=RED):
    s = Sheet(size, size)
    c = size / 2
    s.fill(s.circle(c, c, c - 1), INK)
    s.fill(s.circle(c, c, c - 3), lighter(color, 0.3), color)
    s.fill(s.ellipse(c * 0.6, c * 0.35, c * 1.2, c * 0.8), WHITE, alpha=150)
    return s.result(), None


def dot(size, color):
    s = Sheet(size, size)
    c = size / 2
    s.fill(s.circle(c, c, c - 1), INK)
    s.fill(s.circle(c, c, c - 3), lighter(color, 0.3), color)
    return s.result(), None


def badge(size, color, glyph, shape="square", glyph_scale=0.66, rim=None):
    """An icon on a coloured badge: the card skill, unit, research and workshop icons."""
    s = Sheet(size, size)
    pad = size * 0.05
    if shape == "circle":
        outer = s.circle(size / 2, size / 2 - 1, size / 2 - pad)
        inner = s.circle(size / 2, size / 2 - 1, size / 2 - pad - max(3, size * 0.04))
    else:
        rad = size * 0.2
        outer = s.rrect(pad, pad, size - pad, size - pad - 2, rad)
        t = max(3, size * 0.04)
        inner = s.rrect(pad + t, pad + t, size - pad - t, size - pad - 2 - t, rad - t)
    s.shadow(outer, dy=2, blur=2.5, alpha=90)
    s.fill(outer, rim or INK)
    s.fill(inner, lighter(color, 0.45), darker(color, 0.1))
    # Soft light behind the glyph.
    s.fill(intersect(inner, s.circle(size / 2, size * 0.42, size * 0.32)), WHITE, alpha=40)
    g = size * glyph_scale / 2
    c = size / 2
    sticker(s, glyph(Pen(s, c - g, c - g - 1, c + g, c + g - 1)), outline=max(1.5, size * 0.025), shadow=True)
    return s.result(), None


def icon(size, glyph, scale=0.86):
    s = Sheet(size, size)
    g = size * scale / 2
    c = size / 2
    sticker(s, glyph(Pen(s, c - g, c - g - size * 0.02, c + g, c + g - size * 0.02)))
    return s.result(), None


def glow(size, color=WHITE):
    s = Sheet(size, size)
    from PIL import ImageFilter
    m = s.circle(size / 2, size / 2, size * 0.3)
    m = m.filter(ImageFilter.GaussianBlur(size * 0.12 * 4))
    s.fill(m, color, alpha=220)
    return s.result(), None


def solid(size, color, alpha=255):
    s = Sheet(size, size)
    s.fill(s.rrect(0, 0, size, size, 0), color, alpha=alpha)
    return s.result(), None


def soft_shadow(size):
    s = Sheet(size, size)
    from PIL import ImageFilter
    m = s.ellipse(size * 0.1, size * 0.25, size * 0.9, size * 0.75).filter(ImageFilter.GaussianBlur(size * 0.08 * 4))
    s.fill(m, (0, 0, 0), alpha=120)
    return s.result(), None


def vertical_backdrop(w, h, top, bottom):
    s = Sheet(w, h)
    s.fill(s.rrect(0, 0, w, h, 0), top, bottom)
    return s.result(), None


def bar_strip(w, h, color, top_edge=True):
    """A full-width bar (the main form's top and bottom bars, the HUD top panel)."""
    s = Sheet(w, h)
    s.fill(s.rrect(0, 0, w, h, 0), lighter(color, 0.12), darker(color, 0.1))
    edge = s.rrect(0, 0, w, 4, 0) if top_edge else s.rrect(0, h - 4, w, h, 0)
    s.fill(edge, INK)
    hl = s.rrect(0, 4, w, 7, 0) if top_edge else s.rrect(0, h - 7, w, h - 4, 0)
    s.fill(hl, WHITE, alpha=40)
    return s.result(), [24, 24, 24, 24]
