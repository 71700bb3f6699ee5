/*
 * Fills the unit detail cells with the kinds handed over as user data and waits for a choice.
 * OnInit finds the cells' parent and OnOpen matches cells to kinds by index. The choice comes back
 * as a ChooseUnitCellEventArgs event, whose handler sets the time scale to 1 and closes the form.
 */
#include "screens/battle/UIChooseUnitForm.h"

#include <any>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "screens/battle/BattleScreenKit.h"
#include "screens/battle/UIUnitDetailInfoCell.h"
#include "shell/events/ChooseUnitCellEventArgs.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIChooseUnitForm)

using Platform::Log;

void UIChooseUnitForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  auto* ui = gameObject().GetOrAddComponent<UIBehavior>();
  ui->Build();
  unitContent_ = ui->FindGameObject("unitContent");
  if (!unitContent_) Log::Error("UIChooseUnitForm has no \"unitContent\".");
}

// Reads the children afresh on every call and skips those without the cell component, so an index
// here counts cells, not children. Without "unitContent" the list is empty.
std::vector<UIUnitDetailInfoCell*> UIChooseUnitForm::Cells() const {
  std::vector<UIUnitDetailInfoCell*> cells;
  if (Platform::GameObject* content = unitContent_.Get())
    for (Platform::Transform* child : content->transform().children())
      if (auto* cell = child->gameObject().GetComponent<UIUnitDetailInfoCell>()) cells.push_back(cell);
  return cells;
}

void UIChooseUnitForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  BattleScreenKit::PlaySound(EnumSound::LuckyWheel_get);
  // The pointer form of any_cast returns null for another type instead of throwing, so a wrong
  // payload ends as an empty offer and an error.
  const auto* offered = std::any_cast<std::vector<const Data::UnitData*>>(&userData);
  unitDatas = offered != nullptr ? *offered : std::vector<const Data::UnitData*>{};
  if (offered == nullptr) Log::Error("UIChooseUnitForm opened without the offered unit kinds.");
  const std::vector<UIUnitDetailInfoCell*> cells = Cells();
  for (size_t i = 0; i < cells.size(); ++i) {
    // A cell with no offer left keeps its previous kind and shows nothing new.
    if (i < unitDatas.size())
      cells[i]->ConfigureCell(unitDatas[i]);
    else
      Log::Error("UIChooseUnitForm has no unit kind for cell {0}.", i);
  }
  Subscribe(ChooseUnitCellEventArgs::EventId(),
            Platform::Framework::EventHandler(this, &UIChooseUnitForm::OnChooseUnitCell));
  if (auto* ui = gameObject().GetComponent<UIBehavior>())
    BattleScreenKit::SetText(ui->FindTextMeshProUGUI("title_text"), BattleScreenKit::Word(TitleWord));
}

void UIChooseUnitForm::OnChooseUnitCell(const void*, Platform::Framework::GameEventArgs& e) {
  auto* ne = dynamic_cast<ChooseUnitCellEventArgs*>(&e);
  if (ne == nullptr) {
    Log::Error("错误的参数!!!");
    return;
  }
  // UILuckyUnitForm froze the battle and closes on the same event without touching the time scale,
  // so this line is what lets the battle run again.
  Platform::Time::SetTimeScale(1);
  Log::Debug("unitID111: {0}", ne->UnitId);
  Close();
}

}  // namespace Corvel
