// UIMaskForm: a full-screen image over everything that can block input while a video or a
// request runs. It opens with the mask off; OpenMask and CloseMask switch it.
#pragma once
#include "platform/ui/ComponentRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Image;
}

namespace Corvel {

class UIMaskForm : public UGuiFormEx {
 public:
  void OpenMask();
  void CloseMask();
  bool IsMaskOn() const;

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;

  Platform::Image* mask() const { return mask_.Get(); }

 private:
  Platform::ComponentRef<Platform::Image> mask_;
};

}  // namespace Corvel
