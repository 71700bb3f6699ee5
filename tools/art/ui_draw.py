"""Drawing primitives of the UI art: one palette, shapes drawn 4x larger and scaled down for
smooth edges, fills with a top-to-bottom gradient, ink outlines and soft shadows.

Every sprite is made on a Sheet of its final size; coordinates are in final pixels (floats)."""
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4  # supersampling factor

# The palette. Every colour the kit uses comes from here (docs/ui-style.md lists them).
INK = (42, 35, 64)            # outlines, dark text
INK_SOFT = (78, 68, 110)
CREAM = (255, 246, 226)       # panel body
CREAM_DARK = (236, 220, 190)  # panel inner wells, cell backs
NAVY = (46, 53, 86)           # dark HUD panels
NAVY_LIGHT = (70, 80, 122)
WHITE = (255, 255, 255)
SHADOW = (20, 14, 40)

GREEN = (86, 200, 92)         # primary
GREEN_DARK = (46, 138, 61)
BLUE = (66, 148, 240)         # secondary
BLUE_DARK = (40, 95, 184)
RED = (240, 86, 74)           # danger, red points
RED_DARK = (178, 48, 41)
PURPLE = (160, 96, 240)       # video / ad
PURPLE_DARK = (106, 54, 184)
GOLD = (255, 200, 58)         # coins, gold buttons
GOLD_DARK = (214, 138, 16)
GREY = (170, 170, 182)        # disabled
GREY_DARK = (112, 112, 126)
CYAN = (80, 214, 255)         # gems
CYAN_DARK = (30, 140, 200)
ORANGE = (255, 146, 48)
ORANGE_DARK = (200, 90, 20)
BROWN = (176, 104, 60)
BROWN_DARK = (118, 64, 34)
PINK = (255, 130, 170)
TEAL = (60, 200, 170)
TEAL_DARK = (30, 130, 110)

FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def lighter(color, amount=0.35):
    return tuple(int(c + (255 - c) * amount) for c in color[:3])


def darker(color, amount=0.3):
    return tuple(int(c * (1 - amount)) for c in color[:3])


def rgba(color, alpha=255):
    return tuple(color[:3]) + (alpha,)


class Sheet:
    """A sprite being drawn: a supersampled RGBA image of the final size w x h."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))

    # Masks (mode "L", supersampled) for shapes given in final pixels.
    def mask(self):
        return Image.new("L", self.img.size, 0)

    def rrect(self, x0, y0, x1, y1, r):
        m = self.mask()
        r = max(0, min(r, (x1 - x0) / 2, (y1 - y0) / 2))
        ImageDraw.Draw(m).rounded_rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], radius=r * SS, fill=255)
        return m

    def ellipse(self, x0, y0, x1, y1):
        m = self.mask()
        ImageDraw.Draw(m).ellipse([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], fill=255)
        return m

    def circle(self, cx, cy, r):
        return self.ellipse(cx - r, cy - r, cx + r, cy + r)

    def poly(self, points):
        m = self.mask()
        ImageDraw.Draw(m).polygon([(x * SS, y * SS) for x, y in points], fill=255)
        return m

    def lines(self, points, width):
        """A thick polyline with round ends and joins."""
        m = self.mask()
        d = ImageDraw.Draw(m)
        pts = [(x * SS, y * SS) for x, y in points]
        d.line(pts, fill=255, width=int(width * SS), joint="curve")
        rad = width * SS / 2
        for x, y in (pts[0], pts[-1]):
            d.ellipse([x - rad, y - rad, x + rad, y + rad], fill=255)
        return m

    def arc(self, cx, cy, r, start, end, width):
        m = self.mask()
        ImageDraw.Draw(m).arc([(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS], start, end,
                              fill=255, width=int(width * SS))
        return m

    def text_mask(self, text, cx, cy, size):
        m = self.mask()
        font = ImageFont.truetype(FONT_BOLD, int(size * SS))
        ImageDraw.Draw(m).text((cx * SS, cy * SS), text, font=font, fill=255, anchor="mm")
        return m

    # Painting through masks.
    def fill(self, m, color, bottom=None, alpha=255, top_y=None, bottom_y=None):
        """Paints the mask in a colour, or a vertical gradient from `color` to `bottom` over the
        mask's own height (or top_y..bottom_y in final pixels)."""
        if bottom is None:
            layer = Image.new("RGBA", self.img.size, rgba(color, 255))
        else:
            box = m.getbbox()
            if not box:
                return
            y0 = top_y * SS if top_y is not None else box[1]
            y1 = bottom_y * SS if bottom_y is not None else box[3]
            layer = gradient(self.img.size, color, bottom, y0, y1, 255)
        # Composited, so a see-through paint (a gloss) lightens what is under it instead of
        # making the sprite itself see-through.
        layer.putalpha(m if alpha >= 255 else m.point(lambda v: v * alpha // 255))
        self.img = Image.alpha_composite(self.img, layer)

    def shadow(self, m, dx=0, dy=3, blur=4, alpha=90, color=SHADOW):
        soft = m.filter(ImageFilter.GaussianBlur(blur * SS))
        soft = ImageChops.offset(soft, int(dx * SS), int(dy * SS))
        layer = Image.new("RGBA", self.img.size, rgba(color, 255))
        under = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        under.paste(layer, (0, 0), soft.point(lambda v: v * alpha // 255))
        self.img = Image.alpha_composite(under, self.img)

    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def gradient(size, top, bottom, y0, y1, alpha=255):
    w, h = size
    column = Image.new("RGBA", (1, h))
    span = max(1.0, y1 - y0)
    for y in range(h):
        t = min(1.0, max(0.0, (y - y0) / span))
        column.putpixel((0, y), tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (alpha,))
    return column.resize((w, h))


def grow(m, pixels):
    """The mask grown by `pixels` (final pixels) on every side: for ink outlines."""
    size = int(pixels * SS) * 2 + 1
    if size < 3:
        return m
    # MaxFilter is square; two passes of a smaller filter round the corners somewhat.
    half = max(3, (size // 2) | 1)
    return m.filter(ImageFilter.MaxFilter(half)).filter(ImageFilter.MaxFilter(half))


def union(*masks):
    out = masks[0]
    for m in masks[1:]:
        out = ImageChops.lighter(out, m)
    return out


def subtract(a, b):
    return ImageChops.subtract(a, b)


def intersect(a, b):
    return ImageChops.multiply(a, b)
