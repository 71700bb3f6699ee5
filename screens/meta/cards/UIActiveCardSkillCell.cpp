/*
 * Draws one slot of the player's slot list and sells the locked one. ConfigureCell clears the
 * cell, reads the slot's state from the player data and shows the matching view; after that,
 * events only touch up the level text or the price colour. A purchase changes the shared player
 * data and announces it with an event, but does not redraw the cell itself. The cell keeps an
 * index and not a slot pointer, so each handler reads the list afresh and checks the index against
 * its current size.
 */
#include "screens/meta/cards/UIActiveCardSkillCell.h"

#include <fmt/format.h>

#include "data/modules/CardData.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/framework/ReferencePool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/meta/cards/CardSkillDetailParam.h"
#include "screens/meta/cards/CardSkillScreenKit.h"
#include "screens/meta/cards/CardSkillSlotRules.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/entities/EventSubscriber.h"
#include "shell/events/PlayerDiamondChangeEventArgs.h"
#include "shell/events/PlayerGemsShortageEventArgs.h"
#include "shell/events/RefreshActiveCardSkillCellEventArgs.h"
#include "shell/events/RefreshActiveCardSkillEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/util/IntStringUtility.h"
#include "shell/util/UIUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIActiveCardSkillCell)

using Data::SkillSlotState;
using Platform::Log;
using Kit = CardSkillScreenKit;

namespace {

constexpr Platform::Color PriceColor{1, 1, 1, 1};
constexpr Platform::Color PriceShortColor{1, 0, 0, 1};

}  // namespace

void UIActiveCardSkillCell::Awake() { Bind(); }

// Looks up the child widgets once. Both Awake and ConfigureCell call it, so a cell can be
// configured before its Awake has run; the flag makes the second call return at once.
void UIActiveCardSkillCell::Bind() {
  if (bound_) return;
  bound_ = true;
  auto* ui = gameObject().GetOrAddComponent<UIBehavior>();
  ui->Build();
  bg_ = ui->FindImage("bg");
  content_ = ui->FindGameObject("content");
  icon_ = ui->FindImage("icon");
  textBg_ = ui->FindImage("textBg");
  levelText_ = ui->FindTextMeshProUGUI("levelText");
  cardSkillBtn_ = ui->FindButton("cardSkillBtn");
  addImage_ = ui->FindGameObject("addImage");
  lockBg_ = ui->FindGameObject("lockBg");
  numText_ = ui->FindTextMeshProUGUI("numText");
  unlockBtn_ = ui->FindButton("unlockBtn");
  gemNum_ = ui->FindRectTransForm("gemNum");
}

// Can be called again on the same cell for another slot: views, card, price and button listeners
// are reset before anything new is read, so nothing of the former slot survives an early return. A
// missing player or an index outside the list leaves the cell with all three views hidden.
void UIActiveCardSkillCell::ConfigureCell(int slot) {
  Bind();
  // Set before the early returns, so OnEnable subscribes from now on even when this call could not
  // show a slot.
  configured_ = true;
  for (Platform::GameObject* view : {content_, addImage_, lockBg_})
    if (view != nullptr) view->SetActive(false);
  slotId = slot;
  cardSkillData = nullptr;
  price_ = 0;
  // Listeners add up, so without this a cell configured twice would react twice to one tap.
  if (cardSkillBtn_ != nullptr) cardSkillBtn_->onClick().RemoveAllListeners();
  if (unlockBtn_ != nullptr) unlockBtn_->onClick().RemoveAllListeners();
  const Data::DataPlayer* player = Kit::Player();
  if (player == nullptr) return;
  const auto& slots = player->userData.cardSkillSlots;
  if (slot < 0 || slot >= static_cast<int>(slots.size())) {
    Log::Error("UIActiveCardSkillCell: slot {0} is outside the {1} slots.", slot, slots.size());
    return;
  }
  switch (slots[static_cast<std::size_t>(slot)].skillSlotState) {
    case SkillSlotState::Equipped: {
      if (content_ != nullptr) content_->SetActive(true);
      cardSkillData = player->GetSkillDataInSlot(slot);
      if (cardSkillData == nullptr) {
        Log::Error("skillId错误!!! {0}", slot);
        // This leaves only the switch; the cell still subscribes below, with a null card that the
        // level handler tests for.
        break;
      }
      Kit::SetCardIcon(icon_, *cardSkillData);
      Kit::SetCardFrame(bg_, textBg_, *cardSkillData);
      // The listener captures the id by value and so depends neither on this cell nor on the card
      // pointer.
      const int cardId = cardSkillData->Id();
      if (cardSkillBtn_ != nullptr)
        cardSkillBtn_->onClick().AddListener([cardId] {
          Kit::PlayClick();
          Kit::OpenForm(EnumUIForm::UICardSkillDetailPopupForm, CardSkillDetailParam{cardId, false});
        });
      // The level belongs to the player's collection, not to the slot or the card table, so it is
      // looked up by card id.
      auto collected = player->userData.CollectedCardSkills.find(cardId);
      if (collected != player->userData.CollectedCardSkills.end())
        Kit::SetText(levelText_, Kit::LevelText(collected->second.Item2));
      break;
    }
    case SkillSlotState::Free:
      if (addImage_ != nullptr) addImage_->SetActive(true);
      break;
    case SkillSlotState::Lock: {
      if (lockBg_ != nullptr) lockBg_->SetActive(true);
      // The size includes the locked slot itself: two open slots and the locked one make three,
      // which costs 100 gems.
      price_ = CardSkillSlotRules::SlotPrice(static_cast<int>(slots.size()));
      Kit::SetText(numText_, fmt::format(" {0}", IntStringUtility::IntToString(price_)));
      if (gemNum_ != nullptr) UIUtility::RefreshContentFitters(gemNum_);
      RecolourPrice();
      // The tap carries the price fixed at this moment, and unlockCardSkillSlot compares it with
      // the price valid at the time of the tap.
      const int price = price_;
      if (unlockBtn_ != nullptr) unlockBtn_->onClick().AddListener([this, price] { unlockCardSkillSlot(price); });
      break;
    }
  }
  Subscribe();
}

