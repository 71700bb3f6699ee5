/*
 * Makes sure an atlas is registered with the sprite resolver, loading and parsing it on the spot
 * if needed, and remembers the names that failed so that they are neither read nor logged again
 * until Reset.
 */
#include "platform/render/AtlasDependency.h"

#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteResolver.h"

namespace Corvel::Platform {
namespace {

std::set<std::string>& Failed() {
  static std::set<std::string> failed;
  return failed;
}

}  // namespace

bool AtlasDependency::Require(const std::string& atlasName) {
  if (atlasName.empty()) return false;
  // Asked before the failure list, so an atlas that was registered some other way after a failed
  // load is still accepted.
  if (SpriteResolver::FindAtlas(atlasName)) return true;
  if (Failed().count(atlasName)) return false;
  auto* resource = Framework::FrameworkHost::Instance().Get<Framework::ResourceComponent>();
  std::shared_ptr<SpriteAtlas> atlas;
  if (resource) {
    if (Framework::AssetPtr asset = resource->LoadAssetNow(fmt::format(kAssetFormat, atlasName)))
      atlas = SpriteAtlas::Parse(atlasName, asset->text(), std::filesystem::path(asset->path()).parent_path().string());
  }
  // An atlas that parses but carries another name counts as failed too, since callers ask for it
  // by atlasName.
  if (!atlas || atlas->name() != atlasName) {
    Failed().insert(atlasName);
    Log::Error("Atlas '{0}' cannot be loaded{1}; its sprites are missing.", atlasName,
               resource ? "" : " (there is no resource component)");
    return false;
  }
  SpriteResolver::RegisterAtlas(atlas);
  return true;
}

void AtlasDependency::Reset() { Failed().clear(); }

}  // namespace Corvel::Platform
