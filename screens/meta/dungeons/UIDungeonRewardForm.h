// UIDungeonRewardForm: the reward list of the dungeon or boss event (form 121, table name
// UIDungonRewardForm): the gems and red bottles of each level, as the event table gives them per
// level. Its arrows step through the tiers up to the one it was opened with; closing it returns
// to the entry popup.
#pragma once
#include "data/modules/LevelType.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Text;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel {

class UIDungeonRewardForm : public UGuiFormEx {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void OnCloseClick();
  void OnPreviousTierClick();
  void OnNextTierClick();

  int TierDisplayIndex() const { return tierDisplayIndex; }
  Platform::Transform* Content() const { return content; }

 private:
  void RefreshTier();
  // (gems, red bottles) of a level; none (logged) when the kind's table lacks it.
  bool LevelReward(int level, int& gem, int& potion) const;

  Data::LevelType dungeonType = Data::LevelType::Dungeon;
  int currentTier = 1;
  int tierDisplayIndex = 1;
  int currentLevelTypeMaxLevel = 10;

  Platform::Transform* content = nullptr;
  Platform::Text* title = nullptr;
  Platform::Text* tier = nullptr;
  Platform::Button* closeBtn = nullptr;
  Platform::Button* previousTierBtn = nullptr;
  Platform::Button* nextTierBtn = nullptr;
};

}  // namespace Corvel
