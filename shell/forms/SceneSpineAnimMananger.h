// SceneSpineAnimMananger: starts the scene's decorative skeleton animations on its first frame,
// each looping its first animation on track 0 after a random delay of 0 to 1 s, so they do not
// move in step. Template field "skeletonAnimations": object paths of the animated objects.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/GameObjectRef.h"

namespace Corvel {

class ISceneSkeletonAnimation;

class SceneSpineAnimMananger : public Platform::Component {
 public:
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void Start() override;

  std::vector<Platform::GameObjectRef> skeletonAnimations;
};

}  // namespace Corvel
