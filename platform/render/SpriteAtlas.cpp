/*
 * Turns atlas JSON into shared Sprite objects that can be found by name. LoadFile reads the text
 * and hands it to Parse, which settles the atlas name, scale and texture first, because
 * ParseSprite copies these from an AtlasContext into the entries it builds. Failures have two
 * levels: an unreadable document or a "sprites" value that is not a list gives no atlas, while a
 * bad entry costs only itself. ParseSprite reports its reason through a string, and Parse does the
 * logging with the entry's index.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/JsonText.h"

namespace Corvel::Platform {

namespace {

// Width and height from a PNG's header, so whole-image sprites know their size without decoding.
std::optional<Vector2> ReadPngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 24> header{};
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // width at 16 and height at 20. A missing or shorter file fails this read and gives no size.
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (size_t i = 0; i < kSignature.size(); ++i)
    if (header[i] != kSignature[i]) return std::nullopt;
  if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return std::nullopt;
  // PNG integers are stored high byte first, so they are put together by shifts whatever the
  // host's byte order. Bytes 0, 0, 1, 44 give 256 + 44 = 300.
  auto bigEndian = [&](size_t at) {
    return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) |
           uint32_t(header[at + 3]);
  };
  return Vector2(static_cast<float>(bigEndian(16)), static_cast<float>(bigEndian(20)));
}

// Reads an array of exactly `count` numbers (or `count` or `altCount` when altCount > 0).
std::optional<std::vector<float>> ReadNumbers(const Json& value, size_t count, size_t altCount = 0) {
  // With altCount left at 0 only `count` fits. Colours pass 4 and 3, so both [r, g, b] and [r, g,
  // b, a] are accepted.
  if (!value.is_array() || (value.size() != count && (altCount == 0 || value.size() != altCount)))
    return std::nullopt;
  std::vector<float> numbers;
  for (const auto& item : value) {
    // One item that is not a number rejects the whole array, so callers can index up to the
    // checked length.
    if (!item.is_number()) return std::nullopt;
    numbers.push_back(item.get<float>());
  }
  return numbers;
}

// Names match exactly, in lower case; anything else gives nullopt, which ParseSprite turns into an
// entry error.
std::optional<SpriteShape> ParseShape(const std::string& name) {
  if (name == "rect") return SpriteShape::Rect;
  if (name == "roundrect") return SpriteShape::RoundRect;
  if (name == "circle") return SpriteShape::Circle;
  return std::nullopt;
}

// Atlas-wide values that entries inherit. Parse sets texturePath only after textureSize was read,
// so a path here comes with a known size.
struct AtlasContext {
  std::string atlasName;
  std::string texturePath;
  std::optional<Vector2> textureSize;
  float pixelsPerUnit = 100;
};

// Builds one sprite; an empty result carries the reason in `error`.
std::shared_ptr<Sprite> ParseSprite(const Json& entry, const AtlasContext& atlas, std::string& error) {
  if (!entry.is_object()) {
    error = "entry is not an object";
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->atlasName = atlas.atlasName;
  auto name = entry.find("name");
  if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
    error = "missing \"name\"";
    return nullptr;
  }
  sprite->name = name->get<std::string>();
  sprite->pixelsPerUnit = atlas.pixelsPerUnit;
  bool sized = false;

  if (auto rect = entry.find("rect"); rect != entry.end()) {
    auto numbers = ReadNumbers(*rect, 4);
    if (!numbers || (*numbers)[2] <= 0 || (*numbers)[3] <= 0 || (*numbers)[0] < 0 || (*numbers)[1] < 0) {
      error = "\"rect\" must be [x, y, w, h] with a positive size";
      return nullptr;
    }
    Rect region((*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]);
    // The check needs a known texture size. Touching the edge is allowed: in a 256 wide texture, x
    // 192 with w 64 ends at 256 and passes, while w 65 is refused.
    if (atlas.textureSize && (region.xMax() > atlas.textureSize->x || region.yMax() > atlas.textureSize->y)) {
      error = fmt::format("\"rect\" lies outside the {0}x{1} texture", atlas.textureSize->x, atlas.textureSize->y);
      return nullptr;
    }
    sprite->size = {region.width, region.height};
    sized = true;
    // Without a texture the rect still gives the shape its size, but region stays unset. That
    // matters further down, where "size" yields only to a region: rect [0, 0, 64, 32] plus size
    // [100, 50] then ends as 100x50.
    if (!atlas.texturePath.empty()) sprite->region = region;
  }
  if (!atlas.texturePath.empty()) {
    sprite->texturePath = atlas.texturePath;
    // An entry without "rect" stands for the whole image and takes its size; a rect's size is
    // kept.
    if (!sized && atlas.textureSize) {
      sprite->size = *atlas.textureSize;
      sized = true;
    }
  }

  if (auto shape = entry.find("shape"); shape != entry.end()) {
    // A value that is not a string ends in the same error as an unknown shape name.
    auto parsed = shape->is_string() ? ParseShape(shape->get<std::string>()) : std::nullopt;
    if (!parsed) {
      error = "\"shape\" must be \"rect\", \"roundrect\" or \"circle\"";
      return nullptr;
    }
    sprite->shape = *parsed;
  }
  if (auto color = entry.find("color"); color != entry.end()) {
    auto numbers = ReadNumbers(*color, 4, 3);
    if (!numbers) {
      error = "\"color\" must be [r, g, b] or [r, g, b, a] in 0..255";
      return nullptr;
    }
    // Channels are clamped before scaling to 0..1, so 300 becomes 1.0 and 51 becomes 0.2. With
    // three numbers the alpha is 1.
    for (float& channel : *numbers) channel = std::clamp(channel, 0.0f, 255.0f) / 255.0f;
    sprite->color = Color((*numbers)[0], (*numbers)[1], (*numbers)[2], numbers->size() == 4 ? (*numbers)[3] : 1.0f);
  }
  if (auto label = entry.find("label"); label != entry.end()) {
    if (!label->is_string()) {
      error = "\"label\" must be a string";
      return nullptr;
    }
    sprite->label = label->get<std::string>();
  }
  if (auto border = entry.find("border"); border != entry.end()) {
    auto numbers = ReadNumbers(*border, 4);
    if (!numbers || std::any_of(numbers->begin(), numbers->end(), [](float v) { return v < 0; })) {
      error = "\"border\" must be [left, bottom, right, top], none negative";
      return nullptr;
    }
    sprite->border = {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
  }
  // Read after the rect and texture, so it can replace a whole image's natural size as well as a
  // shape's default 100x100.
  if (auto size = entry.find("size"); size != entry.end()) {
    auto numbers = ReadNumbers(*size, 2);
    if (!numbers || (*numbers)[0] <= 0 || (*numbers)[1] <= 0) {
      error = "\"size\" must be [w, h], both positive";
      return nullptr;
    }
    if (sprite->region)
      Log::Warning("Atlas '{0}': sprite '{1}' has both \"rect\" and \"size\"; the region's size wins.",
                   atlas.atlasName, sprite->name);
    else
      sprite->size = {(*numbers)[0], (*numbers)[1]};
  }
  if (auto pivot = entry.find("pivot"); pivot != entry.end()) {
    auto numbers = ReadNumbers(*pivot, 2);
    if (!numbers) {
      error = "\"pivot\" must be [x, y]";
      return nullptr;
    }
    sprite->pivot = {(*numbers)[0], (*numbers)[1]};
  }
  // Overrides the atlas-wide value assigned at the top; a bad value here rejects the entry,
  // whereas a bad atlas value only falls back to 100.
  if (auto ppu = entry.find("pixelsPerUnit"); ppu != entry.end()) {
    if (!ppu->is_number() || ppu->get<float>() <= 0) {
      error = "\"pixelsPerUnit\" must be a positive number";
      return nullptr;
    }
    sprite->pixelsPerUnit = ppu->get<float>();
  }
  return sprite;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& name, const std::string& text,
                                                const std::string& baseDir) {
  std::string problem;
  Json root = JsonText::Parse(text, &problem);
  if (root.is_discarded()) {
    Log::Error("Atlas '{0}': not readable ({1}).", name, problem);
    return nullptr;
  }
  if (!root.is_object()) {
    Log::Error("Atlas '{0}': the top level must be an object.", name);
    return nullptr;
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name_ = name;
  // The declared name has to be settled before the context copies it, since it becomes the first
  // half of each sprite's fullName.
  if (auto declared = root.find("name"); declared != root.end() && declared->is_string() &&
                                         !declared->get<std::string>().empty())
    atlas->name_ = declared->get<std::string>();

  AtlasContext context;
  context.atlasName = atlas->name_;
  if (auto ppu = root.find("pixelsPerUnit"); ppu != root.end()) {
    if (ppu->is_number() && ppu->get<float>() > 0)
      context.pixelsPerUnit = ppu->get<float>();
    else
      Log::Error("Atlas '{0}': \"pixelsPerUnit\" must be a positive number; using 100.", atlas->name_);
  }
  if (auto texture = root.find("texture"); texture != root.end()) {
    if (!texture->is_string() || texture->get<std::string>().empty()) {
      Log::Error("Atlas '{0}': \"texture\" must be a file name; drawing its sprites as shapes.", atlas->name_);
    } else {
      std::filesystem::path path = std::filesystem::path(baseDir) / texture->get<std::string>();
      // Reading the size doubles as the test that the file exists and is a PNG. On failure
      // texturePath stays empty, which is what makes hasTexture() false for the sprites.
      context.textureSize = ReadPngSize(path.string());
      if (!context.textureSize)
        Log::Error("Atlas '{0}': texture '{1}' is missing or not a PNG; drawing its sprites as shapes.",
                   atlas->name_, path.string());
      else
        context.texturePath = path.string();
    }
  }
  atlas->texturePath_ = context.texturePath;

  auto sprites = root.find("sprites");
  // A missing list still gives a usable, empty atlas; a list of the wrong type gives null.
  if (sprites == root.end()) {
    Log::Warning("Atlas '{0}': no \"sprites\" list.", atlas->name_);
    return atlas;
  }
  if (!sprites->is_array()) {
    Log::Error("Atlas '{0}': \"sprites\" must be a list.", atlas->name_);
    return nullptr;
  }
  for (size_t index = 0; index < sprites->size(); ++index) {
    std::string error;
    auto sprite = ParseSprite((*sprites)[index], context, error);
    // The first entry with a name wins; a later one is logged and skipped, so the list and the map
    // hold the same sprites.
    if (sprite && atlas->byName_.count(sprite->name)) error = fmt::format("duplicate name '{0}'", sprite->name);
    if (!error.empty()) {
      Log::Error("Atlas '{0}': sprite #{1} skipped: {2}.", atlas->name_, index, error);
      continue;
    }
    // The map takes its shared reference first, because the move on the next line empties
    // `sprite`.
    atlas->byName_[sprite->name] = sprite;
    atlas->sprites_.push_back(std::move(sprite));
  }
  return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Atlas file '{0}' cannot be read.", path);
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::filesystem::path file(path);
  // For "ui/common.json" the fallback name is "common" and textures are looked for in "ui".
  return Parse(file.stem().string(), text.str(), file.parent_path().string());
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
  auto found = byName_.find(spriteName);
  return found == byName_.end() ? nullptr : found->second;
}

}  // namespace Corvel::Platform
