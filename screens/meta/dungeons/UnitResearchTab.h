// UnitResearchTab: the research tab of the dungeon page: a toggle per unit and, for the chosen
// unit, one slot per research attribute in chain order, linked by arrows. Red bottles unlock an
// attribute once the one before it reaches level 5, and buy its levels up to the maximum. The
// page owns it, binds it to its widgets once and attaches its handlers while it is open.
#pragma once
#include <string>
#include <vector>

#include "data/modules/ResearchData.h"
#include "data/player/UserData.h"

namespace Corvel::Platform {
class Button;
class ScrollRect;
class Toggle;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel {

class UIBehavior;

class UnitResearchTab {
 public:
  // Path of the first attribute's button under "unit_upgrade_info" (the guide's finger).
  static constexpr const char* FirstUpgradeButtonPath = "UIUnitUpgradeArea1/UIUnitUpgradeAttrCell_1/upgrade_btn";
  static constexpr const char* UnlockWord = "UIDungeonsForm_upgrade_btn_unlock";

  static int GetUnitUpgradePrice(int level);

  void Bind(UIBehavior& behavior);
  void AttachUnitToggles();
  void DetachUnitToggles();

  // Fills the slots with the unit's attributes. isOn shows them (every caller passes true);
  // isUnitUpgrade keeps the scroll position (a refill after an upgrade).
  void SetUnitUpgradeInfo(int unitId, bool isOn, bool isUnitUpgrade);
  // Unlocks or raises research `researchId` of `unitId` for red bottles.
  void OnUpgradeUnitAttrClick(int researchId, int unitId);
  void OnUnitToggle(int siblingIndex, bool isOn);

  Platform::Toggle* FirstUnitToggle() const { return unitToggles.empty() ? nullptr : unitToggles.front(); }
  Platform::Transform* Slots() const { return slots; }
  int SelectedUnit() const { return selectedUnit; }

 private:
  void SetButtonState(Platform::Transform& cell, int researchId, const Data::ResearchData& row, int unitId);
  void SetCellState(Platform::Transform& cell, int position, int researchId, const Data::ResearchData& row,
                    const Data::UserData::Map<int, bool>& chain);
  static void ShowChildren(Platform::Transform& cell, bool allButLast, bool last);

  Platform::Transform* slots = nullptr;
  Platform::Transform* units = nullptr;
  Platform::ScrollRect* scroll = nullptr;
  std::vector<Platform::Toggle*> unitToggles;
  std::vector<int> unitListeners;
  int selectedUnit = 1;
};

}  // namespace Corvel
