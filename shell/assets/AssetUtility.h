// AssetUtility: turns a short asset name into the full asset name the resource component loads.
// Every path starts with "Assets/GameMain/". The engine's own asset kinds use these extensions:
//   ".template"  object templates (entities, forms, backgrounds): JSON node trees
//   ".scene"     scenes: JSON node trees of a whole scene
//   ".atlas"     sprite atlases: JSON (see platform/render/SpriteAtlas.h)
//   ".font"      font presets: JSON naming a TTF file, a pixel size, a style and the font's
//                default material ({"file", "pixelSize", "style", "defaultMaterial"})
//   ".mat"       materials: JSON with a shader name and its properties (colours, outline)
//   ".skeleton"  skeleton data: JSON with animations, events, bone points and skins
// Object templates loaded by name live straight under "Assets/GameMain/Res/" (for example
// "Res/BattleBg/bg_1.template"); skeleton data lives under "Assets/GameMain/Res/Skeletons/".
#pragma once
#include <string>

namespace Corvel {

class AssetUtility {
 public:
  static constexpr const char* TemplateExtension = ".template";
  static constexpr const char* SceneExtension = ".scene";
  static constexpr const char* AtlasExtension = ".atlas";
  static constexpr const char* FontExtension = ".font";
  static constexpr const char* MaterialExtension = ".mat";
  static constexpr const char* SkeletonExtension = ".skeleton";
  static constexpr const char* SkeletonDataFolder = "Assets/GameMain/Res/Skeletons";
  static constexpr const char* PrefabFolder = "Assets/GameMain/Res";

  // "Assets/GameMain/Configs/{0}.bytes" or ".txt".
  static std::string GetConfigAsset(const std::string& assetName, bool fromBytes);
  // "Assets/GameMain/DataTables/{0}.bytes" or ".txt".
  static std::string GetDataTableAsset(const std::string& assetName, bool fromBytes);
  // "Assets/GameMain/Localization/<current language>/Dictionaries/{0}.bytes" or ".json"; the
  // language is the framework localization component's (English when there is none).
  static std::string GetDictionaryAsset(const std::string& assetName, bool fromBytes);
  static std::string GetFontAsset(const std::string& assetName);
  static std::string GetFontMaterialAsset(const std::string& assetName);
  // "Assets/GameMain/Scenes/{0}/{0}.scene": each scene in a folder of its own name.
  static std::string GetSceneAsset(const std::string& assetName);
  static std::string GetMusicAsset(const std::string& assetName);
  static std::string GetSoundAsset(const std::string& assetName);
  static std::string GetEntityAsset(const std::string& assetName);
  static std::string GetUIFormAsset(const std::string& assetName);
  static std::string GetUISoundAsset(const std::string& assetName);
  static std::string GetUIAtlasAsset(const std::string& assetName);
  static std::string GetSkeletonDataDirectory(const std::string& directoryName);
  static std::string GetSkeletonDataAsset(const std::string& assetName);
  static std::string GetUIMaterialAsset(const std::string& assetName);
  static std::string GetPrefabDirectory(const std::string& directoryName);
  static std::string GetPrefabAsset(const std::string& assetName);
};

}  // namespace Corvel
