/*
 * Shows the result of a card draw: a box plays its opening animation while one cell per card flies
 * out of it to a place in a centred grid. OnOpen copies the drawn cards, computes the targets,
 * starts a delayed tween per card and then the box animation. Two things run side by side from
 * there: the last card's tween makes the close button interactable, and the end of the box
 * animation attaches its click handler, so closing by the button needs both. OnClose stops tweens
 * and animation handlers before it destroys the cells they work on.
 */
#include "screens/meta/cards/UIBlindboxCardSkillForm.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Transform.h"
#include "platform/framework/UIComponent.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/meta/cards/CardSkillScreenKit.h"
#include "screens/meta/cards/UICardSkillGachaCell.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/RefreshActiveCardSkillEventArgs.h"
#include "shell/events/UIFormOpenedEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UISkeletonGraphic.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBlindboxCardSkillForm)

using Platform::Log;
using Platform::Tweens;
using Platform::Vector3;
using Kit = CardSkillScreenKit;

namespace {

// The scale of the UI root: world units of the UI per canvas unit.
Vector3 UIRootScale() {
  // Without a UI component or root the scale falls back to 1, so canvas units are then used as
  // world units unchanged.
  if (GameEntry::UI == nullptr) return {1, 1, 1};
  Platform::GameObject* root = GameEntry::UI->InstanceRoot();
  return root != nullptr ? root->transform().lossyScale() : Vector3{1, 1, 1};
}

}  // namespace

// Fills rows from left to right and top to bottom, with the whole block centred and a short last
// row centred on its own. Seven items in five columns, both sizes 140 and the centre at the
// origin: the first row runs from x -280 to 280 at y 70, and the two left over sit at x -70 and 70
// at y -70.
std::vector<Vector3> UIBlindboxCardSkillForm::GridPositions(int count, int columns, float itemWidth, float lineHeight,
                                                            Vector3 centre) {
  std::vector<Vector3> positions;
  // Also keeps a column count of zero away from the division and remainder below.
  if (count <= 0 || columns <= 0) return positions;
  const int partial = count % columns;
  const int rows = count / columns + (partial > 0 ? 1 : 0);
  const float top = centre.y + static_cast<float>(rows - 1) * lineHeight / 2;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // A remainder of zero means that the last row is full, so it keeps the full column count.
    const int inRow = partial > 0 && row == rows - 1 ? partial : columns;
    const float firstX = centre.x - static_cast<float>(inRow - 1) * itemWidth / 2;
    positions.emplace_back(firstX + static_cast<float>(i % columns) * itemWidth,
                           top - static_cast<float>(row) * lineHeight, 0.0f);
  }
  return positions;
}

void UIBlindboxCardSkillForm::Deserialize(const nlohmann::ordered_json& fields) {
  UGuiFormEx::Deserialize(fields);
  gachaCardSkillCell = Platform::ReadString(fields, "gachaCardSkillCell", gachaCardSkillCell);
}

void UIBlindboxCardSkillForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  auto* ui = gameObject().GetOrAddComponent<UIBehavior>();
  ui->Build();
  closeBtn_ = ui->FindButton("close_btn");
  box_ = ui->Find<UISkeletonGraphic>("blindbox");
  itemPos_ = ui->FindGameObject("item_pos");
  claimText_ = ui->FindTextMeshProUGUI("claim_text");
  const std::pair<const char*, const void*> required[] = {
      {"close_btn", closeBtn_}, {"blindbox", box_}, {"item_pos", itemPos_}, {"claim_text", claimText_}};
  // A missing child is only logged and the form still opens, which is why the methods below test
  // these pointers before use.
  for (const auto& [childName, found] : required)
    if (found == nullptr) Log::Error("UIBlindboxCardSkillForm '{0}' has no \"{1}\".", name(), childName);
}

void UIBlindboxCardSkillForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  cardIndex = 0;
  // Sizes start again from canvas units on each opening, because they are multiplied by the root
  // scale further down; without the reset a second opening would scale them twice.
  line_height = 140;
  item_width = 140;
  isPlayNewSSRSsound = false;
  closeHandlerAttached_ = false;
  // The pointer form of any_cast yields null for a payload of another type instead of throwing.
  const auto* drawn = std::any_cast<DrawnCardSkills>(&userData);
  if (drawn == nullptr) {
    Log::Error("cardIdWithNewCheck is nil");
    cardIdWithNewCheck.clear();
    return;
  }
  cardIdWithNewCheck = *drawn;
  // Locked and hidden until the last card has landed; the callback in InstantiateCard undoes both.
  if (closeBtn_ != nullptr) closeBtn_->SetInteractable(false);
  if (claimText_ != nullptr) claimText_->gameObject().SetActive(false);

  const Vector3 rootScale = UIRootScale();
  line_height *= rootScale.y;
  item_width *= rootScale.x;
  const Vector3 centre = itemPos_ != nullptr ? itemPos_->transform().position() : Vector3{};
  const std::vector<Vector3> targets =
      GridPositions(static_cast<int>(cardIdWithNewCheck.size()), column, item_width, line_height, centre);
  for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
    // Each card starts CardInterval later than the one before it, so they leave the box in draw
    // order.
    InstantiateCard(i, targets[static_cast<std::size_t>(i)], FirstCardDelay + CardInterval * static_cast<float>(i));
    const DrawnCardSkill& card = cardIdWithNewCheck[static_cast<std::size_t>(i)];
    // One new or epic card is enough. The flag has to be settled before the box animation starts,
    // since the animation event reads it.
    if (card.isNew || card.isEpic) isPlayNewSSRSsound = true;
  }

  if (box_ != nullptr) {
    Platform::AnimationState& state = box_->state();
    // Handlers of an earlier opening are removed first; otherwise the reveal sound and the
    // completion step would run once per opening so far.
    StopListening();
    state.SetAnimation(0, OpenAnimation, false);
    eventHandlerId_ = state.AddEventHandler(
        [this](Platform::TrackEntry& entry, const Platform::SkeletonEventData& event) { OnAnimationEvent(entry, event); });
    completeHandlerId_ = state.AddCompleteHandler([this](Platform::TrackEntry& entry) {
      if (entry.name() == OpenAnimation) OpenComplete();
    });
    box_->ApplyPose();
  }
  Kit::SetWord(claimText_, ClaimWord);
}

