// UILuckyUnitCell: one cell of the lucky-unit turntable: the icon of the unit kind it offers and
// the highlight the pointer lights when it passes.
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"

namespace Corvel::Platform {
class Image;
}

namespace Corvel::Data {
class UnitData;
}

namespace Corvel {

class UILuckyUnitCell : public Platform::Component {
 public:
  void Awake() override;
  void ConfigureCell(const Data::UnitData* unitData);

  Platform::Image* selectBg() const { return selectBg_.Get(); }
  Platform::Image* unitIcon() const { return unitIcon_.Get(); }
  float HighlightAlpha() const;
  void SetHighlightAlpha(float alpha);

  const Data::UnitData* unitData = nullptr;

 private:
  Platform::ComponentRef<Platform::Image> selectBg_, unitIcon_;
};

}  // namespace Corvel
