/*
 * Keeps the current language and a map from text id to key, and resolves texts by passing the key
 * to the source function.
 */
#include "platform/services/LocalizationPackage.h"

#include "platform/core/Log.h"

namespace Corvel::Platform {

LocalizationPackage& LocalizationPackage::Instance() {
  static LocalizationPackage package;
  return package;
}

// Every value other than 40 becomes English, so unsupported numbers need no check beforehand.
Framework::Language LocalizationPackage::ToFrameworkLanguage(int language) {
  return language == ChineseSimplified ? Framework::Language::ChineseSimplified : Framework::Language::English;
}

int LocalizationPackage::FromFrameworkLanguage(Framework::Language language) {
  return language == Framework::Language::ChineseSimplified ? ChineseSimplified : English;
}

void LocalizationPackage::SetCurrentLanguage(int language) {
  if (!IsSupported(language)) {
    Log::Warning("Language {0} is not supported; using English.", language);
    language = English;
  }
  currentLanguage_ = language;
}

// Registering an id again replaces its key.
void LocalizationPackage::RegisterTextId(int textId, std::string key) { keys_[textId] = std::move(key); }

std::string LocalizationPackage::KeyOf(int textId) const {
  auto it = keys_.find(textId);
  return it == keys_.end() ? std::string() : it->second;
}

// An id registered with an empty key counts as unknown too. Until a source is set, the key itself
// is returned.
std::string LocalizationPackage::GetText(int textId) const {
  std::string key = KeyOf(textId);
  if (key.empty()) {
    Log::Warning("Unknown text id {0}.", textId);
    return "<NoKey>" + std::to_string(textId);
  }
  if (!source_) return key;
  return source_(key);
}

}  // namespace Corvel::Platform
