// UIUnitDetailInfoCell: one unit kind offered in the unit choice: its icon, name and
// description on a cell that is one big button; a tap chooses the kind.
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"

namespace Corvel::Platform {
class Button;
class Image;
class Text;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class UnitData;
}

namespace Corvel {

class UIUnitDetailInfoCell : public Platform::Component {
 public:
  void Awake() override;
  void ConfigureCell(const Data::UnitData* unitData);
  void OnCellClick();

  Platform::Button* button() const { return btnBg_.Get(); }
  Platform::Text* unitName() const { return unitName_.Get(); }
  const Data::UnitData* unitData = nullptr;

 private:
  Platform::ComponentRef<Platform::Button> btnBg_;
  Platform::ComponentRef<Platform::Image> unitIcon_;
  Platform::ComponentRef<Platform::Text> unitName_, unitDesText_;
};

}  // namespace Corvel
