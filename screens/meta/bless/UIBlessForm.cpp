/*
 * Links the bless cells named in the layout and gives each its kind by position. OnTemplateLinked
 * fills the cell list, OnInit finds the title and close button and checks the cell count, and
 * OnOpen configures the cells and adds the close listener that OnClose removes.
 */
#include "screens/meta/bless/UIBlessForm.h"

#include <nlohmann/json.hpp>

#include "data/modules/EnumBlessType.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TemplateReference.h"
#include "platform/ui/Text.h"
#include "screens/meta/bless/UIBlessCell.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/LocalizationText.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBlessForm)

using Platform::Log;

namespace {

// The position here decides which cell shows which kind, so it must match the order of the cells
// in the layout.
constexpr Data::EnumBlessType CellKinds[] = {Data::EnumBlessType::Attack, Data::EnumBlessType::Health,
                                             Data::EnumBlessType::Income};

}  // namespace

void UIBlessForm::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  // Emptied first, so linking again does not append a second set of cells.
  _blessCells.clear();
  if (!fields.contains("_blessCells") || !fields["_blessCells"].is_array()) return;
  for (const auto& path : fields["_blessCells"]) {
    Platform::GameObject* object = path.is_string() ? Platform::TemplateReference::FindObject(*this, path.get<std::string>()) : nullptr;
    UIBlessCell* cell = object ? object->GetComponent<UIBlessCell>() : nullptr;
    if (cell == nullptr) Log::Error("UIBlessForm: the bless cell '{0}' is missing.", path.dump());
    // A missing cell is stored as null rather than skipped: dropping the first one would move the
    // health cell to index 0 and have it configured as attack.
    _blessCells.push_back(cell);
  }
}

void UIBlessForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  auto* behavior = gameObject().GetComponent<UIBehavior>();
  if (behavior == nullptr) behavior = gameObject().AddComponent<UIBehavior>();
  behavior->Build();
  titleText = behavior->FindTextMeshProUGUI("title_text");
  closeButton = behavior->FindButton("close_btn");
  // A wrong count is only logged; OnOpen stops at the shorter of the two lists, so two cells would
  // get attack and health, and a fourth cell would be left untouched.
  if (_blessCells.size() != std::size(CellKinds))
    Log::Error("UIBlessForm: the layout holds {0} bless cells for {1} kinds.", _blessCells.size(), std::size(CellKinds));
}

void UIBlessForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // The listener's id is kept so that OnClose can remove just this one; without that, each
  // reopening would add another sound and another Close to a click.
  if (closeButton != nullptr)
    closeListener = closeButton->onClick().AddListener([this] {
      PlayUISound(static_cast<int>(EnumSound::button));
      Close();
    });
  for (std::size_t i = 0; i < _blessCells.size() && i < std::size(CellKinds); ++i)
    if (_blessCells[i] != nullptr) _blessCells[i]->ConfigureCell(CellKinds[i]);
  if (titleText != nullptr) {
    titleText->SetText(Platform::LocalizationPackage::Instance().GetText(TitleTextWord));
    LocalizationText::UpdateLocalTextUI(titleText);
  }
}

void UIBlessForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  if (closeButton != nullptr && closeListener >= 0) closeButton->onClick().RemoveListener(closeListener);
  // Back to -1, meaning no listener is held, so a second close does not try to remove an old id.
  closeListener = -1;
  UGuiFormEx::OnClose(isShutdown, userData);
}

}  // namespace Corvel
