/*
 * Keeps font presets and font materials in two static caches keyed by full asset path. LoadFont
 * and LoadMaterial turn a preset name into its path and ask the cache to load it; GetFont and
 * GetFontMaterial build the same path to find the result. The font cache also carries a hook that
 * gives the text widget ResolveFontName, which is how a widget's font name reaches a cached
 * preset. Reset empties both caches and takes that resolver out again.
 */
#include "shell/assets/FontLoadManage.h"

#include <filesystem>

#include "platform/ui/Text.h"
#include "shell/assets/AssetUtility.h"

namespace Corvel {

namespace {

// The size test must come first: without it the unsigned subtraction would wrap for a string
// shorter than the suffix.
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Texts name fonts by preset name; file paths still work as the toolkit's default resolver has them.
Platform::FontRef ResolveFontName(const std::string& name) {
  // A cached preset wins over the file endings. A preset name that is not cached yet has no such
  // ending, so it draws with the default font.
  if (auto preset = FontLoadManage::GetFont(name)) return preset->font();
  if (EndsWith(name, ".ttf") || EndsWith(name, ".otf")) return Platform::FontRef(name);
  return Platform::FontRef::Default();
}

// Drops the folder and the last extension, so "Fonts/A-11 SDF.font" gives "A-11 SDF", the name a
// preset falls back to.
std::string Stem(const Platform::Framework::AssetPtr& asset) { return std::filesystem::path(asset->path()).stem().string(); }

}  // namespace

AssetCache<FontPreset>& FontLoadManage::dicFont() {
  // Built inside a lambda so that the hook is in place before any caller can reach the cache.
  static AssetCache<FontPreset> cache = [] {
    AssetCache<FontPreset> made("font", [](const Platform::Framework::AssetPtr& asset) {
      return FontPreset::Parse(Stem(asset), asset->text());
    });
    made.SetHooks([](const std::string&, const auto&) { Platform::Text::SetFontResolver(ResolveFontName); }, {});
    return made;
  }();
  return cache;
}

AssetCache<MaterialPreset>& FontLoadManage::dicFontMaterial() {
  static AssetCache<MaterialPreset> cache("font material", [](const Platform::Framework::AssetPtr& asset) {
    return MaterialPreset::Parse(Stem(asset), asset->text());
  });
  return cache;
}

void FontLoadManage::LoadFont(const std::string& name, std::function<void()> callback) {
  AssetCache<FontPreset>::Callback onLoaded;
  // An empty callback stays unwrapped, since calling an empty std::function throws. The wrapper
  // drops the loaded preset, so a callback that needs it must ask GetFont.
  if (callback) onLoaded = [callback = std::move(callback)](const auto&) { callback(); };
  dicFont().Load(AssetUtility::GetFontAsset(name), std::move(onLoaded));
}

void FontLoadManage::LoadMaterial(const std::string& name, std::function<void()> callback) {
  AssetCache<MaterialPreset>::Callback onLoaded;
  if (callback) onLoaded = [callback = std::move(callback)](const auto&) { callback(); };
  dicFontMaterial().Load(AssetUtility::GetFontMaterialAsset(name), std::move(onLoaded));
}

const std::vector<std::string>& FontLoadManage::DefaultFontNames() {
  static const std::vector<std::string> names{"MontserratAlternates-Black-11 SDF", "CangErYuMoW04-CN-Min SDF"};
  return names;
}

const std::vector<std::string>& FontLoadManage::DefaultFontMaterialNames() {
  static const std::vector<std::string> names{
      "MontserratAlternates-Black-11 Atlas Material", "MontserratAlternates-Black-11 dark",
      "MontserratAlternates-Black-11 NewOutline",     "MontserratAlternates-Black-11 dungeonColor",
      "CangErYuMoW04-CN-Min SDF Material",            "CangErYuMoW04-CN-Min SDF default",
      "CangErYuMoW04-CN-Min SDF dark",                "CangErYuMoW04-CN-Min SDF dark-2",
      "CangErYuMoW04-CN-Min SDF dungeonColor"};
  return names;
}

void FontLoadManage::LoadDefaultFontAndMaterial() {
  for (const auto& name : DefaultFontNames()) LoadFont(name);
  for (const auto& name : DefaultFontMaterialNames()) LoadMaterial(name);
}

std::shared_ptr<FontPreset> FontLoadManage::GetFont(const std::string& name) {
  return dicFont().Find(AssetUtility::GetFontAsset(name));
}

std::shared_ptr<MaterialPreset> FontLoadManage::GetFontMaterial(const std::string& name) {
  return dicFontMaterial().Find(AssetUtility::GetFontMaterialAsset(name));
}

void FontLoadManage::Reset() {
  dicFont().Reset();
  dicFontMaterial().Reset();
  // Needed besides emptying the caches, because the resolver is held by the text widget and would
  // go on calling into dicFont.
  Platform::Text::SetFontResolver({});
}

}  // namespace Corvel
