// UIBattlePrepareForm: the battle page of the main form. The player picks a main-line episode
// among those reached (arrows), sees its enemies, crown multiplier and best level, and starts a
// battle at its level 1. Side buttons with red points lead to settings, share, online reward,
// seven-day login, pass and bless; the online button carries the clock to the next online
// reward. It opens the rating popup once, after more than three battles.
#pragma once
#include <string>

#include "platform/engine/Math.h"
#include "platform/framework/GameEventArgs.h"
#include "shell/forms/EnumUIForm.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Image;
class Text;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataLevel;
class DataOnlineReward;
class DataPlayer;
class DataUnit;
}  // namespace Corvel::Data

namespace Corvel {

class UIBehavior;
class MainFormTogglesEventArgs;
class OnlineRewardEventArgs;
class OnlineRewardTimeCountDownEventArgs;
class RefreshBattlePrepareFormRedPointEventArgs;

class UIBattlePrepareForm : public UGuiFormEx {
 public:
  static constexpr const char* BATTLE_FORM_NAME = "UIMainForm_BattleTitle";
  // Below this safe-area height / width the middle block is scaled down to fit.
  static constexpr float ShortScreenRatio = 2.08f;
  // Word ids of this page.
  static constexpr int EpisodeChooseWord = 37;
  static constexpr int EpisodeDisplayWord = 38;
  static constexpr int HighestLevelWord = 39;
  static constexpr int CrownMultiplierWord = 40;
  static constexpr int BattleButtonWord = 41;

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  // Runs on every open; the settings form calls it after a language change.
  void SetLanguage();

  int episodeDisplayNum = 1;
  float currentOnlineCountDownTime = 0;

  // The page's widgets, for tests and the guide.
  Platform::Button* battleButton = nullptr;
  Platform::Button* settingButton = nullptr;
  Platform::Button* lastEpisodeChooseButton = nullptr;
  Platform::Button* nextEpisodeChooseButton = nullptr;
  Platform::Button* shareBtn = nullptr;
  Platform::Button* onlineBtn = nullptr;
  Platform::Button* sevenDayBtn = nullptr;
  Platform::Button* passBtn = nullptr;
  Platform::Button* blessBtn = nullptr;
  Platform::Text* currentEpisodeText = nullptr;
  Platform::Text* hightestEpisodeText = nullptr;
  Platform::Text* crownMultipleNumText = nullptr;
  Platform::Text* EpisodeChooseText = nullptr;
  Platform::Text* CrownMultuplierDisplayText = nullptr;
  Platform::Text* battleButtonText = nullptr;
  Platform::Transform* episodeIconGroup = nullptr;
  Platform::Transform* episodeIconGroup2 = nullptr;
  Platform::GameObject* signInRedPoint = nullptr;
  Platform::GameObject* shareRedPoint = nullptr;
  Platform::GameObject* onlineRedPoint = nullptr;
  Platform::GameObject* passRedPoint = nullptr;
  Platform::GameObject* blessRedPoint = nullptr;
  Platform::Text* onlineTimeCountDown = nullptr;
  Platform::GameObject* leftActivities = nullptr;
  Platform::GameObject* rightActivities = nullptr;
  Platform::Transform* adaptTrans = nullptr;

 private:
  using GameEventArgs = Platform::Framework::GameEventArgs;

  void AdaptShortScreen();
  void AttachButtons();
  void DetachButtons();
  void SubscribeEvents();

  // Algorithms step 2 and 3.
  void RefreshEpisodeInfo();
  void RefreshEnemyIcons();
  void RefreshHighestLevelText();
  void SetEnemyIcon(Platform::Transform* icon, int enemyId);
  void OnEpisodeArrow(int step);

  void ShowSideButtons();
  void ShowSideColumns();
  void RefreshRedPoints();

  // Button handlers.
  void OnBattleClick();
  void OnSideButtonClick(EnumUIForm uiFormId);
  void OnSevenDayClick();
  void OnPassClick();

  // Event handlers.
  void OnMainFormToggles(const void* sender, GameEventArgs& e);
  void OnRefreshRedPoint(const void* sender, GameEventArgs& e);
  void OnOnlineRewardTimeCountDown(const void* sender, GameEventArgs& e);
  void OnOnlineReward(const void* sender, GameEventArgs& e);

  UIBehavior* uiBehavior = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataLevel* dataLevel = nullptr;
  Data::DataUnit* dataUnit = nullptr;
  Data::DataOnlineReward* dataOnlineReward = nullptr;
  Platform::Vector3 adaptScale{1, 1, 1};
};

}  // namespace Corvel
