// UISevenDaysLoginForm (form 133): the seven-day login popup. Each opening unlocks day 1 when it
// is still locked, marks the popup as shown today and saves, then rebuilds its seven day cells
// from the cell template of its layout. Closing asks the battle-prepare page to recompute its
// red points. The opening parameter (UISevenDaysLoginParam) is given back to the pool once read.
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/ObjectTemplate.h"
#include "platform/ui/ComponentRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Text;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel {

class UISevenDaysCell;

class UISevenDaysLoginForm : public UGuiFormEx {
 public:
  static constexpr int Days = 7;

  // Layout field "dayCellTemplate": the node tree of one day cell.
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  // The cells of this opening, day 1 first.
  std::vector<UISevenDaysCell*> Cells() const;

  bool isGameStartAutoPopup = false;
  bool isAutoPopup = false;
  std::shared_ptr<Platform::ObjectTemplate> dayCellTemplate;

 private:
  void BuildCells();
  void OnCloseBtnClick();

  Platform::ComponentRef<Platform::Text> titleText;
  Platform::ComponentRef<Platform::Button> closeBtn;
  Platform::Transform* sevenDays = nullptr;
  int closeListener_ = 0;
};

}  // namespace Corvel
