#include "shell/procedures/UpdateFailureNotice.h"

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/forms/UIUpdateResourceForm.h"

namespace Corvel {

void UpdateFailureNotice::Show(const char* textKey, const char* fallback) {
  if (form_ == nullptr) form_ = UIUpdateResourceForm::Instantiate();
  if (form_ != nullptr) form_->ShowFailure(textKey, fallback);
}

void UpdateFailureNotice::Close() {
  UIUpdateResourceForm::Destroy(form_);
  form_ = nullptr;
}

}  // namespace Corvel
