// UIDungeonsForm: the dungeon page (form 114) of the main form. Its events tab holds the daily
// dungeon event and boss event cards, each entered through the entry popup (form 120) with the
// day's free entry, a dungeon key or a key earned by video; its research tab (UnitResearchTab)
// spends red bottles on unit research. Closes on another main-form page or when a battle starts.
#pragma once
#include "data/modules/LevelType.h"
#include "screens/meta/dungeons/UnitResearchTab.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class GameObject;
class Text;
class Toggle;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel {

class UIBehavior;

class UIDungeonsForm : public UGuiFormEx {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void OnEventsToggle(bool isOn);
  void OnResearchToggle(bool isOn);
  void OnDungeonEnterClick();
  void OnBossEnterClick();

  bool IsDungeonEventFreeEnter() const { return isDungeonEventFreeEnter; }
  bool IsBossEventFreeEnter() const { return isBossEventFreeEnter; }
  UnitResearchTab& Research() { return research; }

 private:
  // One event card's widgets.
  struct Card {
    Platform::Transform* root = nullptr;
    Platform::Text* tierInfo = nullptr;
    Platform::Text* progress = nullptr;
    Platform::Button* enterBtn = nullptr;
    Platform::GameObject* freeText = nullptr;
    Platform::GameObject* key = nullptr;
    int listener = 0;
  };
  void BindCard(Card& card, const char* cardName, const char* prefix);
  void RefreshPage();
  void RefreshCards();
  void RefreshCard(Card& card, Data::LevelType type, bool isFreeEnter);
  void RefreshTexts();
  void ShowTabs(bool research);
  void OpenEntryPopup(Data::LevelType type, bool isFreeEnter);
  void CompleteDungeonGuide();
  void OnMainFormToggles(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnBattleStateChanged(const void* sender, Platform::Framework::GameEventArgs& e);

  bool isDungeonEventFreeEnter = false;
  bool isBossEventFreeEnter = false;
  UnitResearchTab research;

  UIBehavior* behavior = nullptr;
  Platform::Transform* adapt = nullptr;
  Platform::Toggle* eventsToggle = nullptr;
  Platform::Toggle* researchToggle = nullptr;
  Platform::GameObject* eventsTab = nullptr;
  Platform::GameObject* researchTab = nullptr;
  Platform::GameObject* dungeonUnlockMask = nullptr;
  Platform::GameObject* bossUnlockMask = nullptr;
  Card dungeonCard;
  Card bossCard;
  int eventsListener = 0;
  int researchListener = 0;
};

}  // namespace Corvel
