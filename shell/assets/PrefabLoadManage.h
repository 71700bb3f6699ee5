// PrefabLoadManage: the object-template cache (the ten battle backgrounds and any template
// loaded by name), filled at preload and looked up by name ("BattleBg/bg_3").
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/ObjectTemplate.h"
#include "shell/assets/AssetCache.h"

namespace Corvel {

class PrefabLoadManage {
 public:
  static void LoadPrefab(const std::string& name, std::function<void()> callback = {});
  // Only "BattleBg" is known: it loads "BattleBg/bg_1" .. "BattleBg/bg_10" in that order; any
  // other directory loads nothing.
  static void LoadAllPrefabInDirectory(const std::string& directoryName);
  static void LoadDefaultPrefab();
  // Null when not cached.
  static std::shared_ptr<Platform::ObjectTemplate> Prefab(const std::string& name);
  // Unloads an object template (the name is the one the game has always used).
  static void UnLoadMaterial(const std::string& name);
  static bool IsPreloadReady() { return dicPrefab().IsPreloadReady(); }

  static AssetCache<Platform::ObjectTemplate>& dicPrefab();
  static void Reset() { dicPrefab().Reset(); }

  static constexpr int BattleBgCount = 10;
};

}  // namespace Corvel
