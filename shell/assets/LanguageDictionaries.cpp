/*
 * Refills the localization component for the current language and redraws the texts bound to it.
 * Sources are loaded from most to least specific, and the later ones fill gaps without replacing
 * anything. ChangeLanguage runs the full sequence: package, framework language, words, then
 * widgets.
 */
#include "shell/assets/LanguageDictionaries.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/Language.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/services/LocalizationPackage.h"
#include "shell/assets/AssetUtility.h"
#include "shell/assets/JsonLocallizationHelper.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/LocalizeText.h"

namespace Corvel {

using Platform::Log;
using Platform::LocalizationPackage;
using Platform::Framework::Language;
using Platform::Framework::LanguageName;

bool LanguageDictionaries::Reload() {
  auto* localization = GameEntry::Localization;
  if (localization == nullptr) {
    Log::Error("LanguageDictionaries: there is no localization component to load words into.");
    return false;
  }
  // Old words must go first: AddMissingStrings skips keys already held, so leftovers of the
  // previous language would block the new texts.
  localization->RemoveAllRawStrings();

  bool loaded = false;
  const std::string assetName = AssetUtility::GetDictionaryAsset(DictionaryName, false);
  if (GameEntry::Resource == nullptr) {
    Log::Error("Can not load dictionary '{0}': there is no resource component.", assetName);
  } else if (auto asset = GameEntry::Resource->LoadAssetNow(assetName)) {
    loaded = localization->ParseData(asset->text());
    if (!loaded) Log::Error("Can not load dictionary '{0}': its text does not parse.", assetName);
  } else {
    Log::Error("Can not load dictionary '{0}': the file can not be read.", assetName);
  }

  if (GameEntry::BuiltinData != nullptr) {
    const std::string& builtin = GameEntry::BuiltinData->DefaultDictionaryText();
    // This pass must precede the English one because the first text added for a key stays. If the
    // Chinese file lacks a key that the built-in dictionary has in both languages, the Chinese
    // text is taken and the English one skipped.
    JsonLocallizationHelper::AddMissingStrings(*localization, builtin, LanguageName(localization->language()));
    // For English the call above has already offered these same texts.
    if (localization->language() != Language::English)
      JsonLocallizationHelper::AddMissingStrings(*localization, builtin, LanguageName(Language::English));
  }
  Log::Info("Dictionary '{0}' loaded: {1} words.", assetName, localization->dictionaryCount());
  return loaded;
}

void LanguageDictionaries::ChangeLanguage(int language) {
  auto& package = LocalizationPackage::Instance();
  package.SetCurrentLanguage(language);
  // The language is read back from the package, not taken from the parameter, so an unsupported
  // code gives the framework the same fallback the package chose.
  if (GameEntry::Localization != nullptr)
    GameEntry::Localization->SetLanguage(LocalizationPackage::ToFrameworkLanguage(package.currentLanguage()));
  // Runs after SetLanguage, since both the asset path and the built-in pass depend on the
  // framework's language, and before the refresh, which shows the new words. A failed load does
  // not stop the refresh, as built-in words may still have come in.
  Reload();
  RefreshLocalizeTexts();
}

void LanguageDictionaries::RefreshLocalizeTexts() {
  Platform::World* world = Platform::World::Current();
  if (world == nullptr) return;
  for (LocalizeText* text : world->FindObjectsOfType<LocalizeText>(true)) text->Refresh();
}

}  // namespace Corvel
