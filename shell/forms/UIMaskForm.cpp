/*
 * Caches the Image found beside the form and switches only its enabled flag, so the object and the
 * form itself stay active.
 */
#include "shell/forms/UIMaskForm.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIMaskForm)

void UIMaskForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  mask_ = gameObject().GetComponent<Platform::Image>();
  if (!mask_) Platform::Log::Error("UIMaskForm '{0}' has no image to mask with.", name());
}

void UIMaskForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // Runs on each open, so a mask left on by an earlier use does not block input again.
  CloseMask();
}

void UIMaskForm::OpenMask() {
  if (Platform::Image* image = mask_.Get()) image->SetEnabled(true);
}

void UIMaskForm::CloseMask() {
  if (Platform::Image* image = mask_.Get()) image->SetEnabled(false);
}

bool UIMaskForm::IsMaskOn() const {
  Platform::Image* image = mask_.Get();
  // An absent image counts as a mask that is off.
  return image != nullptr && image->enabled();
}

}  // namespace Corvel
