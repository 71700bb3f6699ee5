// UISettlementForm: the result of a battle, opened by the battle controller. It shows the
// episode or tier, the level, the highest level reached and the reward; records a new best
// level; gives every workshop attribute its video upgrade again; counts a main-line defeat.
// Gems of an event battle are granted when it opens. Home grants the coins (main line) or the
// potions (events), animates the counters and stops the battle; the double-reward video (or
// an ad ticket) does the same with twice the coins or potions. The reward is granted once,
// whichever button comes first.
#pragma once
#include <cstdint>
#include <string>

#include "data/modules/EnumShop.h"
#include "data/modules/LevelType.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Image;
class Text;
}  // namespace Corvel::Platform

namespace Corvel {

class UIBehavior;

class UISettlementForm : public UGuiFormEx {
 public:
  static constexpr int TitleWord = 110, TierWord = 111, LevelWord = 112, HighestLevelWord = 113, HomeWord = 114,
                       DiscordWord = 117, ClaimWord = 118;
  static constexpr const char* WinTextKey = "UISettlementForm_result_win";
  static constexpr const char* LoseTextKey = "UISettlementForm_result_lose";

  // Twice a reward, in 64-bit integers (never through a float).
  static std::int64_t Doubled(int reward) { return static_cast<std::int64_t>(reward) * 2; }
  // A 64-bit amount held to the int range of the record's counters.
  static int SaturateToInt(std::int64_t amount);
  // The highest level to show, and whether it is a new best: E < S shows the finished episode's
  // level count; E > S, or E = S below L, is a new best L; else the stored H.
  struct HighestLevel {
    int shown;
    bool newBest;
  };
  static HighestLevel HighestLevelOf(int settledEpisode, int settledLevel, int storedEpisode, int storedHighest,
                                     int levelCount);
  // The double-reward shop row of a level type.
  static Data::EnumShop DoubleRewardRow(Data::LevelType type);

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void OnHomeClick();
  void OnAdClick();

  Data::LevelType currentLevelType = Data::LevelType::MainLine;
  int currentEpisode = 0;
  int currentEpisodeLevel = 0;
  bool isWinBattle = false;
  int battleCoinNumGot = 0;
  int battleRedBottleNumGot = 0;
  int battleGemNumGot = 0;

  Platform::Button* adButton() const { return adButton_.Get(); }
  Platform::Button* homeButton() const { return homeButton_.Get(); }
  bool claimed() const { return claimed_; }

 private:
  void ShowLevelView();
  void Claim(std::int64_t coinsOrPotions);
  void OnDoubleResult(bool earned);
  Platform::Text* TextAt(const char* child) const;

  UIBehavior* _uiBehavior = nullptr;
  Platform::ComponentRef<Platform::Button> adButton_, homeButton_;
  Platform::ComponentRef<Platform::Image> awardIcon_;
  Platform::GameObjectRef adIcon_, adTicketIcon_, coinInfo_, rewardInfo_;
  int adListener_ = 0, homeListener_ = 0;
  bool claimed_ = false;
  bool videoPending_ = false;
  int openSerial_ = 0;
};

}  // namespace Corvel
