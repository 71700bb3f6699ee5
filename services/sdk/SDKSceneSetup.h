// SDKSceneSetup: puts the publisher SDK into the first scene, as a new run of the app: the SDK's
// statics start fresh, its settings are read from the user dir, the platform side's library is
// installed with the per-frame pump (platform ticks, message inbox, main-thread dispatcher), and
// one object "VantorSDK" carries the core and the game's ad wrapper. The first scene is never
// unloaded, so both live for the whole run; the core initialises on its first frame.
#pragma once
#include <string>
#include <vector>

namespace Corvel::Platform {
class GameObject;
class World;
}  // namespace Corvel::Platform

namespace Corvel {

class SDKSceneSetup {
 public:
  static constexpr const char* ObjectName = "VantorSDK";

  // `packageRoots`: the folders holding the game package; the first with a "StreamingAssets"
  // folder gives the streaming assets.
  static Platform::GameObject* Build(Platform::World& world, const std::vector<std::string>& packageRoots);
  // What a new process would start with: empty listener slots and callbacks, no attribution,
  // nothing queued for the main thread, the platform library's defaults.
  static void ResetRunState();
};

}  // namespace Corvel
