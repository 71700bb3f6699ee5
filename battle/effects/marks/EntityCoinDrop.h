// EntityCoinDrop: the coins a critical kill earned, popping up at the death position: the coin
// plays once while the "+N" text above it fades out over 0.8 seconds of frame time (so the
// same at every battle speed).
#pragma once
#include "battle/effects/marks/EntityOneShotMark.h"
#include "battle/entitydata/EntityDataCoinDrop.h"

namespace Corvel::Platform {
class WorldText;
}

namespace Corvel {

class EntityCoinDrop : public EntityOneShotMark {
 public:
  static constexpr float TextFadeSeconds = 0.8f;

  EntityCoinDrop() : EntityOneShotMark({"drop_spine", "jinbi", false}) {}
  EntityDataCoinDrop* entityDataCoinDrop() const { return Control() ? record_ : nullptr; }
  Platform::WorldText* coinText() const { return coinText_; }

  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnHide(bool isShutdown, const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // Alpha of the text after `seconds` of the fade (ease-in exponential from 1 to 0).
  static float TextAlphaAt(float seconds);

 protected:
  bool AcceptShowRecord() override;

 private:
  void SetTextAlpha(float alpha);

  EntityDataCoinDrop* record_ = nullptr;
  Platform::WorldText* coinText_ = nullptr;
  float fadeTime_ = 0;
};

}  // namespace Corvel
