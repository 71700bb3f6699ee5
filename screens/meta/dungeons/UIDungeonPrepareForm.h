// UIDungeonPrepareForm: the entry popup of the dungeon or boss event (form 120, table name
// UIDungonPrepareForm). It shows a tier and its level progress, lets the player step back to
// an earlier tier, and enters the shown tier's level 1 with the day's free entry or a key; with
// neither, once a day, a rewarded video grants two keys. The instance keeps its kind and tiers
// between openings, so the reward list can send the player back to it without a parameter.
#pragma once
#include <vector>

#include "data/modules/LevelType.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Corvel::Platform

namespace Corvel {

class UIBehavior;

class UIDungeonPrepareForm : public UGuiFormEx {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void OnEnterClick();
  void OnRewardClick();
  void OnCloseClick();
  void OnPreviousTierClick();
  void OnNextTierClick();

  Data::LevelType CurrentDungeonType() const { return currentDungeonType; }
  int CurrentTier() const { return currentTier; }
  int TierDisplayIndex() const { return tierDisplayIndex; }
  int MaxLevel() const { return maxLevel; }
  bool CurrentFreeEnter() const;

 private:
  void SetBattleButtons(bool isFreeEnter);
  void RefreshTierInfo();
  void RefreshInteractable();
  void RefreshTierArrows();
  void RefreshShownTier();
  void PaintDots(int green);
  void ResetKeyVideoOfTheDay();
  // Two keys for today's video, once; false (logged) when today's was already rewarded.
  static bool GrantKeyVideo();
  // The normal enter button, enabled, in place of the video one.
  void ShowKeyEntry();
  void SpendAndEnter();

  Data::LevelType currentDungeonType = Data::LevelType::Dungeon;
  bool isDungeonEventFreeEnter = false;
  bool isBossEventFreeEnter = false;
  int currentTier = 1;
  int tierDisplayIndex = 1;
  int currentHighestLevel = 1;
  int maxLevel = 10;
  std::vector<Platform::Image*> levelDots;

  UIBehavior* behavior = nullptr;
  Platform::Button* normalEnterBtn = nullptr;
  Platform::Button* adEnterBtn = nullptr;
  Platform::GameObject* freeText = nullptr;
  Platform::GameObject* keyInfo = nullptr;
  Platform::GameObject* adIcon = nullptr;
  Platform::GameObject* adTicketIcon = nullptr;
  Platform::Text* title = nullptr;
  Platform::Image* icon = nullptr;
  Platform::Text* tierText = nullptr;
  Platform::Text* highestLevelText = nullptr;
  Platform::Button* rewardBtn = nullptr;
  Platform::Button* closeBtn = nullptr;
  Platform::Button* previousTierBtn = nullptr;
  Platform::Button* nextTierBtn = nullptr;
};

}  // namespace Corvel
