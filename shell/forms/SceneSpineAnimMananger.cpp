/*
 * Resolves a list of object paths when the template is linked, then on start queues a looping
 * animation on each object found. The list holds references, so an object that no longer resolves
 * by then is passed over.
 */
#include "shell/forms/SceneSpineAnimMananger.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/TemplateReference.h"
#include "shell/forms/ISceneSkeletonAnimation.h"
#include "shell/util/RandomUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(SceneSpineAnimMananger)

void SceneSpineAnimMananger::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  auto list = fields.find("skeletonAnimations");
  if (list == fields.end()) return;
  if (!list->is_array()) {
    Platform::Log::Error("SceneSpineAnimMananger '{0}': \"skeletonAnimations\" must be a list of paths.", name());
    return;
  }
  for (const auto& path : *list) {
    Platform::GameObject* object = path.is_string() ? Platform::TemplateReference::FindObject(*this, path.get<std::string>()) : nullptr;
    // A bad entry is logged and left out; the rest of the list is still linked.
    if (object == nullptr)
      Platform::Log::Error("SceneSpineAnimMananger '{0}': '{1}' is not an object of the template.", name(), path.dump());
    else
      skeletonAnimations.emplace_back(object);
  }
}

void SceneSpineAnimMananger::Start() {
  for (const Platform::GameObjectRef& ref : skeletonAnimations) {
    Platform::GameObject* object = ref.Get();
    if (object == nullptr) continue;
    // The interface is not itself a component type, so each component is tested by cast. The first
    // player found ends the search, even when it has no animation to queue.
    for (const auto& component : object->components()) {
      auto* animation = dynamic_cast<ISceneSkeletonAnimation*>(component.get());
      if (animation == nullptr) continue;
      const std::string first = animation->FirstAnimationName();
      if (!first.empty()) animation->AddAnimation(0, first, true, RandomUtility::RandomFloat(0, 1));
      break;
    }
  }
}

}  // namespace Corvel
