/*
 * Drives a card's detail popup: OnInit builds the inner card cell and gathers the widgets, OnOpen
 * reads the card id and locked flag from its parameter and wires one action button to match the
 * player's record. RefreshUI draws from that record, so a handler that keeps the popup open
 * changes the record first and then calls it. Equipping and removing close the popup, while
 * upgrading stays open for another tap. Changes reach the card lists through fired events.
 * Listeners live from OnOpen to OnClose, and RemoveHandlers clears them at both ends so that none
 * is added twice.
 */
#include "screens/meta/cards/UICardSkillDetailPopupForm.h"

#include "data/modules/CardData.h"
#include "data/modules/DataCard.h"
#include "data/player/DataPlayer.h"
#include "data/player/GuideStepName.h"
#include "data/player/PassMissionType.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/meta/cards/CardSkillDetailParam.h"
#include "screens/meta/cards/CardSkillProgress.h"
#include "screens/meta/cards/CardSkillScreenKit.h"
#include "screens/meta/cards/CardSkillSlotRules.h"
#include "screens/meta/cards/UIInventoryCardSkillCell.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/RefreshActiveCardSkillCellEventArgs.h"
#include "shell/events/RefreshActiveCardSkillEventArgs.h"
#include "shell/events/RefreshCardCellEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UICardSkillDetailPopupForm)

using Data::GuideStep;
using Platform::Log;
using Kit = CardSkillScreenKit;

namespace {

// Accepts a null button, so a layout without one of the optional pieces needs no check at the
// call.
void Show(Platform::Button* button, bool shown) {
  if (button != nullptr) button->gameObject().SetActive(shown);
}

}  // namespace

// The present member values go in as fallbacks, so a layout without a field keeps the default,
// such as a scale of 1.
void UICardSkillDetailPopupForm::Deserialize(const nlohmann::ordered_json& fields) {
  UGuiFormEx::Deserialize(fields);
  inventoryCardSkillCell = Platform::ReadString(fields, "inventoryCardSkillCell", inventoryCardSkillCell);
  innerCellScale = Platform::ReadFloat(fields, "innerCellScale", innerCellScale);
}

void UICardSkillDetailPopupForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  // The card picture is the list's own cell, built once into its holder.
  if (Platform::Transform* holder = transform().Find("popupBg/cardHolder"))
    if (Platform::GameObject* cell = Kit::Instantiate(inventoryCardSkillCell, *holder)) {
      // The cell has to exist and carry this name before Build, because the lookup below asks for
      // it by the same name.
      cell->SetName("UIInventoryCardSkillCell");
      cell->transform().SetLocalScale({innerCellScale, innerCellScale, 1});
    }
  auto* ui = gameObject().GetOrAddComponent<UIBehavior>();
  ui->Build();
  innerCell_ = ui->Find<UIInventoryCardSkillCell>("UIInventoryCardSkillCell");
  popupBg_ = ui->FindRectTransForm("popupBg");
  titleText_ = ui->FindTextMeshProUGUI("titleText");
  skillDesc_ = ui->FindTextMeshProUGUI("skillDesc");
  upgradeBtn_ = ui->FindButton("upgradeBtn");
  equipBtn_ = ui->FindButton("equipBtn");
  removeBtn_ = ui->FindButton("removeBtn");
  closeBtn_ = ui->FindButton("closeBtn");
  fullTipsBg_ = ui->FindGameObject("fullTipsBg");
  startPoint_ = ui->FindGameObject("startPoint");
  endPoint_ = ui->FindGameObject("endPoint");
  upgradeBtnText_ = ui->FindTextMeshProUGUI("upgradeBtnText");
  equipBtnText_ = ui->FindTextMeshProUGUI("equipBtnText");
  removeBtnText_ = Kit::TextUnder(ui->FindTransForm("removeBtn"), "Text");
  fullTipsText_ = ui->FindTextMeshProUGUI("fullTipsText");
  // Storing plain const void pointers lets widgets of different types share one table. A missing
  // piece is only logged, and the methods below check for null before using it.
  const std::pair<const char*, const void*> required[] = {
      {"UIInventoryCardSkillCell", innerCell_}, {"popupBg", popupBg_}, {"skillDesc", skillDesc_},
      {"upgradeBtn", upgradeBtn_},             {"equipBtn", equipBtn_}, {"removeBtn", removeBtn_},
      {"closeBtn", closeBtn_},                 {"fullTipsBg", fullTipsBg_}};
  for (const auto& [childName, found] : required)
    if (found == nullptr) Log::Error("UICardSkillDetailPopupForm '{0}' has no \"{1}\".", name(), childName);
}

void UICardSkillDetailPopupForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // Clears what an earlier opening may have left on the buttons; the branches below only add
  // listeners, so a leftover one would run beside the new one.
  RemoveHandlers();
  tipShowing_ = false;
  if (fullTipsBg_ != nullptr) fullTipsBg_->SetActive(false);
  if (closeBtn_ != nullptr)
    closeBtn_->onClick().AddListener([this] {
      Kit::PlayClick();
      Close();
    });

  // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
  // so a wrong opening ends in the check below.
  const auto* param = std::any_cast<CardSkillDetailParam>(&userData);
  Data::DataPlayer* player = Kit::Player();
  const Data::DataCard* cards = Kit::Cards();
  cardSkill = param != nullptr && cards != nullptr ? cards->GetCardData(param->cardId) : nullptr;
  if (cardSkill == nullptr || player == nullptr) {
    Log::Error("UICardSkillDetailPopupForm: opened without a known card; it closes.");
    Close(true);
    return;
  }
  cardSkillId = param->cardId;
  islock = param->locked;
  if (innerCell_ != nullptr) innerCell_->ConfigureCell(cardSkillId, false);
  Kit::SetText(titleText_, cardSkill->Title());
  auto placeCell = [this](Platform::Vector2 position) {
    if (innerCell_ == nullptr) return;
    if (auto* rect = innerCell_->gameObject().rectTransform()) rect->SetAnchoredPosition(position);
  };

  // A locked card shows the equip button greyed out, and no handler is attached to equip, remove
  // or upgrade.
  if (islock) {
    Show(equipBtn_, true);
    if (equipBtn_ != nullptr) equipBtn_->SetInteractable(false);
    Show(removeBtn_, false);
    placeCell(LockedCellPosition);
  } else {
    const auto card = static_cast<Data::EnumCard>(cardSkillId);
    const bool equipped = player->CheckCardSkillEquipped(card);
    const int usable = CardSkillSlotRules::UsableSlotCount(player->userData.cardSkillSlots);
    Platform::Button* action = nullptr;
    // The full case applies only to a card that is not equipped. With 3 usable slots and 3 cards
    // equipped, a fourth card gets the tip, while one of the three falls through to the next
    // branch and can be removed.
    if (player->EquippedCardSkillNum() >= usable && !equipped) {
      Show(removeBtn_, false);
      Show(equipBtn_, true);
      action = equipBtn_;
      if (equipBtn_ != nullptr) equipBtn_->onClick().AddListener([this] { OnCardSlotIsFull(); });
    } else if (equipped) {
      Show(removeBtn_, true);
      Show(equipBtn_, false);
      action = removeBtn_;
      if (removeBtn_ != nullptr) removeBtn_->onClick().AddListener([this] { OnEquipOrRemoveBtnClick(); });
    } else {
      Show(removeBtn_, false);
      Show(equipBtn_, true);
      action = equipBtn_;
      if (equipBtn_ != nullptr) equipBtn_->onClick().AddListener([this] { OnEquipOrRemoveBtnClick(); });
    }
    // Needed because the same popup may have been opened for a locked card before, which left the
    // equip button disabled.
    if (action != nullptr) action->SetInteractable(true);
    placeCell(OwnedCellPosition);

    auto& looked = player->userData.hasLookedCardDetail;
    auto entry = looked.find(cardSkillId);
    // A missing entry and a false one both count as not yet looked at. The event is fired on the
    // first look only, so later openings do not refresh the cell again.
    if (entry == looked.end() || !entry->second) {
      looked[cardSkillId] = true;
      Kit::Fire(this, RefreshCardCellEventArgs::Create(cardSkillId));
    }
    if (upgradeBtn_ != nullptr) upgradeBtn_->onClick().AddListener([this] { OnUpgradeBtnClick(); });
    // The guide finger points at the equip button only for the card that the guided first draw
    // hands out, and only while it is still unequipped.
    if (player->CheckGuideShouldBeShow(GuideStep::UseCardSKill) && cardSkillId == player->newPlayerGuidCardId &&
        !equipped && equipBtn_ != nullptr)
      Kit::Fire(this, ShowGuidePrintFingerEventArgs::Create(&equipBtn_->transform(), GuideStep::UseCardSKill));
  }
  RefreshUI();
}

void UICardSkillDetailPopupForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // A tip cut short must not call back into the closed popup.
  Platform::Tweens::Kill(Platform::TweenKey(this));
  // The killed slide does not run its completion step, so the flag is reset here; the tip object
  // itself is hidden by the next OnOpen.
  tipShowing_ = false;
  UGuiFormEx::OnClose(isShutdown, userData);
  RemoveHandlers();
}

void UICardSkillDetailPopupForm::RemoveHandlers() {
  for (Platform::Button* button : {equipBtn_, upgradeBtn_, removeBtn_, closeBtn_})
    if (button != nullptr) button->onClick().RemoveAllListeners();
}

// Looks the card up again by id and redraws what depends on level and copies. It attaches no
// listeners, so it can run repeatedly while the popup is open.
void UICardSkillDetailPopupForm::RefreshUI() {
  const Data::DataCard* cards = Kit::Cards();
  const Data::DataPlayer* player = Kit::Player();
  if (cards == nullptr || player == nullptr) return;
  cardSkill = cards->GetCardData(cardSkillId);
  if (cardSkill == nullptr) return;
  if (innerCell_ != nullptr) innerCell_->RefreshUI();
  auto collected = player->userData.CollectedCardSkills.find(cardSkillId);
  // In a collected entry Item2 is the level and Item3 the number of copies. A card without an
  // entry is shown as level 1 with 0 copies, which gives a locked card its first-level effect
  // value.
  const int level = collected != player->userData.CollectedCardSkills.end() ? collected->second.Item2 : 1;
  const int count = collected != player->userData.CollectedCardSkills.end() ? collected->second.Item3 : 0;
  const bool canUpgrade = CardSkillProgress::CanUpgrade(*cards, *cardSkill, level, count);
  const std::string description =
      CardSkillProgress::DescriptionWithValue(cardSkill->Description(), cards->GetCardEffectValue(cardSkillId, level));
  Kit::SetText(skillDesc_, description);
  // Only the height changes, and it is worked out from the description with its value already
  // filled in, so this has to follow the text.
  if (popupBg_ != nullptr)
    popupBg_->SetSizeDelta({popupBg_->sizeDelta().x, CardSkillProgress::PopupHeightFor(description)});
  if (upgradeBtn_ != nullptr) upgradeBtn_->SetInteractable(canUpgrade);
  SetCaptions();
}

void UICardSkillDetailPopupForm::SetCaptions() {
  Kit::SetWord(upgradeBtnText_, UpgradeWord);
  Kit::SetWord(equipBtnText_, EquipWord);
  Kit::SetWord(removeBtnText_, RemoveWord);
  Kit::SetWord(fullTipsText_, FullTipsWord);
}

