/*
 * Loads sprite atlases into one shared cache and hands out their sprites by atlas and sprite name.
 * Hooks on the cache keep the sprite resolver in step, so loading or unloading an atlas here also
 * changes which "Atlas/Sprite" names resolve. Lookups never start a load: an atlas has to be
 * loaded first.
 */
#include "shell/assets/SpriteLoadManage.h"

#include <filesystem>

#include "platform/render/SpriteResolver.h"
#include "shell/assets/AssetUtility.h"

namespace Corvel {

namespace {

// The atlas is named after its short name, so "Icons/icon_jinbi" resolves whatever the file says.
std::shared_ptr<Platform::SpriteAtlas> DecodeAtlas(const Platform::Framework::AssetPtr& asset) {
  // For a path such as "ui/Icons.json" the stem "Icons" is the short name and "ui" is the folder
  // passed to the parser.
  std::filesystem::path path(asset->path());
  auto atlas = Platform::SpriteAtlas::Parse(path.stem().string(), asset->text(), path.parent_path().string());
  // A differing name is only reported. The atlas is kept and goes on using its own name, while the
  // cache key still comes from the requested one.
  if (atlas && atlas->name() != path.stem().string())
    Platform::Log::Warning("Atlas '{0}' names itself '{1}'; sprites resolve under '{1}/'.", asset->name(), atlas->name());
  return atlas;
}

}  // namespace

AssetCache<Platform::SpriteAtlas>& SpriteLoadManage::dicSpriteAtlas() {
  // The hooks are set before the cache becomes reachable, so no atlas can be loaded without them.
  static AssetCache<Platform::SpriteAtlas> cache = [] {
    AssetCache<Platform::SpriteAtlas> made("sprite atlas", DecodeAtlas);
    // Unregistering goes by the atlas's own name, which may differ from the cache key; the key
    // argument is ignored in both hooks.
    made.SetHooks([](const std::string&, const auto& atlas) { Platform::SpriteResolver::RegisterAtlas(atlas); },
                  [](const std::string&, const auto& atlas) { Platform::SpriteResolver::UnregisterAtlas(atlas->name()); });
    return made;
  }();
  return cache;
}

void SpriteLoadManage::LoadAtlas(const std::string& atlasName, std::function<void()> callback) {
  AssetCache<Platform::SpriteAtlas>::Callback onLoaded;
  if (callback) onLoaded = [callback = std::move(callback)](const auto&) { callback(); };
  dicSpriteAtlas().Load(AssetUtility::GetUIAtlasAsset(atlasName), std::move(onLoaded));
}

const std::vector<std::string>& SpriteLoadManage::DefaultAtlasNames() {
  // LoadDefaultAtlas requests these from first to last, so the order here is the request order.
  static const std::vector<std::string> names{
      "BattleBg", "BattleForm", "BlessForm", "CardSkillIcon", "Community", "DungeonForm",
      "Episode",  "Icons",      "Loading",   "MainForm",      "Shop",      "Texture",
      "UnitAtk",  "UnitIcon",   "UnitSkill", "UpgradeIcon",   "Pass",      "SevenDaysLoginForm",
      "ShopSettings",
      // The card-skill screens' own atlas.
      "CardSkillForm",
      // The workshop, dungeon-event and research pages (tools/art/ui_workshop.py).
      "WorkshopForm", "DungeonEvents",
      // Daily tasks, battle pass and bless.
      "TaskPass"};
  return names;
}

void SpriteLoadManage::LoadDefaultAtlas() {
  for (const auto& name : DefaultAtlasNames()) LoadAtlas(name);
}

std::shared_ptr<Platform::SpriteAtlas> SpriteLoadManage::Atlas(const std::string& atlasName) {
  return dicSpriteAtlas().Find(AssetUtility::GetUIAtlasAsset(atlasName));
}

std::shared_ptr<Platform::Sprite> SpriteLoadManage::Sprite(const std::string& atlasName, const std::string& spriteName) {
  auto atlas = Atlas(atlasName);
  // A null result does not tell a missing atlas from a missing sprite; Atlas gives that answer.
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void SpriteLoadManage::UnLoadAtlas(const std::string& atlasName) {
  dicSpriteAtlas().Unload(AssetUtility::GetUIAtlasAsset(atlasName));
}

}  // namespace Corvel
