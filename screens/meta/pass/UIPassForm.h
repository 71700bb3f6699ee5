// UIPassForm: the battle-pass popup (form 132) with two tabs. The reward tab is the ladder of
// pass levels: an exp bar with one point per level between a column of free rewards and a column
// of video rewards (a rewarded video or an ad ticket each), a claim-all of the free rewards and
// the daily exp video. The task tab lists today's pass missions with their progress. Opening
// refreshes the missions on a new UTC day, applies the progress buffered since the last opening,
// and redraws everything from the player record. Item k of a column, and point k of the bar, is
// pass level k; mission row m - 1 shows the mission with id m. The form never saves: the
// autosave writes its changes.
#pragma once
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
class Toggle;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataCard;
class DataMission;
class DataPlayer;
struct PassMission;
struct RewardTriple;
}  // namespace Corvel::Data

namespace Corvel {

class UIBehavior;

class UIPassForm : public UGuiFormEx {
 public:
  static constexpr const char* PassExpDailyConfigName = "pass_exp_daily";
  static constexpr const char* YellowExpIcon = "ui_pass_point_1";
  static constexpr const char* GreyExpIcon = "ui_pass_point_2";

  // One item of a reward column: pass level `level`.
  struct RewardItem {
    int level = 0;
    Platform::GameObject* root = nullptr;
    Platform::Button* button = nullptr;
    Platform::GameObject* mask = nullptr;
    Platform::GameObject* claimSuccessIcon = nullptr;
    Platform::GameObject* cardBg = nullptr;
    Platform::Image* cardBgImage = nullptr;
    Platform::Image* cardIcon = nullptr;
    Platform::Image* gemIcon = nullptr;
    Platform::Text* rewardNum = nullptr;
    Platform::GameObject* adIcon = nullptr;
    Platform::GameObject* adTicketIcon = nullptr;
  };
  struct ExpIcon {
    Platform::Image* icon = nullptr;
    Platform::Text* expNum = nullptr;
  };
  struct MissionRow {
    Platform::Text* missonText = nullptr;
    Platform::Transform* processBg = nullptr;
    Platform::Text* processText = nullptr;
  };

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void OnClaimAll();
  void OnExpBuy();
  void OnFreeClaim(RewardItem& item);
  void OnVideoClaim(RewardItem& item);
  void OnCloseClick();

  // Level -> exp threshold; filled on the first opening and kept while the form is reused.
  Platform::OrderedMap<int, int> passExpDic;
  int passExpDaily = 0;

  std::vector<RewardItem>& freeItems() { return freeItems_; }
  std::vector<RewardItem>& adItems() { return adItems_; }
  const std::vector<ExpIcon>& expIcons() const { return expIcons_; }
  const std::vector<MissionRow>& missionRows() const { return missionRows_; }
  Platform::Image* expFill() const { return expFill_; }
  Platform::Button* expBuyButton() const { return expBuyBtn; }
  Platform::Button* claimAllButton() const { return claimAllBtn; }
  Platform::Toggle* rewardToggle() const { return rewardToggle_; }
  Platform::Toggle* taskToggle() const { return taskToggle_; }
  Platform::GameObject* rewardInfo() const { return rewardInfo_; }
  Platform::GameObject* taskInfo() const { return taskInfo_; }

 private:
  void BindColumn(const char* columnName, bool videoColumn, std::vector<RewardItem>& items);
  void OnRewardToggle(bool isOn);
  void OnTaskToggle(bool isOn);
  void FillThresholds();
  void RefreshMissionsOfTheDay();
  void ApplyBufferedCounts();
  void ShowMissionProgress(const Data::PassMission& mission);
  void SetMissionTexts();
  void DrawExpBar();
  void RefreshColumn(std::vector<RewardItem>& items, bool videoColumn);
  void DrawReward(RewardItem& item, const Data::RewardTriple& reward);
  void RefreshBuyExpIcons();
  void SetLocalizedTexts();
  bool Reached(int level) const;
  void GrantReward(const Data::RewardTriple& reward, int level);
  void MarkClaimed(RewardItem& item);
  void FireRedPoint();
  std::string VideoPlacement(int level) const;
  // Video claim once its video (or ticket) answered.
  void FinishVideoClaim(int level, bool earned, bool byTicket);

  UIBehavior* uiBehavior = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataMission* dataMission = nullptr;
  Data::DataCard* dataCard = nullptr;
  Platform::Toggle* rewardToggle_ = nullptr;
  Platform::Toggle* taskToggle_ = nullptr;
  Platform::GameObject* rewardInfo_ = nullptr;
  Platform::GameObject* taskInfo_ = nullptr;
  Platform::Button* claimAllBtn = nullptr;
  Platform::Button* expBuyBtn = nullptr;
  Platform::Button* closeBtn = nullptr;
  Platform::ScrollRect* taskScrollView = nullptr;
  Platform::ScrollRect* rewardScrollView = nullptr;
  Platform::Image* expFill_ = nullptr;
  Platform::GameObject* buyExpAdIcon = nullptr;
  Platform::GameObject* buyExpAdTicketIcon = nullptr;
  std::vector<RewardItem> freeItems_;
  std::vector<RewardItem> adItems_;
  std::vector<ExpIcon> expIcons_;
  std::vector<MissionRow> missionRows_;
  int rewardToggleListener = -1;
  int taskToggleListener = -1;
};

}  // namespace Corvel
