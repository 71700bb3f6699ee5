"""Shared drawing and packing helpers for the battle art generators.

Drawing happens on a supersampled canvas in "frame units": the frame's centre is (0, 0), y points
up, and 1 unit is half the frame's shorter side. Shapes get a dark outline so they read on any
background. Finished frames are packed into one PNG per atlas with a JSON atlas beside it, in the
format platform/render/SpriteAtlas reads.
"""
import json
import math
import os

from PIL import Image, ImageDraw, ImageFilter

SS = 4  # supersampling factor
OUTLINE = (28, 24, 34, 255)
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ATLAS_DIR = os.path.join(ROOT, "assets", "GameMain", "Res", "Atlas")
SKELETON_DIR = os.path.join(ROOT, "assets", "GameMain", "Res", "Skeletons")


def rgba(color, alpha=255):
    if len(color) == 4:
        return tuple(color)
    return (color[0], color[1], color[2], alpha)


def shade(color, factor):
    """factor > 1 lightens towards white, < 1 darkens."""
    r, g, b = color[:3]
    a = color[3] if len(color) == 4 else 255
    if factor >= 1:
        t = min(1.0, factor - 1)
        return (int(r + (255 - r) * t), int(g + (255 - g) * t), int(b + (255 - b) * t), a)
    return (int(r * factor), int(g * factor), int(b * factor), a)


def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(4))


