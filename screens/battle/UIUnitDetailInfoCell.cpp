/*
 * Looks up the cell's button, icon and two texts by object name in Awake, fills them from a unit
 * record in ConfigureCell, and on a tap fires an event with that record's id. The cell keeps only
 * the pointer to the record, so the record has to stay alive for as long as the cell can be
 * tapped.
 */
#include "screens/battle/UIUnitDetailInfoCell.h"

#include "data/modules/UnitData.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/battle/BattleScreenKit.h"
#include "shell/events/ChooseUnitCellEventArgs.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIUnitDetailInfoCell)

namespace {

// The first object of that name under the cell (the cell's button holds the pictures).
template <typename T>
T* FindUnder(Platform::GameObject& root, const char* name) {
  // The walk does not stop at a hit; the null test keeps the first one. An object of the right
  // name without a T leaves this null, so a later namesake can still match.
  T* found = nullptr;
  root.ForEachInHierarchy([&](Platform::GameObject& object) {
    if (found == nullptr && object.name() == name) found = object.GetComponent<T>();
  });
  return found;
}

}  // namespace

void UIUnitDetailInfoCell::Awake() {
  Platform::GameObject& root = gameObject();
  btnBg_ = FindUnder<Platform::Button>(root, "btnBg");
  unitIcon_ = FindUnder<Platform::Image>(root, "unitIcon");
  unitName_ = FindUnder<Platform::Text>(root, "unitName");
  unitDesText_ = FindUnder<Platform::Text>(root, "unitDesText");
  if (Platform::Button* button = btnBg_.Get())
    button->onClick().AddListener([this] { OnCellClick(); });
  else
    Platform::Log::Error("Unit detail cell '{0}' has no button \"btnBg\".", name());
}

void UIUnitDetailInfoCell::ConfigureCell(const Data::UnitData* data) {
  unitData = data;
  // With null the old icon and texts stay, but a tap then only plays the click sound.
  if (data == nullptr) return;
  BattleScreenKit::SetSprite(unitIcon_.Get(), "UnitIcon", std::string(data->Icon()));
  BattleScreenKit::SetText(unitName_.Get(), data->Name());
  BattleScreenKit::SetText(unitDesText_.Get(), data->Description());
}

void UIUnitDetailInfoCell::OnCellClick() {
  BattleScreenKit::PlayClick();
  if (unitData == nullptr) return;
  BattleScreenKit::Fire(this, ChooseUnitCellEventArgs::Create(unitData->Id()));
}

}  // namespace Corvel
