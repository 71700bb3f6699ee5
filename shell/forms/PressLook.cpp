/*
 * Swaps two images and moves an inner object between two local positions; Bind must come first, as
 * Press and Recover work on what it stored.
 */
#include "shell/forms/PressLook.h"

#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

namespace Corvel {

void PressLook::Bind(Platform::Image* baseImage, Platform::Image* pressedImage, Platform::GameObject* inner) {
  baseImage_ = baseImage;
  pressedImage_ = pressedImage;
  inner_ = inner;
  // Recover returns the inner object to this spot, so bind while it is at rest, not while pressed.
  if (inner != nullptr) innerRest_ = inner->transform().localPosition();
}

void PressLook::Press() {
  if (Platform::Image* base = baseImage_.Get()) base->SetEnabled(false);
  Platform::Image* pressed = pressedImage_.Get();
  if (pressed != nullptr) pressed->SetEnabled(true);
  // Without a pressed image there is no spot to take, so the inner object stays put.
  if (Platform::GameObject* inner = inner_.Get(); inner != nullptr && pressed != nullptr)
    inner->transform().SetLocalPosition(pressed->transform().localPosition());
}

void PressLook::Recover() {
  if (Platform::Image* base = baseImage_.Get()) base->SetEnabled(true);
  if (Platform::Image* pressed = pressedImage_.Get()) pressed->SetEnabled(false);
  if (Platform::GameObject* inner = inner_.Get()) inner->transform().SetLocalPosition(innerRest_);
}

}  // namespace Corvel
