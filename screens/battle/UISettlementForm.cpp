/*
 * Settles a finished battle: shows the result and pays the reward, plain through the home button
 * or doubled after a rewarded video. OnOpen copies the battle's record into the fields,
 * ShowLevelView updates the best level and draws the view for the level type, and both buttons
 * lead to Claim, which pays, stops the battle and closes. claimed_ limits that payout to one per
 * opening, and openSerial_ ties a video's answer to the opening that asked for it. The gems of
 * event battles are added earlier, when the view is shown.
 */
#include "screens/battle/UISettlementForm.h"

#include <array>
#include <limits>

#include "data/player/DataPlayer.h"
#include "data/player/EnumRange.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/battle/BattleScreenKit.h"
#include "screens/battle/CounterFly.h"
#include "screens/battle/RewardedVideoOffer.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ChangeBattleStateEventArgs.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UISettlementParam.h"
#include "shell/util/IntStringUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UISettlementForm)

using Data::LevelType;
using Platform::Log;

namespace {

constexpr Platform::Color kWinColor = Platform::Color::FromBytes(0xFF, 0xC8, 0x3A);
constexpr Platform::Color kLoseColor = Platform::Color::FromBytes(0xF0, 0x56, 0x4A);
// Indexed by the fail count minus one; its size is also the last fail count that OnOpen reports.
constexpr std::array<const char*, 5> kFailNum = {"1st", "2nd", "3rd", "4th", "5th"};

// What each level type compares, shows and grants.
struct LevelView {
  // Pointers to members let ShowLevelView read and write the right record without a branch per
  // level type.
  int Data::UserData::*storedEpisode;
  int Data::UserData::*storedHighest;
  // Shown as the best level when the settled episode lies below the stored one.
  int levelCount;
  // Whether ShowLevelView saves a new best at once; if not, it only writes it to userData.
  bool saveNewBest;
  const char* awardIcon;
  const char* rewardFormat;  // gems and potions of event battles
};

// The views are built once and shared. MainLine breaks out of the switch to the common return, so
// a value outside the enum gets the main-line view too.
const LevelView& ViewOf(LevelType type) {
  static const LevelView mainLine{&Data::UserData::currentHighestEpisode, &Data::UserData::currentEpisodeHighestLevel,
                                  30, true, "icon_jinbi", "+{0}"};
  static const LevelView dungeon{&Data::UserData::currentDungeonEventTier,
                                 &Data::UserData::currentDungeonEventHighestLevel, 10, false, "icon_yaoshui", "+{0}"};
  static const LevelView boss{&Data::UserData::currentBossEventTier, &Data::UserData::currentBossEventHighestLevel, 7,
                              false, "icon_yaoshui", "x{0}"};
  switch (type) {
    case LevelType::Dungeon: return dungeon;
    case LevelType::Boss: return boss;
    case LevelType::MainLine: break;
  }
  return mainLine;
}

}  // namespace

