// EntityOneShotMark: a mark that only shows what happened: one skeleton plays one animation once
// at the show-time rate and the mark hides when it completes. The critical-hit and death marks
// are this; the coin drop and the knock-back add their own parts.
#pragma once
#include <string>
#include <utility>

#include "battle/effects/EntityEffectLogicBase.h"

namespace Corvel {

class EntityOneShotMark : public EntityEffectLogicBase {
 public:
  struct Look {
    std::string spinePath;  // the child holding the skeleton
    std::string animation;
    bool withSpeedBonus = false;  // the rate takes the main-line speed bonus too
  };

  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;

  Platform::SkeletonAnimation* spine() const { return spine_; }

 protected:
  explicit EntityOneShotMark(Look look) : look_(std::move(look)) {}
  // The record check of the subclass: true when the record is of its class.
  virtual bool AcceptShowRecord() = 0;
  // Starts the animation on `spine` at the show-time rate and hides the mark when it completes.
  void PlayOnce(Platform::SkeletonAnimation* spine, const std::string& animation);

 private:
  Look look_;
  Platform::SkeletonAnimation* spine_ = nullptr;
};

}  // namespace Corvel
