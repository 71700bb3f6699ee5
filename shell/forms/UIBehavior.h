// UIBehavior: the child lookup forms and cells bind their widgets with. When created it maps
// every transform under its object (itself and inactive ones included, parents before children,
// children in order) by name; the first of equal names wins. Lookups use the exact name and
// return null for a missing name or a child without the component asked for.
#pragma once
#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/GameObjectRef.h"

namespace Corvel::Platform {
class Button;
class Image;
class InputField;
class RawImage;
class RectTransform;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel {

class ISceneSkeletonAnimation;

class UIBehavior : public Platform::Component {
 public:
  Platform::Transform* FindTransForm(const std::string& name) const;
  Platform::RectTransform* FindRectTransForm(const std::string& name) const;
  Platform::GameObject* FindGameObject(const std::string& name) const;
  Platform::Button* FindButton(const std::string& name) const;
  Platform::Image* FindImage(const std::string& name) const;
  Platform::RawImage* FindRawImage(const std::string& name) const;
  Platform::Toggle* FindToggle(const std::string& name) const;
  Platform::Slider* FindSlider(const std::string& name) const;
  Platform::InputField* FindInputField(const std::string& name) const;
  // The signed-distance-field UI text; this toolkit draws every text with Text.
  Platform::Text* FindTextMeshProUGUI(const std::string& name) const;
  // Skeleton animations are found by the interface their players implement.
  ISceneSkeletonAnimation* FindSkeletonAnimation(const std::string& name) const;
  ISceneSkeletonAnimation* FindSkeletonGraphic(const std::string& name) const { return FindSkeletonAnimation(name); }

  template <typename T>
  T* Find(const std::string& name) const {
    Platform::GameObject* object = FindGameObject(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }

  // Builds the map now when Awake has not run yet (forms bind in OnInit, which may come first).
  void Build();
  int Count() const { return static_cast<int>(dicObject.size()); }

  void Awake() override { Build(); }
  void OnDestroy() override;

 private:
  void Add(Platform::Transform& transform);

  // Weak, so a child destroyed later is simply not found.
  Platform::OrderedMap<std::string, Platform::GameObjectRef> dicObject;
  bool built_ = false;
};

}  // namespace Corvel
