/*
 * Runs one day of the login popup on top of the player's record, which holds a (free, ad) pair per
 * day. ConfigureCell fills the widgets and hooks the buttons, and RefreshCell draws the cell from
 * that pair. Both claim paths check the pair, grant through GrantReward, mark the half claimed and
 * then save. The free half does this inside the click, while the video half waits for the offer's
 * callback and carries only the day number, since the cell may be gone by then.
 */
#include "screens/meta/sevendays/UISevenDaysCell.h"

#include <cstdint>
#include <string>

#include "data/modules/DataDailyLogin.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/battle/CounterFly.h"
#include "screens/battle/RewardedVideoOffer.h"
#include "screens/meta/rewards/MetaData.h"
#include "screens/meta/sevendays/UIRewardItemCell.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entities/EventSubscriber.h"
#include "shell/events/PlayerTicketSkipAdChangeEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UISevenDaysCell)

using Data::DataPlayer;
using Platform::Log;

namespace {

constexpr Data::EnumShop kSevenDaysShopRow = Data::EnumShop::AdSevenDays;  // its AdId takes the day
// The two card ids GrantReward matches to choose a card fly. They do not decide whether the copies
// are added.
constexpr int kCommonCardReward = 11;
constexpr int kEpicCardReward = 19;

// A null parent gives null, so a missing half shows up as a missing mask: Bind reports it and
// SetActive skips it.
Platform::GameObject* ChildOf(Platform::Transform* parent, const char* name) {
  Platform::Transform* child = parent ? parent->Find(name) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

void SetActive(Platform::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void PlayButtonSound() {
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, EnumSound::button);
}

// The day's (free, ad) state; null (logged) for a day the record does not hold.
Data::ValueTuple<int, int>* DayState(DataPlayer* player, int day) {
  if (player == nullptr) return nullptr;
  auto& days = player->userData.sevenDaysRewardInfo;
  // Days count from 1 and the vector from 0: with seven entries, days 1 to 7 read indexes 0 to 6.
  // Day 0, which a cell holds until it is configured, is turned away here.
  if (day < 1 || day > static_cast<int>(days.size())) {
    Log::Error("UISevenDaysCell: day {0} is outside the {1} login days of the record.", day, days.size());
    return nullptr;
  }
  // The pointer leads into the record itself, so a write through it is what SaveData later stores.
  // Do not keep it across anything that could resize the vector.
  return &days[static_cast<size_t>(day - 1)];
}

const Data::DailyLoginData* DayRow(int day) {
  auto* table = MetaData<Data::DataDailyLogin>();
  const Data::DailyLoginData* row = table ? table->GetDailyLoginData(day) : nullptr;
  if (row == nullptr) Log::Error("UISevenDaysCell: there is no daily-login row for day {0}.", day);
  return row;
}

}  // namespace

void UISevenDaysCell::Bind() {
  if (bound_) return;
  // Set before the lookups, so they run once per cell and ConfigureCell can call Bind each time.
  bound_ = true;
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  day_index_text = behavior->FindTextMeshProUGUI("day_index_text");
  normal_reward_btn = behavior->FindButton("normal_reward_btn");
  ad_reward_btn = behavior->FindButton("ad_reward_btn");
  bg_frame = behavior->FindGameObject("bg_frame");
  ad_ticket_icon = behavior->FindGameObject("ad_ticket_icon");
  ad_icon = behavior->FindGameObject("ad_icon");
  // Three children are named "mask": each is found under its own half.
  dayMask_ = ChildOf(behavior->FindTransForm("day_bg"), "mask");
  normalMask_ = ChildOf(behavior->FindTransForm("normal_reward_bg"), "mask");
  adMask_ = ChildOf(behavior->FindTransForm("ad_reward_bg"), "mask");
  if (!normal_reward_btn || !ad_reward_btn || !dayMask_ || !normalMask_ || !adMask_)
    Log::Error("UISevenDaysCell '{0}' lacks a button or a mask of its layout.", gameObject().name());
}

void UISevenDaysCell::ConfigureCell(int dayIndex) {
  Bind();
  dayIndex_ = dayIndex;
  if (Platform::Text* text = day_index_text.Get()) {
    text->SetText(GameEntry::Localization ? GameEntry::Localization->GetString("UISevenDaysCell_day_index_text", dayIndex)
                                          : std::to_string(dayIndex));
    LocalizationText::UpdateLocalTextUI(text);
  }
  // Without a table row the reward views keep what they showed, but the buttons, the states and
  // the subscription below are still set up.
  if (const Data::DailyLoginData* row = DayRow(dayIndex)) {
    ConfigureRewards("normal_reward_bg", row->FreeRewardId());
    ConfigureRewards("ad_reward_bg", row->AdRewardId());
  }
  if (Platform::Button* free = normalRewardBtn()) {
    // The earlier listener is removed first, so configuring the cell again does not make one click
    // run the handler twice.
    free->onClick().RemoveListener(freeListener_);
    freeListener_ = free->onClick().AddListener([this] { OnFreeRewardClick(); });
  }
  if (Platform::Button* ad = adRewardBtn()) {
    ad->onClick().RemoveListener(adListener_);
    adListener_ = ad->onClick().AddListener([this] { OnAdRewardClick(); });
  }
  RefreshCell();
  // The subscriber is created once and the count check keeps the handler from being added twice.
  // OnDisable empties it without releasing it, so a later ConfigureCell subscribes again through
  // the same object.
  if (eventSubscriber == nullptr) eventSubscriber = EventSubscriber::Create(this);
  if (eventSubscriber->Count(PlayerTicketSkipAdChangeEventArgs::EventId()) == 0)
    eventSubscriber->Subscribe(PlayerTicketSkipAdChangeEventArgs::EventId(),
                               Platform::Framework::EventHandler(this, &UISevenDaysCell::OnTicketChange));
}

void UISevenDaysCell::ConfigureRewards(const char* halfName, const Data::RewardTriple& reward) {
  auto* behavior = gameObject().GetComponent<UIBehavior>();
  Platform::Transform* half = behavior ? behavior->FindTransForm(halfName) : nullptr;
  Platform::Transform* rewards = half ? half->Find("rewards") : nullptr;
  if (rewards == nullptr) {
    Log::Error("UISevenDaysCell '{0}': '{1}' has no \"rewards\".", gameObject().name(), halfName);
    return;
  }
  // A half has one triple, so each view found under "rewards" is given the same one.
  for (UIRewardItemCell* view : rewards->gameObject().GetComponentsInChildren<UIRewardItemCell>(true))
    view->ConfigureCell(reward);
}

void UISevenDaysCell::RefreshCell() {
  // Both icons go off before the state is read. At most one comes back on below, and none when the
  // day has no state or its video half is not claimable.
  SetActive(adTicketIcon(), false);
  SetActive(adIcon(), false);
  const Data::ValueTuple<int, int>* state = DayState(MetaData<DataPlayer>(), dayIndex_);
  if (state == nullptr) return;
  const int free = state->Item1;
  const int ad = state->Item2;
  SetActive(normalMask(), free == Claimed);
  if (Platform::Button* button = normalRewardBtn()) button->SetInteractable(free == Claimable);
  SetActive(adMask(), ad == Claimed);
  if (Platform::Button* button = adRewardBtn()) button->SetInteractable(ad == Claimable);
  if (ad == Claimable) {
    // The player needs no null check here, because DayState returns a state only when the player
    // exists.
    const bool ticket = MetaData<DataPlayer>()->GetSkipAdTicketCount() > 0;
    SetActive(ticket ? adTicketIcon() : adIcon(), true);
  }
  // One claimed half is enough for the day mask and one claimable half for the frame, so both can
  // show at once: (2, 1) gives mask and frame, (2, 2) the mask alone, (0, 0) neither.
  SetActive(dayMask(), free == Claimed || ad == Claimed);
  SetActive(bgFrame(), free == Claimable || ad == Claimable);
}

void UISevenDaysCell::OnFreeRewardClick() {
  PlayButtonSound();
  DataPlayer* player = MetaData<DataPlayer>();
  Data::ValueTuple<int, int>* state = DayState(player, dayIndex_);
  // The record decides, not the look of the button: a second click after a grant finds Claimed and
  // stops.
  if (state == nullptr || state->Item1 != Claimable) return;
  const Data::DailyLoginData* row = DayRow(dayIndex_);
  if (row == nullptr) return;
  // The row is checked before anything changes, so a missing row leaves the day claimable. The
  // save comes after both the grant and the mark, so that it stores them together.
  GrantReward(row->FreeRewardId(), dayIndex_);
  state->Item1 = Claimed;
  player->SaveData();
  if (auto* analytics = GameAnalyticsManager::Instance) analytics->LogDailyLoginFreeRewardDesign(dayIndex_);
  RefreshCell();
}

void UISevenDaysCell::OnAdRewardClick() {
  PlayButtonSound();
  const Data::ValueTuple<int, int>* state = DayState(MetaData<DataPlayer>(), dayIndex_);
  if (state == nullptr || state->Item2 != Claimable) return;
  // The callback captures a copy of the day and not the cell, which may be destroyed before the
  // offer answers. The state is not touched here, so a video that is not earned leaves the half
  // claimable.
  const int day = dayIndex_;
  RewardedVideoOffer::WatchPlacement(RewardedVideoOffer::PlacementOf(kSevenDaysShopRow, day), [day](bool earned) {
    if (earned) GrantAdReward(day);
  });
}

void UISevenDaysCell::GrantAdReward(int day) {
  // Player and state are looked up afresh, because the pointers the click used may no longer hold
  // when the callback runs.
  DataPlayer* player = MetaData<DataPlayer>();
  Data::ValueTuple<int, int>* state = DayState(player, day);
  if (state == nullptr) return;
  if (state->Item2 != Claimable) {
    Log::Warning("Seven-day login: day {0}'s video reward is no longer claimable; nothing more is granted.", day);
    return;
  }
  const Data::DailyLoginData* row = DayRow(day);
  if (row == nullptr) return;
  GrantReward(row->AdRewardId(), day);
  state->Item2 = Claimed;
  player->SaveData();
  // The asking cell may be gone (the popup rebuilt meanwhile): every live cell of the day shows it.
  if (Platform::World* world = Platform::World::Current())
    for (UISevenDaysCell* live : world->FindObjectsOfType<UISevenDaysCell>())
      if (live->dayIndex() == day) live->RefreshCell();
  // Fired after the save and the refresh, so listeners find the day already claimed in the record.
  // The sender is null because this static function belongs to no cell.
  if (GameEntry::Event != nullptr) GameEntry::Event->Fire(nullptr, WatchAdSucceedEventArgs::Create());
  if (auto* analytics = GameAnalyticsManager::Instance) analytics->LogDailyLoginAdRewardDesign(day);
}

void UISevenDaysCell::GrantReward(const Data::RewardTriple& reward, int day) {
  DataPlayer* player = MetaData<DataPlayer>();
  if (player == nullptr) return;
  const std::string reason = std::to_string(day);
  if (reward.kind == UIRewardItemCell::CardKind) {
    // This points at the collection's own entry, so the copies are added in place. The card must
    // already have an entry, as none is created here.
    auto* card = Platform::FindOrNull(player->userData.CollectedCardSkills, reward.id);
    if (card == nullptr) {
      Log::Error("Seven-day login: card {0} of day {1} is not in the collection; nothing is granted.", reward.id, day);
      return;
    }
    card->Item3 += static_cast<int>(reward.amount);
    // The common fly is the default: id 19 flies as epic, id 11 as common, and another id such as
    // 12 logs the error, keeps its added copies and flies as common.
    ItemType fly = ItemType::COMMONCARD;
    if (reward.id == kEpicCardReward) fly = ItemType::EPICCARD;
    else if (reward.id != kCommonCardReward) Log::Error("MyError: 7日签到数据表发生更改");
    CounterFly::PlayCard(fly);
    return;
  }
  if (reward.kind == UIRewardItemCell::CurrencyKind && reward.id == UIRewardItemCell::GemId) {
    const int amount = static_cast<int>(reward.amount);
    player->AddGem(amount, "SevenDays", reason, true);
    // The fly is passed the amount and then the player's total, so AddGem has to run first: 20
    // gems on top of 100 should pass 20 and 120.
    CounterFly::PlayGems(ItemType::GEM, amount, player->userData.gem);
    return;
  }
  if (reward.kind == UIRewardItemCell::CurrencyKind && reward.id == UIRewardItemCell::CoinId) {
    // Coins go through a 64-bit integer into BIorF, where gems and card copies use a plain int.
    const BIorF amount(static_cast<std::int64_t>(reward.amount));
    player->AddCoin(amount, "SevenDays", reason, true);
    CounterFly::Play(ItemType::COIN, amount.bi, player->userData.coinNum);
    return;
  }
  Log::Warning("Seven-day login: day {0}'s reward ({1}, {2}) is neither a card nor coins or gems; nothing is granted.",
               day, reward.kind, reward.id);
}

// Gaining the first ticket or spending the last one swaps the icon on a claimable video half, so
// the cell is redrawn.
void UISevenDaysCell::OnTicketChange(const void*, Platform::Framework::GameEventArgs&) { RefreshCell(); }

void UISevenDaysCell::OnDisable() {
  if (eventSubscriber != nullptr) eventSubscriber->UnSubscribeAll();
}

void UISevenDaysCell::OnDestroy() {
  if (eventSubscriber == nullptr) return;
  // The handlers must be gone before the subscriber returns to the pool, or its next user would
  // inherit them. Clearing the pointer prevents a second release.
  eventSubscriber->UnSubscribeAll();
  Platform::Framework::ReferencePool::Release(eventSubscriber);
  eventSubscriber = nullptr;
}

}  // namespace Corvel
