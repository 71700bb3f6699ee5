/*
 * Finds a turntable cell's two images once, in Awake, and then sets the unit icon and the
 * highlight through references that may be empty.
 */
#include "screens/battle/UILuckyUnitCell.h"

#include "data/modules/UnitData.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "screens/battle/BattleScreenKit.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UILuckyUnitCell)

void UILuckyUnitCell::Awake() {
  // Gives null both when the child is missing and when it has no Image.
  auto imageAt = [this](const char* child) -> Platform::Image* {
    Platform::Transform* found = transform().Find(child);
    return found != nullptr ? found->gameObject().GetComponent<Platform::Image>() : nullptr;
  };
  selectBg_ = imageAt("selectBg");
  unitIcon_ = imageAt("unitIcon");
  if (!selectBg_ || !unitIcon_) Platform::Log::Error("Turntable cell '{0}' lacks \"selectBg\" or \"unitIcon\".", name());
  SetHighlightAlpha(0);
}

// Null clears unitData but leaves the old sprite in place.
void UILuckyUnitCell::ConfigureCell(const Data::UnitData* data) {
  unitData = data;
  if (data != nullptr) BattleScreenKit::SetSprite(unitIcon_.Get(), "UnitIcon", std::string(data->Icon()));
}

// The fades in UILuckyUnitForm start from this value, so a new one begins at the current
// brightness.
float UILuckyUnitCell::HighlightAlpha() const {
  Platform::Image* image = selectBg_.Get();
  return image != nullptr ? image->color().a : 0;
}

void UILuckyUnitCell::SetHighlightAlpha(float alpha) {
  Platform::Image* image = selectBg_.Get();
  if (image == nullptr) return;
  // SetColor replaces the whole colour, so it is read first to keep the tint and change alpha
  // alone.
  Platform::Color color = image->color();
  color.a = alpha;
  image->SetColor(color);
}

}  // namespace Corvel