void UIActiveCardSkillCell::RecolourPrice() {
  const Data::DataPlayer* player = Kit::Player();
  // Having exactly the price counts as enough: at 100 gems a price of 100 keeps the normal colour,
  // while at 99 it turns red.
  if (numText_ != nullptr && player != nullptr)
    numText_->SetColor(price_ <= player->userData.gem ? PriceColor : PriceShortColor);
}

// Charges the player and frees the slot. Every check comes before the first change, so a refused
// purchase leaves gems and slots as they were.
void UIActiveCardSkillCell::unlockCardSkillSlot(int price) {
  Data::DataPlayer* player = Kit::Player();
  if (player == nullptr) return;
  auto& slots = player->userData.cardSkillSlots;
  // Taken before the unlock, which can lengthen the list: the checks and the gem record both need
  // the old size.
  const int slotCount = static_cast<int>(slots.size());
  // A second tap before the strip is rebuilt would buy the next slot at this one's price.
  if (slotId != slotCount - 1 || slots.back().skillSlotState != SkillSlotState::Lock ||
      price != CardSkillSlotRules::SlotPrice(slotCount)) {
    Log::Warning("UIActiveCardSkillCell: slot {0} is no longer the locked slot on sale; nothing is bought.", slotId);
    return;
  }
  if (player->userData.gem < price) {
    Kit::Fire(this, PlayerGemsShortageEventArgs::Create());
    return;
  }
  Kit::PlayClick();
  // Gems and slot both change before SaveData, so the save holds the payment together with the
  // slot it paid for.
  player->AddGem(-price, "UnlockCardSlot", std::to_string(slotCount), true);
  CardSkillSlotRules::UnlockLastSlot(slots);
  Kit::Fire(this, RefreshActiveCardSkillEventArgs::Create());
  player->SaveData();
  if (GameAnalyticsManager* analytics = Kit::Analytics())
    analytics->LogCardSlotUnlockDesign(static_cast<int>(slots.size()) - 1);
}

void UIActiveCardSkillCell::Subscribe() {
  if (subscriber_ == nullptr) subscriber_ = EventSubscriber::Create(this);
  // ConfigureCell and OnEnable both come here; a subscriber that already holds handlers is left
  // alone, so no event is handled twice.
  if (!subscriber_->Empty()) return;
  using Platform::Framework::EventHandler;
  subscriber_->Subscribe(RefreshActiveCardSkillCellEventArgs::EventId(),
                         EventHandler(this, &UIActiveCardSkillCell::OnRefreshActiveCardSkillCell));
  subscriber_->Subscribe(PlayerDiamondChangeEventArgs::EventId(),
                         EventHandler(this, &UIActiveCardSkillCell::OnDiamondChange));
}

void UIActiveCardSkillCell::OnEnable() {
  // A cell that has not been configured has no slot to follow yet; ConfigureCell subscribes it
  // later.
  if (configured_) Subscribe();
}

void UIActiveCardSkillCell::OnDisable() {
  // The subscriber object is kept, only emptied, so that the next OnEnable can fill it again.
  if (subscriber_ != nullptr) subscriber_->UnSubscribeAll();
}

void UIActiveCardSkillCell::OnDestroy() {
  if (subscriber_ == nullptr) return;
  // Handlers come off before the subscriber returns to the pool; otherwise a pooled object would
  // still point at this destroyed cell.
  subscriber_->UnSubscribeAll();
  Platform::Framework::ReferencePool::Release(subscriber_);
  subscriber_ = nullptr;
}

// The event names a skill, not a slot, so the cell compares that id with what its slot holds now
// and ignores the rest. The new level is read from the player's collection, since the event is
// used only for its id.
void UIActiveCardSkillCell::OnRefreshActiveCardSkillCell(const void*, Platform::Framework::GameEventArgs& e) {
  auto* refresh = dynamic_cast<RefreshActiveCardSkillCellEventArgs*>(&e);
  const Data::DataPlayer* player = Kit::Player();
  if (refresh == nullptr || player == nullptr || cardSkillData == nullptr) return;
  const auto& slots = player->userData.cardSkillSlots;
  if (slotId >= static_cast<int>(slots.size())) return;
  const Data::CardSkillSlot& slot = slots[static_cast<std::size_t>(slotId)];
  if (slot.skillSlotState != SkillSlotState::Equipped || static_cast<int>(slot.equippedSkill) != refresh->SkillId) return;
  auto collected = player->userData.CollectedCardSkills.find(refresh->SkillId);
  if (collected != player->userData.CollectedCardSkills.end())
    Kit::SetText(levelText_, Kit::LevelText(collected->second.Item2));
}

void UIActiveCardSkillCell::OnDiamondChange(const void*, Platform::Framework::GameEventArgs&) {
  const Data::DataPlayer* player = Kit::Player();
  if (player == nullptr || slotId >= static_cast<int>(player->userData.cardSkillSlots.size())) return;
  // The current state decides, not the view last drawn: once the slot has been bought, its old
  // price is no longer recoloured.
  if (player->userData.cardSkillSlots[static_cast<std::size_t>(slotId)].skillSlotState == SkillSlotState::Lock)
    RecolourPrice();
}

}  // namespace Corvel
