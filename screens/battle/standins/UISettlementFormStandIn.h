// UISettlementFormStandIn: the least of the settlement form the battle controller relies on,
// until the real one exists: it grants the settled rewards, records the kind of battle settled,
// makes every workshop video upgrade available again and counts a defeat, shows the outcome for a
// moment and then closes, asking for the battle to stop.
#pragma once
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Text;
}

namespace Corvel {

class UISettlementParam;

class UISettlementFormStandIn : public UGuiFormEx {
 public:
  // Real seconds the outcome stays on screen before the form closes by itself.
  static constexpr float ShowSeconds = 1.0f;

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void Grant(const UISettlementParam& param);
  void CloseAndStop();

  Platform::Text* outcome = nullptr;
  Platform::Text* rewards = nullptr;
  float shownFor = 0;
  bool closing = false;
};

}  // namespace Corvel