class Canvas:
    def __init__(self, width, height=None, zoom=1.0):
        self.w = width
        self.h = height or width
        self.unit = min(self.w, self.h) / 2 * SS * zoom
        self.img = Image.new("RGBA", (self.w * SS, self.h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def p(self, x, y):
        return (self.w * SS / 2 + x * self.unit, self.h * SS / 2 - y * self.unit)

    def s(self, length):
        return max(1, int(round(length * self.unit)))

    def circle(self, cx, cy, r, fill=None, outline=OUTLINE, width=0.05):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=OUTLINE, width=0.05):
        x0, y0 = self.p(cx - rx, cy + ry)
        x1, y1 = self.p(cx + rx, cy - ry)
        self.d.ellipse([x0, y0, x1, y1], fill=rgba(fill) if fill else None,
                       outline=rgba(outline) if outline else None,
                       width=self.s(width) if outline else 0)

    def poly(self, points, fill=None, outline=OUTLINE, width=0.05):
        pts = [self.p(x, y) for x, y in points]
        if fill:
            self.d.polygon(pts, fill=rgba(fill))
        if outline:
            self.d.line(pts + [pts[0]], fill=rgba(outline), width=self.s(width), joint="curve")

    def line(self, points, color=OUTLINE, width=0.05):
        pts = [self.p(x, y) for x, y in points]
        self.d.line(pts, fill=rgba(color), width=self.s(width), joint="curve")
        # Round caps.
        r = self.s(width) / 2
        for px, py in (pts[0], pts[-1]):
            self.d.ellipse([px - r, py - r, px + r, py + r], fill=rgba(color))

    def stroke(self, points, color, width, outline=OUTLINE, outline_width=0.04):
        """A thick line with an outline: a blade, a shaft, a bow."""
        self.line(points, outline, width + outline_width * 2)
        self.line(points, color, width)

    def rect(self, cx, cy, w, h, angle=0, fill=None, outline=OUTLINE, width=0.05):
        self.poly(rect_points(cx, cy, w, h, angle), fill, outline, width)

    def arc(self, cx, cy, r, start, end, color, width=0.05):
        """Degrees counter-clockwise from +x."""
        x0, y0 = self.p(cx - r, cy + r)
        x1, y1 = self.p(cx + r, cy - r)
        # PIL measures clockwise from +x with y down: negate and swap.
        self.d.arc([x0, y0, x1, y1], start=-end, end=-start, fill=rgba(color), width=self.s(width))

    def ball(self, cx, cy, r, color, outline=OUTLINE, width=0.06):
        """A shaded round body: dark rim, base colour, light spot towards the upper left."""
        self.circle(cx, cy, r, shade(color, 0.72), outline, width)
        self.circle(cx - r * 0.08, cy + r * 0.08, r * 0.84, color, None)
        self.circle(cx - r * 0.3, cy + r * 0.3, r * 0.35, shade(color, 1.35), None)

    def glow(self, cx, cy, r, color, strength=1.0):
        """A soft glow: concentric translucent circles."""
        steps = 8
        for i in range(steps, 0, -1):
            t = i / steps
            a = int(255 * strength * (1 - t) ** 1.5)
            self.circle(cx, cy, r * t, rgba(color[:3], min(255, a + 10)), None)

    def finish(self, blur=0):
        img = self.img
        if blur:
            img = img.filter(ImageFilter.GaussianBlur(blur * SS))
        return img.resize((self.w, self.h), Image.LANCZOS)


def rect_points(cx, cy, w, h, angle=0):
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    pts = []
    for dx, dy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
        pts.append((cx + dx * c - dy * s, cy + dx * s + dy * c))
    return pts


def rotate(points, angle, ox=0, oy=0):
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    return [(ox + (x - ox) * c - (y - oy) * s, oy + (x - ox) * s + (y - oy) * c) for x, y in points]


def star_points(cx, cy, r_out, r_in, n=5, angle=90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(angle + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def silhouette(img):
    """White with the frame's own alpha: the hit-flash overlay."""
    alpha = img.getchannel("A")
    white = Image.new("RGBA", img.size, (255, 255, 255, 0))
    white.putalpha(alpha)
    return white


class AtlasBuilder:
    """Packs sprites on shelves into one PNG and writes the atlas JSON beside it."""

    def __init__(self, name, pixels_per_unit, max_width=2048, padding=2):
        self.name = name
        self.ppu = pixels_per_unit
        self.max_width = max_width
        self.padding = padding
        self.sprites = []  # (name, image, pivot, ppu)

    def add(self, name, image, pivot=(0.5, 0.5), ppu=None, flash=False):
        self.sprites.append((name, image, pivot, ppu))
        if flash:
            self.sprites.append((name + "_flash", silhouette(image), pivot, ppu))

    def write(self, folder=ATLAS_DIR):
        # Tallest first keeps the shelves tight; ties by name so the layout is reproducible.
        order = sorted(self.sprites, key=lambda s: (-s[1].size[1], s[0]))
        x = y = shelf = 0
        places = {}
        width = 0
        for name, img, _, _ in order:
            w, h = img.size
            if x + w + self.padding > self.max_width:
                x = 0
                y += shelf + self.padding
                shelf = 0
            places[name] = (x, y)
            x += w + self.padding
            shelf = max(shelf, h)
            width = max(width, x)
        height = y + shelf
        sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
        for name, img, _, _ in order:
            sheet.paste(img, places[name])
        os.makedirs(folder, exist_ok=True)
        sheet.save(os.path.join(folder, self.name + ".png"), optimize=True)
        entries = []
        for name, img, pivot, ppu in self.sprites:
            px, py = places[name]
            entry = {"name": name, "rect": [px, py, img.size[0], img.size[1]]}
            if tuple(pivot) != (0.5, 0.5):
                entry["pivot"] = [round(pivot[0], 4), round(pivot[1], 4)]
            if ppu and ppu != self.ppu:
                entry["pixelsPerUnit"] = ppu
            entries.append(entry)
        atlas = {"name": self.name, "texture": self.name + ".png", "pixelsPerUnit": self.ppu, "sprites": entries}
        with open(os.path.join(folder, self.name + ".atlas"), "w") as out:
            out.write("{\n")
            out.write('  "name": %s,\n  "texture": %s,\n  "pixelsPerUnit": %d,\n  "sprites": [\n'
                      % (json.dumps(self.name), json.dumps(atlas["texture"]), self.ppu))
            out.write(",\n".join("    " + json.dumps(e) for e in entries))
            out.write("\n  ]\n}\n")
        return width, height


def read_table(name):
    """Rows of a data table as dicts keyed by the header line's names."""
    path = os.path.join(ROOT, "assets", "GameMain", "DataTables", name + ".txt")
    header, rows = None, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            cells = line.split("\t")
            if line.startswith("#"):
                if len(cells) > 2 and cells[1] == "Id":
                    header = cells
                continue
            if header and len(cells) > 1 and cells[1]:
                rows.append(dict(zip(header, cells)))
    return rows
