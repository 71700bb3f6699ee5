/*
 * Walks the transform tree once into a name-to-object map, then answers lookups from it. Build
 * runs from Awake or from an earlier direct call, and built_ turns the later run into a no-op. The
 * typed finders go through FindGameObject and take the component from the object it returns.
 * Objects added or renamed after the walk keep the map unchanged until OnDestroy clears it and
 * Build runs again.
 */
#include "shell/forms/UIBehavior.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/forms/ISceneSkeletonAnimation.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBehavior)

void UIBehavior::Build() {
  if (built_) return;
  built_ = true;
  Add(transform());
}

void UIBehavior::Add(Platform::Transform& node) {
  const std::string& key = node.gameObject().name();
  // The walk is depth-first, so with children A and Icon, where A holds its own Icon, the Icon
  // inside A is stored and the later sibling is not.
  if (dicObject.find(key) == dicObject.end()) dicObject.emplace(key, Platform::GameObjectRef(&node.gameObject()));
  for (Platform::Transform* child : node.children()) Add(*child);
}

void UIBehavior::OnDestroy() {
  dicObject.clear();
  built_ = false;
}

Platform::GameObject* UIBehavior::FindGameObject(const std::string& name) const {
  auto found = dicObject.find(name);
  // An entry outlives its object: once that object is destroyed Get gives null, and a second
  // object of the same name does not take its place.
  return found == dicObject.end() ? nullptr : found->second.Get();
}

Platform::Transform* UIBehavior::FindTransForm(const std::string& name) const {
  Platform::GameObject* object = FindGameObject(name);
  return object != nullptr ? &object->transform() : nullptr;
}

Platform::RectTransform* UIBehavior::FindRectTransForm(const std::string& name) const {
  Platform::GameObject* object = FindGameObject(name);
  return object != nullptr ? object->rectTransform() : nullptr;
}

Platform::Button* UIBehavior::FindButton(const std::string& name) const { return Find<Platform::Button>(name); }
Platform::Image* UIBehavior::FindImage(const std::string& name) const { return Find<Platform::Image>(name); }
Platform::RawImage* UIBehavior::FindRawImage(const std::string& name) const { return Find<Platform::RawImage>(name); }
Platform::Toggle* UIBehavior::FindToggle(const std::string& name) const { return Find<Platform::Toggle>(name); }
Platform::Slider* UIBehavior::FindSlider(const std::string& name) const { return Find<Platform::Slider>(name); }
Platform::InputField* UIBehavior::FindInputField(const std::string& name) const {
  return Find<Platform::InputField>(name);
}
Platform::Text* UIBehavior::FindTextMeshProUGUI(const std::string& name) const { return Find<Platform::Text>(name); }

ISceneSkeletonAnimation* UIBehavior::FindSkeletonAnimation(const std::string& name) const {
  Platform::GameObject* object = FindGameObject(name);
  if (object == nullptr) return nullptr;
  // The interface is not a component type of its own, so the components are tried in order by
  // dynamic_cast and the first that implements it wins.
  for (const auto& component : object->components())
    if (auto* animation = dynamic_cast<ISceneSkeletonAnimation*>(component.get())) return animation;
  return nullptr;
}

}  // namespace Corvel
