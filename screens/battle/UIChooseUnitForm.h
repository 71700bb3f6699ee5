// UIChooseUnitForm: the unit choice after the lucky-unit turntable: the two offered kinds as
// detail cells. Tapping one announces the choice; this form then lets the battle run again
// (time scale 1) and closes, as does the turntable, and the HUD unlocks the kind.
#pragma once
#include <vector>

#include "platform/ui/GameObjectRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Data {
class UnitData;
}

namespace Corvel {

class UIUnitDetailInfoCell;

class UIChooseUnitForm : public UGuiFormEx {
 public:
  static constexpr int TitleWord = 74;

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;

  std::vector<const Data::UnitData*> unitDatas;
  // The detail cells under "unitContent", in child order.
  std::vector<UIUnitDetailInfoCell*> Cells() const;

 private:
  void OnChooseUnitCell(const void* sender, Platform::Framework::GameEventArgs& e);

  Platform::GameObjectRef unitContent_;
};

}  // namespace Corvel
