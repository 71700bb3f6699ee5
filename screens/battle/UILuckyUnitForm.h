// UILuckyUnitForm: the lucky-unit turntable the HUD opens when the player buys a new unit kind.
// Its cells show the kinds still locked (cyclically, in the HUD's order); a pointer runs over
// them for five seconds, one lap and on to a random cell, lighting each cell it passes; the
// cell it stops on and the next one are offered in the unit choice (form 122). Continue skips
// the spin to the result already drawn. The battle stays frozen (time scale 0) until a kind is
// chosen; the form's own animations run on unscaled time.
#pragma once
#include <vector>

#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"
#include "screens/battle/UIBattlingForm.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
}

namespace Corvel {

class UILuckyUnitCell;

class UILuckyUnitForm : public UGuiFormEx {
 public:
  static constexpr const char* RotateTweenId = "Rotate";
  static constexpr int EndTextWord = 108;
  static constexpr int ContinueTextWord = 109;

  float onTime = 0.5f;
  float offTime = 0.2f;
  float animTime = 5.0f;
  int laps = 1;

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void OnContinueClick();

  // The kinds each turntable cell offers when `locked` kinds are locked: cyclic, except that
  // with exactly three the last cell shows the second kind.
  static std::vector<const Data::UnitData*> FillCells(const UIBattlingForm::LockedUnits& locked, int cellCount);

  UIBattlingForm::LockedUnits unitDatas;
  std::vector<Platform::ComponentRef<UILuckyUnitCell>> uILuckyUnitCells;
  int cellsCount = 0;
  int selIndex = 0;
  int resultIndex = 0;
  bool spinning() const { return spinning_; }
  bool finished() const { return finished_; }
  Platform::Button* continueButton() const { return continueButton_.Get(); }

 private:
  void StartSpin();
  void MovePointer(int value);
  void FinishAnim();
  void LightCell(int index);
  UILuckyUnitCell* CellAt(int index) const;
  void OnChooseUnitCell(const void* sender, Platform::Framework::GameEventArgs& e);

  Platform::GameObjectRef turntable_;
  Platform::ComponentRef<Platform::Button> continueButton_;
  int continueListener_ = 0;
  int spinValue_ = 0;
  bool spinning_ = false;
  bool finished_ = false;
};

}  // namespace Corvel
