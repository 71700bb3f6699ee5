/*
 * Keeps one process-wide hook and atlas list, and answers name lookups from them. Registration
 * order is search order for bare names, so it decides which atlas wins when two hold the same
 * sprite name.
 */
#include "platform/render/SpriteResolver.h"

#include <vector>

#include "platform/render/SpriteAtlas.h"

namespace Corvel::Platform {

namespace {
struct ResolverState {
  SpriteResolver::Hook hook;
  std::vector<std::shared_ptr<SpriteAtlas>> atlases;  // in registration order
};

// Built on first call, so it is ready even for callers running during static initialisation.
ResolverState& State() {
  static ResolverState state;
  return state;
}
}  // namespace

void SpriteResolver::SetHook(Hook hook) { State().hook = std::move(hook); }

void SpriteResolver::RegisterAtlas(std::shared_ptr<SpriteAtlas> atlas) {
  if (!atlas) return;
  auto& atlases = State().atlases;
  for (auto& existing : atlases)
    if (existing->name() == atlas->name()) {
      // Replacing in place keeps the atlas's position in the search order.
      existing = std::move(atlas);
      return;
    }
  atlases.push_back(std::move(atlas));
}

void SpriteResolver::UnregisterAtlas(const std::string& atlasName) {
  std::erase_if(State().atlases, [&](const auto& atlas) { return atlas->name() == atlasName; });
}

std::shared_ptr<SpriteAtlas> SpriteResolver::FindAtlas(const std::string& atlasName) {
  for (auto& atlas : State().atlases)
    if (atlas->name() == atlasName) return atlas;
  return nullptr;
}

void SpriteResolver::Reset() {
  State().hook = {};
  State().atlases.clear();
}

std::shared_ptr<Sprite> SpriteResolver::Resolve(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto& hook = State().hook)
    if (auto sprite = hook(name)) return sprite;
  // The last slash splits the name: "ui/icons/star" is "star" in atlas "ui/icons". A miss here
  // does not fall back to other atlases.
  if (auto slash = name.rfind('/'); slash != std::string::npos) {
    auto atlas = FindAtlas(name.substr(0, slash));
    return atlas ? atlas->GetSprite(name.substr(slash + 1)) : nullptr;
  }
  for (auto& atlas : State().atlases)
    if (auto sprite = atlas->GetSprite(name)) return sprite;
  return nullptr;
}

}  // namespace Corvel::Platform