// One handler serves both buttons: the record at the time of the tap decides between equipping and
// removing, not the button that was pressed.
void UICardSkillDetailPopupForm::OnEquipOrRemoveBtnClick() {
  Kit::PlayClick();
  Data::DataPlayer* player = Kit::Player();
  if (player == nullptr) return;
  const auto card = static_cast<Data::EnumCard>(cardSkillId);
  if (player->CheckCardSkillEquipped(card)) {
    player->RemoveCardSkill(card);
  } else {
    player->EquipCardSkill(card);
    // Equipping the guide's card completes that guide step: it is marked in the record, logged,
    // and the finger is hidden.
    if (player->CheckGuideShouldBeShow(GuideStep::UseCardSKill) && cardSkillId == player->newPlayerGuidCardId) {
      player->userData.GuideInfo[GuideStep::UseCardSKill] = true;
      if (GameAnalyticsManager* analytics = Kit::Analytics())
        analytics->LogGuideDesign(Data::GuideStepName::LogName(GuideStep::UseCardSKill));
      Kit::Fire(this, HideGuidePrintFingerEventArgs::Create());
    }
  }
  Kit::Fire(this, RefreshCardCellEventArgs::Create(cardSkillId));
  // Makes the card page rebuild its slot strip and its equipped count.
  Kit::Fire(this, RefreshActiveCardSkillEventArgs::Create());
  Close();
}

// Checks the record again instead of relying on the button state, then raises the card by one
// level per tap.
void UICardSkillDetailPopupForm::OnUpgradeBtnClick() {
  Kit::PlaySound(EnumSound::Levelup_1);
  Data::DataPlayer* player = Kit::Player();
  const Data::DataCard* cards = Kit::Cards();
  if (player == nullptr || cards == nullptr || cardSkill == nullptr) return;
  auto collected = player->userData.CollectedCardSkills.find(cardSkillId);
  if (collected == player->userData.CollectedCardSkills.end()) return;
  // The three values are copied out, so the assignment below can overwrite the entry while still
  // reading the old level and count.
  const auto [locked, level, count] = collected->second;
  const std::optional<int> need = CardSkillProgress::CopiesForNextLevel(*cards, *cardSkill, level);
  // Without a figure for the next level, or with too few copies, the record stays unchanged.
  if (!need || count < *need) return;
  // Spare copies carry over: at level 2 with 7 copies and a need of 5, the entry becomes level 3
  // with 2 copies.
  collected.value() = {locked, level + 1, count - *need};
  // Redraws with the new level and count, which also decides whether the upgrade button stays
  // enabled.
  RefreshUI();
  Kit::Fire(this, RefreshCardCellEventArgs::Create(cardSkillId));
  Kit::Fire(this, RefreshActiveCardSkillCellEventArgs::Create(cardSkillId));
  Kit::Fire(this, PassMissionValueChangeEventArgs::Create(Data::PassMissionType::UpgradeCard, 1));
  if (GameAnalyticsManager* analytics = Kit::Analytics()) analytics->LogCardUpgradeDesign(cardSkillId);
}

void UICardSkillDetailPopupForm::OnCardSlotIsFull() {
  Kit::PlayClick();
  if (fullTipsBg_ == nullptr || startPoint_ == nullptr || endPoint_ == nullptr || equipBtn_ == nullptr) return;
  fullTipsBg_->transform().SetPosition(startPoint_->transform().position());
  fullTipsBg_->SetActive(true);
  tipShowing_ = true;
  // Taps during the slide do nothing, since the listener comes back only when the tip has arrived.
  // Otherwise a second tap would start another slide on the same object while the first is
  // running.
  equipBtn_->onClick().RemoveAllListeners();
  Platform::Tweens::Move(fullTipsBg_->transform(), endPoint_->transform().position(), TipSeconds)
      ->SetTarget(this)
      .OnComplete([this] {
        if (fullTipsBg_ != nullptr) fullTipsBg_->SetActive(false);
        tipShowing_ = false;
        if (equipBtn_ != nullptr) equipBtn_->onClick().AddListener([this] { OnCardSlotIsFull(); });
      });
}

}  // namespace Corvel