// Builds one cell, places it at the box at scale zero and queues its flight. A cell that can not
// be built is skipped, and the other cards still appear.
void UIBlindboxCardSkillForm::InstantiateCard(int index, Vector3 target, float delay) {
  if (itemPos_ == nullptr) return;
  Platform::GameObject* cell = Kit::Instantiate(gachaCardSkillCell, itemPos_->transform());
  if (cell == nullptr) return;
  cards_.emplace_back(cell);
  const Vector3 boxPosition = box_ != nullptr ? box_->transform().position() : itemPos_->transform().position();
  Platform::Transform& t = cell->transform();
  // BoxMouthHeight is in canvas units and the position in world units, hence the root scale.
  t.SetPosition(boxPosition + Vector3(0, BoxMouthHeight * UIRootScale().y, 0));
  t.SetLocalScale({0, 0, 0});
  const bool last = index == static_cast<int>(cardIdWithNewCheck.size()) - 1;
  auto sequence = Tweens::Sequence();
  // The form is the tween's target, which is the key OnClose uses to kill the sequences still
  // running.
  sequence->SetTarget(this);
  sequence->AppendInterval(delay);
  sequence->Append(Tweens::Scale(t, 0.2f, 0.1f));
  sequence->Append(Tweens::Scale(t, 0.8f, 0.5f));
  // Join runs the move together with the growth to 0.8. After its delay a card takes 0.9 seconds:
  // 0.1 to appear, 0.5 to fly, 0.2 to overshoot to 1.1 and 0.1 to settle at 1.
  sequence->Join(Tweens::Move(t, target, 0.5f));
  sequence->Append(Tweens::Scale(t, 1.1f, 0.2f));
  sequence->Append(Tweens::Scale(t, 1.0f, 0.1f));
  if (last)
    sequence->AppendCallback([this] {
      if (closeBtn_ != nullptr) closeBtn_->SetInteractable(true);
      if (claimText_ != nullptr) claimText_->gameObject().SetActive(true);
    });
  // Set for each card, so the sound repeats as the cards land one by one.
  sequence->OnComplete([] { Kit::PlaySound(EnumSound::GetCard); });
  if (auto* logic = cell->GetComponent<UICardSkillGachaCell>()) {
    const DrawnCardSkill& card = cardIdWithNewCheck[static_cast<std::size_t>(cardIndex)];
    logic->ConfigureCell(card.cardId, card.isNew);
  } else {
    Log::Error("UIBlindboxCardSkillForm: the card cell '{0}' has no UICardSkillGachaCell.", gachaCardSkillCell);
  }
  ++cardIndex;
}

void UIBlindboxCardSkillForm::OnAnimationEvent(Platform::TrackEntry& entry, const Platform::SkeletonEventData& event) {
  if (event.name == RevealEvent && entry.name() == OpenAnimation && isPlayNewSSRSsound)
    Kit::PlaySound(EnumSound::NewCard);
}

void UIBlindboxCardSkillForm::OpenComplete() {
  // The opening is over, so its handlers go before the idle loop starts on the same track.
  StopListening();
  // A mix duration of zero cuts straight to the idle pose instead of blending from the opened box.
  if (box_ != nullptr)
    if (Platform::TrackEntryPtr idle = box_->state().SetAnimation(0, IdleAnimation, true)) idle->SetMixDuration(0);
  if (closeBtn_ != nullptr && !closeHandlerAttached_) {
    closeBtn_->onClick().AddListener([this] { OnCloseBtn(); });
    closeHandlerAttached_ = true;
  }
}

// An id of 0 stands for no handler. Both ids are zeroed afterwards, so opening, completion and
// closing can each call this in any order.
void UIBlindboxCardSkillForm::StopListening() {
  if (box_ == nullptr) return;
  Platform::AnimationState& state = box_->state();
  if (eventHandlerId_ != 0) state.RemoveHandler(eventHandlerId_);
  if (completeHandlerId_ != 0) state.RemoveHandler(completeHandlerId_);
  eventHandlerId_ = completeHandlerId_ = 0;
}

void UIBlindboxCardSkillForm::OnCloseBtn() {
  Kit::PlayClick();
  Close();
}

void UIBlindboxCardSkillForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // Has to come before the cells are destroyed: running sequences hold their transforms, and the
  // last one also calls back into this form.
  Tweens::Kill(Platform::TweenKey(this));
  StopListening();
  UGuiFormEx::OnClose(isShutdown, userData);
  Kit::Fire(this, UIFormOpenedEventArgs::Create(EnumUIForm::UIBlindboxStierCardSkillForm));
  Kit::Fire(this, RefreshActiveCardSkillEventArgs::Create());
  // The cells are held as references, and DestroyCell skips the ones that are already gone.
  for (const Platform::GameObjectRef& card : cards_) Kit::DestroyCell(card.Get());
  cards_.clear();
  if (closeBtn_ != nullptr) closeBtn_->onClick().RemoveAllListeners();
  // Reset together with the listeners; if it stayed set, OpenComplete would take the handler for
  // attached and add none.
  closeHandlerAttached_ = false;
}

}  // namespace Corvel
