/*
 * Spins a pointer over the turntable cells to a result drawn beforehand, then passes two
 * neighbouring kinds to the choice form. OnOpen copies the locked kinds, fills the cells and calls
 * StartSpin; the tween feeds MovePointer, and its end or the Continue button leads to FinishAnim.
 * finished_ keeps the result from being offered again in the same opening. The spin is keyed by
 * RotateTweenId, the fades and blinks by this form, and OnClose kills by both keys.
 */
#include "screens/battle/UILuckyUnitForm.h"

#include "data/modules/UnitData.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/framework/UIComponent.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "screens/battle/BattleScreenKit.h"
#include "screens/battle/UILuckyUnitCell.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ChooseUnitCellEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIExtension.h"
#include "shell/util/RandomUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UILuckyUnitForm)

using Platform::Log;
using Platform::Tweens;

namespace {

constexpr float kBlinkStep = 0.2f;

}  // namespace

// Two kinds A and B over five cells give A B A B A. Three kinds over seven cells would end on A,
// which neighbours the A of cell 0 once the table wraps; the last cell becomes B instead, giving A
// B C A B C B. With nothing locked the list is empty, whatever cellCount is.
std::vector<const Data::UnitData*> UILuckyUnitForm::FillCells(const UIBattlingForm::LockedUnits& locked,
                                                              int cellCount) {
  std::vector<const Data::UnitData*> kinds;
  for (const auto& entry : locked) kinds.push_back(entry.second);
  std::vector<const Data::UnitData*> cells;
  if (kinds.empty()) return cells;
  for (int i = 0; i < cellCount; ++i) cells.push_back(kinds[static_cast<size_t>(i) % kinds.size()]);
  if (kinds.size() == 3 && !cells.empty()) cells.back() = kinds[1];
  return cells;
}

void UILuckyUnitForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  auto* ui = gameObject().GetOrAddComponent<UIBehavior>();
  ui->Build();
  turntable_ = ui->FindGameObject("turntable");
  continueButton_ = ui->FindButton("continueBtn");
  if (!turntable_) Log::Error("UILuckyUnitForm has no \"turntable\".");
  if (!continueButton_) Log::Error("UILuckyUnitForm has no \"continueBtn\".");
  uILuckyUnitCells.clear();
  // Every passed cell starts two short fades; a spin makes many.
  Tweens::SetTweensCapacity(800, 200);
}

UILuckyUnitCell* UILuckyUnitForm::CellAt(int index) const {
  if (index < 0 || index >= static_cast<int>(uILuckyUnitCells.size())) return nullptr;
  return uILuckyUnitCells[static_cast<size_t>(index)].Get();
}

void UILuckyUnitForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  spinning_ = false;
  finished_ = false;
  const auto* locked = Platform::UserDataAs<const UIBattlingForm::LockedUnits>(userData);
  if (locked == nullptr || locked->empty()) {
    Log::Error("数据为空！！！");
    // Nothing to spin: the battle must not stay frozen behind an empty turntable.
    Platform::Time::SetTimeScale(1);
    Close(true);
    return;
  }
  // Copied, so that the form does not depend on the caller's data after this call.
  unitDatas = *locked;
  for (const auto& [unitId, data] : unitDatas)
    Log::Debug("Lucky unit offers {0}", data != nullptr ? data->Name() : std::to_string(unitId));

  uILuckyUnitCells.clear();
  std::vector<UILuckyUnitCell*> cells;
  if (Platform::GameObject* table = turntable_.Get())
    for (Platform::Transform* child : table->transform().children())
      if (auto* cell = child->gameObject().GetComponent<UILuckyUnitCell>()) cells.push_back(cell);
  // The locked kinds are not empty here, so FillCells returns one kind per cell and kinds[i] below
  // stays in range.
  const std::vector<const Data::UnitData*> kinds = FillCells(unitDatas, static_cast<int>(cells.size()));
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->ConfigureCell(kinds[i]);
    cells[i]->SetHighlightAlpha(0);
    uILuckyUnitCells.emplace_back(cells[i]);
  }
  cellsCount = static_cast<int>(uILuckyUnitCells.size());

  if (Platform::Button* button = continueButton_.Get())
    continueListener_ = button->onClick().AddListener([this] { OnContinueClick(); });
  Subscribe(ChooseUnitCellEventArgs::EventId(),
            Platform::Framework::EventHandler(this, &UILuckyUnitForm::OnChooseUnitCell));
  // Needs cellsCount and the configured cells, so it comes after both.
  StartSpin();

  if (auto* ui = gameObject().GetComponent<UIBehavior>()) {
    BattleScreenKit::SetText(ui->FindTextMeshProUGUI("endText"), BattleScreenKit::Word(EndTextWord));
    BattleScreenKit::SetText(ui->FindTextMeshProUGUI("text"), BattleScreenKit::Word(ContinueTextWord));
  }
}

void UILuckyUnitForm::StartSpin() {
  Platform::Time::SetTimeScale(0);
  selIndex = 0;
  spinValue_ = 0;
  if (cellsCount <= 0) {
    Log::Error("UILuckyUnitForm has no turntable cells to spin.");
    return;
  }
  // Drawn before the tween starts, so Continue can go to the same result at any moment of the
  // spin.
  resultIndex = RandomUtility::RandomInt(0, cellsCount);
  spinning_ = true;
  // The value runs from 0 over the laps to the result: with 8 cells, one lap and result 3 it ends
  // at 11, and 11 % 8 = 3. SetUpdate(true) keeps it moving at the time scale of 0 set above.
  Tweens::Value<int>([this] { return spinValue_; }, [this](int value) { MovePointer(value); },
                     resultIndex + cellsCount * laps, animTime)
      ->SetEase(Platform::Ease::InOutQuad)
      .SetUpdate(true)
      .SetId(RotateTweenId)
      .SetTarget(this)
      .OnComplete([this] { FinishAnim(); });
}