// Clamps instead of wrapping: 3,000,000,000 becomes 2,147,483,647. Claim needs it because its
// amount is 64-bit while the potions are added as an int.
int UISettlementForm::SaturateToInt(std::int64_t amount) {
  if (amount > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (amount < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(amount);
}

// Compares the episode first, then the level. With episode 3, level 9 stored on the main line,
// settling episode 2 gives {30, false}, as an earlier episode counts as complete. Episode 3, level
// 12 gives {12, true}, and level 9 again gives {9, false}, since an equal level is no new best. A
// later episode gives the settled level as a new best, whatever level is stored.
UISettlementForm::HighestLevel UISettlementForm::HighestLevelOf(int settledEpisode, int settledLevel,
                                                                int storedEpisode, int storedHighest, int levelCount) {
  if (settledEpisode < storedEpisode) return {levelCount, false};
  if (settledEpisode > storedEpisode || storedHighest < settledLevel) return {settledLevel, true};
  return {storedHighest, false};
}

// Has to match what Claim pays: coins on the main line, potions for the other types.
Data::EnumShop UISettlementForm::DoubleRewardRow(LevelType type) {
  return type == LevelType::MainLine ? Data::EnumShop::DoubleCoin : Data::EnumShop::DoubleRedBottle;
}

Platform::Text* UISettlementForm::TextAt(const char* child) const {
  return _uiBehavior != nullptr ? _uiBehavior->FindTextMeshProUGUI(child) : nullptr;
}

void UISettlementForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetOrAddComponent<UIBehavior>();
  _uiBehavior->Build();
  adButton_ = _uiBehavior->FindButton("ad_btn");
  homeButton_ = _uiBehavior->FindButton("home_btn");
  adIcon_ = _uiBehavior->FindGameObject("ad_icon");
  adTicketIcon_ = _uiBehavior->FindGameObject("ad_ticket_icon");
  coinInfo_ = _uiBehavior->FindGameObject("coin_info");
  rewardInfo_ = _uiBehavior->FindGameObject("reward_info");
  awardIcon_ = _uiBehavior->FindImage("award_icon");
  // Reports each missing child by name and carries on; the two ad icons are not in the list.
  const std::pair<const char*, bool> required[] = {
      {"ad_btn", static_cast<bool>(adButton_)},       {"home_btn", static_cast<bool>(homeButton_)},
      {"coin_info", static_cast<bool>(coinInfo_)},    {"reward_info", static_cast<bool>(rewardInfo_)},
      {"award_icon", static_cast<bool>(awardIcon_)},
  };
  for (const auto& [childName, found] : required)
    if (!found) Log::Error("UISettlementForm has no \"{0}\".", childName);
}

void UISettlementForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // A new serial and cleared flags make the form reusable: the last battle's claim must not block
  // this one, and an old video's answer no longer matches.
  ++openSerial_;
  claimed_ = false;
  videoPending_ = false;
  if (auto* param = Platform::UserDataAs<UISettlementParam>(userData)) {
    currentLevelType = param->SettlementLevelType;
    currentEpisode = param->CurrentEpisode;
    currentEpisodeLevel = param->CurrentEpisodeLevel;
    isWinBattle = param->IsBattleSuccess;
    battleCoinNumGot = param->RewardNum;
    battleRedBottleNumGot = param->RewardPotionNum;
    battleGemNumGot = param->RewardGemNum;
  } else {
    // Without its record nothing is known to grant; an earlier battle's reward must not come twice.
    Log::Error("UISettlementForm opened without a UISettlementParam; it grants nothing.");
    // The level fields and the battle result keep their earlier values; only the rewards are
    // cleared.
    battleCoinNumGot = battleRedBottleNumGot = battleGemNumGot = 0;
  }

  Data::DataPlayer* player = BattleScreenKit::Player();
  if (player != nullptr && player->CheckGuideShouldBeShow(Data::GuideStep::SummonUnit)) {
    // The step is marked before the event goes out, so handlers already find it done.
    player->userData.GuideInfo[Data::GuideStep::SummonUnit] = true;
    if (GameAnalyticsManager::Instance != nullptr) GameAnalyticsManager::Instance->LogGuideDesign("SummonUnit_2");
    BattleScreenKit::Fire(this, HideGuidePrintFingerEventArgs::Create());
  }

  const bool ticket = player != nullptr && player->GetSkipAdTicketCount() > 0;
  BattleScreenKit::SetActive(adIcon_.Get(), !ticket);
  BattleScreenKit::SetActive(adTicketIcon_.Get(), ticket);

  // OnClose needs both ids to take the listeners off again before the next opening adds new ones.
  if (Platform::Button* ad = adButton_.Get()) adListener_ = ad->onClick().AddListener([this] { OnAdClick(); });
  if (Platform::Button* home = homeButton_.Get()) homeListener_ = home->onClick().AddListener([this] { OnHomeClick(); });

  // Sets the flag of every workshop attribute to true again at each settlement, won or lost.
  if (player != nullptr)
    for (Data::EnumWorkshop attribute : Data::AllEnumValues<Data::EnumWorkshop>())
      player->userData.CanAdUpgradeAttrDic[attribute] = true;

  // Comes after the record is copied, since it reads the level fields and, for event battles, pays
  // the gems.
  ShowLevelView();
  const std::pair<const char*, int> fixedTexts[] = {
      {"home_btn_text", HomeWord}, {"title_text", TitleWord}, {"discord_btn_text", DiscordWord}, {"claim_btn_text", ClaimWord}};
  for (const auto& [child, word] : fixedTexts) BattleScreenKit::SetText(TextAt(child), BattleScreenKit::Word(word));
  if (Platform::Text* result = TextAt("result_text")) {
    if (GameEntry::Localization != nullptr)
      BattleScreenKit::SetText(result, GameEntry::Localization->GetString(isWinBattle ? WinTextKey : LoseTextKey));
    result->SetColor(isWinBattle ? kWinColor : kLoseColor);
  }

  if (player != nullptr && currentLevelType == LevelType::MainLine && !isWinBattle) {
    const int fails = ++player->userData.battleFailCount;
    // The count goes on rising, but only fails 1 to 5 are reported: the third sends kFailNum[2],
    // "3rd", and the sixth sends nothing. The lower bound keeps the index from going below 0.
    if (fails >= 1 && fails <= static_cast<int>(kFailNum.size()) && GameAnalyticsManager::Instance != nullptr)
      GameAnalyticsManager::Instance->LogMaxMainLineLevelDesign(kFailNum[static_cast<size_t>(fails - 1)], currentEpisode,
                                                                currentEpisodeLevel);
  }
}

