// UIMainFormStandIn: the least of the main form the battle controller relies on, until the real
// main form exists: it announces its top and bottom info panels (the battle area lies between
// them) when it initialises, counts a play and says it has opened. The real UIMainForm template
// at the same asset path replaces it.
#pragma once
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Transform;
}

namespace Corvel {

class LevelControl;

class UIMainFormStandIn : public UGuiFormEx {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;

  LevelControl* levelControl = nullptr;
  Platform::Transform* topInfo = nullptr;
  Platform::Transform* bottomInfo = nullptr;
};

}  // namespace Corvel
