/*
 * Draws the engine's frame with SDL into a texture the size of the virtual screen, then scales
 * that texture into the window. Create sets up the window, renderer and target; each frame goes
 * BeginFrame, draw calls, EndFrame. Impl holds the SDL handles and the caches of fonts, image
 * textures and rendered texts, which draw calls fill on first use. Sprites without a usable
 * texture are drawn as coloured polygons. The caller's clip is stored in Impl, because fills and
 * tiling narrow the SDL clip for a while and then restore it from there.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/LruCache.h"
#include "platform/render/RadialFill.h"
#include "platform/render/SdlEventPump.h"

namespace Corvel::Platform {

namespace {

// Clamps before scaling, so a channel of 1.2 gives 255 instead of wrapping in the byte. Rounds to
// nearest: 0.5 becomes 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

SDL_FRect ToSdl(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// Integer rectangle covering the pixels whose centres lie inside `rect`.
SDL_Rect ToPixelRect(const Rect& rect) {
  // Rounds the two edges, not the size, so rectangles that share an edge share the same pixel
  // boundary without gap or overlap. x 0.4 with width 10.2 covers pixels 0 up to 11.
  int x0 = static_cast<int>(std::lround(rect.x));
  int y0 = static_cast<int>(std::lround(rect.y));
  int x1 = static_cast<int>(std::lround(rect.xMax()));
  int y1 = static_cast<int>(std::lround(rect.yMax()));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that merely touch have no area in common and give nullopt, so a returned rectangle
  // has a positive width and height.
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Part of `dest` a fill leaves visible (screen y down: "from the start" of vertical is the bottom).
Rect FillVisibleRect(const Rect& dest, const SpriteFill& fill) {
  float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  Rect visible = dest;
  if (fill.axis == SpriteFill::Axis::Horizontal) {
    visible.width = dest.width * amount;
    if (fill.fromEnd) visible.x = dest.xMax() - visible.width;
  } else {
    // With y 20, height 100 and amount 0.25 the visible height is 25. From the start, y becomes
    // 120 - 25 = 95, the bottom quarter; from the end it stays 20.
    visible.height = dest.height * amount;
    if (!fill.fromEnd) visible.y = dest.yMax() - visible.height;
  }
  return visible;
}

// Outline of a shape inside `dest`, as points around its centre (screen space, y down).
std::vector<SDL_FPoint> ShapeOutline(SpriteShape shape, const Rect& dest, float cornerRadius) {
  std::vector<SDL_FPoint> points;
  const float cx = dest.x + dest.width / 2, cy = dest.y + dest.height / 2;
  switch (shape) {
    case SpriteShape::Rect:
      points = {{dest.x, dest.y}, {dest.xMax(), dest.y}, {dest.xMax(), dest.yMax()}, {dest.x, dest.yMax()}};
      break;
    case SpriteShape::Circle: {
      const float rx = dest.width / 2, ry = dest.height / 2;
      // Bigger circles get more segments: a radius of 40 gives 20 + 16 = 36, and from a radius of
      // 160 the count stays at 96.
      const int segments = std::clamp(static_cast<int>(std::max(rx, ry) * 0.5f) + 16, 16, 96);
      for (int i = 0; i < segments; ++i) {
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
      }
      break;
    }
    case SpriteShape::RoundRect: {
      // Half the shorter side is the most a corner can take; beyond that the corner centres would
      // cross and the outline would fold over itself.
      const float r = std::clamp(cornerRadius, 0.0f, std::min(dest.width, dest.height) / 2);
      const int perCorner = 8;
      // Corner centres clockwise from the top-left, each sweeping a quarter turn.
      const SDL_FPoint centres[4] = {{dest.x + r, dest.y + r}, {dest.xMax() - r, dest.y + r},
                                     {dest.xMax() - r, dest.yMax() - r}, {dest.x + r, dest.yMax() - r}};
      for (int corner = 0; corner < 4; ++corner) {
        // The first corner starts at angle pi, pointing left, and ends pointing up, since y grows
        // downwards. The straight sides need no points of their own: they run from the last point
        // of one corner to the first of the next.
        float start = std::numbers::pi_v<float> * (1.0f + 0.5f * static_cast<float>(corner));
        for (int i = 0; i <= perCorner; ++i) {
          float angle = start + 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / perCorner;
          points.push_back({centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
        }
      }
      break;
    }
  }
  return points;
}

// Turns points counter-clockwise on screen (y down) about (cx, cy).
void Rotate(std::vector<SDL_FPoint>& points, float cx, float cy, float degrees) {
  if (degrees == 0) return;
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  for (auto& p : points) {
    float dx = p.x - cx, dy = p.y - cy;
    // The signs are those of a y-down screen: at 90 degrees a point right of the centre (dx 1, dy
    // 0) moves to dy -1, above it.
    p = {cx + dx * c + dy * s, cy - dx * s + dy * c};
  }
}

// Line-wrapped texts are cached apart from their unwrapped forms and other styles.
std::string TextKey(const std::string& text, const std::string& fontPath, int size, SDL_Color color,
                    const TextOptions& options, int wrapLength, int wrapAlign) {
  // The key must name whatever changes the rendered pixels; an option left out would let two
  // styles share one texture. The separator character keeps neighbouring fields from running
  // together. The fill's alpha and the shadow offset are absent because they take effect only when
  // the texture is drawn.
  SDL_Color outline = ToSdl(options.outlineColor);
  return fmt::format("{0}\x1f{1}\x1f{2}\x1f{3:02x}{4:02x}{5:02x}\x1f{6}\x1f{7:02x}{8:02x}{9:02x}{10:02x}\x1f{11}\x1f{12}", text,
                     fontPath, size, color.r, color.g, color.b, options.outlineWidth, outline.r, outline.g, outline.b,
                     outline.a, wrapLength, wrapAlign);
}

// A rendered text as held by the cache. Width and height are those of the whole texture, outline
// included.
struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  int outline = 0;  // pixels the outline adds on each side
};

}  // namespace

// Owns the SDL objects. Create fills it step by step, so a handle may still be null when it is
// destroyed after a failed start.
struct SdlRenderer::Impl {
  SdlRendererOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;  // the virtual screen
  // Set only when this renderer started SDL_ttf itself, so that closing it does not stop the
  // library for another user.
  bool ownsTtf = false;
  bool videoStarted = false;
  // True between BeginFrame and EndFrame, when the virtual screen is the render target;
  // SaveScreenshot relies on it.
  bool inFrame = false;
  bool quitSeen = false;
  // The clip the caller asked for. Temporary clips go to SDL alone and leave this untouched, so it
  // can restore the state afterwards.
  std::optional<Rect> clip;
  // Keyed by resolved path and size, as an opened font has one size. Null marks a pair that could
  // not be opened.
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  std::map<std::string, std::string> resolvedFonts;
  // Paths already reported, so a font that fails at several sizes is logged once.
  std::set<std::string> failedFonts;
  std::map<std::string, SDL_Texture*> textures;  // null marks a texture that failed to load
  SdlEventPump events;
  LruCache<std::string, TextTexture> textCache;

  explicit Impl(const SdlRendererOptions& o)
      : options(o), events(o.virtualWidth, o.virtualHeight), textCache(o.textCacheCapacity, [](const std::string&, TextTexture& t) {
          if (t.texture) SDL_DestroyTexture(t.texture);
        }) {}

  ~Impl() {
    // Textures must go before the renderer that made them. The cache is emptied explicitly because
    // members are destroyed after this body, when the renderer is gone; its own destructor then
    // finds nothing left. Fonts likewise close before TTF_Quit.
    textCache.Clear();
    for (auto& [path, texture] : textures)
      if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, font] : fonts)
      if (font) TTF_CloseFont(font);
    if (target) SDL_DestroyTexture(target);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ownsTtf) TTF_Quit();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  const std::string& ResolveFont(const FontRef& font) {
    // Resolves each font path once and keeps the answer. The returned reference stays valid as
    // more fonts are added, since a std::map does not move its elements.
    auto found = resolvedFonts.find(font.path());
    if (found != resolvedFonts.end()) return found->second;
    return resolvedFonts[font.path()] = font.ResolvedPath();
  }

  TTF_Font* GetFont(const FontRef& font, int size) {
    const std::string& path = ResolveFont(font);
    auto key = std::make_pair(path, size);
    if (auto found = fonts.find(key); found != fonts.end()) return found->second;
    TTF_Font* opened = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    const std::string fallback = FontRef::DefaultFile();
    // The default font stands in when the requested one will not open, unless that was the default
    // itself, which would only fail a second time.
    if (!opened && !fallback.empty() && path != fallback) opened = TTF_OpenFont(fallback.c_str(), size);
    if (!opened && failedFonts.insert(path).second)
      Log::Error("Font '{0}' cannot be opened ({1}); its texts are not drawn.", path, TTF_GetError());
    // Stores failures too, so a missing font is not looked for on disk again with each text drawn.
    fonts[key] = opened;
    return opened;
  }

  SDL_Texture* GetTexture(const std::string& path) {
    if (auto found = textures.find(path); found != textures.end()) return found->second;
    SDL_Texture* texture = IMG_LoadTexture(renderer, path.c_str());
    if (!texture)
      Log::Error("Texture '{0}' cannot be loaded ({1}); drawing its sprites as shapes.", path, IMG_GetError());
    else
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A failed load is kept as null, so it is tried and logged once; DrawSprite then draws the
    // shape instead.
    textures[path] = texture;
    return texture;
  }

  const TextTexture* GetText(const std::string& text, const FontRef& fontRef, int size, Color color,
                             const TextOptions& options, int wrapLength, TextAlignment alignment) {
    TTF_Font* font = GetFont(fontRef, size);
    if (!font) return nullptr;
    const float column = HorizontalFactor(alignment);
    // This aligns the lines of a text relative to each other. Where the block as a whole sits in
    // its area is decided in DrawText.
    const int wrapAlign = column < 0.25f ? TTF_WRAPPED_ALIGN_LEFT
                          : column < 0.75f ? TTF_WRAPPED_ALIGN_CENTER
                                           : TTF_WRAPPED_ALIGN_RIGHT;
    // Alpha is applied when drawing, so fades reuse one texture.
    SDL_Color opaque = ToSdl(color);
    opaque.a = 255;
    const std::string key = TextKey(text, ResolveFont(fontRef), size, opaque, options, wrapLength, wrapAlign);
    // The pointer leads into the cache and is good only until that entry is evicted, which a later
    // GetText may cause. Callers use it before asking for another text.
    if (const TextTexture* cached = textCache.Find(key)) return cached;

    // Alignment and outline are settings of the font object, which texts of the same font and size
    // share, so they are set anew before rendering.
    TTF_SetFontWrappedAlign(font, wrapAlign);
    TTF_SetFontOutline(font, 0);
    // A wrap length of 0 breaks lines only at newlines.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), opaque, wrapLength);
    if (!surface) {
      Log::Error("Text '{0}' cannot be rendered: {1}", text, TTF_GetError());
      return nullptr;
    }
    const int outline = std::max(0, options.outlineWidth);
    if (outline > 0) {
      TTF_SetFontOutline(font, outline);
      SDL_Color outlineColor = ToSdl(options.outlineColor);
      outlineColor.a = 255;
      // The outlined text is rendered separately and is larger by the outline on each side, so the
      // fill goes onto it at (outline, outline). For an outline of 2, a fill 100 wide sits 2
      // pixels in on a border about 104 wide.
      SDL_Surface* border = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), outlineColor, wrapLength);
      TTF_SetFontOutline(font, 0);
      if (border) {
        // With blending on, the transparent parts of the fill let the border show through instead
        // of erasing it.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
        SDL_Rect at{outline, outline, surface->w, surface->h};
        SDL_BlitSurface(surface, nullptr, border, &at);
        SDL_FreeSurface(surface);
        surface = border;
      }
    }
    TextTexture entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    entry.outline = surface->w > 0 && outline > 0 ? outline : 0;
    SDL_FreeSurface(surface);
    // Failures are not cached, so the same text is tried again the next time it is drawn.
    if (!entry.texture) {
      Log::Error("Text texture cannot be created: {0}", SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &textCache.Insert(key, entry);
  }

  // Applies `rect` (already intersected) as the SDL clip; false when nothing can be drawn.
  bool ApplyClip(const std::optional<Rect>& rect) {
    if (!rect) {
      SDL_RenderSetClipRect(renderer, nullptr);
      return true;
    }
    SDL_Rect pixels = ToPixelRect(*rect);
    // Leaves the SDL clip as it was when the area rounds to no pixels, so a caller that gets false
    // must skip its drawing or set a clip itself.
    if (pixels.w <= 0 || pixels.h <= 0) return false;
    SDL_RenderSetClipRect(renderer, &pixels);
    return true;
  }

  void FillPolygon(const std::vector<SDL_FPoint>& points, Color color) {
    if (points.size() < 3) return;
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const auto& p : points) vertices.push_back({p, c, {0, 0}});
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
    // A fan around point 0: four points give the triangles (0, 1, 2) and (0, 2, 3). This covers
    // the outline correctly only when it is convex, as the shapes passed in here are.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }

  void DrawShape(const Sprite& sprite, const Rect& dest, Color tint, const SpriteDrawOptions& options,
                 SdlRenderer& self) {
    Color fill = Multiply(sprite.color, tint);
    // The left border doubles as the corner radius. Without one it is a fifth of the shorter side:
    // a 100 by 50 sprite gets 10. Only rounded rectangles use it.
    float radius = sprite.border.left > 0 ? sprite.border.left : std::min(dest.width, dest.height) * 0.2f;
    auto points = ShapeOutline(sprite.shape, dest, radius);
    Rotate(points, dest.x + dest.width / 2, dest.y + dest.height / 2, options.rotationDegrees);
    FillPolygon(points, fill);
    if (!sprite.label.empty() && dest.width > 4 && dest.height > 4) DrawLabel(sprite.label, dest, fill, self);
  }

  // The label in a size that fits the sprite, black or white, whichever reads on the fill.
  void DrawLabel(const std::string& label, const Rect& dest, Color fill, SdlRenderer& self) {
    // Starts from the height and shrinks to the width. At height 100 the size is 45; if that
    // measures 200 wide in a sprite 100 wide, it becomes 45 * 92 / 200, so 20. It never goes below
    // 6, so a long label may still stick out.
    int size = std::clamp(static_cast<int>(dest.height * 0.45f), 6, 64);
    Vector2 measured = self.MeasureText(label, FontRef::Default(), size);
    const float room = dest.width * 0.92f;
    if (measured.x > room && measured.x > 0)
      size = std::max(6, static_cast<int>(static_cast<float>(size) * room / measured.x));
    // White scores 1 and gets black ink, pure blue scores 0.114 and gets white. The ink takes the
    // fill's alpha, so label and shape fade together.
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    Color ink = luminance > 0.55f ? Color(0, 0, 0, fill.a) : Color(1, 1, 1, fill.a);
    self.DrawText(label, FontRef::Default(), size, dest, ink, TextAlignment::MiddleCenter);
  }

  // A radial fill as a textured fan (or a coloured one for a shape sprite).
  void DrawRadial(SDL_Texture* texture, const SDL_Rect& src, int textureWidth, int textureHeight, const Rect& dest,
                  Color color, const SpriteFill& fill) {
    const std::vector<Vector2> fan = RadialFill::Polygon(fill.radialDegrees, fill.origin, fill.clockwise, fill.amount);
    // Fewer than three points also covers the empty polygon returned for an unsupported number of
    // degrees.
    if (fan.size() < 3) return;
    // SDL_RenderGeometry ignores the texture's colour and alpha modulation, so the tint has to
    // travel in the vertices.
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(fan.size());
    for (Vector2 p : fan) {
      // The fan has y up while screen and texture have y down, hence 1 - p.y in both. For the
      // texture, the point is placed within src and divided by the texture size: src x 64, width
      // 32 and p.x 0.5 in a texture 256 wide give 80 / 256 = 0.3125.
      SDL_Vertex v{{dest.x + p.x * dest.width, dest.y + (1 - p.y) * dest.height}, c, {0, 0}};
      if (texture && textureWidth > 0 && textureHeight > 0)
        v.tex_coord = {(static_cast<float>(src.x) + p.x * static_cast<float>(src.w)) / static_cast<float>(textureWidth),
                       (static_cast<float>(src.y) + (1 - p.y) * static_cast<float>(src.h)) / static_cast<float>(textureHeight)};
      vertices.push_back(v);
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }

  // Tiles at the sprite's natural size from the bottom-left corner, cut by a clip at the edges.
  void DrawTiled(SDL_Texture* texture, const SDL_Rect& src, const Sprite& sprite, const Rect& dest) {
    const float tileW = sprite.size.x > 0 ? sprite.size.x : static_cast<float>(src.w);
    const float tileH = sprite.size.y > 0 ? sprite.size.y : static_cast<float>(src.h);
    // Tiles under one pixel are refused, which also keeps the divisions and loop steps below away
    // from zero.
    if (tileW < 1 || tileH < 1) return;
    const std::optional<Rect> saved = clip;
    std::optional<Rect> area = saved ? Intersect(dest, *saved) : std::optional<Rect>(dest);
    if (!area || !ApplyClip(area)) {
      ApplyClip(saved);
      return;
    }
    // Far more tiles than a screen holds means a broken size; draw it stretched instead.
    if (dest.width / tileW * dest.height / tileH > 4096) {
      SDL_FRect d = ToSdl(dest);
      SDL_RenderCopyF(renderer, texture, &src, &d);
    } else {
      // Starts with the bottom row and moves up until a tile would lie wholly above the area.
      // Height 50 with tiles of 20 from y 0 gives rows at 30, 10 and -10, the last one cut by the
      // clip.
      for (float y = dest.yMax() - tileH; y > dest.y - tileH; y -= tileH)
        for (float x = dest.x; x < dest.xMax(); x += tileW) {
          SDL_FRect d{x, y, tileW, tileH};
          SDL_RenderCopyF(renderer, texture, &src, &d);
        }
    }
    ApplyClip(saved);
  }

  void DrawSliced(SDL_Texture* texture, const SDL_Rect& src, const Sprite& sprite, const Rect& dest) {
    const SpriteBorder& b = sprite.border;
    // Corners keep their pixel size unless the destination is too small for both.
    const float sx = b.left + b.right > dest.width ? dest.width / (b.left + b.right) : 1.0f;
    const float sy = b.top + b.bottom > dest.height ? dest.height / (b.top + b.bottom) : 1.0f;
    const float srcCols[4] = {float(src.x), src.x + b.left, src.x + src.w - b.right, float(src.x + src.w)};
    const float srcRows[4] = {float(src.y), src.y + b.top, src.y + src.h - b.bottom, float(src.y + src.h)};
    // Borders of 20 and 20 in a width of 30 give sx 0.75, so the corners take 15 each and the
    // middle column has no width left.
    const float dstCols[4] = {dest.x, dest.x + b.left * sx, dest.xMax() - b.right * sx, dest.xMax()};
    const float dstRows[4] = {dest.y, dest.y + b.top * sy, dest.yMax() - b.bottom * sy, dest.yMax()};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        SDL_Rect s{static_cast<int>(srcCols[col]), static_cast<int>(srcRows[row]),
                   static_cast<int>(srcCols[col + 1] - srcCols[col]), static_cast<int>(srcRows[row + 1] - srcRows[row])};
        SDL_FRect d{dstCols[col], dstRows[row], dstCols[col + 1] - dstCols[col], dstRows[row + 1] - dstRows[row]};
        // Skips cells without area: a border of zero on one side, or a middle squeezed away.
        if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
        SDL_RenderCopyF(renderer, texture, &s, &d);
      }
    }
  }
};

SdlRenderer::SdlRenderer() = default;
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const SdlRendererOptions& options) {
  std::unique_ptr<SdlRenderer> self(new SdlRenderer());
  // From here on a plain return nullptr is enough on failure: destroying self runs ~Impl, which
  // releases what has been created so far. Each flag or handle must therefore be stored as soon as
  // its step succeeds.
  self->impl_ = std::make_unique<Impl>(options);
  Impl& impl = *self->impl_;

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("SDL video cannot start: {0}", SDL_GetError());
    return nullptr;
  }
  impl.videoStarted = true;
  if (TTF_WasInit() == 0) {
    if (TTF_Init() != 0) {
      Log::Error("SDL_ttf cannot start: {0}", TTF_GetError());
      return nullptr;
    }
    impl.ownsTtf = true;
  }
  IMG_Init(IMG_INIT_PNG);

  int windowWidth = options.windowWidth, windowHeight = options.windowHeight;
  // Without a full window size, picks the largest scale that fits the display and does not exceed
  // 1. With 1920 by 1040 usable and a 750 by 1560 screen that is min(1, 2.43, 0.6) = 0.6, a window
  // of about 450 by 936. If the display cannot be queried, one half is used.
  if (windowWidth <= 0 || windowHeight <= 0) {
    SDL_Rect usable{0, 0, options.virtualWidth / 2, options.virtualHeight / 2};
    float scale = 0.5f;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
      scale = std::min({1.0f, usable.w * 0.95f / options.virtualWidth, usable.h * 0.9f / options.virtualHeight});
    windowWidth = std::max(1, static_cast<int>(options.virtualWidth * scale));
    windowHeight = std::max(1, static_cast<int>(options.virtualHeight * scale));
  }
  impl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                 windowHeight, SDL_WINDOW_RESIZABLE);
  if (!impl.window) {
    Log::Error("Window cannot be created: {0}", SDL_GetError());
    return nullptr;
  }

  // SDL reads this hint when a texture is created, so it has to be set before the target and any
  // image or text texture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool offscreen = driver && std::string(driver) == "offscreen";
  // The software renderer draws into the offscreen window's own pixels; otherwise SDL backs that
  // window with a GL texture, loading (and at exit unloading) a whole GL driver for nothing.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  // Vertical sync is requested only from an accelerated renderer. Target texture support is asked
  // for in either case, since the whole frame is drawn into a texture.
  Uint32 flags = (options.software || offscreen) ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (options.vsync && !(flags & SDL_RENDERER_SOFTWARE)) flags |= SDL_RENDERER_PRESENTVSYNC;
  impl.renderer = SDL_CreateRenderer(impl.window, -1, flags | SDL_RENDERER_TARGETTEXTURE);
  // Only an accelerated attempt has something to fall back to; a failed software renderer ends
  // Create.
  if (!impl.renderer && !(flags & SDL_RENDERER_SOFTWARE)) {
    Log::Warning("Accelerated renderer unavailable ({0}); using the software renderer.", SDL_GetError());
    impl.renderer = SDL_CreateRenderer(impl.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!impl.renderer) {
    Log::Error("Renderer cannot be created: {0}", SDL_GetError());
    return nullptr;
  }
  // No SDL logical size: EndFrame letter-boxes the virtual screen itself and the event pump maps
  // input back through the same box, so SDL leaves mouse and finger coordinates as they come.
  int shownWidth = windowWidth, shownHeight = windowHeight;
  // The window manager may grant another size than requested, and the event pump must map
  // positions with the real one.
  SDL_GetWindowSize(impl.window, &shownWidth, &shownHeight);
  impl.events.SetWindowSize(shownWidth, shownHeight);
  impl.target = SDL_CreateTexture(impl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  options.virtualWidth, options.virtualHeight);
  if (!impl.target) {
    Log::Error("Virtual screen texture cannot be created: {0}", SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(impl.renderer, SDL_BLENDMODE_BLEND);
  Log::Info("Window {0}x{1} for a {2}x{3} screen, {4} renderer.", windowWidth, windowHeight, options.virtualWidth,
            options.virtualHeight, self->driverName());
  return self;
}

std::string SdlRenderer::driverName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return "unknown";
  return info.name;
}

uint32_t SdlRenderer::windowId() const { return SDL_GetWindowID(impl_->window); }

int SdlRenderer::width() const { return impl_->options.virtualWidth; }
int SdlRenderer::height() const { return impl_->options.virtualHeight; }

void SdlRenderer::BeginFrame(Color clear) {
  // Redirects drawing to the virtual screen and drops the clip left from the previous frame, both
  // in SDL and in the stored copy.
  impl_->inFrame = true;
  SDL_SetRenderTarget(impl_->renderer, impl_->target);
  impl_->clip.reset();
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  // The clear colour's own alpha is ignored: a frame starts from an opaque background.
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, 255);
  SDL_RenderClear(impl_->renderer);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::EndFrame() {
  Impl& impl = *impl_;
  impl.inFrame = false;
  SDL_SetRenderTarget(impl.renderer, nullptr);
  // Black fills the bars that remain around the box when window and virtual screen differ in
  // proportion.
  SDL_SetRenderDrawColor(impl.renderer, 0, 0, 0, 255);
  SDL_RenderClear(impl.renderer);
  int outputWidth = impl.options.virtualWidth, outputHeight = impl.options.virtualHeight;
  // Asks for the output size in pixels, which can differ from the window size on high-density
  // displays.
  SDL_GetRendererOutputSize(impl.renderer, &outputWidth, &outputHeight);
  const auto box = SdlEventPump::LetterBox(impl.options.virtualWidth, impl.options.virtualHeight, outputWidth,
                                           outputHeight);
  const SDL_FRect shown{box.x, box.y, static_cast<float>(impl.options.virtualWidth) * box.scale,
                        static_cast<float>(impl.options.virtualHeight) * box.scale};
  SDL_RenderCopyF(impl.renderer, impl.target, nullptr, &shown);
  SDL_RenderPresent(impl.renderer);
  // The window stays the target between frames: with the virtual screen as target, SDL rescales
  // finger coordinates as if the window were that texture. Screenshots switch to it to read.
  SDL_SetRenderDrawBlendMode(impl.renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
  SDL_Color c = ToSdl(color);
  if (c.a == 0 || rect.width <= 0 || rect.height <= 0) return;
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_FRect r = ToSdl(rect);
  SDL_RenderFillRectF(impl_->renderer, &r);
}

void SdlRenderer::DrawRectOutline(const Rect& rect, Color color, float thickness) {
  // No edge can be thicker than half the shorter side. For 100 by 50 and thickness 2 the top and
  // bottom are 100 by 2 and the sides 2 by 46: the pieces do not overlap, so a translucent colour
  // is not blended twice in the corners.
  const float t = std::clamp(thickness, 0.0f, std::min(rect.width, rect.height) / 2);
  if (t <= 0) return;
  FillRect(Rect(rect.x, rect.y, rect.width, t), color);
  FillRect(Rect(rect.x, rect.yMax() - t, rect.width, t), color);
  FillRect(Rect(rect.x, rect.y + t, t, rect.height - 2 * t), color);
  FillRect(Rect(rect.xMax() - t, rect.y + t, t, rect.height - 2 * t), color);
}

void SdlRenderer::FillCircle(Vector2 center, float radius, Color color) {
  if (radius <= 0) return;
  Rect bounds(center.x - radius, center.y - radius, radius * 2, radius * 2);
  impl_->FillPolygon(ShapeOutline(SpriteShape::Circle, bounds, 0), color);
}

void SdlRenderer::DrawLine(Vector2 from, Vector2 to, Color color, float thickness) {
  SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  if (thickness <= 1) {
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(impl_->renderer, from.x, from.y, to.x, to.y);
    return;
  }
  // Thick lines become a rectangle, half the thickness to each side. From (0, 0) to (10, 0) with
  // thickness 4 the offset is (0, 2), so the corners lie at y 2 and y -2.
  Vector2 normal = Vector2(-(to.y - from.y), to.x - from.x).Normalized() * (thickness / 2);
  impl_->FillPolygon({{from.x + normal.x, from.y + normal.y},
                      {to.x + normal.x, to.y + normal.y},
                      {to.x - normal.x, to.y - normal.y},
                      {from.x - normal.x, from.y - normal.y}},
                     color);
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const Rect& dest, Color tint, const SpriteDrawOptions& options) {
  Impl& impl = *impl_;
  if (dest.width <= 0 || dest.height <= 0) return;
  // Radial fills cut the geometry itself and never touch the clip; linear fills take the clip path
  // below.
  const bool radial = options.fill && options.fill->radialDegrees != 0;
  if (radial && options.fill->amount <= 0) return;
  // A linear fill draws the whole sprite through a narrower clip, which works alike for every kind.
  const std::optional<Rect> savedClip = impl.clip;
  if (options.fill && !radial) {
    std::optional<Rect> visible = FillVisibleRect(dest, *options.fill);
    if (visible->width <= 0 || visible->height <= 0) return;
    if (savedClip) visible = Intersect(*visible, *savedClip);
    // With nothing left to show, the caller's clip is put back before returning, as later draws
    // depend on it.
    if (!visible || !impl.ApplyClip(visible)) {
      impl.ApplyClip(savedClip);
      return;
    }
  }

  SDL_Texture* texture = sprite.hasTexture() ? impl.GetTexture(sprite.texturePath) : nullptr;
  if (!texture && radial) {
    impl.DrawRadial(nullptr, {}, 0, 0, dest, Multiply(sprite.color, tint), *options.fill);
  } else if (!texture) {
    impl.DrawShape(sprite, dest, tint, options, *this);
  } else {
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // A region picks the sprite's part of a shared atlas, in texture pixels; without one the whole
    // texture is the sprite.
    SDL_Rect src = sprite.region ? SDL_Rect{static_cast<int>(sprite.region->x), static_cast<int>(sprite.region->y),
                                            static_cast<int>(sprite.region->width), static_cast<int>(sprite.region->height)}
                                 : SDL_Rect{0, 0, textureWidth, textureHeight};
    SDL_Color c = ToSdl(Multiply(sprite.color, tint));
    // The modulation is stored in the texture, which sprites of the same path share, so it is set
    // for each draw and cannot be assumed from the last one.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Slices are laid out axis-aligned; a rotated or flipped sliced sprite draws stretched instead.
    const bool plain = options.rotationDegrees == 0 && !options.flipX && !options.flipY;
    if (radial) {
      impl.DrawRadial(texture, src, textureWidth, textureHeight, dest, Multiply(sprite.color, tint), *options.fill);
    } else if (options.sliced && !sprite.border.IsZero() && plain) {
      impl.DrawSliced(texture, src, sprite, dest);
    } else if (options.tiled && plain) {
      impl.DrawTiled(texture, src, sprite, dest);
    } else {
      SDL_FRect d = ToSdl(dest);
      int flip = (options.flipX ? SDL_FLIP_HORIZONTAL : 0) | (options.flipY ? SDL_FLIP_VERTICAL : 0);
      // SDL turns clockwise for positive angles while the option turns counter-clockwise, as
      // Rotate does for shapes, hence the minus sign.
      SDL_RenderCopyExF(impl.renderer, texture, &src, &d, -options.rotationDegrees, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    }
  }
  if (options.fill && !radial) impl.ApplyClip(savedClip);
}

void SdlRenderer::DrawText(const std::string& utf8, const FontRef& font, int pixelSize, const Rect& area, Color color,
                           TextAlignment alignment, const TextOptions& options) {
  if (utf8.empty() || pixelSize <= 0) return;
  SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  // Without wrapping, or in an area narrower than one pixel, this is 0 and the text breaks only at
  // its newlines.
  const int wrapLength = options.wrap && area.width >= 1 ? static_cast<int>(area.width) : 0;
  if (options.hasShadow() && options.shadowColor.a > 0) {
    // The shadow is the same text, outline included, in one colour, drawn first.
    TextOptions shadow = options;
    shadow.shadowOffset = {0, 0};
    shadow.outlineColor = options.shadowColor;
    Rect shifted(area.x + options.shadowOffset.x, area.y + options.shadowOffset.y, area.width, area.height);
    Color shade = options.shadowColor;
    // Scales the shadow by the text's alpha, so a fading text takes its shadow along: 0.5 under a
    // text at 0.5 gives 0.25.
    shade.a *= color.a;
    DrawText(utf8, font, pixelSize, shifted, shade, alignment, shadow);
  }
  // Fetched after the shadow is drawn, because the nested DrawText inserts into the same cache and
  // could evict this entry.
  const TextTexture* text = impl_->GetText(utf8, font, pixelSize, color, options, wrapLength, alignment);
  if (!text) return;
  // The outline grows the texture on every side; place the glyphs, not the outline, in the area.
  const float innerWidth = static_cast<float>(text->width - 2 * text->outline);
  const float innerHeight = static_cast<float>(text->height - 2 * text->outline);
  // In an area 200 wide, a texture of 104 with outline 2 has 100 pixels of glyphs. A factor of 0.5
  // places them at 50, so the texture itself starts at 48.
  const float x = area.x + (area.width - innerWidth) * HorizontalFactor(alignment) - static_cast<float>(text->outline);
  const float y = area.y + (area.height - innerHeight) * VerticalFactor(alignment) - static_cast<float>(text->outline);
  // The cached texture was rendered opaque, so the text's alpha is set here before each draw.
  SDL_SetTextureAlphaMod(text->texture, c.a);
  // Whole-pixel positions keep linear filtering from blurring the glyphs.
  SDL_FRect dest{std::round(x), std::round(y), static_cast<float>(text->width), static_cast<float>(text->height)};
  SDL_RenderCopyF(impl_->renderer, text->texture, nullptr, &dest);
}

Vector2 SdlRenderer::MeasureText(const std::string& utf8, const FontRef& font, int pixelSize, float wrapWidth) {
  if (utf8.empty() || pixelSize <= 0) return {0, 0};
  if (wrapWidth >= 1) {
    // Wrapping is measured on the rendered result, so it agrees with what DrawText shows.
    const TextTexture* text = impl_->GetText(utf8, font, pixelSize, Color::White(), {}, static_cast<int>(wrapWidth),
                                             TextAlignment::UpperLeft);
    return text ? Vector2(static_cast<float>(text->width), static_cast<float>(text->height)) : Vector2{};
  }
  TTF_Font* ttf = impl_->GetFont(font, pixelSize);
  if (!ttf) return {0, 0};
  // The font is shared with GetText, and an outline left on it would be counted in the measured
  // width.
  TTF_SetFontOutline(ttf, 0);
  int widest = 0, lines = 0;
  size_t start = 0;
  // The comparison includes the end, so a trailing newline counts as an empty last line: "a"
  // followed by a newline has two lines.
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    if (end == std::string::npos) end = utf8.size();
    std::string line = utf8.substr(start, end - start);
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(ttf, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    ++lines;
    start = end + 1;
  }
  // The last line counts its full height, each line before it the line distance. A font height of
  // 24 and a skip of 26 give 24 + 2 * 26 = 76 for three lines.
  const int height = TTF_FontHeight(ttf) + (lines - 1) * TTF_FontLineSkip(ttf);
  return {static_cast<float>(widest), static_cast<float>(height)};
}

void SdlRenderer::SetClipRect(const std::optional<Rect>& rect) {
  // Stored even when empty, so clipRect returns what was set and later fills are intersected with
  // it.
  impl_->clip = rect;
  if (!impl_->ApplyClip(rect)) {
    // An empty clip shows nothing; SDL needs a non-empty rectangle, so clip to one off-screen pixel.
    SDL_Rect nowhere{-2, -2, 1, 1};
    SDL_RenderSetClipRect(impl_->renderer, &nowhere);
  }
}

std::optional<Rect> SdlRenderer::clipRect() const { return impl_->clip; }

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  Impl& impl = *impl_;
  // The picture has the size of the virtual screen, without bars and whatever the window's size.
  const int w = impl.options.virtualWidth, h = impl.options.virtualHeight;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("Screenshot '{0}': no surface: {1}", path, SDL_GetError());
    return false;
  }
  // Between frames the window is the target, so the virtual screen is selected for the read and
  // the window restored right after. Within a frame it is already selected and must stay so.
  if (!impl.inFrame) SDL_SetRenderTarget(impl.renderer, impl.target);
  bool ok = SDL_RenderReadPixels(impl.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
  if (!impl.inFrame) SDL_SetRenderTarget(impl.renderer, nullptr);
  if (!ok) Log::Error("Screenshot '{0}': cannot read pixels: {1}", path, SDL_GetError());
  if (ok) {
    std::error_code error;
    auto parent = std::filesystem::path(path).parent_path();
    // An error here is not reported on its own; if the folder is missing, saving the file fails
    // next and is logged.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Screenshot '{0}' cannot be written: {1}", path, IMG_GetError());
  }
  SDL_FreeSurface(surface);
  return ok;
}

bool SdlRenderer::PollEvents() {
  SDL_Event event;
  // Empties the queue even after a quit request. quitSeen is never reset, so once quit was seen,
  // later calls keep returning false.
  while (SDL_PollEvent(&event)) {
    if (impl_->events.Dispatch(event)) impl_->quitSeen = true;
  }
  return !impl_->quitSeen;
}

}  // namespace Corvel::Platform