void UISettlementForm::ShowLevelView() {
  BattleScreenKit::SetText(TextAt("tier_text"), BattleScreenKit::WordFormat(TierWord, currentEpisode));
  BattleScreenKit::SetText(TextAt("level_text"), BattleScreenKit::WordFormat(LevelWord, currentEpisodeLevel));
  const LevelView& view = ViewOf(currentLevelType);
  Data::DataPlayer* player = BattleScreenKit::Player();
  // Without a player there is no record to compare, and the settled level itself is shown as the
  // highest.
  int shown = currentEpisodeLevel;
  if (player != nullptr) {
    Data::UserData& user = player->userData;
    // The view's member pointers choose the record: a dungeon battle is compared with
    // currentDungeonEventTier and currentDungeonEventHighestLevel.
    const HighestLevel highest = HighestLevelOf(currentEpisode, currentEpisodeLevel, user.*view.storedEpisode,
                                                user.*view.storedHighest, view.levelCount);
    shown = highest.shown;
    if (highest.newBest) {
      // Writes the level alone; the stored episode is not changed here.
      user.*view.storedHighest = currentEpisodeLevel;
      if (view.saveNewBest) player->SaveData();
    }
  }
  BattleScreenKit::SetText(TextAt("hightest_level_text"), BattleScreenKit::WordFormat(HighestLevelWord, shown));
  BattleScreenKit::SetSprite(awardIcon_.Get(), "Icons", view.awardIcon);

  const bool mainLine = currentLevelType == LevelType::MainLine;
  BattleScreenKit::SetActive(coinInfo_.Get(), mainLine);
  BattleScreenKit::SetActive(rewardInfo_.Get(), !mainLine);
  if (mainLine) {
    BattleScreenKit::SetText(TextAt("coin_num"), "+" + IntStringUtility::BigIntegerToString02(battleCoinNumGot));
    return;
  }
  // The format comes from the view at run time, so fmt::runtime is needed to pass it. 20 gems read
  // "+20" after a dungeon and "x20" after a boss.
  BattleScreenKit::SetText(TextAt("gem_num"), fmt::format(fmt::runtime(view.rewardFormat), battleGemNumGot));
  BattleScreenKit::SetText(TextAt("red_bottle_num"), fmt::format(fmt::runtime(view.rewardFormat), battleRedBottleNumGot));
  // Paid on opening and not in Claim, so the video doubles the potions but not these gems. A
  // second call of ShowLevelView in one opening would pay them twice.
  if (player != nullptr)
    player->AddGem(battleGemNumGot, "Settlement", GameAnalyticsManager::LevelTypeName(currentLevelType), true);
}

void UISettlementForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // Makes the answer of a video still running stale, so it cannot pay into a later settlement.
  ++openSerial_;
  if (Platform::Button* ad = adButton_.Get()) ad->onClick().RemoveListener(adListener_);
  if (Platform::Button* home = homeButton_.Get()) home->onClick().RemoveListener(homeListener_);
  UGuiFormEx::OnClose(isShutdown, userData);
}

void UISettlementForm::OnHomeClick() {
  BattleScreenKit::PlayClick();
  // Pays the plain amount even while a video is pending; the video's later answer then grants
  // nothing more.
  Claim(currentLevelType == LevelType::MainLine ? battleCoinNumGot : battleRedBottleNumGot);
}

void UISettlementForm::OnAdClick() {
  BattleScreenKit::PlayClick();
  if (claimed_ || videoPending_) return;
  // Set before Watch, so an answer given inside the call can clear it; until then more taps are
  // ignored.
  videoPending_ = true;
  // The video may outlast the form, so the callback goes through a ComponentRef and compares the
  // serial taken at the tap.
  Platform::ComponentRef<UISettlementForm> self(this);
  const int serial = openSerial_;
  RewardedVideoOffer::Watch(DoubleRewardRow(currentLevelType), [self, serial](bool earned) {
    UISettlementForm* form = self.Get();
    if (form == nullptr) return;
    if (form->openSerial_ != serial) {
      Log::Warning("A double-reward video answered after its settlement was gone; nothing is granted.");
      return;
    }
    form->OnDoubleResult(earned);
  });
}

void UISettlementForm::OnDoubleResult(bool earned) {
  videoPending_ = false;
  if (!earned) return;
  // Catches an answer that arrives after the home button has paid but before OnClose has moved the
  // serial on.
  if (claimed_) {
    Log::Warning("The double-reward video answered after the reward was claimed; nothing more is granted.");
    return;
  }
  const bool mainLine = currentLevelType == LevelType::MainLine;
  const std::int64_t doubled = Doubled(mainLine ? battleCoinNumGot : battleRedBottleNumGot);
  BattleScreenKit::Fire(this, WatchAdSucceedEventArgs::Create());
  Claim(doubled);
  BattleScreenKit::Fire(this, PassMissionValueChangeEventArgs::Create(Data::PassMissionType::ClaimDoubleReward, 1));
}

void UISettlementForm::Claim(std::int64_t coinsOrPotions) {
  if (claimed_) return;
  // Set before anything is paid, so a second tap or an event handler that leads back here pays
  // nothing more.
  claimed_ = true;
  Data::DataPlayer* player = BattleScreenKit::Player();
  if (player != nullptr) {
    Data::UserData& user = player->userData;
    if (currentLevelType == LevelType::MainLine) {
      player->AddCoin(BIorF(coinsOrPotions), "Settlement", "MainLine", true);
      // Comes after AddCoin, because the flight is given the coin total with the reward already in
      // it.
      CounterFly::Play(ItemType::COIN, coinsOrPotions, user.coinNum);
    } else {
      const int potions = SaturateToInt(coinsOrPotions);
      // Kept so that the flight shows the change AddRedBottle really made, not the amount asked
      // for.
      const int before = user.redBottleNum;
      player->AddRedBottle(potions, "Settlement", GameAnalyticsManager::LevelTypeName(currentLevelType), true);
      CounterFly::Play(ItemType::REDBOTTLE, user.redBottleNum - before, BIorF(user.redBottleNum));
      // Display only: ShowLevelView has already added these gems.
      CounterFly::Play(ItemType::GEM, battleGemNumGot, BIorF(user.gem));
    }
    player->LastBattleType = currentLevelType;
  }
  // Outside the player check, so the battle stops and the form closes even when there is no player
  // to pay.
  BattleScreenKit::Fire(this, ChangeBattleStateEventArgs::Create(BattleState::Stop));
  Close();
}

}  // namespace Corvel
