// PressLook: the pressed look shared by the button and toggle press effects: a base image shown
// at rest, a pressed image shown while pressed, and an optional inner object (a label, an icon)
// that moves to the pressed image's spot while pressed and back to where it was authored.
#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"

namespace Corvel::Platform {
class Image;
}

namespace Corvel {

class PressLook {
 public:
  void Bind(Platform::Image* baseImage, Platform::Image* pressedImage, Platform::GameObject* inner);
  void Press();
  void Recover();

  Platform::Image* baseImage() const { return baseImage_.Get(); }
  Platform::Image* pressedImage() const { return pressedImage_.Get(); }
  Platform::GameObject* inner() const { return inner_.Get(); }
  Platform::Vector3 innerRestPosition() const { return innerRest_; }

 private:
  Platform::ComponentRef<Platform::Image> baseImage_;
  Platform::ComponentRef<Platform::Image> pressedImage_;
  Platform::GameObjectRef inner_;
  Platform::Vector3 innerRest_{};
};

}  // namespace Corvel
