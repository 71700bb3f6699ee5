/*
 * Looks keys up in the localization component on each call and keeps one replaceable source of
 * English texts for when another language is current.
 */
#include "data/modules/LocalizedText.h"

#include "platform/framework/Language.h"
#include "platform/framework/LocalizationComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel::Data {
namespace {

LocalizedText::Source& EnglishSource() {
  // Created on first use, so it is ready however early a source is set; it starts empty.
  static LocalizedText::Source source;
  return source;
}

}  // namespace

std::string LocalizedText::Get(std::string_view key) {
  if (GameEntry::Localization == nullptr) return std::string(key);
  return GameEntry::Localization->GetString(key);
}

std::string LocalizedText::GetEnglish(std::string_view key) {
  auto* localization = GameEntry::Localization;
  if (localization != nullptr && localization->language() == Platform::Framework::Language::English)
    return localization->GetString(key);
  // Calling an empty std::function throws, hence the test first.
  if (EnglishSource()) return EnglishSource()(std::string(key));
  return std::string(key);
}

void LocalizedText::SetEnglishSource(Source source) { EnglishSource() = std::move(source); }

}  // namespace Corvel::Data
