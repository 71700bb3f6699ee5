// EntityBoomObject: the visual of an explosion or a melee splash. It plays its skeleton's first
// animation once and leaves when that completes; the damage was dealt by whoever showed it.
#pragma once
#include "battle/effects/EntityEffectLogicBase.h"
#include "battle/entitydata/EffectMarkData.h"

namespace Corvel::Platform {
class SkeletonRenderer;
}

namespace Corvel {

class EntityBoomObject : public EntityEffectLogicBase {
 public:
  // Null while shown with a wrong record.
  EntityDataBoomObject* entityDataBoomObject() const { return data_; }

  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnHide(bool isShutdown, const Platform::UserData& userData) override;

 private:
  EntityDataBoomObject* data_ = nullptr;
  Platform::SkeletonAnimation* boomSpine = nullptr;
  Platform::SkeletonRenderer* boomRenderer = nullptr;
};

}  // namespace Corvel
