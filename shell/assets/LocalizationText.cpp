/*
 * Maps a text's current font and material to the pair of the same style in another language.
 * localFontList is the source table; SetLocalFontMap indexes it by a font-material key, with pairs
 * of one style sharing a group. UpdateLocalTextUI builds the key from the widget, finds the group,
 * picks the current language's pair and applies it if that font is cached. The pair it writes is
 * the key of the next switch, so names on widgets must keep matching the table.
 */
#include "shell/assets/LocalizationText.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Text.h"
#include "shell/assets/FontLoadManage.h"
#include "shell/assets/TextMaterial.h"

namespace Corvel {

using Platform::LocalizationPackage;

std::map<std::string, std::shared_ptr<const LocalizationText::LanguageFonts>> LocalizationText::localFontMap;

namespace {

// A text naming no material uses its font's default: the loaded preset's, or before the fonts
// are in, the font's first pair in the list (which is what the presets name).
std::string DefaultMaterialOf(const std::string& fontName) {
  if (auto font = FontLoadManage::GetFont(fontName)) return font->defaultMaterial();
  // The first match counts, so the order of the list matters: "CangErYuMoW04-CN-Min SDF" gives its
  // "SDF Material" row, not "SDF default".
  for (const auto& entry : LocalizationText::localFontList())
    if (entry.fontName == fontName) return entry.MaterialName;
  return {};
}

std::string MaterialNameOf(const Platform::Text& text) {
  // A TextMaterial with an empty name counts as naming none and falls through to the font's
  // default.
  if (auto* material = text.gameObject().GetComponent<TextMaterial>(); material && !material->materialName().empty())
    return TextMaterial::SourceMaterialName(material->materialName());
  return DefaultMaterialOf(text.fontName());
}

std::string FontKey(const std::string& fontName, const std::string& materialName) {
  return fmt::format("{0}-{1}", fontName, materialName);
}

}  // namespace

const std::vector<LocalFont>& LocalizationText::localFontList() {
  constexpr int English = LocalizationPackage::English;
  constexpr int Chinese = LocalizationPackage::ChineseSimplified;
  // The group number links rows across languages: group 2 joins the two "dark" materials. Group 5
  // has a Chinese row alone, so a text with that pair stays unchanged when the language is
  // English.
  static const std::vector<LocalFont> list{
      {"MontserratAlternates-Black-11 SDF", "MontserratAlternates-Black-11 Atlas Material", 1, {English}},
      {"MontserratAlternates-Black-11 SDF", "MontserratAlternates-Black-11 dark", 2, {English}},
      {"MontserratAlternates-Black-11 SDF", "MontserratAlternates-Black-11 NewOutline", 3, {English}},
      {"MontserratAlternates-Black-11 SDF", "MontserratAlternates-Black-11 dungeonColor", 4, {English}},
      {"CangErYuMoW04-CN-Min SDF", "CangErYuMoW04-CN-Min SDF Material", 5, {Chinese}},
      {"CangErYuMoW04-CN-Min SDF", "CangErYuMoW04-CN-Min SDF default", 1, {Chinese}},
      {"CangErYuMoW04-CN-Min SDF", "CangErYuMoW04-CN-Min SDF dark", 2, {Chinese}},
      {"CangErYuMoW04-CN-Min SDF", "CangErYuMoW04-CN-Min SDF dark-2", 3, {Chinese}},
      {"CangErYuMoW04-CN-Min SDF", "CangErYuMoW04-CN-Min SDF dungeonColor", 4, {Chinese}},
  };
  return list;
}

void LocalizationText::SetLocalFontMap() {
  std::map<int, std::shared_ptr<LanguageFonts>> groups;
  for (const auto& entry : localFontList()) {
    auto& group = groups[entry.Group];
    // Indexing the map creates a null pointer the first time a group number is seen, so the group
    // is made here.
    if (!group) group = std::make_shared<LanguageFonts>();
    for (int language : entry.language) group->emplace(language, std::make_pair(entry.fontName, entry.MaterialName));
  }
  // Cleared first because emplace does not replace an existing key, and a rebuild would otherwise
  // keep the old groups.
  localFontMap.clear();
  for (const auto& entry : localFontList())
    localFontMap.emplace(FontKey(entry.fontName, entry.MaterialName), groups[entry.Group]);
}

std::string LocalizationText::FontKeyOf(const Platform::Text& text) { return FontKey(text.fontName(), MaterialNameOf(text)); }

// With Chinese (40) current, a text in "MontserratAlternates-Black-11 dark" finds group 2, whose
// entry for 40 is "CangErYuMoW04-CN-Min SDF" with its "SDF dark" material.
void LocalizationText::UpdateLocalTextUI(Platform::Text* text) {
  if (text == nullptr) {
    Platform::Log::Error("UpdateLocalTextUI: the text reference is null.");
    return;
  }
  // Covers a text updated before preload has built the map.
  if (localFontMap.empty()) SetLocalFontMap();
  const int language = LocalizationPackage::Instance().currentLanguage();
  std::string key = FontKeyOf(*text);
  auto group = localFontMap.find(key);
  if (group == localFontMap.end()) {
    Platform::Log::Error("font key invalid. font_key:{0}", key);
    return;
  }
  auto choice = group->second->find(language);
  if (choice == group->second->end()) return;
  const auto& [fontName, materialName] = choice->second;
  auto font = FontLoadManage::GetFont(fontName);
  if (!font) {
    // Before the fonts are in, a text already in this language's pair has nothing to change.
    if (FontKey(fontName, materialName) != key)
      Platform::Log::Warning("UpdateLocalTextUI: font '{0}' is not loaded; the text keeps its font.", fontName);
    return;
  }
  // The preset's own name is stored, and the next FontKeyOf reads it back. A "name" in the font's
  // JSON that differs from localFontList would leave the text without a group on the next switch.
  text->SetFontName(font->name());
  text->SetFont(font->font());
  auto* material = text->gameObject().GetComponent<TextMaterial>();
  // A missing component already means the font's default material, so one is added just for
  // another material, such as "SDF default" in Chinese group 1.
  if (material == nullptr && materialName != DefaultMaterialOf(fontName))
    material = text->gameObject().AddComponent<TextMaterial>();
  // An existing component is set even when the new material is the default; otherwise it would
  // keep naming the previous language's material.
  if (material) material->SetMaterialName(materialName);
}

}  // namespace Corvel
