// UIBattlePauseForm: the pause popup of a battle. While it is open the game is frozen (time
// scale 0). Close resumes the battle; End gives it up through the battle controller's pause
// settlement; a change of the battle state closes it too. Every way out sets the time scale
// back to 1 first.
#pragma once
#include "platform/ui/ComponentRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
}

namespace Corvel {

class UIBattlePauseForm : public UGuiFormEx {
 public:
  static constexpr int EndTextWord = 35;
  static constexpr int CloseTextWord = 36;

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void OnCloseClick();
  void OnEndBattleClick();

  Platform::Button* endBattleButton() const { return endBattleButton_.Get(); }
  Platform::Button* closeButton() const { return closeButton_.Get(); }

 private:
  void OnBattleStateChanged(const void* sender, Platform::Framework::GameEventArgs& e);
  void Leave();

  Platform::ComponentRef<Platform::Button> endBattleButton_, closeButton_;
  int endListener_ = 0, closeListener_ = 0;
  // Set by the first way out, so a second tap in the same frame does nothing.
  bool leaving_ = false;
};

}  // namespace Corvel