// Many tween steps fall on the same cell, so light and sound start only when the cell changes.
// selIndex begins at 0, which is why cell 0 stays dark at the start of the spin.
void UILuckyUnitForm::MovePointer(int value) {
  spinValue_ = value;
  const int pointer = cellsCount > 0 ? value % cellsCount : 0;
  if (pointer == selIndex) return;
  selIndex = pointer;
  LightCell(pointer);
  BattleScreenKit::PlaySound(EnumSound::LuckyWheel);
}

void UILuckyUnitForm::LightCell(int index) {
  UILuckyUnitCell* cell = CellAt(index);
  if (cell == nullptr) return;
  // A fade may outlive its cell, so it holds a ComponentRef: once the cell is gone the getter
  // gives 0 and the setter does nothing.
  Platform::ComponentRef<UILuckyUnitCell> ref(cell);
  auto getter = [ref] { return ref ? ref->HighlightAlpha() : 0.0f; };
  auto setter = [ref](float alpha) {
    if (ref) ref->SetHighlightAlpha(alpha);
  };
  const float off = offTime;
  // Fades up over onTime, then down over offTime. Both fades are given this form, the key OnClose
  // kills by.
  Tweens::Fade(getter, setter, 1, onTime, this)->SetUpdate(true).OnComplete([getter, setter, off, this] {
    Tweens::Fade(getter, setter, 0, off, this)->SetUpdate(true);
  });
}

void UILuckyUnitForm::OnContinueClick() {
  if (Platform::Button* button = continueButton_.Get()) button->onClick().RemoveListener(continueListener_);
  continueListener_ = 0;
  BattleScreenKit::PlayClick();
  // The spin is stopped where it is and FinishAnim called by hand; it works from resultIndex, not
  // from the pointer's place.
  Tweens::Kill(RotateTweenId, false);
  FinishAnim();
}

void UILuckyUnitForm::FinishAnim() {
  // The spin's end and a skip may both arrive; the result is offered once.
  if (finished_ || cellsCount <= 0) return;
  finished_ = true;
  spinning_ = false;
  if (Platform::Button* button = continueButton_.Get()) button->onClick().RemoveListener(continueListener_);
  continueListener_ = 0;
  // Wraps round the table: with 8 cells, a result of 7 pairs with cell 0.
  const int second = (resultIndex + 1) % cellsCount;
  std::vector<const Data::UnitData*> offered;
  // The drawn cell comes first, so its kind goes to the first cell of UIChooseUnitForm.
  for (int index : {resultIndex, second}) {
    UILuckyUnitCell* cell = CellAt(index);
    offered.push_back(cell != nullptr ? cell->unitData : nullptr);
  }
  for (int index : {resultIndex, second}) {
    UILuckyUnitCell* cell = CellAt(index);
    if (cell == nullptr) continue;
    Platform::ComponentRef<UILuckyUnitCell> ref(cell);
    auto getter = [ref] { return ref ? ref->HighlightAlpha() : 0.0f; };
    auto setter = [ref](float alpha) {
      if (ref) ref->SetHighlightAlpha(alpha);
    };
    auto blink = Tweens::Sequence();
    blink->SetUpdate(true).SetTarget(this);
    // Waits out one LightCell fade (0.5 + 0.2 s by default), so that it and the blink do not write
    // the same alpha together.
    blink->AppendInterval(onTime + offTime);
    // Six fades of 0.2 s make three flashes in 1.2 s; with the default times the choice opens 1.9
    // s after the result.
    for (float alpha : {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}) blink->Append(Tweens::Fade(getter, setter, alpha, kBlinkStep));
    // Both sequences last equally long, and the callback sits on the second cell's. It captures
    // the list by value because the local one is gone by the time it runs.
    if (index == second)
      blink->AppendCallback([offered] {
        if (GameEntry::UI != nullptr)
          UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIChooseUnitForm, Platform::UserData(offered));
      });
  }
}

void UILuckyUnitForm::OnChooseUnitCell(const void*, Platform::Framework::GameEventArgs& e) {
  if (dynamic_cast<ChooseUnitCellEventArgs*>(&e) == nullptr) {
    Log::Error("错误的参数!!!");
    return;
  }
  // Leaves the time scale alone; UIChooseUnitForm sets it back to 1 on the same event.
  Close();
}

void UILuckyUnitForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // The tweens go first: a fade left running would light a cell again after the reset below, and a
  // waiting blink would still open the choice form.
  Tweens::Kill(RotateTweenId, false);
  Tweens::Kill(Platform::TweenKey(this), false);
  // An id of 0 means that Continue or FinishAnim has already removed the listener.
  if (Platform::Button* button = continueButton_.Get(); button != nullptr && continueListener_ != 0)
    button->onClick().RemoveListener(continueListener_);
  continueListener_ = 0;
  spinning_ = false;
  for (const auto& ref : uILuckyUnitCells)
    if (UILuckyUnitCell* cell = ref.Get()) cell->SetHighlightAlpha(0);
  UGuiFormEx::OnClose(isShutdown, userData);
}

}  // namespace Corvel
