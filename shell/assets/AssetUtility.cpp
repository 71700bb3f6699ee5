/*
 * Builds full asset paths from short names by plain formatting, without checking that the asset
 * exists or that the name is non-empty. GetDictionaryAsset also reads the current language, so its
 * result can change during a run; the other methods depend only on their arguments and fixed
 * constants.
 */
#include "shell/assets/AssetUtility.h"

#include <fmt/format.h>

#include "platform/framework/FrameworkHost.h"
#include "platform/framework/Language.h"
#include "platform/framework/LocalizationComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

namespace {

using Platform::Framework::LocalizationComponent;

// Returns the extension without a dot, because the callers' patterns already contain one.
const char* TextOrBytes(bool fromBytes, const char* textExtension) { return fromBytes ? "bytes" : textExtension; }

// Tries the GameEntry pointer first, then the framework host, and falls back to English, so a path
// can be built even before a localization component exists.
std::string CurrentLanguageName() {
  LocalizationComponent* localization = GameEntry::Localization;
  if (localization == nullptr) localization = Platform::Framework::FrameworkHost::Instance().Get<LocalizationComponent>();
  auto language = localization ? localization->language() : Platform::Framework::Language::English;
  return std::string(Platform::Framework::LanguageName(language));
}

}  // namespace

// "Default" gives "Assets/GameMain/Configs/Default.txt", or "Default.bytes" in the same folder
// when fromBytes is true.
std::string AssetUtility::GetConfigAsset(const std::string& assetName, bool fromBytes) {
  return fmt::format("Assets/GameMain/Configs/{0}.{1}", assetName, TextOrBytes(fromBytes, "txt"));
}

std::string AssetUtility::GetDataTableAsset(const std::string& assetName, bool fromBytes) {
  return fmt::format("Assets/GameMain/DataTables/{0}.{1}", assetName, TextOrBytes(fromBytes, "txt"));
}

// The text form is json here, not txt. Ask for the path again after a language change, since an
// earlier result still points to the old language's folder.
std::string AssetUtility::GetDictionaryAsset(const std::string& assetName, bool fromBytes) {
  return fmt::format("Assets/GameMain/Localization/{0}/Dictionaries/{1}.{2}", CurrentLanguageName(), assetName,
                     TextOrBytes(fromBytes, "json"));
}

std::string AssetUtility::GetFontAsset(const std::string& assetName) {
  // The pattern has no dot before the extension, so the constant must bring its own; the same
  // holds wherever an extension constant is used below.
  return fmt::format("Assets/GameMain/Res/Fonts/{0}{1}", assetName, FontExtension);
}

// Shares the font folder, so a font and its material can have the same short name and differ only
// in extension.
std::string AssetUtility::GetFontMaterialAsset(const std::string& assetName) {
  return fmt::format("Assets/GameMain/Res/Fonts/{0}{1}", assetName, MaterialExtension);
}

std::string AssetUtility::GetSceneAsset(const std::string& assetName) {
  // The name is used twice, as folder and as file: "Battle" gives
  // "Assets/GameMain/Scenes/Battle/Battle" plus the extension.
  return fmt::format("Assets/GameMain/Scenes/{0}/{0}{1}", assetName, SceneExtension);
}

std::string AssetUtility::GetMusicAsset(const std::string& assetName) {
  return fmt::format("Assets/GameMain/Music/{0}.mp3", assetName);
}

std::string AssetUtility::GetSoundAsset(const std::string& assetName) {
  return fmt::format("Assets/GameMain/Sounds/{0}.wav", assetName);
}

std::string AssetUtility::GetEntityAsset(const std::string& assetName) {
  return fmt::format("Assets/GameMain/Entities/{0}{1}", assetName, TemplateExtension);
}

std::string AssetUtility::GetUIFormAsset(const std::string& assetName) {
  return fmt::format("Assets/GameMain/UI/UIForms/{0}{1}", assetName, TemplateExtension);
}

std::string AssetUtility::GetUISoundAsset(const std::string& assetName) {
  return fmt::format("Assets/GameMain/UI/UISounds/{0}.wav", assetName);
}

std::string AssetUtility::GetUIAtlasAsset(const std::string& assetName) {
  return fmt::format("Assets/GameMain/Res/Atlas/{0}{1}", assetName, AtlasExtension);
}

// Adds no trailing slash; an asset inside the directory is named to GetSkeletonDataAsset as
// "directory/name".
std::string AssetUtility::GetSkeletonDataDirectory(const std::string& directoryName) {
  return fmt::format("{0}/{1}", SkeletonDataFolder, directoryName);
}

std::string AssetUtility::GetSkeletonDataAsset(const std::string& assetName) {
  return fmt::format("{0}/{1}{2}", SkeletonDataFolder, assetName, SkeletonExtension);
}

std::string AssetUtility::GetUIMaterialAsset(const std::string& assetName) {
  return fmt::format("Assets/GameMain/Res/Materials/UI/{0}{1}", assetName, MaterialExtension);
}

// An empty directory name leaves the prefab folder with a trailing slash.
std::string AssetUtility::GetPrefabDirectory(const std::string& directoryName) {
  return fmt::format("{0}/{1}", PrefabFolder, directoryName);
}

std::string AssetUtility::GetPrefabAsset(const std::string& assetName) {
  return fmt::format("{0}/{1}{2}", PrefabFolder, assetName, TemplateExtension);
}

}  // namespace Corvel
