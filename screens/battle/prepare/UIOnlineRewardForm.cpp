/*
 * Fills the reward cells from the reward table and the player's saved claim states, and pays out a
 * reward when its claim button is pressed. OnInit looks up the widgets and data modules once, and
 * OnOpen then fills one cell for each child of the content node. Claim checks the saved state,
 * lets Grant change the balance or card collection and start the flying icons, then marks the
 * reward claimed and saves. While the form is open, an OnlineRewardEventArgs refreshes the one
 * button it names. Reward ids start at 1 and child indexes at 0, and CellOf is where the two are
 * matched.
 */
#include "screens/battle/prepare/UIOnlineRewardForm.h"

#include <cmath>
#include <memory>

#include "data/modules/CardData.h"
#include "data/modules/DataCard.h"
#include "data/modules/DataOnlineReward.h"
#include "data/modules/EnumCard.h"
#include "data/modules/RewardItem.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/battle/BattleScreenKit.h"
#include "screens/battle/CounterFly.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/OnlineRewardEventArgs.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIItemsFlyParam.h"
#include "shell/util/IntStringUtility.h"
#include "shell/util/UISefaAreaAdapt.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIOnlineRewardForm)

using Platform::Framework::EventHandler;
using FlyTrack = UIItemsFlyParam::FlyTrackType;

namespace {

// Values of RewardTriple::kind. FillRewardView and Grant both branch on them and do nothing for
// other kinds, so a new kind needs a branch in each.
constexpr int kCurrencyKind = 1;
constexpr int kCardKind = 2;

// Null when the path finds no child, so callers check the result before using it.
template <typename T>
T* ChildComponent(Platform::Transform& root, const char* path) {
  Platform::Transform* child = root.Find(path);
  return child ? child->gameObject().GetComponent<T>() : nullptr;
}

Platform::GameObject* ChildObject(Platform::Transform& root, const char* path) {
  Platform::Transform* child = root.Find(path);
  return child ? &child->gameObject() : nullptr;
}

// Opens the fly animation with its start point at the origin. Without a UI component it returns
// early and onLanding never runs, so a grant must not depend on the callback: Grant changes the
// player data before it gets here.
void OpenFly(ItemType type, int pieces, UIItemsFlyParam::Callback onLanding) {
  if (GameEntry::UI == nullptr) return;
  UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm,
                          UIItemsFlyParam::Create(type, FlyTrack::PointExplosion_PointBack, pieces,
                                                  std::move(onLanding), {Platform::Vector3{0, 0, 0}}));
}

}  // namespace

void UIOnlineRewardForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  uiBehavior = gameObject().GetOrAddComponent<UIBehavior>();
  uiBehavior->Build();
  closeBtn = uiBehavior->FindButton("close_btn");
  onlineRewardContent = uiBehavior->FindTransForm("Content");
  titleText = uiBehavior->FindTextMeshProUGUI("TitleText");
  onlineRewardScrollRect = uiBehavior->Find<Platform::ScrollRect>("online_award_info");
  popupBg = uiBehavior->FindTransForm("popup_bg");
  dataPlayer = BattleScreenKit::Player();
  // Without a data component the modules stay null. FillCell then logs an error for each cell and
  // Claim returns without granting.
  dataOnlineReward = GameEntry::Data ? GameEntry::Data->GetData<Data::DataOnlineReward>() : nullptr;
  dataCard = GameEntry::Data ? GameEntry::Data->GetData<Data::DataCard>() : nullptr;
}

void UIOnlineRewardForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  UISefaAreaAdapt::IpadAdaptPopForm(popupBg);
  Subscribe(OnlineRewardEventArgs::EventId(), EventHandler(this, &UIOnlineRewardForm::OnOnlineReward));
  if (closeBtn != nullptr)
    closeBtn->onClick().AddListener([this] {
      BattleScreenKit::PlayClick();
      Close();
    });
  if (onlineRewardScrollRect != nullptr) onlineRewardScrollRect->SetVerticalNormalizedPosition(1);
  // The layout decides how many rewards are shown: child 0 takes reward 1, child 1 takes reward 2.
  // A table row beyond the last child gets no cell.
  if (onlineRewardContent != nullptr)
    for (int i = 0; i < onlineRewardContent->childCount(); ++i) FillCell(i + 1);
  BattleScreenKit::SetText(titleText, BattleScreenKit::Word(TitleWord));
}

void UIOnlineRewardForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // Undoes the AddListener in OnOpen, so that reopening the form does not stack a second close
  // handler on the button. It also drops listeners added to this button elsewhere.
  if (closeBtn != nullptr) closeBtn->onClick().RemoveAllListeners();
  UGuiFormEx::OnClose(isShutdown, userData);
}

Platform::Transform* UIOnlineRewardForm::CellOf(int rewardId) const {
  // With 6 children, ids 1 to 6 give children 0 to 5, while 0 and 7 give null.
  if (onlineRewardContent == nullptr || rewardId < 1 || rewardId > onlineRewardContent->childCount()) return nullptr;
  return onlineRewardContent->GetChild(rewardId - 1);
}

