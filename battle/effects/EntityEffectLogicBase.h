// EntityEffectLogicBase: the life cycle every battle effect entity shares (projectiles,
// explosions, boss drops, marks, card-skill effects). It accepts the show record of the
// subclass's class (else logs and stays inert), gives the show-time rate, pauses, resumes and
// speeds up the skeletons the subclass names, removes its animation handlers on hide and hides
// the entity once through the battle controller.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/units/IPause.h"
#include "shell/entities/EntityLogicEx.h"

namespace Corvel::Platform {
class SkeletonAnimation;
class TrackEntry;
}  // namespace Corvel::Platform

namespace Corvel {

class LevelControl;

class EntityEffectLogicBase : public EntityLogicEx, public IPause {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnHide(bool isShutdown, const Platform::UserData& userData) override;

  void Pause() override;
  void Resume(float speedUpMulti) override;
  void SpeedUp(float speedUpMulti) override;
  bool IsPause() const { return isPause_; }

  // The controller of the accepted record; null while shown with a wrong one (or hidden).
  LevelControl* Control() const { return control_; }
  // Hides through the controller, at most once per show.
  void HideSelf();

  // The factor on this entity's own time.
  float speedUpRate = 1;

 protected:
  // Call in OnShow after this base's OnShow. The record must be of class TRecord and name its
  // controller; else errorText is logged ("{0}" = serial id) and null returned.
  template <class TRecord>
  TRecord* AcceptRecord(const std::string& errorText) {
    auto* record = dynamic_cast<TRecord*>(m_EntityData);
    if (record == nullptr || record->LevelControl == nullptr) {
      RejectRecord(errorText);
      return nullptr;
    }
    control_ = record->LevelControl;
    return record;
  }

  // 1.5 while the battle is sped up, else 1; times 3 during the main-line speed bonus when asked.
  float ShowTimeRate(bool withSpeedBonus) const;
  // Logs errorText ("{0}" = serial id) and leaves the entity without a controller.
  std::nullptr_t RejectRecord(const std::string& errorText);
  // The skeletons (child paths) that Pause/Resume/SpeedUp set the time scale of; call in OnInit.
  // Absent paths are skipped.
  void SetPausedSkeletons(const std::vector<std::string>& childPaths);
  // Sets the time scale of the named skeletons.
  void ApplyTimeScale(float scale);
  // A complete handler on spine, removed on hide.
  void OnAnimationComplete(Platform::SkeletonAnimation* spine, std::function<void(Platform::TrackEntry&)> handler);
  // The skeleton on a child, null when the child or its skeleton is absent.
  Platform::SkeletonAnimation* FindSkeleton(const std::string& childPath);

 private:
  void RemoveAnimationHandlers();

  LevelControl* control_ = nullptr;
  bool isPause_ = false;
  bool hideRequested_ = false;
  std::vector<Platform::SkeletonAnimation*> pausedSkeletons_;
  std::vector<std::pair<Platform::SkeletonAnimation*, int>> completeHandlers_;
};

}  // namespace Corvel
