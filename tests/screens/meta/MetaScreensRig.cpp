/*
 * Boots the game under a manual clock, drives it through consent to the game scene, and gives
 * tests a way to open, click and close forms there. The constructor does the whole boot and sets
 * booted_ as its last step, so any early return leaves it false. After that, forms are found
 * through GameEntry::UI by id, clicks go through the harness, and events chosen with Record gather
 * in fired_ for Count to read. The destructor takes it apart in the opposite order: event
 * handlers, game, clock.
 */
#include "tests/screens/meta/MetaScreensRig.h"

#include <algorithm>

#include "data/player/PlayerSaveStore.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIForm.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/forms/UIAgreementForm.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIUpdateResourceForm.h"
#include "shell/procedures/ProcedurePreload.h"

namespace Corvel::Testing {

MetaScreensRig::MetaScreensRig(GameHarness::Options options, Platform::DateTime now) : clock_(now) {
  // The manual clock is installed before the harness exists, so the boot already runs on the given
  // date.
  Platform::Clock::SetCurrent(&clock_);
  game_ = std::make_unique<GameHarness>(options);
  auto preload = [] { return GameEntry::Procedure->GetProcedure<ProcedurePreload>(); };
  // Waits for whichever comes first within 600 frames: the consent form, or the game scene itself
  // when no consent is asked for.
  const bool consentShown = game_->RunUntil(
      [&] { return GameEntry::Procedure->currentProcedureName() == "Corvel.ProcedureLevel" ||
                   (preload() && preload()->m_UIAgreementForm != nullptr); },
      600);
  if (!consentShown) return;
  if (preload() && preload()->m_UIAgreementForm != nullptr) {
    Platform::Transform* accept = preload()->m_UIAgreementForm->transform().Find("popup_bg/Accept");
    if (accept == nullptr || !game_->Click(accept->gameObject())) return;
  }
  if (!game_->RunUntil([] { return GameEntry::Procedure->currentProcedureName() == "Corvel.ProcedureLevel"; }, 600)) return;
  game_->RunFrames(3);
  // Hidden, not closed: the bar is found as an object in the world rather than through the UI
  // component.
  if (auto* bar = game_->engine().world().FindObjectOfType<UIUpdateResourceForm>(true)) bar->gameObject().SetActive(false);
  for (EnumUIForm standing :
       {EnumUIForm::UIMaskForm, EnumUIForm::UIGuideForm, EnumUIForm::UITipsForm, EnumUIForm::UIScreenAdaptMaskForm})
    Close(standing);
  // The main form pops the seven-day login by itself for a new player; the tests start from a
  // new player's record as it was before that popup (a record with claims is left as it is).
  Close(EnumUIForm::UISevenDaysLoginForm);
  game_->RunFrames(1);
  if (GameEntry::Data != nullptr) {
    auto& user = player().userData;
    auto& days = user.sevenDaysRewardInfo;
    // True for a list like (1, 1), (0, 0), (0, 0) and so on. Any other value in a later day means
    // the record has moved on, and it is left alone.
    const bool onlyDayOneUnlocked =
        !days.empty() && days[0] == Data::ValueTuple<int, int>{1, 1} &&
        std::all_of(days.begin() + 1, days.end(), [](const auto& day) { return day == Data::ValueTuple<int, int>{0, 0}; });
    if (onlyDayOneUnlocked) {
      days[0] = {0, 0};
      user.hasDailyLoginPopup = false;
    }
  }
  Platform::PublisherLibraryStandIn::Instance().SetFrameDelay(2);
  game_->RunFrames(1);
  // Drops the lines logged during the boot, so a test that searches the log finds what it caused
  // itself.
  game_->log().ClearLines();
  booted_ = true;
}

MetaScreensRig::~MetaScreensRig() {
  // The component can be null if the boot stopped early. Handlers hold a pointer to this rig, so
  // they must be gone before it is; a handler built from the same object and method stands for the
  // one subscribed in Record.
  if (GameEntry::Event != nullptr)
    for (int id : recorded_)
      GameEntry::Event->Unsubscribe(id, Platform::Framework::EventHandler(this, &MetaScreensRig::OnRecorded));
  game_.reset();
  // Comes after the game is gone, as the game may read the clock while it shuts down, and before
  // clock_ itself is destroyed.
  Platform::Clock::SetCurrent(nullptr);
}

Data::DataPlayer& MetaScreensRig::player() { return *GameEntry::Data->GetData<Data::DataPlayer>(); }

UGuiForm* MetaScreensRig::OpenForm(EnumUIForm id, Platform::UserData userData) {
  std::optional<int> serial = UIExtension::OpenUIForm(*GameEntry::UI, id, std::move(userData));
  if (!serial) return nullptr;
  // The frame lets the form finish opening. It is then looked up by its serial, so the result is
  // this form and not another of the same id.
  game_->RunFrames(1);
  Platform::Framework::UIForm* form = GameEntry::UI->GetUIForm(*serial);
  return form ? dynamic_cast<UGuiForm*>(form->Logic()) : nullptr;
}

bool MetaScreensRig::IsOpen(EnumUIForm id) const { return UIExtension::HasUIForm(*GameEntry::UI, id); }

// Does nothing when no form of this id is open, so the constructor can close overlays without
// asking first.
void MetaScreensRig::Close(EnumUIForm id) {
  if (UGuiForm* open = UIExtension::GetUIForm(*GameEntry::UI, id)) UIExtension::CloseUIForm(*GameEntry::UI, open);
}

Platform::GameObject* MetaScreensRig::Child(Platform::GameObject& root, const std::string& path) {
  Platform::Transform* found = root.transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

bool MetaScreensRig::Click(Platform::GameObject& root, const std::string& path) {
  Platform::GameObject* target = Child(root, path);
  return target != nullptr && target->activeInHierarchy() && game_->Click(*target);
}

bool MetaScreensRig::LandFlies() {
  game_->RunFrames(2);  // a fly form asked for this frame opens at the next
  // With no fly form open this is true at once, so it can be called when nothing was collected.
  const bool landed = game_->RunUntil([&] { return !IsOpen(EnumUIForm::UIItemsFlyForm); }, 500);
  game_->RunFrames(1);
  return landed;
}

void MetaScreensRig::Record(int eventId) {
  // A second subscription would put each event into fired_ twice and double the count.
  if (std::find(recorded_.begin(), recorded_.end(), eventId) != recorded_.end()) return;
  recorded_.push_back(eventId);
  GameEntry::Event->Subscribe(eventId, Platform::Framework::EventHandler(this, &MetaScreensRig::OnRecorded));
}

void MetaScreensRig::OnRecorded(const void*, Platform::Framework::GameEventArgs& e) { fired_.push_back(e.Id()); }

int MetaScreensRig::Count(int eventId) const {
  return static_cast<int>(std::count(fired_.begin(), fired_.end(), eventId));
}

// Reads the file, not the live player, so it shows what was really saved. When the store loads
// nothing, a default record comes back.
Data::UserData MetaScreensRig::SavedRecord() const {
  Data::PlayerSaveStore store(game_->userDir() + "/player.es3");
  return store.Load().value_or(Data::UserData());
}

}  // namespace Corvel::Testing