// Needs both a layout cell and a table row. If either is missing, the cell keeps the look and
// button state of the layout and gets no claim handler.
void UIOnlineRewardForm::FillCell(int rewardId) {
  Platform::Transform* cell = CellOf(rewardId);
  const Data::OnlineRewardData* row = dataOnlineReward ? dataOnlineReward->GetOnlineRewardData(rewardId) : nullptr;
  if (cell == nullptr || row == nullptr) {
    Platform::Log::Error("Can not get OnlineReward row {0} for its cell; the cell stays as laid out.", rewardId);
    return;
  }
  RefreshClaimButton(rewardId);
  FillRewardView(*cell, row->Reward());
  // The row's time is divided by 60 to get the minutes in the tip, so a time of 300 shows 5.
  BattleScreenKit::SetText(ChildComponent<Platform::Text>(*cell, "RewardTipText"),
                           BattleScreenKit::WordFormat(RewardTipWord, row->Time() / 60));
  if (auto* claim = ChildComponent<Platform::Button>(*cell, "ClaimBtn")) {
    // Cells are filled again on every open, so the old handler goes first; otherwise each
    // reopening would add one more Claim call per press.
    claim->onClick().RemoveAllListeners();
    claim->onClick().AddListener([this, rewardId] { Claim(rewardId); });
  }
}

// Reads the saved pair for the reward: Item1 is reached, Item2 is claimed. A reward with no entry
// counts as neither, which leaves the button disabled with the claim word. Only reached and not
// claimed enables it.
void UIOnlineRewardForm::RefreshClaimButton(int rewardId) {
  Platform::Transform* cell = CellOf(rewardId);
  if (cell == nullptr || dataPlayer == nullptr) return;
  const auto& info = dataPlayer->userData.onlineRewardInfo;
  const auto entry = info.find(rewardId);
  const bool reached = entry != info.end() && entry->second.Item1;
  const bool claimed = entry != info.end() && entry->second.Item2;
  if (auto* claim = ChildComponent<Platform::Button>(*cell, "ClaimBtn")) claim->SetInteractable(!claimed && reached);
  BattleScreenKit::SetText(ChildComponent<Platform::Text>(*cell, "ClaimBtn/ClaimText"),
                           BattleScreenKit::Word(claimed ? ClaimedWord : ClaimWord));
}

void UIOnlineRewardForm::FillRewardView(Platform::Transform& cell, const Data::RewardTriple& reward) {
  Platform::Transform* view = cell.Find("RewardCell/gem_award");
  if (view == nullptr) return;
  auto* icon = ChildComponent<Platform::Image>(*view, "icon");
  auto* amount = ChildComponent<Platform::Text>(*view, "gem_num");
  Platform::GameObject* cardBg = ChildObject(*view, "cardBg");
  // Drops any fraction, just as Grant does, so the number shown is the number granted.
  const auto whole = static_cast<std::int64_t>(reward.amount);
  if (reward.kind == kCardKind) {
    const Data::CardData* card = dataCard ? dataCard->GetCardData(reward.id) : nullptr;
    if (card == nullptr) {
      Platform::Log::Error("OnlineReward card {0} is not in the card table; its cell stays as laid out.", reward.id);
      return;
    }
    // The card branch turns on the background that the currency branch turns off, so the view
    // comes out right whatever state the cell was in before.
    BattleScreenKit::SetActive(icon ? &icon->gameObject() : nullptr, true);
    BattleScreenKit::SetActive(cardBg, true);
    if (auto* frame = cardBg ? cardBg->GetComponent<Platform::Image>() : nullptr)
      frame->SetSprite(Data::DataCard::CardQualityBg(card->Rarity()));
    BattleScreenKit::SetSprite(icon, "CardSkillIcon", std::string(card->Icon()));
    if (amount != nullptr) amount->SetText("X" + std::to_string(whole));
    return;
  }
  if (reward.kind != kCurrencyKind) return;
  BattleScreenKit::SetActive(cardBg, false);
  if (reward.id == static_cast<int>(Data::RewardItem::Gem)) {
    BattleScreenKit::SetSprite(icon, "Icons", "icon_zuanshi");
    if (amount != nullptr) amount->SetText("X" + std::to_string(whole));
  } else if (reward.id == static_cast<int>(Data::RewardItem::Coin)) {
    BattleScreenKit::SetSprite(icon, "Icons", "icon_jinbi");
    if (amount != nullptr) amount->SetText("X" + IntStringUtility::IntToString2(whole));
  }
}

// All checks come before the first side effect, so a refused claim plays no sound, grants nothing
// and saves nothing. A second call for the same id stops at the state check, because the first one
// has set Item2.
void UIOnlineRewardForm::Claim(int rewardId) {
  Platform::Transform* cell = CellOf(rewardId);
  const Data::OnlineRewardData* row = dataOnlineReward ? dataOnlineReward->GetOnlineRewardData(rewardId) : nullptr;
  if (cell == nullptr || row == nullptr || dataPlayer == nullptr) return;
  auto& info = dataPlayer->userData.onlineRewardInfo;
  const auto entry = info.find(rewardId);
  // Only a reached reward that is not claimed yet can be taken, whatever reaches this call.
  if (entry == info.end() || !entry->second.Item1 || entry->second.Item2) return;
  BattleScreenKit::PlayClick();
  BattleScreenKit::Fire(this, RefreshBattlePrepareFormRedPointEventArgs::Create());
  Grant(rewardId, row->Reward());
  info[rewardId] = Data::ValueTuple<bool, bool>{true, true};
  if (auto* claim = ChildComponent<Platform::Button>(*cell, "ClaimBtn")) claim->SetInteractable(false);
  BattleScreenKit::SetText(ChildComponent<Platform::Text>(*cell, "ClaimBtn/ClaimText"), BattleScreenKit::Word(ClaimedWord));
  // Saved after both the grant and the claimed mark, so the stored data holds the two together.
  dataPlayer->SaveData();
  if (GameAnalyticsManager::Instance) GameAnalyticsManager::Instance->LogOnlineRewardDesign(rewardId);
}

// Changes the player data first and starts the animation afterwards. It uses dataPlayer without a
// check, which relies on Claim having tested it.
void UIOnlineRewardForm::Grant(int rewardId, const Data::RewardTriple& reward) {
  const std::string itemId = std::to_string(rewardId);
  const auto whole = static_cast<std::int64_t>(reward.amount);
  if (reward.kind == kCardKind) {
    auto& cards = dataPlayer->userData.CollectedCardSkills;
    const auto card = cards.find(reward.id);
    if (card == cards.end()) {
      Platform::Log::Error("OnlineReward {0}: card {1} is not in the collection; nothing is granted.", rewardId,
                           reward.id);
      return;
    }
    // Works on a copy of the tuple and writes it back, so only Item3, the number of copies,
    // changes.
    auto copies = card->second;
    copies.Item3 += static_cast<int>(whole);
    cards[reward.id] = copies;
    // Inferno flies as an epic card and any other id as a common one. An id that is neither
    // Inferno nor MaxUnit is logged as a changed reward table, but its copies are still added and
    // its icon still flies.
    ItemType flyType = ItemType::COMMONCARD;
    if (reward.id == static_cast<int>(Data::EnumCard::Inferno)) {
      flyType = ItemType::EPICCARD;
    } else if (reward.id != static_cast<int>(Data::EnumCard::MaxUnit)) {
      Platform::Log::Error("MyError: 在线奖励数据表发生更改");
    }
    // One icon and an empty callback: a card has no counter to move on landing.
    OpenFly(flyType, 1, {});
    return;
  }
  if (reward.kind != kCurrencyKind) return;
  if (reward.id == static_cast<int>(Data::RewardItem::Gem)) {
    dataPlayer->AddGem(static_cast<int>(whole), "OnlineReward", itemId, true);
    // The balance is read after AddGem because PlayGemCount takes the ending balance and works
    // back to the start by subtracting the delta.
    PlayGemCount(whole, dataPlayer->userData.gem);
  } else if (reward.id == static_cast<int>(Data::RewardItem::Coin)) {
    dataPlayer->AddCoin(BIorF(whole), "OnlineReward", itemId, true);
    CounterFly::Play(ItemType::COIN, Platform::BigInteger(whole), dataPlayer->userData.coinNum);
  }
}

// Splits the gain into equal steps, one per landing icon, with the last step cut to the target. A
// delta of 50 ending at 150 starts at 100 with step ceil(50 / 6) = 9, giving 109, 118, 127, 136,
// 145 and then 150 instead of 154. Rounding up matters: a step of 8 would stop at 148 after six
// icons.
void UIOnlineRewardForm::PlayGemCount(std::int64_t delta, std::int64_t balanceAfter) {
  struct Count {
    std::int64_t step;
    std::int64_t target;
    std::int64_t last;
    bool isLast = false;
  };
  // Shared ownership keeps the count alive after this function returns, since the icons land
  // later, and lets every landing continue from the value the previous one left.
  auto count = std::make_shared<Count>(
      Count{static_cast<std::int64_t>(std::ceil(static_cast<double>(delta) / FlyPieces)), balanceAfter,
            balanceAfter - delta});
  OpenFly(ItemType::GEM, FlyPieces, [count] {
    std::int64_t to = count->last + count->step;
    if (to >= count->target) {
      to = count->target;
      count->isLast = true;
    }
    BattleScreenKit::Fire(nullptr, ItemUIChangeEventArgs::Create(count->last, to, false, count->isLast, ItemType::GEM));
    count->last = to;
  });
}

// Updates just the button, as the reward view and tip do not depend on the player's progress. An
// id without a cell is ignored through CellOf.
void UIOnlineRewardForm::OnOnlineReward(const void*, Platform::Framework::GameEventArgs& e) {
  if (auto* args = dynamic_cast<OnlineRewardEventArgs*>(&e)) RefreshClaimButton(args->RewardId);
}

}  // namespace Corvel
